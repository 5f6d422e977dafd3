// The drawing surface as the graph drawing sees it, in the terms of a
// classic raster canvas: a black one-pixel pen with a pen mode, a solid brush.
#pragma once

#include <cstdint>
#include <string>

namespace grafokhod {

enum class PenMode { Copy, NotXor };

using Color = std::uint32_t;  // 0xRRGGBB
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void SetPenMode(PenMode mode) = 0;
    virtual PenMode GetPenMode() const = 0;
    virtual void SetBrushColor(Color color) = 0;

    // Outlines the box (x1, y1)-(x2, y2), right and bottom edges excluded,
    // with the pen and fills its inside with the brush.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // The ellipse inscribed in that box, outlined with the pen, filled with the brush.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A pen line from the current position to (x, y), the end point excluded;
    // (x, y) becomes the current position.
    virtual void LineTo(int x, int y) = 0;
    // The text with its top-left corner at (x, y), on a background of the brush colour.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
};

}  // namespace grafokhod

// A canvas that draws into a bitmap of its own, pixel by pixel, so that the
// pen modes are exact: drawing a figure twice in not-xor mode restores every
// pixel, since every operation touches each pixel at most once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/canvas.h"

namespace grafokhod {

// Pixels as 0xFFRRGGBB, row by row; the layout of a 32-bit RGB image.
struct Bitmap {
    Bitmap(int width, int height, Color fill);
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    Color At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFFu; }
};

// The shape of a text in the surface's font: width × height cells, ink where set.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;
};

// Turns a text into its mask; the window supplies one built on its font.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual TextMask Render(const std::string& text) const = 0;
};

class RasterCanvas : public Canvas {
public:
    // Draws into bitmap, which must outlive the canvas. glyphs may be null:
    // text then draws nothing, background included.
    RasterCanvas(Bitmap& bitmap, const GlyphSource* glyphs);

    int Width() const override { return bitmap_.width; }
    int Height() const override { return bitmap_.height; }
    void SetPenMode(PenMode mode) override { penMode_ = mode; }
    PenMode GetPenMode() const override { return penMode_; }
    void SetBrushColor(Color color) override { brush_ = color; }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;

private:
    void plot(std::int64_t x, std::int64_t y, Color color, bool viaPenMode);

    Bitmap& bitmap_;
    const GlyphSource* glyphs_;
    PenMode penMode_ = PenMode::Copy;
    Color brush_ = kWhite;
    int penX_ = 0;
    int penY_ = 0;
};

}  // namespace grafokhod

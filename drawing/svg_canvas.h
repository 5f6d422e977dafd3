// A canvas that writes what is drawn on it as SVG, so the graph drawing that
// fills the window's bitmap gives the same geometry in vectors.
#pragma once

#include <sstream>
#include <string>

#include "drawing/canvas.h"

namespace grafokhod {

// Pixel (x, y) of the bitmap is the unit square from (x, y) to (x + 1, y + 1)
// here: a one-pixel outline runs through pixel centres, a box's right and
// bottom edges stay excluded as on the bitmap, and text stands in the
// program's font at 11 pixels on a background of the brush colour. Pen modes
// are not kept: everything is drawn as in copy mode.
class SvgCanvas : public Canvas {
public:
    SvgCanvas(int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetPenMode(PenMode mode) override { penMode_ = mode; }
    PenMode GetPenMode() const override { return penMode_; }
    void SetBrushColor(Color color) override { brush_ = color; }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;

    // The whole document.
    std::string Document() const;

private:
    std::string brushText() const;

    int width_;
    int height_;
    PenMode penMode_ = PenMode::Copy;
    Color brush_ = kWhite;
    int penX_ = 0;
    int penY_ = 0;
    std::ostringstream body_;
};

}  // namespace grafokhod

// A canvas that draws with a QPainter in vectors, so the graph drawing that
// fills the window's bitmap gives the same geometry on a PDF page (or any
// paint device), scaled into a rectangle of it.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>

#include "drawing/canvas.h"
#include "render/font.h"

namespace grafokhod {

// A width × height drawing surface shown in target (the painter's
// coordinates), scaled alike on both axes as large as fits and centred;
// nothing outside target is drawn. The geometry is the SVG canvas's: pixel
// (x, y) is the unit square from (x, y) to (x + 1, y + 1), a one-pixel black
// outline runs through pixel centres, a box's right and bottom edges stay
// excluded, and text stands in PrintFont at kFontPixelSize surface pixels on
// a background of the brush colour. Pen modes are kept for GetPenMode only:
// a page is drawn once, so everything is drawn as in copy mode. The painter's
// state is saved on construction and restored on destruction.
class PainterCanvas : public Canvas {
public:
    PainterCanvas(QPainter& painter, int width, int height, const QRectF& target);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetPenMode(PenMode mode) override { penMode_ = mode; }
    PenMode GetPenMode() const override { return penMode_; }
    void SetBrushColor(Color color) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;

private:
    QPainter& painter_;
    int width_;
    int height_;
    PenMode penMode_ = PenMode::Copy;
    QColor brush_ = Qt::white;
    int penX_ = 0;
    int penY_ = 0;
};

}  // namespace grafokhod

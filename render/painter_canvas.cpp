/*
 * Carries out the canvas's drawing calls as vector operations on a borrowed painter. The
 * constructor saves the painter's state and sets up clip, scale, pen and font, so the drawing
 * methods work in plain surface pixels; the destructor restores that state. The painter must
 * therefore outlive the canvas, and its own saves in between must be balanced. The brush colour
 * fills shapes and text backgrounds alike.
 */
#include "render/painter_canvas.h"

#include <QFontMetricsF>
#include <QPen>
#include <QStringList>

#include <algorithm>
#include <optional>

#include "drawing/font.h"

namespace grafokhod {

namespace {

// The text box of the SVG canvas: its height and the baseline below its top,
// in surface pixels.
constexpr double kTextHeight = 13;
constexpr double kTextAscent = 10;

QColor colorOf(Color color)
{
    return QColor::fromRgb(static_cast<QRgb>(color & 0xFFFFFFu));
}

// The outline through the pixel centres of the box (x1, y1)-(x2, y2), right
// and bottom edges excluded; none for a box less than a pixel wide or high.
std::optional<QRectF> outlineBox(int x1, int y1, int x2, int y2)
{
    // Widened before subtracting, so that far-apart int coordinates cannot overflow.
    const double width = static_cast<double>(x2) - x1;
    const double height = static_cast<double>(y2) - y1;
    if (width < 1 || height < 1)
        return std::nullopt;
    // A box from 0 to 10 gives an outline from 0.5 to 9.5; the one-pixel pen then covers exactly 0
    // to 10, that is pixels 0 to 9.
    return QRectF(x1 + 0.5, y1 + 0.5, width - 1, height - 1);
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height, const QRectF& target)
    : painter_(painter),
      width_(width),
      height_(height)
{
    painter_.save();
    // Clipped before the transform below, because target is in the caller's coordinates.
    painter_.setClipRect(target, Qt::IntersectClip);
    // A 601 × 297 surface in a 1202 × 891 target gets min(2, 3) = 2 and is centred with 148.5
    // units free above and below. An empty surface takes 1.0 to avoid dividing by zero.
    const double scale = width > 0 && height > 0 ? std::min(target.width() / width, target.height() / height) : 1.0;
    painter_.translate(target.center().x() - scale * width / 2, target.center().y() - scale * height / 2);
    painter_.scale(scale, scale);
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    QFont font = PrintFont();
    font.setPixelSize(kFontPixelSize);
    painter_.setFont(font);
    painter_.setRenderHint(QPainter::Antialiasing);
}

PainterCanvas::~PainterCanvas()
{
    painter_.restore();
}

void PainterCanvas::SetBrushColor(Color color)
{
    brush_ = colorOf(color);
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (const auto box = outlineBox(x1, y1, x2, y2)) {
        painter_.setBrush(brush_);
        painter_.drawRect(*box);
    }
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (const auto box = outlineBox(x1, y1, x2, y2)) {
        painter_.setBrush(brush_);
        painter_.drawEllipse(*box);
    }
}

void PainterCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void PainterCanvas::LineTo(int x, int y)
{
    // A line to the current point draws nothing; the pen's square caps could otherwise leave a dot
    // there.
    if (x != penX_ || y != penY_)
        painter_.drawLine(QPointF(penX_ + 0.5, penY_ + 0.5), QPointF(x + 0.5, y + 0.5));
    penX_ = x;
    penY_ = y;
}

void PainterCanvas::TextOut(int x, int y, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    // The font's size is in pixels, so its metrics need no device.
    const double width = QFontMetricsF(painter_.font()).horizontalAdvance(shown);
    painter_.fillRect(QRectF(x, y, width, kTextHeight), brush_);
    painter_.drawText(QPointF(x, y + kTextAscent), shown);
}

}  // namespace grafokhod

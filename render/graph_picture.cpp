#include "render/graph_picture.h"

#include <QFontMetricsF>
#include <QPen>

#include <algorithm>

#include "layout/geometry.h"
#include "render/font.h"

namespace grafokhod {

namespace {

constexpr double kImageUnit = 20;  // pixels per circle radius
constexpr int kImageWidth = 1202;
constexpr int kImageHeight = 594;
constexpr int kDotsPerMetre = 3780;  // 96 dots per inch, whatever the screen says

// The font for vertex numbers at unit painter units per radius: as large as
// lets "99" fit inside a circle.
QFont numberFont(const QPainter& painter, double unit)
{
    QFont font = PrintFont();
    // Hinting follows the screen's scale: without it the glyphs are the same everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(std::max(1, static_cast<int>(unit * 1.1)));
    const QFontMetricsF metrics(font, painter.device());
    const double widest = metrics.horizontalAdvance(QStringLiteral("99"));
    if (widest > unit * 1.5)
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * unit * 1.5 / widest)));
    return font;
}

}  // namespace

void DrawLaidOutGraph(QPainter& painter, const GraphLayout& layout, const std::vector<Edge>& edges,
                      const QRectF& target, double maxUnit, Direction direction)
{
    if (layout.at.empty() || layout.width <= 0 || layout.height <= 0)
        return;
    const double unit = std::min({maxUnit, target.width() / layout.width, target.height() / layout.height});
    const QPointF origin(target.center().x() - unit * layout.width / 2, target.center().y() - unit * layout.height / 2);
    const auto place = [&](LayoutPoint p) { return origin + QPointF(p.x * unit, p.y * unit); };
    const auto centre = [&](int v) { return place(layout.at[static_cast<std::size_t>(v - 1)]); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(Qt::black, std::max(unit * 0.09, 0.5)));
    if (direction == Direction::Directed) {
        painter.setBrush(Qt::black);
        for (const auto& [a, b] : edges) {
            const ArrowShape arrow =
                ArcArrow(layout.at[static_cast<std::size_t>(a - 1)], layout.at[static_cast<std::size_t>(b - 1)]);
            painter.drawLine(centre(a), place(arrow.lineEnd));
            const QPointF head[] = {place(arrow.tip), place(arrow.left), place(arrow.right)};
            painter.drawPolygon(head, 3);
        }
    } else {
        for (const auto& [a, b] : edges)
            painter.drawLine(centre(a), centre(b));
    }
    painter.setBrush(Qt::white);
    painter.setFont(numberFont(painter, unit));
    for (int v = 1; v <= static_cast<int>(layout.at.size()); ++v) {
        const QRectF circle(centre(v) - QPointF(unit, unit), QSizeF(2 * unit, 2 * unit));
        painter.drawEllipse(circle);
        painter.drawText(circle, Qt::AlignCenter, QString::number(v));
    }
    painter.restore();
}

QSize LaidOutImageSize(const GraphLayout& layout)
{
    // A frame wider than twice the least is drawn smaller, down to 8 pixels per radius.
    const double unit = std::clamp(2 * kImageWidth / std::max(layout.width, layout.height), 8.0, kImageUnit);
    // Whole pixels, without overflowing an int on a frame past any picture.
    const auto side = [unit](double length, int least) {
        return static_cast<int>(std::clamp(length * unit + 40, static_cast<double>(least), 1e9));
    };
    return QSize(side(layout.width, kImageWidth), side(layout.height, kImageHeight));
}

QImage LaidOutImage(const GraphLayout& layout, const std::vector<Edge>& edges, Direction direction)
{
    const QSize size = LaidOutImageSize(layout);
    const int width = size.width(), height = size.height();
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawLaidOutGraph(painter, layout, edges, QRectF(20, 20, width - 40, height - 40), 2 * kImageUnit, direction);
    painter.end();
    return image;
}

}  // namespace grafokhod

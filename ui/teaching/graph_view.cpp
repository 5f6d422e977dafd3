#include "ui/teaching/graph_view.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "graph/draw.h"

namespace grafokhod {

namespace {
constexpr qreal kRadius = 10.5;
}

GraphView::GraphView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(kSurfaceWidth, kSurfaceHeight);
    setAutoFillBackground(false);
}

void GraphView::SetScene(ViewScene scene)
{
    scene_ = std::move(scene);
    update();
}

void GraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), Qt::white);
    // The surface's coordinates, zoomed to the graph (at most 2.5 times) and centred.
    QRectF shown(0, 0, kSurfaceWidth, kSurfaceHeight);
    if (!scene_.vertices.empty()) {
        shown = QRectF(scene_.vertices.front().at, QSizeF(0, 0));
        for (const ViewVertex& v : scene_.vertices)
            shown |= QRectF(v.at, QSizeF(0, 0)).normalized();
        for (const ViewEdge& e : scene_.edges)
            shown |= QRectF(e.from, e.to).normalized();
        shown.adjust(-28, -34, 28, 28);  // room for the circles, rings and loops
    }
    const qreal scale = std::min({width() / shown.width(), height() / shown.height(), 2.5});
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(scale, scale);
    painter.translate(-shown.center());

    QFont labelFont = font();
    labelFont.setPixelSize(9);
    for (const ViewEdge& edge : scene_.edges) {
        QPen pen(edge.colour, edge.width, edge.style, Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (edge.from == edge.to) {  // a loop: a small circle above the vertex
            painter.drawEllipse(QPointF(edge.from.x(), edge.from.y() - kRadius * 1.4), kRadius * 0.9, kRadius * 0.9);
        } else {
            painter.drawLine(edge.from, edge.to);
        }
    }
    painter.setFont(labelFont);
    for (const ViewEdge& edge : scene_.edges) {
        if (edge.label.isEmpty())
            continue;
        const QPointF middle = edge.from == edge.to ? QPointF(edge.from.x(), edge.from.y() - kRadius * 2.6)
                                                    : (edge.from + edge.to) / 2;
        const QRectF box = painter.fontMetrics().boundingRect(edge.label).adjusted(-2, -1, 2, 1);
        const QRectF at(middle.x() - box.width() / 2, middle.y() - box.height() / 2, box.width(), box.height());
        painter.setPen(QPen(edge.colour, 0.8));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(at, 3, 3);
        painter.setPen(edge.colour.darker(130));
        painter.drawText(at, Qt::AlignCenter, edge.label);
    }

    QFont numberFont = font();
    numberFont.setPixelSize(11);
    numberFont.setBold(true);
    painter.setFont(numberFont);
    for (const ViewVertex& vertex : scene_.vertices) {
        if (vertex.ring) {
            painter.setPen(QPen(vertex.outline, 1.6));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(vertex.at, kRadius + 3.5, kRadius + 3.5);
        }
        painter.setPen(QPen(vertex.outline, vertex.outlineWidth));
        painter.setBrush(vertex.fill);
        painter.drawEllipse(vertex.at, kRadius, kRadius);
        painter.setPen(vertex.text);
        const QRectF box(vertex.at.x() - kRadius * 1.5, vertex.at.y() - kRadius, kRadius * 3, kRadius * 2);
        painter.drawText(box, Qt::AlignCenter, vertex.label);
    }
}

}  // namespace grafokhod

#include "ui/teaching/graph_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "drawing/draw.h"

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
    // The zoom follows the vertices; the pictures follow the zoom and the edges.
    const bool moved = scene.vertices.size() != scene_.vertices.size() ||
                       !std::equal(scene.vertices.begin(), scene.vertices.end(), scene_.vertices.begin(),
                                   [](const ViewVertex& a, const ViewVertex& b) { return a.at == b.at; });
    if (moved || scene.edges != scene_.edges) {
        layers_.clear();
    } else if (scene.trail != scene_.trail) {
        // Layer i holds the first i steps of the trail: those whose steps stay
        // the same are kept, so a walk that grows or shrinks redraws little.
        const auto first = std::mismatch(scene.trail.begin(), scene.trail.end(), scene_.trail.begin(), scene_.trail.end());
        const auto same = static_cast<std::size_t>(first.first - scene.trail.begin());
        layers_.resize(std::min(layers_.size(), same / kTrailStep + 1));
    }
    scene_ = std::move(scene);
    update();
}

void GraphView::resizeEvent(QResizeEvent* event)
{
    layers_.clear();
    QWidget::resizeEvent(event);
}

const QPixmap& GraphView::layer(std::size_t i, const QTransform& transform)
{
    while (layers_.size() <= i) {
        const std::size_t next = layers_.size();
        QPixmap picture;
        if (next == 0) {
            picture = QPixmap(size() * devicePixelRatioF());
            picture.setDevicePixelRatio(devicePixelRatioF());
            picture.fill(Qt::white);
        } else {
            picture = layers_.back();
        }
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setTransform(transform);
        if (next == 0) {
            drawEdges(painter, scene_.edges);
        } else {
            const auto from = scene_.trail.begin() + static_cast<std::ptrdiff_t>((next - 1) * kTrailStep);
            drawEdges(painter, std::vector<ViewEdge>(from, from + static_cast<std::ptrdiff_t>(kTrailStep)));
        }
        painter.end();
        layers_.push_back(picture);
    }
    return layers_[i];
}

QTransform GraphView::placement() const
{
    // The surface's coordinates, zoomed to the graph (at most 2.5 times) and centred.
    QRectF shown(0, 0, kSurfaceWidth, kSurfaceHeight);
    if (!scene_.vertices.empty()) {
        // Every vertex counts, with or without edges: a union of rectangles
        // would drop a vertex's empty one, so the corners are taken point by point.
        QPointF low = scene_.vertices.front().at, high = low;
        for (const ViewVertex& v : scene_.vertices) {
            low = QPointF(std::min(low.x(), v.at.x()), std::min(low.y(), v.at.y()));
            high = QPointF(std::max(high.x(), v.at.x()), std::max(high.y(), v.at.y()));
        }
        shown = QRectF(low, high);
        shown.adjust(-28, -34, 28, 28);  // room for the circles, rings and loops
    }
    const qreal scale = std::min({width() / shown.width(), height() / shown.height(), 2.5});
    QTransform transform;
    transform.translate(width() / 2.0, height() / 2.0);
    transform.scale(scale, scale);
    transform.translate(-shown.center().x(), -shown.center().y());
    return transform;
}

int GraphView::VertexAt(const QPointF& point) const
{
    // The nearest circle that holds the point, with a little room around it.
    const QPointF at = placement().inverted().map(point);
    int nearest = 0;
    qreal best = (kRadius + 2) * (kRadius + 2);
    for (std::size_t i = 0; i < scene_.vertices.size(); ++i) {
        const QPointF d = scene_.vertices[i].at - at;
        const qreal distance = QPointF::dotProduct(d, d);
        if (distance <= best) {
            best = distance;
            nearest = static_cast<int>(i) + 1;
        }
    }
    return nearest;
}

QPointF GraphView::VertexPoint(int vertex) const
{
    return placement().map(scene_.vertices.at(static_cast<std::size_t>(vertex) - 1).at);
}

void GraphView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit vertexClicked(VertexAt(event->position()));
    QWidget::mouseReleaseEvent(event);
}

void GraphView::drawEdges(QPainter& painter, const std::vector<ViewEdge>& edges) const
{
    // Edges in runs of the same pen, each run in one call: a complete graph
    // of 99 vertices has 4,851 of them.
    painter.setBrush(Qt::NoBrush);
    QVector<QLineF> run;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const ViewEdge& edge = edges[i];
        if (edge.from == edge.to) {  // a loop: a small circle above the vertex
            painter.setPen(QPen(edge.colour, edge.width, edge.style, Qt::FlatCap));
            painter.drawEllipse(QPointF(edge.from.x(), edge.from.y() - kRadius * 1.4), kRadius * 0.9, kRadius * 0.9);
            continue;
        }
        run.append(QLineF(edge.from, edge.to));
        const bool last = i + 1 == edges.size();
        const ViewEdge* next = last ? nullptr : &edges[i + 1];
        if (last || next->colour != edge.colour || next->width != edge.width || next->style != edge.style ||
            next->from == next->to) {
            painter.setPen(QPen(edge.colour, edge.width, edge.style, Qt::FlatCap));
            painter.drawLines(run);
            run.clear();
        }
    }
    QFont labelFont = font();
    labelFont.setPixelSize(9);
    painter.setFont(labelFont);
    for (const ViewEdge& edge : edges) {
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
}

void GraphView::paintEvent(QPaintEvent*)
{
    // What stays put from frame to frame comes from pictures: the edges, and
    // the trail in steps of kTrailStep, so a jump draws less than a step of it.
    const QTransform transform = placement();
    const std::size_t shown = std::min(scene_.trailShown, scene_.trail.size());
    const std::size_t whole = shown / kTrailStep;
    QPainter painter(this);
    painter.drawPixmap(0, 0, layer(whole, transform));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(transform);
    drawEdges(painter, std::vector<ViewEdge>(scene_.trail.begin() + static_cast<std::ptrdiff_t>(whole * kTrailStep),
                                             scene_.trail.begin() + static_cast<std::ptrdiff_t>(shown)));
    drawEdges(painter, scene_.marks);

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

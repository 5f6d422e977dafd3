#include "ui/teaching/arc_heads.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "ui/teaching/marks.h"

namespace grafokhod {

namespace {

QPointF unit(const QPointF& v)
{
    const qreal length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

// The head of a line whose far end lies in a circle of radius `clear` round
// `to`: the tip where the line leaves that circle, coming from `from`.
Arrowhead headOf(const StrokeShape& shape, qreal clear, const QColor& colour)
{
    if (shape.loop) {
        // Halfway round, the way the loop is drawn.
        return {shape.At(0.5), unit(shape.At(0.52) - shape.At(0.48)), colour, {}};
    }
    const auto outside = [&](qreal t) {
        return std::hypot(shape.At(t).x() - shape.to.x(), shape.At(t).y() - shape.to.y()) > clear;
    };
    qreal low = 0, high = 1;  // outside at low (or the circles overlap), inside at high
    for (int i = 0; i < 30; ++i) {
        const qreal middle = (low + high) / 2;
        (outside(middle) ? low : high) = middle;
    }
    const QPointF tip = shape.At(low);
    return {tip, unit(tip - shape.At(std::max<qreal>(0, low - 0.02))), colour, {}};
}

}  // namespace

void AddArcHeads(const ViewScene& scene, SceneGeometry& geometry)
{
    if (!scene.directed)
        return;
    // Each head clear of its vertex's circle, and of the outermost ring drawn round it.
    std::map<std::pair<qreal, qreal>, qreal> clearOf;
    for (std::size_t i = 0; i < scene.vertices.size() && i < geometry.centres.size(); ++i) {
        const std::vector<VertexRing> rings = RingsOf(scene.vertices[i], geometry.radius);
        clearOf[{geometry.centres[i].x(), geometry.centres[i].y()}] =
            rings.empty() ? geometry.radius + 1.2 : rings.back().radius + 1.6;
    }
    const auto add = [&](const ViewEdge& edge, const StrokeShape& shape) {
        const auto found = clearOf.find({shape.to.x(), shape.to.y()});
        geometry.arrows.push_back(headOf(shape, found == clearOf.end() ? geometry.radius : found->second, edge.colour));
    };
    for (std::size_t i = 0; i < scene.edges.size() && i < geometry.edges.size(); ++i)
        add(scene.edges[i], geometry.edges[i]);
    for (std::size_t i = 0; i < scene.marks.size() && i < geometry.marks.size(); ++i)
        if (scene.marks[i].mark == EdgeMark::Twice)
            add(scene.marks[i], geometry.marks[i]);
}

}  // namespace grafokhod

/*
 * Reports a view's picture as JSON in widget pixels. Vertices and move-number boxes are taken from
 * the laid-out geometry and mapped through the view's placement, while edges are given by the
 * numbers of the vertices at their ends. The vertex loop must run first, as it fills the table of
 * positions by which those ends are found.
 */
#include "ui/teaching/picture_state.h"

#include <QJsonArray>

#include <cmath>
#include <map>

#include "ui/teaching/marks.h"

namespace grafokhod {

namespace {

// Two decimals: 12.3456 becomes 12.35.
double rounded(qreal value)
{
    return std::round(value * 100) / 100;
}

using Point = std::pair<qreal, qreal>;

}  // namespace

QJsonObject PictureState(const GraphView& view)
{
    const ViewScene& scene = view.Scene();
    const SceneGeometry& geometry = view.Geometry();
    const QTransform transform = view.Placement();
    // The radius is multiplied by this one factor, which presumes a placement that scales both
    // axes alike and does not turn.
    const qreal scale = transform.m11();
    std::map<Point, int> numbers;
    QJsonArray vertices;
    for (std::size_t i = 0; i < scene.vertices.size(); ++i) {
        const ViewVertex& v = scene.vertices[i];
        const int n = v.number;
        // Keyed by the scene's position, not the laid-out centre mapped below, because the edges'
        // ends are given in scene positions.
        numbers[{v.at.x(), v.at.y()}] = n;
        const QPointF at = transform.map(geometry.centres[i]);
        vertices.append(QJsonObject{{"n", n},
                                    {"x", rounded(at.x())},
                                    {"y", rounded(at.y())},
                                    {"r", rounded(geometry.radius * scale)},
                                    {"mark", QString::fromLatin1(MarkName(v.mark))}});
    }
    QJsonArray labels;
    for (const PlacedLabel& label : geometry.labels) {
        const QRectF box = transform.mapRect(label.box);
        labels.append(QJsonObject{{"text", label.text},
                                  {"x", rounded(box.x())},
                                  {"y", rounded(box.y())},
                                  {"w", rounded(box.width())},
                                  {"h", rounded(box.height())}});
    }
    QJsonArray edges;
    const auto numberOf = [&](const QPointF& p) {
        const auto found = numbers.find({p.x(), p.y()});
        // The match is exact, with no tolerance; an end that lies on no vertex is reported as 0.
        return found == numbers.end() ? 0 : found->second;
    };
    for (const LineRef& line : VisibleLines(scene, geometry))
        edges.append(QJsonObject{{"from", numberOf(line.edge->from)},
                                 {"to", numberOf(line.edge->to)},
                                 {"mark", QString::fromLatin1(MarkName(line.edge->mark))}});
    return QJsonObject{{"width", view.width()},
                       {"height", view.height()},
                       {"vertices", vertices},
                       {"labels", labels},
                       {"edges", edges}};
}

}  // namespace grafokhod

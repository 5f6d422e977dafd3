#include "ui/teaching/picture_state.h"

#include <QJsonArray>

#include <cmath>
#include <map>
#include <tuple>

#include "ui/teaching/marks.h"

namespace grafokhod {

namespace {

double rounded(qreal value)
{
    return std::round(value * 100) / 100;
}

using Point = std::pair<qreal, qreal>;

// A line's course, whichever way it goes.
std::tuple<Point, Point, Point> courseOf(const StrokeShape& shape)
{
    Point a{shape.from.x(), shape.from.y()}, b{shape.to.x(), shape.to.y()};
    if (b < a)
        std::swap(a, b);
    const QPointF middle = shape.loop ? shape.loopCentre : shape.control;
    return {a, b, {middle.x(), middle.y()}};
}

struct Line {
    const ViewEdge* edge;
    const StrokeShape* shape;
};

// The lines in drawing order, each left out when a later one at least as wide runs the same course.
std::vector<Line> visibleLines(const ViewScene& scene, const SceneGeometry& geometry)
{
    std::vector<Line> lines;
    const auto add = [&](const std::vector<ViewEdge>& edges, const std::vector<StrokeShape>& shapes, std::size_t n) {
        for (std::size_t i = 0; i < n && i < shapes.size(); ++i)
            lines.push_back({&edges[i], &shapes[i]});
    };
    add(scene.edges, geometry.edges, scene.edges.size());
    add(scene.trail, geometry.trail, std::min(scene.trailShown, scene.trail.size()));
    add(scene.marks, geometry.marks, scene.marks.size());
    std::map<std::tuple<Point, Point, Point>, std::size_t> top;
    std::vector<bool> hidden(lines.size(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto [at, fresh] = top.try_emplace(courseOf(*lines[i].shape), i);
        if (fresh)
            continue;
        if (lines[i].edge->width >= lines[at->second].edge->width) {
            hidden[at->second] = true;
            at->second = i;
        }
    }
    std::vector<Line> shown;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!hidden[i])
            shown.push_back(lines[i]);
    return shown;
}

}  // namespace

QJsonObject PictureState(const GraphView& view)
{
    const ViewScene& scene = view.Scene();
    const SceneGeometry& geometry = view.Geometry();
    const QTransform transform = view.Placement();
    const qreal scale = transform.m11();
    std::map<Point, int> numbers;
    QJsonArray vertices;
    for (const ViewVertex& v : scene.vertices) {
        const int n = v.label.toInt();
        numbers[{v.at.x(), v.at.y()}] = n;
        const QPointF at = transform.map(v.at);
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
        return found == numbers.end() ? 0 : found->second;
    };
    for (const Line& line : visibleLines(scene, geometry))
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

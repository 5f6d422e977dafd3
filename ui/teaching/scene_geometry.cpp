#include "ui/teaching/scene_geometry.h"

#include <QFontMetricsF>
#include <QLineF>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <utility>

#include "layout/geometry.h"

namespace grafokhod {

QPointF StrokeShape::At(qreal t) const
{
    if (loop) {
        // From the vertex round the circle and back.
        const QPointF start = from - loopCentre;
        const qreal angle = std::atan2(start.y(), start.x()) + 2 * M_PI * t;
        return loopCentre + QPointF(std::cos(angle), std::sin(angle)) * loopRadius;
    }
    const qreal s = 1 - t;
    return s * s * from + 2 * s * t * control + t * t * to;
}

QPainterPath StrokeShape::Path() const
{
    QPainterPath path;
    if (loop) {
        path.addEllipse(loopCentre, loopRadius, loopRadius);
        return path;
    }
    path.moveTo(from);
    if (straight())
        path.lineTo(to);
    else
        path.quadTo(control, to);
    return path;
}

qreal RingGap(qreal radius)
{
    return std::clamp(radius / 3, 2.0, 3.5);
}

QFont LabelFont(const QFont& font, const SceneGeometry& geometry)
{
    QFont label = font;
    label.setPixelSize(static_cast<int>(std::lround(geometry.labelSize)));
    return label;
}

namespace {

constexpr qreal kBendStep = 13;  // how far each further line on two vertices lies from the straight one
constexpr std::size_t kCrossingsAll =
    900;  // up to this many lines every crossing counts; beyond, those of labelled lines

qreal length(const QPointF& p)
{
    return std::hypot(p.x(), p.y());
}

QPointF unit(const QPointF& p)
{
    const qreal l = length(p);
    return l > 0 ? p / l : QPointF(0, -1);
}

// The two ends in a fixed order, whatever way a line goes: lines on the
// same two vertices bend to the same sides.
std::pair<QPointF, QPointF> canonical(const QPointF& a, const QPointF& b)
{
    const bool swap = b.x() < a.x() || (b.x() == a.x() && b.y() < a.y());
    return swap ? std::make_pair(b, a) : std::make_pair(a, b);
}

using PairKey = std::pair<std::pair<qreal, qreal>, std::pair<qreal, qreal>>;

PairKey keyOf(const ViewEdge& edge)
{
    const auto [a, b] = canonical(edge.from, edge.to);
    return {{a.x(), a.y()}, {b.x(), b.y()}};
}

// The place a line takes among those on its two vertices: 0 straight (or the
// first loop), then aside by turns. A walked move lies over its edge; a wrong
// move lies beside whatever is drawn there already; a second walk of an edge
// lies beside the first, and beside every parallel edge of `under` (the
// graph's lines the marks lie over; null for those lines themselves).
std::vector<int> placesOf(const std::vector<ViewEdge>& lines, const std::vector<ViewEdge>* under)
{
    std::map<PairKey, int> all, moves, parallel;
    if (under)
        for (const ViewEdge& line : *under)
            ++parallel[keyOf(line)];
    std::vector<int> places;
    for (const ViewEdge& line : lines) {
        const PairKey key = keyOf(line);
        const int edges = std::max(1, parallel[key]);
        int slot = 0;
        if (!under)
            slot = all[key];
        else if (line.mark == EdgeMark::Walked)
            slot = moves[key];
        else if (line.mark == EdgeMark::Wrong)
            slot = all[key] == 0 ? 0 : std::max(all[key], edges);
        else if (line.mark == EdgeMark::Twice)
            slot = edges + moves[key];
        places.push_back(slot);
        ++all[key];
        if (line.mark == EdgeMark::Walked || line.mark == EdgeMark::Wrong || line.mark == EdgeMark::Twice)
            ++moves[key];
    }
    return places;
}

// Where a loop at each vertex goes: into the widest gap between the lines
// that leave it; straight up from a vertex no line leaves.
std::map<std::pair<qreal, qreal>, QPointF> loopDirections(const ViewScene& scene)
{
    std::map<std::pair<qreal, qreal>, std::vector<qreal>> angles;
    for (const auto* lines : {&scene.edges, &scene.marks})
        for (const ViewEdge& e : *lines)
            if (e.from == e.to)
                angles[{e.from.x(), e.from.y()}];
    if (angles.empty())
        return {};
    for (const auto* lines : {&scene.edges, &scene.marks})
        for (const ViewEdge& e : *lines) {
            if (e.from == e.to)
                continue;
            for (const auto& [at, other] : {std::make_pair(e.from, e.to), std::make_pair(e.to, e.from)}) {
                const auto found = angles.find({at.x(), at.y()});
                if (found != angles.end())
                    found->second.push_back(std::atan2(other.y() - at.y(), other.x() - at.x()));
            }
        }
    std::map<std::pair<qreal, qreal>, QPointF> directions;
    for (auto& [at, list] : angles) {
        qreal best = -M_PI / 2;
        if (!list.empty()) {
            std::sort(list.begin(), list.end());
            qreal widest = -1;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const qreal next = i + 1 < list.size() ? list[i + 1] : list.front() + 2 * M_PI;
                if (next - list[i] > widest) {
                    widest = next - list[i];
                    best = (list[i] + next) / 2;
                }
            }
        }
        directions[at] = QPointF(std::cos(best), std::sin(best));
    }
    return directions;
}

StrokeShape shapeOf(const ViewEdge& edge, int slot, qreal radius,
                    const std::map<std::pair<qreal, qreal>, QPointF>& loops)
{
    StrokeShape shape;
    shape.from = edge.from;
    shape.to = edge.to;
    shape.control = (edge.from + edge.to) / 2;
    if (edge.from == edge.to) {
        const auto found = loops.find({edge.from.x(), edge.from.y()});
        const QPointF direction = found == loops.end() ? QPointF(0, -1) : found->second;
        shape.loop = true;
        shape.loopRadius = radius * (0.9 + 0.55 * slot);
        shape.loopCentre = edge.from + direction * (radius * 0.5 + shape.loopRadius);
        return shape;
    }
    if (slot == 0)
        return shape;
    const auto [a, b] = canonical(edge.from, edge.to);
    const QPointF normal = unit(QPointF(-(b - a).y(), (b - a).x()));
    const qreal side = slot % 2 == 1 ? 1 : -1;
    // A quadratic curve reaches half way to its control point.
    shape.control += normal * side * kBendStep * 2 * ((slot + 1) / 2);
    return shape;
}

std::vector<StrokeShape> shapesOf(const std::vector<ViewEdge>& lines, const std::vector<ViewEdge>* under, qreal radius,
                                  const std::map<std::pair<qreal, qreal>, QPointF>& loops)
{
    const std::vector<int> places = placesOf(lines, under);
    std::vector<StrokeShape> shapes;
    shapes.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        shapes.push_back(shapeOf(lines[i], places[i], radius, loops));
    return shapes;
}

// The circles' radius: 10.5 where the vertices lie far apart, less where the
// closest two lie closer, so that two neighbours' rings keep apart and the
// line between them shows for at least two fifths of their distance; never
// below a legible floor.
qreal radiusFor(const std::vector<ViewVertex>& vertices)
{
    qreal closest = 1e9;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        for (std::size_t j = i + 1; j < vertices.size(); ++j)
            if (vertices[i].at != vertices[j].at)
                closest = std::min(closest, length(vertices[i].at - vertices[j].at));
    // r + RingGap(r) + the ring's half pen stays below half the distance.
    return std::clamp(std::min(closest * 0.3, (closest / 2 - 1.3) / 1.33), 6.0, 10.5);
}

QRectF boundsOf(const ViewScene& scene, const std::vector<StrokeShape>& edges)
{
    if (scene.vertices.empty())
        return {};
    QPointF low = scene.vertices.front().at, high = low;
    for (const ViewVertex& v : scene.vertices) {
        low = QPointF(std::min(low.x(), v.at.x()), std::min(low.y(), v.at.y()));
        high = QPointF(std::max(high.x(), v.at.x()), std::max(high.y(), v.at.y()));
    }
    // Room for the circles, their rings and the move numbers beside them.
    QRectF bounds = QRectF(low, high).adjusted(-28, -28, 28, 28);
    for (const StrokeShape& shape : edges)
        if (shape.loop) {
            const qreal reach = shape.loopRadius + 16;
            bounds |= QRectF(shape.loopCentre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
        }
    return bounds;
}

// A line as the segments that follow it.
std::vector<QLineF> segmentsOf(const StrokeShape& shape)
{
    if (shape.straight())
        return {QLineF(shape.from, shape.to)};
    const int parts = shape.loop ? 12 : 8;
    std::vector<QLineF> segments;
    for (int i = 0; i < parts; ++i)
        segments.emplace_back(shape.At(qreal(i) / parts), shape.At(qreal(i + 1) / parts));
    return segments;
}

bool segmentMeetsBox(const QLineF& line, const QRectF& box)
{
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF sides[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    QPointF at;
    for (const QLineF& side : sides)
        if (line.intersects(side, &at) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// What the numbers must keep clear of, and what they had better not sit on.
struct Obstacles {
    std::vector<std::pair<QPointF, qreal>> circles;  // centre, radius with its ring
    // The crossings in columns kColumn wide, sorted by column, then by y: a
    // box looks at those below it alone (a large picture has tens of thousands).
    static constexpr qreal kColumn = 8;
    std::vector<std::pair<int, QPointF>> crossings;
    std::vector<QRectF> boxes;  // numbers and arrowheads placed so far
    std::vector<std::vector<QLineF>> lines;  // every line drawn, to count those a box lies on
    bool countLines = false;

    // The numbers and arrowheads placed so far that the box covers.
    int boxesUnder(const QRectF& box) const
    {
        return static_cast<int>(
            std::count_if(boxes.begin(), boxes.end(), [&](const QRectF& o) { return box.intersects(o); }));
    }

    // The circles and crossings the box hides, counted up to `enough` (a
    // place that hides that much is out anyway).
    int hits(const QRectF& box, int enough) const
    {
        int count = 0;
        for (const auto& [centre, r] : circles) {
            const QPointF near(std::clamp(centre.x(), box.left(), box.right()),
                               std::clamp(centre.y(), box.top(), box.bottom()));
            const QPointF d = near - centre;
            count += QPointF::dotProduct(d, d) < r * r;
        }
        const auto column = [](qreal x) { return static_cast<int>(std::floor(x / kColumn)); };
        for (int c = column(box.left()); c <= column(box.right()); ++c) {
            auto p = std::lower_bound(crossings.begin(), crossings.end(), std::make_pair(c, box.top()),
                                      [](const std::pair<int, QPointF>& a, const std::pair<int, qreal>& b) {
                                          return a.first < b.first || (a.first == b.first && a.second.y() < b.second);
                                      });
            for (; p != crossings.end() && p->first == c && p->second.y() <= box.bottom() && count < enough; ++p)
                count += box.contains(p->second);
        }
        return count;
    }

    int linesUnder(const QRectF& box, std::size_t own) const
    {
        if (!countLines)
            return 0;
        int count = 0;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (i != own)
                count += std::any_of(lines[i].begin(), lines[i].end(),
                                     [&](const QLineF& l) { return segmentMeetsBox(l, box); });
        return count;
    }
};

void addCrossings(Obstacles& obstacles, const std::vector<std::vector<QLineF>>& lines,
                  const std::vector<bool>& labelled)
{
    // Every pair of lines, or on a large picture each labelled line against every other (once a pair).
    const bool every = lines.size() <= kCrossingsAll;
    std::vector<std::size_t> firsts;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (every || labelled[i])
            firsts.push_back(i);
    for (const std::size_t i : firsts)
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (j == i || ((every || labelled[j]) && j < i))
                continue;
            for (const QLineF& a : lines[i])
                for (const QLineF& b : lines[j])
                    if (const auto at =
                            SegmentCrossing({a.x1(), a.y1()}, {a.x2(), a.y2()}, {b.x1(), b.y1()}, {b.x2(), b.y2()})) {
                        const QPointF point(at->x, at->y);
                        obstacles.crossings.emplace_back(static_cast<int>(std::floor(point.x() / Obstacles::kColumn)),
                                                         point);
                    }
        }
}

Obstacles obstaclesOf(const ViewScene& scene, const SceneGeometry& geometry, std::vector<std::size_t>* markLine)
{
    Obstacles obstacles;
    for (const ViewVertex& v : scene.vertices)
        obstacles.circles.emplace_back(v.at, geometry.radius + (v.ring ? RingGap(geometry.radius) + 1.3 : 1.5));
    std::vector<bool> labelled;
    const auto add = [&](const std::vector<ViewEdge>& lines, const std::vector<StrokeShape>& shapes,
                         std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (&lines == &scene.marks)
                markLine->push_back(obstacles.lines.size());
            obstacles.lines.push_back(segmentsOf(shapes[i]));
            labelled.push_back(!lines[i].label.isEmpty());
        }
    };
    add(scene.edges, geometry.edges, scene.edges.size());
    // On a large picture the trail lies over its edges and crosses what they cross: left out.
    const std::size_t trail = std::min(scene.trailShown, scene.trail.size());
    if (scene.edges.size() + trail + scene.marks.size() <= kCrossingsAll)
        add(scene.trail, geometry.trail, trail);
    add(scene.marks, geometry.marks, scene.marks.size());
    addCrossings(obstacles, obstacles.lines, labelled);
    std::sort(obstacles.crossings.begin(), obstacles.crossings.end(), [](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && a.second.y() < b.second.y());
    });
    obstacles.countLines = obstacles.lines.size() <= kCrossingsAll;
    return obstacles;
}

// The best box for a number on its line: a third of the way from where the
// move starts when that hides nothing, else the nearest place along or
// beside the line that hides least. Covering another number is worst of
// all, then a circle or a crossing, then a line.
QRectF placeLabel(const StrokeShape& shape, const QSizeF& size, const Obstacles& obstacles, std::size_t own)
{
    static const qreal kAlong[] = {1.0 / 3, 0.27, 0.4, 0.22, 0.46, 0.17, 0.53, 0.6, 0.67, 0.74, 0.12, 0.81};
    static const qreal kLoopAlong[] = {0.5, 0.4, 0.6, 0.3, 0.7};
    static const qreal kAside[] = {0, 0.9, -0.9, 1.8, -1.8, 2.7, -2.7};
    constexpr long kNumberCovered = 1000000000000L;
    constexpr long kHidden = 100000L;
    const bool loop = shape.loop;
    const std::size_t alongCount = loop ? std::size(kLoopAlong) : std::size(kAlong);
    QRectF best;
    long bestScore = -1;
    for (const qreal aside : kAside) {
        if (loop && aside < 0)
            continue;
        for (std::size_t k = 0; k < alongCount; ++k) {
            const qreal t = loop ? kLoopAlong[k] : kAlong[k];
            const QPointF point = shape.At(t);
            const QPointF tangent = unit(shape.At(std::min(t + 0.01, 1.0)) - shape.At(std::max(t - 0.01, 0.0)));
            const QPointF normal = loop ? unit(point - shape.loopCentre) : QPointF(-tangent.y(), tangent.x());
            const QPointF centre = point + normal * aside * size.height();
            const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
            const long covered = obstacles.boxesUnder(box.adjusted(-1, -1, 1, 1)) * kNumberCovered;
            if (bestScore >= 0 && covered >= bestScore)
                continue;
            const long left = bestScore < 0 ? -1 : bestScore - covered;
            const int hard =
                obstacles.hits(box.adjusted(-1, -1, 1, 1),
                               left < 0 ? INT_MAX : static_cast<int>(std::min(left / kHidden + 1, 1000000L)));
            if (hard > 0 && left >= 0 && hard * kHidden >= left)
                continue;
            const long score = covered + hard * kHidden + obstacles.linesUnder(box, own) * 100L + static_cast<long>(k);
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                best = box;
            }
            if (score == 0)
                return best;
        }
    }
    return best;
}

// Each piece's letter above its vertex's circle, to the right, where the
// move numbers then keep clear of it.
void placeTags(const ViewScene& scene, SceneGeometry& geometry, const QFontMetricsF& metrics, Obstacles& obstacles)
{
    const qreal reach = geometry.radius * 0.75;
    for (const ViewVertex& v : scene.vertices) {
        if (v.tag.isEmpty())
            continue;
        const QSizeF size(metrics.horizontalAdvance(v.tag) + 2, metrics.height());
        const QRectF box(v.at + QPointF(reach, -reach - size.height()), size);
        geometry.tags.push_back({v.tag, box, v.outline});
        obstacles.boxes.push_back(box);
    }
}

// A small arrowhead on the line just past its number, pointing the way the move goes.
Arrowhead arrowFor(const StrokeShape& shape, const QRectF& label, const QColor& colour)
{
    qreal t = 0.5;
    qreal nearest = 1e9;
    for (int i = 1; i < 40; ++i) {  // the point of the line nearest the number
        const qreal d = length(shape.At(i / 40.0) - label.center());
        if (d < nearest) {
            nearest = d;
            t = i / 40.0;
        }
    }
    const qreal total = length(shape.to - shape.from);
    const qreal step = total > 0 ? (std::hypot(label.width(), label.height()) / 2 + 7) / total : 0.1;
    const qreal at = t + step <= 0.85 ? t + step : std::max(t - step * 0.6, 0.1);
    const QPointF along = unit(shape.At(std::min(at + 0.01, 1.0)) - shape.At(std::max(at - 0.01, 0.0)));
    return {shape.At(at) + along * 3.5, along, colour};
}

QRectF arrowBox(const Arrowhead& arrow)
{
    const QPointF middle = arrow.tip - arrow.along * 3.5;
    return QRectF(middle - QPointF(4, 4), QSizeF(8, 8));
}

}  // namespace

SceneGeometry LayOutScene(const ViewScene& scene, const QFont& font)
{
    SceneGeometry geometry;
    geometry.radius = radiusFor(scene.vertices);
    geometry.numberSize = std::clamp(geometry.radius * 1.05, 7.0, 11.0);
    geometry.labelSize = std::clamp(geometry.radius * 0.86, 7.0, 9.0);
    const auto loops = loopDirections(scene);
    geometry.edges = shapesOf(scene.edges, nullptr, geometry.radius, loops);
    geometry.trail = shapesOf(scene.trail, nullptr, geometry.radius, loops);
    geometry.marks = shapesOf(scene.marks, &scene.edges, geometry.radius, loops);
    geometry.bounds = boundsOf(scene, geometry.edges);

    std::vector<std::size_t> markLine;
    Obstacles obstacles = obstaclesOf(scene, geometry, &markLine);
    const QFontMetricsF metrics(LabelFont(font, geometry));
    placeTags(scene, geometry, metrics, obstacles);
    // The latest moves first: they take the best places.
    for (std::size_t i = scene.marks.size(); i-- > 0;) {
        const ViewEdge& edge = scene.marks[i];
        if (edge.label.isEmpty())
            continue;
        const QSizeF size(metrics.horizontalAdvance(edge.label) + 4, metrics.height() + 1);
        const QRectF box = placeLabel(geometry.marks[i], size, obstacles, markLine[i]);
        geometry.labels.push_back({edge.label, box, edge.colour});
        obstacles.boxes.push_back(box);
        if (!geometry.marks[i].loop && (edge.mark == EdgeMark::Walked || edge.mark == EdgeMark::Wrong)) {
            geometry.arrows.push_back(arrowFor(geometry.marks[i], box, edge.colour));
            obstacles.boxes.push_back(arrowBox(geometry.arrows.back()));
        }
    }
    std::reverse(geometry.labels.begin(), geometry.labels.end());
    return geometry;
}

}  // namespace grafokhod

#include "ui/teaching/scene_geometry.h"

#include "ui/teaching/arc_heads.h"

#include <QFontMetricsF>
#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "layout/geometry.h"
#include "ui/teaching/marks.h"
#include "ui/teaching/scene_labels.h"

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

QPointF StrokeShape::Along(qreal t) const
{
    QPointF d;
    if (loop) {
        const QPointF start = from - loopCentre;
        const qreal angle = std::atan2(start.y(), start.x()) + 2 * M_PI * t;
        d = QPointF(-std::sin(angle), std::cos(angle));
    } else {
        d = 2 * (1 - t) * (control - from) + 2 * t * (to - control);
    }
    const qreal l = std::hypot(d.x(), d.y());
    return l > 0 ? d / l : QPointF(1, 0);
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

std::vector<QPointF> Arrowhead::Corners() const
{
    const QPointF side(-along.y(), along.x());
    const QPointF base = tip - along * length;
    return {tip, base + side * (length / 2), base - side * (length / 2)};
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

QFont CircleFont(const QFont& font, const SceneGeometry& geometry)
{
    QFont numbers = font;
    numbers.setPixelSize(static_cast<int>(std::lround(geometry.numberSize)));
    numbers.setBold(true);
    return numbers;
}

namespace {

constexpr qreal kBendStep = 13;  // how far each further line on two vertices lies from the straight one
constexpr qreal kMargin = 28;  // picture units around the vertices: circles, rings, numbers
constexpr qreal kMostZoom = 2.5;  // a small graph opens zoomed at most this much
constexpr qreal kLargestRadius = 10.5;
// Screen pixels between the closest two vertices at the opening size: room
// between the lines that leave them for numbers and arrowheads.
constexpr qreal kNeighboursApart = 48;

qreal length(const QPointF& p)
{
    return std::hypot(p.x(), p.y());
}

QPointF unit(const QPointF& p)
{
    const qreal l = length(p);
    return l > 0 ? p / l : QPointF(0, -1);
}

// The radius that keeps two circles `apart` apart clear of each other: their
// rings (r + RingGap(r) + the ring's half pen) below half the distance, and
// the line between them showing for two fifths of it.
qreal roomyRadius(qreal apart)
{
    return std::min(apart * 0.3, (apart / 2 - 1.3) / 1.33);
}

// The distance at which roomyRadius reaches r.
qreal distanceFor(qreal r)
{
    return std::max(r / 0.3, 2 * (1.33 * r + 1.3));
}

// The smallest distance between two vertices at different places.
qreal closestPair(const std::vector<ViewVertex>& vertices)
{
    qreal closest = 1e9;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        for (std::size_t j = i + 1; j < vertices.size(); ++j)
            if (vertices[i].at != vertices[j].at)
                closest = std::min(closest, length(vertices[i].at - vertices[j].at));
    return closest;
}

QRectF spanOf(const std::vector<ViewVertex>& vertices)
{
    QPointF low = vertices.front().at, high = low;
    for (const ViewVertex& v : vertices) {
        low = QPointF(std::min(low.x(), v.at.x()), std::min(low.y(), v.at.y()));
        high = QPointF(std::max(high.x(), v.at.x()), std::max(high.y(), v.at.y()));
    }
    return QRectF(low, high);
}

}  // namespace

PictureScale ScaleFor(const ViewScene& scene, const QSizeF& size)
{
    PictureScale scale;
    if (scene.vertices.empty())
        return scale;
    const QRectF span = spanOf(scene.vertices);
    const qreal w = span.width(), h = span.height();
    const qreal width = std::max<qreal>(size.width(), 1), height = std::max<qreal>(size.height(), 1);
    // Zoomed to fit with its margin; a graph larger than the widget is drawn
    // smaller without shrinking its pens and numbers.
    const qreal fit = std::min(width / (w + 2 * kMargin), height / (h + 2 * kMargin));
    if (fit >= 1) {
        scale.screen = std::min(fit, kMostZoom);
    } else {
        const qreal across = w > 0 ? (width - 2 * kMargin) / w : 1e9, down = h > 0 ? (height - 2 * kMargin) / h : 1e9;
        scale.spread = std::max(std::min(across, down), 1e-3);
    }
    // Spread further where the closest two would leave no room for legible
    // circles, or for the numbers and arrowheads of the lines between them.
    const qreal closest = closestPair(scene.vertices) * scale.spread;
    const qreal needed = std::max(distanceFor(kLegibleRadius / scale.screen), kNeighboursApart / scale.screen);
    if (closest < needed)
        scale.spread *= needed / closest;
    const qreal tolerance = 0.5;
    scale.fits = (w * scale.spread + 2 * kMargin) * scale.screen <= width + tolerance &&
                 (h * scale.spread + 2 * kMargin) * scale.screen <= height + tolerance;
    return scale;
}

namespace {

// The two ends in a fixed order, whatever way a line goes: lines on the
// same two vertices bend to the same sides.
std::pair<QPointF, QPointF> canonical(const QPointF& a, const QPointF& b)
{
    const bool swap = b.x() < a.x() || (b.x() == a.x() && b.y() < a.y());
    return swap ? std::make_pair(b, a) : std::make_pair(a, b);
}

using PairKey = std::pair<std::pair<qreal, qreal>, std::pair<qreal, qreal>>;

PairKey keyOf(const QPointF& from, const QPointF& to)
{
    const auto [a, b] = canonical(from, to);
    return {{a.x(), a.y()}, {b.x(), b.y()}};
}

// Where a loop at each vertex goes: into the widest gap between the edges
// that leave it; straight up from a vertex no edge leaves.
std::map<std::pair<qreal, qreal>, QPointF> loopDirections(const std::vector<ViewEdge>& edges)
{
    std::map<std::pair<qreal, qreal>, std::vector<qreal>> angles;
    for (const ViewEdge& e : edges)
        if (e.from == e.to)
            angles[{e.from.x(), e.from.y()}];
    if (angles.empty())
        return {};
    for (const ViewEdge& e : edges) {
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
        std::sort(list.begin(), list.end());
        qreal widest = -1;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const qreal next = i + 1 < list.size() ? list[i + 1] : list.front() + 2 * M_PI;
            if (next - list[i] > widest) {
                widest = next - list[i];
                best = (list[i] + next) / 2;
            }
        }
        directions[at] = QPointF(std::cos(best), std::sin(best));
    }
    return directions;
}

// The shape of a line at `slot` among those on its two vertices: 0 straight
// (or the first loop), then aside by turns. Its ends are in picture units.
StrokeShape shapeOf(const QPointF& from, const QPointF& to, int slot, qreal radius, const QPointF& loopDirection)
{
    StrokeShape shape;
    shape.from = from;
    shape.to = to;
    shape.control = (from + to) / 2;
    if (from == to) {
        shape.loop = true;
        shape.loopRadius = radius * (0.9 + 0.55 * slot);
        shape.loopCentre = from + loopDirection * (radius * 0.5 + shape.loopRadius);
        return shape;
    }
    if (slot == 0)
        return shape;
    const auto [a, b] = canonical(from, to);
    const QPointF normal = unit(QPointF(-(b - a).y(), (b - a).x()));
    const qreal side = slot % 2 == 1 ? 1 : -1;
    // A quadratic curve reaches half way to its control point.
    shape.control += normal * side * kBendStep * 2 * ((slot + 1) / 2);
    return shape;
}

// The shape run the other way when it starts at `to`.
StrokeShape startingAt(StrokeShape shape, const QPointF& from)
{
    if (!shape.loop && shape.from != from)
        std::swap(shape.from, shape.to);
    return shape;
}

}  // namespace

// The graph's edges by their two vertices, in the edge list's order: the
// k-th line a move draws on two vertices takes the k-th edge's course.
struct SceneGeometry::Courses {
    std::map<PairKey, std::vector<int>> edgesOn;
};

namespace {

QPointF spreadPoint(const QPointF& p, const PictureScale& scale)
{
    return p * scale.spread;
}

// The vertices whose circles (and rings), widened to `clearance`, the shape
// runs through, of those in `near` that are not its ends.
bool throughCircles(const StrokeShape& shape, const std::vector<QPointF>& near, qreal clearance)
{
    // The shape as a line of kParts pieces, its points worked out once for all the centres.
    constexpr int kParts = 16;
    std::array<LayoutPoint, kParts + 1> points;
    for (int i = 0; i <= kParts; ++i) {
        const QPointF p = shape.At(qreal(i) / kParts);
        points[static_cast<std::size_t>(i)] = {p.x(), p.y()};
    }
    // A centre a pixel further than `clearance` outside the points' box is
    // clear of every piece, which lies in it.
    Box box = BoxOf(points[0], points[kParts], 0);
    for (const LayoutPoint& p : points)
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    for (const QPointF& centre : near) {
        if (!box.holds({centre.x(), centre.y()}, clearance + 1))
            continue;
        for (std::size_t i = 0; i < kParts; ++i)
            if (DistanceToSegment({centre.x(), centre.y()}, points[i], points[i + 1]) < clearance)
                return true;
    }
    return false;
}

// The least bend (how far the curve's middle lies aside) to `side` that
// clears every circle near the line; 0 when none up to `most` does.
qreal bendClearing(const StrokeShape& straight, const QPointF& normal, qreal side, const std::vector<QPointF>& near,
                   qreal clearance, qreal most)
{
    for (qreal bend = 2; bend <= most; bend += 2) {
        StrokeShape curve = straight;
        // A quadratic curve reaches half way to its control point.
        curve.control = (straight.from + straight.to) / 2 + normal * side * 2 * bend;
        if (!throughCircles(curve, near, clearance))
            return bend;
    }
    return 0;
}

// The centres that lie within reach of the segment, but for its ends.
std::vector<QPointF> centresNear(const StrokeShape& line, const std::vector<QPointF>& centres, qreal reach)
{
    std::vector<QPointF> near;
    const QRectF box = QRectF(line.from, line.to).normalized().adjusted(-reach, -reach, reach, reach);
    for (const QPointF& c : centres)
        if (c != line.from && c != line.to && box.contains(c) &&
            DistanceToSegment({c.x(), c.y()}, {line.from.x(), line.from.y()}, {line.to.x(), line.to.y()}) < reach)
            near.push_back(c);
    return near;
}

// An edge drawn straight through the circle of a vertex not its end reads
// as two edges: it is bent aside until it clears every such circle,
// outwards (away from the middle of all vertices) unless inwards takes much
// less. Edges with parallel companions keep their places beside each other.
void bendAroundCircles(SceneGeometry& g, const SceneGeometry::Courses& courses)
{
    if (g.centres.size() < 3)
        return;
    QPointF middle;
    for (const QPointF& c : g.centres)
        middle += c / static_cast<qreal>(g.centres.size());
    const qreal clearance = g.radius + RingGap(g.radius) + 2, most = 4 * g.radius + 10;
    for (const auto& [key, on] : courses.edgesOn) {
        StrokeShape& shape = g.edges[static_cast<std::size_t>(on.front())];
        if (on.size() != 1 || shape.loop)
            continue;
        const std::vector<QPointF> near = centresNear(shape, g.centres, clearance + most);
        if (near.empty() || !throughCircles(shape, near, clearance))
            continue;
        QPointF normal = unit(QPointF(-(shape.to - shape.from).y(), (shape.to - shape.from).x()));
        if (QPointF::dotProduct(normal, (shape.from + shape.to) / 2 - middle) < 0)
            normal = -normal;
        const qreal outwards = bendClearing(shape, normal, 1, near, clearance, most);
        const qreal inwards = bendClearing(shape, normal, -1, near, clearance, most);
        if (outwards == 0 && inwards == 0)
            continue;
        const bool out = outwards > 0 && (inwards == 0 || outwards <= 2 * inwards + 6);
        // Bent at least in proportion to its length, so that the bent lines over
        // longer stretches stand higher and cross the shorter ones rather than running beside them.
        const qreal floor = 0.15 * QLineF(shape.from, shape.to).length();
        shape.control =
            (shape.from + shape.to) / 2 + normal * 2 * (out ? std::max(outwards, floor) : -std::max(inwards, floor));
    }
}

// The circles, the graph's edges and the trail; what stays put while a walk moves on.
void layOutLines(const ViewScene& scene, const PictureScale& scale, SceneGeometry& g)
{
    for (const ViewVertex& v : scene.vertices)
        g.centres.push_back(spreadPoint(v.at, scale));
    const qreal closest = closestPair(scene.vertices) * scale.spread;
    const qreal smallest = kLegibleRadius / scale.screen;
    g.radius = std::clamp(roomyRadius(closest), std::min(smallest, kLargestRadius), kLargestRadius);
    g.numberSize = std::clamp(g.radius * 1.05, std::min(6.8 / scale.screen, 7.0), 11.0);
    g.labelSize = std::clamp(g.radius * 0.86, 7.0, 9.0);
    auto courses = std::make_shared<SceneGeometry::Courses>();
    const auto loops = loopDirections(scene.edges);
    g.edges.reserve(scene.edges.size());
    for (std::size_t i = 0; i < scene.edges.size(); ++i) {
        const ViewEdge& e = scene.edges[i];
        std::vector<int>& on = courses->edgesOn[keyOf(e.from, e.to)];
        const auto loop = loops.find({e.from.x(), e.from.y()});
        const QPointF direction = loop == loops.end() ? QPointF(0, -1) : loop->second;
        g.edges.push_back(shapeOf(spreadPoint(e.from, scale), spreadPoint(e.to, scale), static_cast<int>(on.size()),
                                  g.radius, direction));
        g.edges.back().course = static_cast<int>(i);
        on.push_back(static_cast<int>(i));
    }
    bendAroundCircles(g, *courses);
    g.courses = std::move(courses);
}

// A line drawn over edge `edge` (from 1): that edge's shape, run from `from`.
StrokeShape overEdge(const SceneGeometry& g, int edge, const QPointF& from)
{
    return startingAt(g.edges.at(static_cast<std::size_t>(edge) - 1), from);
}

void layOutTrail(const ViewScene& scene, const PictureScale& scale, SceneGeometry& g)
{
    g.trail.reserve(scene.trail.size());
    for (const ViewEdge& e : scene.trail)
        g.trail.push_back(
            e.edge > 0 ? overEdge(g, e.edge, spreadPoint(e.from, scale))
                       : shapeOf(spreadPoint(e.from, scale), spreadPoint(e.to, scale), 0, g.radius, QPointF(0, -1)));
}

// The marks over the graph: a walked move, a hint or a bridge over its edge;
// a move that names no edge over the edge its turn on those two vertices
// falls to; a wrong move beside whatever lies there already (over the edge
// when nothing does); a second walk of an edge beside every line on it.
void layOutMarks(const ViewScene& scene, const PictureScale& scale, SceneGeometry& g)
{
    std::map<PairKey, int> all, moves;
    for (std::size_t i = 0; i < scene.marks.size(); ++i) {
        const ViewEdge& m = scene.marks[i];
        const QPointF from = spreadPoint(m.from, scale), to = spreadPoint(m.to, scale);
        const PairKey key = keyOf(m.from, m.to);
        const auto found = g.courses->edgesOn.find(key);
        const std::vector<int> none;
        const std::vector<int>& on = found == g.courses->edgesOn.end() ? none : found->second;
        const int edges = static_cast<int>(on.size());
        int slot = moves[key];
        if (m.mark == EdgeMark::Wrong)
            slot = all[key] == 0 ? 0 : std::max(all[key], edges);
        else if (m.mark == EdgeMark::Twice)
            slot = edges + moves[key];
        if (m.edge > 0 && m.mark != EdgeMark::Wrong && m.mark != EdgeMark::Twice)
            g.marks.push_back(overEdge(g, m.edge, from));
        else if (slot < edges)
            g.marks.push_back(overEdge(g, on[static_cast<std::size_t>(slot)] + 1, from));
        else {
            g.marks.push_back(shapeOf(from, to, slot, g.radius, QPointF(0, -1)));
            g.marks.back().course = static_cast<int>(scene.edges.size() + i);
        }
        ++all[key];
        if (m.mark == EdgeMark::Walked || m.mark == EdgeMark::Wrong || m.mark == EdgeMark::Twice)
            ++moves[key];
    }
}

// Each vertex's label as its circle holds it: a name wider than the circle
// cut short with "…" (the pointer resting on the vertex tells it whole).
void fitCircleTexts(const ViewScene& scene, const QFont& font, SceneGeometry& g)
{
    const QFontMetricsF metrics(CircleFont(font, g));
    const qreal room = std::max<qreal>(2 * g.radius * 0.92, metrics.horizontalAdvance(QStringLiteral("99")));
    for (const ViewVertex& v : scene.vertices)
        g.circleTexts.push_back(
            metrics.horizontalAdvance(v.label) <= room ? v.label : metrics.elidedText(v.label, Qt::ElideRight, room));
}

QRectF boundsOf(const SceneGeometry& g)
{
    if (g.centres.empty())
        return {};
    QPointF low = g.centres.front(), high = low;
    for (const QPointF& c : g.centres) {
        low = QPointF(std::min(low.x(), c.x()), std::min(low.y(), c.y()));
        high = QPointF(std::max(high.x(), c.x()), std::max(high.y(), c.y()));
    }
    QRectF bounds = QRectF(low, high).adjusted(-kMargin, -kMargin, kMargin, kMargin);
    for (const StrokeShape& shape : g.edges)
        if (shape.loop) {
            const qreal reach = shape.loopRadius + 16;
            bounds |= QRectF(shape.loopCentre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
        }
    return bounds;
}

}  // namespace

std::vector<LineRef> VisibleLines(const ViewScene& scene, const SceneGeometry& geometry)
{
    std::vector<LineRef> lines;
    const auto add = [&](const std::vector<ViewEdge>& edges, const std::vector<StrokeShape>& shapes, std::size_t n) {
        for (std::size_t i = 0; i < n && i < shapes.size(); ++i)
            lines.push_back({&edges[i], &shapes[i]});
    };
    add(scene.edges, geometry.edges, scene.edges.size());
    add(scene.trail, geometry.trail, std::min(scene.trailShown, scene.trail.size()));
    add(scene.marks, geometry.marks, scene.marks.size());
    std::vector<int> top(scene.edges.size() + scene.marks.size() + 1, -1);
    std::vector<bool> hidden(lines.size(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int course = lines[i].shape->course;
        if (course < 0 || static_cast<std::size_t>(course) >= top.size())
            continue;
        int& over = top[static_cast<std::size_t>(course)];
        if (over >= 0 && lines[i].edge->width < lines[static_cast<std::size_t>(over)].edge->width)
            continue;
        if (over >= 0)
            hidden[static_cast<std::size_t>(over)] = true;
        over = static_cast<int>(i);
    }
    std::vector<LineRef> shown;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!hidden[i])
            shown.push_back(lines[i]);
    return shown;
}

SceneGeometry LayOutScene(const ViewScene& scene, const QFont& font, const PictureScale& scale, Reuse reuse,
                          SceneGeometry* earlier)
{
    SceneGeometry g;
    g.scale = scale;
    if (earlier && reuse != Reuse::Nothing) {
        g.radius = earlier->radius;
        g.numberSize = earlier->numberSize;
        g.labelSize = earlier->labelSize;
        g.centres = std::move(earlier->centres);
        g.circleTexts = std::move(earlier->circleTexts);
        g.edges = std::move(earlier->edges);
        g.courses = std::move(earlier->courses);
        g.bounds = earlier->bounds;
    } else {
        layOutLines(scene, scale, g);
        g.bounds = boundsOf(g);
        fitCircleTexts(scene, font, g);
    }
    if (earlier && reuse == Reuse::LinesAndTrail)
        g.trail = std::move(earlier->trail);
    else
        layOutTrail(scene, scale, g);
    layOutMarks(scene, scale, g);
    AddArcHeads(scene, g);
    PlaceNumbers(scene, font, g);
    return g;
}

}  // namespace grafokhod

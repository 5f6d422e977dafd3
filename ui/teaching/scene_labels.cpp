#include "ui/teaching/scene_labels.h"

#include <QFontMetricsF>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <unordered_map>

#include "layout/geometry.h"
#include "ui/teaching/marks.h"

namespace grafokhod {

namespace {

LayoutPoint pointOf(const QPointF& p)
{
    return {p.x(), p.y()};
}

qreal distanceTo(const QPointF& p, const QLineF& line)
{
    return DistanceToSegment(pointOf(p), pointOf(line.p1()), pointOf(line.p2()));
}

// A line as the segments that follow it.
std::vector<QLineF> segmentsOf(const StrokeShape& shape)
{
    if (shape.straight())
        return {QLineF(shape.from, shape.to)};
    constexpr int kParts = 16;
    std::vector<QLineF> segments;
    for (int i = 0; i < kParts; ++i)
        segments.emplace_back(shape.At(qreal(i) / kParts), shape.At(qreal(i + 1) / kParts));
    return segments;
}

qreal distanceTo(const QPointF& p, const std::vector<QLineF>& segments)
{
    qreal nearest = 1e9;
    for (const QLineF& s : segments)
        nearest = std::min(nearest, distanceTo(p, s));
    return nearest;
}

bool segmentsMeet(const QLineF& a, const QLineF& b)
{
    QPointF at;
    return a.intersects(b, &at) == QLineF::BoundedIntersection;
}

// The distance between two segments (0 where they meet).
qreal distanceBetween(const QLineF& a, const QLineF& b)
{
    if (segmentsMeet(a, b))
        return 0;
    return std::min({distanceTo(a.p1(), b), distanceTo(a.p2(), b), distanceTo(b.p1(), a), distanceTo(b.p2(), a)});
}

// Whether p lies inside the triangle (on the same side of each of its sides).
bool insideTriangle(const QPointF& p, const std::vector<QPointF>& t)
{
    const auto side = [&](const QPointF& a, const QPointF& b) {
        return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    };
    const qreal s1 = side(t[0], t[1]), s2 = side(t[1], t[2]), s3 = side(t[2], t[0]);
    return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

// The distance between a segment and a filled triangle.
qreal distanceToTriangle(const QLineF& segment, const std::vector<QPointF>& corners)
{
    if (insideTriangle(segment.p1(), corners))
        return 0;
    qreal nearest = 1e9;
    for (std::size_t i = 0; i < corners.size(); ++i)
        nearest = std::min(nearest, distanceBetween(segment, QLineF(corners[i], corners[(i + 1) % corners.size()])));
    return nearest;
}

QRectF boundsOf(const std::vector<QPointF>& points)
{
    qreal left = points.front().x(), right = left, top = points.front().y(), bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x()), right = std::max(right, p.x());
        top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

struct Segment {
    QLineF line;
    QRectF box;  // the segment's own, padded by half a unit
    int course;
};

// The vertices' circles (centre, radius with its rings) in square cells as
// wide as the widest circle: a box looks only at the circles of the cells
// it meets, a picture of 99 vertices being asked thousands of times a frame.
class CircleIndex {
public:
    void Build(std::vector<std::pair<QPointF, qreal>> circles)
    {
        circles_ = std::move(circles);
        for (const auto& circle : circles_)
            widest_ = std::max(widest_, circle.second);
        cell_ = std::max<qreal>(2 * widest_, 1);
        for (std::size_t i = 0; i < circles_.size(); ++i)
            cells_[keyOf(circles_[i].first)].push_back(i);
    }
    // Calls visit(centre, radius) for every circle that may meet the box.
    template <typename Visit> void Near(const QRectF& box, Visit&& visit) const
    {
        const QRectF wide = box.adjusted(-widest_, -widest_, widest_, widest_);
        const auto [left, top] = cellOf(wide.topLeft());
        const auto [right, bottom] = cellOf(wide.bottomRight());
        for (long long x = left; x <= right; ++x)
            for (long long y = top; y <= bottom; ++y) {
                const auto found = cells_.find(x * kRow + y);
                if (found != cells_.end())
                    for (const std::size_t i : found->second)
                        visit(circles_[i].first, circles_[i].second);
            }
    }

private:
    static constexpr long long kRow = 1 << 20;
    std::pair<long long, long long> cellOf(const QPointF& p) const
    {
        return {static_cast<long long>(std::floor(p.x() / cell_)), static_cast<long long>(std::floor(p.y() / cell_))};
    }
    long long keyOf(const QPointF& p) const
    {
        const auto [x, y] = cellOf(p);
        return x * kRow + y;
    }
    std::vector<std::pair<QPointF, qreal>> circles_;
    std::unordered_map<long long, std::vector<std::size_t>> cells_;
    qreal widest_ = 0, cell_ = 1;
};

// What the numbers and arrowheads keep clear of, in picture units.
struct Clearances {
    qreal pixel = 1;  // picture units to a screen pixel at the opening size
    QRectF bounds;
    CircleIndex circles;
    std::vector<Segment> lines;  // of the lines a number may be read as belonging to
    std::vector<QPointF> crossings;  // between two of those lines
    std::vector<QRectF> boxes;  // numbers, arrowheads and letters placed so far

    // The nearest segment of another course, looked for up to `reach`.
    qreal nearestOther(const QPointF& p, int course, qreal reach) const
    {
        qreal nearest = reach;
        for (const Segment& s : lines)
            if (s.course != course && s.box.adjusted(-nearest, -nearest, nearest, nearest).contains(p))
                nearest = std::min(nearest, distanceTo(p, s.line));
        return nearest;
    }
    qreal nearestOther(const std::vector<QPointF>& triangle, int course, qreal reach) const
    {
        const QRectF around = boundsOf(triangle);
        qreal nearest = reach;
        for (const Segment& s : lines)
            if (s.course != course && s.box.intersects(around.adjusted(-nearest, -nearest, nearest, nearest)))
                nearest = std::min(nearest, distanceToTriangle(s.line, triangle));
        return nearest;
    }
    int circlesUnder(const QRectF& box) const
    {
        int count = 0;
        circles.Near(box, [&](const QPointF& centre, qreal r) {
            const QPointF near(std::clamp(centre.x(), box.left(), box.right()),
                               std::clamp(centre.y(), box.top(), box.bottom()));
            count += length(near - centre) < r;
        });
        return count;
    }
    int boxesUnder(const QRectF& box) const
    {
        return static_cast<int>(
            std::count_if(boxes.begin(), boxes.end(), [&](const QRectF& o) { return box.intersects(o); }));
    }
    // Whether a number, arrowhead or letter placed so far lies over p (or within a unit of it).
    bool pointUnderBox(const QPointF& p) const
    {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const QRectF& o) { return o.adjusted(-1, -1, 1, 1).contains(p); });
    }
    int crossingsUnder(const QRectF& box) const
    {
        return static_cast<int>(
            std::count_if(crossings.begin(), crossings.end(), [&](const QPointF& p) { return box.contains(p); }));
    }
    // The lines of other courses that pass through the box.
    int othersUnder(const QRectF& box, int course) const
    {
        int count = 0, last = -2;
        for (const Segment& s : lines)
            if (s.course != course && s.course != last && s.box.intersects(box) && meetsBox(s.line, box)) {
                ++count;
                last = s.course;
            }
        return count;
    }
    static qreal length(const QPointF& p) { return std::hypot(p.x(), p.y()); }
    static bool meetsBox(const QLineF& line, const QRectF& box)
    {
        if (box.contains(line.p1()) || box.contains(line.p2()))
            return true;
        return segmentsMeet(line, {box.topLeft(), box.bottomRight()}) ||
               segmentsMeet(line, {box.topRight(), box.bottomLeft()});
    }
};

// The lines a number can be read as belonging to: every line the student
// sees that is no hairline, as segments, and the crossings between them.
void addLines(Clearances& c, const ViewScene& scene, const SceneGeometry& g)
{
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // each line's segments in c.lines
    for (const LineRef& line : VisibleLines(scene, g)) {
        if (line.edge->width < kHairline)
            continue;
        const std::size_t first = c.lines.size();
        for (const QLineF& s : segmentsOf(*line.shape))
            // Padded: the box of a level or upright segment has no area, and meets no other box.
            c.lines.push_back(
                {s, QRectF(s.p1(), s.p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5), line.shape->course});
        spans.emplace_back(first, c.lines.size());
    }
    for (std::size_t i = 0; i < spans.size(); ++i)
        for (std::size_t j = i + 1; j < spans.size(); ++j)
            for (std::size_t a = spans[i].first; a < spans[i].second; ++a)
                for (std::size_t b = spans[j].first; b < spans[j].second; ++b) {
                    const Segment& s = c.lines[a];
                    const Segment& t = c.lines[b];
                    if (s.course == t.course || !s.box.intersects(t.box))
                        continue;
                    if (const auto at = SegmentCrossing(pointOf(s.line.p1()), pointOf(s.line.p2()),
                                                        pointOf(t.line.p1()), pointOf(t.line.p2())))
                        c.crossings.emplace_back(at->x, at->y);
                }
}

Clearances clearancesOf(const ViewScene& scene, const SceneGeometry& g)
{
    Clearances c;
    c.pixel = 1 / g.scale.screen;
    c.bounds = g.bounds;
    const qreal gap = RingGap(g.radius);
    std::vector<std::pair<QPointF, qreal>> circles;
    for (std::size_t i = 0; i < scene.vertices.size(); ++i) {
        const ViewVertex& v = scene.vertices[i];
        const qreal rings = (v.ring ? gap + 0.8 : 0) + (v.hinted ? gap + 1.6 : 0);
        circles.emplace_back(g.centres[i], g.radius + rings + 1.5);
    }
    c.circles.Build(std::move(circles));
    addLines(c, scene, g);
    return c;
}

// Each piece's letter above its vertex's circle, to the right, where the
// move numbers then keep clear of it.
void placeTags(const ViewScene& scene, SceneGeometry& g, const QFontMetricsF& metrics, Clearances& c)
{
    const qreal reach = g.radius * 0.75;
    for (std::size_t i = 0; i < scene.vertices.size(); ++i) {
        const ViewVertex& v = scene.vertices[i];
        if (v.tag.isEmpty())
            continue;
        const QSizeF size(metrics.horizontalAdvance(v.tag) + 2, metrics.height());
        const QRectF box(g.centres[i] + QPointF(reach, -reach - size.height()), size);
        g.tags.push_back({v.tag, box, v.outline, {}});
        c.boxes.push_back(box);
    }
}

// A place for a number and how well it serves: lower is better.
struct Place {
    QRectF box;
    qreal t = 0;  // where along its line it sits, or where its leader meets the line
    QLineF leader;  // from the box to its line, where the number stands away from it
    double score = 1e300;
};

constexpr double kUnclear = 1e8;  // a score from here on: no line or leader clear enough
constexpr double kCovering = 1e12;  // from here on: the number covers a circle or another number

// How a box serves as a number whose own line (or leader) lies ownDistance
// from the box's middle.
// A place already known to be worse than `bound` is not looked at further.
double scoreOf(const Clearances& c, const QRectF& box, qreal ownDistance, int course, int order, double bound = 1e300)
{
    const QRectF padded = box.adjusted(-1, -1, 1, 1);
    const int covered = c.boxesUnder(padded);
    const int circles = c.circlesUnder(padded);
    if (circles * 1e12 + covered * 1e14 >= bound)
        return bound;
    const qreal cap = ownDistance + 40 * c.pixel;
    const qreal clear = (c.nearestOther(box.center(), course, cap) - ownDistance) / c.pixel;
    double score = clear >= kNumberClearance ? 0 : kUnclear + (40 - clear) * 1e5;
    score += c.crossingsUnder(padded) * 1e4 + c.othersUnder(box, course) * 100.0 + order;
    if (!c.bounds.contains(box))
        score += 1e10;
    return score + circles * 1e12 + covered * 1e14;
}

QRectF boxAt(const QPointF& centre, const QSizeF& size)
{
    return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

// The unit vector across the line at t (outwards on a loop).
QPointF across(const StrokeShape& shape, qreal t)
{
    if (shape.loop)
        return (shape.At(t) - shape.loopCentre) / shape.loopRadius;
    const QPointF along = shape.Along(t);
    return QPointF(-along.y(), along.x());
}

// Where along its line a number may sit, best first: a third of the way
// from where the move starts, then along the line; `dense` for every
// fiftieth of the way (a loop's halfway round and either side).
std::vector<qreal> numberPlaces(const StrokeShape& shape, bool dense)
{
    if (shape.loop)
        return {0.5, 0.4, 0.6, 0.3, 0.7};
    if (!dense)
        return {1.0 / 3, 0.27, 0.4, 0.22, 0.46, 0.17, 0.53, 0.6, 0.67, 0.74, 0.12, 0.81};
    std::vector<qreal> places;
    for (int k = 4; k <= 46; ++k)
        places.push_back(k / 50.0);
    std::stable_sort(places.begin(), places.end(),
                     [](qreal a, qreal b) { return std::abs(a - 1.0 / 3) < std::abs(b - 1.0 / 3); });
    return places;
}

// The best place for a number on its line: on the line a third of the way
// from where the move starts when that is clear, else along the line, else
// just beside it (wide: at every fiftieth of the way, and further beside it
// too); a loop's number outside it.
Place placeOnLine(const StrokeShape& shape, const QSizeF& size, const Clearances& c, bool wide)
{
    static const qreal kAside[] = {0, 0.85, -0.85, 1.7, -1.7};
    const std::vector<QLineF> own = segmentsOf(shape);
    const std::vector<qreal> places = numberPlaces(shape, wide);
    const std::size_t asides = wide ? std::size(kAside) : 3;
    Place best;
    int order = 0;
    for (std::size_t a = 0; a < asides; ++a)
        for (std::size_t k = 0; k < places.size(); ++k, ++order) {
            if (shape.loop && kAside[a] < 0)
                continue;
            const qreal t = places[k];
            const QRectF box = boxAt(shape.At(t) + across(shape, t) * kAside[a] * size.height(), size);
            const double score = scoreOf(c, box, distanceTo(box.center(), own), shape.course, order, best.score);
            if (score < best.score)
                best = {box, t, {}, score};
            if (score < 1e4)
                return best;
        }
    return best;
}

// Where the segment from the box's middle to p leaves the box.
QPointF exitPoint(const QRectF& box, const QPointF& p)
{
    const QPointF middle = box.center(), d = p - middle;
    qreal s = 1;
    if (d.x() != 0)
        s = std::min(s, box.width() / 2 / std::abs(d.x()));
    if (d.y() != 0)
        s = std::min(s, box.height() / 2 / std::abs(d.y()));
    return middle + d * s;
}

// What a leader costs beyond its number's place: the circles, numbers and
// lines it runs through.
double leaderCost(const Clearances& c, const QLineF& leader, int course)
{
    int through = 0, crossings = 0;
    c.circles.Near(QRectF(leader.p1(), leader.p2()).normalized(),
                   [&](const QPointF& centre, qreal r) { through += distanceTo(centre, leader) < r; });
    for (const QRectF& box : c.boxes)
        through += Clearances::meetsBox(leader, box);
    for (const Segment& s : c.lines)
        crossings += s.course != course && segmentsMeet(s.line, leader);
    return through * 1e12 + crossings * 1e4;
}

// The vector v turned by `angle` radians.
QPointF turned(const QPointF& v, qreal angle)
{
    const qreal cos = std::cos(angle), sin = std::sin(angle);
    return QPointF(v.x() * cos - v.y() * sin, v.x() * sin + v.y() * cos);
}

// Where no place on or by the line is clear: the number further off where
// it is, with a leader to a point of its line that no other line comes near.
// `anyPoint`, for a number that would otherwise cover a circle or another
// number: to any point of its line outside the circles and the numbers,
// the leader slanting too, and reaching further.
Place placeWithLeader(const StrokeShape& shape, const QSizeF& size, const Clearances& c, bool anyPoint = false)
{
    static const qreal kTargets[] = {0.5, 0.4, 0.6, 0.33, 0.67, 0.25, 0.75, 0.18, 0.82};
    static const qreal kReach[] = {1.8, 2.5, 3.3, 4.3, 5.5, 7};
    static const qreal kSlant[] = {0, 0.6, -0.6, 1.1, -1.1};
    const std::size_t reaches = anyPoint ? std::size(kReach) : std::size(kReach) - 1;
    const std::size_t slants = anyPoint ? std::size(kSlant) : 1;
    Place best;
    int order = 0;
    for (const qreal t : kTargets) {
        const QPointF target = shape.At(t);
        const qreal clearance = kNumberClearance * c.pixel;
        if (c.circlesUnder(QRectF(target, QSizeF(0, 0))) > 0 || c.pointUnderBox(target) ||
            (!anyPoint && c.nearestOther(target, shape.course, clearance) < clearance))
            continue;
        for (std::size_t r = 0; r < reaches; ++r)
            for (std::size_t k = 0; k < slants; ++k)
                for (const qreal side : {1.0, -1.0}) {
                    if (shape.loop && side < 0)
                        continue;
                    const QPointF away = turned(across(shape, t) * side, kSlant[k]);
                    const QRectF box = boxAt(target + away * kReach[r] * size.height(), size);
                    const QLineF leader(exitPoint(box, target), target);
                    const double score =
                        scoreOf(c, box, distanceTo(box.center(), leader), shape.course, order++, best.score) +
                        leaderCost(c, leader, shape.course);
                    if (score < best.score)
                        best = {box, t, leader, score};
                }
    }
    return best;
}

// The number's place: on or by its line when that is clear, else with a
// leader, else the least unclear of those.
Place placeLabel(const StrokeShape& shape, const QSizeF& size, const Clearances& c)
{
    Place best = placeOnLine(shape, size, c, false);
    if (best.score < kUnclear)
        return best;
    for (const Place& other : {placeOnLine(shape, size, c, true), placeWithLeader(shape, size, c)})
        if (other.score < best.score)
            best = other;
    if (best.score >= kCovering) {
        const Place other = placeWithLeader(shape, size, c, true);
        if (other.score < best.score)
            best = other;
    }
    return best;
}

QRectF arrowBox(const std::vector<QPointF>& corners)
{
    return boundsOf(corners);
}

// Where along the line an arrowhead may go, best first: just past the
// number, then further on, then before it.
std::vector<qreal> arrowPlaces(const StrokeShape& shape, const Place& label)
{
    const qreal total = std::max<qreal>(QLineF(shape.from, shape.to).length(), 1);
    const qreal preferred =
        label.t + (label.leader.isNull() ? std::hypot(label.box.width(), label.box.height()) / 2 + 6 : 8) / total;
    const qreal step = std::max(3 / total, 0.005);
    std::vector<std::pair<qreal, qreal>> places;  // how far from the preferred place, where
    for (qreal t = 0.04; t <= 0.96; t += step)
        places.emplace_back(t >= preferred ? t - preferred : 0.05 + 1.5 * (preferred - t), t);
    std::sort(places.begin(), places.end());
    std::vector<qreal> ts;
    for (const auto& place : places)
        ts.push_back(place.second);
    return ts;
}

// An arrowhead of `length` with its middle at t, and how well it serves there: lower is better.
std::pair<Arrowhead, double> arrowAt(const StrokeShape& shape, qreal t, qreal length, const QColor& colour,
                                     const Clearances& c, double bound)
{
    const Arrowhead arrow{shape.At(t) + shape.Along(t) * (length / 2), shape.Along(t), colour, {}, length};
    const std::vector<QPointF> corners = arrow.Corners();
    const QRectF box = arrowBox(corners).adjusted(-1, -1, 1, 1);
    const double covered = (c.boxesUnder(box) + c.circlesUnder(box)) * 1e9;
    if (covered >= bound)
        return {arrow, bound};
    const qreal cap = 20 * c.pixel;
    const qreal clear = c.nearestOther(corners, shape.course, cap) / c.pixel;
    return {arrow, (clear >= kArrowClearance ? 0 : 1e6 + (20 - clear) * 1e4) + covered};
}

// The arrowhead of a move whose number sits at label: the first place along
// the line that no other line comes near and that covers nothing, at full
// size, else smaller; where none is, the clearest.
std::pair<Arrowhead, double> placeArrow(const StrokeShape& shape, const Place& label, const QColor& colour,
                                        const Clearances& c)
{
    std::pair<Arrowhead, double> best{{}, 1e300};
    const std::vector<qreal> places = arrowPlaces(shape, label);
    for (const qreal length : {Arrowhead::kArrowLength, Arrowhead::kSmallArrowLength, Arrowhead::kSmallestArrowLength})
        for (std::size_t k = 0; k < places.size(); ++k) {
            auto candidate = arrowAt(shape, places[k], length, colour, c, best.second);
            candidate.second += static_cast<double>(k) + (length < Arrowhead::kArrowLength ? 1e3 : 0);
            if (candidate.second < best.second)
                best = candidate;
            if (best.second < 1e6)
                return best;
        }
    return best;
}

// An arrowhead that found no place on its line clear of the other lines
// (a dense picture such as K30's last moves) stands at full size on a halo:
// a white disc that hides them within kArrowClearance pixels of it, with the
// piece of its own line across the disc drawn again.
void haloIfUnclear(Arrowhead& arrow, const StrokeShape& shape, const ViewEdge& edge, const Clearances& c)
{
    arrow.haloRadius = 0;
    arrow.ownPiece.clear();
    if (c.nearestOther(arrow.Corners(), shape.course, 20 * c.pixel) / c.pixel >= kArrowClearance)
        return;
    const QPointF middle = arrow.Middle();
    arrow.length = Arrowhead::kArrowLength;
    arrow.tip = middle + arrow.along * (arrow.length / 2);
    arrow.haloRadius = arrow.length / std::sqrt(2.0) + kArrowClearance * c.pixel;
    // The run of the line's points inside the disc, and one more either
    // side, so that the piece meets the line.
    constexpr int kSteps = 400;
    std::vector<QPointF> points;
    std::vector<qreal> away;
    for (int k = 0; k <= kSteps; ++k) {
        points.push_back(shape.At(qreal(k) / kSteps));
        away.push_back(QLineF(points.back(), middle).length());
    }
    const auto nearest = static_cast<int>(std::min_element(away.begin(), away.end()) - away.begin());
    int first = nearest, last = nearest;
    while (first > 0 && away[first] < arrow.haloRadius)
        --first;
    while (last < kSteps && away[last] < arrow.haloRadius)
        ++last;
    arrow.ownPiece.assign(points.begin() + first, points.begin() + last + 1);
    arrow.ownWidth = edge.width;
    arrow.ownStyle = edge.style;
    arrow.ownMark = edge.mark;
}

// A move's arrowhead placed before the numbers: where in geometry.arrows
// and clearances.boxes, and how well it serves.
struct Placed {
    std::size_t arrow, box;
    double score;
};

// The number of move i, whose arrowhead is placed: beside the arrowhead
// where that is clear, else in its place with the arrowhead moved along the
// line clear of the number, where that serves both better.
Place placeWithArrow(SceneGeometry& geometry, Clearances& c, std::size_t i, const QSizeF& size, const Placed& placed,
                     const ViewEdge& edge)
{
    const StrokeShape& shape = geometry.marks[i];
    const Place beside = placeLabel(shape, size, c);
    if (beside.score < kUnclear)
        return beside;
    const QRectF before = c.boxes[placed.box];
    c.boxes[placed.box] = QRectF();
    const Place instead = placeLabel(shape, size, c);
    if (!before.intersects(instead.box.adjusted(-1, -1, 1, 1)) || instead.score >= beside.score) {
        c.boxes[placed.box] = before;
        return instead.score < beside.score ? instead : beside;
    }
    c.boxes.push_back(instead.box);
    Arrowhead& arrow = geometry.arrows[placed.arrow];
    auto [moved, score] = placeArrow(shape, instead, arrow.colour, c);
    c.boxes.pop_back();
    if (instead.score + score >= beside.score + placed.score) {
        c.boxes[placed.box] = before;
        return beside;
    }
    haloIfUnclear(moved, shape, edge, c);
    moved.move = arrow.move;
    arrow = moved;
    c.boxes[placed.box] = arrowBox(arrow.Corners());
    return instead;
}

}  // namespace

void PlaceNumbers(const ViewScene& scene, const QFont& font, SceneGeometry& geometry)
{
    // What the numbers keep clear of is only gathered when there are numbers
    // to place (a picture of 100,000 edges has 800,000 segments).
    const bool numbered =
        std::any_of(scene.marks.begin(), scene.marks.end(), [](const ViewEdge& e) { return !e.label.isEmpty(); });
    Clearances clearances = numbered ? clearancesOf(scene, geometry) : Clearances{};
    const QFontMetricsF metrics(LabelFont(font, geometry));
    placeTags(scene, geometry, metrics, clearances);
    if (!numbered)
        return;
    // Arrowheads already there (a directed graph's arcs') are kept clear of, and stay first.
    const std::size_t heads = geometry.arrows.size();
    for (const Arrowhead& head : geometry.arrows)
        clearances.boxes.push_back(arrowBox(head.Corners()));
    const auto sizeOf = [&](const ViewEdge& edge) {
        return QSizeF(metrics.horizontalAdvance(edge.label) + 4, metrics.height() + 1);
    };
    // The arrowheads first, which need a clear stretch of their own line, then
    // the numbers, which may also stand off with a leader; the latest moves
    // first, so that they take the best places.
    std::vector<std::optional<Placed>> arrowOf(scene.marks.size());
    for (std::size_t i = scene.marks.size(); i-- > 0;) {
        const ViewEdge& edge = scene.marks[i];
        const StrokeShape& shape = geometry.marks[i];
        if (edge.label.isEmpty() || shape.loop || (edge.mark != EdgeMark::Walked && edge.mark != EdgeMark::Wrong))
            continue;
        const Place third{boxAt(shape.At(1.0 / 3), sizeOf(edge)), 1.0 / 3, {}, 0};
        auto [arrow, score] = placeArrow(shape, third, edge.colour, clearances);
        haloIfUnclear(arrow, shape, edge, clearances);
        arrow.move = edge.label;
        arrowOf[i] = Placed{geometry.arrows.size(), clearances.boxes.size(), score};
        geometry.arrows.push_back(arrow);
        clearances.boxes.push_back(arrowBox(arrow.Corners()));
    }
    for (std::size_t i = scene.marks.size(); i-- > 0;) {
        const ViewEdge& edge = scene.marks[i];
        if (edge.label.isEmpty())
            continue;
        const Place place = arrowOf[i] ? placeWithArrow(geometry, clearances, i, sizeOf(edge), *arrowOf[i], edge)
                                       : placeLabel(geometry.marks[i], sizeOf(edge), clearances);
        geometry.labels.push_back({edge.label, place.box, edge.colour, place.leader});
        clearances.boxes.push_back(place.box);
    }
    std::reverse(geometry.labels.begin(), geometry.labels.end());
    std::reverse(geometry.arrows.begin() + static_cast<std::ptrdiff_t>(heads), geometry.arrows.end());
}

}  // namespace grafokhod

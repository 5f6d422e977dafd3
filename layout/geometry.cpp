#include "layout/geometry.h"

#include <algorithm>
#include <cmath>

namespace grafokhod {

namespace {

double cross(LayoutPoint o, LayoutPoint a, LayoutPoint b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether each segment has the other's ends strictly on either side of it.
bool strictlyApart(double d1, double d2, double d3, double d4)
{
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

}  // namespace

// Coordinates stay far below where a square could overflow, so the plain
// root serves (std::hypot guards against that at many times the cost).
double Distance(LayoutPoint a, LayoutPoint b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

Box BoxOf(LayoutPoint a, LayoutPoint b, double margin)
{
    return {std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin, std::max(a.x, b.x) + margin,
            std::max(a.y, b.y) + margin};
}

LayoutPoint NearestOnSegment(LayoutPoint p, LayoutPoint a, LayoutPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // A segment of zero length has no direction, and the division below would be by zero.
    if (length2 == 0)
        return a;
    // For a = (0,0), b = (4,0), p = (6,3) this is 24 / 16 = 1.5, clamped to 1: the end b.
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return {a.x + t * dx, a.y + t * dy};
}

double DistanceToSegment(LayoutPoint p, LayoutPoint a, LayoutPoint b)
{
    return Distance(p, NearestOnSegment(p, a, b));
}

std::optional<LayoutPoint> SegmentCrossing(LayoutPoint a, LayoutPoint b, LayoutPoint c, LayoutPoint d)
{
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (!strictlyApart(d1, d2, d3, d4))
        return std::nullopt;
    // a's and b's distances from the line c–d set where along a–b it crosses.
    const double t = d1 / (d1 - d2);
    return LayoutPoint{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

bool SegmentsCross(LayoutPoint a, LayoutPoint b, LayoutPoint c, LayoutPoint d)
{
    return strictlyApart(cross(c, d, a), cross(c, d, b), cross(a, b, c), cross(a, b, d));
}

ArrowShape ArcArrow(LayoutPoint from, LayoutPoint to)
{
    const double length = std::max(Distance(from, to), 1e-9);
    const LayoutPoint along{(to.x - from.x) / length, (to.y - from.y) / length};
    const auto at = [&](double back, double aside) {
        return LayoutPoint{to.x - along.x * back - along.y * aside, to.y - along.y * back + along.x * aside};
    };
    // A head never longer than half the room between the circles.
    const double head = std::min(kArrowLength, std::max(0.0, length - 2) / 2),
                 half = head * kArrowHalfWidth / kArrowLength;
    return {at(1 + head * 0.9, 0), at(1, 0), at(1 + head, half), at(1 + head, -half)};
}

}  // namespace grafokhod

// Plane geometry of a layout's points and segments.
#pragma once

#include <optional>

#include "layout/graph_layout.h"

namespace grafokhod {

double Distance(LayoutPoint a, LayoutPoint b);

// The box of a segment widened by a margin.
struct Box {
    double left, top, right, bottom;

    // Whether p lies in the box widened by margin.
    bool holds(LayoutPoint p, double margin = 0) const
    {
        return p.x >= left - margin && p.x <= right + margin && p.y >= top - margin && p.y <= bottom + margin;
    }
    bool meets(const Box& other) const
    {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
};

Box BoxOf(LayoutPoint a, LayoutPoint b, double margin);

// The point of the segment a–b nearest to p, and its distance from p.
LayoutPoint NearestOnSegment(LayoutPoint p, LayoutPoint a, LayoutPoint b);
double DistanceToSegment(LayoutPoint p, LayoutPoint a, LayoutPoint b);

// Where the segments a–b and c–d cross at a point inside both (not at an
// end of either, nor along a shared course); nothing when they do not.
std::optional<LayoutPoint> SegmentCrossing(LayoutPoint a, LayoutPoint b, LayoutPoint c, LayoutPoint d);

// Whether they cross so.
bool SegmentsCross(LayoutPoint a, LayoutPoint b, LayoutPoint c, LayoutPoint d);

// The arrow of an arc from the circle round `from` to the circle round `to`
// (radius 1, the layout's unit): its line stops where its head begins, the
// head a triangle whose tip touches the circle at `to`, long and wide enough
// to read in print at the pictures' smallest circles, shorter only where
// the circles leave less than twice its length between them.
struct ArrowShape {
    LayoutPoint lineEnd;
    LayoutPoint tip, left, right;
};
inline constexpr double kArrowLength = 1.3;  // radii
inline constexpr double kArrowHalfWidth = 0.5;
ArrowShape ArcArrow(LayoutPoint from, LayoutPoint to);

}  // namespace grafokhod

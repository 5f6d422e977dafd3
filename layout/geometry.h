// Plane geometry of a layout's points and segments.
#pragma once

#include "layout/graph_layout.h"

namespace grafokhod {

double Distance(LayoutPoint a, LayoutPoint b);

// The distance from p to the segment a–b.
double DistanceToSegment(LayoutPoint p, LayoutPoint a, LayoutPoint b);

// Whether the segments a–b and c–d cross at a point inside both.
bool SegmentsCross(LayoutPoint a, LayoutPoint b, LayoutPoint c, LayoutPoint d);

}  // namespace grafokhod

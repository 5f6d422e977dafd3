// A laid-out graph as a small SVG picture, for pages that scale it (the
// question bank's questions): numbered circles joined by straight lines.
#pragma once

#include <string>
#include <vector>

#include "graph/edge.h"
#include "graph/graph.h"
#include "layout/graph_layout.h"

namespace grafokhod {

struct SvgPicture {
    std::string text;  // the SVG document
    int width = 0;  // its size in CSS pixels, as its width and height say
    int height = 0;
};

// The picture at kSvgPixelsPerRadius pixels per circle radius, smaller for
// a graph wider than kSvgWidest pixels (down to 6 per radius), with a
// margin of half a radius: the lines first, then the circles (white, a
// black ring) with their numbers in Liberation Sans (else Arial or any
// sans-serif), whole pixels throughout, so the same layout gives the same
// bytes and the text stays short. Directed: each line stops at the filled
// head (ArcArrow) that touches the circle it enters.
inline constexpr int kSvgPixelsPerRadius = 20;
inline constexpr int kSvgWidest = 760;
SvgPicture DrawSvgPicture(const GraphLayout& layout, const std::vector<Edge>& edges,
                          Direction direction = Direction::Undirected);

}  // namespace grafokhod

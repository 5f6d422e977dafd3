// A laid-out graph as a standalone TikZ picture, for handouts written in LaTeX.
#pragma once

#include <string>
#include <vector>

#include "graph/edge.h"
#include "graph/graph.h"
#include "layout/graph_layout.h"

namespace grafokhod {

// A LaTeX document of one page the picture's size (class article, the page
// set by geometry to the picture's box as TeX sets it, circles, numbers and
// loops included, so that no package beyond TeX Live's base and TikZ is
// needed) holding one tikzpicture: the
// vertices as numbered circles at the layout's places (a radius of 3 mm,
// the picture at most 17 cm wide; numbers smaller than \small where a circle
// is too small for two digits in it), the edges as straight lines between
// them (a further copy of a pair bent, a loop turning above its vertex).
// Directed: each edge an arrow from its first end to its second, with a
// stealth tip; where a pair has arcs both ways, every one of them bends to
// its left, so opposite arcs lie apart.
// Numbers are written with fixed decimals, so the same layout gives the same text.
std::string TikzPicture(const GraphLayout& layout, const std::vector<Edge>& edges,
                        Direction direction = Direction::Undirected);

}  // namespace grafokhod

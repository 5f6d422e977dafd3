// The layouts LayOutGraph chooses from, each unspread: Graphviz's neato,
// Boost's straight-line drawing of a planar graph, and vertex orders for a circle.
#pragma once

#include <optional>
#include <vector>

#include "layout/graph_layout.h"

namespace grafokhod {

// Neato's stress layout from a fixed start, in Graphviz's points; callers on
// several threads take turns (Graphviz keeps its state in globals).
std::vector<LayoutPoint> NeatoLayout(int n, const std::vector<Edge>& edges);

// A crossing-free straight-line drawing on a grid (Chrobak and Payne) of a
// planar graph; none for a graph that is not planar or has fewer than 3 vertices.
std::optional<std::vector<LayoutPoint>> PlanarLayout(int n, const std::vector<Edge>& edges);

// Vertex orders around a circle worth trying: by number, breadth-first
// from the smallest vertex of each piece, and by angle in layout.
std::vector<std::vector<int>> CircularOrders(int n, const std::vector<Edge>& edges,
                                             const std::vector<LayoutPoint>& layout);

// The vertices in order on a circle wide enough to keep them kVertexSpacing apart.
std::vector<LayoutPoint> OnCircle(const std::vector<int>& order);

}  // namespace grafokhod

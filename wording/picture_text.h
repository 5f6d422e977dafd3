// A picture of a graph in words, for whoever cannot see it: a screen
// reader's description of a window's picture, a picture's alt text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "graph/edge.h"
#include "graph/graph.h"
#include "wording/vertex_names.h"

namespace grafokhod {

// "Вершины: от 1 до 5. Рёбра, всего 6: 1–2, 2–3, … и ещё 2." for the graph
// on 1..n with the given edges, in the order given, each by its ends (the
// smaller first), the first `most` of them; "Вершина: 1." for one vertex,
// "Рёбер нет." after the vertices for none, "Рисунок пуст: в графе нет
// вершин." for n = 0. With `names` (a graph from a file that names its
// vertices) the vertices are listed by their names, "Вершины: A, B, C.",
// and the edges' ends named so. Directed: each arc from its tail to its
// head, "1 → 2".
std::string GraphPictureText(int n, const std::vector<Edge>& edges, std::size_t most,
                             const VertexNames* names = nullptr, Direction direction = Direction::Undirected);

// A piece's line in a legend: "часть А: её вершины с буквой А (1 2 3)", the
// vertices (named as shown) listed up to twelve.
std::string PieceLegendText(const std::string& letter, const std::vector<std::string>& vertices);

}  // namespace grafokhod

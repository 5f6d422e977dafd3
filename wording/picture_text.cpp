/*
 * Describes a graph as a sentence about its vertices followed by one about its edges, and words a
 * legend line for one piece. Vertex names are optional; without them the vertices are given as a
 * range and the edges by number.
 */
#include "wording/picture_text.h"

#include "wording/phrases.h"

namespace grafokhod {

std::string GraphPictureText(int n, const std::vector<Edge>& edges, std::size_t most, const VertexNames* names,
                             Direction direction)
{
    if (n == 0)
        return "Рисунок пуст: в графе нет вершин.";
    std::string vertices = n == 1 ? "Вершина: 1." : "Вершины: от 1 до " + std::to_string(n) + ".";
    if (names) {
        // Joined takes vertex numbers, so the list 1..n is built for it; `most` limits the names
        // just as it limits the edges below.
        std::vector<int> all(static_cast<std::size_t>(n));
        for (std::size_t v = 0; v < all.size(); ++v)
            all[v] = static_cast<int>(v) + 1;
        vertices = (n == 1 ? "Вершина: " : "Вершины: ") + names->Joined(all, ", ", most) + ".";
    }
    // Stands in when no names are given, so the edge loop needs no null check. It is a local
    // because `ends` may refer to it until the return.
    const VertexNames byNumber;
    const VertexNames& ends = names ? *names : byNumber;
    if (edges.empty())
        return vertices + " Рёбер нет.";
    std::string list;
    // Only the first `most` edges are turned into text; going through ShortList would mean naming
    // every edge of a large graph first.
    for (std::size_t i = 0; i < edges.size() && i < most; ++i)
        list += (i > 0 ? ", " : "") + (direction == Direction::Directed ? ends.Arc(edges[i].first, edges[i].second)
                                                                        : ends.Edge(edges[i].first, edges[i].second));
    if (edges.size() > most)
        list += " … и ещё " + std::to_string(edges.size() - most);
    return vertices + " Рёбра, всего " + std::to_string(edges.size()) + ": " + list + ".";
}

std::string PieceLegendText(const std::string& letter, const std::vector<std::string>& vertices)
{
    // With 14 vertices the first twelve are listed, then " … и ещё 2".
    return "часть " + letter + ": её вершины с буквой " + letter + " (" + ShortList(vertices, 12, " ") + ")";
}

}  // namespace grafokhod

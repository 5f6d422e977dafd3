/*
 * Gives vertices, edges and arcs their names in a sentence. The call operator is the one place
 * that chooses between a file's name and the number, and the other methods build on it. Lists are
 * first made into strings and then handed to ShortList or JoinedList. The object only points at
 * the caller's vector, so a change there shows in later calls.
 */
#include "wording/vertex_names.h"

#include <algorithm>

#include "graph/edge.h"
#include "model/convert.h"
#include "wording/phrases.h"

namespace grafokhod {

std::string VertexNames::operator()(int v) const
{
    // The null test has to come before the size is read, and the range test before the element.
    // With names {"", "A", ""}, vertex 1 gives A, while 2 and 7 give their numbers.
    if (names_ && v >= 0 && static_cast<std::size_t>(v) < names_->size() &&
        !(*names_)[static_cast<std::size_t>(v)].empty())
        return QuotedInput((*names_)[static_cast<std::size_t>(v)]);
    return IntToStr(v);
}

std::string VertexNames::Edge(int a, int b) const
{
    // The order is decided by the numbers, not the names: Edge(3, 1) with 1 named Z and 3 named A
    // gives Z–A.
    return EdgeName((*this)(std::min(a, b)), (*this)(std::max(a, b)));
}

std::string VertexNames::Arc(int from, int to) const
{
    return ArcName((*this)(from), (*this)(to));
}

namespace {

std::vector<std::string> namesOf(const VertexNames& names, const std::vector<int>& vertices, std::size_t shown)
{
    // Only the names shown are made; the rest are only counted.
    std::vector<std::string> items;
    items.reserve(vertices.size());
    // Blank entries keep items as long as vertices, so the count of those left out comes out
    // right.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        items.push_back(i < shown ? names(vertices[i]) : std::string());
    return items;
}

}  // namespace

std::string VertexNames::Joined(const std::vector<int>& vertices, const char* separator, std::size_t shown) const
{
    return ShortList(namesOf(*this, vertices, shown), shown, separator);
}

std::string VertexNames::ListedEdges(const std::vector<std::pair<int, int>>& edges, std::size_t shown) const
{
    return listedPairs(edges, shown, false);
}

std::string VertexNames::ListedArcs(const std::vector<std::pair<int, int>>& arcs, std::size_t shown) const
{
    return listedPairs(arcs, shown, true);
}

// Shared by ListedEdges and ListedArcs. The flag matters for order: the pair (3, 1) is listed as
// 1–3 for an edge but as 3 → 1 for an arc.
std::string VertexNames::listedPairs(const std::vector<std::pair<int, int>>& pairs, std::size_t shown, bool arcs) const
{
    std::vector<std::string> items;
    items.reserve(pairs.size());
    for (const auto& [a, b] : pairs)
        items.push_back(items.size() < shown ? (arcs ? Arc(a, b) : Edge(a, b)) : std::string());
    return JoinedList(items, shown);
}

std::string VertexNames::Listed(const std::vector<int>& vertices, std::size_t shown) const
{
    return JoinedList(namesOf(*this, vertices, shown), shown);
}

std::string FileNameTip(int vertex, const std::string& name)
{
    return "Вершина " + std::to_string(vertex) + " — в файле «" + name + "»";
}

}  // namespace grafokhod

#include "wording/vertex_names.h"

#include <algorithm>

#include "graph/edge.h"
#include "model/convert.h"
#include "wording/phrases.h"

namespace grafokhod {

std::string VertexNames::operator()(int v) const
{
    if (names_ && v >= 0 && static_cast<std::size_t>(v) < names_->size() &&
        !(*names_)[static_cast<std::size_t>(v)].empty())
        return QuotedInput((*names_)[static_cast<std::size_t>(v)]);
    return IntToStr(v);
}

std::string VertexNames::Edge(int a, int b) const
{
    return EdgeName((*this)(std::min(a, b)), (*this)(std::max(a, b)));
}

namespace {

std::vector<std::string> namesOf(const VertexNames& names, const std::vector<int>& vertices, std::size_t shown)
{
    // Only the names shown are made; the rest are only counted.
    std::vector<std::string> items;
    items.reserve(vertices.size());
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
    std::vector<std::string> items;
    items.reserve(edges.size());
    for (const auto& [a, b] : edges)
        items.push_back(items.size() < shown ? Edge(a, b) : std::string());
    return JoinedList(items, shown);
}

std::string VertexNames::Listed(const std::vector<int>& vertices, std::size_t shown) const
{
    return JoinedList(namesOf(*this, vertices, shown), shown);
}

}  // namespace grafokhod

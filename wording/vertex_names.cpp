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

std::string VertexNames::Arc(int from, int to) const
{
    return ArcName((*this)(from), (*this)(to));
}

std::string VertexNames::Joined(const std::vector<int>& vertices, const char* separator) const
{
    std::string text;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        text += (i ? separator : "") + (*this)(vertices[i]);
    return text;
}

}  // namespace grafokhod

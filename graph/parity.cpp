/*
 * Counts the edges touching each vertex and looks for an odd count; the text form turns its cell
 * texts into numbers and passes them on, so both forms share one loop rule.
 */
#include "graph/parity.h"

#include <string>

#include "model/convert.h"

namespace grafokhod {

namespace {

// v when text is exactly the decimal text of a vertex v in 1..vertexCount, else 0.
int namedVertex(const std::string& text, int vertexCount)
{
    const int value = CanonicalNumber(text);
    return value <= vertexCount ? value : 0;
}

}  // namespace

bool DegreesAllEven(int vertexCount, const std::vector<Edge>& edges)
{
    if (vertexCount < 1)
        return true;
    std::vector<int> degree(static_cast<std::size_t>(vertexCount) + 1, 0);
    const auto named = [vertexCount](int v) { return v >= 1 && v <= vertexCount; };
    for (const auto& [a, b] : edges) {
        if (named(a))
            ++degree[static_cast<std::size_t>(a)];
        // A single loop at 1 gives degree[1] = 1 and the answer false, unlike Graph::Degree, which
        // would give 2.
        if (named(b) && b != a)
            ++degree[static_cast<std::size_t>(b)];
    }
    for (int v = 1; v <= vertexCount; ++v)
        if (degree[static_cast<std::size_t>(v)] % 2 != 0)
            return false;
    return true;
}

bool CellDegreesAllEven(int vertexCount, const std::vector<EdgeText>& edges)
{
    std::vector<Edge> named;
    named.reserve(edges.size());
    // A text that names no vertex becomes 0, which the range test in DegreesAllEven skips.
    for (const auto& [from, to] : edges)
        named.emplace_back(namedVertex(from, vertexCount), namedVertex(to, vertexCount));
    return DegreesAllEven(vertexCount, named);
}

}  // namespace grafokhod

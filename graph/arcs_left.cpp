#include "graph/arcs_left.h"

#include <cstddef>
#include <cstdlib>
#include <stdexcept>

namespace grafokhod {

namespace {

void requireDirected(const Graph& graph)
{
    if (!graph.Directed())
        throw std::invalid_argument("the algorithm reads directed graphs only");
}

bool left(const std::vector<bool>& walked, std::size_t e)
{
    return e >= walked.size() || !walked[e];
}

// The vertices a walk along the arcs left reaches from v, as a mark per vertex.
std::vector<char> reachedFrom(const Graph& graph, const std::vector<bool>& walked, int v)
{
    std::vector<char> seen(static_cast<std::size_t>(graph.Vertices()) + 1, 0);
    std::vector<int> stack{v};
    seen[static_cast<std::size_t>(v)] = 1;
    while (!stack.empty()) {
        const int u = stack.back();
        stack.pop_back();
        for (const int e : graph.Incident(u)) {
            const int w = graph.OtherEnd(e, u);
            if (left(walked, static_cast<std::size_t>(e)) && !seen[static_cast<std::size_t>(w)]) {
                seen[static_cast<std::size_t>(w)] = 1;
                stack.push_back(w);
            }
        }
    }
    return seen;
}

// Whether the arcs left, counted in and out at each vertex, allow a walk
// from v: balanced everywhere, or v one more out and one other one more in
// (any other vertex with more out, or with two more in, rules it out).
bool balancedFrom(const Graph& graph, const std::vector<bool>& walked, int v)
{
    std::vector<int> balance(static_cast<std::size_t>(graph.Vertices()) + 1, 0);  // out - in
    for (std::size_t e = 0; e < graph.Edges().size(); ++e)
        if (left(walked, e)) {
            ++balance[static_cast<std::size_t>(graph.Edges()[e].first)];
            --balance[static_cast<std::size_t>(graph.Edges()[e].second)];
        }
    int ends = 0;
    for (int u = 1; u <= graph.Vertices(); ++u) {
        const int b = balance[static_cast<std::size_t>(u)];
        if (b == 0)
            continue;
        if (std::abs(b) > 1 || (b == 1 && u != v))
            return false;
        ++ends;
    }
    return ends == 0 || ends == 2;
}

}  // namespace

bool ArcsLeftWalkableFrom(const Graph& graph, const std::vector<bool>& walked, int v)
{
    requireDirected(graph);
    bool any = false, out = false;
    for (std::size_t e = 0; e < graph.Edges().size(); ++e)
        any = any || left(walked, e);
    if (!any)
        return true;
    for (const int e : graph.Incident(v))
        out = out || left(walked, static_cast<std::size_t>(e));
    if (!out || !balancedFrom(graph, walked, v))
        return false;
    // Balanced so, the arcs left have a walk from v when they hang together,
    // that is when a walk from v reaches every one of them.
    const std::vector<char> reached = reachedFrom(graph, walked, v);
    for (std::size_t e = 0; e < graph.Edges().size(); ++e)
        if (left(walked, e) && !reached[static_cast<std::size_t>(graph.Edges()[e].first)])
            return false;
    return true;
}

std::vector<int> ArcsCutOffBy(const Graph& graph, const std::vector<bool>& walked, int arc)
{
    requireDirected(graph);
    if (arc < 1 || arc > static_cast<int>(graph.Edges().size()) || !left(walked, static_cast<std::size_t>(arc) - 1))
        throw std::invalid_argument("the arc is out of range or walked");
    std::vector<bool> after = walked;
    after.resize(graph.Edges().size(), false);
    after[static_cast<std::size_t>(arc) - 1] = true;
    const std::vector<char> reached =
        reachedFrom(graph, after, graph.Edges()[static_cast<std::size_t>(arc) - 1].second);
    std::vector<int> cut;
    for (std::size_t e = 0; e < graph.Edges().size(); ++e)
        if (!after[e] && !reached[static_cast<std::size_t>(graph.Edges()[e].first)])
            cut.push_back(static_cast<int>(e) + 1);
    return cut;
}

int ArcWalkStart(const Graph& graph)
{
    requireDirected(graph);
    if (graph.Edges().empty())
        return 0;
    for (const auto& [v, balance] : graph.Unbalanced())
        if (balance > 0)
            return v;
    return graph.Edges().front().first;
}

}  // namespace grafokhod

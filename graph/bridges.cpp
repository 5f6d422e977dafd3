/*
 * Finds the bridges among the edges not yet walked, and the vertices left behind when one is
 * crossed. The bridge pass numbers vertices depth-first and tracks in low how early a vertex each
 * subtree can get back to; CutOffBy needs just one search around the chosen edge. The overloads
 * taking an edge list check the mask, build a Graph and hand over to those taking a graph. Inside,
 * edges are indexed from 0, while the numbers callers pass and get start at 1.
 */
#include "graph/bridges.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace grafokhod {
namespace {

bool IsWalked(const std::vector<bool>& walked, std::size_t i)
{
    return i < walked.size() && walked[i];
}

void CheckMask(const std::vector<Edge>& edges, const std::vector<bool>& walked)
{
    if (walked.size() > edges.size())
        throw std::invalid_argument("walked mask is longer than the edge list");
}

// Low-link numbering state shared by all roots so a pass stays O(n + m). Walked edges and loops are
// skipped as they are met in the graph's incidence lists.
struct LowLink {
    // Vertex arrays have an unused slot 0. The graph and mask are held by reference, so both must
    // outlive this state.
    LowLink(const Graph& g, const std::vector<bool>& w)
        : graph(g),
          walked(w),
          next(g.Vertices() + 1, 0),
          disc(g.Vertices() + 1, 0),
          low(g.Vertices() + 1, 0),
          entry(g.Vertices() + 1, -1),
          bridge(g.Edges().size(), false)
    { }
    const Graph& graph;
    const std::vector<bool>& walked;
    std::vector<std::size_t> next;  // next entry of the incidence list to look at, per vertex
    std::vector<int> disc, low;
    std::vector<int> entry;  // edge index a vertex was first reached by
    std::vector<int> stack;
    std::vector<bool> bridge;
    int clock = 0;
};

// Depth-first from `root` with an explicit stack. The edge a vertex was entered by is skipped by index,
// so a second copy of the same pair still counts as a way back.
void MarkBridgesFrom(int root, LowLink& s)
{
    // The clock runs on from one root to the next, so 0 in disc always means not yet visited.
    s.disc[root] = s.low[root] = ++s.clock;
    s.stack.assign(1, root);
    while (!s.stack.empty()) {
        const int v = s.stack.back();
        const IncidentEdges incident = s.graph.Incident(v);
        if (s.next[v] < incident.size()) {
            // The cursor moves on before the edge is judged, so when v is on top again its list
            // resumes at the next entry and no entry is read twice.
            const int e = incident[s.next[v]++];
            const int w = s.graph.OtherEnd(e, v);
            if (w == v || IsWalked(s.walked, e) || e == s.entry[v])
                continue;
            if (s.disc[w] != 0) {
                // If w is a finished descendant, its number is above v's own and the minimum
                // changes nothing; only an earlier vertex lowers low.
                s.low[v] = std::min(s.low[v], s.disc[w]);
                continue;
            }
            s.disc[w] = s.low[w] = ++s.clock;
            s.entry[w] = e;
            s.stack.push_back(w);
            continue;
        }
        // The list of v is used up, so low[v] is final and can be passed to the parent. A root has
        // no parent and no entry edge, hence the break before both are used.
        s.stack.pop_back();
        if (s.stack.empty())
            break;
        const int parent = s.stack.back();
        s.low[parent] = std::min(s.low[parent], s.low[v]);
        // For a single edge 1-2, disc[1] = 1 and low[2] = 2, so it is a bridge. A second copy lets
        // 2 see 1 again, low[2] drops to 1 and the test fails.
        if (s.low[v] > s.disc[parent])
            s.bridge[s.entry[v]] = true;
    }
}

}  // namespace

std::vector<bool> BridgesOfRemaining(int n, const std::vector<Edge>& edges, const std::vector<bool>& walked)
{
    CheckMask(edges, walked);
    return BridgesOfRemaining(Graph(n, edges), walked);
}

std::vector<bool> BridgesOfRemaining(const Graph& graph, const std::vector<bool>& walked)
{
    RequireUndirected(graph);
    CheckMask(graph.Edges(), walked);
    LowLink state(graph, walked);
    for (int root = 1; root <= graph.Vertices(); ++root)
        if (state.disc[root] == 0 && !graph.Incident(root).empty())
            MarkBridgesFrom(root, state);
    // A member is not moved on return by itself, so without std::move the mask would be copied.
    return std::move(state.bridge);
}

std::vector<int> CutOffBy(int n, const std::vector<Edge>& edges, const std::vector<bool>& walked, int edge, int from)
{
    CheckMask(edges, walked);
    return CutOffBy(Graph(n, edges), walked, edge, from);
}

std::vector<int> CutOffBy(const Graph& graph, const std::vector<bool>& walked, int edge, int from)
{
    RequireUndirected(graph);
    CheckMask(graph.Edges(), walked);
    // The range must be checked before the number is used as an index into the mask and the edge
    // list.
    if (edge < 1 || edge > static_cast<int>(graph.Edges().size()))
        throw std::invalid_argument("edge number out of range");
    const int e = edge - 1;
    if (IsWalked(walked, e))
        throw std::invalid_argument("edge already walked");
    const auto [a, b] = graph.Edges()[e];
    if (from != a && from != b)
        throw std::invalid_argument("vertex is not an end of the edge");

    // Searches from the near end with the edge itself left out, as if it had just been walked.
    std::vector<bool> seen(graph.Vertices() + 1, false);
    std::vector<int> queue{from};
    seen[from] = true;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int v = queue[head];
        for (const int other : graph.Incident(v)) {
            const int w = graph.OtherEnd(other, v);
            if (other == e || IsWalked(walked, other) || seen[w])
                continue;
            seen[w] = true;
            queue.push_back(w);
        }
    }
    // Reaching the far end another way means nothing is cut off. A loop ends here too, since its
    // far end is from itself.
    if (seen[from == a ? b : a])
        return {};
    std::vector<int> cut;
    // The queue holds vertices in the order found, so scanning the marks is what makes the result
    // ascending.
    for (int v = 1; v <= graph.Vertices(); ++v)
        if (seen[v])
            cut.push_back(v);
    return cut;
}

std::vector<int> BridgeNumbers(const std::vector<bool>& bridges)
{
    std::vector<int> numbers;
    for (std::size_t i = 0; i < bridges.size(); ++i)
        if (bridges[i])
            numbers.push_back(static_cast<int>(i) + 1);
    return numbers;
}

}  // namespace grafokhod

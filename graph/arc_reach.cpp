#include "graph/arc_reach.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace grafokhod {

namespace {

void requireDirected(const Graph& graph)
{
    if (!graph.Directed())
        throw std::invalid_argument("the algorithm reads directed graphs only");
}

// The vertices a walk from `from` reaches along the arrows (forward) or
// against them, as a mark per vertex.
std::vector<char> reached(const Graph& graph, int from, bool forward)
{
    std::vector<char> seen(static_cast<std::size_t>(graph.Vertices()) + 1, 0);
    std::vector<int> queue{from};
    seen[static_cast<std::size_t>(from)] = 1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int v = queue[head];
        for (const int e : forward ? graph.Incident(v) : graph.Entering(v)) {
            const Edge& arc = graph.Edges()[static_cast<std::size_t>(e)];
            const int w = forward ? arc.second : arc.first;
            if (!seen[static_cast<std::size_t>(w)]) {
                seen[static_cast<std::size_t>(w)] = 1;
                queue.push_back(w);
            }
        }
    }
    return seen;
}

// The smallest vertex with arcs that seen does not mark; 0 when there is none.
int firstUnseen(const Graph& graph, const std::vector<char>& seen)
{
    for (int v = 1; v <= graph.Vertices(); ++v)
        if (!seen[static_cast<std::size_t>(v)] && graph.Degree(v) > 0)
            return v;
    return 0;
}

// The vertices in the order a depth-first search along the arrows finishes them.
std::vector<int> finishingOrder(const Graph& graph)
{
    const auto size = static_cast<std::size_t>(graph.Vertices()) + 1;
    std::vector<int> order;
    order.reserve(size);
    std::vector<char> visited(size, 0);
    std::vector<std::pair<int, std::size_t>> stack;  // a vertex and the next of its arcs to follow
    for (int root = 1; root < static_cast<int>(size); ++root) {
        if (visited[static_cast<std::size_t>(root)])
            continue;
        visited[static_cast<std::size_t>(root)] = 1;
        stack.emplace_back(root, 0);
        while (!stack.empty()) {
            const auto [v, next] = stack.back();
            const IncidentEdges out = graph.Incident(v);
            if (next == out.size()) {
                order.push_back(v);
                stack.pop_back();
                continue;
            }
            ++stack.back().second;
            const int w = graph.OtherEnd(out[next], v);
            if (!visited[static_cast<std::size_t>(w)]) {
                visited[static_cast<std::size_t>(w)] = 1;
                stack.emplace_back(w, 0);
            }
        }
    }
    return order;
}

// Each vertex's strongly connected piece (Kosaraju), the pieces numbered in
// an order that no arc goes back in: an arc leads from a piece to itself or
// to a later one.
std::vector<int> strongPieces(const Graph& graph)
{
    const std::vector<int> order = finishingOrder(graph);
    std::vector<int> piece(static_cast<std::size_t>(graph.Vertices()) + 1, -1);
    std::vector<int> stack;
    int pieces = 0;
    for (auto root = order.rbegin(); root != order.rend(); ++root) {
        if (piece[static_cast<std::size_t>(*root)] >= 0)
            continue;
        piece[static_cast<std::size_t>(*root)] = pieces;
        stack.assign(1, *root);
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            for (const int e : graph.Entering(v)) {
                const int u = graph.Edges()[static_cast<std::size_t>(e)].first;
                if (piece[static_cast<std::size_t>(u)] < 0) {
                    piece[static_cast<std::size_t>(u)] = pieces;
                    stack.push_back(u);
                }
            }
        }
        ++pieces;
    }
    return piece;
}

}  // namespace

std::optional<Unreachable> ClosedWalkBlock(const Graph& graph)
{
    requireDirected(graph);
    if (graph.Edges().empty())
        return std::nullopt;
    const int root = graph.Edges().front().first;
    if (const int v = firstUnseen(graph, reached(graph, root, true)))
        return Unreachable{root, v};
    if (const int v = firstUnseen(graph, reached(graph, root, false)))
        return Unreachable{v, root};
    return std::nullopt;
}

// The arcs in order of their pieces (tail's, then head's), each arc's number
// breaking ties. A walk that takes them all takes them in this order, so each
// arc's head must lie in the piece of the next arc's tail: where it does not,
// neither of the two can follow the other (an arc never goes back to an
// earlier piece), and where it always does, walking them in this order takes
// every arc.
std::optional<std::pair<int, int>> OpenWalkBlock(const Graph& graph)
{
    requireDirected(graph);
    const std::vector<Edge>& arcs = graph.Edges();
    const std::vector<int> piece = strongPieces(graph);
    const auto key = [&](std::size_t e) {
        return std::make_pair(piece[static_cast<std::size_t>(arcs[e].first)],
                              piece[static_cast<std::size_t>(arcs[e].second)]);
    };
    std::vector<std::size_t> order(arcs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    std::size_t classStart = 0;  // where the arcs of the current arc's pieces begin in order
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        if (key(order[i]) != key(order[classStart]))
            classStart = i;
        const std::size_t x = order[i], y = order[i + 1];
        if (piece[static_cast<std::size_t>(arcs[x].second)] != piece[static_cast<std::size_t>(arcs[y].first)]) {
            const int a = static_cast<int>(order[classStart]) + 1, b = static_cast<int>(y) + 1;
            return std::make_pair(std::min(a, b), std::max(a, b));
        }
    }
    return std::nullopt;
}

}  // namespace grafokhod

// Boost's planar drawing sets a vertex variable inside a loop that always
// runs at least once; optimised builds report it as maybe-uninitialized
// inside Boost's templates, instantiated at the end of the file, so the
// warning is switched off file-wide here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "layout/layout_candidates.h"

#include <graphviz/gvc.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <boost/graph/chrobak_payne_drawing.hpp>
#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_connected.hpp>
#include <boost/graph/make_maximal_planar.hpp>
#include <boost/graph/planar_canonical_ordering.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numeric>
#include <queue>
#include <string>

#include "layout/geometry.h"

namespace grafokhod {

namespace {

// ---- Graphviz ------------------------------------------------------------------

// Graphviz's context, its plugins loaded once.
GVC_t* graphviz()
{
    // Built on the first call and kept for the life of the process; NeatoLayout makes its calls
    // while it holds its lock.
    static GVC_t* const context = gvContext();
    return context;
}

// Graphviz's C functions take char* even for names and values they only read, so the cast is meant
// for literals alone: writing through the result would be undefined.
char* text(const char* literal)
{
    return const_cast<char*>(literal);
}

// ---- Boost's planar drawing ------------------------------------------------------

using PlanarGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::property<boost::vertex_index_t, int>,
                          boost::property<boost::edge_index_t, int>>;
using EmbeddingStorage = std::vector<std::vector<boost::graph_traits<PlanarGraph>::edge_descriptor>>;
using Embedding = boost::iterator_property_map<EmbeddingStorage::iterator,
                                               boost::property_map<PlanarGraph, boost::vertex_index_t>::type>;

// Gives the edges the indices 0 to m - 1. Boost's planarity algorithms use edge_index as an array
// offset, and an edge added since the last numbering carries no index of its own yet.
void numberEdges(PlanarGraph& g)
{
    int next = 0;
    for (const auto& e : boost::make_iterator_range(boost::edges(g)))
        boost::put(boost::edge_index, g, e, next++);
}

// Embeds g in the plane anew after a change; false when it is not planar.
bool embed(PlanarGraph& g, EmbeddingStorage& storage)
{
    numberEdges(g);
    // One list per vertex, since the map below finds a vertex's list by its index. Assigning can
    // invalidate iterators into storage, so an Embedding made before this call must not be used
    // after it.
    storage.assign(boost::num_vertices(g), {});
    Embedding embedding(storage.begin(), boost::get(boost::vertex_index, g));
    return boost::boyer_myrvold_planarity_test(boost::boyer_myrvold_params::graph = g,
                                               boost::boyer_myrvold_params::embedding = embedding);
}

struct GridPoint {
    std::size_t x = 0;
    std::size_t y = 0;
};

}  // namespace

std::vector<LayoutPoint> NeatoLayout(int n, const std::vector<Edge>& edges)
{
    // Graphviz keeps its context and its graphs' dictionaries in globals: one layout at a time.
    static std::mutex graphvizInUse;
    // Held until the function returns, so building, layout, reading and closing of the graph all
    // fall under it.
    const std::lock_guard<std::mutex> hold(graphvizInUse);
    Agraph_t* g = agopen(text("g"), Agundirected, nullptr);
    // Fixes the seed of neato's starting positions, so that equal graphs get equal layouts.
    agattr(g, AGRAPH, text("start"), text("1"));
    agattr(g, AGRAPH, text("overlap"), text("true"));
    // No labels: nothing for Graphviz to measure in a font.
    agattr(g, AGNODE, text("label"), text(""));
    agattr(g, AGNODE, text("shape"), text("circle"));
    agattr(g, AGNODE, text("width"), text("0.3"));
    std::vector<Agnode_t*> nodes;
    // Nodes are made in vertex order, so nodes[v - 1] is vertex v.
    for (int v = 1; v <= n; ++v)
        nodes.push_back(agnode(g, const_cast<char*>(std::to_string(v).c_str()), 1));
    for (const auto& [a, b] : edges)
        agedge(g, nodes[static_cast<std::size_t>(a - 1)], nodes[static_cast<std::size_t>(b - 1)], nullptr, 1);
    std::vector<LayoutPoint> at(static_cast<std::size_t>(n));
    // Zero means success. The coordinates live in the layout's data and must be read before
    // gvFreeLayout; y changes sign because Graphviz's axis points up.
    if (gvLayout(graphviz(), g, "neato") == 0) {
        for (int v = 0; v < n; ++v)
            at[static_cast<std::size_t>(v)] = {ND_coord(nodes[static_cast<std::size_t>(v)]).x,
                                               -ND_coord(nodes[static_cast<std::size_t>(v)]).y};
        gvFreeLayout(graphviz(), g);
    } else {
        // When neato fails, the vertices go on a circle in number order, so the caller still gets
        // n points.
        at = OnCircle([&] {
            std::vector<int> order(static_cast<std::size_t>(n));
            std::iota(order.begin(), order.end(), 1);
            return order;
        }());
    }
    agclose(g);
    return at;
}

std::optional<std::vector<LayoutPoint>> PlanarLayout(int n, const std::vector<Edge>& edges)
{
    // The canonical ordering further down starts from a triangle, which takes three vertices.
    if (n < 3)
        return std::nullopt;
    PlanarGraph g(static_cast<std::size_t>(n));
    for (const auto& [a, b] : edges)
        boost::add_edge(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - 1), g);
    EmbeddingStorage storage;
    if (!embed(g, storage))
        return std::nullopt;
    // Edges added to make the graph connected, biconnected and maximal
    // planar guide the drawing only; they are not drawn.
    boost::make_connected(g);
    // Each step that adds edges leaves the embedding and the edge indices stale, and the next step
    // reads both, hence an embed after every one. Its result needs no test here, as the added
    // edges keep the graph planar. At the end the graph is triangulated: 4 vertices have 3·4 - 6 =
    // 6 edges.
    embed(g, storage);
    boost::make_biconnected_planar(g, Embedding(storage.begin(), boost::get(boost::vertex_index, g)));
    embed(g, storage);
    boost::make_maximal_planar(g, Embedding(storage.begin(), boost::get(boost::vertex_index, g)));
    embed(g, storage);
    const Embedding embedding(storage.begin(), boost::get(boost::vertex_index, g));
    std::vector<boost::graph_traits<PlanarGraph>::vertex_descriptor> ordering;
    boost::planar_canonical_ordering(g, embedding, std::back_inserter(ordering));
    std::vector<GridPoint> grid(static_cast<std::size_t>(n));
    boost::chrobak_payne_straight_line_drawing(
        g, embedding, ordering.begin(), ordering.end(),
        boost::make_iterator_property_map(grid.begin(), boost::get(boost::vertex_index, g)));
    std::vector<LayoutPoint> at;
    // The cast comes before the minus sign: negating the unsigned coordinate itself would wrap to
    // a huge number.
    for (const GridPoint& point : grid)
        at.push_back({static_cast<double>(point.x), -static_cast<double>(point.y)});
    return at;
}

std::vector<std::vector<int>> CircularOrders(int n, const std::vector<Edge>& edges,
                                             const std::vector<LayoutPoint>& layout)
{
    std::vector<int> byNumber(static_cast<std::size_t>(n));
    std::iota(byNumber.begin(), byNumber.end(), 1);
    // Indexed by vertex number, so slot 0 stays empty.
    std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(n) + 1);
    for (const auto& [a, b] : edges) {
        neighbours[static_cast<std::size_t>(a)].push_back(b);
        neighbours[static_cast<std::size_t>(b)].push_back(a);
    }
    std::vector<int> breadthFirst;
    std::vector<bool> met(static_cast<std::size_t>(n) + 1, false);
    // Starting again at each vertex not yet met brings in every piece, isolated vertices too. With
    // n = 4 and edges 1-3 and 3-2 the order is 1, 3, 2, 4.
    for (int start = 1; start <= n; ++start) {
        if (met[static_cast<std::size_t>(start)])
            continue;
        std::queue<int> queue;
        queue.push(start);
        // Marked when queued, not when taken out; otherwise a vertex with two neighbours already
        // met could enter the order twice.
        met[static_cast<std::size_t>(start)] = true;
        for (; !queue.empty(); queue.pop()) {
            breadthFirst.push_back(queue.front());
            for (const int w : neighbours[static_cast<std::size_t>(queue.front())])
                if (!met[static_cast<std::size_t>(w)]) {
                    met[static_cast<std::size_t>(w)] = true;
                    queue.push(w);
                }
        }
    }
    LayoutPoint centre;
    for (const LayoutPoint& p : layout)
        centre = {centre.x + p.x / n, centre.y + p.y / n};
    std::vector<int> byAngle = byNumber;
    const auto angle = [&](int v) {
        const LayoutPoint& p = layout[static_cast<std::size_t>(v - 1)];
        return std::atan2(p.y - centre.y, p.x - centre.x);
    };
    // Vertices at equal angles keep their number order, which keeps the result reproducible.
    std::stable_sort(byAngle.begin(), byAngle.end(), [&](int a, int b) { return angle(a) < angle(b); });
    return {byNumber, breadthFirst, byAngle};
}

std::vector<LayoutPoint> OnCircle(const std::vector<int>& order)
{
    const std::size_t n = order.size();
    const double pi = std::acos(-1.0);
    // Neighbours on the circle are 2·radius·sin(pi/n) apart, so the second term makes that exactly
    // kVertexSpacing. The floor of 6 decides up to n = 12, where the term is about 5.8; at 13 it
    // is about 6.27. Below two vertices the formula would divide by zero or nearly so, and the
    // radius is 0.
    const double radius =
        n < 2 ? 0 : std::max(2 * kVertexSpacing, kVertexSpacing / (2 * std::sin(pi / static_cast<double>(n))));
    std::vector<LayoutPoint> at(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The quarter turn taken off puts the first vertex at (0, -radius); four vertices land at
        // (0, -6), (6, 0), (0, 6) and (-6, 0).
        const double turn = 2 * pi * static_cast<double>(i) / static_cast<double>(n) - pi / 2;
        // Position i goes to the slot of vertex order[i], so order must hold each of 1 to n once;
        // a repeated vertex would leave another at the origin.
        at[static_cast<std::size_t>(order[i] - 1)] = {radius * std::cos(turn), radius * std::sin(turn)};
    }
    return at;
}

}  // namespace grafokhod

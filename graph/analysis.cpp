#include "graph/analysis.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "graph/arc_route_inspection.h"
#include "graph/graph.h"
#include "graph/route_inspection.h"

namespace grafokhod {

const char* VerdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Cycle:
        return "cycle";
    case Verdict::Path:
        return "path";
    case Verdict::None:
        return "none";
    }
    return "none";
}

namespace {

class DisjointSets {
public:
    explicit DisjointSets(std::size_t size)
        : parent_(size)
    {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    std::size_t Find(std::size_t x)
    {
        while (parent_[x] != x) {
            // Points x at its grandparent on the way up, so chains shorten with use; Join weighs
            // no sizes, and this is what keeps later searches short.
            parent_[x] = parent_[parent_[x]];
            x = parent_[x];
        }
        return x;
    }
    // Only roots are linked, or the rest of a's set would be left behind; a loop or repeated edge
    // just makes a root its own parent again.
    void Join(std::size_t a, std::size_t b) { parent_[Find(a)] = Find(b); }

private:
    std::vector<std::size_t> parent_;
};

// The vertices with an odd number of loops: the program's own search counts
// a loop once, so their parity differs there.
std::vector<int> oddLoopsOf(const Graph& graph)
{
    std::vector<int> loops(static_cast<std::size_t>(graph.Vertices()) + 1, 0);
    for (const auto& [from, to] : graph.Edges())
        if (from == to)
            ++loops[static_cast<std::size_t>(from)];
    std::vector<int> odd;
    for (int v = 1; v <= graph.Vertices(); ++v)
        if (loops[static_cast<std::size_t>(v)] % 2 != 0)
            odd.push_back(v);
    return odd;
}

}  // namespace

namespace {

// Each vertex with edges into the list of its piece (edges read without
// directions), the others into isolated.
void addPieces(Analysis& a, const Graph& graph)
{
    const auto size = static_cast<std::size_t>(a.vertexCount);
    DisjointSets sets(size + 1);
    for (const auto& [from, to] : graph.Edges())
        sets.Join(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
    std::vector<std::size_t> componentOf(size + 1, 0);  // root -> index + 1 in a.components
    for (int v = 1; v <= a.vertexCount; ++v) {
        if (a.degrees[static_cast<std::size_t>(v) - 1] == 0) {
            a.isolated.push_back(v);
            continue;
        }
        std::size_t& index = componentOf[sets.Find(static_cast<std::size_t>(v))];
        if (index == 0) {
            a.components.emplace_back();
            index = a.components.size();
        }
        a.components[index - 1].push_back(v);
    }
}

// A directed graph's verdict: arcs in one piece, and as many in as out at
// every vertex (a circuit) or at all but a start with one more out and an
// end with one more in (a path).
void addArcVerdict(Analysis& a, const Graph& graph)
{
    ArcFacts facts;
    for (int v = 1; v <= graph.Vertices(); ++v) {
        facts.inDegrees.push_back(graph.InDegree(v));
        facts.outDegrees.push_back(graph.OutDegree(v));
    }
    facts.unbalanced = graph.Unbalanced();
    const auto& u = facts.unbalanced;
    if (a.components.size() == 1 && u.empty()) {
        a.verdict = Verdict::Cycle;
    } else if (a.components.size() == 1 && u.size() == 2 && u[0].second + u[1].second == 0 &&
               std::abs(u[0].second) == 1) {
        a.verdict = Verdict::Path;
        a.pathEnds = u[0].second > 0 ? std::make_pair(u[0].first, u[1].first) : std::make_pair(u[1].first, u[0].first);
    }
    a.directed = std::move(facts);
}

}  // namespace

Analysis EulerVerdict(const Graph& graph, std::optional<bool> programWarns)
{
    Analysis a;
    a.vertexCount = graph.Vertices();
    a.degrees = graph.Degrees();
    a.odd = graph.OddVertices();
    addPieces(a, graph);
    if (graph.Directed()) {
        addArcVerdict(a, graph);
        return a;
    }
    const bool connected = a.components.size() == 1;
    if (connected && a.odd.empty()) {
        a.verdict = Verdict::Cycle;
    } else if (connected && a.odd.size() == 2) {
        a.verdict = Verdict::Path;
        a.pathEnds = std::make_pair(a.odd[0], a.odd[1]);
    }
    a.programWarns = programWarns;
    if (programWarns)
        a.oddLoops = oddLoopsOf(graph);
    return a;
}

void AddExample(Analysis& a, const Graph& graph)
{
    if (a.verdict == Verdict::Cycle)
        a.example = EulerWalk(graph, graph.Edges().front().first);
    else if (a.verdict == Verdict::Path)
        a.example = EulerWalk(graph, a.pathEnds->first);
}

Analysis EulerVerdict(int n, const std::vector<Edge>& edges, std::optional<bool> programWarns)
{
    return EulerVerdict(Graph(n, edges), programWarns);
}

namespace {

Direction directionOf(const Analysis& a)
{
    return a.directed ? Direction::Directed : Direction::Undirected;
}

}  // namespace

void AddExample(Analysis& analysis, const std::vector<Edge>& edges)
{
    AddExample(analysis, Graph(analysis.vertexCount, edges, directionOf(analysis)));
}

namespace {

// Whether the covering walks need no search: none when the edges lie in
// pieces or there are none, the Euler cycle itself for both when there is one.
bool coveringWalksFound(Analysis& a)
{
    if (a.components.size() != 1)
        return true;
    if (a.verdict != Verdict::Cycle)
        return false;
    a.eulerize = a.semiEulerize = CoveringWalk{{}, a.example};
    return true;
}

// The covering walks of an analysis, over its graph when built already (else
// built here, when a matching is wanted).
void addCoveringWalks(Analysis& a, const std::vector<Edge>& edges, const Graph* built)
{
    if (coveringWalksFound(a))
        return;
    const CoveringWalk itself{{}, a.example};
    const auto repeats = built ? EdgesToRepeatBothWays(*built) : EdgesToRepeatBothWays(a.vertexCount, edges);
    a.eulerize = CoveringWalk{repeats->first, RouteOver(a.vertexCount, edges, repeats->first, true)};
    a.semiEulerize = a.verdict == Verdict::Path
                         ? itself
                         : CoveringWalk{repeats->second, RouteOver(a.vertexCount, edges, repeats->second, false)};
}

// A directed graph's covering walks: the arcs to walk again, the routes, and
// why there are none where the arcs in one piece allow no such walk.
void addArcCoveringWalks(Analysis& a, const Graph& graph)
{
    if (coveringWalksFound(a))
        return;
    const ArcRepeats repeats = ArcsToRepeat(graph);
    a.directed->closedBlock = repeats.closedBlock;
    a.directed->openBlock = repeats.openBlock;
    const auto route = [&](const std::vector<Edge>& repeat, bool closed) {
        return CoveringWalk{repeat, RouteOver(a.vertexCount, graph.Edges(), repeat, closed, Direction::Directed)};
    };
    if (repeats.closed)
        a.eulerize = route(*repeats.closed, true);
    if (a.verdict == Verdict::Path)
        a.semiEulerize = CoveringWalk{{}, a.example};
    else if (repeats.open)
        a.semiEulerize = route(*repeats.open, false);
}

}  // namespace

void AddCoveringWalks(Analysis& a, const std::vector<Edge>& edges)
{
    if (a.directed)
        addArcCoveringWalks(a, Graph(a.vertexCount, edges, Direction::Directed));
    else
        addCoveringWalks(a, edges, nullptr);
}

void AddCoveringWalks(Analysis& a, const Graph& graph)
{
    if (graph.Directed())
        addArcCoveringWalks(a, graph);
    else
        addCoveringWalks(a, graph.Edges(), &graph);
}

namespace {

Analysis analyzed(const Graph& graph, std::optional<bool> programWarns)
{
    Analysis a = EulerVerdict(graph, programWarns);
    AddExample(a, graph);
    AddCoveringWalks(a, graph);
    return a;
}

}  // namespace

Analysis AnalyzeGraph(int n, const std::vector<Edge>& edges, std::optional<bool> programWarns)
{
    return analyzed(Graph(n, edges), programWarns);
}

Analysis AnalyzeArcs(int n, const std::vector<Edge>& arcs)
{
    return analyzed(Graph(n, arcs, Direction::Directed), std::nullopt);
}

}  // namespace grafokhod

#include "ui/teaching/scenes.h"

#include <cmath>

#include <algorithm>
#include <map>

#include "ui/teaching/marks.h"
#include "ui/teaching/picture_description.h"
#include "wording/phrases.h"
#include "wording/vertex_names.h"

namespace grafokhod {

namespace {

QPointF at(const TeachingGraph& graph, int vertex)
{
    const TVertex& v = graph.positions.at(static_cast<std::size_t>(vertex) - 1);
    return QPointF(v.X, v.Y);
}

// The vertex number's position in scene.vertices.
ViewVertex& vertexOf(ViewScene& scene, int vertex)
{
    return scene.vertices.at(static_cast<std::size_t>(vertex) - 1);
}

// Every edge of the graph as not walked yet: dotted, thin when there are many.
void markUnwalked(ViewScene& scene)
{
    const bool many = scene.edges.size() > kManyEdges;
    for (ViewEdge& edge : scene.edges)
        edge = MarkedLine(EdgeMark::Unwalked, edge.from, edge.to, many);
}

}  // namespace

QString NumberList(const std::vector<int>& values, std::size_t limit, const VertexNames& names)
{
    if (values.empty())
        return QStringLiteral("—");
    const std::size_t first = values.size() > limit ? values.size() - limit : 0;
    std::vector<std::string> last;
    for (std::size_t i = first; i < values.size(); ++i)
        last.push_back(names(values[i]));
    return QString::fromStdString(TailList(last, values.size()));
}

VertexNames NamesOf(const TeachingGraph& graph)
{
    return VertexNames(graph.names.empty() ? nullptr : &graph.names);
}

QString VertexTip(const TeachingGraph& graph, int v)
{
    const auto at = static_cast<std::size_t>(v);
    if (at >= graph.names.size() || graph.names[at].empty())
        return {};
    return QString::fromStdString(FileNameTip(v, graph.names[at]));
}

ViewScene PlainScene(const TeachingGraph& graph)
{
    // Many edges turn thin, so the marks over them stay readable.
    const bool many = graph.search.edges.size() > kManyEdges;
    ViewScene scene;
    scene.edges.reserve(graph.search.edges.size());
    for (const auto& [from, to] : graph.search.edges)
        scene.edges.push_back(MarkedLine(EdgeMark::Edge, at(graph, from), at(graph, to), many));
    const VertexNames names = NamesOf(graph);
    for (int v = 1; v <= graph.shownVertices; ++v) {
        ViewVertex vertex;
        vertex.at = at(graph, v);
        vertex.label = QString::fromStdString(names(v));
        vertex.number = v;
        vertex.tip = VertexTip(graph, v);
        MarkCircle(vertex, VertexMark::Plain);
        scene.vertices.push_back(vertex);
    }
    scene.description = GraphInWords(graph);
    scene.directed = graph.Directed();
    return scene;
}

std::vector<int> MarkedOdd(const Analysis& a)
{
    if (!a.directed)
        return a.odd;
    std::vector<int> unbalanced;
    for (const auto& [v, balance] : a.directed->unbalanced)
        unbalanced.push_back(v);
    return unbalanced;
}

ViewScene AnalysisScene(const TeachingGraph& graph)
{
    ViewScene scene = PlainScene(graph);
    const Analysis& a = graph.analysis;
    if (a.components.size() > 1) {
        // Each piece its own colour and letter: the letter tells them apart where colours do not.
        std::map<int, std::size_t> piece;
        for (std::size_t i = 0; i < a.components.size(); ++i)
            for (const int v : a.components[i])
                piece[v] = i;
        for (std::size_t i = 0; i < graph.search.edges.size(); ++i) {
            scene.edges[i].mark = EdgeMark::Piece;
            scene.edges[i].colour = PieceColour(piece[graph.search.edges[i].first]);
            scene.edges[i].width = PieceWidth(piece[graph.search.edges[i].first]);
        }
        for (const auto& [v, i] : piece) {
            if (v > graph.shownVertices)
                continue;
            ViewVertex& vertex = vertexOf(scene, v);
            MarkCircle(vertex, VertexMark::Piece);
            vertex.outline = PieceColour(i);
            vertex.tag = PieceLetter(i);
        }
    }
    for (const int v : MarkedOdd(a))
        if (v <= graph.shownVertices) {
            // An odd vertex of one of several pieces keeps its piece's colour in its outline and ring.
            ViewVertex& vertex = vertexOf(scene, v);
            const QColor piece = vertex.outline;
            MarkCircle(vertex, VertexMark::Odd);
            if (!vertex.tag.isEmpty())
                vertex.outline = piece;
        }
    for (const int v : a.isolated)
        if (v <= graph.shownVertices)
            MarkCircle(vertexOf(scene, v), VertexMark::Isolated);
    scene.description += AnalysisMarksInWords(a, NamesOf(graph));
    return scene;
}

void AddRepeatedEdges(ViewScene& scene, const TeachingGraph& graph, const std::vector<Edge>& repeat)
{
    // Each a curve beside its edge (the picture's geometry bends it aside).
    for (const auto& [a, b] : repeat) {
        if (a > graph.shownVertices || b > graph.shownVertices)
            continue;
        scene.marks.push_back(MarkedLine(EdgeMark::Twice, at(graph, a), at(graph, b)));
    }
    scene.description += RepeatedEdgesInWords(repeat, NamesOf(graph), graph.direction);
}

namespace {

// A move of a walk: where it goes from and to, and the edge it walks (from 1).
struct Move {
    QPointF from, to;
    int edge;
};

// Moves in order, the first `count` of them walked: on a long walk only the
// latest keep their numbers; the earlier ones are a lighter, thinner trail
// (a hairline among many edges), so the picture stays legible. The trail
// holds every move of the whole walk, so the picture keeps its prefixes.
void addMoves(ViewScene& scene, const std::vector<Move>& moves, std::size_t count)
{
    constexpr std::size_t kNumbered = 15;
    const std::size_t firstNumbered = count > 2 * kNumbered ? count - kNumbered : 0;
    const LineLook faint = EarlierMoveLook(scene.edges.size() > kManyEdges);
    scene.trail.reserve(moves.size());
    for (const Move& move : moves) {
        ViewEdge edge = MarkedLine(EdgeMark::Walked, move.from, move.to);
        edge.colour = faint.colour;
        edge.width = faint.width;
        edge.edge = move.edge;
        scene.trail.push_back(edge);
    }
    scene.trailShown = firstNumbered;
    for (std::size_t k = firstNumbered; k < count && k < moves.size(); ++k) {
        ViewEdge edge = MarkedLine(EdgeMark::Walked, moves[k].from, moves[k].to);
        edge.edge = moves[k].edge;
        edge.label = QString::number(k + 1);
        scene.marks.push_back(edge);
    }
}

// Walked edges with their order numbers: walkOrder is every edge the whole
// walk uses, in order, and its first `count` are walked. Move k goes to
// arrivals[k] (its edge's other end when arrivals is short); the edges not
// walked are marked so.
void addWalkedEdges(ViewScene& scene, const TeachingGraph& graph, const std::vector<int>& walkOrder, std::size_t count,
                    const std::vector<int>& arrivals)
{
    markUnwalked(scene);
    std::vector<Move> moves;
    moves.reserve(walkOrder.size());
    for (std::size_t k = 0; k < walkOrder.size(); ++k) {
        const Edge& ends = graph.search.edges.at(static_cast<std::size_t>(walkOrder[k]) - 1);
        const bool back = k < arrivals.size() && arrivals[k] == ends.first;
        moves.push_back(
            {at(graph, back ? ends.second : ends.first), at(graph, back ? ends.first : ends.second), walkOrder[k]});
    }
    addMoves(scene, moves, count);
}

// Where each move of a walk through `walk` (its vertices in turn) ends.
std::vector<int> arrivalsOf(const std::vector<int>& walk)
{
    return walk.empty() ? std::vector<int>{} : std::vector<int>(walk.begin() + 1, walk.end());
}

// The start ringed; the current vertex filled with its number in white (and
// still ringed when it is the start).
void markWalker(ViewScene& scene, const TeachingGraph& graph, int start, int current)
{
    if (start >= 1 && start <= graph.shownVertices)
        MarkCircle(vertexOf(scene, start), VertexMark::Start);
    if (current >= 1 && current <= graph.shownVertices) {
        ViewVertex& vertex = vertexOf(scene, current);
        const bool ring = vertex.ring;
        MarkCircle(vertex, VertexMark::Current);
        vertex.ring = ring;
    }
}

// The bridges of the edges left, under the walk's marks.
void markBridges(ViewScene& scene, const std::vector<bool>& bridges)
{
    std::vector<ViewEdge> dashed;
    for (std::size_t i = 0; i < bridges.size() && i < scene.edges.size(); ++i)
        if (bridges[i]) {
            dashed.push_back(MarkedLine(EdgeMark::Bridge, scene.edges[i].from, scene.edges[i].to));
            dashed.back().edge = static_cast<int>(i) + 1;
        }
    scene.marks.insert(scene.marks.begin(), dashed.begin(), dashed.end());
}

// A vertex ringed as a hint: the hinted start, or where the hinted edge
// leads. A vertex already marked (the start, say) keeps its mark and gets
// the hint's ring beyond it.
void ringAsHint(ViewScene& scene, const TeachingGraph& graph, int vertex)
{
    if (vertex < 1 || vertex > graph.shownVertices)
        return;
    ViewVertex& v = vertexOf(scene, vertex);
    if (v.mark == VertexMark::Plain)
        MarkCircle(v, VertexMark::Hint);
    else
        v.hinted = true;
}

// The hinted start ringed, or the hinted edge drawn as a wide band and the
// vertex it leads to ringed (on a dense graph the edge may run under other
// circles). A hinted bridge keeps its mark over the band: the hint says to
// take it because nothing else is left.
void markHint(ViewScene& scene, const TeachingGraph& graph, const Practice& practice)
{
    const PracticeHint& hint = practice.HintShown();
    ringAsHint(scene, graph, hint.vertex);
    if (hint.edge < 1 || static_cast<std::size_t>(hint.edge) > scene.edges.size())
        return;
    const ViewEdge& edge = scene.edges[static_cast<std::size_t>(hint.edge) - 1];
    scene.marks.push_back(MarkedLine(EdgeMark::Hint, edge.from, edge.to));
    scene.marks.back().edge = hint.edge;
    if (practice.IsBridge(hint.edge)) {
        scene.marks.push_back(MarkedLine(EdgeMark::Bridge, edge.from, edge.to));
        scene.marks.back().edge = hint.edge;
    }
    const Edge& ends = practice.Edges().at(static_cast<std::size_t>(hint.edge) - 1);
    if (ends.first != ends.second)
        ringAsHint(scene, graph, ends.first == practice.Current() ? ends.second : ends.first);
}

// A refused move: the edge it would walk, or a line where no edge is left; a
// refused start as its vertex ringed.
void markRefused(ViewScene& scene, const TeachingGraph& graph, const RefusedMove& move)
{
    if (move.to < 1 || move.to > graph.shownVertices)
        return;
    ViewVertex& target = vertexOf(scene, move.to);
    MarkCircle(target, VertexMark::Wrong);
    if (move.from == 0) {
        target.ring = true;
        return;
    }
    if (move.from < 1 || move.from > graph.shownVertices)
        return;
    // Beside whatever already lies on those two vertices, going the way it was tried.
    scene.marks.push_back(MarkedLine(EdgeMark::Wrong, at(graph, move.from), at(graph, move.to)));
}

}  // namespace

ViewScene WalkScene(const TeachingGraph& graph, const std::vector<int>& walkOrder, const WalkState& state)
{
    ViewScene scene = PlainScene(graph);
    std::vector<int> arrivals;
    for (const WalkStep& step : graph.search.steps)
        if (step.kind != WalkStep::Kind::Pop)
            arrivals.push_back(step.vertex);
    addWalkedEdges(scene, graph, walkOrder, state.used.size(), arrivals);
    if (!state.stack.empty())
        markWalker(scene, graph, state.trailStart, state.current);
    scene.description += WalkMarksInWords(graph, state);
    return scene;
}

ViewScene ArcStackScene(const TeachingGraph& graph, const ArcStackWalk& walk, const ArcStackState& state)
{
    ViewScene scene = PlainScene(graph);
    std::vector<int> order, arrivals;
    for (const EulerWalkStep& step : walk.steps)
        if (step.edge > 0) {
            order.push_back(step.edge);
            arrivals.push_back(step.vertex);
        }
    addWalkedEdges(scene, graph, order, state.used.size(), arrivals);
    if (!state.stack.empty())
        markWalker(scene, graph, walk.start, state.stack.back());
    scene.description += ArcStackMarksInWords(graph, walk, state);
    return scene;
}

ViewScene FleuryScene(const TeachingGraph& graph, const std::vector<int>& walkOrder, std::size_t step,
                      const FleuryRun& run, const std::vector<bool>& bridges)
{
    ViewScene scene = PlainScene(graph);
    addWalkedEdges(scene, graph, walkOrder, step, arrivalsOf(run.walk));
    markBridges(scene, bridges);
    if (step < run.walk.size())
        markWalker(scene, graph, run.start, run.walk[step]);
    scene.description += FleuryMarksInWords(graph, step, run, bridges);
    return scene;
}

ViewScene PracticeScene(const TeachingGraph& graph, const Practice& practice, bool flashRefused)
{
    ViewScene scene = PlainScene(graph);
    addWalkedEdges(scene, graph, practice.Used(), practice.Used().size(), arrivalsOf(practice.Walk()));
    if (practice.Warnings()) {
        std::vector<bool> bridges(practice.Edges().size(), false);
        for (const int number : practice.Bridges())
            bridges[static_cast<std::size_t>(number) - 1] = true;
        markBridges(scene, bridges);
    }
    markWalker(scene, graph, practice.Start(), practice.Current());
    markHint(scene, graph, practice);
    if (flashRefused && practice.Refused())
        markRefused(scene, graph, *practice.Refused());
    scene.description += PracticeMarksInWords(graph, practice);
    return scene;
}

ViewScene CheckScene(const TeachingGraph& graph, const std::vector<int>& sequence, const SequenceCheck& check)
{
    ViewScene scene = PlainScene(graph);
    scene.description += CheckMarksInWords(graph, sequence, check);
    // The moves as every walk is drawn: a long answer numbers its latest moves only.
    addWalkedEdges(scene, graph, check.walked, check.walked.size(), arrivalsOf(sequence));
    if (check.step > 0) {
        const int from = sequence[static_cast<std::size_t>(check.step) - 1];
        const int to = sequence[static_cast<std::size_t>(check.step)];
        // A vertex outside the graph has no place; the move is drawn to where it can be.
        const bool placed = from >= 1 && from <= graph.shownVertices && to >= 1 && to <= graph.shownVertices;
        if (placed) {
            scene.marks.push_back(MarkedLine(EdgeMark::Wrong, at(graph, from), at(graph, to)));
            scene.marks.back().label = QString::number(check.step);
        }
        for (const int v : {from, to})
            if (v >= 1 && v <= graph.shownVertices)
                MarkCircle(vertexOf(scene, v), VertexMark::Wrong);
    }
    return scene;
}

}  // namespace grafokhod

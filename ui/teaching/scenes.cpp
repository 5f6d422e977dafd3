#include "ui/teaching/scenes.h"

#include <cmath>

#include <algorithm>
#include <map>

#include "ui/teaching/palette.h"
#include "ui/teaching/picture_description.h"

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

}  // namespace

QString NumberList(const std::vector<int>& values, std::size_t limit)
{
    if (values.empty())
        return QStringLiteral("—");
    const std::size_t first = values.size() > limit ? values.size() - limit : 0;
    QStringList parts;
    for (std::size_t i = first; i < values.size(); ++i)
        parts << QString::number(values[i]);
    const QString text = parts.join(QLatin1Char(' '));
    return first == 0 ? text : QStringLiteral("… %1 (всего %2)").arg(text).arg(values.size());
}

ViewScene PlainScene(const TeachingGraph& graph)
{
    // Many edges turn thin, so the marks over them stay readable.
    const qreal width = graph.search.edges.size() > 60 ? 0.6 : 1.2;
    ViewScene scene;
    for (const auto& [from, to] : graph.search.edges)
        scene.edges.push_back({at(graph, from), at(graph, to), QColor(0x70, 0x70, 0x70), width, Qt::SolidLine, {},
                               EdgeMark::Edge});
    for (int v = 1; v <= graph.shownVertices; ++v) {
        ViewVertex vertex;
        vertex.at = at(graph, v);
        vertex.label = QString::number(v);
        vertex.outline = palette::kInk;
        vertex.text = palette::kInk;
        scene.vertices.push_back(vertex);
    }
    scene.description = GraphInWords(graph);
    return scene;
}

ViewScene AnalysisScene(const TeachingGraph& graph)
{
    ViewScene scene = PlainScene(graph);
    const Analysis& a = graph.analysis;
    if (a.components.size() > 1) {
        std::map<int, QColor> tint;
        for (std::size_t i = 0; i < a.components.size(); ++i)
            for (const int v : a.components[i])
                tint[v] = palette::kPieces[i % std::size(palette::kPieces)];
        for (std::size_t i = 0; i < graph.search.edges.size(); ++i) {
            scene.edges[i].colour = tint[graph.search.edges[i].first];
            scene.edges[i].width = 2.2;
            scene.edges[i].mark = EdgeMark::Piece;
        }
        for (const auto& [v, colour] : tint) {
            if (v > graph.shownVertices)
                continue;
            vertexOf(scene, v).outline = colour;
            vertexOf(scene, v).outlineWidth = 2.2;
            vertexOf(scene, v).mark = VertexMark::Piece;
        }
    }
    for (const int v : a.odd) {
        if (v > graph.shownVertices)
            continue;
        ViewVertex& vertex = vertexOf(scene, v);
        vertex.fill = palette::kOrange;
        vertex.outlineWidth = 3.0;
        vertex.ring = true;
        vertex.mark = VertexMark::Odd;
    }
    for (const int v : a.isolated) {
        if (v > graph.shownVertices)
            continue;
        ViewVertex& vertex = vertexOf(scene, v);
        vertex.outline = palette::kFaded;
        vertex.text = palette::kFaded;
        vertex.mark = VertexMark::Isolated;
    }
    scene.description += AnalysisMarksInWords(a);
    return scene;
}

void AddRepeatedEdges(ViewScene& scene, const TeachingGraph& graph, const std::vector<Edge>& repeat)
{
    // Each a curve beside its edge (the picture's geometry bends it aside).
    for (const auto& [a, b] : repeat) {
        if (a > graph.shownVertices || b > graph.shownVertices)
            continue;
        scene.marks.push_back(
            {at(graph, a), at(graph, b), palette::kReddishPurple, 2.4, Qt::DashLine, {}, EdgeMark::Twice});
    }
    scene.description += RepeatedEdgesInWords(repeat);
}

namespace {

// Walked edges in blue with their order numbers: on a long walk only the
// latest keep their numbers, in the darker blue; the earlier ones are a light
// blue trail, so the picture stays legible. walkOrder is every edge the whole
// walk uses, in order, and its first `count` are walked: the picture keeps
// its prefixes. Move k goes to arrivals[k] (its edge's other end when
// arrivals is short); the edges not walked are marked so.
void addWalkedEdges(ViewScene& scene, const TeachingGraph& graph, const std::vector<int>& walkOrder,
                    std::size_t count, const std::vector<int>& arrivals)
{
    constexpr std::size_t kNumbered = 15;
    const std::size_t firstNumbered = count > 2 * kNumbered ? count - kNumbered : 0;
    for (ViewEdge& edge : scene.edges)
        edge.mark = EdgeMark::Unwalked;
    const auto walked = [&](std::size_t k) {
        ViewEdge edge = scene.edges.at(static_cast<std::size_t>(walkOrder[k]) - 1);
        const Edge& ends = graph.search.edges.at(static_cast<std::size_t>(walkOrder[k]) - 1);
        if (k < arrivals.size() && arrivals[k] == ends.first)
            std::swap(edge.from, edge.to);
        edge.mark = EdgeMark::Walked;
        return edge;
    };
    for (std::size_t k = 0; k < walkOrder.size(); ++k) {
        ViewEdge edge = walked(k);
        edge.colour = palette::kSkyBlue;
        edge.width = 2.0;
        scene.trail.push_back(edge);
    }
    scene.trailShown = firstNumbered;
    for (std::size_t k = firstNumbered; k < count; ++k) {
        ViewEdge edge = walked(k);
        edge.colour = palette::kBlue;
        edge.width = 2.6;
        edge.label = QString::number(k + 1);
        scene.marks.push_back(edge);
    }
}

// Where each move of a walk through `walk` (its vertices in turn) ends.
std::vector<int> arrivalsOf(const std::vector<int>& walk)
{
    return walk.empty() ? std::vector<int>{} : std::vector<int>(walk.begin() + 1, walk.end());
}

// The start ringed in blue; the current vertex filled with its number in white.
void markWalker(ViewScene& scene, const TeachingGraph& graph, int start, int current, const QColor& fill)
{
    if (start >= 1 && start <= graph.shownVertices) {
        ViewVertex& vertex = vertexOf(scene, start);
        vertex.ring = true;
        vertex.outline = palette::kBlue;
        vertex.outlineWidth = 2.4;
        vertex.mark = VertexMark::Start;
    }
    if (current >= 1 && current <= graph.shownVertices) {
        ViewVertex& vertex = vertexOf(scene, current);
        vertex.fill = fill;
        vertex.text = Qt::white;
        vertex.outlineWidth = 2.4;
        vertex.mark = VertexMark::Current;
    }
}

// The bridges of the edges left, dashed in reddish purple, under the walk's marks.
void markBridges(ViewScene& scene, const std::vector<bool>& bridges)
{
    std::vector<ViewEdge> dashed;
    for (std::size_t i = 0; i < bridges.size() && i < scene.edges.size(); ++i)
        if (bridges[i]) {
            ViewEdge edge = scene.edges[i];
            edge.colour = palette::kReddishPurple;
            edge.width = 2.4;
            edge.style = Qt::DashLine;
            edge.mark = EdgeMark::Bridge;
            dashed.push_back(edge);
        }
    scene.marks.insert(scene.marks.begin(), dashed.begin(), dashed.end());
}

// A vertex ringed in bluish green: the hinted start, or where the hinted edge leads.
void ringAsHint(ViewScene& scene, const TeachingGraph& graph, int vertex)
{
    if (vertex < 1 || vertex > graph.shownVertices)
        return;
    ViewVertex& shown = vertexOf(scene, vertex);
    shown.ring = true;
    shown.outline = palette::kBluishGreen;
    shown.outlineWidth = 3.0;
    shown.mark = VertexMark::Hint;
}

// The hinted start ringed, or the hinted edge drawn heavy in bluish green and
// the vertex it leads to ringed (on a dense graph the edge may run under
// other circles).
void markHint(ViewScene& scene, const TeachingGraph& graph, const Practice& practice)
{
    const PracticeHint& hint = practice.HintShown();
    ringAsHint(scene, graph, hint.vertex);
    if (hint.edge < 1 || static_cast<std::size_t>(hint.edge) > scene.edges.size())
        return;
    ViewEdge edge = scene.edges[static_cast<std::size_t>(hint.edge) - 1];
    edge.colour = palette::kBluishGreen;
    edge.width = 4.5;
    edge.mark = EdgeMark::Hint;
    scene.marks.push_back(edge);
    const Edge& ends = practice.Edges().at(static_cast<std::size_t>(hint.edge) - 1);
    if (ends.first != ends.second)
        ringAsHint(scene, graph, ends.first == practice.Current() ? ends.second : ends.first);
}

// A refused move in vermillion, dashed: the edge it would walk, or a line
// where no edge is left; a refused start as its vertex ringed.
void markRefused(ViewScene& scene, const TeachingGraph& graph, const RefusedMove& move)
{
    if (move.to < 1 || move.to > graph.shownVertices)
        return;
    ViewVertex& target = vertexOf(scene, move.to);
    target.outline = palette::kVermillion;
    target.outlineWidth = 3.0;
    target.mark = VertexMark::Wrong;
    if (move.from == 0) {
        target.ring = true;
        return;
    }
    if (move.from < 1 || move.from > graph.shownVertices)
        return;
    // Beside whatever already lies on those two vertices, going the way it was tried.
    scene.marks.push_back(
        {at(graph, move.from), at(graph, move.to), palette::kVermillion, 3.5, Qt::DashLine, {}, EdgeMark::Wrong});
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
        markWalker(scene, graph, state.trailStart, state.current, palette::kVermillion);
    scene.description += WalkMarksInWords(graph, state);
    return scene;
}

ViewScene FleuryScene(const TeachingGraph& graph, const std::vector<int>& walkOrder, std::size_t step,
                      const FleuryRun& run, const std::vector<bool>& bridges)
{
    ViewScene scene = PlainScene(graph);
    addWalkedEdges(scene, graph, walkOrder, step, arrivalsOf(run.walk));
    markBridges(scene, bridges);
    if (step < run.walk.size())
        markWalker(scene, graph, run.start, run.walk[step], palette::kVermillion);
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
    markWalker(scene, graph, practice.Start(), practice.Current(), palette::kBlue);
    markHint(scene, graph, practice);
    if (flashRefused && practice.Refused())
        markRefused(scene, graph, *practice.Refused());
    scene.description += PracticeMarksInWords(graph, practice);
    return scene;
}

ViewScene CheckScene(const TeachingGraph& graph, const std::vector<int>& sequence, const SequenceCheck& check)
{
    ViewScene scene = PlainScene(graph);
    for (ViewEdge& edge : scene.edges)
        edge.mark = EdgeMark::Unwalked;
    for (const int number : check.unwalked) {  // never walked: dotted
        ViewEdge edge = scene.edges.at(static_cast<std::size_t>(number) - 1);
        edge.colour = palette::kOrange;
        edge.width = check.unwalked.size() > 30 ? 1.0 : 2.2;
        edge.style = Qt::DotLine;
        edge.mark = EdgeMark::Unwalked;
        scene.marks.push_back(edge);
    }
    scene.description += CheckMarksInWords(graph, sequence, check);
    const std::size_t goodMoves =
        check.step > 0 ? static_cast<std::size_t>(check.step) - 1 : (sequence.empty() ? 0 : sequence.size() - 1);
    for (std::size_t k = 0; k < goodMoves; ++k)
        scene.marks.push_back({at(graph, sequence[k]), at(graph, sequence[k + 1]), palette::kBluishGreen, 3.0,
                               Qt::SolidLine, QString::number(k + 1), EdgeMark::Walked});
    if (check.step > 0) {
        const int from = sequence[static_cast<std::size_t>(check.step) - 1];
        const int to = sequence[static_cast<std::size_t>(check.step)];
        // A vertex outside the graph has no place; the move is drawn to where it can be.
        const bool placed = from >= 1 && from <= graph.shownVertices && to >= 1 && to <= graph.shownVertices;
        if (placed)
            scene.marks.push_back({at(graph, from), at(graph, to), palette::kVermillion, 3.0, Qt::DashLine,
                                   QString::number(check.step), EdgeMark::Wrong});
        for (const int v : {from, to})
            if (v >= 1 && v <= graph.shownVertices) {
                vertexOf(scene, v).outline = palette::kVermillion;
                vertexOf(scene, v).outlineWidth = 2.6;
                vertexOf(scene, v).mark = VertexMark::Wrong;
            }
    }
    return scene;
}

}  // namespace grafokhod

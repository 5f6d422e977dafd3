#include "ui/teaching/scenes.h"

#include <algorithm>
#include <map>

#include "ui/teaching/palette.h"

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
    ViewScene scene;
    for (const auto& [from, to] : graph.search.edges)
        scene.edges.push_back({at(graph, from), at(graph, to), QColor(0x70, 0x70, 0x70), 1.2, Qt::SolidLine, {}});
    for (int v = 1; v <= graph.shownVertices; ++v) {
        ViewVertex vertex;
        vertex.at = at(graph, v);
        vertex.label = QString::number(v);
        vertex.outline = palette::kInk;
        vertex.text = palette::kInk;
        scene.vertices.push_back(vertex);
    }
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
        }
        for (const auto& [v, colour] : tint) {
            if (v > graph.shownVertices)
                continue;
            vertexOf(scene, v).outline = colour;
            vertexOf(scene, v).outlineWidth = 2.2;
        }
    }
    for (const int v : a.odd) {
        if (v > graph.shownVertices)
            continue;
        ViewVertex& vertex = vertexOf(scene, v);
        vertex.fill = palette::kOrange;
        vertex.outlineWidth = 3.0;
        vertex.ring = true;
    }
    for (const int v : a.isolated) {
        if (v > graph.shownVertices)
            continue;
        ViewVertex& vertex = vertexOf(scene, v);
        vertex.outline = palette::kFaded;
        vertex.text = palette::kFaded;
    }
    return scene;
}

ViewScene WalkScene(const TeachingGraph& graph, const std::vector<int>& walkOrder, const WalkState& state)
{
    ViewScene scene = PlainScene(graph);
    // On a long walk only the latest edges keep their numbers, in the darker
    // blue; the earlier ones are a light blue trail, so the picture stays legible.
    constexpr std::size_t kNumbered = 15;
    const std::size_t count = state.used.size();
    const std::size_t firstNumbered = count > 2 * kNumbered ? count - kNumbered : 0;
    for (const int number : walkOrder) {
        ViewEdge edge = scene.edges.at(static_cast<std::size_t>(number) - 1);
        edge.colour = palette::kSkyBlue;
        edge.width = 2.0;
        scene.trail.push_back(edge);
    }
    scene.trailShown = firstNumbered;
    for (std::size_t k = firstNumbered; k < count; ++k) {
        ViewEdge edge = scene.edges.at(static_cast<std::size_t>(state.used[k]) - 1);
        edge.colour = palette::kBlue;
        edge.width = 2.6;
        edge.label = QString::number(k + 1);
        scene.marks.push_back(edge);
    }
    if (!state.stack.empty()) {
        if (state.trailStart >= 1 && state.trailStart <= graph.shownVertices) {
            ViewVertex& start = vertexOf(scene, state.trailStart);
            start.ring = true;
            start.outline = palette::kBlue;
            start.outlineWidth = 2.4;
        }
        if (state.current >= 1 && state.current <= graph.shownVertices) {
            ViewVertex& current = vertexOf(scene, state.current);
            current.fill = palette::kVermillion;
            current.text = Qt::white;
            current.outlineWidth = 2.4;
        }
    }
    return scene;
}

ViewScene CheckScene(const TeachingGraph& graph, const std::vector<int>& sequence, const SequenceCheck& check)
{
    ViewScene scene = PlainScene(graph);
    for (const int number : check.unwalked) {  // never walked: dotted
        ViewEdge edge = scene.edges.at(static_cast<std::size_t>(number) - 1);
        edge.colour = palette::kOrange;
        edge.width = 2.2;
        edge.style = Qt::DotLine;
        scene.marks.push_back(edge);
    }
    const std::size_t goodMoves =
        check.step > 0 ? static_cast<std::size_t>(check.step) - 1 : (sequence.empty() ? 0 : sequence.size() - 1);
    for (std::size_t k = 0; k < goodMoves; ++k)
        scene.marks.push_back({at(graph, sequence[k]), at(graph, sequence[k + 1]), palette::kBluishGreen, 3.0,
                               Qt::SolidLine, QString::number(k + 1)});
    if (check.step > 0) {
        const int from = sequence[static_cast<std::size_t>(check.step) - 1];
        const int to = sequence[static_cast<std::size_t>(check.step)];
        // A vertex outside the graph has no place; the move is drawn to where it can be.
        const bool placed = from >= 1 && from <= graph.shownVertices && to >= 1 && to <= graph.shownVertices;
        if (placed)
            scene.marks.push_back({at(graph, from), at(graph, to), palette::kVermillion, 3.0, Qt::DashLine,
                                   QString::number(check.step)});
        for (const int v : {from, to})
            if (v >= 1 && v <= graph.shownVertices) {
                vertexOf(scene, v).outline = palette::kVermillion;
                vertexOf(scene, v).outlineWidth = 2.6;
            }
    }
    return scene;
}

}  // namespace grafokhod

// The pictures of the teaching windows, built from the graph they read.
#pragma once

#include <QString>

#include <optional>

#include "graph/fleury.h"
#include "graph/practice.h"
#include "graph/sequence_check.h"
#include "editing/teaching_graph.h"
#include "wording/vertex_names.h"
#include "ui/teaching/graph_view.h"

namespace grafokhod {

// The vertices as the graph's file names them, as the command line names
// them; by their numbers for a graph in numbers. It refers to graph.names.
VertexNames NamesOf(const TeachingGraph& graph);

// What the pointer resting on vertex v tells of it: the name another tool's
// file gives it, "Вершина 1 — в файле «A»"; empty for a graph in numbers.
QString VertexTip(const TeachingGraph& graph, int v);

// Vertices as circles with their numbers (or the names the graph's file
// gives them), edges as thin grey lines.
ViewScene PlainScene(const TeachingGraph& graph);

// Odd vertices in orange with a heavy outline, isolated ones faded, the
// pieces tinted when there are several.
ViewScene AnalysisScene(const TeachingGraph& graph);

// The edges of repeat drawn a second time beside their first line, dashed in
// reddish purple: the edges the shortest walk over every edge takes twice.
void AddRepeatedEdges(ViewScene& scene, const TeachingGraph& graph, const std::vector<Edge>& repeat);

// The walk at a state: walked edges in blue, heavy, with their order
// numbers; the current vertex filled vermillion, the trail start ringed.
// walkOrder is every edge the whole walk uses, in order (state.used is a
// prefix of it): the picture keeps its prefixes.
ViewScene WalkScene(const TeachingGraph& graph, const std::vector<int>& walkOrder, const WalkState& state);

// Fleury's run after `step` steps: walked edges and the walker as in
// WalkScene (walkOrder: the edge of every step of the run), the start ringed;
// the bridges of the edges left (by edge number - 1) dashed in reddish purple.
ViewScene FleuryScene(const TeachingGraph& graph, const std::vector<int>& walkOrder, std::size_t step,
                      const FleuryRun& run, const std::vector<bool>& bridges);

// A student's walk: walked edges numbered in blue, the current vertex filled
// blue, the start ringed, the bridges of the edges left dashed while warnings
// are on, the hint in bluish green, and, when flashRefused, the refused move
// in vermillion.
ViewScene PracticeScene(const TeachingGraph& graph, const Practice& practice, bool flashRefused);

// A checked sequence: the moves before the first wrong one walked and
// numbered as in WalkScene (on a long answer the latest moves only); the
// wrong one vermillion and dashed.
ViewScene CheckScene(const TeachingGraph& graph, const std::vector<int>& sequence, const SequenceCheck& check);

// "1 2 3", or "—" for none. A list longer than limit shows its last limit
// vertices after "…" and how many there are in all. Each as `names` names it.
QString NumberList(const std::vector<int>& values, std::size_t limit = 60, const VertexNames& names = {});

}  // namespace grafokhod

// The pictures of the teaching windows, built from the graph they read.
#pragma once

#include <QString>

#include <optional>

#include "graph/sequence_check.h"
#include "graph/teaching.h"
#include "ui/teaching/graph_view.h"

namespace grafokhod {

// Vertices as circles with their numbers, edges as thin grey lines.
ViewScene PlainScene(const TeachingGraph& graph);

// Odd vertices in orange with a heavy outline, isolated ones faded, the
// pieces tinted when there are several.
ViewScene AnalysisScene(const TeachingGraph& graph);

// The walk at a state: walked edges in blue, heavy, with their order
// numbers; the current vertex filled vermillion, the trail start ringed.
ViewScene WalkScene(const TeachingGraph& graph, const WalkState& state);

// A checked sequence: the moves before the first wrong one in bluish green,
// numbered; the wrong one vermillion and dashed.
ViewScene CheckScene(const TeachingGraph& graph, const std::vector<int>& sequence, const SequenceCheck& check);

// "1 2 3", or "—" for none.
QString NumberList(const std::vector<int>& values);

}  // namespace grafokhod

// The pictures of the teaching windows in words: the same facts each picture
// shows (the vertices, the edges by their ends, and what the window marks),
// as a screen reader reads them from the picture's accessible description.
#pragma once

#include <QString>

#include <vector>

#include "editing/teaching_graph.h"
#include "graph/fleury.h"
#include "graph/practice.h"
#include "graph/sequence_check.h"
#include "graph/walk.h"
#include "wording/vertex_names.h"

namespace grafokhod {

// "Вершины: от 1 до 4. Рёбра, всего 3: 1–2, 2–3, 3–4." — or that there are
// none. Here and below every vertex is named as the graph's file names it
// (by its number for a graph in numbers).
QString GraphInWords(const TeachingGraph& graph);

// The odd and isolated vertices and, when there are several, the pieces.
QString AnalysisMarksInWords(const Analysis& analysis, const VertexNames& names = {});

// The edges the shortest walk over every edge takes twice.
QString RepeatedEdgesInWords(const std::vector<Edge>& repeat, const VertexNames& names = {});

// The stack's search at a state: the edges walked in order, the current
// vertex and the trail's start.
QString WalkMarksInWords(const TeachingGraph& graph, const WalkState& state);

// Fleury's run after `step` steps: the walk so far, where it stands, the
// bridges of the edges left (by edge number - 1).
QString FleuryMarksInWords(const TeachingGraph& graph, std::size_t step, const FleuryRun& run,
                           const std::vector<bool>& bridges);

// A student's walk: in order, the start and the current vertex, the edges
// left, the bridges while warnings are on, the hint and the refused move.
QString PracticeMarksInWords(const TeachingGraph& graph, const Practice& practice);

// A checked answer: the right moves in order, the first wrong one, the edges
// never walked.
QString CheckMarksInWords(const TeachingGraph& graph, const std::vector<int>& sequence, const SequenceCheck& check);

}  // namespace grafokhod

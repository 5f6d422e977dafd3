// What the teaching pictures mark, in words: the sentences that follow a
// picture's vertices and edges in its accessible description (F2), each list
// shortened one way after kMostInWords items.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "graph/analysis.h"
#include "graph/arc_stack_walk.h"
#include "graph/edge.h"
#include "graph/fleury.h"
#include "graph/practice.h"
#include "graph/sequence_check.h"
#include "graph/walk.h"
#include "wording/vertex_names.h"

namespace grafokhod {

// Items of a list said before "… и ещё N": a longer list is not read to the end by anyone.
inline constexpr std::size_t kMostInWords = 100;

// The graph a picture shows, as its words need it: the edges by number (from
// 1) in the window's order, whether they are arcs, and how vertices are named.
struct WordedGraph {
    const std::vector<Edge>* edges = nullptr;
    bool directed = false;
    VertexNames names;
};

// " Нечётные вершины: 1, 4." (along the arrows, the vertices `marked` as
// unbalanced), the isolated vertices and, when there are several, the pieces.
std::string AnalysisMarksText(const Analysis& analysis, const std::vector<int>& marked, const VertexNames& names);

// The edges the shortest walk over every edge takes twice.
std::string RepeatedEdgesText(const std::vector<Edge>& repeat, const VertexNames& names, bool directed);

// The stack's search at a state: the edges walked in order, the current
// vertex and the trail's start.
std::string WalkMarksText(const WordedGraph& graph, const WalkState& state);

// The stack walk along the arrows: the arcs walked in order, the vertex on
// top of the stack and the start.
std::string ArcStackMarksText(const WordedGraph& graph, const ArcStackWalk& walk, const ArcStackState& state);

// Fleury's run after `step` steps: where it started and stands, the walk so
// far, the bridges of the edges left (their numbers).
std::string FleuryMarksText(const WordedGraph& graph, std::size_t step, const FleuryRun& run,
                            const std::vector<int>& bridges);

// A student's walk: the start and the current vertex, the walk, the edges
// left, the bridges while warnings are on, the hint and the refused move.
std::string PracticeMarksText(const WordedGraph& graph, const Practice& practice);

// A checked answer: the right moves in order, the first wrong one, the edges
// never walked.
std::string CheckMarksText(const WordedGraph& graph, const std::vector<int>& sequence, const SequenceCheck& check);

}  // namespace grafokhod

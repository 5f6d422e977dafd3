/*
 * Puts the teaching pictures into words by handing the graph and the window's state to the text
 * builders of wording/ and converting their result to QString. The functions keep no state; those
 * that describe a walk, a run or an answer share worded, which bundles the edges, the direction
 * and the vertex names.
 */
#include "ui/teaching/picture_description.h"

#include "graph/bridges.h"
#include "ui/teaching/scenes.h"
#include "ui/teaching/teaching_window.h"
#include "wording/marks_in_words.h"
#include "wording/picture_text.h"

namespace grafokhod {

namespace {

// The result points at the graph's own edge list, so it must not outlive the graph; the callers
// here use it within one expression.
WordedGraph worded(const TeachingGraph& graph)
{
    return {&graph.search.edges, graph.Directed(), NamesOf(graph)};
}

}  // namespace

QString GraphInWords(const TeachingGraph& graph)
{
    // A local, because its address is passed below; a graph without names passes null instead.
    const VertexNames names = NamesOf(graph);
    return toQString(GraphPictureText(graph.shownVertices, graph.search.edges, kMostInWords,
                                      graph.names.empty() ? nullptr : &names, graph.direction));
}

QString AnalysisMarksInWords(const Analysis& analysis, const VertexNames& names)
{
    return toQString(AnalysisMarksText(analysis, MarkedOdd(analysis), names));
}

QString RepeatedEdgesInWords(const std::vector<Edge>& repeat, const VertexNames& names, Direction direction)
{
    return toQString(RepeatedEdgesText(repeat, names, direction == Direction::Directed));
}

QString WalkMarksInWords(const TeachingGraph& graph, const WalkState& state)
{
    return toQString(WalkMarksText(worded(graph), state));
}

QString ArcStackMarksInWords(const TeachingGraph& graph, const ArcStackWalk& walk, const ArcStackState& state)
{
    return toQString(ArcStackMarksText(worded(graph), walk, state));
}

QString FleuryMarksInWords(const TeachingGraph& graph, std::size_t step, const FleuryRun& run,
                           const std::vector<bool>& bridges)
{
    // The flags are indexed by edge number - 1: true at index 1 stands for edge 2.
    return toQString(FleuryMarksText(worded(graph), step, run, BridgeNumbers(bridges)));
}

QString PracticeMarksInWords(const TeachingGraph& graph, const Practice& practice)
{
    return toQString(PracticeMarksText(worded(graph), practice));
}

QString CheckMarksInWords(const TeachingGraph& graph, const std::vector<int>& sequence, const SequenceCheck& check)
{
    return toQString(CheckMarksText(worded(graph), sequence, check));
}

}  // namespace grafokhod

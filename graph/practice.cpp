/*
 * Runs a practice walk in which a user crosses a graph's edges one vertex at a time, and judges
 * each step. Move either picks the start or looks for an edge to the asked vertex; the step is
 * then refused, with a note saying why, or recorded. The walk lives in walk_ (vertices), used_
 * (edge numbers from 1) and walked_ (flags by 0-based index), which change together, so walk_ is
 * one longer than used_ once started. bridges_ is derived from walked_ and must be recomputed
 * after each change to it. Undo takes back one step, while Restart clears the walk and its
 * counters.
 */
#include "graph/practice.h"

#include <utility>

#include "graph/analysis.h"
#include "graph/arcs_left.h"
#include "graph/bridges.h"

namespace grafokhod {

namespace {

PracticeNote saying(PracticeSaid said)
{
    PracticeNote note;
    note.said = said;
    return note;
}

}  // namespace

// Null for PracticeEnd::None, so a caller must test the result before using it as text.
const char* PracticeEndName(PracticeEnd end)
{
    switch (end) {
    case PracticeEnd::Cycle:
        return "cycle";
    case PracticeEnd::Path:
        return "path";
    case PracticeEnd::Stuck:
        return "stuck";
    case PracticeEnd::None:
        break;
    }
    return nullptr;
}

Practice::Practice(int n, std::vector<Edge> edges, bool warnings, Direction direction)
    : graph_(n, std::move(edges), direction),
      eulerPath_(false),
      warnings_(warnings)
{
    const Analysis verdict = EulerVerdict(graph_);
    eulerPath_ = verdict.verdict == Verdict::Path;
    // pathEnds is read only for a directed path; an undirected one takes its two ends from the odd
    // vertices instead.
    if (eulerPath_ && graph_.Directed())
        pathStart_ = verdict.pathEnds->first;
    resetWalk();
}

// ---- the rules ----------------------------------------------------------------------------------

MoveOutcome Practice::Move(int vertex)
{
    // An ignored move leaves the last note, refusal and mistake count as they were. Once end_ is
    // set every move is ignored until Undo or Restart clears it.
    if (graph_.Edges().empty() || end_ != PracticeEnd::None || vertex < 1 || vertex > graph_.Vertices())
        return MoveOutcome::Ignored;
    refused_.reset();
    return walk_.empty() ? pickStart(vertex) : walkTo(vertex);
}

MoveOutcome Practice::pickStart(int vertex)
{
    PracticeNote note;
    note.vertex = vertex;
    // In a directed graph Incident lists only leaving arcs, so a vertex that arcs merely enter is
    // refused here too.
    if (graph_.Incident(vertex).empty()) {
        note.said = PracticeSaid::NoEdgeAtStart;
        return refuse({0, vertex, 0}, note);
    }
    // Only an Euler path fixes where a walk over every edge can start.
    const auto anEnd = [&] {
        const std::vector<int>& odd = graph_.OddVertices();
        return graph_.Directed() ? vertex == pathStart_ : vertex == odd[0] || vertex == odd[1];
    };
    // The order of the tests matters: anEnd reads odd[0] and odd[1], which exist only once
    // eulerPath_ is known to hold.
    if (warnings_ && eulerPath_ && !anEnd()) {
        note.said = PracticeSaid::StartNotAnEnd;
        return refuse({0, vertex, 0}, note);
    }
    walk_.push_back(vertex);
    hint_ = {};
    note.said = PracticeSaid::Started;
    note_ = note;
    return MoveOutcome::Started;
}

MoveOutcome Practice::walkTo(int vertex)
{
    const int from = Current();
    // An unwalked copy is sought first. With edges 1 and 2 both joining 1-2 and edge 1 walked, a
    // move from 1 to 2 gets index 1, edge number 2; with both walked, the refusal names edge 1.
    const int index = lowestJoining(from, vertex, false);
    if (index < 0) {
        const int walked = lowestJoining(from, vertex, true);
        if (walked < 0)
            return refuse({from, vertex, 0}, noSuchEdge(from, vertex));
        return refuse({from, vertex, walked + 1}, walkedAlready(from, vertex));
    }
    PracticeNote why;
    if (warnings_ && ruleRefuses(index, from, why))
        return refuse({from, vertex, index + 1}, why);
    return walkEdge(index, vertex);
}

// No edge to walk from `from` to `to`: none joins them, or only arcs the other way do.
PracticeNote Practice::noSuchEdge(int from, int to) const
{
    PracticeNote note;
    // Walked arcs count as well, so the note still speaks of direction when the opposite arc has
    // been used.
    const bool reverse = lowestJoining(to, from, false) >= 0 || lowestJoining(to, from, true) >= 0;
    note.said = graph_.Directed() && reverse ? PracticeSaid::AgainstArrow : PracticeSaid::NoSuchEdge;
    note.from = from;
    note.to = to;
    return note;
}

// Fleury's rule: a bridge only when every edge left at the vertex is one.
// Along the arrows: no arc after which the arcs left can no longer all be
// walked, while they still can be.
bool Practice::ruleRefuses(int index, int from, PracticeNote& note) const
{
    if (graph_.Directed()) {
        if (!cutsOff(index, from))
            return false;
        note.said = PracticeSaid::CutsOff;
        note.from = from;
        note.to = graph_.OtherEnd(index, from);
        note.edge = index + 1;
        note.cutArcs = ArcsCutOffBy(graph_, walked_, index + 1);
        return true;
    }
    if (!bridges_[static_cast<std::size_t>(index)] || fleuryChoice(from).bridge)
        return false;
    note = bridgeRefusal(index, from);
    return true;
}

// False when the arcs left are already not all walkable, since no single arc can then be blamed.
// With arcs 1-2, 2-1 and 1-3 left at vertex 1, taking 1-3 strands the other two at 3, so it cuts
// off; taking 1-2 does not. The trial is made on a copy, leaving walked_ untouched.
bool Practice::cutsOff(int index, int from) const
{
    if (!ArcsLeftWalkableFrom(graph_, walked_, from))
        return false;
    std::vector<bool> after = walked_;
    after[static_cast<std::size_t>(index)] = true;
    return !ArcsLeftWalkableFrom(graph_, after, graph_.OtherEnd(index, from));
}

// Every copy of the edge from-to, each walked already.
PracticeNote Practice::walkedAlready(int from, int to) const
{
    PracticeNote note;
    note.said = PracticeSaid::WalkedAlready;
    note.from = from;
    note.to = to;
    // No test of walked_ is needed: walkTo comes here only after finding no unwalked copy.
    for (const int i : graph_.Incident(from))
        if (graph_.OtherEnd(i, from) == to)
            note.edges.push_back(i + 1);
    return note;
}

MoveOutcome Practice::refuse(const RefusedMove& move, PracticeNote why)
{
    refused_ = move;
    // Undo does not lower this count; only resetWalk returns it to zero.
    ++mistakes_;
    note_ = std::move(why);
    return MoveOutcome::Refused;
}

MoveOutcome Practice::walkEdge(int index, int to)
{
    const int from = Current();
    walked_[static_cast<std::size_t>(index)] = true;
    used_.push_back(index + 1);
    walk_.push_back(to);
    hint_ = {};
    findBridges();
    note_ = {};
    note_.from = from;
    note_.to = note_.vertex = to;
    note_.edge = index + 1;
    // Tested before the stuck case, because the last edge can also leave nothing at its far end.
    // Walking 1, 2, 3, 1 round a triangle uses 3 of 3 edges and ends as Cycle, not Stuck.
    if (used_.size() == graph_.Edges().size()) {
        end_ = to == Start() ? PracticeEnd::Cycle : PracticeEnd::Path;
        note_.said = PracticeSaid::Finished;
        return MoveOutcome::Finished;
    }
    // With edges 1-2 and 2-3, going from 2 to 1 uses one edge of two and leaves none at 1, so the
    // walk is stuck.
    if (edgesLeftAt(to) == 0) {
        end_ = PracticeEnd::Stuck;
        note_.said = PracticeSaid::Stuck;
        return MoveOutcome::Stuck;
    }
    note_.said = PracticeSaid::Walked;
    return MoveOutcome::Walked;
}

// Incident is ascending, so the first match is the lowest; -1 when there is none. In a directed
// graph only arcs from a to b match.
int Practice::lowestJoining(int a, int b, bool walked) const
{
    for (const int i : graph_.Incident(a))
        if (walked_[static_cast<std::size_t>(i)] == walked && graph_.OtherEnd(i, a) == b)
            return i;
    return -1;
}

// Along arrows, the lowest unwalked arc that cuts nothing off, or the lowest unwalked one if each
// does. The edge is -1 when no arc is left at v, so callers come here only with an edge still to
// walk.
FleuryChoice Practice::fleuryChoice(int v) const
{
    const IncidentEdges incident = graph_.Incident(v);
    if (graph_.Directed()) {
        int lowest = -1;
        for (const int e : incident) {
            if (walked_[static_cast<std::size_t>(e)])
                continue;
            if (!cutsOff(e, v))
                return {e, false};
            if (lowest < 0)
                lowest = e;
        }
        return {lowest, false};
    }
    return ChooseFleuryEdge(
        incident.begin(), incident.end(), [this](int e) { return !walked_[static_cast<std::size_t>(e)]; },
        [this](int e) { return bridges_[static_cast<std::size_t>(e)]; });
}

int Practice::edgesLeftAt(int v) const
{
    int left = 0;
    for (const int i : graph_.Incident(v))
        left += !walked_[static_cast<std::size_t>(i)];
    return left;
}

// What crossing the bridge would leave behind for good: the part on this side and its edges.
PracticeNote Practice::bridgeRefusal(int index, int from) const
{
    const std::vector<int> cut = CutOffBy(graph_, walked_, index + 1, from);
    int edgesCut = 0;
    std::vector<bool> inCut(static_cast<std::size_t>(graph_.Vertices()) + 1, false);
    for (const int v : cut)
        inCut[static_cast<std::size_t>(v)] = true;
    // Testing the first end is enough: apart from the bridge itself, an unwalked edge has both
    // ends on the same side.
    for (std::size_t i = 0; i < graph_.Edges().size(); ++i)
        edgesCut +=
            !walked_[i] && static_cast<int>(i) != index && inCut[static_cast<std::size_t>(graph_.Edges()[i].first)];
    PracticeNote note;
    note.said = PracticeSaid::Bridge;
    note.from = from;
    note.to = graph_.OtherEnd(index, from);
    note.edge = index + 1;
    note.cut = cut;
    note.cutEdges = edgesCut;
    return note;
}

// ---- undo, restart, hints, warnings --------------------------------------------------------------

bool Practice::Undo()
{
    if (walk_.empty()) {
        if (!graph_.Edges().empty())
            note_ = saying(PracticeSaid::NothingToUndo);
        return false;
    }
    refused_.reset();
    hint_ = {};
    end_ = PracticeEnd::None;
    // Only the start is left to take back, and no edge flag changes, so bridges_ stays valid.
    if (used_.empty()) {
        walk_.clear();
        note_ = saying(PracticeSaid::StartUndone);
        return true;
    }
    const int index = used_.back() - 1;
    used_.pop_back();
    walk_.pop_back();
    walked_[static_cast<std::size_t>(index)] = false;
    findBridges();
    note_ = saying(PracticeSaid::Undone);
    note_.vertex = Current();
    // These are the ends as stored, not as walked: edge (1, 2) crossed from 2 to 1 is reported as
    // from 1 to 2, with vertex 2 current again.
    note_.from = graph_.Edges()[static_cast<std::size_t>(index)].first;
    note_.to = graph_.Edges()[static_cast<std::size_t>(index)].second;
    note_.edge = index + 1;
    return true;
}

void Practice::Restart()
{
    resetWalk();
    // Set after resetWalk, which replaces the whole note.
    note_.restarted = !graph_.Edges().empty();
}

void Practice::resetWalk()
{
    walk_.clear();
    used_.clear();
    // Must precede findBridges, which reads one flag per edge; the constructor's call is what
    // first sizes it.
    walked_.assign(graph_.Edges().size(), false);
    findBridges();
    hint_ = {};
    refused_.reset();
    mistakes_ = 0;
    hints_ = 0;
    end_ = PracticeEnd::None;
    note_ = prompt();
}

// The bridges of the edges left, for an undirected graph; none for a directed one.
void Practice::findBridges()
{
    // Filled rather than left empty, so bridges_ keeps one entry per edge.
    if (graph_.Directed())
        bridges_.assign(graph_.Edges().size(), false);
    else
        bridges_ = BridgesOfRemaining(graph_, walked_);
}

PracticeNote Practice::prompt() const
{
    return saying(graph_.Edges().empty() ? PracticeSaid::NoEdges : PracticeSaid::Prompt);
}

void Practice::SayGraphChanged()
{
    note_.graphChanged = true;
}

bool Practice::Hint()
{
    if (graph_.Edges().empty())
        return false;
    refused_.reset();
    if (end_ != PracticeEnd::None) {
        note_ = saying(end_ == PracticeEnd::Stuck ? PracticeSaid::NoHintStuck : PracticeSaid::NoHintDone);
        return false;
    }
    // Counted only when a hint is really given; a finished or stuck walk returns above.
    ++hints_;
    note_ = {};
    if (walk_.empty()) {
        hint_ = {graph_.Directed() ? ArcWalkStart(graph_) : FleuryStart(graph_), 0};
        note_.said = PracticeSaid::HintStart;
        note_.vertex = hint_.vertex;
        return true;
    }
    const int from = Current();
    // An edge is sure to be left here: a start without edges is refused, and a step that leaves
    // none sets end_.
    const FleuryChoice choice = fleuryChoice(from);
    hint_ = {0, choice.edge + 1};
    note_.said = PracticeSaid::HintEdge;
    note_.from = from;
    note_.to = graph_.OtherEnd(choice.edge, from);
    note_.edge = choice.edge + 1;
    note_.bridge = choice.bridge;
    note_.edgesLeftAt = edgesLeftAt(from);
    return true;
}

// Steps already walked are not judged again, and the walk and its counters stay.
void Practice::SetWarnings(bool on)
{
    warnings_ = on;
    refused_.reset();
    note_ = saying(on ? PracticeSaid::WarningsOn : PracticeSaid::WarningsOff);
}

// ---- what the walk leaves ------------------------------------------------------------------------

std::vector<int> Practice::Remaining() const
{
    std::vector<int> left;
    for (std::size_t i = 0; i < graph_.Edges().size(); ++i)
        if (!walked_[i])
            left.push_back(static_cast<int>(i) + 1);
    return left;
}

bool Practice::ArcsLeftWalkable() const
{
    // Before a start there is no current vertex to test from, so a directed graph answers true; an
    // undirected one answers false throughout.
    return graph_.Directed() && (walk_.empty() || ArcsLeftWalkableFrom(graph_, walked_, Current()));
}

std::vector<int> Practice::Bridges() const
{
    return BridgeNumbers(bridges_);
}

}  // namespace grafokhod

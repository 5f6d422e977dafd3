// A student's own walk over the edges, move by move: each move taken or
// refused with the facts of its reason, undo, starting over and hints. Keeps
// Fleury's rule (no bridge of the edges left while an edge that is not one
// leaves the vertex) and, on a graph with an Euler path, a start at one of
// its ends, while warnings are on. On a directed graph a move goes along an
// arc only, and the rule is exact: while the arcs left can all be walked
// from where the student stands, no move after which they no longer can;
// on a graph with an Euler path, the start at the path's start.
#pragma once

#include <optional>
#include <vector>

#include "graph/fleury.h"
#include "graph/graph.h"

namespace grafokhod {

// How the walk stands: going on, every edge walked (back at the start or
// elsewhere), or edges left but none at the vertex reached.
enum class PracticeEnd { None, Cycle, Path, Stuck };

// "cycle", "path", "stuck"; nullptr for None.
const char* PracticeEndName(PracticeEnd end);

enum class MoveOutcome {
    Ignored,  // nothing changed: no such vertex, no edges, or the walk has ended
    Refused,  // nothing changed but the mistakes and the message
    Started,  // the start picked
    Walked,  // an edge walked, more to go
    Finished,  // the last edge walked
    Stuck,  // an edge walked; edges left, none at the vertex reached
};

// The move last refused: from 0 for a refused start; edge the lowest-numbered
// edge joining from and to (walked already, or a bridge), 0 when none does.
struct RefusedMove {
    int from = 0;
    int to = 0;
    int edge = 0;
};

// The last hint while it applies: a start vertex, or the edge to walk next.
struct PracticeHint {
    int vertex = 0;
    int edge = 0;
};

// What the practice said last, as facts; the line itself is worded above
// this library. Vertices and edge numbers (from 1) as the kind needs them.
enum class PracticeSaid {
    Prompt,  // pick a start
    NoEdges,  // the graph has no edges
    Started,  // vertex: the start
    StartUndone,  // the start taken back, then the prompt
    NoEdgeAtStart,  // vertex: a start without edges, refused
    StartNotAnEnd,  // vertex: a start that is no end of the Euler path (directed: not its start), refused
    NoSuchEdge,  // from, to: no edge joins them (a loop when equal), refused
    AgainstArrow,  // from, to: only arcs to -> from join them, refused (directed)
    WalkedAlready,  // from, to: every edge joining them is walked, refused; edges: their numbers
    Bridge,  // from, to, edge: a bridge while another edge is none, refused; cut: the vertices left behind, cutEdges
    CutsOff,  // from, to, edge: an arc after which the arcs left cannot all be walked, refused; cutArcs (directed)
    Walked,  // from, to, edge: walked, more to go
    Finished,  // the last edge walked
    Stuck,  // vertex: reached with no edge left there, though edges are left
    NothingToUndo,  // undo before the start
    Undone,  // from, to, edge: taken back (from the vertex now current)
    HintStart,  // vertex: the start hinted
    HintEdge,  // from, to, edge: the edge hinted; bridge, edgesLeftAt: how many edges are left at from (directed: out)
    NoHintStuck,  // no hint: stuck
    NoHintDone,  // no hint: every edge walked
    WarningsOn,
    WarningsOff,
};

struct PracticeNote {
    PracticeSaid said = PracticeSaid::Prompt;
    bool restarted = false;  // said after starting over
    bool graphChanged = false;  // said after the graph was replaced
    int vertex = 0;
    int from = 0, to = 0, edge = 0;
    bool bridge = false;
    int edgesLeftAt = 0;
    std::vector<int> edges;  // WalkedAlready: the copies joining from and to
    std::vector<int> cut;  // Bridge: the vertices crossing it leaves behind, ascending
    int cutEdges = 0;  // Bridge: the edges left at them, the bridge not counted
    std::vector<int> cutArcs;  // CutsOff: the arcs left that the move would put out of reach, ascending
};

class Practice {
public:
    // The graph on vertices 1..n (widened to the largest edge end) with its
    // edges in list order, numbered from 1; loops and repeated edges allowed;
    // directed: each edge an arc from its first end to its second.
    // Throws std::invalid_argument for an edge end below 1.
    explicit Practice(int n = 0, std::vector<Edge> edges = {}, bool warnings = true,
                      Direction direction = Direction::Undirected);

    // A click on a vertex: the first picks the start, each later one walks
    // the lowest-numbered edge not yet walked from the current vertex to it
    // (directed: the lowest-numbered arc from the current vertex to it).
    MoveOutcome Move(int vertex);
    // Takes back the last edge walked, or the start when none is.
    bool Undo();
    // Back to no start, every count zero.
    void Restart();
    // Marks one allowed next step and counts it; false, uncounted, when the
    // walk has ended or the graph has no edges.
    bool Hint();
    void SetWarnings(bool on);
    // The note says first that the graph was replaced by this one.
    void SayGraphChanged();

    int Vertices() const { return graph_.Vertices(); }
    // The graph's odd vertices, ascending; whether its edges make an Euler
    // path (connected, exactly two odd vertices).
    const std::vector<int>& OddVertices() const { return graph_.OddVertices(); }
    bool Directed() const { return graph_.Directed(); }
    // A directed graph's Euler path: its start; 0 when it has none.
    int PathStart() const { return pathStart_; }
    const std::vector<Edge>& Edges() const { return graph_.Edges(); }
    bool Warnings() const { return warnings_; }
    int Start() const { return walk_.empty() ? 0 : walk_.front(); }
    int Current() const { return walk_.empty() ? 0 : walk_.back(); }
    const std::vector<int>& Walk() const { return walk_; }
    const std::vector<int>& Used() const { return used_; }
    // Edge numbers not yet walked, ascending.
    std::vector<int> Remaining() const;
    // Directed: whether one walk along the arrows from the current vertex can
    // still take every arc left (true before the start; false when undirected).
    bool ArcsLeftWalkable() const;
    // The edges not yet walked that are bridges of the edges not yet walked,
    // ascending; none in a directed graph, whose rule is not about bridges.
    std::vector<int> Bridges() const;
    bool IsBridge(int edge) const { return bridges_.at(static_cast<std::size_t>(edge) - 1); }
    const PracticeHint& HintShown() const { return hint_; }
    const std::optional<RefusedMove>& Refused() const { return refused_; }
    int Mistakes() const { return mistakes_; }
    int Hints() const { return hints_; }
    PracticeEnd End() const { return end_; }
    const PracticeNote& Note() const { return note_; }

private:
    MoveOutcome pickStart(int vertex);
    MoveOutcome walkTo(int vertex);
    MoveOutcome refuse(const RefusedMove& move, PracticeNote why);
    MoveOutcome walkEdge(int index, int to);
    // The 0-based index of the lowest-numbered edge joining a and b, walked
    // or not as asked; -1 when there is none.
    int lowestJoining(int a, int b, bool walked) const;
    // Fleury's choice at v (edge -1 when none is left there); on a directed
    // graph, the lowest-numbered arc left out of v that the rule allows.
    FleuryChoice fleuryChoice(int v) const;
    // Whether warnings refuse walking edge index from `from`; why into note.
    bool ruleRefuses(int index, int from, PracticeNote& note) const;
    // Whether the directed rule refuses walking arc index from `from`.
    bool cutsOff(int index, int from) const;
    PracticeNote noSuchEdge(int from, int to) const;
    void findBridges();
    int edgesLeftAt(int v) const;
    PracticeNote walkedAlready(int from, int to) const;
    PracticeNote bridgeRefusal(int index, int from) const;
    PracticeNote prompt() const;
    void resetWalk();

    Graph graph_;
    bool eulerPath_;
    int pathStart_ = 0;
    bool warnings_;
    std::vector<int> walk_;
    std::vector<int> used_;
    std::vector<bool> walked_;
    std::vector<bool> bridges_;  // of the edges not yet walked, by edge number - 1
    PracticeHint hint_;
    std::optional<RefusedMove> refused_;
    int mistakes_ = 0;
    int hints_ = 0;
    PracticeEnd end_ = PracticeEnd::None;
    PracticeNote note_;
};

}  // namespace grafokhod

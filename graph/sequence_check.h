// A student's answer: a vertex sequence read from text, and whether it walks
// every edge of the graph exactly once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "graph/analysis.h"
#include "graph/edge.h"
#include "graph/graph.h"

namespace grafokhod {

// The vertex numbers of text, separated by blanks, commas, hyphens, dashes
// or arrows ("1 2 3 1", "1-2-3-1", "1 → 2 → 3 → 1"). Anything else, or a
// number above 2147483647, leaves numbers empty and error naming it.
struct SequenceParseError {
    enum class Kind {
        NotNumber,  // a character that is neither a digit nor a separator
        TooLarge,  // a number above 2147483647
    };
    Kind kind = Kind::NotNumber;
    std::string text;  // the character or the number, as written
};
// The longest sequence text read, in bytes: a walk over the most edges a
// file holds (100,000) has 100,001 vertices, which fit with a separator as
// wide as " → " each; a longer text is no answer to any graph and is refused
// without being read whole.
inline constexpr std::size_t kLongestSequenceText = std::size_t{1} << 20;

struct ParsedSequence {
    std::vector<int> numbers;
    std::optional<SequenceParseError> error;
};
ParsedSequence ParseSequence(const std::string& text);

enum class SequenceFault {
    None,  // correct
    TooShort,  // fewer than two vertices: never correct, no wrong move
    NotInGraph,  // move `step` leads from or to a vertex outside 1..n
    NoSuchEdge,  // move `step` has no edge to walk
    AgainstArrow,  // move `step` goes against an arc: the graph has arcs `to` -> `from` only
    AlreadyWalked,  // move `step` walks an edge every copy of which is walked already
    EdgesLeft,  // every move is fine, but `unwalked` edges remain
};

struct SequenceCheck {
    bool correct = false;
    std::optional<Verdict> kind;  // Cycle (first vertex equals the last) or Path, when correct
    SequenceFault fault = SequenceFault::None;
    int step = 0;  // the first wrong move, from 1 (move k goes from vertex k to k + 1); 0 for none
    int from = 0, to = 0;  // that move's vertices
    int outside = 0;  // for NotInGraph, the one of them outside 1..n
    std::vector<int> unwalked;  // edge numbers (from 1) never walked, ascending
};

// Checks sequence against the graph on vertices 1..n with edges (a repeated
// edge may be walked as often as it occurs; walked edges are matched to its
// earliest copies). Directed: each edge an arc from its first end to its
// second, walked along the arrow only. O(m + length).
SequenceCheck CheckSequence(int n, const std::vector<Edge>& edges, const std::vector<int>& sequence,
                            Direction direction = Direction::Undirected);

}  // namespace grafokhod

// A linear pass over DOT text before Graphviz's parser sees it, holding no
// more than a few tokens at a time: cgraph's lexer takes time growing with
// the square of a token's length, its parser overflows on an edge chain of a
// few thousand edges, and it builds every edge a statement makes, however
// many (an edge between two subgraphs joins each vertex of one to each of
// the other: "{1 … 99} -- {1 … 99}" is 9,801 edges). The pass refuses an
// over-long token and a file whose statements make too many edges at once,
// and says where to cut long chains into statements of at most
// kDotChainPiece edges, which read as the same edges.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace grafokhod {

// The longest name, quoted string, HTML label or comment read.
inline constexpr std::size_t kDotTokenLimit = 16384;
// The longest edge chain handed to the parser in one statement.
inline constexpr std::size_t kDotChainPiece = 1000;

// A cut of a long chain: `insert` goes into the text before offset `at`.
struct DotCut {
    std::size_t at;
    std::string insert;
};

// Where the long chains of text are cut ("a -- … -- j -- … -- k" reads as
// "a -- … -- j ;j -- … -- k", every kDotChainPiece edges). Throws
// FormatError naming the line at a token longer than kDotTokenLimit, and
// where the edges made so far pass kMostEdges: each edge operator counts the
// vertices on its left times those on its right, a subgraph's vertices as
// often as they are named in it (never fewer than cgraph makes).
std::vector<DotCut> ScanDot(std::string_view text);

}  // namespace grafokhod

// A linear pass over DOT text before Graphviz's parser sees it: cgraph's
// lexer takes time growing with the square of a token's length, and its
// parser overflows on an edge chain of a few thousand edges. The pass
// refuses an over-long token at once and cuts long chains into statements
// of at most kChainPiece edges, which read as the same edges.
#pragma once

#include <cstddef>
#include <string>

namespace grafokhod {

// The longest name, quoted string, HTML label or comment read.
inline constexpr std::size_t kDotTokenLimit = 16384;
// The longest edge chain handed to the parser in one statement.
inline constexpr std::size_t kDotChainPiece = 1000;

// The text with long chains cut ("a -- b -- … -- k" becomes
// "a -- … -- j ;j -- … -- k" every kDotChainPiece edges). A token longer
// than kDotTokenLimit throws FormatError naming its line.
std::string PrepareDot(const std::string& text);

}  // namespace grafokhod

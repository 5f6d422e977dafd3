#pragma once

// Why another tool's file, or the graph it holds, cannot be read: each
// sentence made from what the reader found (a line, a count, a cell).
#include <cstddef>
#include <string>

namespace grafokhod {

// "строка 3: <what>": where in the file the fault is.
std::string AtLine(long long line, const std::string& what);

// "в файле больше 100000 рёбер".
std::string TooManyEdgesText(std::size_t most);
// A DOT edge to a subgraph counts an edge to each of its vertices.
std::string SubgraphEdgesText(std::size_t most);
// A DOT word or comment longer than the reader takes.
std::string TooLongTokenText(std::size_t most);
// cgraph's syntax error at a line, near the text it names (empty: none).
std::string DotSyntaxText(const std::string& near);
// cgraph's own message where it names no line; empty, no graph at all.
std::string DotErrorText(const std::string& message);
// expat's reason for a file that is not well-formed XML.
std::string XmlErrorText(const std::string& reason);

// An edge-list line with more than two words.
std::string EdgeLineWordsText(std::size_t words);
// CSV: cell `index` (from 1) is not an edge count from 0 to most.
std::string CellNotCountText(std::size_t index, const std::string& cell, int most);
std::string MatrixTooLargeText(long long rows, int most);
std::string MatrixNotSquareText(std::size_t values, std::size_t rows);
// Cell `row` of line `column` differs from cell `column` of line `row`.
std::string MatrixNotSymmetricText(int row, int column);

// More vertices than a graph file holds.
std::string TooManyVerticesText(int n, int most);
// A second loop at a vertex, a second edge between two, named as shown.
std::string RepeatedLoopText(const std::string& vertex);
std::string RepeatedEdgeText(const std::string& from, const std::string& to);

// A file whose suffix names no format the step takes: the suffixes it
// takes, as SuffixList gives them. Unknown: a format asked for (--import,
// --export); unread: a file given to read; the de Bruijn graph's file.
std::string UnknownFormatText(const std::string& suffixes);
std::string UnreadFormatText(const std::string& suffixes);
std::string DeBruijnFormatText(const std::string& suffixes);

// A repeated edge a picture cannot show, said as `repeated`: what would
// make the file a graph that can be drawn.
std::string RepeatedInPictureText(const std::string& repeated);

// A form that reads only graph files (option) given another file: what
// makes a graph file of it; with command, the command that does it.
std::string OnlyGraphFilesText(const std::string& option, const std::string& suffixes);
std::string OnlyGraphFilesCommandText(const std::string& option, const std::string& command);

}  // namespace grafokhod

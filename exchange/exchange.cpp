/*
 * Turns edge-list and CSV text into a NamedGraph, numbers its vertices, packs the result into a
 * GraphFile, and writes numbered graphs back out as text. The readers feed NamedGraph through
 * Vertex and AddEdge, so vertices are numbered by first appearance and the edge limit holds in one
 * place. NumberVertices then maps those indexes to numbers from 1, and StoreGraph puts the edges
 * into a matrix that holds each pair once. SubdivideRepeats has to run before StoreGraph when a
 * graph with repeated edges is to be kept. The writers take numbered edges in the order given.
 */
#include "exchange/exchange.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "exchange/file_text.h"
#include "model/convert.h"
#include "wording/format_errors.h"
#include "wording/phrases.h"
#include "wording/vertex_names.h"

namespace grafokhod {

namespace {

// Splits text into lines without their line ends ("\n", "\r\n").
std::vector<std::string_view> linesOf(std::string_view text)
{
    // The views point into text, so it must outlive the result. The loop stops once start reaches
    // the end, so a final newline adds no empty line: "a\nb\n" gives two lines, while "a\n\nb"
    // gives three.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Strips spaces and tabs at both ends without copying; text of blanks alone gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

// Looks name up, or adds it, through two indexes: byNumber_ is a shortcut for small numbers,
// index_ holds every name. The result is a position in names and stays valid, since names are only
// appended here.
std::size_t NamedGraph::Vertex(const std::string& name)
{
    // Most files number their vertices: those names skip the hash.
    constexpr int kMostNumbered = 4096;
    // Four characters are enough for the largest number kept in the shortcut, 4095; longer names
    // go straight to the hash.
    const int number = name.size() <= 4 ? CanonicalNumber(name) : 0;
    if (number > 0 && number < kMostNumbered && static_cast<std::size_t>(number) < byNumber_.size() &&
        byNumber_[static_cast<std::size_t>(number)] != std::string::npos)
        return byNumber_[static_cast<std::size_t>(number)];
    // emplace leaves an existing entry alone, so at->second is the old index for a known name and
    // the new last index otherwise. names grows only in the second case, which keeps both in step.
    const auto [at, added] = index_.emplace(name, names.size());
    if (added)
        names.push_back(name);
    if (number > 0 && number < kMostNumbered) {
        // The table grows to the largest number met, and the gaps are filled with npos: after "5"
        // comes first, slots 0 to 4 still read as not seen.
        if (byNumber_.size() <= static_cast<std::size_t>(number))
            byNumber_.resize(static_cast<std::size_t>(number) + 1, std::string::npos);
        byNumber_[static_cast<std::size_t>(number)] = at->second;
    }
    return at->second;
}

void NamedGraph::AddEdge(const std::string& a, const std::string& b)
{
    // Tested before either name is looked up, so a refused edge leaves no new vertices behind.
    // Edge number 100000 is accepted and the next one throws.
    if (edges.size() >= kMostEdges)
        throw FormatError(TooManyEdgesText(kMostEdges));
    // A statement of its own, because C++ does not fix the order in which two calls in one
    // argument list run, and the numbering would then depend on the compiler.
    const std::size_t first = Vertex(a);  // a is numbered before b
    edges.emplace_back(first, Vertex(b));
}

// Walks the text once and reuses one word list for every line. One word is a vertex, two are an
// edge, more are refused; a line with none adds nothing but still counts towards the line number
// in messages.
NamedGraph ReadEdgeList(const std::string& bytes)
{
    NamedGraph graph;
    const FileText file(bytes);
    const std::string_view text = file.View();
    std::vector<std::string> words;
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        ++lineNumber;
        // Words up to a "#", split at blanks and tabs (a line's CR is a blank too).
        words.clear();
        for (std::size_t i = start; i < end && text[i] != '#';) {
            // The search runs over the whole text, not just this line, so a line of trailing
            // blanks finds a word beyond end. The test word >= end catches that, and npos too, as
            // it is the largest value.
            const std::size_t word = text.find_first_not_of(" \t\r", i);
            if (word >= end || text[word] == '#')
                break;
            // A "#" ends a word even with no blank before it: "1 2#note" is the edge 1–2.
            std::size_t after = word;
            while (after < end && text[after] != ' ' && text[after] != '\t' && text[after] != '\r' &&
                   text[after] != '#')
                ++after;
            words.emplace_back(text.substr(word, after - word));
            i = after;
        }
        if (words.size() == 1)
            graph.Vertex(words[0]);
        else if (words.size() == 2)
            graph.AddEdge(words[0], words[1]);
        else if (words.size() > 2)
            throw FormatError(AtLine(lineNumber, EdgeLineWordsText(words.size())));
        start = end + 1;
    }
    return graph;
}

namespace {

// The most edges one CSV cell may count.
constexpr int kMostEdgesInCell = 1000;

// One row of a CSV matrix: the edge count of each cell.
std::vector<std::uint16_t> csvRow(std::string_view line, char separator, int lineNumber)
{
    std::vector<std::uint16_t> row;
    for (std::size_t start = 0; start < line.size();) {
        std::size_t end = line.find(separator, start);
        if (end == std::string_view::npos)
            end = line.size();
        const std::string cell(trimmed(line.substr(start, end - start)));
        // A zero from CanonicalNumber is taken as "not a number", so the text "0" has to be
        // recognised first. The upper limit of 1000 is tested before the cast, so an accepted
        // count fits in 16 bits.
        const int count = cell == "0" ? 0 : CanonicalNumber(cell);
        if ((count == 0 && cell != "0") || count > kMostEdgesInCell)
            throw FormatError(AtLine(lineNumber, CellNotCountText(row.size() + 1, cell, kMostEdgesInCell)));
        row.push_back(static_cast<std::uint16_t>(count));
        start = end + 1;
    }
    // For "0,1," the loop ends after the second cell, as start is then the line's length, and the
    // empty third cell would pass unnoticed.
    if (!line.empty() && line.back() == separator)
        throw FormatError(AtLine(lineNumber, "лишний разделитель в конце строки"));
    return row;
}

}  // namespace

// The lines of text that hold more than blanks, counted without copying them.
static std::size_t filledLines(std::string_view text)
{
    std::size_t count = 0;
    bool filled = false;
    for (const char ch : text) {
        if (ch == '\n') {
            count += filled;
            filled = false;
        } else if (ch != ' ' && ch != '\t' && ch != '\r') {
            filled = true;
        }
    }
    // Adds the last line when no newline closes it: "0,1\n1,0" counts 1 in the loop and 1 here.
    return count + filled;
}

namespace {

// The cells of a square CSV matrix, each an edge count.
std::vector<std::vector<std::uint16_t>> csvCells(const std::string& bytes)
{
    // Kept until the function returns, as text and every view in lines refer to its content.
    const FileText file(bytes);
    const std::string_view text = file.View();
    // A matrix larger than any graph file holds is refused before it is read:
    // its square could take gigabytes.
    if (const std::size_t rows = filledLines(text); rows > static_cast<std::size_t>(kFileMatrixSide))
        throw FormatError(MatrixTooLargeText(static_cast<long long>(rows), kFileMatrixSide));
    std::vector<std::string_view> lines = linesOf(text);
    // Only blank lines at the end are dropped. One in the middle stays a row, so the rows keep
    // their line numbers in the text.
    while (!lines.empty() && trimmed(lines.back()).empty())
        lines.pop_back();
    if (lines.empty())
        throw FormatError("в файле нет матрицы");
    // The first line decides for the whole file: one semicolon there makes semicolons the
    // separator everywhere. A 1 x 1 matrix has no separator, and either choice reads it.
    const char separator = lines.front().find(';') != std::string::npos ? ';' : ',';
    const std::size_t n = lines.size();
    std::vector<std::vector<std::uint16_t>> matrix(n);
    for (std::size_t r = 0; r < n; ++r) {
        matrix[r] = csvRow(lines[r], separator, static_cast<int>(r) + 1);
        if (matrix[r].size() != n)
            throw FormatError(AtLine(static_cast<long long>(r) + 1, MatrixNotSquareText(matrix[r].size(), n)));
    }
    return matrix;
}

// The graph with vertices 1..n of an n x n matrix.
NamedGraph numberedVertices(std::size_t n)
{
    // Naming every vertex up front keeps those whose row is all zeros, and gives vertex v the
    // index v - 1.
    NamedGraph graph;
    for (std::size_t v = 1; v <= n; ++v)
        graph.Vertex(IntToStr(static_cast<int>(v)));
    return graph;
}

}  // namespace

NamedGraph ReadCsvMatrix(const std::string& bytes)
{
    const std::vector<std::vector<std::uint16_t>> matrix = csvCells(bytes);
    const std::size_t n = matrix.size();
    NamedGraph graph = numberedVertices(n);
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = r; c < n; ++c) {
            if (matrix[r][c] != matrix[c][r])
                throw FormatError(AtLine(static_cast<long long>(c) + 1,
                                         MatrixNotSymmetricText(static_cast<int>(r) + 1, static_cast<int>(c) + 1)));
            // A count of k is k edges between the pair; on the diagonal, k loops.
            for (int k = 0; k < matrix[r][c]; ++k)
                graph.AddEdge(IntToStr(static_cast<int>(r) + 1), IntToStr(static_cast<int>(c) + 1));
        }
    return graph;
}

NamedGraph ReadCsvArcs(const std::string& bytes)
{
    const std::vector<std::vector<std::uint16_t>> matrix = csvCells(bytes);
    const std::size_t n = matrix.size();
    NamedGraph graph = numberedVertices(n);
    graph.directed = true;
    // Visits both halves of the matrix without comparing them: a 1 in row 1, column 2 and another
    // in row 2, column 1 make two arcs, where ReadCsvMatrix makes one edge.
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = 0; c < n; ++c)
            for (int k = 0; k < matrix[r][c]; ++k)
                graph.AddEdge(IntToStr(static_cast<int>(r) + 1), IntToStr(static_cast<int>(c) + 1));
    return graph;
}

namespace {

// Whether text is a whole number: an optional minus and digits.
bool wholeNumber(const std::string& text)
{
    // Counts the sign as a prefix, so "-" alone and the empty text fail the size test.
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

// Orders whole numbers by value, however many digits they have; equal
// values by their texts ("7" before "07").
bool byValue(const std::string& a, const std::string& b)
{
    const bool negativeA = a[0] == '-';
    const bool negativeB = b[0] == '-';
    if (negativeA != negativeB)
        return negativeA;
    const auto digits = [](const std::string& text) {
        // Drops the sign and leading zeros: "-007" becomes "7", and "0" or "000" becomes empty,
        // shorter than any other value.
        const std::size_t from = text.find_first_not_of("-0");
        return from == std::string::npos ? std::string() : text.substr(from);
    };
    const std::string da = digits(a), db = digits(b);
    if (da != db) {
        // With leading zeros gone, more digits mean a larger size, so "99" comes before "100"
        // without conversion that could overflow. Negative numbers turn the answer round: "-12"
        // comes before "-3".
        const bool smaller = da.size() != db.size() ? da.size() < db.size() : da < db;
        return negativeA ? !smaller : smaller;
    }
    return a < b;
}

// Every name a whole number, not all of them vertex numbers 1..99: numbered
// 1..n in ascending order of value (a 0-based list becomes 1-based).
bool numberByValue(const std::vector<std::string>& names)
{
    // One name that is not a whole number rules this numbering out. Names 0, 1, 2 qualify because
    // 0 lies outside 1..99; names 5 and 7 do not, and keep their numbers.
    bool allInRange = true;
    for (const std::string& name : names) {
        if (!wholeNumber(name))
            return false;
        const int own = CanonicalNumber(name);
        allInRange = allInRange && own >= 1 && own <= kFileMatrixSide;
    }
    return !names.empty() && !allInRange;
}

}  // namespace

NumberedGraph NumberVertices(const NamedGraph& graph)
{
    NumberedGraph numbered;
    // Maps an index in graph.names to the vertex number, from 1; both branches fill every entry.
    std::vector<int> number(graph.names.size(), 0);
    if (numberByValue(graph.names)) {
        numbered.byValue = true;
        std::vector<std::size_t> order(graph.names.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Sorts indexes rather than names, then inverts the order. Names "10", "0", "5" sort as
        // indexes 1, 2, 0, so number becomes 3, 1, 2.
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return byValue(graph.names[a], graph.names[b]); });
        for (std::size_t k = 0; k < order.size(); ++k)
            number[order[k]] = static_cast<int>(k) + 1;
        numbered.n = static_cast<int>(order.size());
    } else {
        // Vertex numbers 1..99 keep theirs; every other name comes after the largest, as it first appears.
        int largest = 0;
        // Found in a pass of its own, since a later name may hold a larger number than those
        // before it. Names "A", "3", "B" give largest = 3, so A becomes 4, 3 stays and B becomes
        // 5.
        for (const std::string& name : graph.names)
            if (CanonicalNumber(name) <= kFileMatrixSide)
                largest = std::max(largest, CanonicalNumber(name));
        int next = largest;
        for (std::size_t i = 0; i < graph.names.size(); ++i) {
            const int own = CanonicalNumber(graph.names[i]);
            number[i] = own >= 1 && own <= kFileMatrixSide ? own : ++next;
            if (number[i] != own)
                numbered.renamed.emplace_back(graph.names[i], number[i]);
        }
        // Counts the gaps as well: in that example n is 5, and vertices 1 and 2 exist without a
        // name or an edge.
        numbered.n = next;
    }
    if (numbered.byValue) {
        for (std::size_t i = 0; i < graph.names.size(); ++i)
            numbered.renamed.emplace_back(graph.names[i], number[i]);
        // Lists the pairs by new number instead of by first appearance.
        std::sort(numbered.renamed.begin(), numbered.renamed.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
    }
    // Slot 0 is unused so that names[v] belongs to vertex v; numbers no name took keep an empty
    // string.
    numbered.names.assign(static_cast<std::size_t>(numbered.n) + 1, std::string());
    for (std::size_t i = 0; i < graph.names.size(); ++i)
        numbered.names[static_cast<std::size_t>(number[i])] = graph.names[i];
    for (const auto& [a, b] : graph.edges)
        numbered.edges.emplace_back(number[a], number[b]);
    return numbered;
}

std::string VertexLabel(const std::vector<std::string>* names, int v)
{
    return VertexNames(names)(v);
}

void CheckVertexCount(int n)
{
    if (n < 1)
        throw FormatError("в графе нет ни одной вершины");
    if (n > kFileMatrixSide)
        throw FormatError(TooManyVerticesText(n, kFileMatrixSide));
}

GraphFile StoreGraph(int n, const std::vector<Edge>& edges, const std::vector<std::string>* names)
{
    // Comes first because the cast to 8 bits below is exact only for a checked n. Edge ends should
    // already lie in 1..n, as only n is tested here.
    CheckVertexCount(n);
    GraphFile file;
    file.count = static_cast<std::uint8_t>(n);
    for (const auto& [a, b] : edges) {
        // Both directions of an edge reach one cell: 2–5 and 5–2 both use Cell(5, 2), so the
        // second is refused as a repeat.
        const int low = std::min(a, b);
        const int high = std::max(a, b);
        // The scan meets row `low` before row `high`: a 1 in the column of
        // the larger end, row of the smaller, is read as low -> high in order.
        std::uint8_t& cell = file.Cell(high, low);
        if (cell == 1) {
            if (low == high)
                throw RepeatedEdgeError(RepeatedLoopText(VertexLabel(names, low)), true);
            throw RepeatedEdgeError(RepeatedEdgeText(VertexLabel(names, low), VertexLabel(names, high)));
        }
        cell = 1;
    }
    return file;
}

SubdividedGraph SubdivideRepeats(int n, const std::vector<Edge>& edges)
{
    SubdividedGraph graph;
    graph.n = n;
    // Holds pairs with the smaller end first, so 1–2 and 2–1 count as copies. Edges to new
    // vertices need no entry: those numbers lie above the given n and are used once.
    std::set<std::pair<int, int>> seen;
    for (const auto& [a, b] : edges) {
        const std::pair<int, int> pair(std::min(a, b), std::max(a, b));
        if (seen.insert(pair).second) {
            graph.edges.emplace_back(a, b);
            continue;
        }
        if (a == b) {
            // A triangle through two new vertices: 2 more at u, as the loop gave, and a closed walk as it was.
            const int x = ++graph.n;
            const int y = ++graph.n;
            graph.edges.insert(graph.edges.end(), {{a, x}, {x, y}, {y, a}});
            graph.added.push_back({x, a, a, y});
            continue;
        }
        // For n = 3 and the edges 1–2 and 2–1, the second becomes 2–4 and 4–1, in its own
        // direction. Each copy raises n, which may pass what a graph file holds; StoreGraph tests
        // that later.
        const int middle = ++graph.n;
        graph.edges.emplace_back(a, middle);
        graph.edges.emplace_back(middle, b);
        graph.added.push_back({middle, a, b});
    }
    return graph;
}

std::string WriteEdgeList(int n, const std::vector<Edge>& edges)
{
    std::string text;
    // One slot more than n, so a vertex number is its own index; a negative n counts as 0.
    std::vector<bool> touched(static_cast<std::size_t>(std::max(n, 0)) + 1, false);
    for (const auto& [a, b] : edges) {
        text += IntToStr(a) + " " + IntToStr(b) + "\n";
        for (const int v : {a, b})
            if (v >= 1 && v <= n)
                touched[static_cast<std::size_t>(v)] = true;
    }
    // Vertices without edges stand alone on their lines.
    for (int v = 1; v <= n; ++v)
        if (!touched[static_cast<std::size_t>(v)])
            text += IntToStr(v) + "\n";
    return text;
}

// This and the next two overloads fix the direction as undirected and leave the work to the fuller
// versions.
std::string WriteCsvMatrix(int n, const std::vector<Edge>& edges)
{
    return WriteCsvMatrix(n, edges, Direction::Undirected);
}

std::string WriteGraphMl(int n, const std::vector<Edge>& edges)
{
    return WriteGraphMl(n, edges, Direction::Undirected);
}

std::string WriteDot(int n, const std::vector<Edge>& edges)
{
    return WriteDot(n, edges, Direction::Undirected);
}

std::string WriteCsvMatrix(int n, const std::vector<Edge>& edges, Direction direction)
{
    // Each cell counts the edges between its pair, a loop once, on the
    // diagonal; a directed graph's the arcs from its row to its column.
    const bool arcs = direction == Direction::Directed;
    // Used both for counting and for look-up, so the two agree. Undirected, 2–1 is counted under
    // (1, 2), and both mirror cells find it; directed, the pair stays as it is.
    const auto cell = [arcs](int r, int c) {
        return arcs ? std::make_pair(r, c) : std::make_pair(std::min(r, c), std::max(r, c));
    };
    std::map<std::pair<int, int>, int> count;
    for (const auto& [a, b] : edges)
        ++count[cell(a, b)];
    std::string text;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            // find leaves the map unchanged for a pair without edges, where operator[] would add
            // an entry for each empty cell. The comma goes before every cell but the first, so no
            // row ends in one, which csvRow would refuse.
            const auto found = count.find(cell(r, c));
            text += std::string(c > 1 ? "," : "") + (found == count.end() ? "0" : IntToStr(found->second));
        }
        text += "\n";
    }
    return text;
}

std::string WriteGraphMl(int n, const std::vector<Edge>& edges, Direction direction)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"\n"
                       "         xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
                       "         xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
                       "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n"
                       "  <graph id=\"G\" edgedefault=\"";
    // The default covers every edge, so the edge elements below carry no direction of their own.
    // Ids are plain numbers and need no XML escaping.
    text += direction == Direction::Directed ? "directed" : "undirected";
    text += "\">\n";
    for (int v = 1; v <= n; ++v)
        text += "    <node id=\"" + IntToStr(v) + "\"/>\n";
    for (const auto& [a, b] : edges)
        text += "    <edge source=\"" + IntToStr(a) + "\" target=\"" + IntToStr(b) + "\"/>\n";
    text += "  </graph>\n</graphml>\n";
    return text;
}

namespace {

// A vertex in DOT: its number, or its name quoted.
std::string dotVertex(int v, const std::vector<std::string>* names)
{
    // Falls back to the number when there is no list, v lies past its end, or the name is empty,
    // as for the gaps NumberVertices leaves.
    if (!names || static_cast<std::size_t>(v) >= names->size() || (*names)[static_cast<std::size_t>(v)].empty())
        return IntToStr(v);
    // Quoting lets a name hold blanks or match a DOT keyword such as node. A quote inside gets a
    // backslash: a"b is written as "a\"b".
    std::string quoted = "\"";
    for (const char ch : (*names)[static_cast<std::size_t>(v)])
        quoted += ch == '"' ? std::string("\\\"") : std::string(1, ch);
    return quoted + "\"";
}

}  // namespace

std::string WriteDot(int n, const std::vector<Edge>& edges, Direction direction, const std::vector<std::string>* names)
{
    const bool arcs = direction == Direction::Directed;
    std::string text = arcs ? "digraph G {\n" : "graph G {\n";
    // Naming the vertices before the edges keeps those without edges and fixes their order as
    // 1..n, whatever order the edges come in.
    for (int v = 1; v <= n; ++v)
        text += "  " + dotVertex(v, names) + ";\n";
    // The operator must match the header: DOT takes "->" in a digraph and "--" in a graph.
    for (const auto& [a, b] : edges)
        text += "  " + dotVertex(a, names) + (arcs ? " -> " : " -- ") + dotVertex(b, names) + ";\n";
    text += "}\n";
    return text;
}

}  // namespace grafokhod

#include "exchange/exchange.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "model/convert.h"

namespace grafokhod {

namespace {

std::string lineText(int line)
{
    return "строка " + IntToStr(line) + ": ";
}

// Splits text into lines without their line ends ("\n", "\r\n").
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(WithoutByteOrderMark(text));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::size_t NamedGraph::Vertex(const std::string& name)
{
    const auto [at, added] = index_.emplace(name, names.size());
    if (added)
        names.push_back(name);
    return at->second;
}

std::string WithoutByteOrderMark(const std::string& text)
{
    static const std::string kMark = "\xEF\xBB\xBF";
    return text.compare(0, kMark.size(), kMark) == 0 ? text.substr(kMark.size()) : text;
}

NamedGraph ReadEdgeList(const std::string& text)
{
    NamedGraph graph;
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> names;
        for (std::string word; words >> word;)
            names.push_back(word);
        if (names.size() == 1)
            graph.Vertex(names[0]);
        else if (names.size() == 2)
            graph.AddEdge(names[0], names[1]);
        else if (names.size() > 2)
            throw FormatError(lineText(static_cast<int>(i) + 1) + "ожидались две вершины ребра (или одна вершина), а их " +
                              IntToStr(static_cast<int>(names.size())));
    }
    return graph;
}

NamedGraph ReadCsvMatrix(const std::string& text)
{
    std::vector<std::string> lines = linesOf(text);
    while (!lines.empty() && trimmed(lines.back()).empty())
        lines.pop_back();
    if (lines.empty())
        throw FormatError("в файле нет матрицы");
    const char separator = lines.front().find(';') != std::string::npos ? ';' : ',';
    const std::size_t n = lines.size();
    std::vector<std::vector<bool>> matrix(n);
    for (std::size_t r = 0; r < n; ++r) {
        std::istringstream cells(lines[r]);
        std::size_t c = 0;
        for (std::string cell; std::getline(cells, cell, separator); ++c) {
            cell = trimmed(cell);
            if (cell != "0" && cell != "1")
                throw FormatError(lineText(static_cast<int>(r) + 1) + "значение " + IntToStr(static_cast<int>(c) + 1) +
                                  " «" + cell + "» — не 0 и не 1");
            matrix[r].push_back(cell == "1");
        }
        if (!lines[r].empty() && lines[r].back() == separator)
            throw FormatError(lineText(static_cast<int>(r) + 1) + "лишний разделитель в конце строки");
        if (matrix[r].size() != n)
            throw FormatError(lineText(static_cast<int>(r) + 1) + IntToStr(static_cast<int>(matrix[r].size())) +
                              " значений, а строк в матрице " + IntToStr(static_cast<int>(n)) +
                              ": матрица должна быть квадратной");
    }
    NamedGraph graph;
    for (std::size_t v = 1; v <= n; ++v)
        graph.Vertex(IntToStr(static_cast<int>(v)));
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = r; c < n; ++c) {
            if (matrix[r][c] != matrix[c][r])
                throw FormatError(lineText(static_cast<int>(c) + 1) + "значение " + IntToStr(static_cast<int>(r) + 1) +
                                  " не равно значению " + IntToStr(static_cast<int>(c) + 1) + " строки " +
                                  IntToStr(static_cast<int>(r) + 1) + ": матрица несимметрична");
            if (matrix[r][c])
                graph.edges.emplace_back(r, c);
        }
    return graph;
}

NumberedGraph NumberVertices(const NamedGraph& graph)
{
    NumberedGraph numbered;
    std::vector<int> number(graph.names.size(), 0);
    long long largest = 0;
    for (std::size_t i = 0; i < graph.names.size(); ++i)
        largest = std::max<long long>(largest, CanonicalNumber(graph.names[i]));
    // Names beyond what a file holds are refused by StoreGraph; keep counting within int.
    long long next = std::min<long long>(largest, 1000000000);
    for (std::size_t i = 0; i < graph.names.size(); ++i) {
        const long long own = CanonicalNumber(graph.names[i]);
        if (own > 0) {
            number[i] = static_cast<int>(own);
        } else {
            number[i] = static_cast<int>(++next);
            numbered.renamed.emplace_back(graph.names[i], number[i]);
        }
    }
    numbered.n = static_cast<int>(std::min<long long>(next, 1000000000));
    for (const auto& [a, b] : graph.edges)
        numbered.edges.emplace_back(number[a], number[b]);
    return numbered;
}

GraphFile StoreGraph(int n, const std::vector<Edge>& edges)
{
    if (n < 1)
        throw FormatError("в графе нет ни одной вершины");
    if (n > kFileMatrixSide)
        throw FormatError("в графе " + IntToStr(n) + " вершин, а файл графа вмещает не больше " +
                          IntToStr(kFileMatrixSide));
    GraphFile file;
    file.count = static_cast<std::uint8_t>(n);
    for (const auto& [a, b] : edges) {
        const int low = std::min(a, b);
        const int high = std::max(a, b);
        // The scan meets row `low` before row `high`: a 1 in the column of
        // the larger end, row of the smaller, is read as low -> high in order.
        std::uint8_t& cell = file.Cell(high, low);
        if (cell == 1) {
            if (low == high)
                throw FormatError("петля у вершины " + IntToStr(low) +
                                  " дана дважды, а файл графа хранит у вершины не больше одной петли");
            throw FormatError("ребро " + EdgeName(low, high) +
                              " дано дважды, а файл графа хранит между двумя вершинами не больше одного ребра");
        }
        cell = 1;
    }
    return file;
}

std::string WriteEdgeList(int n, const std::vector<Edge>& edges)
{
    std::string text;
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

std::string WriteCsvMatrix(int n, const std::vector<Edge>& edges)
{
    std::set<std::pair<int, int>> joined;
    for (const auto& [a, b] : edges)
        joined.emplace(std::min(a, b), std::max(a, b));
    std::string text;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c)
            text += std::string(c > 1 ? "," : "") + (joined.count({std::min(r, c), std::max(r, c)}) ? "1" : "0");
        text += "\n";
    }
    return text;
}

std::string WriteGraphMl(int n, const std::vector<Edge>& edges)
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"\n"
        "         xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
        "         xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
        "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n"
        "  <graph id=\"G\" edgedefault=\"undirected\">\n";
    for (int v = 1; v <= n; ++v)
        text += "    <node id=\"" + IntToStr(v) + "\"/>\n";
    for (const auto& [a, b] : edges)
        text += "    <edge source=\"" + IntToStr(a) + "\" target=\"" + IntToStr(b) + "\"/>\n";
    text += "  </graph>\n</graphml>\n";
    return text;
}

std::string WriteDot(int n, const std::vector<Edge>& edges)
{
    std::string text = "graph G {\n";
    for (int v = 1; v <= n; ++v)
        text += "  " + IntToStr(v) + ";\n";
    for (const auto& [a, b] : edges)
        text += "  " + IntToStr(a) + " -- " + IntToStr(b) + ";\n";
    text += "}\n";
    return text;
}

}  // namespace grafokhod

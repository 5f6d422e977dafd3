// Graphs to and from the formats other tools use: a plain edge list, a CSV
// adjacency matrix, GraphML and Graphviz DOT; and the way an outside graph
// is numbered and stored in a graph file.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "files/gph_file.h"
#include "graph/edge.h"
#include "graph/graph.h"
#include "model/errors.h"

namespace grafokhod {

// A graph file's refusal of an edge or a loop given twice: what --import
// --subdivide would mend.
class RepeatedEdgeError : public FormatError {
public:
    explicit RepeatedEdgeError(const std::string& message, bool loop = false)
        : FormatError(message),
          loop_(loop)
    { }
    // Whether the edge given twice is a loop.
    bool loop() const { return loop_; }

private:
    bool loop_;
};

// The most edges read from another tool's file: far more than any graph a
// class draws, few enough that every reader stays quick on any file.
inline constexpr std::size_t kMostEdges = 100000;

// A graph as another tool writes it: vertex names in the order they first
// appear, and edges between them (loops and repeated edges as given).
class NamedGraph {
public:
    // The index of name, added at the end when it is new.
    std::size_t Vertex(const std::string& name);
    // Adds the edge a–b; past kMostEdges edges, FormatError.
    void AddEdge(const std::string& a, const std::string& b);

    std::vector<std::string> names;
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    // The file says its edges have directions (DOT's digraph, GraphML's
    // edgedefault="directed" or an edge's directed="true"); the edges are
    // listed all the same, tail first.
    bool directed = false;
    // Some of its edges have directions and others have none (GraphML).
    bool mixed = false;

private:
    std::unordered_map<std::string, std::size_t> index_;
    // The index of each name that is a small vertex number ("1" .. "4095",
    // written as IntToStr writes it), found without hashing; npos for none yet.
    std::vector<std::size_t> byNumber_;
};

// Readers. Each takes the whole content of a file and throws FormatError.
// The text formats read it as FileText does (a byte-order mark, UTF-16, a
// NUL byte); GraphML as XML does (expat reads UTF-16 itself).
// Edge list: one "u v" a line, or a lone "v" for a vertex without edges;
// blanks or tabs between; "#" starts a comment; empty lines are skipped.
NamedGraph ReadEdgeList(const std::string& text);
// CSV adjacency matrix: n lines of n values, separated by commas (or
// semicolons), symmetric; each value counts the edges between its pair (0 to
// 1000; a loop counts once on the diagonal). Vertices are 1..n.
NamedGraph ReadCsvMatrix(const std::string& text);
// The same matrix read as a directed graph's, symmetric or not: the value in
// row r and column c counts the arcs from r to c, listed row by row.
NamedGraph ReadCsvArcs(const std::string& text);
// GraphML: the nodes and edges of the file's graph (read with expat).
NamedGraph ReadGraphMl(const std::string& text);
// Graphviz DOT, read with Graphviz's own cgraph library.
NamedGraph ReadDot(const std::string& text);

// A named graph numbered for the program, vertices 1..n. When every name is
// a whole number but not all lie in 1..99 (a 0-based list, numbers from
// another tool), the names are numbered 1..n in ascending order of value
// (byValue; renamed lists them all). Otherwise a name that is a vertex
// number 1..99 keeps it, and every other name gets the next number after the
// largest of those, in the order it first appears (renamed lists them).
struct NumberedGraph {
    int n = 0;
    std::vector<Edge> edges;
    std::vector<std::pair<std::string, int>> renamed;
    bool byValue = false;
    std::vector<std::string> names;  // names[v]: the file's name of vertex v ("" for none)
};
NumberedGraph NumberVertices(const NamedGraph& graph);

// The name a message gives vertex v: the file's own (names[v], quoted
// safely), or its number when it has none.
std::string VertexLabel(const std::vector<std::string>* names, int v);

// Refuses (FormatError) a vertex count a graph file cannot hold: below 1 or above 99.
void CheckVertexCount(int n);

// The graph file that holds the graph so that the program's search, right
// after opening it, reads the edges in ascending order of (smaller end,
// larger end): each edge as a 1 in the column of its larger end and the row
// of its smaller one. Refused with FormatError: no vertex, more than 99
// vertices; with RepeatedEdgeError: an edge or a loop given twice (the
// matrix holds each pair once); the messages name vertices by names[v]
// where given.
GraphFile StoreGraph(int n, const std::vector<Edge>& edges, const std::vector<std::string>* names = nullptr);

// Every copy of an edge u–v after the first drawn through a vertex of its
// own (u–x–v, x numbered after the others), and every copy of a loop at u
// after the first through two (u–x–y–u), so that the matrix can hold the
// graph: every degree keeps its parity and every Euler answer stays.
struct SubdividedGraph {
    struct Added {
        int vertex;
        int from;
        int to;
        int second = 0;  // a loop's copy: its second new vertex (u–vertex–second–u)
    };
    int n = 0;
    std::vector<Edge> edges;
    std::vector<Added> added;
};
SubdividedGraph SubdivideRepeats(int n, const std::vector<Edge>& edges);

// Writers of the graph on vertices 1..n, every vertex included, edges in the
// order given (the search's order). Directed: each edge an arc from its first
// end to its second (the edge list and its lines are the same; the matrix
// counts the arcs from row to column; GraphML's edgedefault="directed";
// DOT's digraph). DOT names vertex v by names[v] where names are given.
std::string WriteEdgeList(int n, const std::vector<Edge>& edges);
std::string WriteCsvMatrix(int n, const std::vector<Edge>& edges);
std::string WriteGraphMl(int n, const std::vector<Edge>& edges);
std::string WriteDot(int n, const std::vector<Edge>& edges);
std::string WriteCsvMatrix(int n, const std::vector<Edge>& edges, Direction direction);
std::string WriteGraphMl(int n, const std::vector<Edge>& edges, Direction direction);
std::string WriteDot(int n, const std::vector<Edge>& edges, Direction direction,
                     const std::vector<std::string>* names = nullptr);

}  // namespace grafokhod

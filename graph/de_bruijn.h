// The de Bruijn graph of words over the symbols 0..K-1, and the de Bruijn
// sequence an Euler circuit of it spells: a cyclic string holding every word
// of length N exactly once.
#pragma once

#include <string>
#include <vector>

#include "graph/edge.h"

namespace grafokhod {

// The most symbols: each one digit.
inline constexpr int kDeBruijnMostSymbols = 10;

// Vertices: the words of length N - 1, numbered from 1 in lexicographic
// order (words[v] for vertex v; words[0] empty). Arcs: the words of length
// N, in lexicographic order, each from the word of its first N - 1 symbols
// to the word of its last N - 1.
struct DeBruijnGraph {
    int symbols = 0;
    int length = 0;
    int vertices = 0;
    std::vector<Edge> arcs;
    std::vector<std::string> words;
};

// K^(N-1), the vertex count, or -1 when it exceeds most.
long long DeBruijnVertices(int symbols, int length, long long most);

// The graph for K = symbols (1..10) and N = length (2 or more) with at most
// `most` vertices; std::invalid_argument otherwise. O(K^N).
DeBruijnGraph MakeDeBruijnGraph(int symbols, int length, long long most);

// The de Bruijn sequence an Euler circuit of graph spells: the last symbol of
// each arc it walks, in order (K^N symbols). circuit lists the vertices.
std::string DeBruijnSequence(const DeBruijnGraph& graph, const std::vector<int>& circuit);

}  // namespace grafokhod

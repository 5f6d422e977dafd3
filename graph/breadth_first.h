// Breadth-first searches over each vertex's distinct neighbours, for the
// shortest walks over every edge: the neighbour lists (or, for a dense
// graph, bit rows) built once, and a search that may stop at its targets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graph/graph.h"

namespace grafokhod {

// Each vertex's distinct neighbours in ascending order, loops left out (a
// loop never shortens a path), in one array: v's are list[first[v] .. last[v] - 1].
// In a directed graph v's neighbours are the vertices with an arc to v, so a
// search from v goes against the arrows: it finds the shortest ways to v.
// When the rows of a bit matrix (bit w of row v set for each neighbour w) take no more words than
// the lists hold entries, the graph is dense enough that a search reads the rows instead.
struct Adjacency {
    std::vector<int> first, last, list;
    std::size_t words = 0;  // per row of rows; 0 when there are none
    std::vector<std::uint64_t> rows;
    std::size_t Vertices() const { return first.size(); }  // 0..n
};

Adjacency SortedNeighbours(const Graph& graph);

// The vertices a search may stop after: those whose rank is above `above`,
// `count` of them. A search without any runs until every reachable vertex is found.
struct Targets {
    const int* rank = nullptr;  // per vertex; -1 for none
    int above = 0;
    std::size_t count = 0;
};

// Breadth-first search from source into dist (-1 = unreached) and parent (-1 = none), each
// adj.Vertices() long; queue and seen are scratch. Neighbours are visited in ascending order
// (from the lists or the rows alike), so the parent tree is reproducible. With targets, the
// search stops once all of them are found: every vertex found by then has the distance and
// parent a whole search gives it, and the path back from each target runs through found vertices only.
void Bfs(const Adjacency& adj, int source, int* dist, int* parent, std::vector<int>& queue,
         std::vector<std::uint64_t>& seen, const Targets& targets = {});

}  // namespace grafokhod

// What a graph file opens as, read without the window's grids: the vertex
// count and the edge list in the order the window's refresh lists them.
#pragma once

#include <vector>

#include "files/gph_file.h"
#include "graph/edge.h"

namespace grafokhod {

// The vertex count a file opens with: "Задать матрицу" makes a count of 0
// into 1, and takes any other count as it stands.
int OpenedVertexCount(const GraphFile& file);

// The vertex count and the edge list that opening the file, "Задать
// матрицу" and the refresh make of it: the scan's rule (ScanMatrixCells)
// over the file's bytes, where a 1 is an edge. O(count²).
struct FileEdgeList {
    int vertexCount = 0;
    std::vector<Edge> edges;
};
FileEdgeList EdgesFromFile(const GraphFile& file);

}  // namespace grafokhod

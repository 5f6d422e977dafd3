// A graph file as the window holds it right after "Открыть": for the
// command line, which answers without a window.
#pragma once

#include "graph/gph_file.h"
#include "model/workspace.h"

namespace grafokhod {

// The workspace of a fresh window after the slider was moved to rotation and
// file was opened: the matrix cells 1..n from the file, the count (0 is taken
// as 1, as "Задать матрицу" does), the edge list from the refresh's matrix
// scan, vertices 1..n on the circle.
GraphWorkspace WorkspaceFromFile(const GraphFile& file, int rotation);

}  // namespace grafokhod

// Any bytes as a graph file: the reader accepts exactly the files of 9,802
// bytes or more whose count is at most 99, and a loaded graph keeps to the
// workspace's limits.
#include <cstdint>
#include <cstdlib>

#include "editing/editing.h"
#include "editing/workspace_search.h"
#include "files/file_edges.h"
#include "files/gph_file.h"
#include "model/errors.h"

using namespace grafokhod;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    GraphFile file;
    try {
        file = ParseGraphFile(data, size);
    } catch (const InOutError&) {
        if (size >= kGraphFileSize)
            std::abort();
        return 0;
    } catch (const LimitError&) {
        if (size < kGraphFileSize || data[0] <= kFileMatrixSide)
            std::abort();
        return 0;
    }
    if (size < kGraphFileSize || file.count != data[0] || file.Cell(99, 99) != data[9801])
        std::abort();
    const GraphWorkspace ws = WorkspaceFromFile(file, data[1] % 629);
    const int n = file.count == 0 ? 1 : file.count;
    if (ws.VertexCount != n || ws.EdgeCount < 0 || ws.EdgeCount > n * n)
        std::abort();
    // The grid-free reading agrees with the grids.
    const FileEdgeList opened = EdgesFromFile(file);
    const CycleSearch search = SearchCycle(ws);
    if (opened.vertexCount != ws.VertexCount || opened.edges != search.edges ||
        SearchCycleInEdges(opened.vertexCount, opened.edges).sequence != search.sequence)
        std::abort();
    for (int i = 1; i <= ws.EdgeCount; ++i) {
        const int from = std::atoi(ws.StringGrid1.Cell(i, 0).c_str());
        const int to = std::atoi(ws.StringGrid1.Cell(i, 1).c_str());
        if (from < 1 || from > n || to < 1 || to > n)
            std::abort();
    }
    return 0;
}

#include "files/file_edges.h"

#include "graph/matrix_scan.h"

namespace grafokhod {

int OpenedVertexCount(const GraphFile& file)
{
    return file.count == 0 ? 1 : file.count;
}

namespace {

// A graph file's matrix as the scan sees it right after opening: the cells
// 1..count loaded, every other cell of the square empty and so "0".
class FileMatrix {
public:
    // The scan reads only cells 1..OpenedVertexCount(file): beyond the count
    // that is cell (1, 1) of a count of 0, empty here.
    explicit FileMatrix(const GraphFile& file)
        : file_(file)
    {
        if (file.count == 0)
            cell(1, 1) = 0;
    }
    void FillEmpty(int, int) { }
    bool IsOne(int c, int r) const { return cell(c, r) == 1; }
    void ClearCell(int c, int r) { cell(c, r) = 0; }

private:
    // Cell (c, r), 1 <= c, r <= 99, without a range check: the scan's hottest line.
    std::uint8_t& cell(int c, int r) { return file_.area[static_cast<std::size_t>((c - 1) * kFileMatrixSide + r - 1)]; }
    std::uint8_t cell(int c, int r) const
    {
        return file_.area[static_cast<std::size_t>((c - 1) * kFileMatrixSide + r - 1)];
    }

    GraphFile file_;  // a copy: the scan clears mirror cells
};

}  // namespace

FileEdgeList EdgesFromFile(const GraphFile& file)
{
    FileEdgeList opened;
    opened.vertexCount = OpenedVertexCount(file);
    FileMatrix matrix(file);
    ScanMatrixCells(matrix, opened.vertexCount, [&opened](int from, int to) { opened.edges.emplace_back(from, to); });
    return opened;
}

}  // namespace grafokhod

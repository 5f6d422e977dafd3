// The graph workspace: the state every command of the main window shares.
// The window owns one instance; commands read and write it directly.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

#include "model/cell_store.h"

namespace grafokhod {

// One vertex position in pixels of the drawing surface (origin top-left, y down).
struct TVertex {
    int X = 0;
    int Y = 0;
};

inline constexpr int kMaxVertices = 100;

// The position table: entries numbered 1..100. Commands check a number
// against that range before they index the table; an index outside it is a
// programming fault and throws std::out_of_range.
class VertexTable {
public:
    TVertex& operator[](int number) { return entries_.at(index(number)); }
    const TVertex& operator[](int number) const { return entries_.at(index(number)); }
    static bool Holds(int number) { return number >= 1 && number <= kMaxVertices; }

private:
    static std::size_t index(int number)
    {
        if (!Holds(number))
            throw std::out_of_range("vertex number outside 1..100");
        return static_cast<std::size_t>(number - 1);
    }
    std::array<TVertex, kMaxVertices> entries_{};
};

// Two's-complement 32-bit arithmetic, as the pixel coordinates wrap.
inline int Wrap32(std::int64_t value)
{
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

struct GraphWorkspace {
    int VertexCount = 0;  // vertices 1..VertexCount have a position
    int EdgeCount = 0;  // edges are columns 1..EdgeCount of StringGrid1
    VertexTable Vertices;
    int Rotation = 0;  // slider angle, hundredths of a radian, 0..628

    bool PlacingVertex = false;  // the next release places a vertex
    bool PickingEdge = false;  // the next release picks an edge's first vertex
    bool DraggingEdge = false;  // a rubber band is live
    int CursorX = 0, CursorY = 0;  // where the ghost circle or band end was last drawn
    int AnchorX = 0, AnchorY = 0;  // the band's fixed end; otherwise the last pointer position

    // Whether the live rubber band has opened an edge-list column (its first
    // pick hit a vertex). Cleared by the completing release, by both removal
    // commands and by every refresh, each as its first act.
    bool PendingEdgeOpen = false;

    CellStore StringGrid1{2, 2, 1, 0};  // edge list: row 0 from, row 1 to
    CellStore StringGrid2{1, 1, 0, 0};  // the cycle, row 0
    CellStore StringGrid3{2, 2, 1, 1};  // adjacency matrix with header row and column
};

}  // namespace grafokhod

#include "editing/refresh_steps.h"

#include <cmath>

#include "model/convert.h"
#include "model/errors.h"

namespace grafokhod {

std::vector<TVertex> CircleLayout(int n, int rotation)
{
    if (n == 0)
        throw ZeroDivideError();
    // The step is 6.28 / n, not 2π / n: the positions fall just short of a full turn.
    const double step = static_cast<double>(6.28L / n);
    std::vector<TVertex> positions;
    if (n < 1)
        return positions;
    positions.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const long double angle = static_cast<long double>(i) * step + static_cast<long double>(rotation) / 100;
        positions.push_back({kCircleCentreX + static_cast<int>(std::trunc(kCircleRadius * std::cos(angle))),
                             kCircleCentreY + static_cast<int>(std::trunc(kCircleRadius * std::sin(angle)))});
    }
    return positions;
}

namespace {

// The matrix grid as the scan sees it: texts, "1" exactly an edge.
class GridMatrix {
public:
    explicit GridMatrix(CellStore& grid)
        : grid_(grid)
    { }
    void FillEmpty(int c, int r)
    {
        if (grid_.Cell(c, r).empty())
            grid_.SetCell(c, r, kZero);
    }
    bool IsOne(int c, int r) const { return grid_.Cell(c, r) == kOne; }
    void ClearCell(int c, int r) { grid_.SetCell(c, r, kZero); }

private:
    inline static const std::string kZero = "0";
    inline static const std::string kOne = "1";
    CellStore& grid_;
};

}  // namespace

void ScanMatrix(GraphWorkspace& ws, int n)
{
    GridMatrix matrix(ws.StringGrid3);
    const int before = ws.EdgeCount;
    ScanMatrixCells(matrix, n, [&ws](int from, int to) {
        ++ws.EdgeCount;
        ws.StringGrid1.SetCell(ws.EdgeCount, 0, IntToStr(from));
        ws.StringGrid1.SetCell(ws.EdgeCount, 1, IntToStr(to));
    });
    // The grid grows one column per edge found; only its final size shows.
    if (ws.EdgeCount != before)
        ws.StringGrid1.SetColCount(ws.EdgeCount + 1);
}

}  // namespace grafokhod

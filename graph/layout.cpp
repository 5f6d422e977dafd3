#include "graph/layout.h"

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

void ScanMatrix(GraphWorkspace& ws, int n)
{
    static const std::string kZero = "0";
    static const std::string kOne = "1";
    const int before = ws.EdgeCount;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            if (ws.StringGrid3.Cell(c, r).empty())
                ws.StringGrid3.SetCell(c, r, kZero);
            if (ws.StringGrid3.Cell(c, r) == kOne) {
                ++ws.EdgeCount;
                ws.StringGrid1.SetCell(ws.EdgeCount, 0, IntToStr(r));
                ws.StringGrid1.SetCell(ws.EdgeCount, 1, IntToStr(c));
                ws.StringGrid3.SetCell(r, c, kZero);
            }
        }
    // The grid grows one column per edge found; only its final size shows.
    if (ws.EdgeCount != before)
        ws.StringGrid1.SetColCount(ws.EdgeCount + 1);
}

}  // namespace grafokhod

// The circular layout of a matrix graph and the matrix scan of the window's
// grid into its edge list: the two steps the refresh (RebuildFromMatrix in
// editing.h) is made of.
#pragma once

#include <vector>

#include "graph/matrix_scan.h"
#include "model/workspace.h"

namespace grafokhod {

inline constexpr int kCircleCentreX = 300;
inline constexpr int kCircleCentreY = 150;
inline constexpr int kCircleRadius = 100;
// The slider's range, and so Rotation's: hundredths of a radian.
inline constexpr int kRotationMax = 628;

// Positions of vertices 1..n on the circle of radius 100 around (300, 150):
// vertex i at angle i × (6.28 / n) + rotation / 100 radians (clockwise on the
// screen), coordinates cut toward zero. Empty for n < 0; throws
// ZeroDivideError for n = 0.
std::vector<TVertex> CircleLayout(int n, int rotation);

// The matrix scan over the square 1..n of StringGrid3: an empty cell becomes
// "0"; a cell holding exactly "1" at (c, r) is appended to the edge list
// (StringGrid1) as r -> c, raising EdgeCount, and its mirror (r, c) becomes
// "0". StringGrid1's ColCount becomes EdgeCount + 1 when an edge is found;
// otherwise the grid is left as it was. Does nothing for n < 1. EdgeCount is
// not reset here.
void ScanMatrix(GraphWorkspace& ws, int n);

}  // namespace grafokhod

// Pictures of a laid-out graph (LayOutGraph) for teaching materials:
// numbered circles joined by straight edges, antialiased, drawn with a
// painter on any device or as a PNG image, in the one print face.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <vector>

#include "graph/edge.h"
#include "graph/graph.h"
#include "layout/graph_layout.h"

namespace grafokhod {

// Draws the graph into target, scaled alike on both axes as large as fits
// (never more than maxUnit painter units per circle radius) and centred;
// vertex numbers stand in their circles, two digits included. Directed:
// each edge an arrow from its first end to its second, its filled head
// (ArcArrow) touching the circle it enters.
void DrawLaidOutGraph(QPainter& painter, const GraphLayout& layout, const std::vector<Edge>& edges,
                      const QRectF& target, double maxUnit, Direction direction = Direction::Undirected);

// The picture as an image: 20 pixels per circle radius (twice the window's
// circles), at least 1202 × 594 (twice the window's surface), white behind,
// its dots per metre fixed so that nothing depends on the screen. Its size
// is LaidOutImageSize(layout); one larger than kLargestPictureSide on a side
// is refused by its callers (a painter cannot draw into an image much
// larger, and none so large is worth drawing).
QImage LaidOutImage(const GraphLayout& layout, const std::vector<Edge>& edges,
                    Direction direction = Direction::Undirected);
QSize LaidOutImageSize(const GraphLayout& layout);
inline constexpr int kLargestPictureSide = 8192;

}  // namespace grafokhod

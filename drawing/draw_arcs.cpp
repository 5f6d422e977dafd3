#include "drawing/draw_arcs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

#include "drawing/draw.h"

namespace grafokhod {

namespace {

constexpr double kRadius = 10;  // a vertex circle's, as DrawCircle draws it
constexpr double kMostSpacing = 6;  // between arcs side by side
constexpr double kMostOffset = 8;  // the farthest an arc runs from the centres' line
constexpr double kHeadLength = 7;
constexpr double kHeadHalfWidth = 3.5;
constexpr int kRingSegments = 20;
constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x = 0, y = 0;
};

Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}

Point operator*(double k, Point a)
{
    return {k * a.x, k * a.y};
}

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

void stroke(Canvas& canvas, Point from, Point to)
{
    canvas.MoveTo(rounded(from.x), rounded(from.y));
    canvas.LineTo(rounded(to.x), rounded(to.y));
}

// An arrowhead with its tip at tip, pointing along the unit vector along:
// two strokes drawn from the tip back, so the tip's own pixel is drawn.
void arrowhead(Canvas& canvas, Point tip, Point along, double scale = 1)
{
    const Point normal{-along.y, along.x};
    for (const double side : {-1.0, 1.0})
        stroke(canvas, tip, tip + (-kHeadLength * scale) * along + (side * kHeadHalfWidth * scale) * normal);
}

Point centre(const GraphWorkspace& ws, int v)
{
    return {static_cast<double>(ws.Vertices[v].X), static_cast<double>(ws.Vertices[v].Y)};
}

// The arc from a to b, offset to the side along normal (a unit vector that
// is the same for both ways between the pair), between the two rims.
void drawArc(Canvas& canvas, Point a, Point b, Point normal, double offset)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    const double inside = std::sqrt(kRadius * kRadius - offset * offset);  // from a centre to the rim, along the arc
    if (length <= 2 * inside)
        return;  // the circles overlap: no room for a line between them
    const Point along{dx / length, dy / length};
    const Point start = a + offset * normal + inside * along;
    const Point tip = b + offset * normal + (-inside) * along;
    stroke(canvas, start, tip);
    arrowhead(canvas, tip, along);
}

// Loop k (from 0) at v: a ring of growing radius, away from the surface's middle.
void drawLoop(Canvas& canvas, const GraphWorkspace& ws, int v, int k)
{
    const Point at = centre(ws, v);
    const Point middle{canvas.Width() / 2.0, canvas.Height() / 2.0};
    const double dx = at.x - middle.x, dy = at.y - middle.y;
    const double length = std::hypot(dx, dy);
    const Point out = length > 0 ? Point{dx / length, dy / length} : Point{0, -1};
    const double radius = 7 + 5 * k;
    const Point ring = at + (kRadius + radius - 2) * out;
    Point previous = ring + radius * out;
    for (int i = 1; i <= kRingSegments; ++i) {
        const double angle = 2 * kPi * i / kRingSegments;
        const Point next = ring + (radius * std::cos(angle)) * out + (radius * std::sin(angle)) * Point{-out.y, out.x};
        stroke(canvas, previous, next);
        previous = next;
    }
    arrowhead(canvas, ring + radius * out, {-out.y, out.x}, 0.7);
}

}  // namespace

void DrawArcs(Canvas& canvas, const GraphWorkspace& ws, const std::vector<std::pair<int, int>>& arcs)
{
    DrawSurface(canvas);
    const int shown = std::min(ws.VertexCount, kMaxVertices);
    const auto drawn = [shown](int v) { return v >= 1 && v <= shown; };
    std::map<std::pair<int, int>, std::vector<std::size_t>> between;  // each pair's arcs, in order
    for (std::size_t i = 0; i < arcs.size(); ++i)
        if (drawn(arcs[i].first) && drawn(arcs[i].second))
            between[{std::min(arcs[i].first, arcs[i].second), std::max(arcs[i].first, arcs[i].second)}].push_back(i);
    for (const auto& [pair, list] : between) {
        if (pair.first == pair.second) {
            for (std::size_t k = 0; k < list.size(); ++k)
                drawLoop(canvas, ws, pair.first, static_cast<int>(k));
            continue;
        }
        const Point low = centre(ws, pair.first), high = centre(ws, pair.second);
        const double length = std::hypot(high.x - low.x, high.y - low.y);
        const Point normal = length > 0 ? Point{-(high.y - low.y) / length, (high.x - low.x) / length} : Point{0, 0};
        const double spacing =
            list.size() > 1 ? std::min(kMostSpacing, 2 * kMostOffset / static_cast<double>(list.size() - 1)) : 0;
        for (std::size_t k = 0; k < list.size(); ++k) {
            const double offset = (static_cast<double>(k) - static_cast<double>(list.size() - 1) / 2) * spacing;
            const auto& [from, to] = arcs[list[k]];
            drawArc(canvas, centre(ws, from), centre(ws, to), normal, offset);
        }
    }
    DrawVertices(canvas, ws);
}

}  // namespace grafokhod

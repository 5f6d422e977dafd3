#include "layout/graph_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "layout/geometry.h"
#include "layout/layout_candidates.h"

namespace grafokhod {

namespace {

// The length the layout's middle edge gets before spreading, in radii.
constexpr double kEdgeLength = 6.0;
constexpr int kSpreadRounds = 40;
constexpr int kRoundsBeforeGrowing = 5;
constexpr double kGrowth = 1.1;

bool touches(const Edge& edge, int v)
{
    return edge.first == v || edge.second == v;
}

LayoutPoint& point(std::vector<LayoutPoint>& at, int v)
{
    return at[static_cast<std::size_t>(v - 1)];
}

// Scaled about the origin so that the middle edge (or, without edges, the
// closest pair) is kEdgeLength long.
void normalise(std::vector<LayoutPoint>& at, const std::vector<Edge>& edges)
{
    std::vector<double> lengths;
    for (const auto& [a, b] : edges)
        lengths.push_back(Distance(point(at, a), point(at, b)));
    for (std::size_t i = 0; lengths.empty() && i < at.size(); ++i)
        for (std::size_t j = i + 1; j < at.size(); ++j)
            lengths.push_back(Distance(at[i], at[j]));
    std::nth_element(lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2), lengths.end());
    const double middle = lengths.empty() ? 0 : lengths[lengths.size() / 2];
    const double scale = middle > 1e-9 ? kEdgeLength / middle : 1.0;
    for (LayoutPoint& p : at)
        p = {p.x * scale, p.y * scale};
}

// Whether p lies outside the box of a–b widened by margin: then it is
// farther than margin from the segment, without a root to take.
bool outsideBox(LayoutPoint p, LayoutPoint a, LayoutPoint b, double margin)
{
    return p.x < std::min(a.x, b.x) - margin || p.x > std::max(a.x, b.x) + margin ||
           p.y < std::min(a.y, b.y) - margin || p.y > std::max(a.y, b.y) + margin;
}

// One round of pushes: vertices too close apart, and each vertex out of an
// edge that passes too close to it. Whether anything moved.
bool pushApart(std::vector<LayoutPoint>& at, const std::vector<Edge>& edges)
{
    bool moved = false;
    for (std::size_t i = 0; i < at.size(); ++i)
        for (std::size_t j = i + 1; j < at.size(); ++j) {
            if (std::abs(at[j].x - at[i].x) >= kVertexSpacing || std::abs(at[j].y - at[i].y) >= kVertexSpacing)
                continue;
            const double d = Distance(at[i], at[j]);
            if (d >= kVertexSpacing)
                continue;
            const double dx = d > 1e-9 ? (at[j].x - at[i].x) / d : 1.0, dy = d > 1e-9 ? (at[j].y - at[i].y) / d : 0.0;
            const double half = (kVertexSpacing - d) / 2 + 1e-3;
            at[i] = {at[i].x - dx * half, at[i].y - dy * half};
            at[j] = {at[j].x + dx * half, at[j].y + dy * half};
            moved = true;
        }
    for (int v = 1; v <= static_cast<int>(at.size()); ++v)
        for (const Edge& edge : edges) {
            const LayoutPoint a = point(at, edge.first), b = point(at, edge.second), p = point(at, v);
            if (touches(edge, v) || outsideBox(p, a, b, kEdgeClearance))
                continue;
            const double d = DistanceToSegment(p, a, b);
            if (d >= kEdgeClearance)
                continue;
            // Away from the line, on the side the vertex stands (a fixed side when on it).
            const double ex = b.x - a.x, ey = b.y - a.y, length = std::max(std::hypot(ex, ey), 1e-9);
            double nx = -ey / length, ny = ex / length;
            if ((p.x - a.x) * nx + (p.y - a.y) * ny < 0)
                nx = -nx, ny = -ny;
            const double step = kEdgeClearance - d + 1e-3;
            point(at, v) = {p.x + nx * step, p.y + ny * step};
            moved = true;
        }
    return moved;
}

// The closest a centre comes to another centre, and to an edge not its own
// where that is nearer than kEdgeClearance (else infinity).
std::pair<double, double> closest(const std::vector<LayoutPoint>& at, const std::vector<Edge>& edges)
{
    double vertex = INFINITY, edge = INFINITY;
    for (std::size_t i = 0; i < at.size(); ++i)
        for (std::size_t j = i + 1; j < at.size(); ++j)
            vertex = std::min(vertex, Distance(at[i], at[j]));
    for (int v = 1; v <= static_cast<int>(at.size()); ++v)
        for (const Edge& e : edges) {
            const LayoutPoint p = at[static_cast<std::size_t>(v - 1)], a = at[static_cast<std::size_t>(e.first - 1)],
                              b = at[static_cast<std::size_t>(e.second - 1)];
            if (!touches(e, v) && !outsideBox(p, a, b, std::min(edge, kEdgeClearance)))
                edge = std::min(edge, DistanceToSegment(p, a, b));
        }
    return {vertex, edge};
}

// The candidate spread: pushed apart, then scaled up where pushing left a
// gap too small, so that the spacing and the clearance hold.
// The candidate spread: pushed apart or not, then scaled up where a gap
// is too small, so that the spacing and the clearance hold.
std::vector<LayoutPoint> spread(std::vector<LayoutPoint> at, const std::vector<Edge>& edges, bool push)
{
    normalise(at, edges);
    // Where pushes alone do not settle, the whole drawing grows a little
    // every few rounds: room made gently, not by one jump at the end.
    for (int round = 0; push && round < kSpreadRounds && pushApart(at, edges); ++round)
        if (round % kRoundsBeforeGrowing == kRoundsBeforeGrowing - 1)
            for (LayoutPoint& p : at)
                p = {p.x * kGrowth, p.y * kGrowth};
    const auto [vertex, edge] = closest(at, edges);
    const double scale =
        std::max({1.0, vertex > 1e-9 ? kVertexSpacing / vertex : 1.0, edge > 1e-9 ? kEdgeClearance / edge : 1.0});
    for (LayoutPoint& p : at)
        p = {p.x * scale, p.y * scale};
    return at;
}

// How good a spread candidate is: crossings first, then the frame's area.
struct Scored {
    std::vector<LayoutPoint> at;
    int crossings = 0;
    double side = 0;
    double area = 0;
};

// The candidate spread both ways.
void addScored(std::vector<Scored>& candidates, const std::vector<LayoutPoint>& at, const std::vector<Edge>& edges)
{
    for (const bool push : {true, false}) {
        Scored candidate;
        candidate.at = spread(at, edges, push);
        // A centre left on an edge cannot be scaled clear: such a candidate is not taken.
        if (CountOverlaps(candidate.at) > 0 || CountEdgesThroughCircles(candidate.at, edges) > 0)
            continue;
        candidate.crossings = CountCrossings(candidate.at, edges);
        const GraphLayout box = LayoutOf(candidate.at);
        candidate.side = std::max(box.width, box.height);
        candidate.area = box.width * box.height;
        candidates.push_back(std::move(candidate));
    }
}

// The widest frame worth taking, in radii, for n vertices: a circle of them has room.
double widestFrame(int n)
{
    return 12 * std::sqrt(static_cast<double>(n)) + 10;
}

// Each pair of vertices once, loops left out: what the layout places by.
std::vector<Edge> simplePairs(const std::vector<Edge>& edges)
{
    std::vector<Edge> pairs;
    for (const auto& [a, b] : edges)
        if (a != b)
            pairs.emplace_back(std::min(a, b), std::max(a, b));
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

}  // namespace

GraphLayout LayOutGraph(int n, const std::vector<Edge>& allEdges)
{
    if (n < 0 || n > 100)
        throw std::invalid_argument("vertex count outside 0..100");
    for (const auto& [a, b] : allEdges)
        if (std::min(a, b) < 1 || std::max(a, b) > n)
            throw std::invalid_argument("an edge end outside 1..n");
    if (n == 0)
        return {};
    const std::vector<Edge> edges = simplePairs(allEdges);
    const std::vector<LayoutPoint> neato = NeatoLayout(n, edges);
    std::vector<Scored> candidates;
    addScored(candidates, neato, edges);
    if (const auto planar = PlanarLayout(n, edges))
        addScored(candidates, *planar, edges);
    for (const std::vector<int>& order : CircularOrders(n, edges, neato))
        addScored(candidates, OnCircle(order), edges);
    // Frames too wide only where every candidate is; then the fewest
    // crossings, the smallest frame, the first listed.
    // A drawing without crossings fits whatever its frame.
    const auto fits = [&](const Scored& c) { return c.side <= widestFrame(n) || c.crossings == 0; };
    const bool someFit = std::any_of(candidates.begin(), candidates.end(), fits);
    const auto better = [&](const Scored& a, const Scored& b) {
        const bool aFits = fits(a) || !someFit, bFits = fits(b) || !someFit;
        if (aFits != bFits)
            return aFits;
        return a.crossings != b.crossings ? a.crossings < b.crossings : a.area < b.area * 0.999;
    };
    return LayoutOf(std::min_element(candidates.begin(), candidates.end(), better)->at);
}

GraphLayout LayoutOf(std::vector<LayoutPoint> centres)
{
    GraphLayout layout;
    if (centres.empty())
        return layout;
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const LayoutPoint& p : centres) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    for (LayoutPoint& p : centres)
        p = {p.x - left + 1, p.y - top + 1};
    layout.at = std::move(centres);
    layout.width = right - left + 2;
    layout.height = bottom - top + 2;
    return layout;
}

int CountCrossings(const std::vector<LayoutPoint>& at, const std::vector<Edge>& edges)
{
    int crossings = 0;
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            const Edge& e = edges[i];
            const Edge& f = edges[j];
            if (touches(f, e.first) || touches(f, e.second))
                continue;
            crossings +=
                SegmentsCross(at[static_cast<std::size_t>(e.first - 1)], at[static_cast<std::size_t>(e.second - 1)],
                              at[static_cast<std::size_t>(f.first - 1)], at[static_cast<std::size_t>(f.second - 1)]);
        }
    return crossings;
}

int CountOverlaps(const std::vector<LayoutPoint>& at)
{
    int overlaps = 0;
    for (std::size_t i = 0; i < at.size(); ++i)
        for (std::size_t j = i + 1; j < at.size(); ++j)
            overlaps += Distance(at[i], at[j]) < 2.0;
    return overlaps;
}

int CountEdgesThroughCircles(const std::vector<LayoutPoint>& at, const std::vector<Edge>& edges)
{
    int through = 0;
    for (int v = 1; v <= static_cast<int>(at.size()); ++v)
        for (const Edge& e : edges)
            through += !touches(e, v) &&
                       DistanceToSegment(at[static_cast<std::size_t>(v - 1)], at[static_cast<std::size_t>(e.first - 1)],
                                         at[static_cast<std::size_t>(e.second - 1)]) < 1.0;
    return through;
}

}  // namespace grafokhod

#include "layout/graph_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "layout/crossing_reduction.h"
#include "layout/geometry.h"
#include "layout/layout_candidates.h"
#include "layout/planar_relaxation.h"

namespace grafokhod {

namespace {

constexpr int kSpreadRounds = 200;
// The segment tests the crossing reduction may make: some milliseconds.
constexpr long kReductionBudget = 4'000'000;
// The most a spread drawing shrinks to close spare room: its middle edge
// keeps about 4.5 radii.
constexpr double kLeastScale = 0.75;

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

// Pushes the vertex at p and the edge a–b apart, half the way each, along
// the edge's normal on the side p stands (a fixed side when on it): the
// edge's ends move in the share of the nearest point's place between them.
void pushOffEdge(std::vector<LayoutPoint>& at, int v, const Edge& edge, double distance)
{
    const LayoutPoint a = point(at, edge.first), b = point(at, edge.second), p = point(at, v);
    const double ex = b.x - a.x, ey = b.y - a.y, length = std::max(std::sqrt(ex * ex + ey * ey), 1e-9);
    double nx = -ey / length, ny = ex / length;
    if ((p.x - a.x) * nx + (p.y - a.y) * ny < 0)
        nx = -nx, ny = -ny;
    const double half = (kEdgeClearance - distance + 1e-3) / 2;
    const double t = std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / (length * length), 0.0, 1.0);
    point(at, v) = {p.x + nx * half, p.y + ny * half};
    point(at, edge.first) = {a.x - nx * half * (1 - t), a.y - ny * half * (1 - t)};
    point(at, edge.second) = {b.x - nx * half * t, b.y - ny * half * t};
}

// One round of pushes: vertices too close apart, and each vertex and an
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
    // The edges' boxes as the round starts: an edge that moves into reach
    // later in the round is met in the next one.
    std::vector<Box> boxes;
    boxes.reserve(edges.size());
    for (const auto& [a, b] : edges)
        boxes.push_back(BoxOf(point(at, a), point(at, b), kEdgeClearance));
    for (int v = 1; v <= static_cast<int>(at.size()); ++v)
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const LayoutPoint p = point(at, v);
            if (!boxes[i].holds(p) || touches(edges[i], v))
                continue;
            const Edge& edge = edges[i];
            const double d = DistanceToSegment(p, point(at, edge.first), point(at, edge.second));
            if (d >= kEdgeClearance)
                continue;
            pushOffEdge(at, v, edge, d);
            moved = true;
        }
    return moved;
}

// The closest a centre comes to another centre, and to an edge not its own
// where that is nearer than kEdgeClearance / kLeastScale, the least a
// shrink may bring into reach (else infinity).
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
            if (!touches(e, v) && BoxOf(a, b, std::min(edge, kEdgeClearance / kLeastScale)).holds(p))
                edge = std::min(edge, DistanceToSegment(p, a, b));
        }
    return {vertex, edge};
}

// The candidate spread: pushed apart or not, then scaled to what the gaps
// need, so that the spacing and the clearance hold.
std::vector<LayoutPoint> spread(std::vector<LayoutPoint> at, const std::vector<Edge>& edges, bool push)
{
    normalise(at, edges);
    // Where pushes alone do not settle, the whole drawing grows a little
    // every few rounds: room made gently, not by one jump at the end.
    for (int round = 0; push && round < kSpreadRounds && pushApart(at, edges); ++round)
        if (round % kRoundsBeforeGrowing == kRoundsBeforeGrowing - 1)
            for (LayoutPoint& p : at)
                p = {p.x * kGrowth, p.y * kGrowth};
    // Then scaled to the size the spacing and the clearance need: down to
    // kLeastScale where there is room to spare (a sparse drawing stays
    // compact on the page), up where a gap is too small.
    const auto [vertex, edge] = closest(at, edges);
    const double scale = std::max(
        {kLeastScale, vertex > 1e-9 ? kVertexSpacing / vertex : 1.0, edge > 1e-9 ? kEdgeClearance / edge : 1.0});
    for (LayoutPoint& p : at)
        p = {p.x * scale, p.y * scale};
    return at;
}

// The widest frame worth taking, in radii, for n vertices: a circle of them has room.
double widestFrame(int n)
{
    return 12 * std::sqrt(static_cast<double>(n)) + 10;
}

// The widest frame a drawing is taken in while another fits: a long one (a
// path drawn along a line) is worth its room, but a spread that had to grow
// a centre clear of an edge it nearly lay on can come out hundreds of times
// larger than the graph needs, too large for any page or picture (a planar
// drawing so large gives way to one with a few crossings).
double widestCrossingFreeFrame(int n)
{
    return 3 * widestFrame(n);
}

// A layout to spread, with its crossings (which scaling keeps); a planar
// drawing is relaxed first, only when its turn comes.
struct Unspread {
    std::vector<LayoutPoint> at;
    int crossings = 0;
    bool planar = false;
    bool neato = false;
};

// A spread candidate and how good it is: a frame no wider than
// widestCrossingFreeFrame, no more crossings than the best circular order, a
// frame no wider than widestFrame (a drawing without crossings fits whatever
// its frame), then the fewest crossings, then the smallest frame.
struct Scored {
    std::vector<LayoutPoint> at;
    bool drawable = false;
    bool withinCircle = false;
    bool fits = false;
    bool bounded = false;  // the frame no wider than widestFrame, whatever the crossings
    int crossings = 0;
    double area = 0;

    bool before(const Scored& other) const
    {
        if (drawable != other.drawable)
            return drawable;
        if (withinCircle != other.withinCircle)
            return withinCircle;
        if (fits != other.fits)
            return fits;
        return crossings != other.crossings ? crossings < other.crossings : area < other.area * 0.999;
    }
};

// The candidate spread both ways, kept where it beats best; a centre left
// on an edge cannot be scaled clear, so such a spread is not taken.
void spreadBothWays(std::optional<Scored>& best, const Unspread& unspread, const std::vector<Edge>& edges,
                    int circleCrossings)
{
    for (const bool push : {true, false}) {
        Scored candidate;
        candidate.at = spread(unspread.at, edges, push);
        if (CountOverlaps(candidate.at) > 0 || CountEdgesThroughCircles(candidate.at, edges) > 0)
            continue;
        candidate.crossings = push ? CountCrossings(candidate.at, edges) : unspread.crossings;
        candidate.withinCircle = candidate.crossings <= circleCrossings;
        const GraphLayout box = LayoutOf(candidate.at);
        const int n = static_cast<int>(candidate.at.size());
        const double frame = std::max(box.width, box.height);
        candidate.drawable = frame <= widestCrossingFreeFrame(n);
        candidate.bounded = frame <= widestFrame(n);
        candidate.fits = candidate.bounded || candidate.crossings == 0;
        candidate.area = box.width * box.height;
        if (!best || candidate.before(*best))
            best = std::move(candidate);
    }
}

// Neato's layout, the planar drawing and the circular orders, fewest
// crossings first (the order listed among equals); circleCrossings is the
// fewest of a circular order.
std::vector<Unspread> unspreadCandidates(int n, const std::vector<Edge>& edges, int& circleCrossings)
{
    std::vector<Unspread> candidates;
    const std::vector<LayoutPoint> neato = NeatoLayout(n, edges);
    candidates.push_back({neato, CountCrossings(neato, edges), false, true});
    if (auto planar = PlanarLayout(n, edges))
        candidates.push_back({std::move(*planar), 0, true});
    circleCrossings = std::numeric_limits<int>::max();
    for (const std::vector<int>& order : CircularOrders(n, edges, neato)) {
        candidates.push_back({OnCircle(order), 0, false});
        candidates.back().crossings = CountCrossings(candidates.back().at, edges);
        circleCrossings = std::min(circleCrossings, candidates.back().crossings);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Unspread& a, const Unspread& b) { return a.crossings < b.crossings; });
    return candidates;
}

// The candidate with its vertices moved to fewer crossings, kept where
// that crosses no more and its frame stays within widestFrame (or, where
// it was wider, grows no wider).
void reduceCrossings(Scored& candidate, const std::vector<Edge>& edges)
{
    std::vector<LayoutPoint> fewer = ReduceCrossings(candidate.at, edges, kReductionBudget);
    const GraphLayout box = LayoutOf(fewer);
    const int crossings = CountCrossings(fewer, edges);
    const double widest = widestFrame(static_cast<int>(fewer.size()));
    const bool bounded = std::max(box.width, box.height) <= widest;
    const GraphLayout before = LayoutOf(candidate.at);
    const bool noWider = std::max(box.width, box.height) <= std::max(std::max(before.width, before.height), widest);
    if (crossings <= candidate.crossings && noWider && (bounded || !candidate.bounded)) {
        candidate.at = std::move(fewer);
        candidate.crossings = crossings;
        candidate.bounded = bounded;
    }
}

// The pieces the edges cut the vertices into (a vertex without edges one of
// its own): each vertex's piece number.
std::vector<int> piecesOf(int n, const std::vector<Edge>& edges)
{
    std::vector<int> piece(static_cast<std::size_t>(n), -1);
    int pieces = 0;
    for (int start = 0; start < n; ++start) {
        if (piece[static_cast<std::size_t>(start)] >= 0)
            continue;
        std::vector<int> stack{start};
        piece[static_cast<std::size_t>(start)] = pieces;
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            for (const auto& [a, b] : edges)
                for (const auto& [from, to] : {std::pair{a - 1, b - 1}, std::pair{b - 1, a - 1}})
                    if (from == v && piece[static_cast<std::size_t>(to)] < 0)
                        piece[static_cast<std::size_t>(to)] = pieces, stack.push_back(to);
        }
        ++pieces;
    }
    return piece;
}

// Whether the drawing keeps its spacing and clearance and crosses no more than `crossings`.
bool keepsClear(const std::vector<LayoutPoint>& at, const std::vector<Edge>& edges, int crossings)
{
    for (std::size_t i = 0; i < at.size(); ++i)
        for (std::size_t j = i + 1; j < at.size(); ++j)
            if (Distance(at[i], at[j]) < kVertexSpacing - 1e-9)
                return false;
    return closest(at, edges).second >= kEdgeClearance - 1e-9 && CountCrossings(at, edges) <= crossings;
}

// The middle of the vertices of piece p.
LayoutPoint middleOf(const std::vector<LayoutPoint>& at, const std::vector<int>& piece, int p)
{
    LayoutPoint middle{0, 0};
    int count = 0;
    for (std::size_t v = 0; v < at.size(); ++v)
        if (piece[v] == p)
            middle = {middle.x + at[v].x, middle.y + at[v].y}, ++count;
    return {middle.x / count, middle.y / count};
}

// Pieces drawn far apart moved towards the first piece, each whole, in
// halving steps, as far as spacing, clearance and crossings allow: the
// frame of a graph in pieces stays as small as its pieces need.
void packPieces(std::vector<LayoutPoint>& at, const std::vector<Edge>& edges)
{
    const std::vector<int> piece = piecesOf(static_cast<int>(at.size()), edges);
    const int pieces = *std::max_element(piece.begin(), piece.end()) + 1;
    const int crossings = CountCrossings(at, edges);
    const LayoutPoint centre = pieces > 1 ? middleOf(at, piece, 0) : LayoutPoint{};
    for (int p = 1; p < pieces; ++p) {
        LayoutPoint middle = middleOf(at, piece, p);
        for (double share = 0.5; share > 0.01; share /= 2)
            for (bool moved = true; moved;) {
                const double dx = (centre.x - middle.x) * share, dy = (centre.y - middle.y) * share;
                std::vector<LayoutPoint> tried = at;
                for (std::size_t v = 0; v < at.size(); ++v)
                    if (piece[v] == p)
                        tried[v] = {tried[v].x + dx, tried[v].y + dy};
                moved = std::hypot(dx, dy) > 0.25 && keepsClear(tried, edges, crossings);
                if (moved)
                    at = std::move(tried), middle = {middle.x + dx, middle.y + dy};
            }
    }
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
    int circleCrossings = 0;
    std::optional<Scored> best;
    std::vector<Unspread> candidates = unspreadCandidates(n, edges, circleCrossings);
    for (Unspread& candidate : candidates) {
        // Spreading seldom takes crossings away: once a spread that fits
        // crosses no more edges than the next candidate, the rest are passed over.
        if (best && best->withinCircle && best->bounded && best->crossings <= candidate.crossings)
            break;
        if (candidate.planar)
            candidate.at = RelaxedWithoutCrossings(std::move(candidate.at), edges);
        spreadBothWays(best, candidate, edges, circleCrossings);
    }
    reduceCrossings(*best, edges);
    // Where that still crosses more than neato's own drawing, neato's spread
    // is reduced too and taken where it crosses fewer.
    const auto neato = std::find_if(candidates.begin(), candidates.end(), [](const Unspread& c) { return c.neato; });
    if (best->crossings > neato->crossings) {
        std::optional<Scored> fromNeato;
        spreadBothWays(fromNeato, *neato, edges, circleCrossings);
        if (fromNeato) {
            reduceCrossings(*fromNeato, edges);
            if (fromNeato->crossings < best->crossings && (fromNeato->bounded || !best->bounded))
                best->at = fromNeato->at, best->crossings = fromNeato->crossings;
        }
    }
    packPieces(best->at, edges);
    return LayoutOf(best->at);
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
        for (const Edge& e : edges) {
            const LayoutPoint p = at[static_cast<std::size_t>(v - 1)], a = at[static_cast<std::size_t>(e.first - 1)],
                              b = at[static_cast<std::size_t>(e.second - 1)];
            through += !touches(e, v) && BoxOf(a, b, 1.0).holds(p) && DistanceToSegment(p, a, b) < 1.0;
        }
    return through;
}

GraphLayout LayOutArcs(int n, const std::vector<Edge>& arcs)
{
    std::vector<LayoutPoint> centres = LayOutGraph(n, arcs).at;
    for (LayoutPoint& p : centres)
        p = {p.x * kArrowSpread, p.y * kArrowSpread};
    return LayoutOf(std::move(centres));
}

}  // namespace grafokhod

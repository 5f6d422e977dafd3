#include "layout/planar_relaxation.h"

#include <algorithm>
#include <cmath>

#include "layout/geometry.h"

namespace grafokhod {

namespace {

// How many rounds of steps the relaxation takes (its edges relax towards kEdgeLength).
constexpr int kRounds = 60;
constexpr int kHalvings = 3;
constexpr int kClearingRounds = 100;

struct Relaxation {
    std::vector<LayoutPoint> at;
    const std::vector<Edge>& edges;
    std::vector<std::vector<int>> neighbours;  // by vertex, from 0
    std::vector<std::vector<std::size_t>> incident;  // edge indices by vertex, from 0
    std::vector<Box> boxes;  // by edge, kept up with every move

    LayoutPoint& of(int v) { return at[static_cast<std::size_t>(v - 1)]; }

    void moveTo(std::size_t v, LayoutPoint q)
    {
        at[v] = q;
        for (const std::size_t i : incident[v])
            boxes[i] = BoxOf(of(edges[i].first), of(edges[i].second), 0);
    }

    void boxAll()
    {
        boxes.clear();
        for (const auto& [a, b] : edges)
            boxes.push_back(BoxOf(of(a), of(b), 0));
    }
};

void add(LayoutPoint& force, LayoutPoint from, LayoutPoint to, double strength)
{
    const double d = std::max(Distance(from, to), 1e-6);
    force.x += (to.x - from.x) / d * strength;
    force.y += (to.y - from.y) / d * strength;
}

// Each edge not v's that passes within reach of v pushes v away from the
// edge's nearest point, as strongly as strength of the distance says.
template <typename Strength>
void pushFromEdges(const Relaxation& r, std::size_t v, double reach, Strength strength, LayoutPoint& push)
{
    const LayoutPoint p = r.at[v];
    const int vertex = static_cast<int>(v) + 1;
    for (std::size_t i = 0; i < r.edges.size(); ++i) {
        const Edge& e = r.edges[i];
        if (!r.boxes[i].holds(p, reach) || e.first == vertex || e.second == vertex)
            continue;
        const LayoutPoint nearest = NearestOnSegment(p, r.at[static_cast<std::size_t>(e.first - 1)],
                                                     r.at[static_cast<std::size_t>(e.second - 1)]);
        if (const double d = Distance(p, nearest); d < reach)
            add(push, nearest, p, strength(d));
    }
}

// Springs along edges, vertices pushing apart, and edges that pass closer
// than kEdgeLength pushing the vertex off.
LayoutPoint forceOn(const Relaxation& r, std::size_t v)
{
    LayoutPoint force;
    const LayoutPoint p = r.at[v];
    for (std::size_t u = 0; u < r.at.size(); ++u)
        if (u != v)
            add(force, r.at[u], p, kEdgeLength * kEdgeLength / std::max(Distance(p, r.at[u]), 1e-6));
    for (const int w : r.neighbours[v]) {
        const LayoutPoint q = r.at[static_cast<std::size_t>(w - 1)];
        add(force, p, q, Distance(p, q) * Distance(p, q) / kEdgeLength);
    }
    pushFromEdges(
        r, v, kEdgeLength, [](double d) { return (kEdgeLength - d) * (kEdgeLength - d) / std::max(d, 1e-3); }, force);
    return force;
}

// Whether an edge of v, with v at q, crosses an edge without a common end.
bool crossesAt(const Relaxation& r, std::size_t v, LayoutPoint q)
{
    const int vertex = static_cast<int>(v) + 1;
    for (const std::size_t i : r.incident[v]) {
        const Edge& mine = r.edges[i];
        const int w = mine.first == vertex ? mine.second : mine.first;
        const LayoutPoint other = r.at[static_cast<std::size_t>(w - 1)];
        const Box box = BoxOf(q, other, 0);
        for (std::size_t j = 0; j < r.edges.size(); ++j) {
            const Edge& e = r.edges[j];
            if (!box.meets(r.boxes[j]) || e.first == vertex || e.second == vertex || e.first == w || e.second == w)
                continue;
            if (SegmentsCross(q, other, r.at[static_cast<std::size_t>(e.first - 1)],
                              r.at[static_cast<std::size_t>(e.second - 1)]))
                return true;
        }
    }
    return false;
}

// One round: each vertex in turn steps along its force, at most limit far.
void stepAll(Relaxation& r, double limit)
{
    for (std::size_t v = 0; v < r.at.size(); ++v) {
        LayoutPoint step = forceOn(r, v);
        const double length = std::sqrt(step.x * step.x + step.y * step.y);
        if (length < 1e-9)
            continue;
        const double scale = std::min(length, limit) / length;
        step = {step.x * scale, step.y * scale};
        for (int halving = 0; halving <= kHalvings; ++halving, step = {step.x / 2, step.y / 2}) {
            const LayoutPoint q{r.at[v].x + step.x, r.at[v].y + step.y};
            if (!crossesAt(r, v, q)) {
                r.moveTo(v, q);
                break;
            }
        }
    }
}

// Where v stands too near another vertex or an edge not its own: the step
// that takes it clear of them all; none where it stands clear.
LayoutPoint clearingStep(const Relaxation& r, std::size_t v)
{
    LayoutPoint step;
    const LayoutPoint p = r.at[v];
    for (std::size_t u = 0; u < r.at.size(); ++u)
        if (const double d = Distance(p, r.at[u]); u != v && d < kVertexSpacing)
            add(step, r.at[u], p, kVertexSpacing - d + 1e-3);
    pushFromEdges(
        r, v, kEdgeClearance, [](double d) { return kEdgeClearance - d + 1e-3; }, step);
    return step;
}

// Scaled about the origin by factor.
void scale(std::vector<LayoutPoint>& at, double factor)
{
    for (LayoutPoint& p : at)
        p = {p.x * factor, p.y * factor};
}

// With the middle edge kEdgeLength long, vertices too near one another or an
// edge step clear where no crossing follows; where some stay too near, the
// whole drawing grows a little every few rounds (growing crosses nothing).
void clear(Relaxation& r)
{
    std::vector<double> lengths;
    for (const auto& [a, b] : r.edges)
        lengths.push_back(Distance(r.of(a), r.of(b)));
    std::nth_element(lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2), lengths.end());
    if (!lengths.empty() && lengths[lengths.size() / 2] > 1e-9)
        scale(r.at, kEdgeLength / lengths[lengths.size() / 2]);
    r.boxAll();
    for (int round = 0; round < kClearingRounds; ++round) {
        bool tooNear = false;
        for (std::size_t v = 0; v < r.at.size(); ++v) {
            LayoutPoint step = clearingStep(r, v);
            if (step.x == 0 && step.y == 0)
                continue;
            tooNear = true;
            for (int halving = 0; halving <= kHalvings; ++halving, step = {step.x / 2, step.y / 2})
                if (const LayoutPoint q{r.at[v].x + step.x, r.at[v].y + step.y}; !crossesAt(r, v, q)) {
                    r.moveTo(v, q);
                    break;
                }
        }
        if (!tooNear)
            return;
        if (round % kRoundsBeforeGrowing == kRoundsBeforeGrowing - 1) {
            scale(r.at, kGrowth);
            r.boxAll();
        }
    }
}

// Scaled about the origin so that the larger side of the box is kEdgeLength·√n.
void fitToSquare(std::vector<LayoutPoint>& at)
{
    double side = 0;
    for (const LayoutPoint& p : at)
        for (const LayoutPoint& q : at)
            side = std::max({side, std::abs(p.x - q.x), std::abs(p.y - q.y)});
    const double factor = side > 1e-9 ? kEdgeLength * std::sqrt(static_cast<double>(at.size())) / side : 1.0;
    scale(at, factor);
}

}  // namespace

std::vector<LayoutPoint> RelaxedWithoutCrossings(std::vector<LayoutPoint> at, const std::vector<Edge>& edges)
{
    fitToSquare(at);
    Relaxation r{std::move(at), edges, {}, {}, {}};
    r.neighbours.resize(r.at.size());
    r.incident.resize(r.at.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const auto [a, b] = edges[i];
        r.neighbours[static_cast<std::size_t>(a - 1)].push_back(b);
        r.neighbours[static_cast<std::size_t>(b - 1)].push_back(a);
        r.incident[static_cast<std::size_t>(a - 1)].push_back(i);
        r.incident[static_cast<std::size_t>(b - 1)].push_back(i);
    }
    r.boxAll();
    // Steps shrink as the rounds go, from a third of an edge to a tenth of that.
    for (int round = 0; round < kRounds; ++round)
        stepAll(r, kEdgeLength / 3 * (1 - 0.9 * round / kRounds));
    clear(r);
    return std::move(r.at);
}

}  // namespace grafokhod

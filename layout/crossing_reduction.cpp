#include "layout/crossing_reduction.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "layout/geometry.h"

namespace grafokhod {

namespace {

// Points a moved vertex may take on each side of the grid.
constexpr int kGridSide = 14;
// The room around a centre (the distance to the nearest other) worth
// moving for where no crossing is gained, and the least gain that counts.
constexpr double kRoomWanted = 3 * kVertexSpacing;
constexpr double kRoomGain = 0.5;

class Mover {
public:
    Mover(std::vector<LayoutPoint> at, const std::vector<Edge>& edges, long budget)
        : at_(std::move(at)),
          edges_(edges),
          own_(at_.size()),
          budget_(budget)
    {
        for (std::size_t i = 0; i < edges_.size(); ++i) {
            own_[static_cast<std::size_t>(edges_[i].first - 1)].push_back(i);
            own_[static_cast<std::size_t>(edges_[i].second - 1)].push_back(i);
        }
    }

    // One round over the vertices, the most crossed first, then the most
    // crowded; whether any moved.
    bool Round()
    {
        struct Place {
            int crossings;
            double room;
            int v;
        };
        std::vector<Place> places;
        for (int v = 1; v <= static_cast<int>(at_.size()); ++v)
            places.push_back({crossingsAt(v, point(v)), roomAt(v, point(v)), v});
        std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
            return a.crossings != b.crossings ? a.crossings > b.crossings : a.room < b.room;
        });
        bool moved = false;
        for (const Place& place : places)
            if ((place.crossings > 0 || place.room < kRoomWanted) && budget_ > 0)
                moved = tryMoving(place.v, place.crossings, place.room) || moved;
        return moved && budget_ > 0;
    }

    std::vector<LayoutPoint> Result() const { return at_; }

private:
    LayoutPoint point(int v) const { return at_[static_cast<std::size_t>(v - 1)]; }
    int other(std::size_t edge, int v) const
    {
        return edges_[edge].first == v ? edges_[edge].second : edges_[edge].first;
    }

    // The crossings of v's edges with the others, v standing at p.
    int crossingsAt(int v, LayoutPoint p)
    {
        int crossings = 0;
        for (const std::size_t mine : own_[static_cast<std::size_t>(v - 1)]) {
            const int u = other(mine, v);
            for (const Edge& f : edges_) {
                if (f.first == v || f.second == v || f.first == u || f.second == u)
                    continue;
                crossings += SegmentsCross(p, point(u), point(f.first), point(f.second));
            }
            budget_ -= static_cast<long>(edges_.size());
        }
        return crossings;
    }

    // Whether v may stand at p: its circle clear of every other, clear of
    // every edge not its own, and its edges clear of every other circle.
    bool clearAt(int v, LayoutPoint p) const
    {
        for (int w = 1; w <= static_cast<int>(at_.size()); ++w)
            if (w != v && Distance(p, point(w)) < kVertexSpacing)
                return false;
        for (const Edge& f : edges_)
            if (f.first != v && f.second != v && DistanceToSegment(p, point(f.first), point(f.second)) < kEdgeClearance)
                return false;
        for (const std::size_t mine : own_[static_cast<std::size_t>(v - 1)]) {
            const int u = other(mine, v);
            for (int w = 1; w <= static_cast<int>(at_.size()); ++w)
                if (w != v && w != u && DistanceToSegment(point(w), p, point(u)) < kEdgeClearance)
                    return false;
        }
        return true;
    }

    // The distance from p to the nearest centre but v's, at most kRoomWanted.
    double roomAt(int v, LayoutPoint p) const
    {
        double room = kRoomWanted;
        for (int w = 1; w <= static_cast<int>(at_.size()); ++w)
            if (w != v)
                room = std::min(room, Distance(p, point(w)));
        return room;
    }

    std::vector<LayoutPoint> placesFor(int v) const
    {
        double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (const LayoutPoint& p : at_)
            left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y),
            bottom = std::max(bottom, p.y);
        left -= kVertexSpacing, top -= kVertexSpacing, right += kVertexSpacing, bottom += kVertexSpacing;
        std::vector<LayoutPoint> places;
        const std::vector<std::size_t>& mine = own_[static_cast<std::size_t>(v - 1)];
        if (!mine.empty()) {
            LayoutPoint middle{0, 0};
            for (const std::size_t e : mine)
                middle = {middle.x + point(other(e, v)).x / static_cast<double>(mine.size()),
                          middle.y + point(other(e, v)).y / static_cast<double>(mine.size())};
            places.push_back(middle);
        }
        for (int i = 0; i <= kGridSide; ++i)
            for (int j = 0; j <= kGridSide; ++j)
                places.push_back({left + (right - left) * i / kGridSide, top + (bottom - top) * j / kGridSide});
        return places;
    }

    // v moved where its edges cross fewest, or as few with more room
    // around it inside the frame; whether it moved.
    bool tryMoving(int v, int crossings, double room)
    {
        int best = crossings;
        double bestRoom = room;
        LayoutPoint bestPlace = point(v);
        const GraphLayout frame = LayoutOf(at_);
        const auto inFrame = [&](LayoutPoint p) {
            double left = INFINITY, top = INFINITY;
            for (const LayoutPoint& q : at_)
                left = std::min(left, q.x), top = std::min(top, q.y);
            return p.x >= left && p.y >= top && p.x <= left + frame.width - 2 && p.y <= top + frame.height - 2;
        };
        for (const LayoutPoint& p : placesFor(v)) {
            if (budget_ <= 0)
                break;
            const int there = crossingsAt(v, p);
            if (there > best)
                continue;
            const double roomThere = roomAt(v, p);
            const bool better = there < best || (roomThere > bestRoom + kRoomGain && inFrame(p));
            if (better && clearAt(v, p))
                best = there, bestRoom = roomThere, bestPlace = p;
        }
        const bool moved = best < crossings || bestRoom > room;
        at_[static_cast<std::size_t>(v - 1)] = bestPlace;
        return moved;
    }

    std::vector<LayoutPoint> at_;
    const std::vector<Edge>& edges_;
    std::vector<std::vector<std::size_t>> own_;  // the edges at each vertex
    long budget_;
};

}  // namespace

std::vector<LayoutPoint> ReduceCrossings(std::vector<LayoutPoint> at, const std::vector<Edge>& edges, long budget)
{
    Mover mover(std::move(at), edges, budget);
    while (mover.Round()) { }
    return mover.Result();
}

}  // namespace grafokhod

#include "graph/walk.h"

#include <algorithm>
#include <cstdint>

namespace grafokhod {

namespace {

// Every vertex's edges in one array, vertex by vertex, each vertex's in
// increasing edge order, with a skip list over it so that used edges are
// passed in near-constant time.
class IncidenceTable {
public:
    IncidenceTable(std::size_t vertexCount, const std::vector<std::uint32_t>& fromId,
                   const std::vector<std::uint32_t>& toId)
        : begin_(vertexCount + 1, 0),
          cursor_(vertexCount, 0),
          stamp_(vertexCount, 0),
          unused_(vertexCount, 0)
    {
        const std::size_t m = fromId.size();
        for (std::size_t i = 1; i < m; ++i) {
            ++begin_[fromId[i] + 1];
            if (toId[i] != fromId[i])
                ++begin_[toId[i] + 1];
        }
        for (std::size_t v = 0; v < vertexCount; ++v) {
            unused_[v] = begin_[v + 1];
            begin_[v + 1] += begin_[v];
        }
        edge_.resize(begin_[vertexCount]);
        next_.resize(edge_.size() + 1);
        for (std::size_t k = 0; k < next_.size(); ++k)
            next_[k] = static_cast<std::uint32_t>(k);
        slotInFrom_.resize(m);
        slotInTo_.resize(m);
        std::vector<std::uint32_t> fill(begin_.begin(), begin_.end() - 1);
        for (std::size_t i = 1; i < m; ++i) {
            slotInFrom_[i] = fill[fromId[i]]++;
            edge_[slotInFrom_[i]] = static_cast<std::uint32_t>(i);
            if (toId[i] != fromId[i]) {
                slotInTo_[i] = fill[toId[i]]++;
                edge_[slotInTo_[i]] = static_cast<std::uint32_t>(i);
            } else {
                slotInTo_[i] = slotInFrom_[i];
            }
        }
    }

    // The first unused edge of vertex v with an index >= from, or kNone.
    // Within one pass the searches at a vertex move forward only, so each
    // starts from where the last one at that vertex ended and gallops.
    std::size_t FirstUnused(std::uint32_t v, std::size_t from, std::uint32_t pass)
    {
        std::uint32_t lo = stamp_[v] == pass ? cursor_[v] : begin_[v];
        const std::uint32_t end = begin_[v + 1];
        std::uint32_t step = 1;
        std::uint32_t hi = lo;
        while (hi < end && edge_[hi] < from) {
            lo = hi + 1;
            hi = std::min(end, hi + step);
            step *= 2;
        }
        const auto at =
            static_cast<std::uint32_t>(std::lower_bound(edge_.begin() + lo, edge_.begin() + hi, from) - edge_.begin());
        stamp_[v] = pass;
        cursor_[v] = at;
        const std::uint32_t slot = find(at);
        return slot < end ? edge_[slot] : kNone;
    }

    // Marks edge (its ends fromId and toId) used: its slots are skipped from now on.
    void MarkUsed(std::size_t edge, std::uint32_t fromId, std::uint32_t toId)
    {
        next_[slotInFrom_[edge]] = slotInFrom_[edge] + 1;
        next_[slotInTo_[edge]] = slotInTo_[edge] + 1;
        --unused_[fromId];
        if (toId != fromId)
            --unused_[toId];
    }

    // Whether vertex v has an unused edge at all: a search at a vertex
    // without one is answered without looking.
    bool HasUnused(std::uint32_t v) const { return unused_[v] != 0; }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

private:
    // The first slot >= k not yet used (path-compressed); the end slot is never used.
    std::uint32_t find(std::uint32_t k)
    {
        std::uint32_t root = k;
        while (next_[root] != root)
            root = next_[root];
        while (next_[k] != root) {
            const std::uint32_t up = next_[k];
            next_[k] = root;
            k = up;
        }
        return root;
    }

    std::vector<std::uint32_t> begin_;  // vertex v's slots: begin_[v] .. begin_[v + 1] - 1
    std::vector<std::uint32_t> edge_;  // slot -> edge index
    std::vector<std::uint32_t> next_;  // slot -> a slot >= it, possibly used
    std::vector<std::uint32_t> slotInFrom_, slotInTo_;
    std::vector<std::uint32_t> cursor_;  // per vertex: where its last search in pass stamp_ ended
    std::vector<std::uint32_t> stamp_;
    std::vector<std::uint32_t> unused_;  // per vertex: its slots not yet used
};

}  // namespace

namespace {

// Vertex numbers as dense ids 0..count - 1, for the walk's tables.
struct DenseIds {
    std::vector<std::uint32_t> fromId, toId;
    std::size_t count = 0;
};

DenseIds denseVertexIds(const std::vector<Edge>& edges)
{
    const std::size_t m = edges.size();
    DenseIds ids;
    ids.fromId.resize(m);
    ids.toId.resize(m);
    int lowest = edges[0].first;
    int highest = edges[0].first;
    for (const auto& [from, to] : edges) {
        lowest = std::min({lowest, from, to});
        highest = std::max({highest, from, to});
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(highest) - lowest) + 1;
    if (span <= 4 * static_cast<std::uint64_t>(m) + 1024) {
        // Numbers close together (the usual case): the id is the offset from the lowest.
        ids.count = static_cast<std::size_t>(span);
        for (std::size_t i = 0; i < m; ++i) {
            ids.fromId[i] = static_cast<std::uint32_t>(static_cast<std::int64_t>(edges[i].first) - lowest);
            ids.toId[i] = static_cast<std::uint32_t>(static_cast<std::int64_t>(edges[i].second) - lowest);
        }
        return ids;
    }
    std::vector<int> numbers;
    numbers.reserve(2 * m);
    for (const auto& [from, to] : edges) {
        numbers.push_back(from);
        numbers.push_back(to);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    auto idOf = [&numbers](int vertex) {
        return static_cast<std::uint32_t>(std::lower_bound(numbers.begin(), numbers.end(), vertex) - numbers.begin());
    };
    ids.count = numbers.size();
    for (std::size_t i = 0; i < m; ++i) {
        ids.fromId[i] = idOf(edges[i].first);
        ids.toId[i] = idOf(edges[i].second);
    }
    return ids;
}

}  // namespace

namespace {

// The walk's state as it runs: the stack with each vertex's dense id beside
// it, the current vertex, the trail start, the pass and the result.
class StackWalk {
public:
    StackWalk(const std::vector<Edge>& edges, std::vector<WalkStep>* steps)
        : edges_(edges),
          ids_(denseVertexIds(edges)),
          incident_(ids_.count, ids_.fromId, ids_.toId),
          steps_(steps)
    {
        stack_.reserve(edges.size() + 1);
        stackIds_.reserve(edges.size() + 1);
        result_.reserve(edges.size() + 1);
    }

    std::vector<int> Run()
    {
        start();
        do {
            ++pass_;
            if (!scanPass())
                popTop();
        } while (result_.size() < edges_.size() + 1 && !stack_.empty());
        return std::move(result_);
    }

private:
    void report(WalkStep::Kind kind, int edge, int vertex)
    {
        if (steps_)
            steps_->push_back(WalkStep{kind, pass_, edge, vertex});
    }

    void push(int vertex, std::uint32_t id)
    {
        stack_.push_back(vertex);
        stackIds_.push_back(id);
        current_ = vertex;
        currentId_ = id;
    }

    // Edge 1: its from-end starts the trail, both ends are pushed.
    void start()
    {
        trailStart_ = edges_[0].first;
        push(edges_[0].first, ids_.fromId[0]);
        push(edges_[0].second, ids_.toId[0]);
        report(WalkStep::Kind::Start, 1, current_);
    }

    // One pass over edges 2..m; whether it used an edge. The scan of a pass
    // visits edges in index order and uses the first unused edge that touches
    // the current vertex; finding it among the current vertex's own edges
    // gives the same edge without visiting the others. A vertex without an
    // unused edge ends the pass at once (most passes end so, before a pop).
    bool scanPass()
    {
        bool usedAny = false;
        for (std::size_t from = 1; from < edges_.size() && incident_.HasUnused(currentId_);) {
            const std::size_t i = incident_.FirstUnused(currentId_, from, static_cast<std::uint32_t>(pass_));
            if (i == IncidenceTable::kNone)
                break;
            useEdge(i);
            usedAny = true;
            from = i + 1;
        }
        return usedAny;
    }

    // The first test takes the edge from its from-end, else the second from its to-end.
    void useEdge(std::size_t i)
    {
        incident_.MarkUsed(i, ids_.fromId[i], ids_.toId[i]);
        const bool fromEnd = current_ == edges_[i].first;
        const int otherEnd = fromEnd ? edges_[i].second : edges_[i].first;
        if (trailStart_ == otherEnd) {
            result_.push_back(trailStart_);
            report(WalkStep::Kind::Close, static_cast<int>(i) + 1, trailStart_);
            trailStart_ = current_;
        } else {
            push(otherEnd, fromEnd ? ids_.toId[i] : ids_.fromId[i]);
            report(WalkStep::Kind::Push, static_cast<int>(i) + 1, current_);
        }
    }

    // A pass without an edge: the top goes to the result, the new top is current and trail start.
    void popTop()
    {
        const int top = stack_.back();
        stack_.pop_back();
        stackIds_.pop_back();
        result_.push_back(top);
        if (!stack_.empty()) {
            current_ = trailStart_ = stack_.back();
            currentId_ = stackIds_.back();
        }
        report(WalkStep::Kind::Pop, 0, top);
    }

    const std::vector<Edge>& edges_;
    const DenseIds ids_;
    IncidenceTable incident_;
    std::vector<WalkStep>* steps_;
    std::vector<int> stack_;
    std::vector<std::uint32_t> stackIds_;
    std::vector<int> result_;
    int pass_ = 0;
    int trailStart_ = 0;
    int current_ = 0;
    std::uint32_t currentId_ = 0;
};

}  // namespace

std::vector<int> WalkEulerCycle(const std::vector<Edge>& edges, std::vector<WalkStep>* steps)
{
    if (edges.empty())
        return {};
    return StackWalk(edges, steps).Run();
}

void ApplyWalkStep(WalkState& state, const WalkStep& step, const std::vector<Edge>& edges)
{
    ++state.steps;
    state.pass = step.pass;
    switch (step.kind) {
    case WalkStep::Kind::Start:
        state.trailStart = edges.at(0).first;
        state.current = edges.at(0).second;
        state.stack = {state.trailStart, state.current};
        state.used.push_back(1);
        break;
    case WalkStep::Kind::Push:
        state.stack.push_back(step.vertex);
        state.current = step.vertex;
        state.used.push_back(step.edge);
        break;
    case WalkStep::Kind::Close:
        state.result.push_back(state.trailStart);
        state.trailStart = state.current;
        state.used.push_back(step.edge);
        break;
    case WalkStep::Kind::Pop:
        state.result.push_back(state.stack.back());
        state.stack.pop_back();
        if (!state.stack.empty())
            state.current = state.trailStart = state.stack.back();
        break;
    }
}

WalkState WalkStateAt(const std::vector<Edge>& edges, const std::vector<WalkStep>& steps, std::size_t k)
{
    WalkState state;
    k = std::min(k, steps.size());
    for (std::size_t i = 0; i < k; ++i)
        ApplyWalkStep(state, steps[i], edges);
    return state;
}

}  // namespace grafokhod

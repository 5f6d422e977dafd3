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
        : begin_(vertexCount + 1, 0), cursor_(vertexCount, 0), stamp_(vertexCount, 0)
    {
        const std::size_t m = fromId.size();
        for (std::size_t i = 1; i < m; ++i) {
            ++begin_[fromId[i] + 1];
            if (toId[i] != fromId[i])
                ++begin_[toId[i] + 1];
        }
        for (std::size_t v = 0; v < vertexCount; ++v)
            begin_[v + 1] += begin_[v];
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
        const auto at = static_cast<std::uint32_t>(
            std::lower_bound(edge_.begin() + lo, edge_.begin() + hi, from) - edge_.begin());
        stamp_[v] = pass;
        cursor_[v] = at;
        const std::uint32_t slot = find(at);
        return slot < end ? edge_[slot] : kNone;
    }

    void MarkUsed(std::size_t edge)
    {
        next_[slotInFrom_[edge]] = slotInFrom_[edge] + 1;
        next_[slotInTo_[edge]] = slotInTo_[edge] + 1;
    }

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
    std::vector<std::uint32_t> edge_;   // slot -> edge index
    std::vector<std::uint32_t> next_;   // slot -> a slot >= it, possibly used
    std::vector<std::uint32_t> slotInFrom_, slotInTo_;
    std::vector<std::uint32_t> cursor_;  // per vertex: where its last search in pass stamp_ ended
    std::vector<std::uint32_t> stamp_;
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

std::vector<int> WalkEulerCycle(const std::vector<Edge>& edges, std::vector<WalkStep>* steps)
{
    std::vector<int> result;
    const std::size_t m = edges.size();
    if (m == 0)
        return result;

    // The scan of a pass visits edges in index order and uses the first
    // unused edge that touches the current vertex; finding it among the
    // current vertex's own edges gives the same edge without visiting the others.
    const DenseIds ids = denseVertexIds(edges);
    IncidenceTable incident(ids.count, ids.fromId, ids.toId);

    std::vector<int> stack;
    std::vector<std::uint32_t> stackIds;
    stack.reserve(m + 1);
    stackIds.reserve(m + 1);
    result.reserve(m + 1);
    int pass = 0;
    auto report = [&](WalkStep::Kind kind, int edge, int vertex) {
        if (steps)
            steps->push_back(WalkStep{kind, pass, edge, vertex});
    };

    int trailStart = edges[0].first;
    int current = edges[0].second;
    std::uint32_t currentId = ids.toId[0];
    stack.push_back(edges[0].first);
    stackIds.push_back(ids.fromId[0]);
    stack.push_back(edges[0].second);
    stackIds.push_back(ids.toId[0]);
    report(WalkStep::Kind::Start, 1, current);

    while (true) {
        ++pass;
        bool usedAny = false;
        std::size_t from = 1;  // the scan's position: edges before it are passed in this pass
        while (from < m) {
            const std::size_t i = incident.FirstUnused(currentId, from, static_cast<std::uint32_t>(pass));
            if (i == IncidenceTable::kNone)
                break;
            incident.MarkUsed(i);
            // The first test takes the edge from its from-end, else the second from its to-end.
            const bool fromEnd = current == edges[i].first;
            const int otherEnd = fromEnd ? edges[i].second : edges[i].first;
            if (trailStart == otherEnd) {
                result.push_back(trailStart);
                report(WalkStep::Kind::Close, static_cast<int>(i) + 1, trailStart);
                trailStart = current;
            } else {
                current = otherEnd;
                currentId = fromEnd ? ids.toId[i] : ids.fromId[i];
                stack.push_back(current);
                stackIds.push_back(currentId);
                report(WalkStep::Kind::Push, static_cast<int>(i) + 1, current);
            }
            usedAny = true;
            from = i + 1;
        }
        if (!usedAny) {
            const int top = stack.back();
            stack.pop_back();
            stackIds.pop_back();
            result.push_back(top);
            if (!stack.empty()) {
                current = trailStart = stack.back();
                currentId = stackIds.back();
            }
            report(WalkStep::Kind::Pop, 0, top);
        }
        if (result.size() >= m + 1 || stack.empty())
            break;
    }
    return result;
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

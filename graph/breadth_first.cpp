/*
 * Turns a graph into compact neighbour lists and runs breadth-first searches over them.
 * SortedNeighbours must come first; its result is only read by Bfs, so one Adjacency serves many
 * searches. When the bit rows are no larger than the list array they are built too, and Bfs then
 * takes unseen neighbours a word at a time instead of testing them one by one. Both ways give the
 * same order.
 */
#include "graph/breadth_first.h"

#include <algorithm>

namespace grafokhod {

namespace {

void AddBitRows(Adjacency& adj)
{
    // Rounded up, and slot 0 counts as a vertex: 100 vertices make 101 slots, so 2 words a row and
    // 202 in all.
    const std::size_t words = (adj.Vertices() + 63) / 64;
    if (words * adj.Vertices() > adj.list.size())
        return;
    adj.words = words;
    adj.rows.assign(words * adj.Vertices(), 0);
    for (std::size_t v = 0; v < adj.Vertices(); ++v)
        for (int at = adj.first[v]; at < adj.last[v]; ++at) {
            const auto w = static_cast<std::size_t>(adj.list[static_cast<std::size_t>(at)]);
            adj.rows[v * words + w / 64] |= std::uint64_t{1} << (w % 64);
        }
}

// Reads v's neighbours in ascending order from its row: those not yet seen are found (and marked seen).
template <typename Found> void FoundInRow(const Adjacency& adj, int v, std::vector<std::uint64_t>& seen, Found found)
{
    const std::uint64_t* row = adj.rows.data() + static_cast<std::size_t>(v) * adj.words;
    for (std::size_t word = 0; word < adj.words; ++word) {
        // The whole word is marked before any vertex in it is reported, so a vertex cannot be
        // found twice. Bit 6 of word 1 is vertex 70.
        std::uint64_t fresh = row[word] & ~seen[word];
        seen[word] |= fresh;
        for (; fresh != 0; fresh &= fresh - 1)
            found(static_cast<int>(word * 64 + static_cast<std::size_t>(__builtin_ctzll(fresh))));
    }
}

}  // namespace

Adjacency SortedNeighbours(const Graph& graph)
{
    const auto size = static_cast<std::size_t>(graph.Vertices()) + 1;
    Adjacency adj{std::vector<int>(size, 0), std::vector<int>(size, 0), {}, 0, {}};
    int at = 0;
    for (std::size_t v = 1; v < size; ++v) {
        adj.first[v] = adj.last[v] = at;
        // Each list holds at most the edges that reach its vertex.
        const int own = static_cast<int>(v);
        // Only room is set aside here; last[v] stays at first[v] until the loop below fills the
        // list.
        at += static_cast<int>(graph.Directed() ? graph.Entering(own).size() : graph.Incident(own).size());
    }
    adj.list.resize(static_cast<std::size_t>(at));
    // Taking u in ascending order puts each list in ascending order, a repeated edge right after its first copy.
    for (int u = 1; u < static_cast<int>(size); ++u)
        for (const int e : graph.Incident(u)) {
            const auto w = static_cast<std::size_t>(graph.OtherEnd(e, u));
            int& end = adj.last[w];
            // With edge 1-2 given twice, u = 1 writes 1 into the list of 2, and the second copy
            // sees that 1 at the end and is skipped.
            if (static_cast<int>(w) != u && (end == adj.first[w] || adj.list[static_cast<std::size_t>(end) - 1] != u))
                adj.list[static_cast<std::size_t>(end++)] = u;
        }
    AddBitRows(adj);
    return adj;
}

void Bfs(const Adjacency& adj, int source, int* dist, int* parent, std::vector<int>& queue,
         std::vector<std::uint64_t>& seen, const Targets& targets)
{
    std::fill(dist, dist + adj.Vertices(), -1);
    std::fill(parent, parent + adj.Vertices(), -1);
    queue.assign(1, source);
    dist[source] = 0;
    seen.assign(adj.words, 0);
    // Without this mark the row of the source's first neighbour would find the source again.
    if (adj.words > 0)
        seen[static_cast<std::size_t>(source) / 64] |= std::uint64_t{1} << (source % 64);
    // Without targets this stays at 1, so only an empty queue ends the search. The source never
    // passes through reach, so it is not counted down even when its rank is above the limit.
    std::size_t left = targets.rank ? targets.count : 1;
    for (std::size_t head = 0; head < queue.size() && left != 0; ++head) {
        // Copied, not referenced, because reach appends to the queue and may move its storage.
        const int v = queue[head];
        const auto reach = [&](int w) {
            dist[w] = dist[v] + 1;
            parent[w] = v;
            queue.push_back(w);
            if (targets.rank && targets.rank[w] > targets.above)
                --left;
        };
        if (adj.words > 0) {
            FoundInRow(adj, v, seen, reach);
            continue;
        }
        const int* end = adj.list.data() + adj.last[static_cast<std::size_t>(v)];
        for (const int* w = adj.list.data() + adj.first[static_cast<std::size_t>(v)]; w != end; ++w)
            if (dist[*w] < 0)
                reach(*w);
    }
}

}  // namespace grafokhod

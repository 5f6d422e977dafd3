#include "graph/euler.h"

#include <algorithm>

#include "model/convert.h"

namespace grafokhod {

namespace {

// v when text is exactly the decimal text of a vertex v in 1..vertexCount, else 0.
int namedVertex(const std::string& text, int vertexCount)
{
    if (text.empty() || text.size() > 10 || text[0] < '1' || text[0] > '9')
        return 0;
    long long value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return 0;
        value = value * 10 + (ch - '0');
    }
    return value <= vertexCount ? static_cast<int>(value) : 0;
}

}  // namespace

bool DegreesAllEven(int vertexCount, const std::vector<EdgeText>& edges)
{
    if (vertexCount < 1)
        return true;
    std::vector<int> degree(static_cast<std::size_t>(vertexCount) + 1, 0);
    for (const auto& [from, to] : edges) {
        const int a = namedVertex(from, vertexCount);
        const int b = namedVertex(to, vertexCount);
        if (a != 0)
            ++degree[static_cast<std::size_t>(a)];
        if (b != 0 && b != a)
            ++degree[static_cast<std::size_t>(b)];
    }
    for (int v = 1; v <= vertexCount; ++v)
        if (degree[static_cast<std::size_t>(v)] % 2 != 0)
            return false;
    return true;
}

namespace {

// For one vertex: the indices of its edges in increasing order, and a
// skip list over them so that used edges are passed in near-constant time.
struct Incidence {
    std::vector<std::size_t> edges;
    std::vector<std::size_t> next;  // next[k]: a position >= k, possibly still used (path-compressed)

    // The first position >= k whose edge is unused, or edges.size().
    std::size_t firstUnused(std::size_t k)
    {
        std::size_t root = k;
        while (root < next.size() && next[root] != root)
            root = next[root];
        while (k < next.size() && next[k] != k) {
            const std::size_t up = next[k];
            next[k] = root;
            k = up;
        }
        return root;
    }
    void markUsed(std::size_t k) { next[k] = k + 1; }
};

}  // namespace

std::vector<int> WalkEulerCycle(const std::vector<Edge>& edges, const WalkObserver& observer)
{
    std::vector<int> result;
    const std::size_t m = edges.size();
    if (m == 0)
        return result;

    // Vertex numbers to dense ids, and each vertex's edges 2..m in order. The
    // scan of a pass visits edges in index order and uses the first unused
    // edge that touches the current vertex; finding it through the current
    // vertex's own list gives the same edge without visiting the others.
    std::vector<int> numbers;
    numbers.reserve(2 * m);
    for (const auto& [from, to] : edges) {
        numbers.push_back(from);
        numbers.push_back(to);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    auto idOf = [&numbers](int vertex) {
        return static_cast<std::size_t>(std::lower_bound(numbers.begin(), numbers.end(), vertex) - numbers.begin());
    };
    std::vector<Incidence> incident(numbers.size());
    std::vector<std::size_t> fromId(m), toId(m), posInFrom(m), posInTo(m);
    for (std::size_t i = 0; i < m; ++i) {
        fromId[i] = idOf(edges[i].first);
        toId[i] = idOf(edges[i].second);
        if (i == 0)
            continue;
        Incidence& a = incident[fromId[i]];
        posInFrom[i] = a.edges.size();
        a.edges.push_back(i);
        if (toId[i] != fromId[i]) {
            Incidence& b = incident[toId[i]];
            posInTo[i] = b.edges.size();
            b.edges.push_back(i);
        } else {
            posInTo[i] = posInFrom[i];
        }
    }
    for (Incidence& list : incident) {
        list.next.resize(list.edges.size());
        for (std::size_t k = 0; k < list.next.size(); ++k)
            list.next[k] = k;
    }

    std::vector<int> stack;
    stack.reserve(m + 1);
    result.reserve(m + 1);
    int pass = 0;
    auto report = [&](WalkEvent::Kind kind, int edge, int vertex, int current, int trailStart) {
        if (observer)
            observer(WalkEvent{kind, pass, edge, vertex, current, trailStart, stack, result});
    };

    int trailStart = edges[0].first;
    int current = edges[0].second;
    std::size_t currentId = toId[0];
    stack.push_back(edges[0].first);
    stack.push_back(edges[0].second);
    report(WalkEvent::Kind::Start, 1, current, current, trailStart);

    while (true) {
        ++pass;
        bool usedAny = false;
        std::size_t from = 1;  // the scan's position: edges before it are passed in this pass
        while (from < m) {
            Incidence& list = incident[currentId];
            const auto start = std::lower_bound(list.edges.begin(), list.edges.end(), from) - list.edges.begin();
            const std::size_t k = list.firstUnused(static_cast<std::size_t>(start));
            if (k >= list.edges.size())
                break;
            const std::size_t i = list.edges[k];
            incident[fromId[i]].markUsed(posInFrom[i]);
            incident[toId[i]].markUsed(posInTo[i]);
            // The first test takes the edge from its from-end, else the second from its to-end.
            const bool fromEnd = current == edges[i].first;
            const int otherEnd = fromEnd ? edges[i].second : edges[i].first;
            const std::size_t otherId = fromEnd ? toId[i] : fromId[i];
            if (trailStart == otherEnd) {
                result.push_back(trailStart);
                trailStart = current;
                report(WalkEvent::Kind::Close, static_cast<int>(i) + 1, otherEnd, current, trailStart);
            } else {
                stack.push_back(otherEnd);
                current = otherEnd;
                currentId = otherId;
                report(WalkEvent::Kind::Push, static_cast<int>(i) + 1, otherEnd, current, trailStart);
            }
            usedAny = true;
            from = i + 1;
        }
        if (!usedAny) {
            const int top = stack.back();
            stack.pop_back();
            result.push_back(top);
            if (!stack.empty()) {
                current = trailStart = stack.back();
                currentId = idOf(current);
            }
            report(WalkEvent::Kind::Pop, 0, top, current, trailStart);
        }
        if (result.size() >= m + 1 || stack.empty())
            break;
    }
    return result;
}

std::vector<int> FindCycle(const GraphWorkspace& ws, const std::function<void()>& warn, const WalkObserver& observer)
{
    std::vector<EdgeText> texts;
    for (int i = 1; i <= ws.EdgeCount; ++i)
        texts.emplace_back(ws.StringGrid1.Cell(i, 0), ws.StringGrid1.Cell(i, 1));
    if (!DegreesAllEven(ws.VertexCount, texts) && warn)
        warn();
    std::vector<Edge> edges;
    edges.reserve(texts.size());
    for (const auto& [from, to] : texts)
        edges.emplace_back(StrToInt(from), StrToInt(to));
    return WalkEulerCycle(edges, observer);
}

}  // namespace grafokhod

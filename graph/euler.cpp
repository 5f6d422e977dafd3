#include "graph/euler.h"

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

std::vector<int> WalkEulerCycle(const std::vector<Edge>& edges, const WalkObserver& observer)
{
    std::vector<int> result;
    const std::size_t m = edges.size();
    if (m == 0)
        return result;

    std::vector<bool> used(m, false);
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
    stack.push_back(edges[0].first);
    stack.push_back(edges[0].second);
    used[0] = true;
    report(WalkEvent::Kind::Start, 1, current, current, trailStart);

    // Uses edge i (0-based) from the current vertex towards its other end.
    auto take = [&](std::size_t i, int otherEnd) {
        used[i] = true;
        if (trailStart == otherEnd) {
            result.push_back(trailStart);
            trailStart = current;
            report(WalkEvent::Kind::Close, static_cast<int>(i) + 1, otherEnd, current, trailStart);
        } else {
            stack.push_back(otherEnd);
            current = otherEnd;
            report(WalkEvent::Kind::Push, static_cast<int>(i) + 1, otherEnd, current, trailStart);
        }
    };

    while (true) {
        ++pass;
        bool usedAny = false;
        for (std::size_t i = 1; i < m; ++i) {
            if (!used[i] && current == edges[i].first) {
                take(i, edges[i].second);
                usedAny = true;
            }
            if (!used[i] && current == edges[i].second) {
                take(i, edges[i].first);
                usedAny = true;
            }
        }
        if (!usedAny) {
            const int top = stack.back();
            stack.pop_back();
            result.push_back(top);
            if (!stack.empty())
                current = trailStart = stack.back();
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

#include "graph/analysis.h"

#include <algorithm>
#include <numeric>

#include "graph/graph.h"
#include "graph/route_inspection.h"
#include "graph/wording.h"
#include "model/convert.h"

namespace grafokhod {

const char* VerdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Cycle:
        return "cycle";
    case Verdict::Path:
        return "path";
    case Verdict::None:
        return "none";
    }
    return "none";
}

namespace {

// "1", "1 и 3", "1, 3 и 4".
std::string listed(const std::vector<int>& vertices)
{
    std::vector<std::string> items;
    for (const int v : vertices)
        items.push_back(IntToStr(v));
    return JoinedList(items);
}

// "вершины 1" or "вершин 1 и 3", in the genitive after "у".
std::string atVertices(const std::vector<int>& vertices)
{
    return (vertices.size() == 1 ? "у вершины " : "у вершин ") + listed(vertices);
}

std::string braced(const std::vector<int>& vertices)
{
    return "{" + JoinedNumbers(vertices, ", ") + "}";
}

class DisjointSets {
public:
    explicit DisjointSets(std::size_t size) : parent_(size) { std::iota(parent_.begin(), parent_.end(), 0); }
    std::size_t Find(std::size_t x)
    {
        while (parent_[x] != x) {
            parent_[x] = parent_[parent_[x]];
            x = parent_[x];
        }
        return x;
    }
    void Join(std::size_t a, std::size_t b) { parent_[Find(a)] = Find(b); }

private:
    std::vector<std::size_t> parent_;
};

std::string verdictReason(const Analysis& a, std::size_t edgeCount)
{
    if (edgeCount == 0)
        return "В графе нет рёбер, обходить нечего: эйлерова цикла нет.";
    std::string oddPart;
    if (!a.odd.empty())
        oddPart = "нечётная степень " + atVertices(a.odd) + (a.odd.size() > 2 ? " (их " + IntToStr(static_cast<int>(a.odd.size())) + ")" : "");
    if (a.components.size() > 1) {
        std::vector<std::string> braces;
        for (const auto& component : a.components)
            braces.push_back(braced(component));
        const std::string pieces = JoinedList(braces);
        // "в 2 несвязанных частях", but "в 21 несвязанной части".
        std::string text = "Рёбра лежат в " + CountOf(static_cast<long long>(a.components.size()),
                                                      "несвязанной части", "несвязанных частях", "несвязанных частях") +
                           ": " + pieces + ". Один маршрут не может пройти по рёбрам разных частей.";
        if (!oddPart.empty())
            text += " Кроме того, " + oddPart + ".";
        return text;
    }
    switch (a.verdict) {
    case Verdict::Cycle:
        return "Все рёбра связаны между собой, и степень каждой вершины чётна: эйлеров цикл есть.";
    case Verdict::Path:
        return "Все рёбра связаны, но " + oddPart + ": эйлерова цикла нет, а эйлеров путь есть — из " +
               IntToStr(a.pathEnds->first) + " в " + IntToStr(a.pathEnds->second) + ".";
    case Verdict::None:
        break;
    }
    return "Все рёбра связаны, но " + oddPart +
           ". В эйлеровом цикле нечётных вершин нет, а в эйлеровом пути их ровно две.";
}

// Where the program's own search answers otherwise: it counts a loop once,
// and says nothing for a graph without edges.
std::string programNote(const Analysis& a, const std::vector<Edge>& edges, bool programWarns)
{
    const bool eulerian = a.verdict == Verdict::Cycle;
    if (programWarns != eulerian)
        return {};
    if (edges.empty())
        return " «Найти эйлеров цикл» на графе без рёбер ничего не выводит и не предупреждает.";
    std::vector<int> loops(static_cast<std::size_t>(a.vertexCount) + 1, 0);
    for (const auto& [from, to] : edges)
        if (from == to)
            ++loops[static_cast<std::size_t>(from)];
    std::vector<int> flipped;  // vertices whose degree the search counts with the other parity
    for (int v = 1; v <= a.vertexCount; ++v)
        if (loops[static_cast<std::size_t>(v)] % 2 != 0)
            flipped.push_back(v);
    const std::string how = flipped.empty() ? std::string()
                                            : " Петлю он считает за одно ребро, и чётность степени " +
                                                  atVertices(flipped) + " у него другая.";
    if (programWarns)
        return " «Найти эйлеров цикл» всё же предупреждает, что граф не эйлеров." + how;
    return " «Найти эйлеров цикл» не предупреждает об этом, и его последовательность — не эйлеров цикл." + how;
}

// Degrees, odd and isolated vertices, the pieces that hold edges, the verdict and its reason.
Analysis verdictOf(const Graph& graph, std::optional<bool> programWarns)
{
    Analysis a;
    a.vertexCount = graph.Vertices();
    a.degrees = graph.Degrees();
    a.odd = graph.OddVertices();
    const auto size = static_cast<std::size_t>(a.vertexCount);
    DisjointSets sets(size + 1);
    for (const auto& [from, to] : graph.Edges())
        sets.Join(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
    std::vector<std::size_t> componentOf(size + 1, 0);  // root -> index + 1 in a.components
    for (int v = 1; v <= a.vertexCount; ++v) {
        if (a.degrees[static_cast<std::size_t>(v) - 1] == 0) {
            a.isolated.push_back(v);
            continue;
        }
        std::size_t& index = componentOf[sets.Find(static_cast<std::size_t>(v))];
        if (index == 0) {
            a.components.emplace_back();
            index = a.components.size();
        }
        a.components[index - 1].push_back(v);
    }
    const bool connected = a.components.size() == 1;
    if (connected && a.odd.empty()) {
        a.verdict = Verdict::Cycle;
    } else if (connected && a.odd.size() == 2) {
        a.verdict = Verdict::Path;
        a.pathEnds = std::make_pair(a.odd[0], a.odd[1]);
    }
    a.reason = verdictReason(a, graph.Edges().size());
    if (programWarns)
        a.reason += programNote(a, graph.Edges(), *programWarns);
    return a;
}

void addExample(Analysis& a, const Graph& graph)
{
    if (a.verdict != Verdict::None)
        a.example = EulerWalk(graph, a.verdict == Verdict::Cycle ? graph.Edges().front().first : a.odd[0]);
}

}  // namespace

Analysis EulerVerdict(int n, const std::vector<Edge>& edges, std::optional<bool> programWarns)
{
    return verdictOf(Graph(n, edges), programWarns);
}

void AddExample(Analysis& analysis, const std::vector<Edge>& edges)
{
    addExample(analysis, Graph(analysis.vertexCount, edges));
}

void AddCoveringWalks(Analysis& a, const std::vector<Edge>& edges)
{
    if (a.components.size() != 1)
        return;
    const CoveringWalk itself{{}, a.example};
    if (a.verdict == Verdict::Cycle) {
        a.eulerize = a.semiEulerize = itself;
        return;
    }
    const auto repeats = EdgesToRepeatBothWays(a.vertexCount, edges);
    a.eulerize = CoveringWalk{repeats->first, RouteOver(a.vertexCount, edges, repeats->first, true)};
    a.semiEulerize = a.verdict == Verdict::Path
                         ? itself
                         : CoveringWalk{repeats->second, RouteOver(a.vertexCount, edges, repeats->second, false)};
}

Analysis AnalyzeGraph(int n, const std::vector<Edge>& edges, std::optional<bool> programWarns)
{
    const Graph graph(n, edges);
    Analysis a = verdictOf(graph, programWarns);
    addExample(a, graph);
    AddCoveringWalks(a, edges);
    return a;
}

std::string CoveringSentence(const CoveringWalk& walk, bool closed)
{
    std::string sentence = closed ? "Чтобы обойти все рёбра и вернуться, " : "Чтобы обойти все рёбра, не возвращаясь, ";
    if (walk.repeat.empty()) {
        sentence += "ни одно ребро не придётся проходить дважды";
    } else {
        std::vector<std::string> names;
        for (const auto& [a, b] : walk.repeat)
            names.push_back(EdgeName(a, b));
        sentence += std::string("придётся пройти ещё раз по ") + (names.size() == 1 ? "ребру " : "рёбрам ") +
                    JoinedList(names);
    }
    return sentence + ": " + JoinedNumbers(walk.route);
}

std::string VerdictPhrase(const Analysis& a)
{
    switch (a.verdict) {
    case Verdict::Cycle:
        return "эйлеров цикл есть";
    case Verdict::Path:
        return "эйлерова цикла нет, есть эйлеров путь из " + IntToStr(a.pathEnds->first) + " в " +
               IntToStr(a.pathEnds->second);
    case Verdict::None:
        break;
    }
    return "нет ни эйлерова цикла, ни эйлерова пути";
}

}  // namespace grafokhod

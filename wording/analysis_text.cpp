#include "wording/analysis_text.h"

#include "model/convert.h"
#include "wording/phrases.h"

namespace grafokhod {

namespace {

// "1", "1 и 3", "1, 3 и 4".
std::string listed(const std::vector<int>& vertices, const VertexNames& names)
{
    std::vector<std::string> items;
    for (const int v : vertices)
        items.push_back(names(v));
    return JoinedList(items);
}

// "вершины 1" or "вершин 1 и 3", in the genitive after "у".
std::string atVertices(const std::vector<int>& vertices, const VertexNames& names)
{
    return (vertices.size() == 1 ? "у вершины " : "у вершин ") + listed(vertices, names);
}

std::string braced(const std::vector<int>& vertices, const VertexNames& names)
{
    return "{" + names.Joined(vertices, ", ") + "}";
}

// The reason, with the verdict it leads to or (verdict false, where the
// verdict stands beside it) without.
std::string verdictReason(const Analysis& a, const VertexNames& names, bool verdict = true)
{
    if (a.components.empty())
        return verdict ? "В графе нет рёбер, обходить нечего: эйлерова цикла нет."
                       : "В графе нет рёбер, обходить нечего.";
    std::string oddPart;
    if (!a.odd.empty())
        oddPart = "нечётная степень " + atVertices(a.odd, names) +
                  (a.odd.size() > 2 ? " (их " + IntToStr(static_cast<int>(a.odd.size())) + ")" : "");
    if (a.components.size() > 1) {
        std::vector<std::string> braces;
        for (const auto& component : a.components)
            braces.push_back(braced(component, names));
        const std::string pieces = JoinedList(braces);
        // "в 2 несвязанных частях", but "в 21 несвязанной части".
        std::string text = "Рёбра лежат в " +
                           CountOf(static_cast<long long>(a.components.size()), "несвязанной части",
                                   "несвязанных частях", "несвязанных частях") +
                           ": " + pieces + ". Один маршрут не может пройти по рёбрам разных частей.";
        if (!oddPart.empty())
            text += " Кроме того, " + oddPart + ".";
        return text;
    }
    switch (a.verdict) {
    case Verdict::Cycle:
        return verdict ? "Все рёбра связаны между собой, и степень каждой вершины чётна: эйлеров цикл есть."
                       : "Все рёбра связаны между собой, и степень каждой вершины чётна.";
    case Verdict::Path:
        if (!verdict)
            return "Все рёбра связаны, но " + oddPart + ".";
        return "Все рёбра связаны, но " + oddPart + ": эйлерова цикла нет, а эйлеров путь есть — из " +
               names(a.pathEnds->first) + " в " + names(a.pathEnds->second) + ".";
    case Verdict::None:
        break;
    }
    return "Все рёбра связаны, но " + oddPart +
           ". В эйлеровом цикле нечётных вершин нет, а в эйлеровом пути их ровно две.";
}

// Where the program's own search answers otherwise: it counts a loop once,
// and says nothing for a graph without edges.
std::string programNote(const Analysis& a, bool programWarns, const VertexNames& names)
{
    if (programWarns != (a.verdict == Verdict::Cycle))
        return {};
    if (a.components.empty())
        return " «Найти эйлеров цикл» на графе без рёбер ничего не выводит и не предупреждает.";
    const std::string how = a.oddLoops.empty()
                                ? std::string()
                                : " Петлю он считает за одно ребро, поэтому по его счёту чётность степени " +
                                      atVertices(a.oddLoops, names) + " другая.";
    if (programWarns)
        return " «Найти эйлеров цикл» всё же предупреждает, что граф не эйлеров." + how;
    return " «Найти эйлеров цикл» не предупреждает об этом, и его последовательность — не эйлеров цикл." + how;
}

}  // namespace

std::string ReasonText(const Analysis& a, const VertexNames& names)
{
    return verdictReason(a, names) + (a.programWarns ? programNote(a, *a.programWarns, names) : std::string());
}

std::string ReasonBesideVerdict(const Analysis& a, const VertexNames& names)
{
    return verdictReason(a, names, false) + (a.programWarns ? programNote(a, *a.programWarns, names) : std::string());
}

std::string TwiceToComeBackText(const Analysis& a, const std::vector<Edge>& repeat)
{
    if (a.verdict == Verdict::Cycle)
        return "нет";
    if (a.components.size() != 1 || repeat.empty())
        return "—";
    std::vector<std::string> names;
    for (const auto& [u, v] : repeat)
        names.push_back(EdgeName(u, v));
    std::string text = JoinedList(names);
    if (a.verdict == Verdict::Path)
        text += " (а не возвращаясь в начало — ни одно: эйлеров путь)";
    return text;
}

std::string ReasonAfterColon(const Analysis& a, const VertexNames& names)
{
    return LowerFirst(ReasonText(a, names));
}

std::string CoveringSentence(const CoveringWalk& walk, bool closed, const VertexNames& vertexNames)
{
    std::string sentence = closed ? "Чтобы обойти все рёбра и вернуться, " : "Чтобы обойти все рёбра, не возвращаясь, ";
    if (walk.repeat.empty()) {
        sentence += "ни одно ребро не придётся проходить дважды";
    } else {
        std::vector<std::string> names;
        for (const auto& [a, b] : walk.repeat)
            names.push_back(vertexNames.Edge(a, b));
        sentence +=
            std::string("придётся пройти ещё раз по ") + (names.size() == 1 ? "ребру " : "рёбрам ") + JoinedList(names);
    }
    return sentence + ": " + vertexNames.Joined(walk.route);
}

std::string VerdictPhrase(const Analysis& a, const VertexNames& names)
{
    switch (a.verdict) {
    case Verdict::Cycle:
        return "эйлеров цикл есть";
    case Verdict::Path:
        return "эйлерова цикла нет, есть эйлеров путь из " + names(a.pathEnds->first) + " в " +
               names(a.pathEnds->second);
    case Verdict::None:
        break;
    }
    return "нет ни эйлерова цикла, ни эйлерова пути";
}

}  // namespace grafokhod

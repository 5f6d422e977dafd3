#include "wording/analysis_text.h"

#include "model/convert.h"
#include "wording/phrases.h"

namespace grafokhod {

namespace {

// "вершины 1" or "вершин 1 и 3", in the genitive after "у".
std::string atVertices(const std::vector<int>& vertices, const VertexNames& names, std::size_t shown)
{
    return (vertices.size() == 1 ? "у вершины " : "у вершин ") + names.Listed(vertices, shown);
}

std::string braced(const std::vector<int>& vertices, const VertexNames& names, std::size_t shown)
{
    return "{" + names.Joined(vertices, ", ", shown) + "}";
}

// The reason, with the verdict it leads to or (verdict false, where the
// verdict stands beside it) without.
std::string verdictReason(const Analysis& a, const VertexNames& names, std::size_t shown, bool verdict = true)
{
    if (a.components.empty())
        return verdict ? "В графе нет рёбер, обходить нечего: эйлерова цикла нет."
                       : "В графе нет рёбер, обходить нечего.";
    std::string oddPart;
    if (!a.odd.empty())
        oddPart = "нечётная степень " + atVertices(a.odd, names, shown) +
                  (a.odd.size() > 2 ? " (их " + IntToStr(static_cast<int>(a.odd.size())) + ")" : "");
    if (a.components.size() > 1) {
        std::vector<std::string> braces;
        for (const auto& component : a.components)
            braces.push_back(braced(component, names, shown));
        const std::string pieces = JoinedList(braces, shown);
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
std::string programNote(const Analysis& a, bool programWarns, const VertexNames& names, std::size_t shown)
{
    if (programWarns != (a.verdict == Verdict::Cycle))
        return {};
    if (a.components.empty())
        return " «Найти эйлеров цикл» на графе без рёбер ничего не выводит и не предупреждает.";
    const std::string how = a.oddLoops.empty()
                                ? std::string()
                                : " Петлю он считает за одно ребро, поэтому по его счёту чётность степени " +
                                      atVertices(a.oddLoops, names, shown) + " другая.";
    if (programWarns)
        return " «Найти эйлеров цикл» всё же предупреждает, что граф не эйлеров." + how;
    return " «Найти эйлеров цикл» не предупреждает об этом, и его последовательность — не эйлеров цикл." + how;
}

}  // namespace

std::string ReasonText(const Analysis& a, const VertexNames& names, std::size_t shown)
{
    return verdictReason(a, names, shown) +
           (a.programWarns ? programNote(a, *a.programWarns, names, shown) : std::string());
}

std::string ReasonBesideVerdict(const Analysis& a, const VertexNames& names)
{
    return verdictReason(a, names, kWholeList, false) +
           (a.programWarns ? programNote(a, *a.programWarns, names, kWholeList) : std::string());
}

std::string TwiceToComeBackText(const Analysis& a, const std::vector<Edge>& repeat)
{
    if (a.verdict == Verdict::Cycle)
        return "нет";
    if (a.components.size() != 1 || repeat.empty())
        return "—";
    std::string text = VertexNames().ListedEdges(repeat);
    if (a.verdict == Verdict::Path)
        text += " (а не возвращаясь в начало — ни одно: эйлеров путь)";
    return text;
}

std::string ReasonAfterColon(const Analysis& a, const VertexNames& names, std::size_t shown)
{
    return LowerFirst(ReasonText(a, names, shown));
}

std::string CoveringSentence(const CoveringWalk& walk, bool closed, const VertexNames& vertexNames,
                             const CoveringShown& shown)
{
    std::string sentence = closed ? "Чтобы обойти все рёбра и вернуться, " : "Чтобы обойти все рёбра, не возвращаясь, ";
    if (walk.repeat.empty()) {
        sentence += "ни одно ребро не придётся проходить дважды";
    } else {
        sentence += std::string("придётся пройти ещё раз по ") + (walk.repeat.size() == 1 ? "ребру " : "рёбрам ") +
                    vertexNames.ListedEdges(walk.repeat, shown.edges);
    }
    return sentence + ": " + vertexNames.Joined(walk.route, " ", shown.route);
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

std::string VerdictSentence(const Analysis& a, const VertexNames& names)
{
    return UpperFirst(VerdictPhrase(a, names)) + ".";
}

}  // namespace grafokhod

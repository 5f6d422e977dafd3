/*
 * Turns a finished graph analysis into Russian sentences: the reason for the verdict, the verdict
 * itself and the covering walk or what blocks it. The reason functions choose between two
 * builders, one for odd degrees and one for arcs in and out, and both report separate pieces
 * before they look at the verdict. A flag carried through both builders drops the conclusion where
 * the verdict already stands beside the text. Nothing is computed about the graph here, so the
 * analysis fields must agree with each other; in particular a path verdict needs its two ends set.
 * The functions keep no state between calls.
 */
#include "wording/analysis_text.h"

#include "model/convert.h"
#include "wording/phrases.h"

namespace grafokhod {

namespace {

// "вершины 1" or "вершин 1 и 3", in the genitive after "у".
std::string atVertices(const std::vector<int>& vertices, const VertexNames& names, std::size_t shown)
{
    // The noun follows the full number of vertices, not `shown`: three vertices cut to one are
    // still introduced by the plural "у вершин".
    return (vertices.size() == 1 ? "у вершины " : "у вершин ") + names.Listed(vertices, shown);
}

std::string braced(const std::vector<int>& vertices, const VertexNames& names, std::size_t shown)
{
    return "{" + names.Joined(vertices, ", ", shown) + "}";
}

// "Рёбра лежат в 2 несвязанных частях: {1, 2, 3} и {4, 5}. Один маршрут …"
std::string piecesSentence(const Analysis& a, const VertexNames& names, std::size_t shown)
{
    std::vector<std::string> braces;
    for (const auto& component : a.components)
        braces.push_back(braced(component, names, shown));
    // The one limit works at two levels: on the vertices inside each pair of braces above, and
    // here on the number of braces. The count in the sentence below is taken from the components,
    // so it stays the full one when the list is cut.
    const std::string pieces = JoinedList(braces, shown);
    // "в 2 несвязанных частях", but "в 21 несвязанной части".
    return "Рёбра лежат в " +
           CountOf(static_cast<long long>(a.components.size()), "несвязанной части", "несвязанных частях",
                   "несвязанных частях") +
           ": " + pieces + ". Один маршрут не может пройти по рёбрам разных частей.";
}

const char* const kNoEdges = "В графе нет рёбер, обходить нечего: эйлерова цикла нет.";

// The reason, with the verdict it leads to or (verdict false, where the
// verdict stands beside it) without.
std::string verdictReason(const Analysis& a, const VertexNames& names, std::size_t shown, bool verdict = true)
{
    // No component means no edge. This has to come first, because the sentences further down speak
    // of connected edges and would be wrong for an empty graph.
    if (a.components.empty())
        return verdict ? kNoEdges : "В графе нет рёбер, обходить нечего.";
    std::string oddPart;
    // Built once as a fragment without a capital or full stop, since it is set into three
    // different sentences below. The total in brackets appears from three vertices on and counts
    // them all, even those that `shown` hides.
    if (!a.odd.empty())
        oddPart = "нечётная степень " + atVertices(a.odd, names, shown) +
                  (a.odd.size() > 2 ? " (их " + IntToStr(static_cast<int>(a.odd.size())) + ")" : "");
    // Pieces rule out both a cycle and a path whatever the degrees are, so they are told before
    // the verdict is looked at. Past this block there is exactly one component, which is what lets
    // each sentence below say that the edges are connected.
    if (a.components.size() > 1) {
        std::string text = piecesSentence(a, names, shown);
        if (!oddPart.empty())
            text += " Кроме того, " + oddPart + ".";
        return text;
    }
    switch (a.verdict) {
    case Verdict::Cycle:
        return verdict ? "Все рёбра связаны между собой, и степень каждой вершины чётна: эйлеров цикл есть."
                       : "Все рёбра связаны между собой, и степень каждой вершины чётна.";
    // A path in a connected graph means exactly two odd vertices, so oddPart names both and
    // carries no total. pathEnds is read without a test and must be set for this verdict.
    case Verdict::Path:
        if (!verdict)
            return "Все рёбра связаны, но " + oddPart + ".";
        return "Все рёбра связаны, но " + oddPart + ": эйлерова цикла нет, а эйлеров путь есть — из " +
               names(a.pathEnds->first) + " в " + names(a.pathEnds->second) + ".";
    case Verdict::None:
        break;
    }
    // Connected, yet neither cycle nor path. The number of odd vertices in a graph is even, so
    // here it is at least four: the complete graph on vertices 1 to 4 has degree 3 everywhere, and
    // the text says "(их 4)".
    return "Все рёбра связаны, но " + oddPart +
           ". В эйлеровом цикле нечётных вершин нет, а в эйлеровом пути их ровно две.";
}

// "в вершину 3 входит 2 ребра, а выходит 1", "в вершину 1 не входит ни
// одного ребра, а выходит 2", "в вершину 4 входит 1 ребро, а не выходит ни одного".
std::string inAndOut(const ArcFacts& arcs, int v, const VertexNames& names)
{
    // Vertices are numbered from 1 and the degree arrays from 0, hence the shift. The caller
    // passes unbalanced vertices, so in and out are never both zero and one "ни одного" per phrase
    // is enough.
    const int in = arcs.inDegrees[static_cast<std::size_t>(v) - 1];
    const int out = arcs.outDegrees[static_cast<std::size_t>(v) - 1];
    const std::string text = "в вершину " + names(v) + " ";
    if (in == 0)
        return text + "не входит ни одного ребра, а выходит " + IntToStr(out);
    const std::string entering = "входит " + CountOf(in, "ребро", "ребра", "рёбер");
    return text + entering + (out == 0 ? ", а не выходит ни одного" : ", а выходит " + IntToStr(out));
}

// The vertices whose arcs in and out differ, each with its counts, apart by
// semicolons (each holds a comma of its own), shortened past `shown` of them.
std::string unbalancedList(const ArcFacts& arcs, const VertexNames& names, std::size_t shown)
{
    std::vector<std::string> items;
    items.reserve(arcs.unbalanced.size());
    // Items past the limit are pushed as empty strings: their wording would be cut anyway, but the
    // list keeps its true length for ShortList. With five vertices and `shown` 2, the first two
    // get text and the other three stay empty.
    for (const auto& [v, balance] : arcs.unbalanced)
        items.push_back(items.size() < shown ? inAndOut(arcs, v, names) : std::string());
    return ShortList(items, shown, "; ");
}

// The reason for a directed graph: the pieces, then how the arcs in and out
// of each vertex compare.
// With verdict false (where the verdict stands beside it), the facts alone.
std::string arcReason(const Analysis& a, const VertexNames& names, std::size_t shown, bool verdict = true)
{
    if (a.components.empty())
        return verdict ? kNoEdges : "В графе нет рёбер, обходить нечего.";
    const ArcFacts& arcs = *a.directed;
    // As for undirected graphs, pieces go before the verdict. Each piece may be balanced in
    // itself, and then the second sentence is left out.
    if (a.components.size() > 1)
        return piecesSentence(a, names, shown) +
               (arcs.unbalanced.empty() ? std::string() : " Кроме того, " + unbalancedList(arcs, names, shown) + ".");
    switch (a.verdict) {
    case Verdict::Cycle:
        return std::string("Все рёбра связаны между собой, и в каждую вершину входит столько же рёбер, сколько из неё "
                           "выходит") +
               (verdict ? ": эйлеров цикл есть." : ".");
    case Verdict::Path:
        if (!verdict)
            return "Все рёбра связаны, но " + unbalancedList(arcs, names, shown) + ".";
        return "Все рёбра связаны, но " + unbalancedList(arcs, names, shown) +
               ": эйлерова цикла нет, а эйлеров путь есть — из " + names(a.pathEnds->first) + " в " +
               names(a.pathEnds->second) + ".";
    case Verdict::None:
        break;
    }
    if (!verdict)
        return "Все рёбра связаны, но " + unbalancedList(arcs, names, shown) + ".";
    return "Все рёбра связаны, но " + unbalancedList(arcs, names, shown) +
           ". В эйлеровом цикле в каждую вершину входит столько же рёбер, сколько выходит, а в эйлеровом пути так у "
           "всех вершин, кроме начала, из которого выходит на одно ребро больше, и конца, в который входит на одно "
           "больше.";
}

// Where the program's own search answers otherwise: it counts a loop once,
// and says nothing for a graph without edges.
std::string programNote(const Analysis& a, bool programWarns, const VertexNames& names, std::size_t shown)
{
    // A warning means "not Eulerian", so the two answers agree when exactly one of the flags is
    // true, and then there is nothing to add. Past this line either the search warns although a
    // cycle exists, or it is silent although none does.
    if (programWarns != (a.verdict == Verdict::Cycle))
        return {};
    if (a.components.empty())
        return " «Найти эйлеров цикл» на графе без рёбер ничего не выводит и не предупреждает.";
    // A loop adds 2 to a degree but 1 in the search's count, which flips the parity. A triangle
    // with a loop at vertex 1 has degree 4 there, counted as 3, so a warning appears despite the
    // cycle. Without such vertices the disagreement is stated with no cause.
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
    // Directed graphs get no note about the program's search. For the others the note is added
    // only when programWarns holds a value; it begins with a space, so it can be appended
    // directly.
    if (a.directed)
        return arcReason(a, names, shown);
    return verdictReason(a, names, shown) +
           (a.programWarns ? programNote(a, *a.programWarns, names, shown) : std::string());
}

std::string ReasonBesideVerdict(const Analysis& a, const VertexNames& names)
{
    if (a.directed)
        return arcReason(a, names, kWholeList, false);
    return verdictReason(a, names, kWholeList, false) +
           (a.programWarns ? programNote(a, *a.programWarns, names, kWholeList) : std::string());
}

std::string TwiceToComeBackText(const Analysis& a, const std::vector<Edge>& repeat)
{
    // The cycle is tested before the empty list, because an Euler cycle also repeats nothing and
    // must read "нет", not the dash.
    if (a.verdict == Verdict::Cycle)
        return "нет";
    // The dash covers no edges, several pieces, and a connected graph for which the caller passes
    // no edges to repeat.
    if (a.components.size() != 1 || repeat.empty())
        return "—";
    std::string text = a.directed ? VertexNames().ListedArcs(repeat) : VertexNames().ListedEdges(repeat);
    // For the path 1–2–3 both edges must be walked again to return to 1, while a one-way walk
    // repeats none; the addition keeps the two cases apart.
    if (a.verdict == Verdict::Path)
        text += " (а не возвращаясь в начало — ни одно: эйлеров путь)";
    return text;
}

std::string ReasonAfterColon(const Analysis& a, const VertexNames& names, std::size_t shown)
{
    return LowerFirst(ReasonText(a, names, shown));
}

std::string CoveringSentence(const CoveringWalk& walk, bool closed, const VertexNames& vertexNames,
                             const CoveringShown& shown, Direction direction)
{
    std::string sentence = closed ? "Чтобы обойти все рёбра и вернуться, " : "Чтобы обойти все рёбра, не возвращаясь, ";
    if (walk.repeat.empty()) {
        sentence += "ни одно ребро не придётся проходить дважды";
    } else {
        // Singular or plural follows the whole number of repeated edges, while shown.edges limits
        // only how many are named. The route after the colon has its own limit.
        sentence += std::string("придётся пройти ещё раз по ") + (walk.repeat.size() == 1 ? "ребру " : "рёбрам ") +
                    (direction == Direction::Directed ? vertexNames.ListedArcs(walk.repeat, shown.edges)
                                                      : vertexNames.ListedEdges(walk.repeat, shown.edges));
    }
    return sentence + ": " + vertexNames.Joined(walk.route, " ", shown.route);
}

std::string ClosedWalkBlockSentence(const Unreachable& block, const VertexNames& names)
{
    return "Обойти все рёбра и вернуться нельзя: из вершины " + names(block.from) +
           " по стрелкам не попасть в вершину " + names(block.to) + ".";
}

std::string OpenWalkBlockSentence(const std::pair<int, int>& block, const std::vector<Edge>& arcs,
                                  const VertexNames& names)
{
    // Arc numbers count from 1 in `arcs`, so both must lie in 1..arcs.size(); the index is not
    // checked. The sentence names the pair in both orders, since a walk is ruled out only if
    // neither arc can follow the other.
    const auto arc = [&](int number) {
        const Edge& e = arcs[static_cast<std::size_t>(number) - 1];
        return "ребро " + names.Arc(e.first, e.second);
    };
    return "Обойти все рёбра одним маршрутом нельзя и без возвращения: пройдя " + arc(block.first) +
           ", уже не пройти " + arc(block.second) + ", а пройдя " + arc(block.second) + " — " + arc(block.first) + ".";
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

std::string UnbalancedSentence(const Analysis& a)
{
    // The first test guards the second, which reads through `directed`. Below, only the first item
    // gets a capital; those after a semicolon stay in lower case.
    if (!a.directed || a.directed->unbalanced.empty())
        return "В каждую вершину входит столько же рёбер, сколько из неё выходит.";
    return UpperFirst(unbalancedList(*a.directed, VertexNames(), kWholeList)) + ".";
}

}  // namespace grafokhod

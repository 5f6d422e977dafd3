/*
 * Says in words what a picture shows by colours and marks: walked edges, the current vertex,
 * bridges, pieces, hints. Each public function reads a finished state and adds up short sentences
 * in a fixed order. Every sentence brings its own leading space and full stop, so the result can
 * be put straight after other text, and an empty result leaves no trace. The helper named sentence
 * drops itself when its list is empty, which lets callers add a list without testing it first.
 */
#include "wording/marks_in_words.h"

#include "wording/phrases.h"

namespace grafokhod {

namespace {

// The edges of numbers (from 1) by their ends, "1–2, 2–3" (arcs "1 → 2").
std::string edgesByEnds(const WordedGraph& graph, const std::vector<int>& numbers)
{
    // Names are made for all the edges before ShortList cuts the list, so it knows the full count.
    // A number outside 1..size makes at() throw.
    std::vector<std::string> names;
    names.reserve(numbers.size());
    for (const int number : numbers) {
        const Edge& e = graph.edges->at(static_cast<std::size_t>(number) - 1);
        names.push_back(graph.directed ? graph.names.Arc(e.first, e.second) : graph.names.Edge(e.first, e.second));
    }
    return ShortList(names, kMostInWords);
}

// "1, 4, 5".
std::string numbers(const std::vector<int>& values, const VertexNames& names, const char* separator = ", ")
{
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const int v : values)
        texts.push_back(names(v));
    return ShortList(texts, kMostInWords, separator);
}

// A walk as its vertices, "1 → 2 → 3"; a long one by its last kMostInWords vertices.
std::string walkOf(const std::vector<int>& walk, const VertexNames& names)
{
    // Keeps the end of the walk, since that is where the current vertex is. A walk two vertices
    // longer than kMostInWords starts at index 2; a shorter one starts at 0, and the comparison
    // keeps the unsigned subtraction from wrapping.
    const std::size_t first = walk.size() > kMostInWords ? walk.size() - kMostInWords : 0;
    std::vector<std::string> last;
    for (std::size_t i = first; i < walk.size(); ++i)
        last.push_back(names(walk[i]));
    // The full length goes along with the cut list, as the list alone no longer tells how many
    // vertices came before.
    return TailList(last, walk.size(), " → ");
}

// " Lead: list." or nothing for an empty list.
std::string sentence(const char* lead, const std::string& list)
{
    return list.empty() ? std::string() : " " + std::string(lead) + ": " + list + ".";
}

// " Начало: 1. Текущая вершина: 3."
std::string startAndCurrent(const VertexNames& names, int start, int current)
{
    return " Начало: " + names(start) + ". Текущая вершина: " + names(current) + ".";
}

}  // namespace

std::string AnalysisMarksText(const Analysis& analysis, const std::vector<int>& marked, const VertexNames& names)
{
    // Only one of the two lists is used: marked for a graph with arrows, where in and out differ,
    // and analysis.odd for one without. For an undirected graph marked is ignored.
    std::string text = (analysis.directed ? sentence("Входит и выходит разное число рёбер", numbers(marked, names))
                                          : sentence("Нечётные вершины", numbers(analysis.odd, names))) +
                       sentence("Изолированные вершины", numbers(analysis.isolated, names));
    // A single piece has nothing to be told apart from, so pieces are listed from two up. Long
    // lists are shortened twice: the vertices within each piece, then the pieces themselves.
    if (analysis.components.size() > 1) {
        std::vector<std::string> pieces;
        for (const std::vector<int>& piece : analysis.components)
            pieces.push_back("{" + numbers(piece, names) + "}");
        text += sentence("Части, каждая своим цветом", ShortList(pieces));
    }
    return text;
}

std::string RepeatedEdgesText(const std::vector<Edge>& repeat, const VertexNames& names, bool directed)
{
    std::vector<std::string> edges;
    for (const Edge& e : repeat)
        edges.push_back(directed ? names.Arc(e.first, e.second) : names.Edge(e.first, e.second));
    // With nothing repeated the list is empty and so is the whole text.
    return sentence("Пунктиром — рёбра, пройденные дважды", ShortList(edges));
}

std::string WalkMarksText(const WordedGraph& graph, const WalkState& state)
{
    // No edges walked is said outright; sentence would drop an empty list and leave the reader
    // without a word on it.
    std::string text = state.used.empty() ? std::string(" Ни одно ребро ещё не пройдено.")
                                          : sentence("Пройдены по порядку", edgesByEnds(graph, state.used));
    if (!state.stack.empty())
        text += " Текущая вершина: " + graph.names(state.current) + ". Начало следа: " + graph.names(state.trailStart) +
                ".";
    return text;
}

std::string ArcStackMarksText(const WordedGraph& graph, const ArcStackWalk& walk, const ArcStackState& state)
{
    std::string text = state.used.empty() ? std::string(" Ни одно ребро ещё не пройдено.")
                                          : sentence("Пройдены по порядку", edgesByEnds(graph, state.used));
    // back() needs a stack that is not empty. Once the last vertex has been taken off there is no
    // current vertex, and the sentence is left out.
    if (!state.stack.empty())
        text += " Текущая вершина (на вершине стека): " + graph.names(state.stack.back()) +
                ". Начало: " + graph.names(walk.start) + ".";
    return text;
}

std::string FleuryMarksText(const WordedGraph& graph, std::size_t step, const FleuryRun& run,
                            const std::vector<int>& bridges)
{
    // run.walk holds one vertex more than the steps made, so the last valid step is size - 1. This
    // also covers an empty walk, before run.walk[step] is read.
    if (step >= run.walk.size())
        return {};
    // After step moves the walk has step + 1 vertices: with 1, 2, 3, 1 and step 2 the copy is 1,
    // 2, 3. At step 0 it is the start alone, which the line before already names.
    const std::vector<int> walk(run.walk.begin(), run.walk.begin() + static_cast<std::ptrdiff_t>(step) + 1);
    std::string text = startAndCurrent(graph.names, run.start, run.walk[step]);
    if (step > 0)
        text += sentence("Пройдено по порядку", walkOf(walk, graph.names));
    return text + sentence("Мосты среди непройденных рёбер", edgesByEnds(graph, bridges));
}

std::string PracticeMarksText(const WordedGraph& graph, const Practice& practice)
{
    if (practice.Edges().empty())
        return {};
    const VertexNames& names = graph.names;
    std::string text;
    // Start 0 means that no vertex has been chosen, so there is no name to ask for. With a start
    // but no edge used, the walk is left out, as it would only repeat the start.
    if (practice.Start() == 0)
        text = " Обход ещё не начат.";
    else
        text =
            startAndCurrent(names, practice.Start(), practice.Current()) +
            sentence("Пройдено по порядку", practice.Used().empty() ? std::string() : walkOf(practice.Walk(), names));
    text += sentence("Не пройдены", edgesByEnds(graph, practice.Remaining()));
    // Bridges are told only while warnings are on; otherwise the words would give away what the
    // practice holds back.
    if (practice.Warnings())
        text += sentence("Мосты среди непройденных рёбер", edgesByEnds(graph, practice.Bridges()));
    // An edge hint goes before a vertex hint, and with both at 0 no hint is mentioned.
    const PracticeHint& hint = practice.HintShown();
    if (hint.edge > 0)
        text += " Подсказка: ребро " + edgesByEnds(graph, {hint.edge}) + ".";
    else if (hint.vertex > 0)
        text += " Подсказка: начать с вершины " + names(hint.vertex) + ".";
    // A refusal from vertex 0 is a refused choice of start, with no move behind it; otherwise both
    // ends are named.
    if (const auto& refused = practice.Refused()) {
        if (refused->from == 0)
            text += " Отклонено начало в вершине " + names(refused->to) + ".";
        else
            text += " Отклонён ход из " + names(refused->from) + " в " + names(refused->to) + ".";
    }
    return text;
}

std::string CheckMarksText(const WordedGraph& graph, const std::vector<int>& sequence, const SequenceCheck& check)
{
    // check.step is the number of the first wrong move, counted from 1, or 0 if none is wrong. For
    // 1, 2, 3, 5 with step 3 there are 2 good moves; with step 0 all 3 are good. The test for an
    // empty sequence keeps size() - 1 from wrapping round to a huge number.
    const std::size_t goodMoves =
        check.step > 0 ? static_cast<std::size_t>(check.step) - 1 : (sequence.empty() ? 0 : sequence.size() - 1);
    std::string text;
    if (goodMoves > 0) {
        // Two good moves join three vertices, hence the + 1: in the example above 1, 2, 3 are
        // copied.
        const auto end = sequence.begin() + static_cast<std::ptrdiff_t>(goodMoves) + 1;
        text = sentence("Верные ходы по порядку", walkOf(std::vector<int>(sequence.begin(), end), graph.names));
    }
    // Move k goes from sequence[k - 1] to sequence[k], so step 3 above reads "из 3 в 5". The
    // sequence must therefore be longer than check.step, as the indexing is unchecked.
    if (check.step > 0)
        text += " Неверный ход " + std::to_string(check.step) + ": из " +
                graph.names(sequence[static_cast<std::size_t>(check.step) - 1]) + " в " +
                graph.names(sequence[static_cast<std::size_t>(check.step)]) + ".";
    return text + sentence("Не пройдены", edgesByEnds(graph, check.unwalked));
}

}  // namespace grafokhod

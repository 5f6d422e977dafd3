#include "wording/explain_report.h"

#include <cstdlib>

#include "model/convert.h"
#include "wording/analysis_text.h"
#include "wording/phrases.h"

namespace grafokhod {

namespace {

std::string orNone(const std::string& text)
{
    return text.empty() ? std::string("нет") : text;
}

// The lines on covering every edge: the edges to walk again, or that the pieces must be joined first;
// along the arrows, also why no walk takes every arc where none does.
std::string coveringLines(const ExplainFacts& facts)
{
    const Analysis& a = *facts.analysis;
    std::string lines;
    if (a.components.size() > 1)
        lines += "  Обойти все рёбра одним маршрутом нельзя, пока части не соединены.\n";
    if (a.directed && a.directed->closedBlock)
        lines += "  " + ClosedWalkBlockSentence(*a.directed->closedBlock, facts.names) + "\n";
    if (a.eulerize && !a.eulerize->repeat.empty())
        lines += "  " + CoveringSentence(*a.eulerize, true, facts.names, {}, facts.direction) + "\n";
    if (a.directed && a.directed->openBlock)
        lines += "  " + OpenWalkBlockSentence(*a.directed->openBlock, *facts.edges, facts.names) + "\n";
    if (a.semiEulerize && !a.semiEulerize->repeat.empty())
        lines += "  " + CoveringSentence(*a.semiEulerize, false, facts.names, {}, facts.direction) + "\n";
    return lines;
}

// "1:4 2:2": a number for each vertex by its name.
std::string perVertex(const std::vector<int>& values, const VertexNames& names)
{
    std::string text;
    for (std::size_t v = 0; v < values.size(); ++v)
        text += (v ? " " : "") + names(static_cast<int>(v) + 1) + ":" + IntToStr(values[v]);
    return text;
}

// The lines on degrees: each vertex's degree and the odd ones; in a directed
// graph, the arcs into and out of each vertex and where they differ.
std::string degreeLines(const Analysis& a, const VertexNames& names)
{
    if (!a.directed)
        return "  Степени: " + orNone(perVertex(a.degrees, names)) + "\n" +
               "  Нечётные вершины: " + orNone(names.Joined(a.odd, ", ")) + "\n";
    std::string inAndOut, unbalanced;
    for (std::size_t v = 0; v < a.degrees.size(); ++v)
        inAndOut += (v ? " " : "") + names(static_cast<int>(v) + 1) + ":" + IntToStr(a.directed->inDegrees[v]) + "/" +
                    IntToStr(a.directed->outDegrees[v]);
    for (const auto& [v, balance] : a.directed->unbalanced)
        unbalanced += (unbalanced.empty() ? "" : ", ") + names(v) + " (" + (balance > 0 ? "+" : "−") +
                      IntToStr(std::abs(balance)) + ")";
    return "  Входит/выходит: " + orNone(inAndOut) + "\n" +
           "  Выходит больше или меньше, чем входит: " + orNone(unbalanced) + "\n";
}

}  // namespace

std::string ExplainReport(const ExplainFacts& facts)
{
    const Analysis& a = *facts.analysis;
    const VertexNames& names = facts.names;
    std::string components;
    for (const auto& component : a.components)
        components += (components.empty() ? "{" : ", {") + names.Joined(component, ", ") + "}";
    std::string text =
        facts.file + ": " + (facts.direction == Direction::Directed ? "ориентированный граф, " : "") + "вершин " +
        IntToStr(facts.vertexCount) + ", рёбер " + IntToStr(static_cast<int>(facts.edges->size())) + "\n" +
        degreeLines(a, names) + "  Изолированные вершины: " + orNone(names.Joined(a.isolated, ", ")) + "\n" +
        "  Части с рёбрами: " + orNone(components) + "\n" + "  Ответ: " + VerdictPhrase(a, names) + "\n" +
        "  Почему: " + ReasonText(a, names) + "\n" +
        (a.example.empty() ? std::string() : "  Пример: " + names.Joined(a.example) + "\n") + coveringLines(facts);
    if (facts.searchSequence)
        text += "  «Найти эйлеров цикл»: " + orNone(JoinedNumbers(*facts.searchSequence)) +
                (facts.searchWarns ? " (с предупреждением)" : "") + "\n";
    return text;
}

}  // namespace grafokhod

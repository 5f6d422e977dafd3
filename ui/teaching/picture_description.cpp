#include "ui/teaching/picture_description.h"

#include <QStringList>

#include "graph/bridges.h"
#include "graph/edge.h"
#include "ui/teaching/scenes.h"
#include "wording/picture_text.h"
#include "ui/teaching/teaching_window.h"

namespace grafokhod {

namespace {

// Items of a list said before "… и ещё N": a longer list is not read to the end by anyone.
constexpr std::size_t kMostItems = 100;

// The edges of numbers (from 1) by their ends, "1–2, 2–3", cut after kMostItems.
QString edgesByEnds(const TeachingGraph& graph, const std::vector<int>& numbers)
{
    const VertexNames ends = NamesOf(graph);
    QStringList names;
    for (std::size_t i = 0; i < numbers.size() && i < kMostItems; ++i) {
        const Edge& e = graph.search.edges.at(static_cast<std::size_t>(numbers[i]) - 1);
        names << toQString(ends.Edge(e.first, e.second));
    }
    QString text = names.join(QStringLiteral(", "));
    if (numbers.size() > kMostItems)
        text += QStringLiteral(" … и ещё %1").arg(numbers.size() - kMostItems);
    return text;
}

// "1, 4, 5", cut after kMostItems.
QString numbers(const std::vector<int>& values, const VertexNames& names,
                const QString& separator = QStringLiteral(", "))
{
    QStringList texts;
    for (std::size_t i = 0; i < values.size() && i < kMostItems; ++i)
        texts << toQString(names(values[i]));
    QString text = texts.join(separator);
    if (values.size() > kMostItems)
        text += QStringLiteral(" … и ещё %1").arg(values.size() - kMostItems);
    return text;
}

// A walk as its vertices, "1 → 2 → 3"; a long one by its last kMostItems vertices.
QString walkOf(const std::vector<int>& walk, const VertexNames& names)
{
    if (walk.size() <= kMostItems)
        return numbers(walk, names, QStringLiteral(" → "));
    const std::vector<int> last(walk.end() - static_cast<std::ptrdiff_t>(kMostItems), walk.end());
    return QStringLiteral("всего вершин %1, последние: … → %2")
        .arg(walk.size())
        .arg(numbers(last, names, QStringLiteral(" → ")));
}

// " Lead: list." or nothing for an empty list.
QString sentence(const QString& lead, const QString& list)
{
    return list.isEmpty() ? QString() : QStringLiteral(" %1: %2.").arg(lead, list);
}

}  // namespace

QString GraphInWords(const TeachingGraph& graph)
{
    const VertexNames names = NamesOf(graph);
    return toQString(
        GraphPictureText(graph.shownVertices, graph.search.edges, kMostItems, graph.names.empty() ? nullptr : &names));
}

QString AnalysisMarksInWords(const Analysis& analysis, const VertexNames& names)
{
    QString text = sentence(QStringLiteral("Нечётные вершины"), numbers(analysis.odd, names)) +
                   sentence(QStringLiteral("Изолированные вершины"), numbers(analysis.isolated, names));
    if (analysis.components.size() > 1) {
        QStringList pieces;
        for (const std::vector<int>& piece : analysis.components)
            pieces << QStringLiteral("{%1}").arg(numbers(piece, names));
        text += sentence(QStringLiteral("Части, каждая своим цветом"), pieces.join(QStringLiteral(", ")));
    }
    return text;
}

QString RepeatedEdgesInWords(const std::vector<Edge>& repeat, const VertexNames& ends)
{
    QStringList names;
    for (const Edge& e : repeat)
        names << toQString(ends.Edge(e.first, e.second));
    return sentence(QStringLiteral("Пунктиром — рёбра, пройденные дважды"), names.join(QStringLiteral(", ")));
}

QString WalkMarksInWords(const TeachingGraph& graph, const WalkState& state)
{
    QString text = state.used.empty() ? QStringLiteral(" Ни одно ребро ещё не пройдено.")
                                      : sentence(QStringLiteral("Пройдены по порядку"), edgesByEnds(graph, state.used));
    if (!state.stack.empty())
        text += QStringLiteral(" Текущая вершина: %1. Начало следа: %2.")
                    .arg(toQString(NamesOf(graph)(state.current)), toQString(NamesOf(graph)(state.trailStart)));
    return text;
}

QString FleuryMarksInWords(const TeachingGraph& graph, std::size_t step, const FleuryRun& run,
                           const std::vector<bool>& bridges)
{
    if (step >= run.walk.size())
        return {};
    const VertexNames names = NamesOf(graph);
    const std::vector<int> walk(run.walk.begin(), run.walk.begin() + static_cast<std::ptrdiff_t>(step) + 1);
    QString text = QStringLiteral(" Начало: %1. Текущая вершина: %2.")
                       .arg(toQString(names(run.start)), toQString(names(run.walk[step])));
    if (step > 0)
        text += sentence(QStringLiteral("Пройдено по порядку"), walkOf(walk, names));
    return text +
           sentence(QStringLiteral("Мосты среди непройденных рёбер"), edgesByEnds(graph, BridgeNumbers(bridges)));
}

QString PracticeMarksInWords(const TeachingGraph& graph, const Practice& practice)
{
    if (practice.Edges().empty())
        return {};
    const VertexNames names = NamesOf(graph);
    QString text;
    if (practice.Start() == 0)
        text = QStringLiteral(" Обход ещё не начат.");
    else
        text = QStringLiteral(" Начало: %1. Текущая вершина: %2.")
                   .arg(toQString(names(practice.Start())), toQString(names(practice.Current()))) +
               sentence(QStringLiteral("Пройдено по порядку"),
                        practice.Used().empty() ? QString() : walkOf(practice.Walk(), names));
    text += sentence(QStringLiteral("Не пройдены"), edgesByEnds(graph, practice.Remaining()));
    if (practice.Warnings())
        text += sentence(QStringLiteral("Мосты среди непройденных рёбер"), edgesByEnds(graph, practice.Bridges()));
    const PracticeHint& hint = practice.HintShown();
    if (hint.edge > 0)
        text += QStringLiteral(" Подсказка: ребро %1.").arg(edgesByEnds(graph, {hint.edge}));
    else if (hint.vertex > 0)
        text += QStringLiteral(" Подсказка: начать с вершины %1.").arg(toQString(names(hint.vertex)));
    if (const auto& refused = practice.Refused()) {
        if (refused->from == 0)
            text += QStringLiteral(" Отклонено начало в вершине %1.").arg(toQString(names(refused->to)));
        else
            text += QStringLiteral(" Отклонён ход из %1 в %2.")
                        .arg(toQString(names(refused->from)), toQString(names(refused->to)));
    }
    return text;
}

QString CheckMarksInWords(const TeachingGraph& graph, const std::vector<int>& sequence, const SequenceCheck& check)
{
    const std::size_t goodMoves =
        check.step > 0 ? static_cast<std::size_t>(check.step) - 1 : (sequence.empty() ? 0 : sequence.size() - 1);
    const VertexNames names = NamesOf(graph);
    QString text;
    if (goodMoves > 0) {
        const auto end = sequence.begin() + static_cast<std::ptrdiff_t>(goodMoves) + 1;
        text =
            sentence(QStringLiteral("Верные ходы по порядку"), walkOf(std::vector<int>(sequence.begin(), end), names));
    }
    if (check.step > 0)
        text += QStringLiteral(" Неверный ход %1: из %2 в %3.")
                    .arg(check.step)
                    .arg(toQString(names(sequence[static_cast<std::size_t>(check.step) - 1])),
                         toQString(names(sequence[static_cast<std::size_t>(check.step)])));
    return text + sentence(QStringLiteral("Не пройдены"), edgesByEnds(graph, check.unwalked));
}

}  // namespace grafokhod

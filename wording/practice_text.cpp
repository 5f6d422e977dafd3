#include "wording/practice_text.h"

#include "model/convert.h"
#include "wording/phrases.h"

namespace grafokhod {

namespace {

std::string str(int value)
{
    return IntToStr(value);
}

// "1, 2, 3": at most a dozen numbers, then "…" and how many in all.
std::string listed(const std::vector<int>& values)
{
    constexpr std::size_t kShown = 12;
    std::string text;
    for (std::size_t i = 0; i < values.size() && i < kShown; ++i)
        text += (i == 0 ? "" : ", ") + str(values[i]);
    if (values.size() > kShown)
        text += ", … (всего " + str(static_cast<int>(values.size())) + ")";
    return text;
}

std::string edgeOf(const Practice& p, const PracticeNote& note)
{
    return p.Directed() ? NumberedArcName(note.from, note.to, note.edge)
                        : NumberedEdgeName(note.from, note.to, note.edge);
}

std::string edgesLeft(const Practice& p)
{
    return str(static_cast<int>(p.Edges().size() - p.Used().size()));
}

// "ребро 2–3 (№ 4) уже пройдено", "все рёбра 2–3 (№ 4, 7) уже пройдены", "петля при вершине 2 (№ 5) уже пройдена".
std::string walkedAlready(const PracticeNote& note)
{
    const bool loop = note.from == note.to;
    const std::string numbers = " (№ " + listed(note.edges) + ")";
    if (note.edges.size() == 1)
        return loop ? "петля при вершине " + str(note.from) + numbers + " уже пройдена"
                    : "ребро " + EdgeName(note.from, note.to) + numbers + " уже пройдено";
    return (loop ? "все петли при вершине " + str(note.from) : "все рёбра " + EdgeName(note.from, note.to)) + numbers +
           " уже пройдены";
}

std::string bridgeRefusal(const Practice& p, const PracticeNote& note)
{
    return "Ход не принят: ребро " + edgeOf(p, note) + " — мост среди непройденных рёбер. Пройдя его, вы отрежете " +
           CountOf(note.cutEdges, "непройденное ребро", "непройденных ребра", "непройденных рёбер") +
           (note.cut.size() == 1 ? " при вершине " : " при вершинах ") + listed(note.cut) +
           ": вернуться туда будет нельзя. Сначала пройдите из вершины " + str(note.from) + " ребро, которое не мост.";
}

std::string refusal(const Practice& p, const PracticeNote& note)
{
    switch (note.said) {
    case PracticeSaid::NoEdgeAtStart:
        return "Ход не принят: у вершины " + str(note.vertex) + " нет рёбер — с неё обход не начать.";
    case PracticeSaid::StartNotAnEnd: {
        const std::string a = str(p.OddVertices()[0]), b = str(p.OddVertices()[1]);
        return "Ход не принят: нечётная степень только у вершин " + a + " и " + b +
               " — эйлеров путь идёт из одной из них в другую, поэтому начинать надо с " + a + " или " + b +
               ", а не с " + str(note.vertex) + ".";
    }
    case PracticeSaid::NoSuchEdge:
        return "Ход не принят: в графе нет " +
               (note.from == note.to ? "петли при вершине " + str(note.from)
                                     : "ребра " + EdgeName(note.from, note.to)) +
               ".";
    case PracticeSaid::WalkedAlready:
        return "Ход не принят: " + walkedAlready(note) + " — по каждому ребру проходят один раз.";
    default:
        break;
    }
    return bridgeRefusal(p, note);
}

std::string finished(const Practice& p)
{
    const std::string counts = " Ходов: " + str(static_cast<int>(p.Used().size())) + ", ошибок: " + str(p.Mistakes()) +
                               ", подсказок: " + str(p.Hints()) + ".";
    if (p.End() == PracticeEnd::Cycle)
        return "Готово: все рёбра пройдены, и обход вернулся в вершину " + str(p.Start()) + " — это эйлеров цикл." +
               counts;
    return "Готово: все рёбра пройдены — это эйлеров путь из " + str(p.Start()) + " в " + str(p.Current()) + "." +
           counts;
}

// Why the hinted edge: it is no bridge, or it is one and so is every other edge left there.
std::string hintEdge(const Practice& p, const PracticeNote& note)
{
    const std::string why = !note.bridge ? " — это не мост."
                            : note.edgesLeftAt == 1
                                ? " — это мост, но другого ребра из вершины " + str(note.from) + " нет."
                                : " — это мост, но и все рёбра из вершины " + str(note.from) + " — мосты.";
    return "Подсказка: пройдите ребро " + edgeOf(p, note) + " в вершину " + str(note.to) + why;
}

std::string hintStart(const Practice& p, const PracticeNote& note)
{
    return "Подсказка: начните с вершины " + str(note.vertex) +
           (p.OddVertices().empty() ? "." : " — у неё нечётная степень.");
}

std::string prompt(const Practice& p)
{
    if (p.Edges().empty())
        return "В графе нет рёбер: обходить нечего.";
    return "Щёлкните вершину, с которой начнёте обход, или введите её номер.";
}

// "2 → 3 (№ 4) и 3 → 2 (№ 5)": the arcs by their numbers, at most a dozen.
std::string arcsListed(const Practice& p, const std::vector<int>& numbers)
{
    constexpr std::size_t kShown = 12;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < numbers.size() && i < kShown; ++i) {
        const Edge& arc = p.Edges()[static_cast<std::size_t>(numbers[i]) - 1];
        names.push_back(NumberedArcName(arc.first, arc.second, numbers[i]));
    }
    if (numbers.size() > kShown)
        names.push_back("ещё " + CountOf(static_cast<long long>(numbers.size() - kShown), "ребро", "ребра", "рёбер"));
    return JoinedList(names);
}

// "ребро 1 → 2 (№ 4) уже пройдено", "все рёбра 1 → 2 (№ 4, 7) уже пройдены".
std::string arcWalkedAlready(const PracticeNote& note)
{
    if (note.from == note.to)
        return walkedAlready(note);
    const std::string numbers = " (№ " + listed(note.edges) + ")";
    return note.edges.size() == 1 ? "ребро " + ArcName(note.from, note.to) + numbers + " уже пройдено"
                                  : "все рёбра " + ArcName(note.from, note.to) + numbers + " уже пройдены";
}

// The lines of a directed graph's practice where they differ from an undirected one's; empty elsewhere.
std::string arcSaid(const Practice& p, const PracticeNote& note)
{
    switch (note.said) {
    case PracticeSaid::NoEdgeAtStart:
        return "Ход не принят: из вершины " + str(note.vertex) + " не выходит ни одного ребра — с неё обход не начать.";
    case PracticeSaid::StartNotAnEnd:
        return "Ход не принят: эйлеров путь идёт по стрелкам из вершины " + str(p.PathStart()) +
               " — из неё выходит на одно ребро больше, чем входит, — поэтому начинать надо с " + str(p.PathStart()) +
               ", а не с " + str(note.vertex) + ".";
    case PracticeSaid::NoSuchEdge:
        return note.from == note.to ? std::string()
                                    : "Ход не принят: в графе нет ребра " + ArcName(note.from, note.to) + ".";
    case PracticeSaid::AgainstArrow:
        return "Ход не принят: ребро идёт из " + str(note.to) + " в " + str(note.from) + ", а не из " + str(note.from) +
               " в " + str(note.to) + ": по ребру ходят только по стрелке.";
    case PracticeSaid::WalkedAlready:
        return "Ход не принят: " + arcWalkedAlready(note) + " — по каждому ребру проходят один раз.";
    case PracticeSaid::CutsOff:
        return "Ход не принят: после ребра " + edgeOf(p, note) + " оставшиеся рёбра уже не пройти по стрелкам: из " +
               "вершины " + str(note.to) + " не попасть " + (note.cutArcs.size() == 1 ? "к ребру " : "к рёбрам ") +
               arcsListed(p, note.cutArcs) + ". Выберите другое ребро из вершины " + str(note.from) + ".";
    case PracticeSaid::HintStart:
        return "Подсказка: начните с вершины " + str(note.vertex) +
               (p.PathStart() == note.vertex ? " — из неё выходит на одно ребро больше, чем входит." : ".");
    case PracticeSaid::HintEdge:
        return "Подсказка: пройдите ребро " + edgeOf(p, note) + " в вершину " + str(note.to) +
               (p.ArcsLeftWalkable() ? " — после него все оставшиеся рёбра ещё можно пройти по стрелкам." : ".");
    case PracticeSaid::WarningsOn:
        return "Предупреждения включены: будут отклонены ход, после которого оставшиеся рёбра уже не пройти по "
               "стрелкам, и начало не в начале эйлерова пути, когда он есть.";
    case PracticeSaid::WarningsOff:
        return "Предупреждения выключены: принимается любой ход по стрелке непройденного ребра.";
    default:
        break;
    }
    return {};
}

// The line for what happened, without what went before it.
std::string said(const Practice& p, const PracticeNote& note)
{
    if (p.Directed())
        if (std::string line = arcSaid(p, note); !line.empty())
            return line;
    switch (note.said) {
    case PracticeSaid::Prompt:
    case PracticeSaid::NoEdges:
        return prompt(p);
    case PracticeSaid::Started:
        return "Начало — вершина " + str(note.vertex) +
               ". Теперь щёлкайте вершины по очереди: каждый щелчок проходит ребро из текущей вершины в выбранную.";
    case PracticeSaid::StartUndone:
        return "Начало отменено. " + prompt(p);
    case PracticeSaid::Walked:
        return "Ход " + str(static_cast<int>(p.Used().size())) + ": пройдено ребро " + edgeOf(p, note) +
               ", теперь вы в вершине " + str(note.to) + ". Осталось рёбер: " + edgesLeft(p) + ".";
    case PracticeSaid::Finished:
        return finished(p);
    case PracticeSaid::Stuck:
        return "Тупик: из вершины " + str(note.vertex) +
               " не выходит ни одного непройденного ребра, а всего их осталось " + edgesLeft(p) +
               ". Отмените ход (Ctrl+Z) или начните заново.";
    case PracticeSaid::NothingToUndo:
        return "Отменять нечего: обход ещё не начат.";
    case PracticeSaid::Undone:
        return "Ход отменён: ребро " + edgeOf(p, note) + " снова не пройдено, вы снова в вершине " + str(note.vertex) +
               ".";
    case PracticeSaid::HintStart:
        return hintStart(p, note);
    case PracticeSaid::HintEdge:
        return hintEdge(p, note);
    case PracticeSaid::NoHintStuck:
        return "Подсказки нет: это тупик. Отмените ход (Ctrl+Z) или начните заново.";
    case PracticeSaid::NoHintDone:
        return "Подсказки нет: все рёбра уже пройдены.";
    case PracticeSaid::WarningsOn:
        return "Предупреждения включены: будут отклонены ход по мосту, когда из вершины выходит ребро, которое не "
               "мост, и начало не в нечётной вершине, когда в графе есть эйлеров путь.";
    case PracticeSaid::WarningsOff:
        return "Предупреждения выключены: принимается любой ход по непройденному ребру.";
    default:
        break;
    }
    return refusal(p, note);
}

}  // namespace

std::string PracticeMessage(const Practice& practice)
{
    const PracticeNote& note = practice.Note();
    return std::string(note.graphChanged ? "Граф в главном окне изменился — тренировка начата заново. " : "") +
           (note.restarted ? "Начато заново. " : "") + said(practice, note);
}

}  // namespace grafokhod

/*
 * Turns the latest note of a Practice into the line the student reads. PracticeMessage puts any
 * restart prefixes first and hands the note to Wording, which tries the directed wording and falls
 * back to the common one when that is empty. Many sentences combine the note with the practice's
 * current counts and ends, so the note must describe the state the practice is in now. The
 * practice is only read. The functions at the end are separate and work from plain values.
 */
#include "wording/practice_text.h"

#include "model/convert.h"
#include "wording/phrases.h"

namespace grafokhod {

namespace {

// Besides shortening calls, this gives `listed` a function with a single signature to take as its
// name argument; the overloaded std::to_string could not be deduced there.
std::string str(int value)
{
    return IntToStr(value);
}

// "1, 2, 3": at most a dozen items, then "…" and how many in all; each as `name` gives it.
template <typename Name> std::string listed(const std::vector<int>& values, const Name& name)
{
    constexpr std::size_t kShown = 12;
    std::string text;
    for (std::size_t i = 0; i < values.size() && i < kShown; ++i)
        text += (i == 0 ? "" : ", ") + name(values[i]);
    // Unlike ShortList, this says the total and not the remainder: 14 values show twelve and then
    // ", … (всего 14)".
    if (values.size() > kShown)
        text += ", … (всего " + str(static_cast<int>(values.size())) + ")";
    return text;
}

// The practice's words, each vertex as the graph's file names it.
class Wording {
public:
    Wording(const Practice& p, const VertexNames& names)
        : p_(p),
          n_(names)
    { }

    // The line for what happened, without what went before it.
    std::string Said(const PracticeNote& note) const;

private:
    std::string edgeOf(const PracticeNote& note) const
    {
        // The direction of the graph picks the form here, so sentences shared by both kinds of
        // graph can call this without asking.
        return p_.Directed() ? NumberedArcName(note.from, note.to, note.edge, n_)
                             : NumberedEdgeName(note.from, note.to, note.edge, n_);
    }
    // The subtraction is unsigned and relies on the walk never holding more edges than the graph
    // does.
    std::string edgesLeft() const { return str(static_cast<int>(p_.Edges().size() - p_.Used().size())); }
    std::string walkedAlready(const PracticeNote& note) const;
    std::string bridgeRefusal(const PracticeNote& note) const;
    std::string refusal(const PracticeNote& note) const;
    std::string finished() const;
    std::string hintEdge(const PracticeNote& note) const;
    std::string hintStart(const PracticeNote& note) const;
    std::string prompt() const;
    std::string progress(const PracticeNote& note) const;
    std::string arcsListed(const std::vector<int>& numbers) const;
    std::string arcWalkedAlready(const PracticeNote& note) const;
    std::string arcSaid(const PracticeNote& note) const;

    // Both are references: a Wording must not outlive the practice and names it was made from.
    // PracticeMessage uses it within one expression.
    const Practice& p_;
    const VertexNames& n_;
};

// "ребро 2–3 (№ 4) уже пройдено", "все рёбра 2–3 (№ 4, 7) уже пройдены", "петля при вершине 2 (№ 5) уже пройдена".
std::string Wording::walkedAlready(const PracticeNote& note) const
{
    // A loop has one end, so it is named by its vertex, and the noun changes from "ребро" to
    // "петля" with its own gender and endings.
    const bool loop = note.from == note.to;
    const std::string numbers = " (№ " + listed(note.edges, str) + ")";
    // The count of parallel edges in the note picks singular or plural; the numbers are listed
    // either way, so edges 4 and 7 between the same ends read "(№ 4, 7)".
    if (note.edges.size() == 1)
        return loop ? "петля при вершине " + n_(note.from) + numbers + " уже пройдена"
                    : "ребро " + n_.Edge(note.from, note.to) + numbers + " уже пройдено";
    return (loop ? "все петли при вершине " + n_(note.from) : "все рёбра " + n_.Edge(note.from, note.to)) + numbers +
           " уже пройдены";
}

std::string Wording::bridgeRefusal(const PracticeNote& note) const
{
    // The two counts are independent: cutEdges picks the noun form for the edges lost, the size of
    // cut picks "при вершине" or "при вершинах". One vertex cut off may still hold several edges,
    // for instance parallel ones.
    return "Ход не принят: ребро " + edgeOf(note) + " — мост среди непройденных рёбер. Пройдя его, вы отрежете " +
           CountOf(note.cutEdges, "непройденное ребро", "непройденных ребра", "непройденных рёбер") +
           (note.cut.size() == 1 ? " при вершине " : " при вершинах ") + listed(note.cut, n_) +
           ": вернуться туда будет нельзя. Сначала пройдите из вершины " + n_(note.from) + " ребро, которое не мост.";
}

std::string Wording::refusal(const PracticeNote& note) const
{
    // The bridge refusal has no case of its own: whatever is not matched here leaves the switch
    // and is worded by bridgeRefusal. Since Said also sends its unmatched values here, a new
    // PracticeSaid value needs a case in one of the two, or it will be described as a bridge.
    switch (note.said) {
    case PracticeSaid::NoEdgeAtStart:
        return "Ход не принят: у вершины " + n_(note.vertex) + " нет рёбер — с неё обход не начать.";
    case PracticeSaid::StartNotAnEnd: {
        // Reads two odd vertices without checking, so this note may be given only for a graph that
        // has them, which is the condition for an Euler path that is not a cycle.
        const std::string a = n_(p_.OddVertices()[0]), b = n_(p_.OddVertices()[1]);
        return "Ход не принят: нечётная степень только у вершин " + a + " и " + b +
               " — эйлеров путь идёт из одной из них в другую, поэтому начинать надо с " + a + " или " + b +
               ", а не с " + n_(note.vertex) + ".";
    }
    case PracticeSaid::NoSuchEdge:
        return "Ход не принят: в графе нет " +
               (note.from == note.to ? "петли при вершине " + n_(note.from) : "ребра " + n_.Edge(note.from, note.to)) +
               ".";
    case PracticeSaid::WalkedAlready:
        return "Ход не принят: " + walkedAlready(note) + " — по каждому ребру проходят один раз.";
    default:
        break;
    }
    return bridgeRefusal(note);
}

std::string Wording::finished() const
{
    const std::string counts = " Ходов: " + str(static_cast<int>(p_.Used().size())) +
                               ", ошибок: " + str(p_.Mistakes()) + ", подсказок: " + str(p_.Hints()) + ".";
    // Anything other than Cycle is worded as a path, so this must be called only once the walk is
    // complete.
    if (p_.End() == PracticeEnd::Cycle)
        return "Готово: все рёбра пройдены, и обход вернулся в вершину " + n_(p_.Start()) + " — это эйлеров цикл." +
               counts;
    return "Готово: все рёбра пройдены — это эйлеров путь из " + n_(p_.Start()) + " в " + n_(p_.Current()) + "." +
           counts;
}

// Why the hinted edge: it is no bridge, or it is one and so is every other edge left there.
std::string Wording::hintEdge(const PracticeNote& note) const
{
    // The order matters: a bridge that is the only edge left at the vertex gets its own reason,
    // since "все рёбра" would sound odd for one edge. The last reason claims that the other edges
    // there are bridges too, and relies on the hint having chosen a bridge only in that case.
    const std::string why = !note.bridge ? " — это не мост."
                            : note.edgesLeftAt == 1
                                ? " — это мост, но другого ребра из вершины " + n_(note.from) + " нет."
                                : " — это мост, но и все рёбра из вершины " + n_(note.from) + " — мосты.";
    return "Подсказка: пройдите ребро " + edgeOf(note) + " в вершину " + n_(note.to) + why;
}

std::string Wording::hintStart(const PracticeNote& note) const
{
    // Without odd vertices the walk is a cycle and may start at any vertex with edges, so no
    // reason is given.
    return "Подсказка: начните с вершины " + n_(note.vertex) +
           (p_.OddVertices().empty() ? "." : " — у неё нечётная степень.");
}

std::string Wording::prompt() const
{
    // Checked here so that the notes sharing this line, including a start taken back, never ask
    // for a start in a graph with nothing to walk.
    if (p_.Edges().empty())
        return "В графе нет рёбер: обходить нечего.";
    return "Щёлкните вершину, с которой начнёте обход, или введите её номер.";
}

// A move walked, a start chosen or a move taken back.
std::string Wording::progress(const PracticeNote& note) const
{
    switch (note.said) {
    case PracticeSaid::Started:
        return "Начало — вершина " + n_(note.vertex) +
               ". Теперь щёлкайте вершины по очереди: каждый щелчок проходит ребро из текущей вершины в выбранную.";
    case PracticeSaid::Walked:
        // The move is already in Used when this is worded, so its size is this move's own number
        // and edgesLeft no longer counts the edge.
        return "Ход " + str(static_cast<int>(p_.Used().size())) + ": пройдено ребро " + edgeOf(note) +
               ", теперь вы в вершине " + n_(note.to) + ". Осталось рёбер: " + edgesLeft() + ".";
    case PracticeSaid::Stuck:
        return "Тупик: из вершины " + n_(note.vertex) +
               " не выходит ни одного непройденного ребра, а всего их осталось " + edgesLeft() +
               ". Отмените ход (Ctrl+Z) или начните заново.";
    default:
        break;
    }
    // Undone is the note left for this line: edgeOf names the edge given back, and note.vertex is
    // where the student stands again.
    return "Ход отменён: ребро " + edgeOf(note) + " снова не пройдено, вы снова в вершине " + n_(note.vertex) + ".";
}

// "2 → 3 (№ 4) и 3 → 2 (№ 5)": the arcs by their numbers, at most a dozen.
std::string Wording::arcsListed(const std::vector<int>& numbers) const
{
    constexpr std::size_t kShown = 12;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < numbers.size() && i < kShown; ++i) {
        // Edge numbers start from 1, the vector from 0: arc № 4 is at index 3.
        const Edge& arc = p_.Edges()[static_cast<std::size_t>(numbers[i]) - 1];
        names.push_back(NumberedArcName(arc.first, arc.second, numbers[i], n_));
    }
    // The remainder is added as one more item, so JoinedList puts " и " before it: 14 arcs give
    // twelve names and then " и ещё 2 ребра". The list passed on has at most 13 items and is not
    // shortened again.
    if (numbers.size() > kShown)
        names.push_back("ещё " + CountOf(static_cast<long long>(numbers.size() - kShown), "ребро", "ребра", "рёбер"));
    return JoinedList(names);
}

// "ребро 1 → 2 (№ 4) уже пройдено", "все рёбра 1 → 2 (№ 4, 7) уже пройдены".
std::string Wording::arcWalkedAlready(const PracticeNote& note) const
{
    // An arrow from a vertex to itself says nothing, so loops use the undirected wording.
    if (note.from == note.to)
        return walkedAlready(note);
    const std::string numbers = " (№ " + listed(note.edges, str) + ")";
    return note.edges.size() == 1 ? "ребро " + n_.Arc(note.from, note.to) + numbers + " уже пройдено"
                                  : "все рёбра " + n_.Arc(note.from, note.to) + numbers + " уже пройдены";
}

// The lines of a directed graph's practice where they differ from an undirected one's; empty elsewhere.
std::string Wording::arcSaid(const PracticeNote& note) const
{
    // An empty result is the signal for Said to use the common wording, so a case here must return
    // text only where direction changes the sentence.
    switch (note.said) {
    case PracticeSaid::NoEdgeAtStart:
        return "Ход не принят: из вершины " + n_(note.vertex) + " не выходит ни одного ребра — с неё обход не начать.";
    case PracticeSaid::StartNotAnEnd:
        // An Euler path along arrows has one possible start, the vertex with one more arc out than
        // in, so one vertex is named where the undirected refusal offers two.
        return "Ход не принят: эйлеров путь идёт по стрелкам из вершины " + n_(p_.PathStart()) +
               " — из неё выходит на одно ребро больше, чем входит, — поэтому начинать надо с " + n_(p_.PathStart()) +
               ", а не с " + n_(note.vertex) + ".";
    case PracticeSaid::NoSuchEdge:
        // A missing loop returns empty on purpose: refusal already words it by its vertex, without
        // an arrow.
        return note.from == note.to ? std::string()
                                    : "Ход не принят: в графе нет ребра " + n_.Arc(note.from, note.to) + ".";
    case PracticeSaid::AgainstArrow:
        // The note holds the move the student tried, so the existing arc runs the other way and
        // its ends are named in reverse: trying 1 to 2 reports an arc from 2 to 1.
        return "Ход не принят: ребро идёт из " + n_(note.to) + " в " + n_(note.from) + ", а не из " + n_(note.from) +
               " в " + n_(note.to) + ": по ребру ходят только по стрелке.";
    case PracticeSaid::WalkedAlready:
        return "Ход не принят: " + arcWalkedAlready(note) + " — по каждому ребру проходят один раз.";
    case PracticeSaid::CutsOff:
        // The vertex named is the head of the refused arc, where the student would stand after the
        // move; the advice at the end returns to its tail, where the student still is.
        return "Ход не принят: после ребра " + edgeOf(note) + " оставшиеся рёбра уже не пройти по стрелкам: из " +
               "вершины " + n_(note.to) + " не попасть " + (note.cutArcs.size() == 1 ? "к ребру " : "к рёбрам ") +
               arcsListed(note.cutArcs) + ". Выберите другое ребро из вершины " + n_(note.from) + ".";
    case PracticeSaid::HintStart:
        // The reason about the extra outgoing arc is true only of a path's start, so it is added
        // only when the hinted vertex is that one.
        return "Подсказка: начните с вершины " + n_(note.vertex) +
               (p_.PathStart() == note.vertex ? " — из неё выходит на одно ребро больше, чем входит." : ".");
    case PracticeSaid::HintEdge:
        // The promise about the remaining arcs is made only if they can still be walked now. After
        // an earlier move has spoiled the walk, the hint names an arc and promises nothing.
        return "Подсказка: пройдите ребро " + edgeOf(note) + " в вершину " + n_(note.to) +
               (p_.ArcsLeftWalkable() ? " — после него все оставшиеся рёбра ещё можно пройти по стрелкам." : ".");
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

std::string Wording::Said(const PracticeNote& note) const
{
    // The directed wording goes first because most of its cases also have an undirected line
    // below, which would otherwise win and speak of bridges and odd degrees.
    if (p_.Directed())
        if (std::string line = arcSaid(note); !line.empty())
            return line;
    switch (note.said) {
    case PracticeSaid::Prompt:
    case PracticeSaid::NoEdges:
        return prompt();
    case PracticeSaid::Started:
    case PracticeSaid::Walked:
    case PracticeSaid::Stuck:
    case PracticeSaid::Undone:
        return progress(note);
    case PracticeSaid::StartUndone:
        // prompt supplies the whole next sentence, so the student is told at once how to begin
        // again.
        return "Начало отменено. " + prompt();
    case PracticeSaid::Finished:
        return finished();
    case PracticeSaid::NothingToUndo:
        return "Отменять нечего: обход ещё не начат.";
    case PracticeSaid::HintStart:
        return hintStart(note);
    case PracticeSaid::HintEdge:
        return hintEdge(note);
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
    return refusal(note);
}

}  // namespace

std::string PracticeMessage(const Practice& practice, const VertexNames& names)
{
    const PracticeNote& note = practice.Note();
    // The two prefixes are independent and may both appear, the changed graph first; each ends in
    // a space so that the line from Said can follow directly.
    return std::string(note.graphChanged ? "Граф в главном окне изменился — тренировка начата заново. " : "") +
           (note.restarted ? "Начато заново. " : "") + Wording(practice, names).Said(note);
}

std::string NoSuchVertexText(int vertex)
{
    // Uses the bare number, since a vertex that is not in the graph has no name to look up.
    return "Вершины " + std::to_string(vertex) + " в графе нет.";
}

std::string UnreadMoveText(const std::string& error)
{
    // Adds the full stop itself, so error should come without one.
    return "Не прочитано: " + error + ".";
}

std::string PracticeCountsText(std::size_t moves, int mistakes, int hints, std::size_t left)
{
    return "Ходов: " + std::to_string(moves) + " · ошибок: " + std::to_string(mistakes) +
           " · подсказок: " + std::to_string(hints) + " · осталось рёбер: " + std::to_string(left);
}

std::string PracticeNoWalkWhy(const std::string& reason)
{
    // Here reason is followed by a space and a new sentence, so it must bring its own full stop,
    // unlike the error in UnreadMoveText.
    return "В этом графе нет ни эйлерова цикла, ни эйлерова пути: " + reason +
           " Попробовать всё равно можно — станет видно, где обход застревает.";
}

}  // namespace grafokhod

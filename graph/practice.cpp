#include "graph/practice.h"

#include <algorithm>

#include <utility>

#include "graph/bridges.h"
#include "graph/fleury.h"
#include "graph/wording.h"

namespace grafokhod {

namespace {

std::string str(int value)
{
    return std::to_string(value);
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

}  // namespace

const char* PracticeEndName(PracticeEnd end)
{
    switch (end) {
    case PracticeEnd::Cycle:
        return "cycle";
    case PracticeEnd::Path:
        return "path";
    case PracticeEnd::Stuck:
        return "stuck";
    case PracticeEnd::None:
        break;
    }
    return nullptr;
}

Practice::Practice(int n, std::vector<Edge> edges, bool warnings)
    : graph_(n, std::move(edges)),
      warnings_(warnings)
{
    resetWalk();
}

// ---- the rules ----------------------------------------------------------------------------------

MoveOutcome Practice::Move(int vertex)
{
    if (graph_.Edges().empty() || end_ != PracticeEnd::None || vertex < 1 || vertex > graph_.Vertices())
        return MoveOutcome::Ignored;
    refused_.reset();
    return walk_.empty() ? pickStart(vertex) : walkTo(vertex);
}

MoveOutcome Practice::pickStart(int vertex)
{
    const std::string v = str(vertex);
    if (graph_.Incident(vertex).empty())
        return refuse({0, vertex, 0}, "Ход не принят: у вершины " + v + " нет рёбер — с неё обход не начать.");
    const std::vector<int>& odd = graph_.OddVertices();
    if (warnings_ && odd.size() == 2 && vertex != odd[0] && vertex != odd[1]) {
        const std::string a = str(odd[0]), b = str(odd[1]);
        return refuse({0, vertex, 0}, "Ход не принят: нечётная степень только у вершин " + a + " и " + b +
                                          " — эйлеров путь идёт из одной из них в другую, поэтому начинать надо с " +
                                          a + " или " + b + ", а не с " + v + ".");
    }
    walk_.push_back(vertex);
    hint_ = {};
    message_ = "Начало — вершина " + v + ". Теперь щёлкайте вершины по очереди: каждый щелчок проходит ребро "
               "из текущей вершины в выбранную.";
    return MoveOutcome::Started;
}

MoveOutcome Practice::walkTo(int vertex)
{
    const int from = Current();
    const int index = lowestJoining(from, vertex, false);
    if (index < 0) {
        const int walked = lowestJoining(from, vertex, true);
        const std::string what = from == vertex ? "петли при вершине " + str(from) : "ребра " + EdgeName(from, vertex);
        if (walked < 0)
            return refuse({from, vertex, 0}, "Ход не принят: в графе нет " + what + ".");
        return refuse({from, vertex, walked + 1}, "Ход не принят: " + walkedAlready(from, vertex) +
                                                      " — по каждому ребру проходят один раз.");
    }
    // Fleury's rule: a bridge only when every edge left at the vertex is one.
    if (warnings_ && bridges_[static_cast<std::size_t>(index)] && !bridges_[static_cast<std::size_t>(fleuryChoice(from))])
        return refuse({from, vertex, index + 1}, bridgeRefusal(index, from));
    return walkEdge(index, vertex);
}

// "ребро 4 (2–3) уже пройдено", "все рёбра 2–3 (4, 7) уже пройдены", "петля 5 при вершине 2 уже пройдена".
std::string Practice::walkedAlready(int from, int to) const
{
    std::vector<int> copies;
    for (const int i : graph_.Incident(from))
        if (graph_.OtherEnd(i, from) == to)
            copies.push_back(i + 1);
    const bool loop = from == to;
    if (copies.size() == 1)
        return (loop ? "петля " + str(copies[0]) + " при вершине " + str(from) + " уже пройдена"
                     : "ребро " + str(copies[0]) + " (" + EdgeName(from, to) + ") уже пройдено");
    return (loop ? "все петли при вершине " + str(from) : "все рёбра " + EdgeName(from, to)) + " (" + listed(copies) +
           ") уже пройдены";
}

MoveOutcome Practice::refuse(const RefusedMove& move, std::string why)
{
    refused_ = move;
    ++mistakes_;
    message_ = std::move(why);
    return MoveOutcome::Refused;
}

MoveOutcome Practice::walkEdge(int index, int to)
{
    const int from = Current();
    walked_[static_cast<std::size_t>(index)] = true;
    used_.push_back(index + 1);
    walk_.push_back(to);
    hint_ = {};
    bridges_ = BridgesOfRemaining(graph_.Vertices(), graph_.Edges(), walked_);
    if (used_.size() == graph_.Edges().size()) {
        end_ = to == Start() ? PracticeEnd::Cycle : PracticeEnd::Path;
        message_ = finishedMessage();
        return MoveOutcome::Finished;
    }
    const std::string left = str(static_cast<int>(graph_.Edges().size() - used_.size()));
    if (!hasEdgeLeftAt(to)) {
        end_ = PracticeEnd::Stuck;
        message_ = "Тупик: из вершины " + str(to) + " не выходит ни одного непройденного ребра, а всего их осталось " +
                   left + ". Отмените ход (Ctrl+Z) или начните заново.";
        return MoveOutcome::Stuck;
    }
    message_ = "Ход " + str(static_cast<int>(used_.size())) + ": пройдено ребро " + str(index + 1) + " (" +
               EdgeName(from, to) + "), теперь вы в вершине " + str(to) + ". Осталось рёбер: " + left + ".";
    return MoveOutcome::Walked;
}

int Practice::lowestJoining(int a, int b, bool walked) const
{
    for (const int i : graph_.Incident(a))
        if (walked_[static_cast<std::size_t>(i)] == walked && graph_.OtherEnd(i, a) == b)
            return i;
    return -1;
}

int Practice::fleuryChoice(int v) const
{
    int lowest = -1;
    for (const int i : graph_.Incident(v)) {
        if (walked_[static_cast<std::size_t>(i)])
            continue;
        if (!bridges_[static_cast<std::size_t>(i)])
            return i;
        if (lowest < 0)
            lowest = i;
    }
    return lowest;
}

bool Practice::hasEdgeLeftAt(int v) const
{
    return fleuryChoice(v) >= 0;
}

// What crossing the bridge would leave behind for good: the part on this side and its edges.
std::string Practice::bridgeRefusal(int index, int from) const
{
    const std::vector<int> cut = CutOffBy(graph_.Vertices(), graph_.Edges(), walked_, index + 1, from);
    int edgesCut = 0;
    std::vector<bool> inCut(static_cast<std::size_t>(graph_.Vertices()) + 1, false);
    for (const int v : cut)
        inCut[static_cast<std::size_t>(v)] = true;
    for (std::size_t i = 0; i < graph_.Edges().size(); ++i)
        edgesCut += !walked_[i] && static_cast<int>(i) != index && inCut[static_cast<std::size_t>(graph_.Edges()[i].first)];
    const Edge& edge = graph_.Edges()[static_cast<std::size_t>(index)];
    return "Ход не принят: ребро " + str(index + 1) + " (" + EdgeName(edge.first, edge.second) +
           ") — мост среди непройденных рёбер. Пройдя его, вы отрежете " +
           CountOf(edgesCut, "непройденное ребро", "непройденных ребра", "непройденных рёбер") +
           (cut.size() == 1 ? " при вершине " : " при вершинах ") + listed(cut) +
           ": вернуться туда будет нельзя. Сначала пройдите из вершины " + str(from) + " ребро, которое не мост.";
}

std::string Practice::finishedMessage() const
{
    const std::string counts = " Ходов: " + str(static_cast<int>(used_.size())) + ", ошибок: " + str(mistakes_) +
                               ", подсказок: " + str(hints_) + ".";
    if (end_ == PracticeEnd::Cycle)
        return "Готово: все рёбра пройдены, и обход вернулся в вершину " + str(Start()) + " — это эйлеров цикл." +
               counts;
    return "Готово: все рёбра пройдены — это эйлеров путь из " + str(Start()) + " в " + str(Current()) + "." + counts;
}

// ---- undo, restart, hints, warnings --------------------------------------------------------------

bool Practice::Undo()
{
    if (walk_.empty()) {
        if (!graph_.Edges().empty())
            message_ = "Отменять нечего: обход ещё не начат.";
        return false;
    }
    refused_.reset();
    hint_ = {};
    end_ = PracticeEnd::None;
    if (used_.empty()) {
        walk_.clear();
        message_ = "Начало отменено. " + promptMessage();
        return true;
    }
    const int index = used_.back() - 1;
    used_.pop_back();
    walk_.pop_back();
    walked_[static_cast<std::size_t>(index)] = false;
    bridges_ = BridgesOfRemaining(graph_.Vertices(), graph_.Edges(), walked_);
    const Edge& edge = graph_.Edges()[static_cast<std::size_t>(index)];
    message_ = "Ход отменён: ребро " + str(index + 1) + " (" + EdgeName(edge.first, edge.second) +
               ") снова не пройдено, вы снова в вершине " + str(Current()) + ".";
    return true;
}

void Practice::Restart()
{
    resetWalk();
    if (!graph_.Edges().empty())
        message_ = "Начато заново. " + message_;
}

void Practice::resetWalk()
{
    walk_.clear();
    used_.clear();
    walked_.assign(graph_.Edges().size(), false);
    bridges_ = BridgesOfRemaining(graph_.Vertices(), graph_.Edges(), walked_);
    hint_ = {};
    refused_.reset();
    mistakes_ = 0;
    hints_ = 0;
    end_ = PracticeEnd::None;
    message_ = promptMessage();
}

std::string Practice::promptMessage() const
{
    if (graph_.Edges().empty())
        return "В графе нет рёбер: обходить нечего.";
    return "Щёлкните вершину, с которой начнёте обход, или введите её номер.";
}

void Practice::SayGraphChanged()
{
    message_ = "Граф в главном окне изменился — тренировка начата заново. " + message_;
}

bool Practice::Hint()
{
    if (graph_.Edges().empty())
        return false;
    refused_.reset();
    if (end_ != PracticeEnd::None) {
        message_ = end_ == PracticeEnd::Stuck ? "Подсказки нет: это тупик. Отмените ход (Ctrl+Z) или начните заново."
                                              : "Подсказки нет: все рёбра уже пройдены.";
        return false;
    }
    ++hints_;
    if (walk_.empty()) {
        hint_ = {FleuryStart(graph_.Vertices(), graph_.Edges()), 0};
        message_ = "Подсказка: начните с вершины " + str(hint_.vertex) +
                   (graph_.OddVertices().size() == 2 ? " — у неё нечётная степень." : ".");
        return true;
    }
    const int from = Current();
    const int index = fleuryChoice(from);
    hint_ = {0, index + 1};
    const int to = graph_.OtherEnd(index, from);
    message_ = "Подсказка: пройдите ребро " + str(index + 1) + " (" + EdgeName(from, to) + ") в вершину " + str(to) +
               (bridges_[static_cast<std::size_t>(index)]
                    ? " — это мост, но другого ребра из вершины " + str(from) + " нет."
                    : " — это не мост.");
    return true;
}

void Practice::SetWarnings(bool on)
{
    warnings_ = on;
    refused_.reset();
    message_ = on ? "Предупреждения включены: ход по мосту, когда из вершины есть другое ребро, и начало не в "
                    "нечётной вершине будут отклонены."
                  : "Предупреждения выключены: принимается любой ход по непройденному ребру.";
}

// ---- what the walk leaves ------------------------------------------------------------------------

std::vector<int> Practice::Remaining() const
{
    std::vector<int> left;
    for (std::size_t i = 0; i < graph_.Edges().size(); ++i)
        if (!walked_[i])
            left.push_back(static_cast<int>(i) + 1);
    return left;
}

std::vector<int> Practice::Bridges() const
{
    std::vector<int> bridges;
    for (std::size_t i = 0; i < bridges_.size(); ++i)
        if (bridges_[i])
            bridges.push_back(static_cast<int>(i) + 1);
    return bridges;
}

}  // namespace grafokhod

/*
 * Formats a step-by-step walk with a stack as table rows and as status lines. WalkTraceEvent makes
 * the first three cells of a row, WalkTraceRow adds four more from the state after the step, and
 * WalkTraceHeaders names the seven columns in the same order. StackStepLine reads the three event
 * cells by position, so their order must change in both places together.
 */
#include "wording/walk_trace.h"

#include "model/convert.h"
#include "wording/phrases.h"

namespace grafokhod {

namespace {

const char* eventName(WalkStep::Kind kind)
{
    switch (kind) {
    case WalkStep::Kind::Start:
        return "начало";
    case WalkStep::Kind::Push:
        return "в стек";
    case WalkStep::Kind::Close:
        return "замыкание";
    case WalkStep::Kind::Pop:
        return "из стека";
    }
    // Reached only by a value outside the enumerators, since each listed kind returns above.
    return "";
}

}  // namespace

std::vector<std::string> WalkTraceEvent(const WalkStep& step, const std::vector<Edge>& edges, EdgeCell cell,
                                        const VertexNames& names)
{
    std::string edge = "—";
    // Edge numbers start at 1, so 0 means the step used no edge and the cell keeps its dash. A
    // number past the end makes at() throw std::out_of_range.
    if (step.edge > 0) {
        const Edge& used = edges.at(static_cast<std::size_t>(step.edge) - 1);
        edge = cell == EdgeCell::EndsFirst
                   ? NumberedEdgeName(used.first, used.second, step.edge, names)
                   : IntToStr(step.edge) + " (" + names(used.first) + "," + names(used.second) + ")";
    }
    return {step.kind == WalkStep::Kind::Start ? std::string("старт") : IntToStr(step.pass), eventName(step.kind),
            edge};
}

std::vector<std::string> WalkTraceRow(const WalkStep& step, const WalkState& after, const std::vector<Edge>& edges,
                                      EdgeCell cell, const VertexNames& names)
{
    std::vector<std::string> row = WalkTraceEvent(step, edges, cell, names);
    // With an empty stack there is no current vertex or trail start to show, so those cells are
    // left blank and the stack cell gets a dash. The result is written either way.
    const bool empty = after.stack.empty();
    row.push_back(empty ? std::string() : names(after.current));
    row.push_back(empty ? std::string() : names(after.trailStart));
    row.push_back(empty ? std::string("—") : names.Joined(after.stack));
    row.push_back(names.Joined(after.result));
    return row;
}

const std::vector<std::string>& WalkTraceHeaders()
{
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::string> headers = {"Проход", "Событие", "Ребро",    "Текущая",
                                                     "Начало", "Стек",    "Результат"};
    return headers;
}

std::string StackStartLine(std::size_t steps, const std::string& firstEdge)
{
    return "Шаг 0 из " + std::to_string(steps) + ": поиск ещё не начат. Он начнётся с ребра " + firstEdge + ".";
}

std::string StackStepLine(std::size_t step, std::size_t steps, const std::vector<std::string>& event, bool usedEdge)
{
    // Expects the cells of WalkTraceEvent: pass, event, edge. For step 4 of 12, {"2", "в стек", "5
    // (1,3)"} gives "Шаг 4 из 12 (проход 2): в стек, ребро 5 (1,3)"; without usedEdge the part
    // after the event is dropped.
    return "Шаг " + std::to_string(step) + " из " + std::to_string(steps) + " (проход " + event.at(0) +
           "): " + event.at(1) + (usedEdge ? ", ребро " + event.at(2) : std::string());
}

std::string StackNoCycleWhy(const std::string& reason)
{
    return "Эйлерова цикла в этом графе нет: " + reason +
           " Поиск всё равно идёт по своим правилам, и его последовательность — не эйлеров цикл.";
}

}  // namespace grafokhod

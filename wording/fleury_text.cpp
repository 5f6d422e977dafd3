/*
 * Words the steps of a finished Fleury walk from the flags bridge and onlyEdge, which are read
 * here and never worked out. FleuryStepReason gives the clause that FleuryStepLine takes as its
 * reason, while FleuryBridgeCell says the same in short for a table. Vertices and edges arrive
 * already named, so no numbering is handled here.
 */
#include "wording/fleury_text.h"

#include "wording/phrases.h"

namespace grafokhod {

std::string FleuryStepReason(const FleuryStep& step, const std::string& from)
{
    // onlyEdge counts only for a bridge, so bridge is tested first.
    if (!step.bridge)
        return "не мост";
    if (step.onlyEdge)
        return "мост, но другого ребра из вершины " + from + " нет";
    // What remains is a bridge taken while other edges were left at the vertex. The walk takes one
    // only when all of those are bridges, and the sentence relies on that rule.
    return "мост, но и все рёбра из вершины " + from + " — мосты";
}

std::string FleuryBridgeCell(const FleuryStep& step, const std::string& from)
{
    if (!step.bridge)
        return "нет";
    return step.onlyEdge ? "да" : "да, все рёбра из " + from + " — мосты";
}

namespace {

// Ends without punctuation because both callers go on with a comma.
std::string stoppedAt(const std::string& where)
{
    return "Алгоритм Флёри остановился в вершине " + where + ": из неё не выходит ни одного непройденного ребра";
}

}  // namespace

std::string FleuryStoppedText(const std::string& where, const std::vector<std::string>& left)
{
    // The count is taken from the whole list, so it stays true when ShortList shortens the names
    // after it.
    return stoppedAt(where) + ", а осталось " +
           CountOf(static_cast<long long>(left.size()), "ребро", "ребра", "рёбер") + ": " + ShortList(left) + ".";
}

std::string FleuryStoppedWhy(const std::string& where, std::size_t left, const std::string& reason)
{
    // The reason follows a full stop and closes the text, so it must be a whole sentence with its
    // own full stop, unlike the clause given to FleuryStepLine.
    return stoppedAt(where) + ", а всего их осталось " + std::to_string(left) + ". " + reason;
}

std::string FleuryStartLine(std::size_t steps, const std::string& start)
{
    return "Шаг 0 из " + std::to_string(steps) + ": обход ещё не начат. Алгоритм Флёри начнёт с вершины " + start +
           " и пойдёт по мосту среди непройденных рёбер, только когда все непройденные рёбра из вершины — мосты.";
}

std::string FleuryStepLine(std::size_t step, std::size_t steps, const std::string& edge, const std::string& from,
                           const std::string& to, const std::string& reason)
{
    return "Шаг " + std::to_string(step) + " из " + std::to_string(steps) + ": ребро " + edge + " из " + from + " в " +
           to + " — " + reason + ".";
}

}  // namespace grafokhod

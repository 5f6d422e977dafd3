/*
 * Puts one step of a recorded stack walk into a Russian sentence and supplies the fixed texts that
 * stand around it. The walk comes in finished: nothing here searches or changes state, so any step
 * can be asked for in any order. Steps are counted from 0 (nothing done yet), while walk.steps
 * begins with the result of step 1. ArcStackEvent gives the event's name to the step sentence too,
 * so the sentence and the table cell agree.
 */
#include "wording/arc_walk_text.h"

#include "model/convert.h"
#include "wording/analysis_text.h"
#include "wording/phrases.h"

namespace grafokhod {

// The edge number alone tells the two events apart: above 0 an edge was walked and its end pushed,
// 0 means a vertex was taken off the stack.
std::string ArcStackEvent(const EulerWalkStep& step)
{
    return step.edge > 0 ? "в стек" : "из стека";
}

const std::vector<std::string>& ArcStackHeaders()
{
    static const std::vector<std::string> kHeaders = {"Событие", "Ребро", "Вершина", "Стек", "Маршрут"};
    return kHeaders;
}

std::string ArcStackLead()
{
    return "Стек (снизу вверх): ";
}

std::string ArcRouteLead()
{
    return "Маршрут (собирается с конца): ";
}

std::string ArcStackStepText(const ArcStackWalk& walk, const std::vector<Edge>& arcs, std::size_t step,
                             const VertexNames& names)
{
    // Comes before the step is looked at, so a graph without edges gets this sentence for every
    // step, and neither walk.start nor walk.steps has to hold anything usable.
    if (arcs.empty())
        return "В графе нет рёбер: искать нечего.";
    const std::string of = IntToStr(static_cast<int>(walk.steps.size()));
    if (step == 0)
        return "Шаг 0 из " + of + ": поиск ещё не начат. На стеке только вершина " + names(walk.start) +
               ", из неё он и начнётся.";
    // Step 1 is steps[0] and the last step is steps[size - 1]; a larger number makes at() throw.
    const EulerWalkStep& s = walk.steps.at(step - 1);
    const std::string lead = "Шаг " + IntToStr(static_cast<int>(step)) + " из " + of + ": " + ArcStackEvent(s) + " — ";
    if (s.edge == 0)
        return lead + "из вершины " + names(s.vertex) +
               " не выходит непройденных рёбер: она снята со стека в начало маршрута.";
    // Edge numbers count from 1, so edge 3 is arcs[2]. Edge 0 has returned above, which keeps the
    // subtraction from wrapping.
    const Edge& arc = arcs.at(static_cast<std::size_t>(s.edge) - 1);
    return lead + "по ребру " + NumberedArcName(arc.first, arc.second, s.edge, names) + " в вершину " +
           names(s.vertex) + ".";
}

std::string ArcStackWhy(const Analysis& a, const ArcStackWalk& walk, std::size_t shown, const VertexNames& names)
{
    // Start 0 means the walk has no starting vertex to name, and a cycle needs no excuse; both
    // give an empty line. After the Path case below, only graphs with neither cycle nor path are
    // left for the last sentence.
    if (walk.start == 0 || a.verdict == Verdict::Cycle)
        return {};
    if (a.verdict == Verdict::Path)
        return ReasonText(a, names, shown) + " Поиск начинается в вершине " + names(walk.start) +
               ", начале пути, и его маршрут — эйлеров путь, а не цикл.";
    return "Ни эйлерова цикла, ни эйлерова пути в этом графе нет: " + ReasonAfterColon(a, names, shown) +
           " Поиск всё равно идёт по своим правилам из вершины " + names(walk.start) +
           ", но то, что он соберёт, — не эйлеров цикл и не эйлеров путь.";
}

std::string ArcStackLegendNote()
{
    return "«в стек» — из вершины на вершине стека прошли по стрелке непройденного ребра и положили на стек "
           "вершину, в которую оно ведёт; «из стека» — из вершины на вершине стека не выходит непройденных рёбер: "
           "её сняли со стека в начало маршрута, так что маршрут собирается с конца.";
}

}  // namespace grafokhod

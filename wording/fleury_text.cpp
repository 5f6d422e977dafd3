/*
 * Words one step of Fleury's walk in Russian: both functions test the bridge flag first, because
 * onlyEdge is read only for a bridge, and insert `from` as given.
 */
#include "wording/fleury_text.h"

namespace grafokhod {

std::string FleuryStepReason(const FleuryStep& step, const std::string& from)
{
    if (!step.bridge)
        return "не мост";
    if (step.onlyEdge)
        return "мост, но другого ребра из вершины " + from + " нет";
    return "мост, но и все рёбра из вершины " + from + " — мосты";
}

std::string FleuryBridgeCell(const FleuryStep& step, const std::string& from)
{
    if (!step.bridge)
        return "нет";
    return step.onlyEdge ? "да" : "да, все рёбра из " + from + " — мосты";
}

}  // namespace grafokhod

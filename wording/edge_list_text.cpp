/*
 * Forms whole sentences on an edge list that cannot be used, naming the edge by the number given.
 */
#include "wording/edge_list_text.h"

#include "model/convert.h"

namespace grafokhod {

std::string HalfMadeEdgeText(int edge)
{
    return "Ребро " + IntToStr(edge) + " ещё не достроено: укажите мышью его вторую вершину или удалите его.";
}

std::string UnreadableEdgeText(int edge, const std::string& cellText)
{
    // The parentheses are needed: + binds tighter than ?:, so without them the joined text would
    // become part of the condition.
    return "Список рёбер не читается: в ребре " + IntToStr(edge) + " " +
           (cellText.empty() ? std::string("пустая ячейка") : "вместо номера вершины «" + cellText + "»") + ".";
}

std::string EdgeEndOutsideText(int edge, int vertex)
{
    return "Список рёбер не читается: в ребре " + IntToStr(edge) + " вершина " + IntToStr(vertex) + " вне графа.";
}

}  // namespace grafokhod

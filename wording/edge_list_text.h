// Why the main window's edge list cannot be read by the teaching windows,
// in the line they show instead of a picture.
#pragma once

#include <string>

namespace grafokhod {

// "Ребро 4 ещё не достроено: укажите мышью его вторую вершину или удалите его."
std::string HalfMadeEdgeText(int edge);

// "Список рёбер не читается: в ребре 2 пустая ячейка." or "… в ребре 2 вместо
// номера вершины «x»." (cellText empty: the cell is empty).
std::string UnreadableEdgeText(int edge, const std::string& cellText);

// "Список рёбер не читается: в ребре 3 вершина 101 вне графа."
std::string EdgeEndOutsideText(int edge, int vertex);

}  // namespace grafokhod

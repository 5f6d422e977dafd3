// The practice's line in Russian, from what it said last.
#pragma once

#include <string>

#include "graph/practice.h"
#include "wording/vertex_names.h"

namespace grafokhod {

// The line the practice shows now, each vertex as `names` names it.
std::string PracticeMessage(const Practice& practice, const VertexNames& names = {});

// A typed move that names no vertex of the graph.
std::string NoSuchVertexText(int vertex);
// A typed line that cannot be read (`error`, as ParseErrorText says it).
std::string UnreadMoveText(const std::string& error);
// "Ходов: 3 · ошибок: 1 · подсказок: 0 · осталось рёбер: 4".
std::string PracticeCountsText(std::size_t moves, int mistakes, int hints, std::size_t left);
// Why a graph with neither an Euler cycle nor path can still be tried
// (`reason`, the analysis's reason as it goes on after a colon).
std::string PracticeNoWalkWhy(const std::string& reason);

}  // namespace grafokhod

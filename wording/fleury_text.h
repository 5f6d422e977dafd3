// Why Fleury's walk took an edge, in Russian, as the step player and
// --fleury say it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "graph/fleury.h"

namespace grafokhod {

// "не мост"; "мост, но другого ребра из вершины 2 нет" when it was the only
// edge left there; "мост, но и все рёбра из вершины 2 — мосты" when every
// edge left there was one. from names the step's from-vertex.
std::string FleuryStepReason(const FleuryStep& step, const std::string& from);

// The bridge column of --fleury: "нет", "да" (the only edge left there) or
// "да, все рёбра из 2 — мосты".
std::string FleuryBridgeCell(const FleuryStep& step, const std::string& from);

// Fleury's walk stopped at `where` with edges left unwalked: --fleury's
// line lists them (`left`, named as shown); the step player's says how many
// and then why (`reason`, the analysis's reason).
std::string FleuryStoppedText(const std::string& where, const std::vector<std::string>& left);
std::string FleuryStoppedWhy(const std::string& where, std::size_t left, const std::string& reason);

// The step player's line before the first step: the walk's steps and its start.
std::string FleuryStartLine(std::size_t steps, const std::string& start);
// The line of step `step` of `steps`: its edge (named with its number), from
// where to where, and why it was taken (FleuryStepReason).
std::string FleuryStepLine(std::size_t step, std::size_t steps, const std::string& edge, const std::string& from,
                           const std::string& to, const std::string& reason);

}  // namespace grafokhod

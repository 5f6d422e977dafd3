// Why Fleury's walk took an edge, in Russian, as the step player and
// --fleury say it.
#pragma once

#include <string>

#include "graph/fleury.h"

namespace grafokhod {

// "не мост"; "мост, но другого ребра из вершины 2 нет" when it was the only
// edge left there; "мост, но и все рёбра из вершины 2 — мосты" when every
// edge left there was one. from names the step's from-vertex.
std::string FleuryStepReason(const FleuryStep& step, const std::string& from);

// The bridge column of --fleury: "нет", "да" (the only edge left there) or
// "да, все рёбра из 2 — мосты".
std::string FleuryBridgeCell(const FleuryStep& step, const std::string& from);

}  // namespace grafokhod

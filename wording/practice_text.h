// The practice's line in Russian, from what it said last.
#pragma once

#include <string>

#include "graph/practice.h"
#include "wording/vertex_names.h"

namespace grafokhod {

// The line the practice shows now, each vertex as `names` names it.
std::string PracticeMessage(const Practice& practice, const VertexNames& names = {});

}  // namespace grafokhod

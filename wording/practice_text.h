// The practice's line in Russian, from what it said last.
#pragma once

#include <string>

#include "graph/practice.h"

namespace grafokhod {

// The line the practice shows now.
std::string PracticeMessage(const Practice& practice);

}  // namespace grafokhod

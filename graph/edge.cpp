/*
 * Builds display names by concatenation; the number overloads convert their ends and delegate to
 * the text ones.
 */
#include "graph/edge.h"

#include <algorithm>

#include "model/convert.h"

namespace grafokhod {

std::string EdgeName(const std::string& a, const std::string& b)
{
    return a + "–" + b;
}

std::string EdgeName(int a, int b)
{
    // Ordered as numbers before conversion, so 10 and 9 give 9–10.
    return EdgeName(IntToStr(std::min(a, b)), IntToStr(std::max(a, b)));
}

std::string ArcName(const std::string& from, const std::string& to)
{
    return from + " → " + to;
}

std::string ArcName(int from, int to)
{
    // Not sorted, since order carries the direction.
    return ArcName(IntToStr(from), IntToStr(to));
}

}  // namespace grafokhod

// The answer check in Russian: what could not be read, and the verdict on a
// sequence in one line ("верно: эйлеров цикл", "неверно: ход 2 (2 → 1): …").
#pragma once

#include <string>
#include <vector>

#include "graph/sequence_check.h"
#include "wording/vertex_names.h"

namespace grafokhod {

// "«x» — не номер вершины и не разделитель", "«99999999999» — слишком большое число".
std::string ParseErrorText(const SequenceParseError& error);

// Why a sequence text longer than kLongestSequenceText is not read; line,
// when it is not 0, is the line of standard input it stood on.
std::string TooLongSequenceText(long long line = 0);

// The check's verdict in one line; the edges never walked named by their
// ends, every vertex as `names` names it.
std::string CheckMessage(const SequenceCheck& check, const std::vector<Edge>& edges, const VertexNames& names = {});

}  // namespace grafokhod

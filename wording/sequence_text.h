// The answer check in Russian: what could not be read, and the verdict on a
// sequence in one line ("верно: эйлеров цикл", "неверно: ход 2 (2 → 1): …").
#pragma once

#include <cstddef>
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

// The check's line for an answer that could not be read: "не прочитано: " and
// why (ParseErrorText).
std::string UnreadAnswerText(const SequenceParseError& error);
// What the check says of a graph with neither an Euler cycle nor path, in
// two parts, the first set in bold: "В этом графе <verdict>" and
// " — верного ответа нет. <reason>".
std::string NoRightAnswerLead(const std::string& verdict);
std::string NoRightAnswerRest(const std::string& reason);

// "не прочитано: <why>": an answer not read, for any reason said as `why`.
std::string UnreadText(const std::string& why);
// "Не пройдены (3): 1–2 (№ 1), …": the edges an answer never walked, named as shown.
std::string UnwalkedListText(const std::vector<std::string>& edges);

// The check's verdict in one line; the edges never walked named by their
// ends (past `shown` of them shortened as ShortList shortens a list), every
// vertex as `names` names it. A directed graph's arcs are named "1 → 2", and
// a move against one says which way it goes ("ребро идёт из 2 в 1, а не из 1
// в 2").
std::string CheckMessage(const SequenceCheck& check, const std::vector<Edge>& edges, const VertexNames& names = {},
                         std::size_t shown = static_cast<std::size_t>(-1), Direction direction = Direction::Undirected);

}  // namespace grafokhod

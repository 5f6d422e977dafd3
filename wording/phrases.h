// Russian wording shared by the messages: a number with its noun in the
// right form, lists as a sentence gives them, and a piece of someone's input
// quoted safely.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wording/vertex_names.h"

namespace grafokhod {

// "1 вершина", "2 вершины", "5 вершин", "21 вершина", "111 вершин": the noun
// after n in the form Russian asks for (one: 1, 21, ...; few: 2-4, 22-24, ...;
// many: the rest, 11-14 included).
std::string CountOf(long long n, const char* one, const char* few, const char* many);

// "1 вершина", "2 вершины", "5 вершин".
std::string VerticesText(long long n);

// Text with its first letter in lower case (Latin or Cyrillic), as a
// sentence continues after a colon.
std::string LowerFirst(const std::string& text);

// Text with its first letter in upper case (Latin or Cyrillic), as a
// sentence begins.
std::string UpperFirst(const std::string& text);

// "2–3 (№ 4)": an edge by its ends, as every teaching line names it (each
// as `names` names it), and beside them its number in the edge list.
std::string NumberedEdgeName(int from, int to, int number, const VertexNames& names = {});
// "2 → 3 (№ 4)": an arc of a directed graph, from its tail to its head, with its number.
std::string NumberedArcName(int from, int to, int number, const VertexNames& names = {});

// How many items a list in a sentence shows before the rest is counted
// ("… и ещё N"): every one unless told.
inline constexpr std::size_t kWholeList = static_cast<std::size_t>(-1);

// The items joined by separator; past the first `shown` of them the rest are
// left out and the text ends with " … и ещё N", N how many were left out.
// The one way every list in the program is shortened.
std::string ShortList(const std::vector<std::string>& items, std::size_t shown = kWholeList,
                      const char* separator = ", ");

// The last items of a list of `total` joined by separator; when they are
// fewer than total, led by "… " and followed by " (всего N)", N the total.
// The one way a long walk or stack is cut to its end; the caller names only
// the items shown, so a walk of 100,000 vertices costs what its end does.
std::string TailList(const std::vector<std::string>& last, std::size_t total, const char* separator = " ");

// "a", "a и b", "a, b и c": items joined as a sentence lists them; more than
// `shown` of them shortened as ShortList shortens them.
std::string JoinedList(const std::vector<std::string>& items, std::size_t shown = kWholeList);

// Input quoted in a message: at most `most` characters of text, then "…"
// when there were more; control characters and bytes that are not UTF-8
// shown escaped (\n, \t, \r, \0, \xNN), and characters that print as
// nothing or turn text around as \uXXXX, so nothing reaches a terminal raw.
std::string QuotedInput(const std::string& text, std::size_t most = 40);

}  // namespace grafokhod

#pragma once

// Why a command line cannot be run: each sentence made from the options and
// arguments given. What the user typed is quoted safely (QuotedInput), so no
// control character of it reaches the terminal raw.
#include <string>

namespace grafokhod {

// "<what> «<text>» — не число от <lowest> до <highest>".
std::string NotNumberText(const std::string& what, const std::string& text, long long lowest, long long highest);
// --vertices not "A-B" with lowest ≤ A ≤ B ≤ highest.
std::string NotVertexRangeText(const std::string& text, int lowest, int highest);
// --verdict not one of the kinds.
std::string NotVerdictText(const std::string& text);
// --de-bruijn's N not a word length from 2 to most.
std::string NotWordLengthText(const std::string& text, int most);
// K^(N−1) vertices more than a graph may have.
std::string DeBruijnTooLargeText(long long symbols, long long length, int most);

std::string UnknownOptionText(const std::string& name);
std::string MissingValueText(const std::string& name);
std::string GivenTwiceText(const std::string& option);
std::string NotTogetherText(const std::string& first, const std::string& second);
std::string NotHereText(const std::string& option);
std::string ExtraArgumentText(const std::string& argument);
// "--render требует ВЫХОД.png": what a mode needs after it.
std::string RequiresText(const std::string& option, const std::string& what);
// An option of the program where the mode's file name should be.
std::string OptionForFileText(const std::string& option, const std::string& given);

}  // namespace grafokhod

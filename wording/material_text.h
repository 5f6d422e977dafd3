// The teacher's materials' refusals in Russian: what of an exercise set
// cannot be made, and what to do instead.
#pragma once

#include <string>

namespace grafokhod {

// A picture of an exercise (name inside the set, "01/07.png") that would be
// width × height pixels, more than `largest` on a side.
std::string PictureTooLargeText(const std::string& name, int width, int height, int largest);

// Why a --title is refused: it holds a character that is a control or no
// character at all (code, named as "U+001B"); it is longer than `longest`
// characters (it has `length`); it holds a character the print face has no
// glyph for (font: its name), which the sheet would show as an empty box.
std::string TitleControlText(unsigned code);
std::string TitleTooLongText(long long length, long long longest);
std::string TitleGlyphText(const std::string& character, const std::string& font);

// Exercise `exercise` (from 1) has only `distinct` different graphs under
// the options given, fewer than its `variants` (1: a set without variants),
// so its graphs repeat.
std::string RepeatsText(int exercise, long long distinct, int variants);

// The print face (font, from package) is not installed.
std::string PrintFaceMissingText(const std::string& font, const std::string& package);

// The kind of verdict asked for (kind, as given) needs at least `fewest`
// vertices: the --vertices that would do, up to `highest`.
std::string FewVerticesText(const std::string& kind, int fewest, int highest);

// " (--seed 17)": the seed the program drew, said after a refusal so that
// the same set can be asked for again.
std::string DrawnSeedNote(unsigned seed);

// The directed exercises' words: the worksheet's instruction, and the
// question bank's questions, their kinds (category names), the answer that
// no vertex is meant, and the parts of its feedback.
extern const char* const kArcInstruction;
extern const char* const kArcVerdictQuestion;
extern const char* const kUnbalancedQuestion;
extern const char* const kUnbalancedCountQuestion;
extern const char* const kUnbalancedKind;
extern const char* const kArcRepeatQuestion;
extern const char* const kArcAltLead;  // before the picture in words: "Ориентированный граф. "

}  // namespace grafokhod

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

// The teacher's materials in Russian: what of an exercise set cannot be
// made and what to do instead, the worksheet's instruction, and the question
// bank's questions and feedback.
#pragma once

#include <string>
#include <vector>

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

// The exercises' words: the worksheet's instruction, and the question
// bank's questions, their kinds (category names, each a category of its own
// for every exercise), the answer that no vertex is meant, and the lead of
// a picture's alternative text; then the same along the arrows.
extern const char* const kInstruction;
extern const char* const kVerdictQuestion;
extern const char* const kOddQuestion;
extern const char* const kOddCountQuestion;
extern const char* const kNoOddVertex;
extern const char* const kRepeatQuestion;
extern const char* const kVerdictKind;
extern const char* const kOddKind;
extern const char* const kRepeatKind;
extern const char* const kAltLead;  // "Граф. "
extern const char* const kArcInstruction;
extern const char* const kArcVerdictQuestion;
extern const char* const kUnbalancedQuestion;
extern const char* const kUnbalancedCountQuestion;
extern const char* const kUnbalancedKind;
extern const char* const kArcRepeatQuestion;
extern const char* const kArcAltLead;  // before the picture in words: "Ориентированный граф. "

// A question's feedback: the edges to walk a second time (named as shown)
// and the route that does it; an example route; the odd vertices.
std::string WalkedAgainFeedback(const std::vector<std::string>& edges, const std::string& route);
std::string ExampleFeedback(const std::string& route);
std::string OddFeedback(const std::vector<int>& odd);

// A question's name: "Вариант 02, задание 3 (02/03.gph)".
std::string QuizItemLabel(const std::string& variant, int exercise, const std::string& file);

}  // namespace grafokhod

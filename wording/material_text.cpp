/*
 * Builds the Russian refusals and notes for exercise sets by joining fixed phrases with values the
 * caller has already worked out; no limit is checked here. A title character or a verdict kind
 * passes through QuotedInput, while names of pictures, fonts and packages go in as given. The
 * functions share no state and can be called in any order.
 */
#include "wording/material_text.h"

#include <cstdio>

#include "wording/phrases.h"

namespace grafokhod {

std::string PictureTooLargeText(const std::string& name, int width, int height, int largest)
{
    return "рисунок «" + name + "» вышел бы размером " + std::to_string(width) + " × " + std::to_string(height) +
           " пикселей, а больше " + std::to_string(largest) +
           " по стороне не рисуется; выберите другой --seed или меньше вершин (--vertices)";
}

std::string TitleControlText(unsigned code)
{
    // The longest result for a 32-bit code is "U+FFFFFFFF", ten characters and the terminator, so
    // 16 bytes are enough. %04X pads short codes: 0x1B gives "U+001B".
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", code);
    return std::string("--title содержит управляющий знак ") + name +
           ", которому не место ни на листе, ни в вопросах Moodle; уберите его";
}

std::string TitleTooLongText(long long length, long long longest)
{
    // After "длиннее" the noun stands in the genitive, so the few and many forms coincide: 201
    // gives "201 знака", 202 and 205 give "знаков".
    return "--title длиннее " + CountOf(longest, "знака", "знаков", "знаков") + " (в нём " + std::to_string(length) +
           "): ни в строке над заданиями, ни в названии категории Moodle он не поместится; сократите его";
}

std::string TitleGlyphText(const std::string& character, const std::string& font)
{
    return "--title содержит «" + QuotedInput(character) + "», а в шрифте " + font +
           " такого знака нет: на листе вместо него был бы пустой квадрат; уберите его или замените";
}

std::string RepeatsText(int exercise, long long distinct, int variants)
{
    // The clause about variants appears only when there are at least two; for 1 an empty string
    // takes its place.
    return "задание " + std::to_string(exercise) + ": разных графов при этих параметрах только " +
           std::to_string(distinct) + (variants > 1 ? ", а вариантов " + std::to_string(variants) : std::string()) +
           ", поэтому графы повторяются";
}

std::string PrintFaceMissingText(const std::string& font, const std::string& package)
{
    return "не найден шрифт " + font + " (пакет " + package + "): без него рисунки и листы не сделать";
}

std::string FewVerticesText(const std::string& kind, int fewest, int highest)
{
    // The lower bound is said twice, as the requirement and as the start of the suggested range: 4
    // and 10 end in "--vertices 4-10".
    return "для вида «" + QuotedInput(kind) + "» нужно не меньше " + std::to_string(fewest) + " вершин: --vertices " +
           std::to_string(fewest) + "-" + std::to_string(highest);
}

std::string DrawnSeedNote(unsigned seed)
{
    return " (--seed " + std::to_string(seed) + ")";
}

// A const pointer at namespace scope has internal linkage by default; the extern declarations in
// the included header are what let other sources link to these.
const char* const kArcInstruction =
    "Выясните для каждого графа, есть ли в нём эйлеров цикл или эйлеров путь, идущий по стрелкам. Если есть, "
    "запишите его номерами вершин через стрелки, например: 1 → 2 → 3 → 1. Если нет, объясните почему.";
const char* const kArcVerdictQuestion = "Есть ли в графе эйлеров цикл или путь, идущий по стрелкам?";
const char* const kUnbalancedQuestion = "В каких вершинах входит и выходит разное число рёбер?";
const char* const kUnbalancedCountQuestion = "Во скольких вершинах входит и выходит разное число рёбер?";
const char* const kUnbalancedKind = "где входит и выходит разное число рёбер";
const char* const kArcRepeatQuestion =
    "Сколько рёбер придётся пройти второй раз, чтобы обойти все рёбра по стрелкам и вернуться?";
const char* const kArcAltLead = "Ориентированный граф. ";

}  // namespace grafokhod

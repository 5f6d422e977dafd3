/*
 * Holds the grammar and list helpers from which messages are assembled: noun forms after numbers,
 * first-letter case, edge names, shortened lists and quoted input. Case changes work directly on
 * UTF-8 bytes, while quoting relies on DecodeUtf8 to find character boundaries. The functions keep
 * no state between calls.
 */
#include "wording/phrases.h"

#include <cstdio>

#include "graph/edge.h"
#include "model/convert.h"

namespace grafokhod {

std::string CountOf(long long n, const char* one, const char* few, const char* many)
{
    // The sign is dropped for choosing the noun only; the number itself is printed with it.
    const long long last2 = (n < 0 ? -n : n) % 100;
    const long long last = last2 % 10;
    // The teens are tested before the last digit, or 111 would take the form for 1. So 111 gives
    // many, 21 gives one, 22 gives few, and 0 falls through to many.
    const char* noun = (last2 >= 11 && last2 <= 14) ? many : last == 1 ? one : (last >= 2 && last <= 4) ? few : many;
    return std::to_string(n) + " " + noun;
}

std::string VerticesText(long long n)
{
    return CountOf(n, "вершина", "вершины", "вершин");
}

namespace {

// The text with its first letter changed by toCase when that letter is
// Latin or Cyrillic (U+0400..U+047F, two bytes in UTF-8); other text as it is.
template <typename Case> std::string withFirstLetter(const std::string& text, Case toCase)
{
    std::string changed = text;
    if (changed.empty())
        return changed;
    const auto first = static_cast<unsigned char>(changed[0]);
    if (first < 0x80) {
        changed[0] = static_cast<char>(toCase(first));
        return changed;
    }
    // Lead bytes 0xD0 and 0xD1 cover exactly U+0400..U+047F. The size check keeps a text cut after
    // its lead byte from being read past its end.
    if ((first != 0xD0 && first != 0xD1) || changed.size() < 2)
        return changed;
    // Joins five bits of the lead byte with six of the next: 0xD0 0xA0 (Р) gives 0x420. Lowered to
    // 0x440 it is written back as 0xD1 0x80, so both bytes must be replaced, not just the second.
    const unsigned letter = ((first & 0x1Fu) << 6) | (static_cast<unsigned char>(changed[1]) & 0x3Fu);
    const unsigned turned = toCase(letter);
    changed[0] = static_cast<char>(0xC0u | (turned >> 6));
    changed[1] = static_cast<char>(0x80u | (turned & 0x3Fu));
    return changed;
}

// A–Z, А–Я (U+0410..U+042F) and Ё (U+0401) to lower case; any other letter as it is.
unsigned lowered(unsigned letter)
{
    if ((letter >= 'A' && letter <= 'Z') || (letter >= 0x410 && letter <= 0x42F))
        return letter + 0x20;
    // Ё lies outside the run А–Я and is 0x50 away from its small letter, not 0x20, hence its own
    // case.
    return letter == 0x401 ? 0x451 : letter;
}

// The inverse of lowered, over the same two alphabets and Ё.
unsigned raised(unsigned letter)
{
    if ((letter >= 'a' && letter <= 'z') || (letter >= 0x430 && letter <= 0x44F))
        return letter - 0x20;
    return letter == 0x451 ? 0x401 : letter;
}

}  // namespace

std::string LowerFirst(const std::string& text)
{
    return withFirstLetter(text, lowered);
}

std::string UpperFirst(const std::string& text)
{
    return withFirstLetter(text, raised);
}

std::string NumberedEdgeName(int from, int to, int number, const VertexNames& names)
{
    return names.Edge(from, to) + " (№ " + std::to_string(number) + ")";
}

std::string NumberedArcName(int from, int to, int number, const VertexNames& names)
{
    return names.Arc(from, to) + " (№ " + std::to_string(number) + ")";
}

std::string ShortList(const std::vector<std::string>& items, std::size_t shown, const char* separator)
{
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < shown; ++i)
        text += (i ? separator : "") + items[i];
    // The number said is what was left out, not the total: five items with shown = 3 end in " … и
    // ещё 2".
    if (items.size() > shown)
        text += " … и ещё " + std::to_string(items.size() - shown);
    return text;
}

std::string TailList(const std::vector<std::string>& last, std::size_t total, const char* separator)
{
    std::string text;
    for (std::size_t i = 0; i < last.size(); ++i)
        text += (i ? separator : "") + last[i];
    // The caller has already cut the list, so only the total tells whether something is missing:
    // "4" and "5" of 9 give "… 4 5 (всего 9)".
    return last.size() >= total ? text : "… " + text + " (всего " + std::to_string(total) + ")";
}

std::string JoinedList(const std::vector<std::string>& items, std::size_t shown)
{
    // A shortened list gets no " и " before its last shown item, since that item is not the end of
    // the list.
    if (items.size() > shown)
        return ShortList(items, shown);
    std::string text;
    // The test for the first item comes before the test for the last, so a single item gets no " и
    // ".
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " и " : ", ") + items[i];
    return text;
}

namespace {

std::string escapedByte(unsigned char byte)
{
    switch (byte) {
    case '\n':
        return "\\n";
    case '\t':
        return "\\t";
    case '\r':
        return "\\r";
    case '\0':
        return "\\0";
    default: {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", byte);
        return hex;
    }
    }
}

// Characters that print as nothing or turn the text around: a byte-order
// mark, zero-width spaces and joiners, direction marks and overrides.
bool invisible(char32_t code)
{
    return code == 0xFEFF || (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x2064) || (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string QuotedInput(const std::string& text, std::size_t most)
{
    std::string quoted;
    std::size_t shown = 0;
    // Two counters run here: i moves by bytes, shown by characters, and an escaped byte counts as
    // one character.
    for (std::size_t i = 0; i < text.size(); ++shown) {
        // Tested only while text remains, so a text of exactly `most` characters ends without "…".
        if (shown == most)
            return quoted + "…";
        const auto byte = static_cast<unsigned char>(text[i]);
        const Utf8Character character = DecodeUtf8(text, i);
        const std::size_t length = character.length;
        // A length of 0 means no character could be decoded here. Just one byte is escaped and
        // skipped, so the loop advances and decoding resumes at the very next byte.
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            quoted += escapedByte(byte);
            ++i;
        } else if (length > 1 && invisible(character.code)) {
            char hex[16];
            // The codes that invisible accepts end at U+FEFF, so four hex digits always suffice.
            std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(character.code));
            quoted += hex;
            i += length;
        } else {
            quoted.append(text, i, length);
            i += length;
        }
    }
    return quoted;
}

}  // namespace grafokhod

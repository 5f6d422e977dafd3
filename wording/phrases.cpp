#include "wording/phrases.h"

#include <cstdio>

#include "graph/edge.h"
#include "model/convert.h"

namespace grafokhod {

std::string CountOf(long long n, const char* one, const char* few, const char* many)
{
    const long long last2 = (n < 0 ? -n : n) % 100;
    const long long last = last2 % 10;
    const char* noun = (last2 >= 11 && last2 <= 14) ? many : last == 1 ? one : (last >= 2 && last <= 4) ? few : many;
    return std::to_string(n) + " " + noun;
}

std::string VerticesText(long long n)
{
    return CountOf(n, "вершина", "вершины", "вершин");
}

std::string LowerFirst(const std::string& text)
{
    std::string lower = text;
    if (lower.empty())
        return lower;
    const auto first = static_cast<unsigned char>(lower[0]);
    if (first >= 'A' && first <= 'Z')
        lower[0] = static_cast<char>(first - 'A' + 'a');
    if (lower.size() < 2 || (first != 0xD0))
        return lower;
    // UTF-8 of А..П is D0 90..D0 9F (а..п D0 B0..D0 BF), of Р..Я D0 A0..D0 AF
    // (р..я D1 80..D1 8F), of Ё D0 81 (ё D1 91).
    const auto second = static_cast<unsigned char>(lower[1]);
    if (second >= 0x90 && second <= 0x9F) {
        lower[1] = static_cast<char>(second + 0x20);
    } else if (second >= 0xA0 && second <= 0xAF) {
        lower[0] = static_cast<char>(0xD1);
        lower[1] = static_cast<char>(second - 0x20);
    } else if (second == 0x81) {
        lower[0] = static_cast<char>(0xD1);
        lower[1] = static_cast<char>(0x91);
    }
    return lower;
}

std::string NumberedEdgeName(int from, int to, int number, const VertexNames& names)
{
    return names.Edge(from, to) + " (№ " + std::to_string(number) + ")";
}

std::string JoinedList(const std::vector<std::string>& items)
{
    std::string text;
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
    for (std::size_t i = 0; i < text.size(); ++shown) {
        if (shown == most)
            return quoted + "…";
        const auto byte = static_cast<unsigned char>(text[i]);
        const Utf8Character character = DecodeUtf8(text, i);
        const std::size_t length = character.length;
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            quoted += escapedByte(byte);
            ++i;
        } else if (length > 1 && invisible(character.code)) {
            char hex[16];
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

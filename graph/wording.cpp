/*
 * Formats a number with its agreeing noun form, and makes input printable. Quoting walks the text
 * from the front: a well-formed, non-control character is copied whole, anything else is escaped
 * one byte at a time, so the scan picks up again right after a bad byte.
 */
#include "graph/wording.h"

#include <cstdio>

namespace grafokhod {

std::string CountOf(long long n, const char* one, const char* few, const char* many)
{
    const long long last2 = (n < 0 ? -n : n) % 100;
    const long long last = last2 % 10;
    // The teens go first because their last digit misleads: 12 and 112 take many, while 22 takes
    // few and 21 takes one.
    const char* noun = (last2 >= 11 && last2 <= 14) ? many : last == 1 ? one : (last >= 2 && last <= 4) ? few : many;
    return std::to_string(n) + " " + noun;
}

namespace {

// The length of the UTF-8 character starting at text[i], or 0 when the bytes there are not one.
std::size_t characterLength(const std::string& text, std::size_t i)
{
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    // A character cut short by the text's end gets 0 too, which keeps the loop below in bounds.
    if (length == 0 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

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

}  // namespace

std::string QuotedInput(const std::string& text, std::size_t most)
{
    std::string quoted;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size(); ++shown) {
        // Checked only while text remains, so exactly most characters get no ellipsis; an escape
        // counts as one.
        if (shown == most)
            return quoted + "…";
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = characterLength(text, i);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            quoted += escapedByte(byte);
            ++i;
        } else {
            quoted.append(text, i, length);
            i += length;
        }
    }
    return quoted;
}

}  // namespace grafokhod

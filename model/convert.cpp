/*
 * Converts between integers and decimal text and decodes UTF-8 one character at a time. The two
 * number parsers report failure differently: CanonicalNumber returns 0, whereas StrToInt accepts
 * more spellings and throws ConvertError. DecodeUtf8 signals bad bytes by a length of 0, which
 * IsValidUtf8 depends on to stop.
 */
#include "model/convert.h"

#include <cstdint>

#include "model/errors.h"

namespace grafokhod {

std::string IntToStr(int value)
{
    return std::to_string(value);
}

int CanonicalNumber(const std::string& text)
{
    // Ten digits are the most an int can need, and they fit in a long long. Demanding 1 to 9 in
    // front rules out signs, leading zeros and zero itself: "7" gives 7, "07" gives 0.
    if (text.empty() || text.size() > 10 || text[0] < '1' || text[0] > '9')
        return 0;
    long long value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return 0;
        value = value * 10 + (ch - '0');
    }
    return value <= 2147483647 ? static_cast<int>(value) : 0;
}

std::string JoinedNumbers(const std::vector<int>& values, const char* separator)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += separator;
        text += IntToStr(values[i]);
    }
    return text;
}

namespace {

int hexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

}  // namespace

int StrToInt(const std::string& text)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    bool hex = false;
    if (i < size && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < size && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= size)
        throw ConvertError(text);

    std::uint64_t value = 0;
    // Hex may fill all 32 bits, so "$FFFFFFFF" becomes -1; a negative decimal may reach one
    // further than a positive one.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    for (; i < size; ++i) {
        const int digit = hex ? hexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (digit < 0)
            throw ConvertError(text);
        value = value * (hex ? 16u : 10u) + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so value stays small enough that the next multiplication
        // cannot overflow 64 bits, however long the text.
        if (value > limit)
            throw ConvertError(text);
    }

    auto bits = static_cast<std::uint32_t>(value);
    // Negated as unsigned, because 2147483648 has no positive int to negate.
    if (negative)
        bits = 0u - bits;
    return static_cast<int>(bits);
}

Utf8Character DecodeUtf8(const std::string& text, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = byte < 0x80           ? 1
                               : (byte >> 5) == 0x6  ? 2
                               : (byte >> 4) == 0xE  ? 3
                               : (byte >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size())
        return {};
    // Strips the length bits from the first byte. For C3 A9 the mask is 1F, leaving 3, and the
    // next byte's 29 makes it E9.
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (next & 0x3F);
    }
    // The smallest code that needs each length; a lower one is an overlong spelling, such as C0 80
    // for 0, and is refused.
    static const char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {length, code};
}

bool IsValidUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = DecodeUtf8(text, i).length;
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

}  // namespace grafokhod

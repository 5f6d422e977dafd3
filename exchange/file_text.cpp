/*
 * Turns the bytes of a file into text without NUL characters, or throws a FormatError that names
 * the line. The byte-order mark picks the path: UTF-16 is decoded into a string the object owns,
 * while other input is viewed in place, less a UTF-8 mark. Both paths refuse a NUL with the same
 * message, the decoder as it goes and the other by a search.
 */
#include "exchange/file_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/errors.h"
#include "wording/format_errors.h"

namespace grafokhod {

namespace {

FormatError nulCharacter(int line)
{
    return FormatError(AtLine(line, "нулевой байт — файл не текстовый или в UTF-16 без метки порядка байтов; "
                                    "сохраните его как текст в UTF-8"));
}

void appendUtf8(std::string& out, std::uint32_t c)
{
    // The value's size picks one to four bytes, the lead byte taking the top bits and the rest six
    // each: 0x416 becomes D0 96.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 text (without its mark) as UTF-8.
std::string decodeUtf16(std::string_view bytes, bool bigEndian)
{
    // Reads two bytes, so i + 1 must lie inside bytes; the loop checks that before its first call.
    const auto unit = [&](std::size_t i) -> std::uint32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    std::string text;
    text.reserve(bytes.size() / 2);
    int line = 1;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        if (i + 1 == bytes.size())
            throw FormatError(AtLine(line, "текст в UTF-16 обрывается на половине знака"));
        std::uint32_t c = unit(i);
        // The bound i + 3 keeps the second unit whole. D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            throw FormatError(AtLine(line, "в тексте UTF-16 непарный суррогат"));
        }
        if (c == 0)
            throw nulCharacter(line);
        // Counted after the checks, so an error names the line the character stands on.
        line += c == '\n';
        appendUtf8(text, c);
    }
    return text;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

FileText::FileText(const std::string& bytes)
    : view_(bytes)
{
    if (startsWith(view_, "\xEF\xBB\xBF")) {
        view_.remove_prefix(3);
    } else if (startsWith(view_, "\xFF\xFE") || startsWith(view_, "\xFE\xFF")) {
        decoded_ = decodeUtf16(view_.substr(2), view_[0] == '\xFE');
        // The view points into this object's own string, which a member-wise copy would leave
        // pointing at the source object.
        view_ = decoded_;
        return;
    }
    RefuseNulByte(view_);
}

int LineAt(std::string_view text, std::size_t position)
{
    // A newline at position itself is not counted: it belongs to the line it ends. Position may be
    // at most text.size().
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
}

void RefuseNulByte(std::string_view text)
{
    if (const void* nul = std::memchr(text.data(), '\0', text.size()))
        throw nulCharacter(LineAt(text, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data())));
}

}  // namespace grafokhod

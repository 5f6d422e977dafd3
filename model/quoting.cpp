/*
 * Builds a quoted copy of a text byte by byte; the bytes replaced are all ASCII, so multi-byte
 * UTF-8 characters pass through whole.
 */
#include "model/quoting.h"

namespace grafokhod {

std::string CsvField(const std::string& text)
{
    std::string field = "\"";
    // The text a"b comes out as "a""b", and an empty text as a bare pair of quotes.
    for (const char ch : text)
        field += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return field + "\"";
}

std::string XmlEscaped(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        switch (ch) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += ch;
        }
    }
    return escaped;
}

}  // namespace grafokhod

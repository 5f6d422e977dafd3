/*
 * Appends compact JSON to one string as the calls come in, with no document kept in memory.
 * Methods that write a value or a key first go through beforeValue, which decides on the comma
 * from the stack of open containers and the flag Key leaves. The caller keeps the order: a value
 * after each key, and a matching close for each open, since nothing here checks it.
 */
#include "cli/json_writer.h"

#include <QString>

#include <algorithm>
#include <charconv>

#include "model/convert.h"

namespace grafokhod {

namespace {

void appendEscaped(std::string& out, const std::string& text)
{
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        // Where char is signed, the bytes of multi-byte UTF-8 are negative and would pass the test
        // for control characters below; as unsigned they are 0x80 or more and are copied
        // unchanged.
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

// The longest integer text: "-9223372036854775808".
constexpr std::size_t kLongestInt = 20;

// Writes value's digits at `at`; past the last one.
char* writeNumber(char* at, long long value)
{
    if (value >= 0 && value < 100) {  // vertex numbers and degrees mostly: one or two digits
        if (value >= 10)
            *at++ = static_cast<char>('0' + value / 10);
        *at++ = static_cast<char>('0' + value % 10);
        return at;
    }
    // The result's error code is not looked at, so the caller must leave kLongestInt characters
    // free at this point.
    return std::to_chars(at, at + kLongestInt, value).ptr;
}

}  // namespace

JsonWriter& JsonWriter::open(char bracket)
{
    // Runs before the push, so the new container counts as an item of its parent; the pushed 0
    // then keeps a comma away from its own first item.
    beforeValue();
    out_ += bracket;
    hasItems_.push_back(0);
    return *this;
}

JsonWriter& JsonWriter::close(char bracket)
{
    out_ += bracket;
    hasItems_.pop_back();
    return *this;
}

// Puts a comma before any item but the first of a container. In {"a":1,"b":2} the comma comes from
// Key("b"); the 2 finds afterKey_ set, clears it and adds nothing. At the top level the stack is
// empty, so no comma is written.
void JsonWriter::beforeValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasItems_.empty()) {
        if (hasItems_.back())
            out_ += ',';
        hasItems_.back() = 1;
    }
}

JsonWriter& JsonWriter::Key(const char* name)
{
    beforeValue();
    appendEscaped(out_, name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

void JsonWriter::appendInt(long long value)
{
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, static_cast<std::size_t>(end - digits));
}

JsonWriter& JsonWriter::Int(long long value)
{
    beforeValue();
    appendInt(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value)
{
    beforeValue();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null()
{
    beforeValue();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::String(const std::string& text)
{
    beforeValue();
    appendEscaped(out_, IsValidUtf8(text) ? text : QString::fromStdString(text).toStdString());
    return *this;
}

namespace {

// "[a,b,…]" with each item written by write(at, item), which returns past what it wrote
// (at most `longest` characters). The items are written through a pointer
// into a buffer a block at a time (a block never overruns it) and each block
// appended whole: long lists without an append or a room check per number.
template <typename Item, typename Write>
void writeList(std::string& out, const std::vector<Item>& items, std::size_t longest, Write write)
{
    char buffer[8192];
    // The extra 1 is the comma before an item. Numbers take at most 20 characters, so a block has
    // 8192 / 21 = 390 of them; pairs take at most 43, so a block has 8192 / 44 = 186.
    const std::size_t block = sizeof buffer / (longest + 1);
    out += '[';
    for (std::size_t first = 0; first < items.size(); first += block) {
        const std::size_t last = std::min(items.size(), first + block);
        char* at = buffer;
        for (std::size_t i = first; i < last; ++i) {
            // Tests the index in the whole list, not in the block, so the first item of a later
            // block still gets its comma.
            if (i > 0)
                *at++ = ',';
            at = write(at, items[i]);
        }
        out.append(buffer, static_cast<std::size_t>(at - buffer));
    }
    out += ']';
}

}  // namespace

JsonWriter& JsonWriter::Numbers(const std::vector<int>& values)
{
    beforeValue();
    writeList(out_, values, kLongestInt, [](char* at, int value) { return writeNumber(at, value); });
    return *this;
}

JsonWriter& JsonWriter::NumberPairs(const std::vector<std::pair<int, int>>& pairs)
{
    beforeValue();
    // Two numbers plus two brackets and a comma: 2 * 20 + 3 = 43 characters at most.
    writeList(out_, pairs, 2 * kLongestInt + 3, [](char* at, const std::pair<int, int>& pair) {
        *at++ = '[';
        at = writeNumber(at, pair.first);
        *at++ = ',';
        at = writeNumber(at, pair.second);
        *at++ = ']';
        return at;
    });
    return *this;
}

}  // namespace grafokhod

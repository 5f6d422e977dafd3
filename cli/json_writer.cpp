#include "cli/json_writer.h"

#include <QString>
#include <charconv>

#include "model/convert.h"

namespace grafokhod {

namespace {

void appendEscaped(std::string& out, const std::string& text)
{
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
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

// Characters and numbers gathered in a buffer and added to a string a
// buffer at a time: long lists of numbers without an append per number.
class Pieces {
public:
    explicit Pieces(std::string& out)
        : out_(out)
    { }
    ~Pieces() { out_.append(buffer_, used_); }
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;

    void Char(char ch)
    {
        room(1);
        buffer_[used_++] = ch;
    }
    void Number(long long value)
    {
        room(24);
        if (value >= 0 && value < 100) {  // vertex numbers and degrees mostly: one or two digits
            if (value >= 10)
                buffer_[used_++] = static_cast<char>('0' + value / 10);
            buffer_[used_++] = static_cast<char>('0' + value % 10);
            return;
        }
        used_ = static_cast<std::size_t>(std::to_chars(buffer_ + used_, buffer_ + sizeof buffer_, value).ptr - buffer_);
    }

private:
    void room(std::size_t size)
    {
        if (used_ + size > sizeof buffer_) {
            out_.append(buffer_, used_);
            used_ = 0;
        }
    }

    std::string& out_;
    char buffer_[4096];
    std::size_t used_ = 0;
};

}  // namespace

JsonWriter& JsonWriter::open(char bracket)
{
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

// "[a,b,…]" with each item written by write(text, item).
template <typename Item, typename Write> void writeList(std::string& out, const std::vector<Item>& items, Write write)
{
    Pieces text(out);
    text.Char('[');
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text.Char(',');
        write(text, items[i]);
    }
    text.Char(']');
}

}  // namespace

JsonWriter& JsonWriter::Numbers(const std::vector<int>& values)
{
    beforeValue();
    writeList(out_, values, [](Pieces& text, int value) { text.Number(value); });
    return *this;
}

JsonWriter& JsonWriter::NumberPairs(const std::vector<std::pair<int, int>>& pairs)
{
    beforeValue();
    writeList(out_, pairs, [](Pieces& text, const std::pair<int, int>& pair) {
        text.Char('[');
        text.Number(pair.first);
        text.Char(',');
        text.Number(pair.second);
        text.Char(']');
    });
    return *this;
}

}  // namespace grafokhod

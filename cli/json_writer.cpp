#include "cli/json_writer.h"

#include <QString>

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

}  // namespace

JsonWriter& JsonWriter::open(char bracket)
{
    beforeValue();
    out_ += bracket;
    hasItems_.push_back(false);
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
        hasItems_.back() = true;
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

JsonWriter& JsonWriter::Int(long long value)
{
    beforeValue();
    out_ += std::to_string(value);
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

JsonWriter& JsonWriter::Numbers(const std::vector<int>& values)
{
    BeginArray();
    for (const int value : values)
        Int(value);
    return EndArray();
}

}  // namespace grafokhod

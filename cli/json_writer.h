// A small streaming writer of compact JSON, for the lines the teacher's
// forms print: members are written in the order given, and strings are
// escaped as Qt's QJsonDocument escapes them, so the output is the same byte
// for byte without building a document first.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace grafokhod {

class JsonWriter {
public:
    JsonWriter& BeginObject() { return open('{'); }
    JsonWriter& EndObject() { return close('}'); }
    JsonWriter& BeginArray() { return open('['); }
    JsonWriter& EndArray() { return close(']'); }
    // A member's name; its value follows.
    JsonWriter& Key(const char* name);
    JsonWriter& Int(long long value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();
    // A UTF-8 string; one that is not valid UTF-8 is written as Qt reads it
    // (each bad sequence as U+FFFD).
    JsonWriter& String(const std::string& text);
    JsonWriter& Numbers(const std::vector<int>& values);
    // An array of two-number arrays: [[1,2],[2,3]].
    JsonWriter& NumberPairs(const std::vector<std::pair<int, int>>& pairs);

    const std::string& Text() const { return out_; }

private:
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);
    void beforeValue();
    void appendInt(long long value);

    std::string out_;
    std::vector<char> hasItems_;  // one entry per open container: whether it holds an item yet
    bool afterKey_ = false;
};

}  // namespace grafokhod

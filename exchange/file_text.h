// The text of another tool's file as UTF-8, whichever way Windows saved it.
#pragma once

#include <string>
#include <string_view>

namespace grafokhod {

// The text of a file in a text format (edge list, CSV, DOT) as UTF-8: what
// follows a UTF-8 byte-order mark, or UTF-16 (little- or big-endian) after
// its byte-order mark decoded, as Windows Notepad saves "Unicode" text.
// Throws FormatError, naming the line, at a NUL character (a file that is no
// text, or UTF-16 without its mark) and at UTF-16 cut short or with a broken
// surrogate pair. The view is into bytes, which must outlive it, unless the
// text was decoded.
class FileText {
public:
    explicit FileText(const std::string& bytes);
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;

    std::string_view View() const { return view_; }

private:
    std::string decoded_;
    std::string_view view_;
};

// The line of text that position lies on, from 1.
int LineAt(std::string_view text, std::size_t position);

// Refuses text that holds a NUL byte (FormatError naming its line).
void RefuseNulByte(std::string_view text);

}  // namespace grafokhod

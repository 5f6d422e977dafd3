// The two text conversions every command uses for counts, vertex numbers and
// matrix entries.
#pragma once

#include <string>
#include <vector>

namespace grafokhod {

// The decimal digits of value, with a leading "-" when it is negative.
std::string IntToStr(int value);

// v when text is exactly the decimal text of a number v >= 1 (what IntToStr
// gives: no sign, no leading zero, no blank); 0 for any other text.
int CanonicalNumber(const std::string& text);

// The numbers' decimal texts with separator between them ("" for none).
std::string JoinedNumbers(const std::vector<int>& values, const char* separator = " ");

// Strict text to integer. Accepts exactly: any number of blanks (spaces only),
// at most one sign, then either decimal digits within the signed 32-bit range
// or a hexadecimal prefix ("$", "x", "X", "0x", "0X") and at least one hex
// digit within 32 bits unsigned (taken as signed: $FFFFFFFF is -1), and nothing
// after. Anything else, the empty text included, throws ConvertError.
int StrToInt(const std::string& text);

// The UTF-8 character that starts at text[at]: its length in bytes (1..4) and
// its code point, or length 0 when the bytes there are not one well-formed
// character (a stray continuation byte, a cut sequence, an overlong form, a
// surrogate, a code above U+10FFFF).
struct Utf8Character {
    std::size_t length = 0;
    char32_t code = 0;
};
Utf8Character DecodeUtf8(const std::string& text, std::size_t at);

// Whether every byte of text belongs to a well-formed UTF-8 character.
bool IsValidUtf8(const std::string& text);

}  // namespace grafokhod

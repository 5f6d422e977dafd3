/*
 * Checks text conversions, mostly with tables of named rows: integers read from and written to
 * text, UTF-8 decoding and the wording of error boxes. Accepted and refused forms stand in
 * separate tables, so a changed rule shows up as one named failing row. The message that StrToInt
 * raises is checked first, and ErrorBoxText is then given one of the same form to finish with a
 * full stop.
 */
#include <gtest/gtest.h>

#include "model/convert.h"
#include "model/errors.h"
#include "row_name.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

struct Accepted {
    const char* name;
    const char* text;
    int value;
};

class StrToIntAccepts : public testing::TestWithParam<Accepted> { };

TEST_P(StrToIntAccepts, GivesValue)
{
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// Hexadecimal is taken as a 32-bit pattern, so $FFFFFFFF is -1 and $80000000 the smallest int,
// while decimal must fit the signed range. A sign negates the value after it: " -x10" is -16. The
// smallest int is written as -2147483647 - 1 because the literal 2147483648 doesn't fit an int.
INSTANTIATE_TEST_SUITE_P(
    Forms, StrToIntAccepts,
    testing::Values(Accepted{"Zero", "0", 0}, Accepted{"LeadingBlank", " 12", 12}, Accepted{"ManyBlanks", "   3", 3},
                    Accepted{"Plus", "+7", 7}, Accepted{"MinusZero", "-0", 0}, Accepted{"LeadingZeros", "007", 7},
                    Accepted{"DoubleZero", "00", 0}, Accepted{"DollarHex", "$1F", 31}, Accepted{"LowerXHex", "x1f", 31},
                    Accepted{"UpperXHex", "X1F", 31}, Accepted{"ZeroXHex", "0x1f", 31},
                    Accepted{"ZeroUpperXHex", "0X1F", 31}, Accepted{"DollarA", "$A", 10},
                    Accepted{"HexAllOnes", "$FFFFFFFF", -1}, Accepted{"NegatedHex", "-$1", -1},
                    Accepted{"HexSignBit", "$80000000", -2147483647 - 1}, Accepted{"BlankSignHex", " -x10", -16},
                    Accepted{"MaxInt", "2147483647", 2147483647}, Accepted{"MinInt", "-2147483648", -2147483647 - 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
    const char* name;
    const char* text;
};

class StrToIntRefuses : public testing::TestWithParam<Refused> { };

TEST_P(StrToIntRefuses, RaisesConversionErrorNamingTheText)
{
    const std::string text = GetParam().text;
    try {
        StrToInt(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const ConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
    }
}

// Blanks are allowed in front and nowhere else, not even after a sign, and a tab isn't a blank.
// $100000000 needs 33 bits and is refused, where $FFFFFFFF still passed.
INSTANTIATE_TEST_SUITE_P(Forms, StrToIntRefuses,
                         testing::Values(Refused{"Empty", ""}, Refused{"BlanksOnly", "   "},
                                         Refused{"TrailingBlank", "12 "}, Refused{"Tab", "\t1"},
                                         Refused{"Decimal", "1.0"}, Refused{"MinusAlone", "-"},
                                         Refused{"DollarAlone", "$"}, Refused{"ZeroXAlone", "0x"},
                                         Refused{"TwoSigns", "+-1"}, Refused{"BlankAfterSign", "- 1"},
                                         Refused{"TooLarge", "2147483648"}, Refused{"TooSmall", "-2147483649"},
                                         Refused{"HexTooLarge", "$100000000"}, Refused{"NotHexDigit", "$1G"},
                                         Refused{"Letters", "abc"}, Refused{"HugeDecimal", "99999999999999999999"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One row per kind of byte sequence the decoder must take or refuse; a refused
// one has length 0 so that quoting and JSON writing fall back to bytes.
struct Utf8Row {
    const char* name;
    std::string text;
    std::size_t length;
    char32_t code;
};

class DecodeUtf8Reads : public testing::TestWithParam<Utf8Row> { };

TEST_P(DecodeUtf8Reads, LengthAndCode)
{
    const Utf8Character character = DecodeUtf8(GetParam().text, 0);
    EXPECT_EQ(character.length, GetParam().length);
    if (GetParam().length != 0) {
        EXPECT_EQ(character.code, GetParam().code);
    }
    // Holds because a row is a single character or a refused sequence, and no text is empty: the
    // text is valid exactly when its first character covers it. A row with two characters would
    // break this.
    EXPECT_EQ(IsValidUtf8(GetParam().text), GetParam().length == GetParam().text.size());
}

// In E2 80 8B the payload bits 2, 0 and 0B join to 0x200B. Among the refused, C0 AF and E0 80 AF
// are longer spellings of a slash, ED A0 80 is the surrogate D800, and F4 90 80 80 would be
// 110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DecodeUtf8Reads,
    testing::Values(Utf8Row{"Ascii", "A", 1, U'A'}, Utf8Row{"Cyrillic", "Ж", 2, U'Ж'},
                    Utf8Row{"ZeroWidthSpace", "\xE2\x80\x8B", 3, 0x200B},
                    Utf8Row{"FourBytes", "\xF0\x9F\x98\x80", 4, 0x1F600},
                    Utf8Row{"LastCodePoint", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
                    Utf8Row{"StrayContinuation", "\x80", 0, 0}, Utf8Row{"CutSequence", "\xD0", 0, 0},
                    Utf8Row{"BrokenContinuation", "\xE2\x28\xA1", 0, 0}, Utf8Row{"OverlongSlash", "\xC0\xAF", 0, 0},
                    Utf8Row{"OverlongThreeBytes", "\xE0\x80\xAF", 0, 0}, Utf8Row{"Surrogate", "\xED\xA0\x80", 0, 0},
                    Utf8Row{"AboveLastCodePoint", "\xF4\x90\x80\x80", 0, 0},
                    Utf8Row{"FiveByteLead", "\xF8\x88\x80\x80\x80", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IsValidUtf8, JudgesTheWholeText)
{
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("вершина 1"));
    EXPECT_FALSE(IsValidUtf8("вершина\xFF"));
    // D0 92 is a whole letter and the last D0 a lead byte without its second byte: a good start
    // doesn't excuse a cut end.
    EXPECT_FALSE(IsValidUtf8(std::string("\xD0\x92\xD0", 3)));
}

TEST(IntToStr, WritesPlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(42), "42");
    EXPECT_EQ(IntToStr(-7), "-7");
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
}

// The last character decides: letters and the 0 of 100 come after '.' in code order and get a full
// stop, ')' and '.' itself don't. Cyrillic letters end in bytes from 0x80 up, negative in a signed
// char, so bytes must be compared as unsigned. An empty text stays empty.
TEST(ErrorBoxText, AddsFullStopOnlyAboveDot)
{
    EXPECT_EQ(ErrorBoxText("'abc' is not a valid integer value"), "'abc' is not a valid integer value.");
    EXPECT_EQ(ErrorBoxText("Floating point division by zero"), "Floating point division by zero.");
    EXPECT_EQ(ErrorBoxText("List index out of bounds (-1)"), "List index out of bounds (-1)");
    EXPECT_EQ(ErrorBoxText("ends."), "ends.");
    EXPECT_EQ(ErrorBoxText("Число вершин не может быть больше 100"), "Число вершин не может быть больше 100.");
    EXPECT_EQ(ErrorBoxText("Неверный формат файла графа"), "Неверный формат файла графа.");
    EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
}  // namespace grafokhod

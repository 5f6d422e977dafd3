/*
 * Builds the sentences that say why a command line was refused, each from the values handed in,
 * with no state and no checks of its own. Text that the user typed passes through QuotedInput and
 * stands between « and ». Option names in the last few functions go in as given, so typed text
 * must not be passed in their place. The sentences start in lower case (unless an option opens
 * them) and end without a full stop.
 */
#include "wording/command_line_errors.h"

#include "wording/phrases.h"

namespace grafokhod {

std::string NotNumberText(const std::string& what, const std::string& text, long long lowest, long long highest)
{
    // The bounds are printed as given and both belong to the range: 1 and 9 read "от 1 до 9".
    return what + " «" + QuotedInput(text) + "» — не число от " + std::to_string(lowest) + " до " +
           std::to_string(highest);
}

std::string NotVertexRangeText(const std::string& text, int lowest, int highest)
{
    return "число вершин «" + QuotedInput(text) + "» — не промежуток A-B при " + std::to_string(lowest) +
           " ≤ A ≤ B ≤ " + std::to_string(highest);
}

std::string NotVerdictText(const std::string& text)
{
    // The accepted words are spelled out here, so a kind added to the option has to be added to
    // this sentence as well.
    return "вид «" + QuotedInput(text) + "» — не cycle, path, none или mixed";
}

std::string NotWordLengthText(const std::string& text, int most)
{
    // Unlike the upper bound, the lower bound 2 is part of the wording and does not follow a
    // change made elsewhere.
    return "длина слов «" + QuotedInput(text) + "» — не число от 2 до " + std::to_string(most);
}

std::string DeBruijnTooLargeText(long long symbols, long long length, int most)
{
    // The power itself is not computed here, so large K and N cannot overflow. For K = 2 and N = 5
    // the formula stands for 2^4 = 16 vertices, which would be too many if most were 10.
    return "при K = " + std::to_string(symbols) + " и N = " + std::to_string(length) +
           " в графе де Брёйна K^(N−1) вершин, а их может быть не больше " + std::to_string(most);
}

std::string UnknownOptionText(const std::string& name)
{
    return "неизвестный параметр «" + QuotedInput(name) + "»";
}

std::string MissingValueText(const std::string& name)
{
    return "у параметра «" + QuotedInput(name) + "» нет значения";
}

std::string GivenTwiceText(const std::string& option)
{
    return option + " дан дважды";
}

std::string NotTogetherText(const std::string& first, const std::string& second)
{
    return first + " и " + second + " не совместимы";
}

std::string NotHereText(const std::string& option)
{
    return option + " здесь не применяется";
}

std::string ExtraArgumentText(const std::string& argument)
{
    return "лишний аргумент «" + QuotedInput(argument) + "»";
}

std::string RequiresText(const std::string& option, const std::string& what)
{
    return option + " требует " + what;
}

std::string OptionForFileText(const std::string& option, const std::string& given)
{
    // The option comes from the program and goes in bare; what was found in the file name's place
    // is typed text and is quoted.
    return "после " + option + " должно стоять имя файла, а стоит параметр «" + QuotedInput(given) + "»";
}

}  // namespace grafokhod

/*
 * Recognises a format by a path's suffix and spells out the suffixes of given formats. Both
 * directions walk kFormatSuffixes, so a row added there reaches both.
 */
#include "exchange/formats.h"

#include <algorithm>
#include <cctype>

namespace grafokhod {

std::optional<FileFormat> FormatOfPath(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Searched in the last component only, so "a.b/graph" has no suffix, while "x.tar.GV" yields
    // "gv" once lowered.
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return std::nullopt;
    std::string suffix = name.substr(dot + 1);
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    for (const FormatSuffix& known : kFormatSuffixes)
        if (suffix == known.suffix)
            return known.format;
    return std::nullopt;
}

bool IsOneOf(std::optional<FileFormat> format, const std::vector<FileFormat>& formats)
{
    return format && std::find(formats.begin(), formats.end(), *format) != formats.end();
}

std::string SuffixList(const std::vector<FileFormat>& formats)
{
    std::vector<std::string> names;
    for (const FormatSuffix& known : kFormatSuffixes)
        if (std::find(formats.begin(), formats.end(), known.format) != formats.end())
            names.push_back(std::string(".") + known.suffix);
    std::string text;
    // A lone suffix gets no joiner; Dot alone, with two rows in the table, gives ".dot или .gv".
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " или " : ", ") + names[i];
    return text;
}

}  // namespace grafokhod

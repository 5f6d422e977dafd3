// The file formats the program reads and writes, known by their names'
// suffixes: the one list behind every form that picks a format by a name.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace grafokhod {

enum class FileFormat { Gph, EdgeList, Csv, GraphMl, Dot, Svg, Png, Tikz };

struct FormatSuffix {
    const char* suffix;  // lower case, without the dot
    FileFormat format;
};

// Every suffix, in the order lists name them.
inline constexpr FormatSuffix kFormatSuffixes[] = {
    {"gph", FileFormat::Gph},      {"svg", FileFormat::Svg}, {"png", FileFormat::Png},
    {"dot", FileFormat::Dot},      {"gv", FileFormat::Dot},  {"graphml", FileFormat::GraphMl},
    {"txt", FileFormat::EdgeList}, {"csv", FileFormat::Csv}, {"tex", FileFormat::Tikz},
};

// The formats of other tools a graph is read from, and those it is written to.
inline const std::vector<FileFormat> kImportFormats = {FileFormat::Dot, FileFormat::GraphMl, FileFormat::EdgeList,
                                                       FileFormat::Csv};
inline const std::vector<FileFormat> kExportFormats = {FileFormat::Svg,     FileFormat::Png,      FileFormat::Dot,
                                                       FileFormat::GraphMl, FileFormat::EdgeList, FileFormat::Csv,
                                                       FileFormat::Tikz};

// The format named by the suffix of path's last component (after its last
// dot, any case); none for another suffix or none at all.
std::optional<FileFormat> FormatOfPath(const std::string& path);

// Whether format is given and one of formats.
bool IsOneOf(std::optional<FileFormat> format, const std::vector<FileFormat>& formats);

// The suffixes of formats with their dots, in the table's order, the last
// joined by "или": ".dot, .gv, .graphml, .txt или .csv".
std::string SuffixList(const std::vector<FileFormat>& formats);

}  // namespace grafokhod

/*
 * Derives the names file's path and text from what the caller holds.
 */
#include "cli/names_file.h"

#include "model/convert.h"
#include "model/quoting.h"

namespace grafokhod {

QString NamesFilePath(const QString& graphFile)
{
    // Cuts by length, so .GPH goes as well as .gph.
    return graphFile.left(graphFile.size() - 4) + QStringLiteral(".names.csv");
}

std::string NamesCsv(const std::vector<std::string>& names)
{
    std::string text = "vertex,name\n";
    // Entry 0 belongs to no vertex.
    for (std::size_t v = 1; v < names.size(); ++v)
        text += IntToStr(static_cast<int>(v)) + "," + CsvField(names[v]) + "\n";
    return text;
}

}  // namespace grafokhod

#include "reading/outside_graph.h"

#include "files/gph_file.h"
#include "model/convert.h"
#include "wording/phrases.h"

namespace grafokhod {

namespace {

NamedGraph readNamed(const std::string& text, FileFormat format, bool arcs)
{
    switch (format) {
    case FileFormat::EdgeList:
        return ReadEdgeList(text);
    case FileFormat::Csv:
        return arcs ? ReadCsvArcs(text) : ReadCsvMatrix(text);
    case FileFormat::GraphMl:
        return ReadGraphMl(text);
    case FileFormat::Dot:
        return ReadDot(text);
    default:
        throw FormatError("этот формат не читается: ожидалось расширение " + SuffixList(kImportFormats));
    }
}

}  // namespace

std::string RenamedList(const std::vector<std::pair<std::string, int>>& renamed, std::size_t most)
{
    std::string names;
    for (std::size_t i = 0; i < renamed.size() && i < most; ++i)
        names += (i == 0 ? "" : ", ") + QuotedInput(renamed[i].first) + " → " + IntToStr(renamed[i].second);
    if (renamed.size() > most)
        names += " … и ещё " + IntToStr(static_cast<int>(renamed.size() - most));
    return names;
}

OutsideGraph ReadOutsideGraph(const std::string& path, FileFormat format, EdgeDirections directions,
                              const std::string& namesFile)
{
    const NamedGraph named =
        readNamed(ReadWholeFile(path, kOutsideFileLimit), format, directions == EdgeDirections::Arcs);
    OutsideGraph outside;
    if (named.directed && directions == EdgeDirections::Refused)
        throw FormatError("граф ориентированный, а эйлеровы циклы здесь ищутся в неориентированных графах; "
                          "--undirected прочитает его рёбра без направлений");
    if (named.mixed && directions == EdgeDirections::AsFileSays)
        throw FormatError("у одних рёбер графа есть направление, а у других нет; --directed прочитает каждое ребро "
                          "как стрелку от source к target, а --undirected — все рёбра без направлений");
    outside.directed =
        directions == EdgeDirections::Arcs || (named.directed && directions == EdgeDirections::AsFileSays);
    if (named.directed && directions == EdgeDirections::None)
        outside.notes.push_back("ориентированный граф прочитан как неориентированный");
    outside.graph = NumberVertices(named);
    if (outside.graph.renamed.empty())
        return outside;
    const std::string list = namesFile.empty() ? RenamedList(outside.graph.renamed, outside.graph.renamed.size())
                                               : RenamedList(outside.graph.renamed, 20) +
                                                     " (номера и имена всех вершин — в " + namesFile + ")";
    outside.notes.push_back((outside.graph.byValue ? "вершины пронумерованы по возрастанию: "
                                                   : "вершины без номеров пронумерованы в порядке появления: ") +
                            list);
    return outside;
}

}  // namespace grafokhod

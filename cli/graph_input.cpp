#include "cli/graph_input.h"

#include <QFile>

#include "cli/batch_modes.h"
#include "cli/outside_graph.h"

namespace grafokhod {

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

InputGraph ReadInputGraph(const QString& path, bool undirected)
{
    InputGraph input;
    const std::optional<FileFormat> format = FormatOfPath(LocalPath(path));
    if (!format || std::find(kImportFormats.begin(), kImportFormats.end(), *format) == kImportFormats.end()) {
        SearchedGraphFile opened = OpenGraphFile(LocalPath(path));
        input.vertexCount = opened.vertexCount;
        input.edges = opened.search.edges;
        input.search = std::move(opened.search);
        return input;
    }
    OutsideGraph outside = ReadOutsideGraph(LocalPath(path), *format, undirected);
    CheckVertexCount(outside.graph.n);
    input.vertexCount = outside.graph.n;
    input.edges = std::move(outside.graph.edges);
    input.notes = std::move(outside.notes);
    return input;
}

}  // namespace grafokhod

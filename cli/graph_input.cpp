#include "cli/graph_input.h"

#include <QFile>

#include "cli/batch_modes.h"
#include "cli/outside_graph.h"
#include "model/errors.h"

#include <ostream>

namespace grafokhod {

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::string FailureText(const std::exception& e)
{
    return dynamic_cast<const FormatError*>(&e) ? std::string(e.what()) : ErrorBoxText(e.what());
}

int SayFailure(std::ostream& err, const QString& path, const std::string& text)
{
    err << "grafokhod: " << path.toStdString() << ": " << text << std::endl;
    return 2;
}

InputGraph ReadInputGraph(const QString& path, bool undirected)
{
    InputGraph input;
    const std::optional<FileFormat> format = FormatOfPath(LocalPath(path));
    if (!format || std::find(kImportFormats.begin(), kImportFormats.end(), *format) == kImportFormats.end()) {
        SearchedGraphFile opened = OpenGraphFile(LocalPath(path));
        if (format != FileFormat::Gph)
            input.notes.push_back("имя не кончается на .gph: файл прочитан как файл графа");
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
    input.names = std::move(outside.graph.names);
    return input;
}

}  // namespace grafokhod

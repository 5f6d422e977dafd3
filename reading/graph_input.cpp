/*
 * Turns a path into a graph by one of two routes, picked by the file's suffix before its content
 * is read. Names in kImportFormats go through ReadOutsideGraph and get numbered vertices; any
 * other name is opened as a graph file and searched at once. Only the second route fills search,
 * so its presence tells a caller which one was taken.
 */
#include "reading/graph_input.h"

#include <QFile>

#include "files/file_edges.h"
#include "files/gph_file.h"
#include "reading/outside_graph.h"
#include "wording/reading_notes.h"

namespace grafokhod {

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

SearchedGraphFile OpenGraphFile(const std::string& path, bool recordSteps)
{
    const FileEdgeList graph = EdgesFromFile(ReadGraphFile(path));
    return {graph.vertexCount, SearchCycleInEdges(graph.vertexCount, graph.edges, recordSteps)};
}

InputGraph ReadInputGraph(const QString& path, EdgeDirections directions)
{
    InputGraph input;
    const std::optional<FileFormat> format = FormatOfPath(LocalPath(path));
    // Thrown before the file is opened, so the refusal comes whether or not the path exists.
    if (!IsOneOf(format, kImportFormats) && directions == EdgeDirections::Arcs)
        throw FormatError(GraphFileArcsRefusal(SuffixList(kImportFormats)));
    if (!IsOneOf(format, kImportFormats)) {
        SearchedGraphFile opened = OpenGraphFile(LocalPath(path));
        // An unrecognised suffix leaves format empty, which also differs from Gph and so gets the
        // note.
        if (format != FileFormat::Gph)
            input.notes.push_back(NotGphNameNote());
        input.vertexCount = opened.vertexCount;
        // The edges are copied out before the next line moves the whole search away.
        input.edges = opened.search.edges;
        input.search = std::move(opened.search);
        return input;
    }
    OutsideGraph outside = ReadOutsideGraph(LocalPath(path), *format, directions);
    CheckVertexCount(outside.graph.n);
    input.vertexCount = outside.graph.n;
    input.edges = std::move(outside.graph.edges);
    input.notes = std::move(outside.notes);
    input.names = std::move(outside.graph.names);
    input.renamed = !outside.graph.renamed.empty();
    input.directed = outside.directed;
    return input;
}

}  // namespace grafokhod

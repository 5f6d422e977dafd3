/*
 * Loads a graph from a path into one common InputGraph, whichever kind of file it came from. A
 * suffix outside kImportFormats, or none, leads to the graph file reader and a cycle search; the
 * others go to ReadOutsideGraph. Whether search is set afterwards records which branch ran, and
 * ReadTeachingGraphFile relies on that when it adds a layout and names to the result.
 */
#include "cli/graph_input.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "cli/outside_graph.h"
#include "files/file_edges.h"
#include "files/gph_file.h"
#include "layout/graph_layout.h"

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

InputGraph ReadInputGraph(const QString& path, bool undirected)
{
    InputGraph input;
    const std::optional<FileFormat> format = FormatOfPath(LocalPath(path));
    if (!format || std::find(kImportFormats.begin(), kImportFormats.end(), *format) == kImportFormats.end()) {
        SearchedGraphFile opened = OpenGraphFile(LocalPath(path));
        if (format != FileFormat::Gph)
            input.notes.push_back("имя не кончается на .gph: файл прочитан как файл графа");
        input.vertexCount = opened.vertexCount;
        // The edges must be copied before the next statement moves the search they belong to.
        input.edges = opened.search.edges;
        input.search = std::move(opened.search);
        return input;
    }
    OutsideGraph outside = ReadOutsideGraph(LocalPath(path), *format, undirected);
    // Checked before anything is taken from outside, so an excessive count ends the read by an
    // exception.
    CheckVertexCount(outside.graph.n);
    input.vertexCount = outside.graph.n;
    input.edges = std::move(outside.graph.edges);
    input.notes = std::move(outside.notes);
    input.names = std::move(outside.graph.names);
    input.renamed = !outside.graph.renamed.empty();
    return input;
}

TeachingGraph ReadTeachingGraphFile(const QString& path)
{
    const InputGraph input = ReadInputGraph(path, false);
    // The layout's unit is a circle's radius; the pictures scale to fit, so
    // any unit that keeps the layout's shape in whole pixels serves.
    constexpr double kPixelsPerUnit = 20;
    std::vector<TVertex> positions;
    // The casts drop the fraction toward zero: a coordinate of 1.27 becomes 25.4, then 25.
    for (const LayoutPoint& at : LayOutGraph(input.vertexCount, input.edges).at)
        positions.push_back({static_cast<int>(at.x * kPixelsPerUnit), static_cast<int>(at.y * kPixelsPerUnit)});
    TeachingGraph graph = TeachingGraphOfEdges(input.vertexCount, input.edges, std::move(positions), !input.search);
    graph.fileName = QFileInfo(path).fileName().toStdString();
    if (input.renamed)
        graph.names = input.names;
    return graph;
}

}  // namespace grafokhod

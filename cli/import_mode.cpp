#include "cli/import_mode.h"

#include <algorithm>
#include <ostream>

#include "cli/failure.h"
#include "cli/names_file.h"
#include "exchange/formats.h"
#include "files/gph_file.h"
#include "model/convert.h"
#include "reading/graph_input.h"
#include "reading/outside_graph.h"
#include "wording/phrases.h"
#include "wording/format_errors.h"
#include "wording/reading_notes.h"

namespace grafokhod {

namespace {

// An outside graph as a graph file stores it, with the names its vertices
// had (names[v]; none for a vertex added by --subdivide).
struct ImportedGraph {
    GraphFile file;
    std::vector<std::string> names;
};

// The vertices --subdivide added, each with the edge it stands on by the names shown.
std::vector<AddedVertex> addedVertices(const SubdividedGraph& split, const std::vector<std::string>& names)
{
    std::vector<AddedVertex> added;
    added.reserve(split.added.size());
    for (const SubdividedGraph::Added& x : split.added)
        added.push_back({x.vertex, x.second, VertexLabel(&names, x.from), VertexLabel(&names, x.to)});
    return added;
}

// The graph of an outside file as a graph file: repeated edges and loops
// drawn through new vertices when subdivide is set (listed in notes).
ImportedGraph importedGraph(const OutsideGraph& outside, bool subdivide, std::vector<std::string>& notes)
{
    const NumberedGraph& graph = outside.graph;
    if (!subdivide) {
        try {
            return {StoreGraph(graph.n, graph.edges, &graph.names), graph.names};
        } catch (const RepeatedEdgeError& e) {
            throw FormatError(RepeatedWithSubdivideText(e.what(), e.loop()));
        }
    }
    const SubdividedGraph split = SubdivideRepeats(graph.n, graph.edges);
    if (split.n > kFileMatrixSide && graph.n <= kFileMatrixSide)
        throw FormatError(SubdividedTooLargeText(split.n, kFileMatrixSide));
    ImportedGraph imported{{}, graph.names};
    imported.names.resize(static_cast<std::size_t>(std::max(split.n, 0)) + 1);
    imported.file = StoreGraph(split.n, split.edges, &imported.names);
    if (!split.added.empty())
        notes.push_back(SubdividedNote(addedVertices(split, imported.names)));
    return imported;
}

// Writes the graph file, after the file of its names when vertices were
// renumbered (so that a failure of either leaves the graph file as it was).
int writeImported(const CommandLine& line, const ImportedGraph& imported, bool renamed, std::ostream& err)
{
    const QString namesFile = NamesFilePath(line.output);
    if (renamed && RefusedAsInput(err, line.file, namesFile))
        return 2;
    try {
        if (renamed)
            WriteFileSafely(LocalPath(namesFile), NamesCsv(imported.names));
    } catch (const std::exception& e) {
        return SayFailure(err, namesFile, e, FileStep::Write);
    }
    try {
        WriteGraphFile(LocalPath(line.output), imported.file);
    } catch (const std::exception& e) {
        return SayFailure(err, line.output, e, FileStep::Write);
    }
    return 0;
}

}  // namespace

int RunImport(const CommandLine& line, std::ostream& err)
{
    const std::optional<FileFormat> format = FormatOfPath(LocalPath(line.file));
    if (!IsOneOf(format, kImportFormats))
        return SayFailure(err, line.file, UnknownFormatText(SuffixList(kImportFormats)));
    if (FormatOfPath(LocalPath(line.output)) != FileFormat::Gph)
        return SayFailure(err, line.output, "файл графа должен иметь расширение .gph");
    if (RefusedAsInput(err, line.file, line.output))
        return 2;
    std::vector<std::string> notes;
    ImportedGraph imported;
    bool renamed = false;
    try {
        const OutsideGraph outside = ReadOutsideGraph(
            LocalPath(line.file), *format, line.undirected ? EdgeDirections::None : EdgeDirections::AsFileSays,
            NamesFilePath(line.output).toStdString());
        if (outside.directed)
            throw FormatError(DirectedImportRefusal());
        notes = outside.notes;
        renamed = !outside.graph.renamed.empty();
        imported = importedGraph(outside, line.subdivide, notes);
    } catch (const std::exception& e) {
        return SayFailure(err, line.file, e, FileStep::Read);
    }
    if (const int status = writeImported(line, imported, renamed, err))
        return status;
    for (const std::string& note : notes)
        err << "grafokhod: " << line.file.toStdString() << ": " << note << std::endl;
    return 0;
}

}  // namespace grafokhod

// --export and --import: graphs to and from the formats of other tools.
#include <algorithm>
#include <ostream>

#include "cli/exchange_modes.h"

#include "cli/failure.h"
#include "cli/graph_input.h"
#include "cli/names_file.h"
#include "cli/outside_graph.h"
#include "drawing/draw.h"
#include "drawing/svg_canvas.h"
#include "editing/editing.h"
#include "files/gph_file.h"
#include "layout/graph_layout.h"
#include "model/convert.h"
#include "render/picture.h"
#include "render/tikz_picture.h"
#include "wording/phrases.h"

namespace grafokhod {

namespace {

// A missing format counts as not listed, so callers may dereference format once this has returned
// true.
bool isOneOf(std::optional<FileFormat> format, const std::vector<FileFormat>& formats)
{
    return format && std::find(formats.begin(), formats.end(), *format) != formats.end();
}

// The workspace the window would hold after opening the graph with the
// slider at rotation: a graph file as it is, another tool's graph as --import
// would store it.
GraphWorkspace pictureWorkspace(const QString& file, const InputGraph& input, int rotation)
{
    // A set input.search is taken as the sign of a graph file. The file is then read a second
    // time, so that its stored contents are drawn and not the vertex and edge lists.
    if (input.search)
        return WorkspaceFromFile(ReadGraphFile(LocalPath(file)), rotation);
    try {
        return WorkspaceFromFile(StoreGraph(input.vertexCount, input.edges, &input.names), rotation);
    } catch (const RepeatedEdgeError& e) {
        // Adds the way out to the message and passes it on as a FormatError, which RunExport()
        // reports against the input file.
        throw FormatError(std::string(e.what()) + "; рисунок показывает граф так, как его сохранил бы --import, а " +
                          "--import --subdivide сделает из этого файла граф, который можно нарисовать");
    }
}

// Only PNG and SVG go through the workspace, so rotation affects these two alone; the other
// formats are made from the vertex count and the edges.
std::string exportedBytes(const QString& file, const InputGraph& input, FileFormat format, int rotation)
{
    const int n = input.vertexCount;
    switch (format) {
    case FileFormat::Png:
        return PngBytes(RenderGraph(pictureWorkspace(file, input, rotation)));
    case FileFormat::Svg: {
        SvgCanvas canvas(kSurfaceWidth, kSurfaceHeight);
        DrawGraph(canvas, pictureWorkspace(file, input, rotation));
        return canvas.Document();
    }
    case FileFormat::Tikz:
        return TikzPicture(LayOutGraph(n, input.edges), input.edges);
    case FileFormat::Dot:
        return WriteDot(n, input.edges);
    case FileFormat::GraphMl:
        return WriteGraphMl(n, input.edges);
    case FileFormat::EdgeList:
        return WriteEdgeList(n, input.edges);
    // Csv leaves the switch for the return below, which also gives the function a result on every
    // path.
    case FileFormat::Csv:
    case FileFormat::Gph:
        break;
    }
    return WriteCsvMatrix(n, input.edges);
}

}  // namespace

int RunExport(const CommandLine& line, std::ostream& err)
{
    // The output name is judged before the graph is read, so a bad extension ends the run without
    // any reading or writing.
    const std::optional<FileFormat> format = FormatOfPath(LocalPath(line.output));
    if (!isOneOf(format, kExportFormats))
        return SayFailure(err, line.output, "неизвестный формат: ожидалось расширение " + SuffixList(kExportFormats));
    if (RefusedAsInput(err, line.file, line.output))
        return 2;
    // The whole output is built in memory before the file is written, so a graph that cannot be
    // read or drawn leaves an existing output file as it was. It also lets read and write failures
    // name different files.
    std::string bytes;
    try {
        const InputGraph input = ReadInputGraph(line.file, line.undirected);
        for (const std::string& note : input.notes)
            err << "grafokhod: " << line.file.toStdString() << ": " << note << std::endl;
        bytes = exportedBytes(line.file, input, *format, line.rotation);
    } catch (const std::exception& e) {
        return SayFailure(err, line.file, e, FileStep::Read);
    }
    try {
        WriteFileSafely(LocalPath(line.output), bytes);
    } catch (const std::exception& e) {
        return SayFailure(err, line.output, e, FileStep::Write);
    }
    return 0;
}

namespace {

// An outside graph as a graph file stores it, with the names its vertices
// had (names[v]; none for a vertex added by --subdivide).
struct ImportedGraph {
    GraphFile file;
    std::vector<std::string> names;
};

// "5 (на ребре A–B)", "6 и 7 (на петле у C)": the vertices --subdivide added.
std::string addedList(const SubdividedGraph& split, const std::vector<std::string>& names)
{
    std::string added;
    for (const SubdividedGraph::Added& x : split.added)
        added += (added.empty() ? "" : ", ") + IntToStr(x.vertex) +
                 (x.second ? " и " + IntToStr(x.second) + " (на петле у " + VertexLabel(&names, x.from) + ")"
                           : " (на ребре " + EdgeName(VertexLabel(&names, x.from), VertexLabel(&names, x.to)) + ")");
    return added;
}

// The graph of an outside file as a graph file: repeated edges and loops
// drawn through new vertices when subdivide is set (listed in notes).
ImportedGraph importedGraph(const OutsideGraph& outside, bool subdivide, std::vector<std::string>& notes)
{
    const NumberedGraph& graph = outside.graph;
    // Without subdivide a repeated edge or loop is an error, and its message points to the switch
    // that would accept it.
    if (!subdivide) {
        try {
            return {StoreGraph(graph.n, graph.edges, &graph.names), graph.names};
        } catch (const RepeatedEdgeError& e) {
            throw FormatError(std::string(e.what()) +
                              (e.loop() ? " (--subdivide проводит каждую лишнюю петлю через две новые вершины)"
                                        : " (--subdivide проводит каждое лишнее ребро через новую вершину)"));
        }
    }
    const SubdividedGraph split = SubdivideRepeats(graph.n, graph.edges);
    // Applies only when the added vertices pushed the count over the limit. A graph that was too
    // large from the start goes on to StoreGraph() without this message, which would put the blame
    // on --subdivide.
    if (split.n > kFileMatrixSide && graph.n <= kFileMatrixSide)
        throw FormatError("после --subdivide в графе " + VerticesText(split.n) + ", а файл графа вмещает не больше " +
                          IntToStr(kFileMatrixSide));
    ImportedGraph imported{{}, graph.names};
    // Names are indexed by the vertex number itself, so the highest vertex n needs n + 1 entries:
    // 8 of them for 7 vertices. Added vertices get empty names, and max() keeps a negative count
    // from becoming huge in the cast. This must precede StoreGraph(), which is handed the list.
    imported.names.resize(static_cast<std::size_t>(std::max(split.n, 0)) + 1);
    imported.file = StoreGraph(split.n, split.edges, &imported.names);
    if (!split.added.empty())
        notes.push_back("повторные рёбра проведены через новые вершины: " + addedList(split, imported.names));
    return imported;
}

// Writes the graph file, after the file of its names when vertices were
// renumbered (so that a failure of either leaves the graph file as it was).
int writeImported(const CommandLine& line, const ImportedGraph& imported, bool renamed, std::ostream& err)
{
    const QString namesFile = NamesFilePath(line.output);
    // The names file is a second output, so it too is checked against the input, but only when it
    // is going to be written.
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
    if (!isOneOf(format, kImportFormats))
        return SayFailure(err, line.file, "неизвестный формат: ожидалось расширение " + SuffixList(kImportFormats));
    // An empty optional compares unequal to Gph, so a name with no known extension is refused as
    // well.
    if (FormatOfPath(LocalPath(line.output)) != FileFormat::Gph)
        return SayFailure(err, line.output, "файл графа должен иметь расширение .gph");
    if (RefusedAsInput(err, line.file, line.output))
        return 2;
    std::vector<std::string> notes;
    ImportedGraph imported;
    bool renamed = false;
    try {
        const OutsideGraph outside =
            ReadOutsideGraph(LocalPath(line.file), *format, line.undirected, NamesFilePath(line.output).toStdString());
        // Copied because outside ends with the try block, and because importedGraph() may add a
        // note of its own.
        notes = outside.notes;
        // Decides whether a file of names is written beside the graph file.
        renamed = !outside.graph.renamed.empty();
        imported = importedGraph(outside, line.subdivide, notes);
    } catch (const std::exception& e) {
        return SayFailure(err, line.file, e, FileStep::Read);
    }
    // A nonzero status has already been reported. Returning here keeps the notes from being
    // printed for an import that did not succeed.
    if (const int status = writeImported(line, imported, renamed, err))
        return status;
    for (const std::string& note : notes)
        err << "grafokhod: " << line.file.toStdString() << ": " << note << std::endl;
    return 0;
}

}  // namespace grafokhod

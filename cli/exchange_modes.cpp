// --export and --import: graphs to and from the formats of other tools.
#include <algorithm>
#include <ostream>

#include "cli/graph_input.h"
#include "cli/outside_graph.h"
#include "cli/teaching_modes.h"
#include "drawing/draw.h"
#include "drawing/svg_canvas.h"
#include "editing/editing.h"
#include "files/gph_file.h"
#include "graph/wording.h"
#include "model/convert.h"
#include "layout/graph_layout.h"
#include "render/picture.h"
#include "render/tikz_picture.h"

namespace grafokhod {

namespace {

bool isOneOf(std::optional<FileFormat> format, const std::vector<FileFormat>& formats)
{
    return format && std::find(formats.begin(), formats.end(), *format) != formats.end();
}

// The workspace the window would hold after opening the graph with the
// slider at rotation: a graph file as it is, another tool's graph as --import
// would store it.
GraphWorkspace pictureWorkspace(const QString& file, const InputGraph& input, int rotation)
{
    if (input.search)
        return WorkspaceFromFile(ReadGraphFile(LocalPath(file)), rotation);
    try {
        return WorkspaceFromFile(StoreGraph(input.vertexCount, input.edges, &input.names), rotation);
    } catch (const RepeatedEdgeError& e) {
        throw FormatError(std::string(e.what()) + "; рисунок показывает граф так, как его сохранил бы --import");
    }
}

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
    case FileFormat::Csv:
    case FileFormat::Gph:
        break;
    }
    return WriteCsvMatrix(n, input.edges);
}

}  // namespace

int RunExport(const CommandLine& line, std::ostream& err)
{
    const std::optional<FileFormat> format = FormatOfPath(LocalPath(line.output));
    if (!isOneOf(format, kExportFormats))
        return SayFailure(err, line.output, "неизвестный формат: ожидалось расширение " + SuffixList(kExportFormats));
    if (SameFile(LocalPath(line.file), LocalPath(line.output)))
        return SayFailure(err, line.output, "это входной файл, он не будет перезаписан");
    std::string bytes;
    try {
        const InputGraph input = ReadInputGraph(line.file, line.undirected);
        for (const std::string& note : input.notes)
            err << "grafokhod: " << line.file.toStdString() << ": " << note << std::endl;
        bytes = exportedBytes(line.file, input, *format, line.rotation);
    } catch (const std::exception& e) {
        return SayFailure(err, line.file, FailureText(e));
    }
    try {
        WriteFileSafely(LocalPath(line.output), bytes);
    } catch (const std::exception& e) {
        return SayFailure(err, line.output, FailureText(e));
    }
    return 0;
}

namespace {

// The graph of an outside file as a graph file: repeated edges drawn through
// new vertices when subdivide is set (listed in notes).
GraphFile importedFile(const OutsideGraph& outside, bool subdivide, std::vector<std::string>& notes)
{
    const NumberedGraph& graph = outside.graph;
    if (!subdivide) {
        try {
            return StoreGraph(graph.n, graph.edges, &graph.names);
        } catch (const RepeatedEdgeError& e) {
            throw FormatError(std::string(e.what()) + " (--subdivide проводит каждое лишнее ребро через новую вершину)");
        }
    }
    const SubdividedGraph split = SubdivideRepeats(graph.n, graph.edges);
    if (split.n > kFileMatrixSide && graph.n <= kFileMatrixSide)
        throw FormatError("после --subdivide в графе " + VerticesText(split.n) + ", а файл графа вмещает не больше " +
                          IntToStr(kFileMatrixSide));
    std::vector<std::string> names = graph.names;
    names.resize(static_cast<std::size_t>(std::max(split.n, 0)) + 1);
    const GraphFile file = StoreGraph(split.n, split.edges, &names);
    std::string added;
    for (const SubdividedGraph::Added& x : split.added)
        added += (added.empty() ? "" : ", ") + IntToStr(x.vertex) + " (на ребре " +
                 EdgeName(VertexLabel(&names, x.from), VertexLabel(&names, x.to)) + ")";
    if (!split.added.empty())
        notes.push_back("повторные рёбра проведены через новые вершины: " + added);
    return file;
}

}  // namespace

int RunImport(const CommandLine& line, std::ostream& err)
{
    const std::optional<FileFormat> format = FormatOfPath(LocalPath(line.file));
    if (!isOneOf(format, kImportFormats))
        return SayFailure(err, line.file, "неизвестный формат: ожидалось расширение " + SuffixList(kImportFormats));
    if (FormatOfPath(LocalPath(line.output)) != FileFormat::Gph)
        return SayFailure(err, line.output, "файл графа должен иметь расширение .gph");
    if (SameFile(LocalPath(line.file), LocalPath(line.output)))
        return SayFailure(err, line.output, "это входной файл, он не будет перезаписан");
    std::vector<std::string> notes;
    GraphFile file;
    try {
        const OutsideGraph outside = ReadOutsideGraph(LocalPath(line.file), *format, line.undirected);
        notes = outside.notes;
        file = importedFile(outside, line.subdivide, notes);
    } catch (const std::exception& e) {
        return SayFailure(err, line.file, FailureText(e));
    }
    try {
        WriteGraphFile(LocalPath(line.output), file);
    } catch (const std::exception& e) {
        return SayFailure(err, line.output, FailureText(e));
    }
    for (const std::string& note : notes)
        err << "grafokhod: " << line.file.toStdString() << ": " << note << std::endl;
    return 0;
}

}  // namespace grafokhod

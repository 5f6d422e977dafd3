/*
 * Turns one graph into the bytes of a picture or text format picked by the output path's suffix,
 * then writes them out. RunExport settles the format and refuses an output that is also the input
 * before it reads anything, and exportedBytes then dispatches to the writer. PNG and SVG go
 * through a GraphWorkspace, with directed graphs on a route of their own, while the other formats
 * work straight from the vertex count and edge list.
 */
#include "cli/export_mode.h"

#include <ostream>

#include "cli/failure.h"
#include "drawing/draw.h"
#include "drawing/draw_arcs.h"
#include "drawing/svg_canvas.h"
#include "editing/editing.h"
#include "exchange/exchange.h"
#include "exchange/formats.h"
#include "files/gph_file.h"
#include "layout/graph_layout.h"
#include "materials/tikz_picture.h"
#include "reading/graph_input.h"
#include "wording/format_errors.h"
#include "render/picture.h"

namespace grafokhod {

namespace {

// The workspace the window would hold after opening the graph with the
// slider at rotation: a graph file as it is, another tool's graph as --import
// would store it.
GraphWorkspace pictureWorkspace(const QString& file, const InputGraph& input, int rotation)
{
    // A graph file is read a second time here, because the workspace is built from the stored
    // GraphFile and input carries only the edges and the search.
    if (input.search)
        return WorkspaceFromFile(ReadGraphFile(LocalPath(file)), rotation);
    try {
        return WorkspaceFromFile(StoreGraph(input.vertexCount, input.edges, &input.names), rotation);
    } catch (const RepeatedEdgeError& e) {
        // FailureText prints a FormatError's text unchanged, so the rewording made here reaches
        // the user as it stands.
        throw FormatError(RepeatedInPictureText(e.what()));
    }
}

// A directed graph's pictures: its vertices where the window would place as
// many, its arcs drawn with arrowheads, each pair's apart.
std::string arcPicture(const InputGraph& input, FileFormat format, int rotation)
{
    // Only the vertex count is filled in: the workspace supplies positions, and the arcs go to the
    // drawing call separately. The count is cast to eight bits, so it must not exceed 255.
    GraphFile vertices;
    vertices.count = static_cast<std::uint8_t>(input.vertexCount);
    const GraphWorkspace ws = WorkspaceFromFile(vertices, rotation);
    if (format == FileFormat::Png)
        return PngBytes(RenderArcs(ws, input.edges));
    SvgCanvas canvas(kSurfaceWidth, kSurfaceHeight);
    DrawArcs(canvas, ws, input.edges);
    return canvas.Document();
}

std::string exportedBytes(const QString& file, const InputGraph& input, FileFormat format, int rotation)
{
    const int n = input.vertexCount;
    const Direction direction = input.Directions();
    switch (format) {
    case FileFormat::Png:
        if (input.directed)
            return arcPicture(input, format, rotation);
        return PngBytes(RenderGraph(pictureWorkspace(file, input, rotation)));
    // The braces give canvas its own scope; without them the later case labels would jump past its
    // initialization, which C++ rejects.
    case FileFormat::Svg: {
        if (input.directed)
            return arcPicture(input, format, rotation);
        SvgCanvas canvas(kSurfaceWidth, kSurfaceHeight);
        DrawGraph(canvas, pictureWorkspace(file, input, rotation));
        return canvas.Document();
    }
    case FileFormat::Tikz:
        // rotation has no effect here, since the layout is computed from the edges; only PNG and
        // SVG follow it.
        return TikzPicture(LayOutGraph(n, input.edges), input.edges, direction);
    case FileFormat::Dot:
        return WriteDot(n, input.edges, direction);
    case FileFormat::GraphMl:
        return WriteGraphMl(n, input.edges, direction);
    case FileFormat::EdgeList:
        return WriteEdgeList(n, input.edges);
    case FileFormat::Csv:
    case FileFormat::Gph:
        break;
    }
    return WriteCsvMatrix(n, input.edges, direction);
}

}  // namespace

int RunExport(const CommandLine& line, std::ostream& err)
{
    const std::optional<FileFormat> format = FormatOfPath(LocalPath(line.output));
    if (!IsOneOf(format, kExportFormats))
        return SayFailure(err, line.output, UnknownFormatText(SuffixList(kExportFormats)));
    if (RefusedAsInput(err, line.file, line.output))
        return 2;
    // The bytes are complete before the output is touched, so a failed read or drawing leaves an
    // existing file as it was. Separate try blocks let each failure name the right path: the input
    // for the first, the output for the second.
    std::string bytes;
    try {
        const InputGraph input = ReadInputGraph(line.file, DirectionsOf(line));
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

}  // namespace grafokhod

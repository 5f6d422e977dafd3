/*
 * Turns a graph file into a PNG: the paths are checked first, then the graph is read and drawn in
 * memory, and the output is written last. A graph that fails to load or draw therefore never
 * touches the output.
 */
#include "cli/render_mode.h"

#include <QImage>

#include <ostream>

#include "cli/failure.h"
#include "editing/editing.h"
#include "exchange/formats.h"
#include "files/gph_file.h"
#include "reading/graph_input.h"
#include "render/picture.h"

namespace grafokhod {

int RunRender(const CommandLine& line, std::ostream& err)
{
    if (FormatOfPath(LocalPath(line.output)) != FileFormat::Png)
        return SayFailure(err, line.output, "рисунок пишется в PNG-файл, нужно расширение .png");
    if (RefusedAsInput(err, line.file, line.output))
        return 2;
    if (const std::optional<std::string> only = OnlyGraphFilesText(line.file, "--render"))
        return SayFailure(err, line.file, *only);
    QImage picture;
    try {
        // Drawing shares the try block with reading, so its failure too is reported against the
        // input file.
        picture = RenderGraph(WorkspaceFromFile(ReadGraphFile(LocalPath(line.file)), line.rotation));
    } catch (const std::exception& e) {
        // Asked again with the exception at hand; without an answer the general read failure text
        // is used.
        const std::optional<std::string> only = OnlyGraphFilesText(line.file, "--render", &e);
        return SayFailure(err, line.file, only ? *only : FailureText(e, FileStep::Read));
    }
    try {
        WriteFileSafely(LocalPath(line.output), PngBytes(picture));
    } catch (const std::exception& e) {
        return SayFailure(err, line.output, e, FileStep::Write);
    }
    return 0;
}

}  // namespace grafokhod

/*
 * Answers two requests without a window: the vertex sequence of a graph file's cycle search, with
 * an optional step table, and the file's drawing saved as a PNG. Both read the file inside a try
 * block, where a std::exception becomes error text on err and status 2. Steps are recorded only
 * when a trace is wanted, and the table is made by replaying them in order onto a single state.
 */
#include "app/batch_modes.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "graph/draw.h"
#include "graph/editing.h"
#include "graph/gph_file.h"
#include "graph/raster_canvas.h"
#include "model/convert.h"
#include "model/errors.h"
#include "ui/main/components.h"
#include "ui/style/style.h"

namespace grafokhod {

namespace {

// Prints rows as columns padded to their widths (counted in characters, not bytes).
void printTable(const std::vector<std::vector<QString>>& rows, std::ostream& out)
{
    std::vector<qsizetype> widths;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Rows may differ in length, so widths grows when a row reaches a column not met
            // before.
            if (widths.size() <= i)
                widths.push_back(0);
            widths[i] = std::max(widths[i], row[i].size());
        }
    for (const auto& row : rows) {
        QString line;
        // Every cell but the row's last is padded to its column width plus two: a width of 5
        // starts the next column 7 characters on.
        for (std::size_t i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row[i].leftJustified(widths[i] + 2) : row[i];
        out << line.trimmed().toStdString() << '\n';
    }
}

// The trace: a header, then one row per step with the state after it.
void printTrace(const CycleSearch& search, std::ostream& out)
{
    const auto q = [](const std::vector<std::string>& cells) {
        std::vector<QString> row;
        for (const std::string& cell : cells)
            row.push_back(QString::fromStdString(cell));
        return row;
    };
    std::vector<std::vector<QString>> rows = {q(WalkTraceHeaders())};
    WalkState state;
    for (const WalkStep& step : search.steps) {
        // The state is carried from step to step and updated before its row is made, so skipping
        // or reordering steps would spoil the rows after them.
        ApplyWalkStep(state, step, search.edges);
        rows.push_back(q(WalkTraceRow(step, state, search.edges)));
    }
    printTable(rows, out);
}

}  // namespace

OpenedGraph OpenGraphFile(const std::string& path, bool recordSteps)
{
    const OpenedEdges graph = EdgesFromFile(ReadGraphFile(path));
    return {graph.vertexCount, SearchEdges(graph.vertexCount, graph.edges, recordSteps)};
}

int RunCycle(const std::string& path, bool trace, std::ostream& out, std::ostream& err)
{
    OpenedGraph opened;
    try {
        opened = OpenGraphFile(path, trace);
    } catch (const std::exception& e) {
        err << ErrorBoxText(e.what()) << std::endl;
        return 2;
    }
    if (trace)
        printTrace(opened.search, out);
    out << JoinedNumbers(opened.search.sequence) << std::endl;
    if (opened.search.Warns()) {
        err << kNotEulerian << std::endl;
        return 1;
    }
    return 0;
}

QImage RenderGraph(const GraphWorkspace& ws)
{
    Bitmap bitmap(kSurfaceWidth, kSurfaceHeight, kWhite);
    const FontGlyphs glyphs(ProgramFont());
    RasterCanvas canvas(bitmap, &glyphs);
    DrawGraph(canvas, ws);
    // copy() gives the returned image pixels of its own, since bitmap ends with this function.
    return BitmapImage(bitmap).copy();
}

int RunRender(const std::string& path, const QString& output, int rotation, std::ostream& err)
{
    QImage picture;
    try {
        picture = RenderGraph(WorkspaceFromFile(ReadGraphFile(path), rotation));
    } catch (const std::exception& e) {
        err << ErrorBoxText(e.what()) << std::endl;
        return 2;
    }
    if (!picture.save(output, "PNG")) {
        err << "grafokhod: не удалось записать «" << output.toStdString() << "»" << std::endl;
        return 2;
    }
    return 0;
}

}  // namespace grafokhod

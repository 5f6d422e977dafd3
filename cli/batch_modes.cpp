/*
 * Turns a graph file into console text or a PNG picture, with exit codes in place of dialogs. Both
 * modes read through ReadGraphFile; the cycle mode then searches the file's edge list, while the
 * render mode builds a workspace and draws it. Exceptions from loading or writing end here as a
 * message on err and code 2.
 */
#include "cli/batch_modes.h"

#include <QFile>

#include <algorithm>
#include <ostream>
#include <vector>

#include "editing/editing.h"
#include "files/file_edges.h"
#include "exchange/formats.h"
#include "files/gph_file.h"
#include "graph/walk_trace.h"
#include "model/convert.h"
#include "model/errors.h"
#include "render/picture.h"

namespace grafokhod {

void PrintColumns(const std::vector<std::vector<std::string>>& rows, std::ostream& out)
{
    // Rows may differ in length, so a column's width is added when the first row reaching it
    // appears.
    std::vector<qsizetype> widths;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths.push_back(0);
            // Measured on the QString because a Cyrillic letter takes two bytes in UTF-8 but
            // counts as one here.
            widths[i] = std::max(widths[i], QString::fromStdString(row[i]).size());
        }
    for (const auto& row : rows) {
        QString line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const QString cell = QString::fromStdString(row[i]);
            // A column of width 3 is padded to 5; a row's last cell gets no padding.
            line += i + 1 < row.size() ? cell.leftJustified(widths[i] + 2) : cell;
        }
        out << line.trimmed().toStdString() << '\n';
    }
}

namespace {

// The trace: a header, then one row per step with the state after it.
void printTrace(const CycleSearch& search, std::ostream& out)
{
    std::vector<std::vector<std::string>> rows = {WalkTraceHeaders()};
    WalkState state;
    // One state is carried through the whole loop, so steps must be applied in recorded order,
    // each before its row is built.
    for (const WalkStep& step : search.steps) {
        ApplyWalkStep(state, step, search.edges);
        rows.push_back(WalkTraceRow(step, state, search.edges));
    }
    PrintColumns(rows, out);
}

}  // namespace

SearchedGraphFile OpenGraphFile(const std::string& path, bool recordSteps)
{
    const FileEdgeList graph = EdgesFromFile(ReadGraphFile(path));
    return {graph.vertexCount, SearchCycleInEdges(graph.vertexCount, graph.edges, recordSteps)};
}

int RunCycle(const std::string& path, bool trace, std::ostream& out, std::ostream& err)
{
    SearchedGraphFile opened;
    try {
        // Passing trace as recordSteps is what gives printTrace its steps.
        opened = OpenGraphFile(path, trace);
    } catch (const std::exception& e) {
        err << ErrorBoxText(e.what()) << std::endl;
        return 2;
    }
    if (trace)
        printTrace(opened.search, out);
    // Printed before the warning check, so code 1 still comes with a sequence line on out.
    out << JoinedNumbers(opened.search.sequence) << std::endl;
    if (opened.search.Warns()) {
        err << kNotEulerian << std::endl;
        return 1;
    }
    return 0;
}

int RunRender(const std::string& path, const QString& output, int rotation, std::ostream& err)
{
    const std::string out = QFile::encodeName(output).toStdString();
    if (FormatOfPath(out) != FileFormat::Png) {
        err << "grafokhod: " << output.toStdString() << ": рисунок пишется в PNG-файл, нужно расширение .png"
            << std::endl;
        return 2;
    }
    // Must precede the write, which would otherwise replace the input graph with a picture.
    if (SameFile(path, out)) {
        err << "grafokhod: " << output.toStdString() << ": это входной файл, он не будет перезаписан" << std::endl;
        return 2;
    }
    QImage picture;
    try {
        picture = RenderGraph(WorkspaceFromFile(ReadGraphFile(path), rotation));
    } catch (const std::exception& e) {
        err << "grafokhod: " << path << ": " << ErrorBoxText(e.what()) << std::endl;
        return 2;
    }
    // Reached only with a finished picture, so a failed load never gets to writing; this handler
    // names the output, not the input.
    try {
        WritePngFile(out, picture);
    } catch (const std::exception& e) {
        err << "grafokhod: " << output.toStdString() << ": " << ErrorBoxText(e.what()) << std::endl;
        return 2;
    }
    return 0;
}

}  // namespace grafokhod

// The command-line modes that answer about a graph file without a window.
#pragma once

#include <QImage>
#include <QString>

#include <iosfwd>
#include <string>
#include <vector>

#include "graph/cycle_search.h"
#include "model/workspace.h"

namespace grafokhod {

// A graph file as the window holds it right after "Открыть": its vertex
// count, and what "Найти эйлеров цикл" finds for it then.
struct SearchedGraphFile {
    int vertexCount = 0;
    CycleSearch search;
};

// Opens the graph file at path; recordSteps keeps every step of the walk.
// Throws the error the window's error box would show.
SearchedGraphFile OpenGraphFile(const std::string& path, bool recordSteps = false);

// Prints rows as columns padded to their widths (counted in characters, not
// bytes), two blanks apart.
void PrintColumns(const std::vector<std::vector<std::string>>& rows, std::ostream& out);

// Prints the vertex sequence "Найти эйлеров цикл" lists right after the file
// is opened, as one line, or with trace the walk step by step as a table and
// then that line. Returns 0; 1 when the warning would be shown (its text goes
// to err); 2 when the file does not load (the error box's text goes to err).
int RunCycle(const std::string& path, bool trace, std::ostream& out, std::ostream& err);

// Writes the picture of the file opened with the slider at rotation as PNG.
// Returns 0, or 2 with a message on err.
int RunRender(const std::string& path, const QString& output, int rotation, std::ostream& err);

}  // namespace grafokhod

// The command line: which mode the program runs in, and the batch modes that
// answer without a window.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <iosfwd>
#include <optional>
#include <string>

#include "model/workspace.h"

namespace grafokhod {

struct CommandLine {
    enum class Mode { Window, Script, Cycle, Trace, Render, Help, Version };
    Mode mode = Mode::Window;
    QString file;    // the graph file (window, cycle, trace, render) or the script
    QString output;  // the picture written by render
    int rotation = 0;
    QString helpText;
};

// Parses the program's arguments (args[0] is the program). Qt's own options
// (-platform, -style, ...) are accepted and left to Qt. On a bad command line
// returns nothing and sets error to a one-line message.
std::optional<CommandLine> ParseCommandLine(const QStringList& args, QString& error);

// Prints the vertex sequence "Найти эйлеров цикл" lists right after the file
// is opened, as one line, or with trace the walk step by step as a table and
// then that line. Returns 0; 1 when the warning would be shown (its text goes
// to err); 2 when the file does not load (the error box's text goes to err).
int RunCycle(const std::string& path, bool trace, std::ostream& out, std::ostream& err);

// The drawing surface as the window draws the workspace; needs a Qt
// application object for the font.
QImage RenderGraph(const GraphWorkspace& ws);

// Writes the picture of the file opened with the slider at rotation as PNG.
// Returns 0, or 2 with a message on err.
int RunRender(const std::string& path, const QString& output, int rotation, std::ostream& err);

}  // namespace grafokhod

// The command line: which mode the program runs in and with what.
#pragma once

#include <QString>
#include <QStringList>

#include <iosfwd>
#include <optional>

#include "reading/outside_graph.h"

namespace grafokhod {

// The longest --title taken, in characters: about three lines of the
// sheet's title row, and well within the 255 characters a Moodle category's
// path holds with the exercise's own name after it.
inline constexpr int kLongestTitle = 100;

struct CommandLine {
    enum class Mode {
        Window,
        Script,
        Cycle,
        Trace,
        Fleury,
        Render,
        Explain,
        Check,
        Export,
        Import,
        Generate,
        DeBruijn,
        Help,
        Version
    };
    Mode mode = Mode::Window;
    QString file;  // the graph file; the script (script); the input (import)
    QStringList files;  // explain: the graph files
    QString output;  // render, export, import: the file to write; generate: the folder; de Bruijn: the DOT file
    QStringList sequences;  // check: the sequences given on the command line
    int rotation = 0;  // render, export
    bool json = false;  // explain, check
    int count = 0;  // generate: how many exercises
    std::optional<unsigned> seed;  // generate; none given: the program draws one
    int minVertices = 5;  // generate
    int maxVertices = 8;
    QString verdict = QStringLiteral("mixed");  // generate: cycle, path, none or mixed
    int variants = 0;  // generate: sets in folders 01..K; 0 for one set in the folder itself
    bool pdf = false;  // generate: worksheet.pdf and key.pdf
    bool moodle = false;  // generate: quiz.xml
    QString title;  // generate: the printed test's title; empty for the usual one
    bool undirected = false;  // outside files: a directed graph read without directions
    bool directed = false;  // outside files: every edge read as an arc from its first end to its second
    int symbols = 0;  // de Bruijn: K, the symbols 0..K-1
    int length = 0;  // de Bruijn: N, the length of the words
    bool subdivide = false;  // import: repeated edges drawn through new vertices
};

// How a form that reads another tool's file reads its edges' directions.
EdgeDirections DirectionsOf(const CommandLine& line);

// Parses the program's arguments (args[0] is the program). Qt's own options
// (-platform, -style, ...) are accepted and left to Qt. On a bad command line
// returns nothing and sets error to a one-line message.
std::optional<CommandLine> ParseCommandLine(const QStringList& args, QString& error);

// The program's arguments as Qt reads them (argv[0] first).
QStringList ProgramArguments(int argc, char** argv);

// ParseCommandLine of the program's arguments; on a bad command line its
// message goes to err as one line ("grafokhod: ...") and nothing is returned.
std::optional<CommandLine> ParseOrSay(const QStringList& args, std::ostream& err);

// What --help prints: every form and option, in Russian.
QString HelpText();

}  // namespace grafokhod

/*
 * Turns the program's arguments into a CommandLine and carries out the modes that print a cycle
 * search or save a drawing. Parsing goes from general to particular: syntax, then help and
 * version, then conflicts between options, then the chosen mode's own values, and the first
 * problem found ends it with one message. The run functions take plain values rather than the
 * CommandLine, and report through their streams and an exit status. For a trace, the search calls
 * an observer that collects table rows, which are printed once the search is over.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFile>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <vector>

#include "graph/draw.h"
#include "graph/euler.h"
#include "graph/open_graph.h"
#include "graph/raster_canvas.h"
#include "model/convert.h"
#include "model/errors.h"
#include "ui/main/components.h"
#include "ui/main/form1.h"

namespace grafokhod {

namespace {

// Qt's own options, which the application object takes off the command line.
const char* const kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                                       "style", "stylesheet", "qwindowgeometry", "qwindowtitle", "qwindowicon",
                                       "session", "name", "title", "visual"};
// Kept apart from the options above because these take no value: listed there, they would swallow
// the argument that follows them.
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Accepts plain digits for 0..628 and nothing else: "007" gives 7, while "-5", "+5", "629" and an
// empty text give no value.
std::optional<int> rotationValue(const QString& text)
{
    // With at most three characters, the number cannot exceed 999, so toInt() below cannot
    // overflow. It also means "0628" is refused for its length.
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    for (const QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    const int value = text.toInt();
    if (value > 628)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const QStringList& args, QString& error)
{
    QCommandLineParser parser;
    // Makes "-platform" mean the long option "platform" instead of a run of one-letter options, so
    // single-dash and double-dash spellings both work. It must be set before parse().
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Графоход: неориентированные графы и их эйлеровы циклы."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption script(QStringLiteral("script"),
                                    QStringLiteral("Replay the script FILE at the window (- reads standard input)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption cycle(QStringLiteral("cycle"),
                                   QStringLiteral("Print the vertex sequence of the graph file FILE's cycle search."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QStringLiteral("Print the cycle search of the graph file FILE step by step."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption render(QStringLiteral("render"),
                                    QStringLiteral("Write the drawing of the graph file FILE to the PNG file OUT."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption rotation(QStringLiteral("rotation"),
                                      QStringLiteral("The slider position R (0..628) for --render; 0 by default."),
                                      QStringLiteral("R"));
    for (const auto& option : {script, cycle, trace, render, rotation})
        parser.addOption(option);
    // Qt's options are declared only so that parse() does not refuse them as unknown. Their values
    // are not read here, and they stay out of the help text.
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A graph file to open in the window."),
                                 QStringLiteral("[FILE]"));
    parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("With --render: the PNG file to write."),
                                 QStringLiteral("[OUT.png]"));

    // parse() reports a bad command line through its result, whereas process() would print a
    // message and end the program itself.
    if (!parser.parse(args)) {
        error = parser.errorText();
        return std::nullopt;
    }
    CommandLine line;
    // Taken after all options and positional arguments are declared, since the text is built from
    // those declarations.
    line.helpText = parser.helpText();
    // Help, and then version, win over the checks below, so "--help --cycle a --trace b" still
    // shows the help.
    if (parser.isSet(help)) {
        line.mode = CommandLine::Mode::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.mode = CommandLine::Mode::Version;
        return line;
    }

    const QStringList positional = parser.positionalArguments();
    int modes = 0;
    // Each option counts once however often it is given: "--cycle a --cycle b" makes 1 and passes,
    // and value() then yields the last one, b.
    for (const auto& option : {script, cycle, trace, render})
        modes += parser.isSet(option) ? 1 : 0;
    if (modes > 1) {
        error = QStringLiteral("--script, --cycle, --trace and --render exclude each other.");
        return std::nullopt;
    }
    if (parser.isSet(rotation) && !parser.isSet(render)) {
        error = QStringLiteral("--rotation goes with --render.");
        return std::nullopt;
    }
    // One positional argument is allowed with --render (the PNG to write) or with no mode (the
    // graph to open), otherwise none. For "--cycle a.gph b.gph" the limit is 0, so the message
    // names the argument at index 0, b.gph.
    const int positionalAllowed = parser.isSet(render) ? 1 : (modes == 0 ? 1 : 0);
    if (positional.size() > positionalAllowed) {
        error = QStringLiteral("Unexpected argument '%1'.").arg(positional.at(positionalAllowed));
        return std::nullopt;
    }

    if (parser.isSet(render)) {
        line.mode = CommandLine::Mode::Render;
        line.file = parser.value(render);
        if (positional.isEmpty()) {
            error = QStringLiteral("--render needs the PNG file to write: --render FILE OUT.png.");
            return std::nullopt;
        }
        line.output = positional.constFirst();
        // Without --rotation the field keeps its default of 0.
        if (parser.isSet(rotation)) {
            const auto value = rotationValue(parser.value(rotation));
            if (!value) {
                error = QStringLiteral("Rotation '%1' is not a number in 0..628.").arg(parser.value(rotation));
                return std::nullopt;
            }
            line.rotation = *value;
        }
    } else if (parser.isSet(cycle)) {
        line.mode = CommandLine::Mode::Cycle;
        line.file = parser.value(cycle);
    } else if (parser.isSet(trace)) {
        line.mode = CommandLine::Mode::Trace;
        line.file = parser.value(trace);
    } else if (parser.isSet(script)) {
        line.mode = CommandLine::Mode::Script;
        line.file = parser.value(script);
    } else if (!positional.isEmpty()) {
        // The mode stays at its default, Window. With no argument at all, file stays empty, which
        // is allowed for the window alone.
        line.file = positional.constFirst();
    }
    // Catches a mode option that was given an empty value.
    if (line.mode != CommandLine::Mode::Window && line.file.isEmpty()) {
        error = QStringLiteral("A file name is missing.");
        return std::nullopt;
    }
    return line;
}

namespace {

// Puts single spaces between the numbers, so {1, 2, 3} becomes "1 2 3" and an empty list an empty
// text.
std::string joined(const std::vector<int>& values)
{
    std::string text;
    for (const int v : values)
        text += (text.empty() ? "" : " ") + IntToStr(v);
    return text;
}

// Prints rows as columns padded to their widths (counted in characters, not bytes).
void printTable(const std::vector<std::vector<QString>>& rows, std::ostream& out)
{
    // The first pass finds the widest cell of each column, and only then can the second pass pad
    // them.
    std::vector<qsizetype> widths;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths.push_back(0);
            widths[i] = std::max(widths[i], row[i].size());
        }
    for (const auto& row : rows) {
        QString line;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row[i].leftJustified(widths[i] + 2) : row[i];
        out << line.trimmed().toStdString() << '\n';
    }
}

}  // namespace

int RunCycle(const std::string& path, bool trace, std::ostream& out, std::ostream& err)
{
    GraphWorkspace ws;
    try {
        ws = WorkspaceFromFile(ReadGraphFile(path), 0);
    } catch (const std::exception& e) {
        err << ErrorBoxText(e.what()) << std::endl;
        return 2;
    }

    // The header goes in first, so it counts towards the column widths like the rows the observer
    // adds later.
    std::vector<std::vector<QString>> rows = {{QStringLiteral("Проход"), QStringLiteral("Событие"),
                                               QStringLiteral("Ребро"), QStringLiteral("Текущая"),
                                               QStringLiteral("Начало"), QStringLiteral("Стек"),
                                               QStringLiteral("Результат")}};
    // Filled in grid order from 1, so edge number n is found at index n - 1; the observer relies
    // on this.
    std::vector<Edge> edges;
    for (int i = 1; i <= ws.EdgeCount; ++i)
        edges.emplace_back(StrToInt(ws.StringGrid1.Cell(i, 0)), StrToInt(ws.StringGrid1.Cell(i, 1)));
    WalkObserver observer;
    if (trace)
        observer = [&](const WalkEvent& e) {
            // Indexed by the numeric value of WalkEvent::Kind, so the texts must keep the order of
            // that enumeration.
            static const char* const kinds[] = {"начало", "в стек", "замыкание", "из стека"};
            const auto q = [](const std::string& text) { return QString::fromStdString(text); };
            QString edge = QStringLiteral("—");
            // Edge numbers start at 1, and an event without a positive one keeps the dash. Edge 3
            // joining 2 and 5 shows as "3 (2,5)".
            if (e.edge > 0) {
                const Edge& used = edges[static_cast<std::size_t>(e.edge) - 1];
                edge = QStringLiteral("%1 (%2,%3)").arg(e.edge).arg(used.first).arg(used.second);
            }
            // An empty stack leaves the current vertex and the start blank and shows a dash for
            // the stack.
            const bool empty = e.stack.empty();
            rows.push_back({e.kind == WalkEvent::Kind::Start ? QStringLiteral("старт") : QString::number(e.pass),
                            QString::fromUtf8(kinds[static_cast<int>(e.kind)]), edge,
                            empty ? QString() : QString::number(e.current),
                            empty ? QString() : QString::number(e.trailStart),
                            empty ? QStringLiteral("—") : q(joined(e.stack)), q(joined(e.result))});
        };

    bool warned = false;
    const std::vector<int> sequence = FindCycle(ws, [&warned] { warned = true; }, observer);
    // The warning has two sources: the search's own callback, and a check of the finished sequence
    // against the number of edges. Either one is enough.
    warned = warned || WalkMissedEdges(sequence, ws.EdgeCount);
    // Printed before the sequence, so that the sequence is the last line on out with or without a
    // trace.
    if (trace)
        printTable(rows, out);
    out << joined(sequence) << std::endl;
    // The sequence has already been printed by now: a warning adds text on err and status 1 but
    // does not withhold the result.
    if (warned) {
        err << kNotEulerian << std::endl;
        return 1;
    }
    return 0;
}

QImage RenderGraph(const GraphWorkspace& ws)
{
    Bitmap bitmap(kSurfaceWidth, kSurfaceHeight, kWhite);
    // The canvas is given the address of glyphs, so glyphs is declared first and thereby outlives
    // it.
    const FontGlyphs glyphs(ProgramFont());
    RasterCanvas canvas(bitmap, &glyphs);
    DrawGraph(canvas, ws);
    // The bitmap is local, so the picture is returned as a copy with pixels of its own.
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
    // The format is named outright, so a PNG is written whatever suffix output has. save() returns
    // false on failure, which gives the same status 2 as a file that does not load.
    if (!picture.save(output, "PNG")) {
        err << "grafokhod: cannot write '" << output.toStdString() << "'" << std::endl;
        return 2;
    }
    return 0;
}

}  // namespace grafokhod

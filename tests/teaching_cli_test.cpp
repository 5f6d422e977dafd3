// The teacher's command line: --explain, --check, --export, --import,
// --generate, the Russian help and the manual page, and the README's console
// examples run as they stand.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <sys/mount.h>
#include <sys/stat.h>

#include <csignal>
#include <QXmlStreamReader>

#include <sstream>

#include <cerrno>

#include "cli/command_line.h"
#include "cli/failure.h"
#include "editing/editing.h"
#include "exchange/exchange.h"
#include "files/gph_file.h"
#include "render/graph_picture.h"
#include "render/picture.h"
#include "program_run.h"
#include "quiz_reader.h"
#include "row_name.h"
#include "session.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

using Ran = ProgramRun;

// The program as a process, in folder, with text on its standard input.
Ran program(const QStringList& args, const QString& folder = QString(), const QByteArray& input = {},
            const QProcessEnvironment& env = ProgramEnvironment())
{
    return RunProgram(args, folder, input, env);
}

// Base of the command-line tests: a temporary folder, removed with the fixture, and helpers that
// write input files into it and read results back.
class TeacherCommandLine : public testing::Test {
protected:
    // A graph file of the edges, stored as --import stores them.
    QString graph(const char* name, int n, const std::vector<Edge>& edges)
    {
        // The library takes the path as a std::string of file-system bytes, hence encodeName,
        // while the tests keep the QString for the argument list.
        const QString path = dir.filePath(QString::fromUtf8(name));
        WriteGraphFile(QFile::encodeName(path).toStdString(), StoreGraph(n, edges));
        return path;
    }
    QString text(const char* name, const std::string& content)
    {
        // The content is written byte for byte with its own length, so NUL bytes inside it reach
        // the file. The QFile closes on return, before the program is started on the path.
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
        return path;
    }
    static QByteArray bytes(const QString& path)
    {
        // A file that cannot be opened gives the text "(missing)", so that it differs from an
        // empty file in a comparison.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QTemporaryDir dir;
};

// Two triangles that meet in vertex 1: its degree is 4, the others have degree 2, and the edges
// hang together, so there is an Euler cycle.
const std::vector<Edge> kTwoTriangles = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}};
// Two triangles with no common vertex: every degree is 2, but the edges lie in two pieces, so
// there is neither cycle nor path.
const std::vector<Edge> kTwoPieces = {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}};
// A line of three edges: vertices 1 and 4 have degree 1, the others 2, so there is an Euler path
// from 1 to 4 and no cycle.
const std::vector<Edge> kPath = {{1, 2}, {2, 3}, {3, 4}};

// ---- --explain ---------------------------------------------------------------

TEST_F(TeacherCommandLine, ExplainJsonHasExactlyTheMembersAndTheProgramsOwnAnswer)
{
    const QString two = graph("two.gph", 5, kTwoTriangles);
    const Ran ran = program({QStringLiteral("--explain"), QStringLiteral("--json"), two});
    EXPECT_EQ(ran.status, 0) << ran.err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(ran.out)).object();
    // QJsonObject gives its keys in sorted order, so this one string pins the whole set of
    // members: one added, dropped or renamed changes it.
    EXPECT_EQ(o.keys().join(' ').toStdString(),
              "components degrees edges eulerize example file isolated names odd path_ends program_cycle program_warns "
              "reason semi_eulerize verdict vertices");
    EXPECT_EQ(o.value("file").toString(), two);
    EXPECT_EQ(o.value("vertices").toInt(), 5);
    // The edges come out with the smaller end first and in ascending order, whatever the input
    // order was: {3, 1} and {5, 1} appear as [1,3] and [1,5].
    EXPECT_EQ(QJsonDocument(o.value("edges").toArray()).toJson(QJsonDocument::Compact),
              "[[1,2],[1,3],[1,4],[1,5],[2,3],[4,5]]");
    EXPECT_EQ(o.value("verdict").toString(), "cycle");
    EXPECT_TRUE(o.value("path_ends").isNull());
    // The same as --cycle prints for the file.
    EXPECT_EQ(QJsonDocument(o.value("program_cycle").toArray()).toJson(QJsonDocument::Compact), "[1,3,2,1,5,4,1]");
    EXPECT_FALSE(o.value("program_warns").toBool());
    // The text form of --cycle must agree with the program_cycle member checked above, number for
    // number.
    EXPECT_EQ(program({QStringLiteral("--cycle"), two}).out, "1 3 2 1 5 4 1\n");
}

TEST_F(TeacherCommandLine, ExplainStatusesAcrossFiles)
{
    const QString two = graph("two.gph", 5, kTwoTriangles);
    const QString pieces = graph("pieces.gph", 6, kTwoPieces);
    const QString path = graph("path.gph", 4, kPath);
    const QString missing = dir.filePath(QStringLiteral("missing.gph"));

    // Status 0 needs an Euler cycle in each file given. In the next run one of three files has a
    // cycle, and the status is 1.
    EXPECT_EQ(program({QStringLiteral("--explain"), two, two}).status, 0);
    const Ran some = program({QStringLiteral("--explain"), QStringLiteral("--json"), two, pieces, path});
    EXPECT_EQ(some.status, 1);
    QStringList verdicts;
    // One JSON document per line and per file. The trim removes the last newline, which would
    // otherwise add an empty line to the list.
    for (const QByteArray& line : QByteArray::fromStdString(some.out).trimmed().split('\n'))
        verdicts << QJsonDocument::fromJson(line).object().value("verdict").toString() + "/" +
                        QJsonDocument(QJsonDocument::fromJson(line).object().value("path_ends").toArray())
                            .toJson(QJsonDocument::Compact);
    // For a graph without a path the member is null, and toArray() of null is an empty array,
    // hence "[]". The path graph gives its two ends.
    EXPECT_EQ(verdicts, (QStringList{"cycle/[]", "none/[]", "path/[1,4]"}));

    // A file that does not load: its error, the others still answered, status 2.
    const Ran broken = program({QStringLiteral("--explain"), QStringLiteral("--json"), missing, two});
    // Status 2 wins over the 0 that the second file would give by itself.
    EXPECT_EQ(broken.status, 2);
    EXPECT_EQ(broken.err, "grafokhod: " + missing.toStdString() +
                              ": не удалось прочитать файл: такого файла нет; проверьте имя файла\n");
    // The missing file adds no line to standard output; the one line there answers the file that
    // loaded.
    EXPECT_EQ(QByteArray::fromStdString(broken.out).count('\n'), 1);
}

// ---- --check -----------------------------------------------------------------

TEST_F(TeacherCommandLine, CheckArgumentsAndStandardInput)
{
    const QString two = graph("two.gph", 5, kTwoTriangles);
    // The same graph walked in both directions, once with arrows and once with hyphens between the
    // numbers. Both walks use the six edges once and return to vertex 1.
    Ran ran = program(
        {QStringLiteral("--check"), two, QStringLiteral("1 → 2 → 3 → 1 → 4 → 5 → 1"), QStringLiteral("1-3-2-1-5-4-1")});
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, "верно: эйлеров цикл\nверно: эйлеров цикл\n");

    // With no sequence among the arguments, the sequences are read from standard input, one per
    // line. The option may also follow the file name.
    ran = program({QStringLiteral("--check"), two, QStringLiteral("--json")}, {}, "1 2 3 1 4 5 1\n\n1 2 4\n");
    EXPECT_EQ(ran.status, 1);
    const QList<QByteArray> lines = QByteArray::fromStdString(ran.out).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);  // the empty line is no sequence
    // The answer to "1 2 4": move 1 along 1–2 is fine, move 2 from 2 to 4 has no edge, so step is
    // 2. Steps count from 1.
    const QJsonObject wrong = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_EQ(wrong.keys().join(' ').toStdString(), "correct kind message sequence step");
    EXPECT_EQ(wrong.value("step").toInt(), 2);
    EXPECT_TRUE(wrong.value("kind").isNull());
    EXPECT_EQ(wrong.value("message").toString().toStdString(), "неверно: ход 2 (2 → 4): ребра 2–4 в графе нет");

    // The first sequence is readable but leaves edges unwalked, the second cannot be read at all,
    // and status 2 wins. The message gives the sequence's place, counted from 1, and quotes the
    // first character that does not fit.
    ran = program({QStringLiteral("--check"), two, QStringLiteral("1 2 3 1"), QStringLiteral("1 два 3")});
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err, "grafokhod: последовательность 2: «д» — не номер вершины и не разделитель\n");
    EXPECT_EQ(std::count(ran.out.begin(), ran.out.end(), '\n'), 2);

    // A graph that cannot be read gives status 2 as well, whatever the sequence says.
    EXPECT_EQ(program({QStringLiteral("--check"), dir.filePath("none.gph"), QStringLiteral("1 2")}).status, 2);
}

// ---- --export and --import ------------------------------------------------------

struct FormatCase {
    const char* name;
    const char* extension;
};

// Runs the round trip below once for each text format. The format is chosen by the extension of
// the file name.
class ExportImport : public TeacherCommandLine, public testing::WithParamInterface<FormatCase> { };

TEST_P(ExportImport, RoundTripKeepsTheGraphAndTheText)
{
    // Vertex 6 has no edge; the loop at 2 is kept.
    const QString source = graph("source.gph", 6, {{1, 2}, {2, 3}, {3, 1}, {2, 2}, {4, 5}});
    const QString exported = dir.filePath(QStringLiteral("graph.") + GetParam().extension);
    const QString imported = dir.filePath(QStringLiteral("imported.gph"));
    const QString again = dir.filePath(QStringLiteral("again.") + GetParam().extension);
    ASSERT_EQ(program({QStringLiteral("--export"), source, exported}).status, 0);
    // The way back starts from the exported text alone, so whatever the format failed to carry
    // would be missing from imported.
    const Ran import = program({QStringLiteral("--import"), exported, imported});
    ASSERT_EQ(import.status, 0) << import.err;
    EXPECT_EQ(import.err, "");
    // Byte equality can be asked for because the fixture's file was stored by StoreGraph from the
    // same edges. A lost isolated vertex or loop would show here.
    EXPECT_EQ(bytes(imported), bytes(source));
    ASSERT_EQ(program({QStringLiteral("--export"), imported, again}).status, 0);
    // The second export comes from the imported file, so this also shows that the text does not
    // drift from one round to the next.
    EXPECT_EQ(bytes(again), bytes(exported));
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportImport,
                         testing::Values(FormatCase{"EdgeList", "txt"}, FormatCase{"Csv", "csv"},
                                         FormatCase{"GraphMl", "graphml"}, FormatCase{"Dot", "dot"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeacherCommandLine, ExportPictures)
{
    const QString source = graph("source.gph", 5, kTwoTriangles);
    const QString png = dir.filePath(QStringLiteral("g.png"));
    const QString svg = dir.filePath(QStringLiteral("g.svg"));
    ASSERT_EQ(
        program({QStringLiteral("--export"), source, png, QStringLiteral("--rotation"), QStringLiteral("100")}).status,
        0);
    // The expected picture is drawn here in the test's process from the same file, with 100 as the
    // second argument to match --rotation 100.
    const QImage expected = RenderGraph(WorkspaceFromFile(ReadGraphFile(QFile::encodeName(source).toStdString()), 100));
    // QImage compares formats as well as pixels, and a PNG read back may have another pixel
    // format, so it is converted to that of the expected image first.
    EXPECT_EQ(QImage(png).convertToFormat(expected.format()), expected);
    ASSERT_EQ(program({QStringLiteral("--export"), source, svg}).status, 0);
    const QByteArray doc = bytes(svg);
    EXPECT_TRUE(doc.startsWith("<?xml"));
    // One ellipse for each of the five vertices and one line for each of the six edges.
    EXPECT_EQ(doc.count("<ellipse"), 5);
    EXPECT_EQ(doc.count("<line"), 6);
}

// A TikZ picture for LaTeX handouts: every vertex a numbered circle, every
// edge a line, the same bytes twice; pdflatex compiles it where installed.
TEST_F(TeacherCommandLine, ExportTikzPicture)
{
    const QString source = text("bridges.txt", "1 2\n1 2\n2 3\n3 3\n3 1\n");
    const QString tex = dir.filePath(QStringLiteral("g.tex"));
    ASSERT_EQ(program({QStringLiteral("--export"), source, tex}).status, 0);
    const QByteArray doc = bytes(tex);
    EXPECT_TRUE(doc.startsWith("\\documentclass{article}\n\\usepackage{tikz}\n\\usepackage{geometry}\n"))
        << doc.toStdString();
    EXPECT_EQ(doc.count("\\node[vertex]"), 3);
    EXPECT_TRUE(doc.contains(") {3};\n"));
    EXPECT_TRUE(doc.contains("\\draw (v1) -- (v2);\n"));
    EXPECT_TRUE(doc.contains("\\draw (v1) to[bend left=15] (v2);\n"));
    EXPECT_TRUE(doc.contains("\\draw (v3) to[out=60,in=120,looseness=6] (v3);\n"));
    ASSERT_EQ(program({QStringLiteral("--export"), source, dir.filePath(QStringLiteral("again.tex"))}).status, 0);
    EXPECT_EQ(bytes(dir.filePath(QStringLiteral("again.tex"))), doc);
    // What pdflatex makes of it (this graph and others): ExportTexPage.
}

struct TexPageCase {
    const char* name;
    std::string edges;  // an edge list
};

class ExportTexPage : public TeacherCommandLine, public testing::WithParamInterface<TexPageCase> { };

// Every graph the program draws is one page as pdflatex sets it, nothing
// past its edges: loops that turn above a vertex at the top, circles whose
// numbers are wider than their 3 mm, a picture of 99 vertices (once a blank
// first page, then the picture with a vertex cut off, "Overfull \hbox").
TEST_P(ExportTexPage, IsOnePageAsLatexSetsIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdflatex")).isEmpty())
        GTEST_SKIP() << "pdflatex is not installed (scripts/install-deps.sh installs texlive-latex-base and "
                        "texlive-pictures)";
    const QString tex = dir.filePath(QStringLiteral("g.tex"));
    const Ran exported = program({QStringLiteral("--export"), text("g.txt", GetParam().edges), tex});
    ASSERT_EQ(exported.status, 0) << exported.err;
    QProcess latex;
    latex.setWorkingDirectory(dir.path());
    latex.start(QStringLiteral("pdflatex"),
                {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"), tex});
    ASSERT_TRUE(latex.waitForFinished(120000));
    ASSERT_EQ(latex.exitCode(), 0) << latex.readAllStandardOutput().toStdString();
    const QByteArray log = bytes(dir.filePath(QStringLiteral("g.log")));
    EXPECT_FALSE(log.contains("Overfull")) << log.toStdString();
    EXPECT_FALSE(log.contains("Underfull")) << log.toStdString();
    EXPECT_TRUE(log.contains("Output written on g.pdf (1 page,")) << log.toStdString();
}

std::string completeEdges(int n)
{
    std::string edges;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            edges += std::to_string(a) + " " + std::to_string(b) + "\n";
    return edges;
}

std::string cycleEdges(int n)
{
    std::string edges;
    for (int a = 1; a <= n; ++a)
        edges += std::to_string(a) + " " + std::to_string(a % n + 1) + "\n";
    return edges;
}

INSTANTIATE_TEST_SUITE_P(Table, ExportTexPage,
                         testing::Values(TexPageCase{"RepeatedEdgeAndALoop", "1 2\n1 2\n2 3\n3 3\n3 1\n"},
                                         TexPageCase{"LoopsAtEveryVertex", "1 1\n1 1\n1 1\n1 2\n2 2\n"},
                                         TexPageCase{"Complete99", completeEdges(99)},
                                         TexPageCase{"Cycle60", cycleEdges(60)}, TexPageCase{"OneEdge", "1 2\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeacherCommandLine, ImportNumbersNamesAndSaysSo)
{
    // One vertex is called "2" and keeps that number. The names are numbered after it in order of
    // appearance: Аня gets 3 and Борис gets 4.
    const QString in = text("named.txt", "# a triangle of names\nАня Борис\nБорис 2\n2 Аня\n");
    const QString out = dir.filePath(QStringLiteral("named.gph"));
    const Ran ran = program({QStringLiteral("--import"), in, out});
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.err, "grafokhod: " + in.toStdString() +
                           ": вершины без номеров пронумерованы в порядке появления: Аня → 3, Борис → 4 (номера и "
                           "имена всех вершин — в " +
                           dir.filePath(QStringLiteral("named.names.csv")).toStdString() + ")\n");
    // Vertex 1 exists because the numbers run from 1 up to 4, but the input never mentions it, so
    // its name is empty.
    EXPECT_EQ(bytes(dir.filePath(QStringLiteral("named.names.csv"))),
              "vertex,name\n1,\"\"\n2,\"2\"\n3,\"Аня\"\n4,\"Борис\"\n");
    // Vertex 1 has no edges, so the cycle is the triangle of 2, 3 and 4.
    EXPECT_EQ(program({QStringLiteral("--cycle"), out}).out, "2 4 3 2\n");
}

struct RefusedCase {
    const char* name;
    const char* file;
    const char* content;
    const char* message;  // what standard error ends with
};

// Runs the import once for each malformed input in the table below, with an older file standing at
// the output path.
class ImportRefused : public TeacherCommandLine, public testing::WithParamInterface<RefusedCase> { };

TEST_P(ImportRefused, ExitTwoAndTheOldFileUntouched)
{
    const QString in = text(GetParam().file, GetParam().content);
    const QString out = text("old.gph", "an older file");
    const Ran ran = program({QStringLiteral("--import"), in, out});
    EXPECT_EQ(ran.status, 2);
    // One newline means one line: a refusal must not add notices or a second message.
    EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
    // A search for a part of the text, so the table rows can leave out the program's name and the
    // path in front.
    EXPECT_NE(ran.err.find(GetParam().message), std::string::npos) << ran.err;
    EXPECT_EQ(bytes(out), "an older file");
    // The input and the old output. Hidden files are counted too, so a temporary file with a
    // leading dot would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary left
}

// The count in the message is the graph's true one: 101 named vertices.
TEST_F(TeacherCommandLine, ImportRefusesMoreVerticesThanAFileHolds)
{
    std::string names;
    // A ring of v0 to v100: v = 100 gives (100 + 1) % 101 = 0, which closes it. That makes 101
    // vertices, two above the limit of 99 in the message.
    for (int v = 0; v <= 100; ++v)
        names += "v" + std::to_string(v) + " v" + std::to_string((v + 1) % 101) + "\n";
    const QString out = text("old.gph", "an older file");
    const Ran ran = program({QStringLiteral("--import"), text("many.txt", names), out});
    EXPECT_EQ(ran.status, 2);
    EXPECT_NE(ran.err.find("many.txt: в графе 101 вершина, а файл графа вмещает не больше 99"), std::string::npos)
        << ran.err;
    EXPECT_EQ(bytes(out), "an older file");
}

// The file name in a row matters as much as its content, since the extension selects the reader.
// The row with a.xyz holds a good edge list and is refused for its extension alone.
INSTANTIATE_TEST_SUITE_P(
    Table, ImportRefused,
    testing::Values(RefusedCase{"MalformedLine", "a.txt", "1 2\n2 3 4\n", "строка 2: ожидались две вершины"},
                    RefusedCase{"RepeatedEdge", "a.txt", "1 2\n2 1\n", "ребро 1–2 дано дважды"},
                    RefusedCase{"RepeatedLoop", "a.dot", "graph { 1 -- 1; 1 -- 1 }", "петля у вершины 1 дана дважды"},
                    RefusedCase{"Unsymmetric", "a.csv", "0,1\n0,0\n", "матрица несимметрична"},
                    RefusedCase{"BrokenXml", "a.graphml", "<graphml><graph>", "ошибка XML"},
                    RefusedCase{"DotSyntax", "a.dot", "graph {\n1 -- \n", "синтаксическая ошибка DOT"},
                    RefusedCase{"UnknownFormat", "a.xyz", "1 2\n", "неизвестный формат"},
                    RefusedCase{"Empty", "a.txt", "# nothing\n", "в графе нет ни одной вершины"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeacherCommandLine, ExportFailuresLeaveTheOutputAlone)
{
    const QString out = text("old.txt", "keep me");
    // The source is missing, and the existing output must keep its content: the refusal may not
    // empty it first.
    EXPECT_EQ(program({QStringLiteral("--export"), dir.filePath("missing.gph"), out}).status, 2);
    EXPECT_EQ(bytes(out), "keep me");
    // The graph is fine here and the extension of the output is not one that --export writes.
    EXPECT_EQ(program({QStringLiteral("--export"), graph("g.gph", 4, kPath), dir.filePath("g.bmp")}).status, 2);
    EXPECT_EQ(program({QStringLiteral("--import"), text("a.txt", "1 2\n"), out}).status, 2);  // OUT must be .gph
    EXPECT_EQ(bytes(out), "keep me");
}

// No form writes over its own input, and --render writes PNG files only.
TEST_F(TeacherCommandLine, NoFormWritesOverItsInput)
{
    const QString g = graph("g.gph", 4, kPath);
    const QByteArray before = bytes(g);
    const QString in = text("a.txt", "1 2\n");
    // Rows 1, 3 and 4 name the input as the output. Row 2 names a new file, but one that is not a
    // PNG.
    const QList<QStringList> refused = {
        {QStringLiteral("--render"), g, g},
        {QStringLiteral("--render"), g, dir.filePath("g.jpg")},
        {QStringLiteral("--export"), g, g},
        {QStringLiteral("--import"), in, in},
    };
    for (const QStringList& args : refused) {
        const Ran ran = program(args);
        EXPECT_EQ(ran.status, 2) << args.join(' ').toStdString();
        // After the trim no newline is left inside the text, so the message is a single line.
        EXPECT_EQ(QString::fromStdString(ran.err).trimmed().count(QLatin1Char('\n')), 0) << ran.err;
    }
    EXPECT_EQ(bytes(g), before);
    EXPECT_EQ(bytes(in), "1 2\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("g.jpg")));
    // The same file and form succeed with a .png name, so the refusals above came from the output
    // names and not from the graph.
    EXPECT_EQ(program({QStringLiteral("--render"), g, dir.filePath("g.png")}).status, 0);
}

// Every form that refuses to write over its input says so in the same words.
TEST_F(TeacherCommandLine, AnInputAsOutputIsRefusedInOneSentence)
{
    const QString g = graph("g.gph", 4, kPath);
    const QString link = dir.filePath(QStringLiteral("link.png"));
    // The link has a .png name and leads to the graph file. The extension is acceptable for
    // --render, so the program has to notice that both paths lead to one file.
    ASSERT_TRUE(QFile::link(g, link));
    const QString in = text("a.txt", "1 2\n");
    for (const QStringList& args :
         {QStringList{QStringLiteral("--render"), g, link}, QStringList{QStringLiteral("--export"), in, in}}) {
        // The output is the last argument, and the message repeats it as it was given: for the
        // link that is the link's own path, not that of the graph file.
        const Ran ran = program(args);
        EXPECT_EQ(ran.status, 2);
        EXPECT_EQ(ran.err,
                  "grafokhod: " + args.constLast().toStdString() + ": это входной файл, он не будет перезаписан\n");
    }
}

// Standard input is answered line by line as it arrives, not once it ends.
TEST_F(TeacherCommandLine, CheckAnswersEachLineAsItArrives)
{
    // The process is handled here directly because program() closes standard input before it reads
    // anything, and then early and late answers look the same.
    QProcess process;
    process.setProcessEnvironment(ProgramEnvironment());
    process.start(QStringLiteral(GRAFOKHOD_BINARY), {QStringLiteral("--check"), graph("p.gph", 4, kPath)});
    ASSERT_TRUE(process.waitForStarted(30000));
    process.write("1 2 3 4\n");
    QByteArray first;
    // The answer may arrive in pieces, so they are gathered up to the newline. The loop also ends
    // if 30 seconds pass without output.
    while (!first.contains('\n') && process.waitForReadyRead(30000))
        first += process.readAllStandardOutput();
    EXPECT_EQ(first, "верно: эйлеров путь\n");  // standard input is still open
    process.write("1 3\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    // The first answer was already taken out of the buffer, so this is the second one alone.
    EXPECT_EQ(process.readAllStandardOutput(), "неверно: ход 1 (1 → 3): ребра 1–3 в графе нет\n");
    // One wrong sequence among the right ones is enough for status 1.
    EXPECT_EQ(process.exitCode(), 1);
}

// A graph file longer than 9,802 bytes opens as the window opens it: the
// bytes past the file's size are never read, by any form.
TEST_F(TeacherCommandLine, LongerGraphFileReadsAsTheWindowReadsIt)
{
    const QString g = graph("g.gph", 4, kPath);
    QFile file(g);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Appended behind a complete graph file. The three forms below must answer as they do for the
    // file without these bytes: four vertices and the path 1 2 3 4.
    file.write(QByteArray(5000, '\x01'));
    file.close();
    EXPECT_EQ(program({QStringLiteral("--cycle"), g}).out, "4 3 2 1\n");
    const Ran explained = program({QStringLiteral("--explain"), QStringLiteral("--json"), g});
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(explained.out)).object().value("vertices").toInt(), 4);
    EXPECT_EQ(program({QStringLiteral("--check"), g, QStringLiteral("1 2 3 4")}).status, 0);
}

// A directed graph is read with its directions, or without them when asked
// (which standard error then says); a graph file holds no directions, so
// --import refuses one unless it is read without them.
TEST_F(TeacherCommandLine, DirectedGraphsOnlyWhenAskedFor)
{
    const QString in = text("cycle.dot", "digraph { 1 -> 2; 2 -> 3; 3 -> 1 }");
    const Ran directed = program({QStringLiteral("--explain"), in});
    EXPECT_EQ(directed.status, 0) << directed.err;
    EXPECT_NE(directed.out.find("cycle.dot: ориентированный граф"), std::string::npos) << directed.out;
    const Ran read =
        program({QStringLiteral("--explain"), QStringLiteral("--json"), in, QStringLiteral("--undirected")});
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_NE(read.err.find("ориентированный граф прочитан как неориентированный"), std::string::npos) << read.err;
    EXPECT_EQ(read.out.find("\"directed\""), std::string::npos) << read.out;
    const QString out = dir.filePath("cycle.gph");
    const Ran refused = program({QStringLiteral("--import"), in, out});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("cycle.dot: граф ориентированный, а файл графа (.gph) хранит только неориентированные"),
              std::string::npos)
        << refused.err;
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(program({QStringLiteral("--import"), in, out, QStringLiteral("--undirected")}).status, 0);
    EXPECT_EQ(program({QStringLiteral("--cycle"), out}).out, "1 3 2 1\n");
}

// Messages quote at most a few dozen characters of what they were given,
// control characters escaped.
TEST_F(TeacherCommandLine, MessagesQuoteInputShortAndSafe)
{
    const QString g = graph("p.gph", 4, kPath);
    // Ten million digits as a single sequence. They go through standard input because the system
    // limits the length of a command-line argument.
    const Ran huge = program({QStringLiteral("--check"), g}, {}, QByteArray(10000000, '7') + "\n");
    EXPECT_EQ(huge.status, 2);
    // The bound holds for both streams, so the long number may be repeated in full in neither the
    // error nor the answer.
    EXPECT_LT(huge.err.size(), 300u);
    EXPECT_LT(huge.out.size(), 300u);
    // Contains the escape character that starts a terminal colour code. Printed raw it would act
    // on the terminal, so the message must show it as the four characters \x1B.
    const Ran escape = program({QStringLiteral("--check"), g, QStringLiteral("1 \x1b[31m 2")});
    EXPECT_EQ(escape.status, 2);
    EXPECT_EQ(escape.err.find('\x1b'), std::string::npos) << escape.err;
    EXPECT_NE(escape.err.find("\\x1B"), std::string::npos) << escape.err;
    const Ran script = program({QStringLiteral("--script"), dir.filePath("nofile")});
    EXPECT_EQ(script.status, 2);
    EXPECT_NE(script.err.find("nofile: не удалось прочитать сценарий"), std::string::npos) << script.err;
}

// ---- Failures worded for a teacher --------------------------------------------------

struct FailureTextCase {
    const char* name;
    FileStep step;
    int code;
    const char* message;  // the program's own message for the cause
    const char* text;
};

// Checks the wording of file errors directly, without starting the program, since causes such as a
// full disk are hard to bring about in a test.
class FileFailureText : public testing::TestWithParam<FailureTextCase> { };

TEST_P(FileFailureText, SaysWhatFailedWhyAndWhatToDo)
{
    // The text depends on three things. The step decides the opening and the advice: EFBIG speaks
    // of 64 MiB for Read and of ulimit for Write. The code gives the cause, and the message
    // separates causes that share a code: ENOENT is a missing file with "File not found" and a
    // missing folder with "Invalid filename".
    const FailureTextCase& c = GetParam();
    EXPECT_EQ(FailureText(InOutError(c.message, c.code), c.step), c.text);
}

// The last row shows the fallback: a code without a wording of its own, here EBUSY, is given by
// its number, 16.
INSTANTIATE_TEST_SUITE_P(
    Table, FileFailureText,
    testing::Values(
        FailureTextCase{"ReadMissing", FileStep::Read, ENOENT, "File not found",
                        "не удалось прочитать файл: такого файла нет; проверьте имя файла"},
        FailureTextCase{"ReadNoFolder", FileStep::Read, ENOENT, "Invalid filename",
                        "не удалось прочитать файл: папки на этом пути нет; проверьте путь"},
        FailureTextCase{"ReadFolder", FileStep::Read, EISDIR, "File access denied",
                        "не удалось прочитать файл: это папка, а не файл"},
        FailureTextCase{"ReadDenied", FileStep::Read, EACCES, "File access denied",
                        "не удалось прочитать файл: нет прав на чтение этого файла; проверьте права (ls -l)"},
        FailureTextCase{"ReadTooLarge", FileStep::Read, EFBIG, "File too large",
                        "не удалось прочитать файл: файл больше 64 МиБ, а столько здесь не читается"},
        FailureTextCase{"ReadShort", FileStep::Read, 100, "Read beyond end of file",
                        "не удалось прочитать файл: файл короче 9802 байт, это не файл графа"},
        FailureTextCase{"WriteDenied", FileStep::Write, EACCES, "File access denied",
                        "не удалось записать файл: нет прав на запись сюда; выберите другую папку"},
        FailureTextCase{"WriteReadOnly", FileStep::Write, EROFS, "File access denied",
                        "не удалось записать файл: файловая система открыта только для чтения; выберите другую папку"},
        FailureTextCase{"WriteDiskFull", FileStep::Write, ENOSPC, "Disk full",
                        "не удалось записать файл: на диске нет места; освободите место или выберите другой диск"},
        FailureTextCase{"WriteFileSizeLimit", FileStep::Write, EFBIG, "Disk full",
                        "не удалось записать файл: файл больше, чем разрешает ограничение на размер файлов "
                        "(ulimit -f); снимите ограничение"},
        FailureTextCase{"WriteInvalidName", FileStep::Write, EINVAL, "Invalid filename",
                        "не удалось записать файл: недопустимое имя файла; выберите другое имя"},
        FailureTextCase{"FolderAcrossFileSystems", FileStep::MakeFolder, EXDEV, "I/O error 18",
                        "не удалось создать папку: файлы пришлось бы переносить между разными файловыми системами; "
                        "выберите другую папку"},
        FailureTextCase{"FolderWithoutParent", FileStep::MakeFolder, ENOENT, "Invalid filename",
                        "не удалось создать папку: папки на этом пути нет; сначала создайте папку, в которой она "
                        "будет лежать"},
        FailureTextCase{"OtherCode", FileStep::Write, EBUSY, "I/O error 16",
                        "не удалось записать файл: ошибка ввода-вывода (код 16)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The program's own refusals keep their words.
TEST(FileFailureText, RefusalsOfTheProgramsOwnStandAsTheyAre)
{
    EXPECT_EQ(FailureText(FormatError("строка 2: ожидались две вершины"), FileStep::Read),
              "строка 2: ожидались две вершины");
    EXPECT_EQ(FailureText(LimitError(kBadGraphFile), FileStep::Read), "Неверный формат файла графа.");
    // With code 0 there is no system error to explain, so the message itself is used and closed
    // with a full stop.
    EXPECT_EQ(FailureText(InOutError("Не удалось записать рисунок в формате PNG", 0), FileStep::Write),
              "Не удалось записать рисунок в формате PNG.");
}

// Memory that ran out is said in Russian with what to do, not as
// "std::bad_alloc."; under a limit of the process's own, that limit is named.
// (The program out of memory as a whole: scripts/memory-check.sh, which the
// package check runs on the optimised build.)
TEST(FileFailureText, MemoryThatRanOut)
{
    EXPECT_EQ(FailureText(std::bad_alloc(), FileStep::Read),
              MemoryLimited() ? "не хватило памяти, которую разрешает ограничение (ulimit -v); снимите ограничение"
                              : "не хватило памяти; закройте другие программы и повторите");
}

// One command line that must fail with status 2, and the exact text it must write.
struct FormFailureCase {
    const char* name;
    std::vector<const char*> args;  // run in the fixture's folder
    const char* err;  // the whole of standard error
};

// A folder with a graph file, an edge list, a file of other bytes, a folder
// named like a picture and a DOT file with an edge given twice.
class FormFailure : public TeacherCommandLine, public testing::WithParamInterface<FormFailureCase> {
protected:
    void SetUp() override
    {
        graph("g.gph", 4, kPath);
        text("t.txt", "1 2\n2 3\n3 1\n");
        text("my t.dot", "graph { 1 -- 2 }");
        text("x.bin", "not a graph");
        text("multi.dot", "graph { A -- B; A -- B; B -- C; C -- A }");
        QDir(dir.path()).mkdir(QStringLiteral("folder.svg"));
        std::string full;  // 99 vertices and an edge given twice
        for (int v = 1; v <= 99; ++v)
            full += std::to_string(v) + "\n";
        text("full.txt", full + "1 2\n1 2\n");
    }
};

TEST_P(FormFailure, SaysWhatFailedAndWhatToDo)
{
    QStringList args;
    for (const char* arg : GetParam().args)
        args << QString::fromUtf8(arg);
    const Ran ran = program(args, dir.path());
    EXPECT_EQ(ran.status, 2);
    // The whole stream is compared, so an extra notice or a missing newline fails the row.
    EXPECT_EQ(ran.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormFailure,
    testing::Values(
        FormFailureCase{"CycleOfAnEdgeList",
                        {"--cycle", "t.txt"},
                        "grafokhod: t.txt: --cycle читает только файлы графа (.gph); файл графа из этого файла сделает "
                        "команда grafokhod --import t.txt t.gph\n"},
        FormFailureCase{"TraceOfADotFileWithABlank",
                        {"--trace", "my t.dot"},
                        "grafokhod: my t.dot: --trace читает только файлы графа (.gph); файл графа из этого файла "
                        "сделает команда grafokhod --import 'my t.dot' 'my t.gph'\n"},
        FormFailureCase{"RenderOfOtherBytes",
                        {"--render", "x.bin", "x.png"},
                        "grafokhod: x.bin: --render читает только файлы графа (.gph), а это не файл графа; --import "
                        "делает файл графа из файла .dot, .gv, .graphml, .txt или .csv\n"},
        FormFailureCase{"CycleOfAMissingGraphFileAsTheWindowSaysIt", {"--cycle", "missing.gph"}, "File not found.\n"},
        FormFailureCase{"RenderOfAMissingFile",
                        {"--render", "missing.gph", "x.png"},
                        "grafokhod: missing.gph: не удалось прочитать файл: такого файла нет; проверьте имя файла\n"},
        FormFailureCase{
            "ExplainInAMissingFolder",
            {"--explain", "nowhere/g.gph"},
            "grafokhod: nowhere/g.gph: не удалось прочитать файл: папки на этом пути нет; проверьте путь\n"},
        FormFailureCase{"ExportOntoAFolder",
                        {"--export", "g.gph", "folder.svg"},
                        "grafokhod: folder.svg: не удалось записать файл: это папка, а не файл; укажите имя файла\n"},
        FormFailureCase{"ImportWhereNoFileCanBe",
                        {"--import", "t.txt", "/proc/g.gph"},
                        "grafokhod: /proc/g.gph: не удалось записать файл: нет прав на запись сюда; выберите другую "
                        "папку\n"},
        FormFailureCase{"ImportSubdividedPastTheFile",
                        {"--import", "full.txt", "full.gph", "--subdivide"},
                        "grafokhod: full.txt: после --subdivide в графе 100 вершин, а файл графа вмещает не больше "
                        "99\n"},
        FormFailureCase{"ExportARepeatedEdgeAsAPicture",
                        {"--export", "multi.dot", "out.svg"},
                        "grafokhod: multi.dot: вершины без номеров пронумерованы в порядке появления: A → 1, B → 2, "
                        "C → 3\n"
                        "grafokhod: multi.dot: ребро A–B дано дважды, а файл графа хранит между двумя вершинами не "
                        "больше одного ребра; рисунок показывает граф так, как его сохранил бы --import, а --import "
                        "--subdivide сделает из этого файла граф, который можно нарисовать\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Standard input and output ------------------------------------------------

struct StreamCase {
    const char* name;
    const char* command;  // a shell command line in the fixture's folder; "P" is the program
    const char* err;  // the whole of standard error
};

class StreamFailure : public TeacherCommandLine, public testing::WithParamInterface<StreamCase> {
protected:
    void SetUp() override
    {
        graph("g.gph", 4, kPath);
        graph("triangle.gph", 3, {{1, 2}, {2, 3}, {3, 1}});
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
    }
};

// A write to standard output that fails (a full disk, a closed descriptor,
// the file-size limit) or a read of standard input that fails is said in one
// line, as cat says it, with status 2: never status 0 as if all were written.
TEST_P(StreamFailure, IsSaidInOneLineWithStatusTwo)
{
    QProcess shell;
    QProcessEnvironment env = ProgramEnvironment();
    env.insert(QStringLiteral("P"), QStringLiteral(GRAFOKHOD_BINARY));
    shell.setProcessEnvironment(env);
    shell.setWorkingDirectory(dir.path());
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromUtf8(GetParam().command)});
    shell.closeWriteChannel();
    ASSERT_TRUE(shell.waitForFinished(120000));
    EXPECT_EQ(shell.exitCode(), 2);
    EXPECT_EQ(shell.readAllStandardError().toStdString(), GetParam().err);
}

constexpr const char* kFullDisk =
    "grafokhod: не удалось записать стандартный вывод: на диске нет места; освободите место или выберите другой "
    "диск\n";

INSTANTIATE_TEST_SUITE_P(
    Table, StreamFailure,
    testing::Values(
        StreamCase{"HelpOntoAFullDisk", "\"$P\" --help > /dev/full", kFullDisk},
        StreamCase{"VersionWithOutputClosed", "\"$P\" --version >&-",
                   "grafokhod: не удалось записать стандартный вывод: он закрыт\n"},
        StreamCase{"CycleOntoAFullDisk", "\"$P\" --cycle triangle.gph > /dev/full", kFullDisk},
        StreamCase{"TraceOntoAFullDisk", "\"$P\" --trace triangle.gph > /dev/full", kFullDisk},
        StreamCase{"FleuryOntoAFullDisk", "\"$P\" --fleury g.gph > /dev/full", kFullDisk},
        StreamCase{"CheckOntoAFullDisk", "echo '1 2 3 4' | \"$P\" --check g.gph > /dev/full", kFullDisk},
        StreamCase{"ExplainPastTheFileSizeLimit",
                   "ulimit -f 1; \"$P\" --explain g.gph g.gph g.gph g.gph g.gph g.gph g.gph g.gph > out.txt",
                   "grafokhod: не удалось записать стандартный вывод: файл больше, чем разрешает ограничение на размер "
                   "файлов (ulimit -f); снимите ограничение\n"},
        StreamCase{"ScriptDumpOntoAFullDisk", "echo dump | \"$P\" --script - > /dev/full", kFullDisk},
        StreamCase{"CheckReadingAFolder", "\"$P\" --check g.gph < folder",
                   "grafokhod: не удалось прочитать стандартный ввод: это папка, а не файл\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A line of standard input longer than any answer (2 MiB of NUL bytes, as
// from a wrong file) is refused with its line number without being kept
// whole; the lines after it are still answered.
TEST_F(TeacherCommandLine, CheckRefusesALineLongerThanAnyAnswer)
{
    const QByteArray input = "1 2 3 4\n" + QByteArray(2 << 20, '\0') + "\n4 3 2 1\n";
    const Ran ran = program({QStringLiteral("--check"), graph("p.gph", 4, kPath)}, {}, input);
    const std::string refusal =
        "строка 2 длиннее 1 МиБ — такой длинный ответ не нужен ни одному графу; проверьте, что подано на проверку";
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "верно: эйлеров путь\nне прочитано: " + refusal + "\nверно: эйлеров путь\n");
    EXPECT_EQ(ran.err, "grafokhod: последовательность 2: " + refusal + "\n");
}

// Each file's answer is written as soon as its turn comes: the answers to
// the files before a pipe that nobody writes to yet are out while --explain
// waits on it, as cat would wait (they were lost when such a run was stopped).
TEST_F(TeacherCommandLine, ExplainWritesEachAnswerAtItsTurn)
{
    const QString first = graph("first.gph", 4, kPath), second = graph("second.gph", 3, {{1, 2}, {2, 3}, {3, 1}});
    const QString pipe = dir.filePath(QStringLiteral("later.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess process;
    process.setProcessEnvironment(ProgramEnvironment());
    process.start(QStringLiteral(GRAFOKHOD_BINARY), {QStringLiteral("--explain"), first, second, pipe});
    ASSERT_TRUE(process.waitForStarted(30000));
    QByteArray out;
    while (!out.contains("second.gph: ") && process.waitForReadyRead(60000))
        out += process.readAllStandardOutput();
    EXPECT_TRUE(out.startsWith(QFile::encodeName(first) + ": вершин 4, рёбер 3\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("\n\n" + QFile::encodeName(second) + ": вершин 3, рёбер 3\n")) << out.toStdString();
    // Then the pipe gets its edges, and the run ends as usual.
    QFile writer(pipe);
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    writer.write("1 2\n");
    writer.close();
    ASSERT_TRUE(process.waitForFinished(60000));
    out += process.readAllStandardOutput();
    EXPECT_TRUE(out.contains("\n\n" + QFile::encodeName(pipe) + ": вершин 2, рёбер 1\n")) << out.toStdString();
    EXPECT_EQ(process.exitCode(), 1);
}

// ---- Named graphs ---------------------------------------------------------------------

// 25 named vertices on a cycle: the import lists the first 20 and writes
// every name beside the graph file; the other forms list them all, and
// --explain --json gives them in number order.
TEST_F(TeacherCommandLine, EveryNameOfABigNamedGraphIsSaid)
{
    std::string cycle;
    std::string renamed;
    std::string csv = "vertex,name\n";
    QJsonArray names;
    // Builds the input and the three expected results in one pass: the edge list, the "name →
    // number" list, the names file and the JSON array.
    for (int v = 1; v <= 25; ++v) {
        const std::string name = "p" + std::to_string(v);
        // v % 25 + 1 is the next vertex: 1 gives p2, 24 gives p25, and 25 gives p1, which closes
        // the ring.
        cycle += name + " p" + std::to_string(v % 25 + 1) + "\n";
        renamed += (v > 1 ? ", " : "") + name + " → " + std::to_string(v);
        // Marks the end of the twentieth entry with a character that occurs in none of the names.
        // Below, the text up to the mark is the short list, and removing the mark leaves the full
        // one.
        if (v == 20)
            renamed += "\x01";  // where the import's list stops
        csv += std::to_string(v) + ",\"" + name + "\"\n";
        names.append(QString::fromStdString(name));
    }
    const std::string firstTwenty = renamed.substr(0, renamed.find('\x01'));
    renamed.erase(renamed.find('\x01'), 1);
    const QString in = text("big.txt", cycle);
    const Ran import =
        program({QStringLiteral("--import"), QStringLiteral("big.txt"), QStringLiteral("big.gph")}, dir.path());
    ASSERT_EQ(import.status, 0) << import.err;
    // Twenty of the 25 names are listed, so 5 remain. The path of the names file is relative, like
    // the output path that was given.
    EXPECT_EQ(import.err, "grafokhod: big.txt: вершины без номеров пронумерованы в порядке появления: " + firstTwenty +
                              " … и ещё 5 (номера и имена всех вершин — в big.names.csv)\n");
    EXPECT_EQ(bytes(dir.filePath("big.names.csv")).toStdString(), csv);

    const Ran explained = program({QStringLiteral("--explain"), QStringLiteral("--json"), in});
    // Here no names file is written that could hold the rest, so the full list is expected in the
    // notice.
    EXPECT_EQ(explained.err, "grafokhod: " + in.toStdString() +
                                 ": вершины без номеров пронумерованы в порядке появления: " + renamed + "\n");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(explained.out)).object().value("names").toArray(),
              names);
    const Ran ofGraphFile = program({QStringLiteral("--explain"), QStringLiteral("--json"), dir.filePath("big.gph")});
    // The .gph file keeps numbers alone. Its neighbour big.names.csv is not consulted, and names
    // is null.
    EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(ofGraphFile.out)).object().value("names").isNull());
    const Ran checked = program({QStringLiteral("--check"), in, QStringLiteral("1 2")});
    // --check gives the same notice as --explain, since its sequences have to be typed with these
    // numbers.
    EXPECT_EQ(checked.err, explained.err);
}

// Vertices named by their numbers keep them, and no names file is written;
// a number the file never names has no name.
TEST_F(TeacherCommandLine, NumberedVerticesNeedNoNamesFile)
{
    // The edge 1–5 is given in both directions, which makes it a repeated edge, and the highest
    // number makes it five vertices although two are mentioned.
    const QString in = text("gap.txt", "1 5\n5 1\n");
    const Ran explained = program({QStringLiteral("--explain"), QStringLiteral("--json"), in});
    EXPECT_EQ(explained.err, "");
    EXPECT_EQ(QJsonDocument(
                  QJsonDocument::fromJson(QByteArray::fromStdString(explained.out)).object().value("names").toArray())
                  .toJson(QJsonDocument::Compact),
              "[\"1\",null,null,null,\"5\"]");
    // --subdivide is needed because of the repeated edge. It adds a vertex, but that alone is no
    // reason to write a names file.
    ASSERT_EQ(program({QStringLiteral("--import"), in, dir.filePath("gap.gph"), QStringLiteral("--subdivide")}).status,
              0);
    EXPECT_FALSE(QFile::exists(dir.filePath("gap.names.csv")));
}

// Fleury's walk over a file of another tool: the vertices named as the file
// names them, each row saying whether its edge was a bridge (the only edge
// left, or one of several that all are), and a walk that stops saying where
// and which edges are left, by their ends.
struct FleuryFileCase {
    const char* name;
    const char* content;
    const char* out;
};

// Runs --fleury on one edge list per row and compares the whole table and the closing sentence.
class FleuryFile : public TeacherCommandLine, public testing::WithParamInterface<FleuryFileCase> { };

TEST_P(FleuryFile, SaysEachStepAndWhereTheWalkStopped)
{
    text("graph.txt", GetParam().content);
    const Ran ran = program({QStringLiteral("--fleury"), QStringLiteral("graph.txt")}, dir.path());
    // In each row the walk stops with edges left over, so the status is 1 and not 0.
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, GetParam().out);
}

// In NamedVertices the walk starts at d, the first vertex of odd degree, and its one edge is a
// bridge. In TwoPieces it starts at 1: edge 1–2 lies on a triangle and is no bridge, but once it
// is gone 2–3 and then 3–1 are. In the star vertex 1 has three edges that are all bridges, so the
// row says that there was no better choice.
INSTANTIATE_TEST_SUITE_P(
    Table, FleuryFile,
    testing::Values(
        FleuryFileCase{"NamedVertices", "a b\nb c\nc a\nd e\n",
                       "Шаг  Ребро    Из  В  Мост\n"
                       "1    4 (d,e)  d   e  да\n"
                       "d e\n"
                       "Алгоритм Флёри остановился в вершине e: из неё не выходит ни одного непройденного ребра, а "
                       "осталось 3 ребра: a–b (№ 1), b–c (№ 2), c–a (№ 3).\n"},
        FleuryFileCase{"TwoPieces", "1 2\n2 3\n3 1\n4 5\n5 6\n6 4\n",
                       "Шаг  Ребро    Из  В  Мост\n"
                       "1    1 (1,2)  1   2  нет\n"
                       "2    2 (2,3)  2   3  да\n"
                       "3    3 (3,1)  3   1  да\n"
                       "1 2 3 1\n"
                       "Алгоритм Флёри остановился в вершине 1: из неё не выходит ни одного непройденного ребра, а "
                       "осталось 3 ребра: 4–5 (№ 4), 5–6 (№ 5), 6–4 (№ 6).\n"},
        FleuryFileCase{"StarWhoseEdgesAreAllBridges", "1 2\n1 3\n1 4\n",
                       "Шаг  Ребро    Из  В  Мост\n"
                       "1    1 (1,2)  1   2  да, все рёбра из 1 — мосты\n"
                       "1 2\n"
                       "Алгоритм Флёри остановился в вершине 2: из неё не выходит ни одного непройденного ребра, а "
                       "осталось 2 ребра: 1–3 (№ 2), 1–4 (№ 3).\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// --explain and --check on a file whose vertices have names: every vertex in
// the text (degrees, odd vertices, reason, example, edges walked twice, the
// check's moves and unwalked edges) by the file's name; a graph file keeps
// its numbers.
struct NamedTextCase {
    const char* name;
    const char* file;  // written from content, or, for a .gph, the same path graph stored
    const char* content;
    std::vector<const char*> args;  // after the form and the file
    const char* form;
    int status;
    const char* out;
};

// Runs --explain or --check on a named file and on the same graph stored as numbers, so that the
// two wordings can be compared row against row.
class NamedText : public TeacherCommandLine, public testing::WithParamInterface<NamedTextCase> { };

TEST_P(NamedText, SpeaksInTheFilesNames)
{
    const NamedTextCase& row = GetParam();
    // A null content marks the .gph rows. The graph stored for them has the shape of kNamedDot,
    // with the vertices numbered 1 to 4 in the order in which the names appear there.
    if (row.content)
        text(row.file, row.content);
    else
        graph(row.file, 4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}});
    // The form comes first, then the file, then the sequences. For --explain there are none.
    QStringList args = {QString::fromUtf8(row.form), QString::fromUtf8(row.file)};
    for (const char* arg : row.args)
        args << QString::fromUtf8(arg);
    const Ran ran = program(args, dir.path());
    EXPECT_EQ(ran.status, row.status);
    EXPECT_EQ(ran.out, row.out);
}

// Numbered in order of appearance: Анна 1, Борис 2, Вера 3, Глеб 4. The degrees are 2, 2, 3 and 1,
// so an Euler path runs between Вера and Глеб.
const char* const kNamedDot = "graph { Анна -- Борис; Борис -- Вера; Вера -- Анна; Вера -- Глеб }\n";

// The sequences are typed in numbers and answered in names. "4 3 1 2 3" walks 4–3, 3–1, 1–2 and
// 2–3, which is the whole graph; "4 3 2 3" takes 2–3 again in move 3. A number with no vertex,
// such as 7 in the GraphML row, is shown as the number. The line with the window's own answer is
// expected for the .gph file and not for the .dot file.
INSTANTIATE_TEST_SUITE_P(
    Table, NamedText,
    testing::Values(
        NamedTextCase{"DotExplain",
                      "path.dot",
                      kNamedDot,
                      {},
                      "--explain",
                      1,
                      "path.dot: вершин 4, рёбер 4\n"
                      "  Степени: Анна:2 Борис:2 Вера:3 Глеб:1\n"
                      "  Нечётные вершины: Вера, Глеб\n"
                      "  Изолированные вершины: нет\n"
                      "  Части с рёбрами: {Анна, Борис, Вера, Глеб}\n"
                      "  Ответ: эйлерова цикла нет, есть эйлеров путь из Вера в Глеб\n"
                      "  Почему: Все рёбра связаны, но нечётная степень у вершин Вера и Глеб: эйлерова цикла нет, а "
                      "эйлеров путь есть — из Вера в Глеб.\n"
                      "  Пример: Вера Борис Анна Вера Глеб\n"
                      "  Чтобы обойти все рёбра и вернуться, придётся пройти ещё раз по ребру Вера–Глеб: Анна Борис "
                      "Вера Глеб Вера Анна\n"},
        NamedTextCase{"DotCheck",
                      "path.dot",
                      kNamedDot,
                      {"4 3 1 2 3", "4 3 2 3", "3 1 2", "4 1"},
                      "--check",
                      1,
                      "верно: эйлеров путь\n"
                      "неверно: ход 3 (Борис → Вера): ребро Борис–Вера уже пройдено\n"
                      "неверно: не пройдены рёбра Борис–Вера, Вера–Глеб\n"
                      "неверно: ход 1 (Глеб → Анна): ребра Анна–Глеб в графе нет\n"},
        NamedTextCase{"GraphmlCheck",
                      "path.graphml",
                      "<graphml><graph edgedefault=\"undirected\"><node id=\"x\"/><node id=\"y\"/><node id=\"z\"/>"
                      "<edge source=\"x\" target=\"y\"/><edge source=\"y\" target=\"z\"/></graph></graphml>\n",
                      {"1 2 1", "1 2 7"},
                      "--check",
                      1,
                      "неверно: ход 2 (y → x): ребро x–y уже пройдено\n"
                      "неверно: ход 2 (y → 7): вершины 7 в графе нет\n"},
        NamedTextCase{"GphExplain",
                      "path.gph",
                      nullptr,
                      {},
                      "--explain",
                      1,
                      "path.gph: вершин 4, рёбер 4\n"
                      "  Степени: 1:2 2:2 3:3 4:1\n"
                      "  Нечётные вершины: 3, 4\n"
                      "  Изолированные вершины: нет\n"
                      "  Части с рёбрами: {1, 2, 3, 4}\n"
                      "  Ответ: эйлерова цикла нет, есть эйлеров путь из 3 в 4\n"
                      "  Почему: Все рёбра связаны, но нечётная степень у вершин 3 и 4: эйлерова цикла нет, а "
                      "эйлеров путь есть — из 3 в 4.\n"
                      "  Пример: 3 1 2 3 4\n"
                      "  Чтобы обойти все рёбра и вернуться, придётся пройти ещё раз по ребру 3–4: 1 2 3 4 3 1\n"
                      "  «Найти эйлеров цикл»: 4 1 3 2 1 (с предупреждением)\n"},
        NamedTextCase{"GphCheck",
                      "path.gph",
                      nullptr,
                      {"4 3 2 3"},
                      "--check",
                      1,
                      "неверно: ход 3 (2 → 3): ребро 2–3 уже пройдено\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A loop given twice: refused with what --subdivide does, which draws each
// further copy through two new vertices and keeps the Euler answer.
TEST_F(TeacherCommandLine, ImportSubdividesALoopGivenTwice)
{
    // Three loops at A. The first can be stored, and the other two are the further copies that
    // need new vertices.
    text("loops.dot", "graph { A -- A; A -- B; B -- C; C -- A; A -- A; A -- A }");
    const Ran refused =
        program({QStringLiteral("--import"), QStringLiteral("loops.dot"), QStringLiteral("loops.gph")}, dir.path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "grafokhod: loops.dot: петля у вершины A дана дважды, а файл графа хранит у вершины не больше "
              "одной петли (--subdivide проводит каждую лишнюю петлю через две новые вершины)\n");
    const Ran split = program({QStringLiteral("--import"), QStringLiteral("loops.dot"), QStringLiteral("loops.gph"),
                               QStringLiteral("--subdivide")},
                              dir.path());
    ASSERT_EQ(split.status, 0) << split.err;
    // The three names take 1 to 3, so the first extra loop gets 4 and 5 and the second gets 6 and
    // 7.
    EXPECT_EQ(split.err, "grafokhod: loops.dot: вершины без номеров пронумерованы в порядке появления: A → 1, B → 2, "
                         "C → 3 (номера и имена всех вершин — в loops.names.csv)\n"
                         "grafokhod: loops.dot: повторные рёбра проведены через новые вершины: 4 и 5 (на петле у A), "
                         "6 и 7 (на петле у A)\n");
    // The new vertices are listed with empty names, since nothing in the input is called by these
    // numbers.
    EXPECT_EQ(bytes(dir.filePath("loops.names.csv")),
              "vertex,name\n1,\"A\"\n2,\"B\"\n3,\"C\"\n4,\"\"\n5,\"\"\n6,\"\"\n7,\"\"\n");
    // A loop adds 2 to the degree of A, and so does the detour A, 4, 5, A, whose new vertices have
    // degree 2 themselves. No degree becomes odd, so the source and the imported file must give
    // the same verdict.
    for (const char* file : {"loops.dot", "loops.gph"}) {
        const Ran explained =
            program({QStringLiteral("--explain"), QStringLiteral("--json"), QString::fromUtf8(file)}, dir.path());
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(explained.out)).object();
        EXPECT_EQ(o.value("verdict").toString(), "cycle") << file;
        EXPECT_EQ(o.value("odd").toArray(), QJsonArray()) << file;
    }
}

// A triangle saved by Windows Notepad as "Unicode" (UTF-16 with its mark,
// CR LF) is the triangle; a file with a NUL byte is refused with its line.
TEST_F(TeacherCommandLine, ExplainReadsNotepadsUnicodeAndRefusesANulByte)
{
    // The byte order mark of little-endian UTF-16. In that order a character below 128 is its own
    // byte followed by a zero byte, which is what the loop writes.
    std::string unicode = "\xFF\xFE";
    for (const char ch : std::string("1 2\r\n2 3\r\n3 1\r\n"))
        unicode += std::string{ch, '\0'};
    text("triangle.txt", unicode);
    const Ran triangle = program({QStringLiteral("--explain"), QStringLiteral("triangle.txt")}, dir.path());
    EXPECT_EQ(triangle.status, 0) << triangle.err;
    // The first line is enough here: three vertices and three edges show that the text was decoded
    // and the CR characters were not taken for names.
    EXPECT_EQ(triangle.out.substr(0, triangle.out.find('\n')), "triangle.txt: вершин 3, рёбер 3") << triangle.out;
    // The length is given because a string built from the literal alone would end at the NUL: four
    // bytes for the first line, three for "2 3", then the NUL and the newline make 9.
    text("nul.txt", std::string("1 2\n2 3\0\n", 9));
    const Ran refused = program({QStringLiteral("--explain"), QStringLiteral("nul.txt")}, dir.path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "grafokhod: nul.txt: строка 2: нулевой байт — файл не текстовый или в UTF-16 без метки "
                           "порядка байтов; сохраните его как текст в UTF-8\n");
}

// ---- --generate -----------------------------------------------------------------

TEST_F(TeacherCommandLine, GenerateIsByteForByteTheSameForASeed)
{
    // Ends with --out, so the two runs differ in the folder appended to it and in nothing else.
    const QStringList args = {QStringLiteral("--generate"), QStringLiteral("7"), QStringLiteral("--seed"),
                              QStringLiteral("2026"), QStringLiteral("--out")};
    ASSERT_EQ(program(args + QStringList{dir.filePath("a")}).status, 0);
    ASSERT_EQ(program(args + QStringList{dir.filePath("b")}).status, 0);
    QStringList files = QDir(dir.filePath("a")).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 15);  // 7 graphs, 7 pictures, the answers
    // The names are taken from the first folder. A file that the second one lacked would be read
    // as "(missing)" and differ.
    for (const QString& name : files)
        EXPECT_EQ(bytes(dir.filePath("a/" + name)), bytes(dir.filePath("b/" + name))) << name.toStdString();

    const QList<QByteArray> rows = bytes(dir.filePath("a/answers.csv")).trimmed().split('\n');
    // A header row and one row for each of the 7 graphs.
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[0], "file,verdict,reason,example");
    QSet<QByteArray> verdicts;
    for (int i = 1; i < rows.size(); ++i) {
        // A plain split at commas would be wrong for a field with a comma inside quotes, but the
        // file name and the verdict come first and contain none, and no later field is read.
        const QList<QByteArray> fields = rows[i].split(',');
        verdicts.insert(fields[1]);
        // Each answer is what --explain says of its file.
        const Ran explained = program(
            {QStringLiteral("--explain"), QStringLiteral("--json"), dir.filePath("a/" + QString::fromUtf8(fields[0]))});
        EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(explained.out))
                      .object()
                      .value("verdict")
                      .toString()
                      .toUtf8(),
                  fields[1]);
    }
    // The set mixes the verdicts: with this seed the seven graphs cover the three of them.
    EXPECT_EQ(verdicts, (QSet<QByteArray>{"cycle", "path", "none"}));
    EXPECT_EQ(rows[1].left(7), "01.gph,");
}

TEST_F(TeacherCommandLine, GenerateRefusesARangeTooSmall)
{
    // A path needs at least 4 vertices, as the message in GenerateFailureWithADrawnSeedIsOneLine
    // says, and the range 3-3 allows 3.
    const Ran ran = program({QStringLiteral("--generate"), QStringLiteral("2"), QStringLiteral("--out"),
                             dir.filePath("x"), QStringLiteral("--vertices"), QStringLiteral("3-3"),
                             QStringLiteral("--verdict"), QStringLiteral("path")});
    EXPECT_EQ(ran.status, 2);
    // The request is refused before the output folder comes into being.
    EXPECT_FALSE(QDir(dir.filePath("x")).exists());
}

// A folder that holds anything is refused whole, and an old set in it stays
// exactly as it was: graphs never part from their answers.
TEST_F(TeacherCommandLine, GenerateLeavesAnOldSetAlone)
{
    // Later lines change copies of this list by position: 1 is the number of graphs, 3 the seed
    // and 5 the folder. An argument added in front would shift them.
    const QStringList args = {QStringLiteral("--generate"), QStringLiteral("5"),     QStringLiteral("--seed"),
                              QStringLiteral("3"),          QStringLiteral("--out"), dir.filePath("set")};
    ASSERT_EQ(program(args).status, 0);
    const QByteArray answers = bytes(dir.filePath("set/answers.csv"));
    const QByteArray first = bytes(dir.filePath("set/01.gph"));
    // A smaller set with another seed. If it were written over the old one, 01.gph and answers.csv
    // would change, while graphs 03 to 05 would stay behind without answers.
    QStringList smaller = args;
    smaller[1] = QStringLiteral("2");
    smaller[3] = QStringLiteral("4");
    const Ran again = program(smaller);
    EXPECT_EQ(again.status, 2);
    EXPECT_NE(again.err.find("set: папка не пуста"), std::string::npos) << again.err;
    EXPECT_EQ(QString::fromStdString(again.err).trimmed().count(QLatin1Char('\n')), 0);
    EXPECT_EQ(bytes(dir.filePath("set/answers.csv")), answers);
    EXPECT_EQ(bytes(dir.filePath("set/01.gph")), first);
    // Five graphs, five pictures and the answers: 2 * 5 + 1 = 11.
    EXPECT_EQ(QDir(dir.filePath("set")).entryList(QDir::Files).size(), 11);
    // Nothing is left beside it either, and an empty folder takes a new set.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("empty")));
    QStringList intoEmpty = args;
    intoEmpty[5] = dir.filePath("empty");
    EXPECT_EQ(program(intoEmpty).status, 0);
    // The count and the seed are those of the first run, so the answers must be the same bytes
    // whichever way the folder is filled.
    EXPECT_EQ(bytes(dir.filePath("empty/answers.csv")), answers);
    // The working folder itself, when empty, keeps being itself.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("here")));
    QStringList intoHere = args;
    // The dot is resolved against the child's working folder, which program() sets to "here" in
    // the next step.
    intoHere[5] = QStringLiteral(".");
    EXPECT_EQ(program(intoHere, dir.filePath("here")).status, 0);
    EXPECT_EQ(bytes(dir.filePath("here/answers.csv")), answers);
    // set, empty and here. Hidden entries are counted, so a staging folder left beside them would
    // make it four.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

// What the program says beside a result it could still give: a graph file
// under another name, exercises whose graphs must repeat.
TEST_F(TeacherCommandLine, NotesBesideTheResultSayWhatHappened)
{
    const QString named = graph("g.dat", 4, kPath);
    const Ran explained = program({QStringLiteral("--explain"), named});
    EXPECT_EQ(explained.err,
              "grafokhod: " + named.toStdString() + ": имя не кончается на .gph: файл прочитан как файл графа\n");
    const Ran generated =
        program({QStringLiteral("--generate"), QStringLiteral("2"), QStringLiteral("--out"), dir.filePath("d"),
                 QStringLiteral("--vertices"), QStringLiteral("3-3"), QStringLiteral("--variants"), QStringLiteral("3"),
                 QStringLiteral("--verdict"), QStringLiteral("cycle"), QStringLiteral("--seed"), QStringLiteral("1")});
    EXPECT_EQ(generated.status, 0);
    EXPECT_EQ(generated.err,
              "grafokhod: задание 1: разных графов при этих параметрах только 1, а вариантов 3, поэтому графы "
              "повторяются\n"
              "grafokhod: задание 2: разных графов при этих параметрах только 1, а вариантов 3, поэтому графы "
              "повторяются\n");
}

// Without --seed the drawn seed is said once: with the error when it fails.
TEST_F(TeacherCommandLine, GenerateFailureWithADrawnSeedIsOneLine)
{
    // The same impossible request as in GenerateRefusesARangeTooSmall and again without --seed,
    // this time to look at the message.
    const Ran ran = program({QStringLiteral("--generate"), QStringLiteral("2"), QStringLiteral("--out"),
                             dir.filePath("x"), QStringLiteral("--vertices"), QStringLiteral("3-3"),
                             QStringLiteral("--verdict"), QStringLiteral("path")});
    EXPECT_EQ(ran.status, 2);
    const QString err = QString::fromStdString(ran.err).trimmed();
    // One line has to carry both the reason and the seed. A separate notice about the seed would
    // make it two.
    EXPECT_EQ(err.count(QLatin1Char('\n')), 0) << ran.err;
    EXPECT_TRUE(err.contains(QStringLiteral("нужно не меньше 4 вершин"))) << ran.err;
    EXPECT_TRUE(err.contains(QStringLiteral("(--seed "))) << ran.err;
}

// Variants: each in its own folder, variant k the same whatever their
// number, one answers.csv naming "01/03.gph"; --pdf adds the worksheet and its key.
TEST_F(TeacherCommandLine, GenerateVariantsWithWorksheets)
{
    // Ends with --variants, so what a call appends has to begin with the number of variants.
    const QStringList args = {QStringLiteral("--generate"), QStringLiteral("3"), QStringLiteral("--seed"),
                              QStringLiteral("9"), QStringLiteral("--variants")};
    ASSERT_EQ(program(args + QStringList{QStringLiteral("4"), QStringLiteral("--pdf"), QStringLiteral("--out"),
                                         dir.filePath("four")})
                  .status,
              0);
    ASSERT_EQ(program(args + QStringList{QStringLiteral("2"), QStringLiteral("--out"), dir.filePath("two")}).status, 0);
    EXPECT_EQ(QDir(dir.filePath("four")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(' '), "01 02 03 04");
    // The runs ask for four and two variants, and those they share must be equal: the number of
    // variants does not influence what is drawn for one of them.
    for (const char* name : {"01/01.gph", "02/03.gph", "02/03.png"})
        EXPECT_EQ(bytes(dir.filePath("four/") + name), bytes(dir.filePath("two/") + name)) << name;
    // The counterpart of the loop above: different variants must not repeat the same graph at the
    // same place.
    EXPECT_NE(bytes(dir.filePath("four/01/01.gph")), bytes(dir.filePath("four/02/01.gph")));
    const QList<QByteArray> rows = bytes(dir.filePath("four/answers.csv")).trimmed().split('\n');
    // A header and 4 variants of 3 graphs: 13 rows. Row 0 is the header and rows 1 to 3 belong to
    // variant 01, so row 4 is the first of variant 02.
    ASSERT_EQ(rows.size(), 1 + 4 * 3);
    EXPECT_TRUE(rows[4].startsWith("02/01.gph,")) << rows[4].toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("four/worksheet.pdf")));
    EXPECT_TRUE(QFile::exists(dir.filePath("four/key.pdf")));
    // The run for two variants was made without --pdf.
    EXPECT_FALSE(QFile::exists(dir.filePath("two/worksheet.pdf")));
    // Variant 1 is the set the same seed makes without variants.
    ASSERT_EQ(program({QStringLiteral("--generate"), QStringLiteral("3"), QStringLiteral("--seed"), QStringLiteral("9"),
                       QStringLiteral("--out"), dir.filePath("one")})
                  .status,
              0);
    EXPECT_EQ(bytes(dir.filePath("one/02.gph")), bytes(dir.filePath("four/01/02.gph")));
}

// The empty root of a mounted file system (a USB stick) takes a set: it is
// built on that file system. Where mounting is not allowed the staging
// rule's own test stands in (StagingTest).
TEST_F(TeacherCommandLine, GenerateOntoAnEmptyMountPoint)
{
    const QString stick = dir.filePath(QStringLiteral("stick"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("stick")));
    // Mounting needs privileges that a test user often lacks, so a failed mount skips the test and
    // does not fail it.
    if (::mount("tmpfs", QFile::encodeName(stick).constData(), "tmpfs", 0, "size=4m") != 0)
        GTEST_SKIP() << "this user may not mount a file system";
    const Ran ran = program({QStringLiteral("--generate"), QStringLiteral("3"), QStringLiteral("--seed"),
                             QStringLiteral("7"), QStringLiteral("--out"), QStringLiteral("stick")},
                            dir.path());
    // Listed while the file system is still mounted, since after the unmount the folder shows what
    // lies beneath it. The unmount comes before the expectations, so that no failed check can
    // leave the mount behind for the removal of the temporary folder.
    const QStringList onStick = QDir(stick).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ::umount2(QFile::encodeName(stick).constData(), MNT_DETACH);
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    // Hidden entries are part of the list, so it also shows that no staging folder stayed on the
    // stick.
    EXPECT_EQ(onStick.join(' ').toStdString(), "01.gph 01.png 02.gph 02.png 03.gph 03.png answers.csv");
    // The folder around the stick holds the mount point alone, so nothing was left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' '), "stick");
}

TEST_F(TeacherCommandLine, GenerateOntoAReadOnlyStickSaysSoInRussian)
{
    const QString stick = dir.filePath(QStringLiteral("stick"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("stick")));
    if (::mount("tmpfs", QFile::encodeName(stick).constData(), "tmpfs", MS_RDONLY, "size=1m") != 0)
        GTEST_SKIP() << "this user may not mount a file system";
    const Ran ran = program({QStringLiteral("--generate"), QStringLiteral("3"), QStringLiteral("--seed"),
                             QStringLiteral("7"), QStringLiteral("--out"), QStringLiteral("stick")},
                            dir.path());
    ::umount2(QFile::encodeName(stick).constData(), MNT_DETACH);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err, "grafokhod: stick: не удалось создать скрытую папку для набора в папке «stick»: файловая "
                       "система открыта только для чтения; выберите другую папку\n");
}

struct FullStickCase {
    const char* name;
    const char* size;  // of the stick's file system
    std::vector<const char*> args;  // after --generate, with --out stick/set
    const char* file;  // the set's file the line names
};

class GenerateOntoAFullStick : public TeacherCommandLine, public testing::WithParamInterface<FullStickCase> { };

// A set that does not fit names the file it was writing, not the making of
// a folder, and leaves nothing.
TEST_P(GenerateOntoAFullStick, NamesTheFileThatDidNotFit)
{
    const QString stick = dir.filePath(QStringLiteral("stick"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("stick")));
    const std::string options = std::string("size=") + GetParam().size;
    if (::mount("tmpfs", QFile::encodeName(stick).constData(), "tmpfs", 0, options.c_str()) != 0)
        GTEST_SKIP() << "this user may not mount a file system";
    QStringList args = {QStringLiteral("--generate")};
    for (const char* arg : GetParam().args)
        args << QString::fromUtf8(arg);
    const Ran ran = program(args << QStringLiteral("--out") << QStringLiteral("stick/set"), dir.path());
    const QStringList onStick = QDir(stick).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ::umount2(QFile::encodeName(stick).constData(), MNT_DETACH);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err, std::string("grafokhod: stick/set: не удалось записать файл «") + GetParam().file +
                           "» набора: на диске нет места; освободите место или выберите другой диск\n");
    EXPECT_EQ(onStick.join(' ').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, GenerateOntoAFullStick,
    testing::Values(FullStickCase{"AGraphFile", "64k", {"6", "--seed", "1"}, "06.gph"},
                    FullStickCase{"AGraphFileOfAVariant", "64k", {"3", "--variants", "2", "--seed", "1"}, "02/03.gph"},
                    FullStickCase{"APicture", "60k", {"3", "--seed", "7"}, "01.png"}),
    [](const auto& info) { return std::string(info.param.name); });

// DIR a symbolic link to a folder that is not there: said as it is (the set
// was built and then could not take the link's name, "часть пути — не папка").
TEST_F(TeacherCommandLine, GenerateOntoALinkToNoFolderSaysSo)
{
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("link"))));
    const Ran ran = program({QStringLiteral("--generate"), QStringLiteral("3"), QStringLiteral("--seed"),
                             QStringLiteral("7"), QStringLiteral("--out"), QStringLiteral("link")},
                            dir.path());
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err, "grafokhod: link: это символическая ссылка на «" +
                           dir.filePath(QStringLiteral("gone")).toStdString() +
                           "», а такой папки нет: создайте её или укажите другую папку\n");
    // The link as it was, and nothing beside it (a link that leads nowhere is listed among "system" entries).
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                  .join(' ')
                  .toStdString(),
              "link");
}

// Thirty exercises of 5 to 20 vertices, seed 2: one drawing of its layouts
// had to grow a centre clear of an edge it nearly lay on, 43,491 radii wide
// (a picture of 70 billion pixels, and nothing made); another layout is
// taken, and every picture is one a painter can make.
TEST_F(TeacherCommandLine, GenerateMakesEveryPictureOfASetWhoseLayoutOnceRanAway)
{
    const Ran ran =
        program({QStringLiteral("--generate"), QStringLiteral("30"), QStringLiteral("--seed"), QStringLiteral("2"),
                 QStringLiteral("--vertices"), QStringLiteral("5-20"), QStringLiteral("--out"), QStringLiteral("set")},
                dir.path());
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    for (int k = 1; k <= 30; ++k) {
        const QImage picture(dir.filePath(QStringLiteral("set/%1.png").arg(k, 2, 10, QLatin1Char('0'))));
        EXPECT_FALSE(picture.isNull()) << k;
        EXPECT_LE(std::max(picture.width(), picture.height()), kLargestPictureSide) << k;
    }
}

// A title with a character the print face has no glyph for (an emoji: an
// empty box on the sheet, and missing from its text) is refused before
// anything is made, when there is a sheet to print it on.
TEST_F(TeacherCommandLine, GenerateRefusesATitleTheSheetCannotShow)
{
    const QStringList args = {QStringLiteral("--generate"), QStringLiteral("3"),      QStringLiteral("--seed"),
                              QStringLiteral("7"),          QStringLiteral("--out"),  QStringLiteral("set"),
                              QStringLiteral("--title"),    QStringLiteral("Графы 😀")};
    const Ran refused = program(QStringList(args) << QStringLiteral("--pdf"), dir.path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "grafokhod: --title содержит «😀», а в шрифте Liberation Sans такого знака нет: на листе "
                           "вместо него был бы пустой квадрат; уберите его или замените\n");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("set"))));
    // Without a sheet the title only names the question bank's categories: taken.
    const Ran taken = program(QStringList(args) << QStringLiteral("--moodle"), dir.path());
    EXPECT_EQ(taken.status, 0) << taken.err;
    EXPECT_TRUE(bytes(dir.filePath(QStringLiteral("set/quiz.xml"))).contains("$course$/top/Графы 😀/Задание 01"));
}

// A run stopped by a signal removes what it made and ends as killed by it;
// one killed outright (SIGKILL) leaves its hidden folder, which the next run
// removes, since the lock in it is no longer held.
class LargeRun : public TeacherCommandLine {
protected:
    // A large run in the test folder, once its hidden folder holds a picture;
    // the signals as a terminal leaves them, or SIGINT ignored as in a
    // background job, whatever the test itself was started with.
    qint64 startLargeRun(QProcess& process, bool interruptIgnored = false)
    {
        process.setProcessEnvironment(ProgramEnvironment());
        process.setWorkingDirectory(dir.path());
        process.setChildProcessModifier([interruptIgnored] {
            ::signal(SIGINT, interruptIgnored ? SIG_IGN : SIG_DFL);
            ::signal(SIGTERM, SIG_DFL);
            ::signal(SIGHUP, SIG_DFL);
        });
        process.start(QStringLiteral(GRAFOKHOD_BINARY),
                      {QStringLiteral("--generate"), QStringLiteral("30"), QStringLiteral("--variants"),
                       QStringLiteral("10"), QStringLiteral("--pdf"), QStringLiteral("--seed"), QStringLiteral("5"),
                       QStringLiteral("--out"), QStringLiteral("set")});
        for (int wait = 0; wait < 1200; ++wait) {
            const QStringList hidden =
                QDir(dir.path()).entryList({QStringLiteral(".set.*")}, QDir::Dirs | QDir::Hidden);
            if (!hidden.isEmpty() && QFile::exists(dir.filePath(hidden.first() + QStringLiteral("/01/01.png"))))
                return process.processId();
            QThread::msleep(50);
        }
        return 0;
    }
    QString entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ');
    }
};

class InterruptedGenerate : public LargeRun, public testing::WithParamInterface<int> { };

TEST_P(InterruptedGenerate, RemovesWhatItMadeAndEndsAsKilled)
{
    QProcess process;
    // The id is kept because the test sends the signal by kill(): QProcess itself offers SIGTERM
    // and SIGKILL, but not SIGINT or SIGHUP.
    const qint64 pid = startLargeRun(process);
    ASSERT_NE(pid, 0) << "the run never began its set";
    ::kill(static_cast<pid_t>(pid), GetParam());
    ASSERT_TRUE(process.waitForFinished(60000));
    // On Unix QProcess reports death by a signal as CrashExit, with the signal's number as the
    // exit code. A program that cleaned up and then ended by an ordinary exit would fail here,
    // because its parent could not see that it had been interrupted.
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(process.exitCode(), GetParam());
    if (GetParam() != SIGKILL) {
        // For the signals that can be caught, the hidden folder has to be gone and the destination
        // must not have appeared.
        EXPECT_EQ(entries(), QString());
        return;
    }
    // SIGKILL cannot be caught, so no cleaning up is possible and the hidden folder has to be
    // there. This is the starting point for the next run.
    EXPECT_TRUE(entries().startsWith(QStringLiteral(".set."))) << entries().toStdString();
    const Ran again = program({QStringLiteral("--generate"), QStringLiteral("3"), QStringLiteral("--seed"),
                               QStringLiteral("7"), QStringLiteral("--out"), QStringLiteral("set")},
                              dir.path());
    EXPECT_EQ(again.status, 0) << again.err;
    // The leftover is removed without a word: a message is for the folders that are kept.
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(entries(), QStringLiteral("set"));
}

// sigabbrev_np is a GNU extension that gives the signal's name without SIG, such as INT or TERM,
// and this becomes the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Signals, InterruptedGenerate, testing::Values(SIGINT, SIGTERM, SIGHUP, SIGKILL),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// Started with SIGINT ignored (nohup, a background job), the run goes on at
// Ctrl+C; SIGTERM still removes what it made.
TEST_F(LargeRun, StartedWithInterruptIgnoredGoesOnAtIt)
{
    QProcess process;
    const qint64 pid = startLargeRun(process, true);
    ASSERT_NE(pid, 0) << "the run never began its set";
    ::kill(static_cast<pid_t>(pid), SIGINT);
    EXPECT_FALSE(process.waitForFinished(1000));
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(process.exitCode(), SIGTERM);
    EXPECT_EQ(entries(), QString());
}

// The picture's alt text as its graph's facts give it: the vertices, then
// the edges by their ends in ascending order.
QString altOf(const QJsonObject& facts)
{
    QList<QPair<int, int>> edges;
    for (const QJsonValue e : facts.value("edges").toArray()) {
        const int a = e.toArray().at(0).toInt(), b = e.toArray().at(1).toInt();
        edges.append(qMakePair(std::min(a, b), std::max(a, b)));
    }
    std::sort(edges.begin(), edges.end());
    QStringList names;
    for (const auto& [a, b] : edges)
        names << QStringLiteral("%1–%2").arg(a).arg(b);
    return QStringLiteral("Граф. Вершины: от 1 до %1. Рёбра, всего %2: %3.")
        .arg(facts.value("vertices").toInt())
        .arg(edges.size())
        .arg(names.join(QStringLiteral(", ")));
}

// The question's picture: an SVG whose size the <img> gives, with its
// class, with a circle per vertex and a line per edge, and its alt text.
void expectPicture(const QuizQuestion& q, const QJsonObject& facts)
{
    ASSERT_EQ(q.pictures.size(), 1) << q.name.toStdString();
    QXmlStreamReader svg(q.pictures[0]);
    QString width, height, lines;
    int circles = 0;
    while (!svg.atEnd())
        if (svg.readNext() == QXmlStreamReader::StartElement) {
            if (svg.name() == QStringLiteral("svg"))
                width = svg.attributes().value("width").toString(),
                height = svg.attributes().value("height").toString();
            circles += svg.name() == QStringLiteral("circle");
            if (svg.name() == QStringLiteral("path"))
                lines = svg.attributes().value("d").toString();
        }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(circles, facts.value("vertices").toInt());
    EXPECT_EQ(lines.count('M'), facts.value("edges").toArray().size());
    static const QRegularExpression img(
        QStringLiteral("<img src=\"@@PLUGINFILE@@/graph-\\d\\d-\\d\\d\\.svg\" alt=\"([^\"]*)\" width=\"(\\d+)\" "
                       "height=\"(\\d+)\" class=\"img-fluid\">"));
    const QRegularExpressionMatch shown = img.match(q.text);
    ASSERT_TRUE(shown.hasMatch()) << q.text.toStdString();
    EXPECT_EQ(shown.captured(1), altOf(facts));
    EXPECT_EQ(shown.captured(2), width);
    EXPECT_EQ(shown.captured(3), height);
}

// The quiz bank read back: well-formed, a category per exercise and kind
// of question in the order Moodle sorts them, every picture an SVG the
// question shows at its size, and every answer what --explain --json says
// of its graph.
TEST_F(TeacherCommandLine, GenerateMoodleQuizAgreesWithExplain)
{
    const QStringList args = {QStringLiteral("--generate"), QStringLiteral("6"),          QStringLiteral("--seed"),
                              QStringLiteral("7"),          QStringLiteral("--variants"), QStringLiteral("2"),
                              QStringLiteral("--moodle"),   QStringLiteral("--out")};
    ASSERT_EQ(program(args + QStringList{dir.filePath(QStringLiteral("q"))}).status, 0);
    ASSERT_EQ(program(args + QStringList{dir.filePath(QStringLiteral("again"))}).status, 0);
    const QByteArray xml = bytes(dir.filePath(QStringLiteral("q/quiz.xml")));
    EXPECT_EQ(bytes(dir.filePath(QStringLiteral("again/quiz.xml"))), xml);
    QString error;
    const std::vector<QuizQuestion> questions = readQuiz(xml, error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QStringList categories;
    int numerical = 0;
    static const QRegularExpression file(QStringLiteral("\\((\\d\\d)/(\\d\\d)\\.gph\\)"));
    for (const QuizQuestion& q : questions) {
        if (q.type == QStringLiteral("category")) {
            categories << q.category;
            continue;
        }
        const QRegularExpressionMatch named = file.match(q.name);
        const Ran explained = program({QStringLiteral("--explain"), QStringLiteral("--json"),
                                       dir.filePath("q/" + named.captured(1) + "/" + named.captured(2) + ".gph")});
        const QJsonObject facts = QJsonDocument::fromJson(QByteArray::fromStdString(explained.out)).object();
        expectPicture(q, facts);
        QStringList right;
        for (const auto& [fraction, text] : q.answers)
            if (fraction > 0)
                right << text;
        const QString exercise =
            QStringLiteral("$course$/top/Эйлеровы циклы и пути/Задание %1 · ").arg(named.captured(2));
        if (q.type == QStringLiteral("numerical")) {
            ++numerical;
            EXPECT_EQ(categories.last(), exercise + QStringLiteral("рёбра, пройденные дважды"));
            EXPECT_EQ(right, QStringList{
                                 QString::number(facts.value("eulerize").toObject().value("repeat").toArray().size())});
        } else if (q.name.endsWith(QStringLiteral("эйлеров цикл или путь"))) {
            static const QMap<QString, QString> said{{"cycle", "Есть эйлеров цикл"},
                                                     {"path", "Эйлерова цикла нет, но есть эйлеров путь"},
                                                     {"none", "Нет ни эйлерова цикла, ни эйлерова пути"}};
            EXPECT_EQ(categories.last(), exercise + QStringLiteral("есть ли эйлеров цикл или путь"));
            EXPECT_EQ(right, QStringList{said.value(facts.value("verdict").toString())}) << q.name.toStdString();
            EXPECT_EQ(q.answers.size(), 3);
        } else {
            EXPECT_EQ(categories.last(), exercise + QStringLiteral("нечётные вершины"));
            QStringList odd;
            for (const QJsonValue v : facts.value("odd").toArray())
                odd << QString::number(v.toInt());
            EXPECT_EQ(right, odd.isEmpty() ? QStringList{QStringLiteral("Таких вершин нет")} : odd)
                << q.name.toStdString();
        }
    }
    QStringList sorted = categories;
    sorted.sort();
    EXPECT_EQ(categories, sorted);  // Moodle lists categories of one sort order by name
    EXPECT_EQ(categories.size(), 12 + numerical / 2);
    EXPECT_GT(numerical, 0);
    EXPECT_EQ(questions.size(), static_cast<std::size_t>(categories.size() + 2 * 6 * 2 + numerical));
}

// The materials come out the same whatever the screen says, and without
// their one face they are refused whole.
TEST_F(TeacherCommandLine, GenerateIndependentOfTheDisplayAndRefusedWithoutItsFace)
{
    const QStringList args = {QStringLiteral("--generate"), QStringLiteral("2"),     QStringLiteral("--seed"),
                              QStringLiteral("7"),          QStringLiteral("--pdf"), QStringLiteral("--out")};
    ASSERT_EQ(program(args + QStringList{dir.filePath(QStringLiteral("plain"))}).status, 0);
    // Two settings by which Qt enlarges text or whole windows. A picture or page whose size
    // followed them would differ from the plain run.
    for (const auto& [name, value] : {std::pair{"QT_FONT_DPI", "144"}, std::pair{"QT_SCALE_FACTOR", "2"}}) {
        QProcessEnvironment env = ProgramEnvironment();
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        // The name of the variable serves as the output folder, so the runs do not meet in one
        // place.
        const QString out = dir.filePath(QString::fromLatin1(name));
        ASSERT_EQ(program(args + QStringList{out}, {}, {}, env).status, 0);
        for (const char* file : {"01.png", "02.png", "worksheet.pdf", "key.pdf"})
            EXPECT_EQ(bytes(out + "/" + file), bytes(dir.filePath(QStringLiteral("plain/")) + file))
                << name << " " << file;
    }
    // A font configuration that names no folders, so fontconfig finds no fonts for the child
    // process, whatever is installed.
    const QString config = text("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    QProcessEnvironment noFaces = ProgramEnvironment();
    noFaces.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    const Ran ran = program(args + QStringList{dir.filePath(QStringLiteral("none"))}, {}, {}, noFaces);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err, "grafokhod: не найден шрифт Liberation Sans (пакет fonts-liberation2): без него рисунки и листы "
                       "не сделать\n");
    // The font is checked before the set is put in place, so a refusal leaves no folder with
    // graphs but without pictures.
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("none"))).exists());
}

// ---- Help and manual ----------------------------------------------------------------

TEST(Help, RussianNamingTheProgramAndInStepWithTheManual)
{
    const Ran help = program({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    // rfind with position 0 looks at the beginning alone, so this asks whether the text starts
    // with the words.
    EXPECT_EQ(help.out.rfind("Использование: grafokhod", 0), 0u) << help.out;
    // This placeholder and the word below come from Qt's own English help, which the Russian text
    // has to replace completely.
    EXPECT_EQ(help.out.find("executable_name"), std::string::npos);
    EXPECT_EQ(help.out.find("Displays"), std::string::npos);
    // The manual page is made from this text: every option stands in it.
    QFile manual(QStringLiteral(GRAFOKHOD_MANPAGE));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(manual.readAll());
    // Also matches options that are mentioned inside a description, so an option the help refers
    // to must be in the manual as well.
    static const QRegularExpression option(QStringLiteral("(--[a-z]+)"));
    int seen = 0;
    for (auto it = option.globalMatch(QString::fromStdString(help.out)); it.hasNext(); ++seen) {
        const QString name = it.next().captured(1);
        // In the page's source a hyphen is written with a backslash before it: --cycle stands
        // there as \-\-cycle.
        EXPECT_TRUE(page.contains(QString(name).replace(QStringLiteral("-"), QStringLiteral("\\-"))))
            << name.toStdString();
    }
    // Guards the loop itself: if the pattern matched nothing, no expectation in it would have been
    // checked. Repeated mentions count again.
    EXPECT_GE(seen, 15);
}

// ---- The README's console examples ------------------------------------------------------

struct ConsoleCommand {
    std::string command;
    std::string output;
};

// The ```console blocks of the README: "$ " lines and the output under each.
std::vector<std::vector<ConsoleCommand>> consoleBlocks()
{
    // The README's path is fixed when the tests are built. A file that cannot be opened gives an
    // empty list, which the count at the start of the test turns into a failure.
    QFile readme(QStringLiteral(GRAFOKHOD_README));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    // The shortest match ends a block at the first closing fence; a greedy one would run on to the
    // last fence of the README. The option lets the dot match newlines too.
    static const QRegularExpression block(QStringLiteral("```console\\n(.*?)```"),
                                          QRegularExpression::DotMatchesEverythingOption);
    std::vector<std::vector<ConsoleCommand>> blocks;
    const QString text = QString::fromUtf8(readme.readAll());
    for (auto it = block.globalMatch(text); it.hasNext();) {
        std::vector<ConsoleCommand> commands;
        std::istringstream lines(it.next().captured(1).toStdString());
        for (std::string line; std::getline(lines, line);) {
            // Starts a new command without its "$ ". Other lines belong to the output of the
            // command before them, with the newline that getline took off put back; lines before
            // the first command are dropped.
            if (line.rfind("$ ", 0) == 0)
                commands.push_back({line.substr(2), {}});
            else if (!commands.empty())
                commands.back().output += line + "\n";
        }
        blocks.push_back(commands);
    }
    return blocks;
}

TEST(ReadmeConsole, EveryExampleGivesTheOutputShown)
{
    const auto blocks = consoleBlocks();
    // If the README changed its fences, the loop would have nothing to run and would pass, so a
    // minimum of four blocks is required.
    ASSERT_GE(blocks.size(), 4u);
    const QString binaryFolder = QFileInfo(QStringLiteral(GRAFOKHOD_BINARY)).absolutePath();
    for (const auto& commands : blocks) {
        QTemporaryDir folder;  // each block starts in a fresh folder
        // The commands of a block share the folder, so a later one can use the files an earlier
        // one wrote.
        for (const ConsoleCommand& c : commands) {
            QProcess shell;
            QProcessEnvironment env = ProgramEnvironment();
            // Puts the folder of the tested program first, so that the bare name in an example
            // finds this program and not an installed one.
            env.insert(QStringLiteral("PATH"), binaryFolder + QStringLiteral(":") + env.value(QStringLiteral("PATH")));
            shell.setProcessEnvironment(env);
            shell.setWorkingDirectory(folder.path());
            // An example shows what a terminal would show, with answers and messages in one
            // stream.
            shell.setProcessChannelMode(QProcess::MergedChannels);
            // The shell is needed for quotes, pipes and redirections in the examples. Each command
            // gets a new shell, so a cd or a variable does not carry over to the next line.
            shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromStdString(c.command)});
            ASSERT_TRUE(shell.waitForFinished(60000));
            EXPECT_EQ(shell.readAll().toStdString(), c.output) << "$ " << c.command;
        }
    }
}

}  // namespace
}  // namespace grafokhod

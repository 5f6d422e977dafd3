// The command line: argument forms, the batch modes and their exit statuses.
#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>

#include "cli/cycle_modes.h"
#include "cli/command_line.h"
#include "editing/editing.h"
#include "files/gph_file.h"
#include "render/picture.h"
#include "row_name.h"
#include "session.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// One command line and what parsing it must give. args leaves out the program's own name, which
// the test puts in front. mode and file are compared only when ok is true; in a refused row they
// have no effect on the result.
struct ParseCase {
    const char* name;
    std::vector<const char*> args;
    bool ok;
    CommandLine::Mode mode;
    // The first file of the modes that work on a single one. Explain takes a list and Generate a
    // folder, so their rows expect an empty string here: {"--explain", "a.gph", "b.gph"} gives "".
    const char* file;
};

class ParseArguments : public testing::TestWithParam<ParseCase> { };

TEST_P(ParseArguments, ModeOrError)
{
    // The parser is handed the whole argument list with the program's name first, as argv has it,
    // so the row's own arguments start at index 1.
    QStringList args{QStringLiteral("grafokhod")};
    for (const char* arg : GetParam().args)
        args << QString::fromUtf8(arg);
    QString error;
    const auto line = ParseCommandLine(args, error);
    // This has to be an ASSERT: a row that should parse and did not must stop here, before the
    // lines below read through an empty optional. The parser's own message is printed to show why.
    ASSERT_EQ(line.has_value(), GetParam().ok) << error.toStdString();
    if (!line) {
        // A refusal must give a reason, and the reason must fit on one line. The check runs on the
        // text from the parser itself, before anything is printed.
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(error.contains(QLatin1Char('\n')));
        return;
    }
    EXPECT_EQ(line->mode, GetParam().mode);
    EXPECT_EQ(line->file.toStdString(), GetParam().file);
}

// --title: spaces collapsed; a blank one refused with the reason.
TEST(ParseTitle, CollapsedOrRefused)
{
    // The list ends with --title and no value, so each case below appends its own. The case
    // without a title takes mid(0, 5), which keeps the first five of the six elements and so drops
    // --title itself.
    const QStringList generate{QStringLiteral("grafokhod"), QStringLiteral("--generate"), QStringLiteral("6"),
                               QStringLiteral("--out"),     QStringLiteral("d"),          QStringLiteral("--title")};
    QString error;
    // The value has a blank at each end, a tab between words and two blanks before the 7. The
    // outer blanks must go and each inner run, the tab included, must become one space.
    const auto line = ParseCommandLine(generate + QStringList{QStringLiteral(" Контрольная\tработа  7 ")}, error);
    ASSERT_TRUE(line) << error.toStdString();
    EXPECT_EQ(line->title, QStringLiteral("Контрольная работа 7"));
    const auto plain = ParseCommandLine(generate.mid(0, 5), error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->title, QString());
    // An empty string is still an argument in the list, so this is a title with a blank value and
    // not an option whose value is absent. The message checked next tells of the text, not of a
    // missing argument.
    EXPECT_FALSE(ParseCommandLine(generate + QStringList{QString()}, error));
    EXPECT_EQ(error, QStringLiteral("--title требует непустой текст"));
}

// The title is a QString and not UTF-8 bytes, since some rows build it from single code units or
// by repetition, such as a hundred copies of one letter.
struct TitleCase {
    const char* name;
    QString title;
    std::string error;  // "" when the title is taken
};

class ParseTitleTable : public testing::TestWithParam<TitleCase> { };

// A title that shows nothing is refused as a blank one is; a control
// character or a non-character (the question bank's XML cannot hold them,
// "PCDATA invalid Char value 27") is refused by its code; so is a title
// longer than the sheet's title row and a Moodle category's name hold.
TEST_P(ParseTitleTable, TakenOrRefusedWithTheReason)
{
    // The same string serves two checks: a refused title must leave exactly the row's message in
    // it, and a title that is taken must leave it empty.
    QString error;
    const auto line =
        ParseCommandLine({QStringLiteral("grafokhod"), QStringLiteral("--generate"), QStringLiteral("6"),
                          QStringLiteral("--out"), QStringLiteral("d"), QStringLiteral("--title"), GetParam().title},
                         error);
    EXPECT_EQ(line.has_value(), GetParam().error.empty());
    EXPECT_EQ(error.toStdString(), GetParam().error);
}

// Length is counted in characters, not in UTF-16 units: U+1D400 takes two units, so a hundred of
// them make a QString of size 200 and still pass, while 101 letters of one unit each are refused.
// A zero-width joiner is allowed inside a word, though a title of nothing but invisible characters
// is not. The literal "a\x01" "b" must stay in two pieces, because a hex escape takes every hex
// digit after it and "\x01b" would be the single character U+001B.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseTitleTable,
    testing::Values(
        TitleCase{"OnlyAZeroWidthSpace", QString(QChar(0x200B)), "--title требует непустой текст"},
        TitleCase{"InvisibleBetweenBlanks", QStringLiteral(" \u2060 \uFEFF "), "--title требует непустой текст"},
        TitleCase{"ZeroWidthJoinerInAWord", QStringLiteral("Тест\u200Dы"), ""},
        TitleCase{"Escape", QStringLiteral("Тест\x1b[31m"),
                  "--title содержит управляющий знак U+001B, которому не место ни на листе, ни в вопросах Moodle; "
                  "уберите его"},
        TitleCase{"StartOfHeading",
                  QStringLiteral("a\x01"
                                 "b"),
                  "--title содержит управляющий знак U+0001, которому не место ни на листе, ни в вопросах Moodle; "
                  "уберите его"},
        TitleCase{"NonCharacter", QStringLiteral("a\uFFFEb"),
                  "--title содержит управляющий знак U+FFFE, которому не место ни на листе, ни в вопросах Moodle; "
                  "уберите его"},
        TitleCase{"ControlOfTheSecondSet", QStringLiteral("a\u009Bb"),
                  "--title содержит управляющий знак U+009B, которому не место ни на листе, ни в вопросах Moodle; "
                  "уберите его"},
        TitleCase{"TheLongest", QString(100, QChar(0x0428)), ""},
        TitleCase{"OneTooLong", QString(101, QChar(0x0428)),
                  "--title длиннее 100 знаков (в нём 101): ни в строке над заданиями, ни в названии категории Moodle "
                  "он не поместится; сократите его"},
        TitleCase{"LettersBeyondTheFirstPlane", QString::fromUcs4(U"\U0001D400", 1).repeated(100), ""}),
    [](const auto& info) { return std::string(info.param.name); });

using M = CommandLine::Mode;
// Limits are tried from both sides where it matters: rotation 628 is taken and 629 refused, and
// seed 4294967296 is one more than 32 bits hold. "1x" shows that a number must use up its whole
// argument. For --check a single hyphen may begin a file name or a sequence ("-1.txt", "-1-2-1"),
// but "--json" in the file's place is refused. Options of Qt itself, -platform and -title, pass
// along with their values and are not taken for the file. A new row needs a unique name of letters
// and digits, since it becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseArguments,
    testing::Values(
        ParseCase{"Nothing", {}, true, M::Window, ""}, ParseCase{"OpenFile", {"g.gph"}, true, M::Window, "g.gph"},
        ParseCase{"QtPlatformOption", {"-platform", "offscreen", "g.gph"}, true, M::Window, "g.gph"},
        ParseCase{"Cycle", {"--cycle", "g.gph"}, true, M::Cycle, "g.gph"},
        ParseCase{"Trace", {"--trace", "g.gph"}, true, M::Trace, "g.gph"},
        ParseCase{"Render", {"--render", "g.gph", "out.png", "--rotation", "628"}, true, M::Render, "g.gph"},
        ParseCase{"Script", {"--script", "-"}, true, M::Script, "-"}, ParseCase{"Help", {"--help"}, true, M::Help, ""},
        ParseCase{"Version", {"--version"}, true, M::Version, ""},
        ParseCase{"CycleWithoutFile", {"--cycle"}, false, M::Window, ""},
        ParseCase{"UnknownOption", {"--bogus"}, false, M::Window, ""},
        ParseCase{"TwoFiles", {"a.gph", "b.gph"}, false, M::Window, ""},
        ParseCase{"TwoModes", {"--cycle", "a.gph", "--trace", "a.gph"}, false, M::Window, ""},
        ParseCase{"RenderWithoutOut", {"--render", "g.gph"}, false, M::Window, ""},
        ParseCase{"RotationTooLarge", {"--render", "g.gph", "o.png", "--rotation", "629"}, false, M::Window, ""},
        ParseCase{"RotationNegative", {"--render", "g.gph", "o.png", "--rotation", "-1"}, false, M::Window, ""},
        ParseCase{"RotationNotANumber", {"--render", "g.gph", "o.png", "--rotation", "1x"}, false, M::Window, ""},
        ParseCase{"RotationAlone", {"--rotation", "5"}, false, M::Window, ""},
        ParseCase{"CycleAndExtraFile", {"--cycle", "a.gph", "b.gph"}, false, M::Window, ""},
        ParseCase{"Explain", {"--explain", "a.gph", "b.gph"}, true, M::Explain, ""},
        ParseCase{"ExplainJson", {"--json", "--explain", "a.gph"}, true, M::Explain, ""},
        ParseCase{"ExplainWithoutFile", {"--explain"}, false, M::Window, ""},
        ParseCase{"CheckSequences", {"--check", "a.gph", "1 2 1", "1-2-1"}, true, M::Check, "a.gph"},
        ParseCase{"CheckStandardInput", {"--check", "a.gph", "--json"}, true, M::Check, "a.gph"},
        ParseCase{"ExportRotation", {"--export", "a.gph", "a.svg", "--rotation", "10"}, true, M::Export, "a.gph"},
        ParseCase{"ExportWithoutOut", {"--export", "a.gph"}, false, M::Window, ""},
        ParseCase{"Import", {"--import", "a.txt", "a.gph"}, true, M::Import, "a.txt"},
        ParseCase{"ImportRotation", {"--import", "a.txt", "a.gph", "--rotation", "1"}, false, M::Window, ""},
        ParseCase{"Generate",
                  {"--generate", "6", "--out", "d", "--seed", "1", "--vertices", "4-9", "--verdict", "none"},
                  true,
                  M::Generate,
                  ""},
        ParseCase{"GenerateWithoutOut", {"--generate", "6"}, false, M::Window, ""},
        ParseCase{"GenerateZero", {"--generate", "0", "--out", "d"}, false, M::Window, ""},
        ParseCase{"GenerateBadRange", {"--generate", "2", "--out", "d", "--vertices", "9-4"}, false, M::Window, ""},
        ParseCase{
            "GenerateRangeTooLarge", {"--generate", "2", "--out", "d", "--vertices", "3-100"}, false, M::Window, ""},
        ParseCase{"GenerateBadVerdict", {"--generate", "2", "--out", "d", "--verdict", "euler"}, false, M::Window, ""},
        ParseCase{
            "GenerateSeedTooLarge", {"--generate", "2", "--out", "d", "--seed", "4294967296"}, false, M::Window, ""},
        ParseCase{"JsonAlone", {"--json", "a.gph"}, false, M::Window, ""},
        ParseCase{"SeedWithExplain", {"--explain", "a.gph", "--seed", "1"}, false, M::Window, ""},
        ParseCase{"OptionTwice", {"--import", "a.txt", "--import", "b.txt", "o.gph"}, false, M::Window, ""},
        ParseCase{"FlagTwice", {"--explain", "--json", "--json", "a.gph"}, false, M::Window, ""},
        ParseCase{"GenerateVariantsPdf",
                  {"--generate", "6", "--out", "d", "--variants", "30", "--pdf"},
                  true,
                  M::Generate,
                  ""},
        ParseCase{
            "GenerateTooManyVariants", {"--generate", "6", "--out", "d", "--variants", "100"}, false, M::Window, ""},
        ParseCase{"PdfWithExplain", {"--explain", "a.gph", "--pdf"}, false, M::Window, ""},
        ParseCase{
            "GenerateTitle", {"--generate", "6", "--out", "d", "--pdf", "--title", "Зачёт"}, true, M::Generate, ""},
        ParseCase{"GenerateBlankTitle", {"--generate", "6", "--out", "d", "--title", "  "}, false, M::Window, ""},
        ParseCase{"QtTitleForTheWindow", {"-title", "Графы", "g.gph"}, true, M::Window, "g.gph"},
        ParseCase{"Fleury", {"--fleury", "a.txt", "--undirected"}, true, M::Fleury, "a.txt"},
        ParseCase{"SubdivideWithExport", {"--export", "a.txt", "a.csv", "--subdivide"}, false, M::Window, ""},
        ParseCase{"CheckOptionAsFile", {"--check", "--json", "a.gph"}, false, M::Window, ""},
        ParseCase{"CheckFileWithHyphen", {"--check", "-1.txt", "1 2 3 1"}, true, M::Check, "-1.txt"},
        ParseCase{"CheckHyphenFirst", {"--check", "a.gph", "-1-2-1", "--json"}, true, M::Check, "a.gph"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the user typed comes back in the error quoted, its control
// characters escaped: an escape sequence in an argument never reaches the
// terminal raw.
struct QuotedCase {
    const char* name;
    std::vector<const char*> args;
    // The complete message, compared as UTF-8 bytes, so a change of wording in the parser has to
    // be repeated in the table.
    const char* error;
};

class QuotedArguments : public testing::TestWithParam<QuotedCase> { };

TEST_P(QuotedArguments, ErrorQuotesTheInputEscaped)
{
    QStringList args{QStringLiteral("grafokhod")};
    for (const char* arg : GetParam().args)
        args << QString::fromUtf8(arg);
    QString error;
    // Parsing must fail before the text is looked at: a row whose arguments were accepted would
    // have no message to compare.
    ASSERT_FALSE(ParseCommandLine(args, error).has_value());
    EXPECT_EQ(error.toStdString(), GetParam().error);
}

// The arguments hold real control characters, while the expected texts hold a backslash spelled
// out: "\\x1B" is four visible characters. Newline, tab and carriage return come back in their
// short forms, and the other controls as \x with two capital hex digits, so the bell "\a" becomes
// \x07. The unknown option is quoted without its leading hyphens.
INSTANTIATE_TEST_SUITE_P(
    Table, QuotedArguments,
    testing::Values(QuotedCase{"Seed",
                               {"--generate", "2", "--out", "d", "--seed", "\x1b[31m"},
                               "начальное число «\\x1B[31m» — не число от 0 до 4294967295"},
                    QuotedCase{"Vertices",
                               {"--generate", "2", "--out", "d", "--vertices", "3\n-9"},
                               "число вершин «3\\n-9» — не промежуток A-B при 3 ≤ A ≤ B ≤ 99"},
                    QuotedCase{"Verdict",
                               {"--generate", "2", "--out", "d", "--verdict", "\a"},
                               "вид «\\x07» — не cycle, path, none или mixed"},
                    QuotedCase{
                        "ExtraArgument", {"--cycle", "a.gph", "\x1b]0;x\x07"}, "лишний аргумент «\\x1B]0;x\\x07»"},
                    QuotedCase{"UnknownOption", {"--bo\tgus"}, "неизвестный параметр «bo\\tgus»"},
                    QuotedCase{"WordLength", {"--de-bruijn", "2", "\r"}, "длина слов «\\r» — не число от 2 до 99"}),
    [](const auto& info) { return std::string(info.param.name); });

// Graph files made in a temporary folder.
class GraphFiles : public Session {
protected:
    // Writes a graph of count vertices, numbered from 1, and returns the path of the file. Each
    // pair sets one cell only; the mirrored cell stays as it was, so {1, 2} is stored once and not
    // as two edges. count is narrowed to one byte and has to lie between 0 and 255.
    std::string write(const std::string& name, int count, std::initializer_list<std::pair<int, int>> edges)
    {
        GraphFile file;
        file.count = static_cast<std::uint8_t>(count);
        for (const auto& [from, to] : edges)
            file.Cell(to, from) = 1;  // a 1 in column "to", row "from"
        const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
        WriteGraphFile(path, file);
        return path;
    }
    // The folder goes away with the fixture object. GoogleTest makes a new one for each test, so
    // tests can reuse names such as g.gph without meeting each other's files.
    QTemporaryDir dir;
};

// What one call of RunCycle leaves behind: its status and both streams, kept apart so that a
// warning cannot hide in the sequence.
struct Cycled {
    int status;
    std::string out;
    std::string err;
};

// Calls RunCycle inside the test process with a CommandLine filled in by hand. ParseCommandLine
// takes no part, so only the mode and the file are set and the other fields keep their defaults.
Cycled cycle(const std::string& path, bool trace = false)
{
    std::ostringstream out, err;
    CommandLine line;
    line.mode = trace ? CommandLine::Mode::Trace : CommandLine::Mode::Cycle;
    line.file = QString::fromStdString(path);
    const int status = RunCycle(line, out, err);
    return {status, out.str(), err.str()};
}

struct CycleCase {
    const char* name;
    int count;  // -1: no file at all
    std::vector<std::pair<int, int>> edges;
    int status;
    const char* out;
    const char* err;  // null: not checked
};

// GraphFiles already is a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in testing::Test a second time.
class CycleStatus : public GraphFiles, public testing::WithParamInterface<CycleCase> { };

TEST_P(CycleStatus, SequenceWarningOrError)
{
    const CycleCase& c = GetParam();
    std::string path = dir.filePath(QStringLiteral("g.gph")).toStdString();
    // With -1 the path is passed on but nothing is written there, which is how the row for a
    // missing file works. The test also keeps -1 away from the cast, which would turn it into 255.
    if (c.count >= 0) {
        GraphFile file;
        file.count = static_cast<std::uint8_t>(c.count);
        for (const auto& [from, to] : c.edges)
            file.Cell(to, from) = 1;  // a 1 in column "to", row "from"
        WriteGraphFile(path, file);
    }
    const Cycled result = cycle(path);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    if (c.err) {
        EXPECT_EQ(result.err, c.err);
    }
}

// Status 1 still comes with a sequence: the single edge 1-2 prints "2 1" and the warning, and of
// two separate triangles only the one with vertex 1 is walked. Vertices are printed as they leave
// the stack, so the walk 1 2 3 1 comes out as "1 3 2 1". A graph without vertices gives an empty
// line and status 0, and only the unreadable path gives 2.
INSTANTIATE_TEST_SUITE_P(
    Table, CycleStatus,
    testing::Values(CycleCase{"Road", 3, {{1, 2}, {2, 3}, {3, 1}}, 0, "1 3 2 1\n", ""},
                    CycleCase{"OddDegree", 2, {{1, 2}}, 1, "2 1\n", "Данный граф не является Элеровым\n"},
                    CycleCase{
                        "TwoPieces", 6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}, 1, "1 3 2 1\n", nullptr},
                    CycleCase{"NoVertex", 0, {}, 0, "\n", nullptr},
                    CycleCase{"MissingFile", -1, {}, 2, "", "File not found.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every vertex of this graph has degree 4, so one round covers all ten edges. The window and the
// command line must choose the same one out of the many possible.
TEST_F(GraphFiles, CycleMatchesTheWindowAfterOpening)
{
    const std::string path =
        write("k5.gph", 5, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}});
    const QJsonObject s = run("answer " + path + "\nmenu N2\nclick Button3\n");
    std::string listed;
    // Ten edges make a sequence of eleven vertices, in cells 0 to 10 of the first row. They are
    // joined by single spaces to match the printed line.
    for (int c = 0; c < 11; ++c)
        listed += (c ? " " : "") + form->Workspace().StringGrid2.Cell(c, 0);
    EXPECT_EQ(cycle(path).out, listed + "\n");
    EXPECT_EQ(messages(s), "");
}

TEST_F(GraphFiles, TraceOfTwoTrianglesStepsBack)
{
    // Two triangles share vertex 1. The walk closes the first, 1 2 3 1, and steps back, writing 1
    // 3 2, until the stack holds only 1, which still has unused edges. It then goes round 4 and 5
    // and empties the stack, adding 1 5 4 1: seven vertices for six edges.
    const Cycled traced = cycle(write("two.gph", 5, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}}), true);
    EXPECT_EQ(traced.status, 0);
    std::vector<std::string> lines;
    std::istringstream in(traced.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // A header, one row per step of the walk, then the sequence.
    ASSERT_GE(lines.size(), 3u);
    // The lengths are in bytes: the Cyrillic word takes two per letter, so the prefix is measured
    // with size() and not written as 6.
    EXPECT_EQ(lines.front().substr(0, std::string("Проход").size()), "Проход");
    EXPECT_EQ(lines.back(), "1 3 2 1 5 4 1");
    EXPECT_EQ(lines[1], "старт   начало     1 (1,2)  2        1       1 2");
    EXPECT_EQ(lines[5], "3       из стека   —        1        1       1      1 3 2");
    EXPECT_EQ(lines[lines.size() - 2], "7       из стека   —                         —      1 3 2 1 5 4 1");
}

TEST_F(GraphFiles, RenderIsTheWindowsPicture)
{
    // The graph brings together a square, numbers of two digits, a loop at 11 and vertices without
    // edges, so that the comparison covers each kind of drawing.
    const std::string path = write("square.gph", 12, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {10, 12}, {11, 11}});
    // The two ends of the allowed range and a value inside it. The slider is set before the file
    // is opened, so the window draws with the same rotation that WorkspaceFromFile is given.
    for (const int rotation : {0, 100, 628}) {
        run("slide " + std::to_string(rotation) + "\nanswer " + path + "\nmenu N2\n");
        const QImage window = form->Image1->Picture();
        const QImage rendered = RenderGraph(WorkspaceFromFile(ReadGraphFile(path), rotation));
        EXPECT_EQ(rendered, window) << "rotation " << rotation;
    }
}

// The program as a process.
struct ProcessCase {
    const char* name;
    std::vector<const char*> args;
    int status;
};

class ProgramArguments : public testing::TestWithParam<ProcessCase> { };

TEST_P(ProgramArguments, ExitStatusAndOneLineError)
{
    QProcess process;
    QStringList args;
    for (const char* arg : GetParam().args)
        args << QString::fromUtf8(arg);
    QProcessEnvironment env = ProgramEnvironment();
    env.remove(QStringLiteral("DISPLAY"));  // a window would fail to open
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(GRAFOKHOD_BINARY), args);
    // The wait is limited to a minute, so a program that hangs fails the test and does not block
    // the run.
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), GetParam().status);
    const QString err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    // The text was trimmed above, so the newline that ends the message is not counted and any
    // newline left means a second line.
    if (GetParam().status == 2) {
        EXPECT_EQ(err.count(QLatin1Char('\n')), 0) << err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramArguments,
    testing::Values(ProcessCase{"Help", {"--help"}, 0}, ProcessCase{"Version", {"--version"}, 0},
                    ProcessCase{"UnknownOption", {"--bogus"}, 2}, ProcessCase{"MissingFileName", {"--trace"}, 2},
                    ProcessCase{"BadRotation", {"--render", "a.gph", "b.png", "--rotation", "x"}, 2},
                    ProcessCase{"MissingFile", {"--cycle", "/nonexistent/g.gph"}, 2},
                    ProcessCase{"RenderMissingFile", {"--render", "/nonexistent/g.gph", "/tmp/x.png"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grafokhod

#include <sys/resource.h>

namespace grafokhod {
namespace {

// A save that fails midway: the program runs under a file-size limit below
// the file's size, so its write stops after 1,000 bytes.
TEST(FaultInjectedSave, FailedWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("old.gph"));
    {
        // The block closes the file before the program starts, so the old content is on disk and
        // not in this object's buffer.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older graph");
    }
    QProcess process;
    process.setProcessEnvironment(ProgramEnvironment());
    // The modifier runs in the child process before the program is loaded, and limits survive
    // exec, so the test process itself keeps writing freely. Writing on past the limit raises
    // SIGXFSZ, which by default ends a process; the exit status 0 required below rules that out
    // too. Output through a pipe is not subject to the limit.
    process.setChildProcessModifier([] {
        struct rlimit limit {
            1000, 1000
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(QStringLiteral(GRAFOKHOD_BINARY), {QStringLiteral("--script"), QStringLiteral("-")});
    // The script makes a graph of three vertices with one edge, names the old file as the answer
    // to the save dialog, saves, and dumps the state as JSON. The answer has to come before the
    // menu command that asks for it.
    process.write(("set Edit1 3\nclick Button6\nset Edit2 1\nset Edit3 2\nclick Button7\nanswer " +
                   target.toStdString() + "\nmenu N3\ndump\n")
                      .c_str());
    // With "-" the script is read from standard input, so the channel must be closed for the
    // program to see the end of it and leave.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QJsonObject state = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    const QJsonArray shown = state.value(QStringLiteral("Messages")).toArray();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).toObject().value(QStringLiteral("Text")).toString().toStdString(), "Disk full.");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll().toStdString(), "an older graph");
    // Hidden entries are listed as well, since a temporary file whose name begins with a dot would
    // otherwise be missed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("old.gph")});
}

}  // namespace
}  // namespace grafokhod

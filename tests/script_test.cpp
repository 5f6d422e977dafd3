// Script mode: the documented examples, and the program run as a process.
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sstream>

#include "session.h"
#include "row_name.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// A status of -1 means that the program did not end by a normal exit.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs the program on script text given on standard input, with no platform
// named, so script mode picks the offscreen one itself.
Outcome runProgram(const QString& script)
{
    QProcess process;
    process.setProcessEnvironment(ProgramEnvironment());
    process.start(QStringLiteral(GRAFOKHOD_BINARY), {QStringLiteral("--script"), QStringLiteral("-")});
    process.write(script.toUtf8());
    // Closing the channel gives the program the end of its input; without it a script read from
    // standard input would go on waiting for more lines.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    // After a crash the exit code means nothing, so it is replaced by -1, which no test here
    // expects.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The message is looked for inside standard error and needn't be the whole of it.
struct MalformedCase {
    const char* name;
    const char* script;
    const char* message;
};

class MalformedLine : public testing::TestWithParam<MalformedCase> { };

TEST_P(MalformedLine, StopsWithStatusTwo)
{
    // The added dump line is a probe: it would write to standard output if the run went on past
    // the malformed line, so an empty output shows that it stopped there.
    const Outcome outcome = runProgram(QString::fromUtf8(GetParam().script) + QStringLiteral("\ndump\n"));
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(outcome.err.contains(QString::fromUtf8(GetParam().message))) << outcome.err.toStdString();
    EXPECT_EQ(outcome.out, QString()) << "nothing after the malformed line runs";
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedLine,
    testing::Values(MalformedCase{"UnknownAction", "frobnicate", "script line 1: unknown action 'frobnicate'"},
                    MalformedCase{"UnknownButton", "click Button11", "script line 1: unknown control 'Button11'"},
                    MalformedCase{"UnknownField", "set Edit4 7", "script line 1: unknown control 'Edit4'"},
                    MalformedCase{"UnknownMenu", "menu N1", "script line 1: unknown control 'N1'"},
                    MalformedCase{"NotANumber", "move 10 x", "script line 1: 'x' is not a number"},
                    MalformedCase{"PlusSign", "move +10 5", "script line 1: '+10' is not a number"},
                    MalformedCase{"MissingArgument", "move 10", "script line 1: missing argument"},
                    MalformedCase{"StepWithoutWhere", "step", "script line 1: missing argument"},
                    MalformedCase{"StepSideways", "step sideways", "script line 1: 'sideways' is not a number"},
                    MalformedCase{"StateOfNoWindow", "state main", "script line 1: unknown window 'main'"},
                    MalformedCase{"StateWithoutWindow", "state", "script line 1: missing argument"},
                    MalformedCase{"MissingName", "click", "script line 1: missing argument"},
                    MalformedCase{"MissingPath", "image", "script line 1: missing argument"},
                    MalformedCase{"SliderRange", "slide 629", "script line 1: "},
                    MalformedCase{"NoSuchTab", "tab 3", "script line 1: "},
                    MalformedCase{"UnknownMouseButton", "up 1 2 side", "script line 1: "},
                    MalformedCase{"CountsSkippedLines", "# a comment\n\n   \nclick Button3\nclick Nope",
                                  "script line 5: unknown control 'Nope'"},
                    // A file a line names that cannot be written ends the run as a malformed line does.
                    MalformedCase{"DumpOntoAFullDisk", "dump /dev/full",
                                  "script line 1: cannot write '/dev/full': No space left on device"},
                    MalformedCase{"StateOntoAFullDisk", "state check /dev/full",
                                  "script line 1: cannot write '/dev/full': No space left on device"},
                    MalformedCase{"ImageOntoAFullDisk", "image /dev/full",
                                  "script line 1: cannot write '/dev/full': No space left on device"},
                    MalformedCase{"GrabOntoAFullDisk", "grab /dev/full player",
                                  "script line 1: cannot write '/dev/full': No space left on device"},
                    MalformedCase{"DumpIntoNoFolder", "dump /nowhere/state.json",
                                  "script line 1: cannot write '/nowhere/state.json': No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike MalformedCase, this one holds the exact error text with its line end, so anything extra
// written to standard error fails the row.
struct EchoCase {
    const char* name;
    std::string line;
    std::string err;  // the whole of standard error
};

class EchoedLine : public testing::TestWithParam<EchoCase> { };

// What a malformed line holds is echoed shortened with "…" and with its
// control characters escaped, as the command line quotes input: a line of
// megabytes is not written back whole, nor a terminal's escape raw.
TEST_P(EchoedLine, ShortAndSafe)
{
    const Outcome outcome = runProgram(QString::fromStdString(GetParam().line) + QStringLiteral("\n"));
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err.toStdString(), GetParam().err);
}

// At most 40 characters of the word are kept before the "…". In LongControlName these are the 6 of
// "Button" and 34 of the 100 ones. The escape row is short enough to stay whole: its one control
// byte turns into the four characters \x1B and the rest, [2J, is kept as it is.
INSTANTIATE_TEST_SUITE_P(
    Table, EchoedLine,
    testing::Values(EchoCase{"HugeUnknownAction", std::string(10000000, 'x'),
                             "script line 1: unknown action '" + std::string(40, 'x') + "…'\n"},
                    EchoCase{"LongControlName", "click Button" + std::string(100, '1'),
                             "script line 1: unknown control 'Button" + std::string(34, '1') + "…'\n"},
                    EchoCase{"EscapeInANumber", "move 1 \x1b[2J", "script line 1: '\\x1B[2J' is not a number\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptProcess, RunsOffscreenAndEndsAtExit)
{
    // "menu N5" is the item Выход, so the dump after it would fill standard output only if the
    // script ran on.
    const Outcome outcome = runProgram(QStringLiteral("set Edit1 2\nclick Button6\nmenu N5\ndump\n"));
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(outcome.out, QString()) << "lines after Выход do not run";
}

TEST(ScriptProcess, DumpFileImageAndGrab)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dump = dir.filePath(QStringLiteral("state.json"));
    const QString image = dir.filePath(QStringLiteral("surface.png"));
    const QString grab = dir.filePath(QStringLiteral("window.png"));
    // The tab is chosen before the dump, so that ActivePage 1 in the file shows the dump reflects
    // earlier lines and not the start state. All three files go into the temporary folder, which
    // is removed with dir at the end of the test.
    const Outcome outcome =
        runProgram(QStringLiteral("set Edit1 3\nclick Button6\ntab 1\ndump ") + dump + QStringLiteral("\nimage ") +
                   image + QStringLiteral("\ngrab ") + grab + QStringLiteral("\n"));
    ASSERT_EQ(outcome.status, 0) << outcome.err.toStdString();
    QFile file(dump);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(state.value(QStringLiteral("VertexCount")).toInt(), 3);
    EXPECT_EQ(state.value(QStringLiteral("ActivePage")).toInt(), 1);
    const QImage surface(image);
    EXPECT_EQ(surface.size(), QSize(601, 297));
    // The mask drops the alpha byte, so only red, green and blue are compared with black.
    EXPECT_EQ(surface.pixel(0, 0) & 0xFFFFFF, 0u);
    // The pixel lies 10 to the left of the vertex's centre: 399 - 10 = 389.
    EXPECT_EQ(surface.pixel(389, 150) & 0xFFFFFF, 0u) << "the rim of vertex 3 at (399, 150)";
    EXPECT_GE(QImage(grab).width(), 614);
}

// ---- The documented examples ----------------------------------------------

// Pairs of (script, expected dump) from the README's ```script and ```json blocks.
std::vector<std::pair<std::string, QJsonObject>> documentedExamples()
{
    QFile readme(QStringLiteral(GRAFOKHOD_README));
    // An unreadable README gives an empty list here, which ThereAreSome then reports as a failure.
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(readme.readAll());
    // The lazy groups end at the nearest closing fence, so one match can't swallow several
    // examples. The dot has to match line ends as well, since scripts and dumps run over many
    // lines. Only white space may stand between the two blocks, so a script block with other text
    // after it is not taken as an example.
    static const QRegularExpression pair(QStringLiteral("```script\\n(.*?)```\\s*```json\\n(.*?)```"),
                                         QRegularExpression::DotMatchesEverythingOption);
    std::vector<std::pair<std::string, QJsonObject>> examples;
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        // A block that doesn't parse as a JSON object becomes an empty object instead of being
        // dropped.
        examples.emplace_back(match.captured(1).toStdString(),
                              QJsonDocument::fromJson(match.captured(2).toUtf8()).object());
    }
    return examples;
}

TEST(DocumentedExamples, ThereAreSome)
{
    // A change to the README's fences that stops the pattern from matching would leave too few
    // examples to test, and this check makes that visible.
    EXPECT_GE(documentedExamples().size(), 2u);
}

// Session already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DocumentedExample : public Session, public testing::WithParamInterface<int> { };

TEST_P(DocumentedExample, GivesTheDumpShown)
{
    const auto examples = documentedExamples();
    // The examples are read anew for each row, and the index is checked before it is used on them.
    ASSERT_LT(static_cast<std::size_t>(GetParam()), examples.size());
    const auto& [script, expected] = examples[static_cast<std::size_t>(GetParam())];
    std::istringstream in(script);
    std::ostringstream out, err;
    // The script runs inside the test process, on the fixture's own windows, and not through
    // runProgram.
    ASSERT_EQ(RunScript(in, *form, *help, boxes, out, err), 0) << err.str();
    std::string last, line;
    std::istringstream lines(out.str());
    // A script may write several lines, and the README shows the state after the last, so the loop
    // keeps only that one. Both sides are compared as parsed objects, which makes the README's
    // indentation and key order irrelevant.
    while (std::getline(lines, line))
        last = line;
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(last)).object(), expected) << script;
}

// One row for every example the README holds, counted from the README itself.
INSTANTIATE_TEST_SUITE_P(Readme, DocumentedExample, testing::Range(0, static_cast<int>(documentedExamples().size())));

// Every menu item the README's table names for `menu` is one a script can
// choose ("Выход" last, since it ends the run).
TEST_F(Session, EveryMenuItemOfTheReadmeTableIsChosen)
{
    QFile readme(QStringLiteral(GRAFOKHOD_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    // The row is found by its first cell, and the group takes the rest of that line only, so names
    // in other rows of the table don't count.
    static const QRegularExpression row(QStringLiteral("\n\\| `menu NAME` \\|([^\n]*)"));
    const QRegularExpressionMatch found = row.match(QString::fromUtf8(readme.readAll()));
    ASSERT_TRUE(found.hasMatch());
    static const QRegularExpression name(QStringLiteral("`(N\\d+)`"));
    std::string script;
    QStringList names;
    for (auto it = name.globalMatch(found.captured(1)); it.hasNext();)
        names << it.next().captured(1);
    // The count includes N5, which is taken out on the next line and put back at the end of the
    // script; in its table position it would end the run before the items after it were tried.
    EXPECT_EQ(names.size(), 12) << names.join(' ').toStdString();
    names.removeAll(QStringLiteral("N5"));
    for (const QString& item : names)
        script += "menu " + item.toStdString() + "\n";
    std::istringstream in(script + "menu N5\n");
    std::ostringstream out, err;
    // An unknown item would end the run with another status and a message, so both are checked.
    EXPECT_EQ(RunScript(in, *form, *help, boxes, out, err), 0);
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace grafokhod

// The program and its GUI module: the forms that draw nothing answer alike
// with or without the module and without Qt GUI; the others find the module
// beside the program or where it is installed, and say in one line when it
// is missing.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "exchange/exchange.h"
#include "files/gph_file.h"
#include "row_name.h"
#include "session.h"
#include "wording/phrases.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

struct Ran {
    int status = -1;
    std::string out, err;
};

Ran runProgram(const QString& program, const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    process.setProcessEnvironment(ProgramEnvironment());
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// The program copied into folder at programPath, with the module where the
// installation puts it when installed is set, else beside the program when
// beside is set; returns the copy's path.
QString placeProgram(const QTemporaryDir& folder, const QString& programPath, bool beside, bool installed)
{
    const QString program = QDir(folder.path()).canonicalPath() + QLatin1Char('/') + programPath;
    const QString programFolder = QFileInfo(program).path();
    QDir().mkpath(programFolder);
    EXPECT_TRUE(QFile::copy(QStringLiteral(GRAFOKHOD_BINARY), program));
    const QString moduleFolder =
        beside ? programFolder : QDir::cleanPath(programFolder + QStringLiteral("/" GRAFOKHOD_GUI_FROM_PROGRAM));
    if (beside || installed) {
        QDir().mkpath(moduleFolder);
        EXPECT_TRUE(
            QFile::copy(QStringLiteral(GRAFOKHOD_GUI_PATH), moduleFolder + QStringLiteral("/" GRAFOKHOD_GUI_MODULE)));
    }
    return program;
}

struct PlacementCase {
    const char* name;
    const char* program;
    bool beside, installed;
};

class GuiModulePlacement : public testing::TestWithParam<PlacementCase> { };

// Script mode runs through the module wherever it was put; without it, one
// line names both places it was looked for.
TEST_P(GuiModulePlacement, ScriptModeFindsTheModuleOrSaysWhereItLooked)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program =
        placeProgram(folder, QString::fromUtf8(GetParam().program), GetParam().beside, GetParam().installed);
    const Ran scripted = runProgram(program, {QStringLiteral("--script"), QStringLiteral("-")}, "set Edit1 3\ndump\n");
    if (GetParam().beside || GetParam().installed) {
        EXPECT_EQ(scripted.status, 0) << scripted.err;
        EXPECT_NE(scripted.out.find("\"Edit1\""), std::string::npos) << scripted.out;
        return;
    }
    const std::string programFolder = QFileInfo(program).path().toStdString();
    const std::string installedFolder =
        QDir::cleanPath(QFileInfo(program).path() + QStringLiteral("/" GRAFOKHOD_GUI_FROM_PROGRAM)).toStdString();
    EXPECT_EQ(scripted.status, 2);
    EXPECT_EQ(scripted.err, "grafokhod: не найдена часть программы с окнами и рисунками: нет ни " + programFolder +
                                "/" GRAFOKHOD_GUI_MODULE ", ни " + installedFolder + "/" GRAFOKHOD_GUI_MODULE "\n");
}

INSTANTIATE_TEST_SUITE_P(Table, GuiModulePlacement,
                         testing::Values(PlacementCase{"BesideTheProgram", "build/grafokhod", true, false},
                                         PlacementCase{"Installed", "usr/bin/grafokhod", false, true},
                                         PlacementCase{"Missing", "usr/bin/grafokhod", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CutCase {
    const char* name;
    qint64 size;  // bytes of the module kept; -1: one byte short of its last loaded segment's end
};

// Where the module's last segment that the loader maps ends, as readelf lists its program headers.
qint64 loadedEnd(const QString& module)
{
    const Ran read = runProgram(QStringLiteral("readelf"), {QStringLiteral("-lW"), module});
    qint64 end = 0;
    for (const QString& line : QString::fromStdString(read.out).split(QLatin1Char('\n'))) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() > 4 && fields[0] == QStringLiteral("LOAD"))
            end = std::max(end, fields[1].toLongLong(nullptr, 16) + fields[4].toLongLong(nullptr, 16));
    }
    EXPECT_GT(end, 0) << read.out;
    return end;
}

class CutGuiModule : public testing::TestWithParam<CutCase> { };

// A module cut short, as an interrupted copy or installation leaves it, is
// refused before it is mapped (mapped, its first read past the end would end
// the program with SIGBUS): one line, status 2.
TEST_P(CutGuiModule, IsRefusedInOneLine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = placeProgram(folder, QStringLiteral("build/grafokhod"), true, false);
    const QString module = QFileInfo(program).path() + QStringLiteral("/" GRAFOKHOD_GUI_MODULE);
    const qint64 size = GetParam().size >= 0 ? GetParam().size : loadedEnd(module) - 1;
    ASSERT_TRUE(QFile::resize(module, size));
    const Ran scripted = runProgram(program, {QStringLiteral("--script"), QStringLiteral("-")}, "dump\n");
    EXPECT_EQ(scripted.status, 2);
    EXPECT_EQ(scripted.out, "");
    EXPECT_EQ(scripted.err,
              "grafokhod: " + module.toStdString() +
                  ": не удалось загрузить часть программы с окнами и рисунками: файл обрезан (в нём только " +
                  CountOf(size, "байт", "байта", "байт") +
                  ") — видимо, копирование или установка прервались; установите "
                  "программу заново\n");
}

INSTANTIATE_TEST_SUITE_P(Table, CutGuiModule,
                         testing::Values(CutCase{"InTheElfHeader", 10}, CutCase{"AfterTheHeader", 64},
                                         CutCase{"InTheFirstSegment", 1000}, CutCase{"InTheLastSegment", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LeanCase {
    const char* name;
    std::vector<const char*> args;  // "G" stands for a graph file, "T" for an edge list, "O" for an output
};

class FormsWithoutGui : public testing::TestWithParam<LeanCase> { };

// Every form that draws nothing gives the same status, output and messages
// from a program without its GUI module as from the built program.
TEST_P(FormsWithoutGui, AnswerAsTheBuiltProgramDoes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString lone = placeProgram(folder, QStringLiteral("bin/grafokhod"), false, false);
    const QString graph = folder.filePath(QStringLiteral("two-triangles.gph"));
    WriteGraphFile(graph.toStdString(), StoreGraph(5, {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}, {3, 5}}));
    const QString edges = folder.filePath(QStringLiteral("path.txt"));
    QFile text(edges);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("a b\nb c\n");
    text.close();
    const QString output = folder.filePath(QStringLiteral("out.gph"));
    const QString names = folder.filePath(QStringLiteral("out.names.csv"));
    // A run's result, with the files it wrote (read, then removed for the next run).
    const auto run = [&](const QString& program, std::string& written) {
        QStringList args;
        for (const char* arg : GetParam().args)
            args << (arg == std::string("G")   ? graph
                     : arg == std::string("T") ? edges
                     : arg == std::string("O") ? output
                                               : QString::fromUtf8(arg));
        const Ran ran = runProgram(program, args, "1 2 3 1\n");
        for (const QString& file : {output, names}) {
            QFile bytes(file);
            if (bytes.open(QIODevice::ReadOnly))
                written += bytes.readAll().toStdString() + '\0';
            QFile::remove(file);
        }
        return ran;
    };
    std::string builtFiles, aloneFiles;
    const Ran built = run(QStringLiteral(GRAFOKHOD_BINARY), builtFiles);
    const Ran alone = run(lone, aloneFiles);
    EXPECT_EQ(aloneFiles, builtFiles);
    EXPECT_EQ(alone.status, built.status);
    EXPECT_EQ(alone.out, built.out);
    EXPECT_EQ(alone.err, built.err);
    EXPECT_EQ(alone.err.find("часть программы с окнами"), std::string::npos) << alone.err;
}

INSTANTIATE_TEST_SUITE_P(Table, FormsWithoutGui,
                         testing::Values(LeanCase{"Help", {"--help"}}, LeanCase{"Version", {"--version"}},
                                         LeanCase{"BadOption", {"--bogus"}}, LeanCase{"Cycle", {"--cycle", "G"}},
                                         LeanCase{"Trace", {"--trace", "G"}},
                                         LeanCase{"Explain", {"--explain", "G", "T"}},
                                         LeanCase{"ExplainJson", {"--explain", "--json", "G"}},
                                         LeanCase{"CheckOnStandardInput", {"--check", "G"}},
                                         LeanCase{"Fleury", {"--fleury", "G"}},
                                         LeanCase{"Import", {"--import", "T", "O"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The libraries the loader maps before main: the program none of Qt GUI or
// Widgets, the module both.
TEST(ProgramLibraries, OnlyTheGuiModuleNeedsQtGui)
{
    const auto needed = [](const char* file) {
        const Ran read = runProgram(QStringLiteral("readelf"), {QStringLiteral("-d"), QString::fromUtf8(file)});
        EXPECT_EQ(read.status, 0) << read.err;
        return read.out;
    };
    const std::string program = needed(GRAFOKHOD_BINARY);
    EXPECT_NE(program.find("[libQt6Core.so.6]"), std::string::npos) << program;
    EXPECT_EQ(program.find("[libQt6Gui.so.6]"), std::string::npos) << program;
    EXPECT_EQ(program.find("[libQt6Widgets.so.6]"), std::string::npos) << program;
    const std::string module = needed(GRAFOKHOD_GUI_PATH);
    EXPECT_NE(module.find("[libQt6Widgets.so.6]"), std::string::npos) << module;
}

}  // namespace
}  // namespace grafokhod

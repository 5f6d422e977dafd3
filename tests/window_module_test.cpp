// The program and its window module: the batch forms answer without the
// module and without Qt GUI; the window forms find the module beside the
// program or where it is installed, and say so in one line when it is missing.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

#include "files/gph_file.h"
#include "exchange/exchange.h"
#include "row_name.h"
#include "session.h"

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

// The program copied to folder/programPath, and the module to folder/modulePath
// unless that is empty.
QString placeProgram(const QTemporaryDir& folder, const QString& programPath, const QString& modulePath)
{
    const QString program = folder.filePath(programPath);
    QDir().mkpath(QFileInfo(program).path());
    EXPECT_TRUE(QFile::copy(QStringLiteral(GRAFOKHOD_BINARY), program));
    if (!modulePath.isEmpty()) {
        const QString module = folder.filePath(modulePath);
        QDir().mkpath(QFileInfo(module).path());
        EXPECT_TRUE(QFile::copy(QStringLiteral(GRAFOKHOD_WINDOW_MODULE), module));
    }
    return program;
}

struct PlacementCase {
    const char* name;
    const char* program;
    const char* module;  // empty: no module
};

class ModulePlacement : public testing::TestWithParam<PlacementCase> { };

// Script mode needs the module; --explain answers with or without it.
TEST_P(ModulePlacement, WindowFormsFindTheModuleBatchFormsNeedNone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program =
        placeProgram(folder, QString::fromUtf8(GetParam().program), QString::fromUtf8(GetParam().module));
    const std::string graph = folder.filePath(QStringLiteral("triangle.gph")).toStdString();
    WriteGraphFile(graph, StoreGraph(3, {{1, 2}, {2, 3}, {1, 3}}));

    const Ran explained = runProgram(program, {QStringLiteral("--explain"), QString::fromStdString(graph)});
    EXPECT_EQ(explained.status, 0) << explained.err;
    EXPECT_NE(explained.out.find("Ответ: эйлеров цикл есть"), std::string::npos) << explained.out;

    const Ran scripted = runProgram(program, {QStringLiteral("--script"), QStringLiteral("-")}, "click Button6\n");
    if (*GetParam().module) {
        EXPECT_EQ(scripted.status, 0) << scripted.err;
        return;
    }
    const std::string expected =
        "grafokhod: не удалось загрузить окна программы: " + QFileInfo(program).path().toStdString() +
        "/../lib/grafokhod/grafokhod-windows.so: cannot open shared object file: No "
        "such file or directory\n";
    EXPECT_EQ(scripted.status, 2);
    EXPECT_EQ(scripted.err, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModulePlacement,
    testing::Values(PlacementCase{"BesideTheProgram", "build/grafokhod", "build/grafokhod-windows.so"},
                    PlacementCase{"Installed", "usr/bin/grafokhod", "usr/lib/grafokhod/grafokhod-windows.so"},
                    PlacementCase{"Missing", "usr/bin/grafokhod", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The libraries the loader maps before main: the program none of Qt GUI or
// Widgets, the module both.
TEST(ProgramLibraries, OnlyTheModuleNeedsQtGui)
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
    const std::string module = needed(GRAFOKHOD_WINDOW_MODULE);
    EXPECT_NE(module.find("[libQt6Widgets.so.6]"), std::string::npos) << module;
}

}  // namespace
}  // namespace grafokhod

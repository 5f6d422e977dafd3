// The program's GUI part: the main window with the hidden help window (the
// message loop, or a script replayed at it), and --render, --export and
// --generate, which draw on the offscreen platform. Built as a module the
// program loads only for these forms.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <fstream>
#include <iostream>
#include <optional>
#include <random>

#include "gui_main.h"
#include "cli/command_line.h"
#include "cli/export_mode.h"
#include "cli/generate_mode.h"
#include "cli/render_mode.h"
#include "script/script_mode.h"
#include "ui/help/form2.h"
#include "ui/main/application.h"
#include "ui/main/form1.h"
#include "ui/style/style.h"

namespace {

// Without a display, Qt says on every window what the offscreen platform
// cannot do, and that it has no runtime folder; none of it matters to a
// script or a picture.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && type != QtCriticalMsg &&
        (message.startsWith(QStringLiteral("This plugin does not support")) ||
         message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))))
        return;
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << std::endl;
}

// For the modes that draw without a window: the offscreen platform, quietly.
// Returns argc, for the application object.
int& offscreenArguments(int& argc)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreen);
    return argc;
}

int runScript(const QString& path, grafokhod::TForm1& form1, grafokhod::TForm2& form2, grafokhod::ScriptBoxes& boxes)
{
    if (path == QStringLiteral("-"))
        return grafokhod::RunScript(std::cin, form1, form2, boxes, std::cout, std::cerr);
    std::ifstream file(QFile::encodeName(path).toStdString());
    if (!file) {
        std::cerr << "grafokhod: " << path.toStdString() << ": не удалось прочитать сценарий" << std::endl;
        return 2;
    }
    return grafokhod::RunScript(file, form1, form2, boxes, std::cout, std::cerr);
}

// The forms that draw pictures without a window: an application object on
// the offscreen platform for the fonts.
int runDrawingMode(const grafokhod::CommandLine& line, int argc, char** argv)
{
    using Mode = grafokhod::CommandLine::Mode;
    // Only a picture needs the font, and so an application object.
    std::optional<QGuiApplication> gui;
    if (line.mode != Mode::Export ||
        QFileInfo(line.output).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0)
        gui.emplace(offscreenArguments(argc), argv);
    if (line.mode == Mode::Render)
        return grafokhod::RunRender(line, std::cerr);
    if (line.mode == Mode::Export)
        return grafokhod::RunExport(line, std::cerr);
    const unsigned seed = line.seed.value_or(std::random_device{}());
    return grafokhod::RunGenerate(line, seed, std::cerr, !line.seed);
}

// Script mode needs no display: the offscreen platform unless one is named.
void prepareScriptPlatform(const QStringList& args)
{
    qInstallMessageHandler(quietOffscreen);
    if (!args.contains(QStringLiteral("-platform")) && !args.contains(QStringLiteral("--platform")) &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The main window with the hidden help window: the message loop, or a script.
int runWindow(const grafokhod::CommandLine& line, int argc, char** argv)
{
    const bool scripted = line.mode == grafokhod::CommandLine::Mode::Script;
    QApplication qapp(argc, argv);
    QApplication::setFont(grafokhod::ProgramFont());
    QApplication::setWindowIcon(grafokhod::ProgramIcon());
    grafokhod::ScreenBoxes screenBoxes;
    grafokhod::ScriptBoxes scriptBoxes;
    grafokhod::TApplication app(grafokhod::TitleFromProgramPath(QCoreApplication::applicationFilePath()),
                                scripted ? static_cast<grafokhod::Boxes*>(&scriptBoxes) : &screenBoxes);

    grafokhod::TForm1 form1(app);
    screenBoxes.SetParent(&form1);
    grafokhod::TForm2 form2;
    form1.SetHelpWindow(&form2);
    form1.show();

    if (scripted)
        return runScript(line.file, form1, form2, scriptBoxes);
    if (!line.file.isEmpty())
        QTimer::singleShot(0, &form1, [&] { app.Guard([&] { form1.OpenFile(line.file); }); });
    return QApplication::exec();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int grafokhod_gui_main(int argc, char** argv)
{
    using Mode = grafokhod::CommandLine::Mode;
    const QStringList args = grafokhod::ProgramArguments(argc, argv);
    const std::optional<grafokhod::CommandLine> line = grafokhod::ParseOrSay(args, std::cerr);
    if (!line)
        return 2;
    if (line->mode == Mode::Render || line->mode == Mode::Export || line->mode == Mode::Generate)
        return runDrawingMode(*line, argc, argv);
    if (line->mode == Mode::Script)
        prepareScriptPlatform(args);
    return runWindow(*line, argc, argv);
}

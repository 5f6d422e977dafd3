// Program start: the command line picks the mode. The window modes create the
// application object, the main window and the hidden help window, then run
// the message loop or replay a script; the batch modes answer without a window.
#include <QApplication>
#include <QFile>
#include <QTimer>

#include <csignal>
#include <fstream>
#include <iostream>

#include "app/batch_modes.h"
#include "app/command_line.h"
#include "app/script_mode.h"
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

int runScript(const QString& path, grafokhod::TForm1& form1, grafokhod::TForm2& form2,
              grafokhod::ScriptBoxes& boxes)
{
    if (path == QStringLiteral("-"))
        return grafokhod::RunScript(std::cin, form1, form2, boxes, std::cout, std::cerr);
    std::ifstream file(QFile::encodeName(path).toStdString());
    if (!file) {
        std::cerr << "grafokhod: cannot read the script '" << path.toStdString() << "'" << std::endl;
        return 2;
    }
    return grafokhod::RunScript(file, form1, form2, boxes, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv)
{
    using grafokhod::CommandLine;
    // A write beyond a file-size limit must fail as "Disk full", not end the program.
    std::signal(SIGXFSZ, SIG_IGN);

    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString error;
    const std::optional<CommandLine> line = grafokhod::ParseCommandLine(args, error);
    if (!line) {
        std::cerr << "grafokhod: " << error.toStdString() << std::endl;
        return 2;
    }
    switch (line->mode) {
    case CommandLine::Mode::Help:
        std::cout << grafokhod::HelpText().toStdString();
        return 0;
    case CommandLine::Mode::Version:
        std::cout << "grafokhod " << GRAFOKHOD_VERSION << std::endl;
        return 0;
    case CommandLine::Mode::Cycle:
    case CommandLine::Mode::Trace:
        return grafokhod::RunCycle(QFile::encodeName(line->file).toStdString(),
                                   line->mode == CommandLine::Mode::Trace, std::cout, std::cerr);
    case CommandLine::Mode::Render: {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietOffscreen);
        QGuiApplication qapp(argc, argv);
        return grafokhod::RunRender(QFile::encodeName(line->file).toStdString(), line->output, line->rotation,
                                    std::cerr);
    }
    case CommandLine::Mode::Explain:
    case CommandLine::Mode::Check:
    case CommandLine::Mode::Export:
    case CommandLine::Mode::Import:
    case CommandLine::Mode::Generate:
        std::cerr << "grafokhod: this form is not available yet" << std::endl;
        return 2;
    case CommandLine::Mode::Script:
    case CommandLine::Mode::Window:
        break;
    }

    // Script mode needs no display: the offscreen platform unless one is named.
    const bool scripted = line->mode == CommandLine::Mode::Script;
    if (scripted) {
        qInstallMessageHandler(quietOffscreen);
        if (!args.contains(QStringLiteral("-platform")) && !args.contains(QStringLiteral("--platform")) &&
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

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
        return runScript(line->file, form1, form2, scriptBoxes);
    if (!line->file.isEmpty())
        QTimer::singleShot(0, &form1, [&] { app.Guard([&] { form1.OpenFile(line->file); }); });
    return QApplication::exec();
}

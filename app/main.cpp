// Program start: the application object, the main window, the hidden help
// window, then either the message loop or a script replayed at the windows.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>

#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/script_mode.h"
#include "ui/help/form2.h"
#include "ui/main/application.h"
#include "ui/main/form1.h"

namespace {

bool hasArgument(int argc, char** argv, const char* name)
{
    const std::size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '='))
            return true;
    return false;
}

// The offscreen platform says, on every window, what it cannot do; none of
// it matters to a script.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && type != QtCriticalMsg && message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << std::endl;
}

}  // namespace

int main(int argc, char** argv)
{
    // A write beyond a file-size limit must fail as "Disk full", not end the program.
    std::signal(SIGXFSZ, SIG_IGN);

    // Script mode needs no display: the offscreen platform unless one is named.
    const bool scripted = hasArgument(argc, argv, "--script");
    if (scripted && !hasArgument(argc, argv, "-platform") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if (scripted)
        qInstallMessageHandler(quietOffscreen);
    QApplication qapp(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(GRAFOKHOD_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Графоход: графы и их эйлеровы циклы"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption scriptOption(QStringLiteral("script"),
                                          QStringLiteral("Replay the script FILE (- for standard input) at the window."),
                                          QStringLiteral("FILE"));
    parser.addOption(scriptOption);
    parser.process(qapp);

    QApplication::setFont(grafokhod::ProgramFont());
    grafokhod::ScreenBoxes screenBoxes;
    grafokhod::ScriptBoxes scriptBoxes;
    grafokhod::TApplication app(grafokhod::TitleFromProgramPath(QCoreApplication::applicationFilePath()),
                                scripted ? static_cast<grafokhod::Boxes*>(&scriptBoxes) : &screenBoxes);

    grafokhod::TForm1 form1(app);
    screenBoxes.SetParent(&form1);
    grafokhod::TForm2 form2;
    form1.SetHelpWindow(&form2);
    form1.show();

    if (parser.isSet(scriptOption)) {
        const QString path = parser.value(scriptOption);
        if (path == QStringLiteral("-"))
            return grafokhod::RunScript(std::cin, form1, form2, scriptBoxes, std::cout, std::cerr);
        std::ifstream file(QFile::encodeName(path).toStdString());
        if (!file) {
            std::cerr << "grafokhod: cannot read script '" << path.toStdString() << "'" << std::endl;
            return 2;
        }
        return grafokhod::RunScript(file, form1, form2, scriptBoxes, std::cout, std::cerr);
    }
    return QApplication::exec();
}

/*
 * Drives the main and help windows inside the test process: script text goes to RunScript, and the
 * resulting state comes back as JSON that the helpers flatten into short strings for comparison.
 * The windows and the recorded boxes live as long as the fixture, so a second run continues from
 * what the first one left. A script that returns nonzero adds a failure but does not stop the
 * test.
 */
#include "session.h"

#include <QJsonDocument>

#include <sstream>

namespace grafokhod {

QProcessEnvironment ProgramEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return env;
}

Session::Session()
    : form(std::make_unique<TForm1>(app)),
      help(std::make_unique<TForm2>())
{
    form->SetHelpWindow(help.get());
    form->show();
}

QJsonObject Session::run(const std::string& script)
{
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = RunScript(in, *form, *help, boxes, out, err);
    EXPECT_EQ(status, 0) << err.str();
    return state();
}

QJsonObject Session::state() const
{
    return DumpState(*form, *help, boxes);
}

std::string Session::cells(const QJsonObject& dump, const char* grid)
{
    const QJsonObject all = dump.value(QString::fromUtf8(grid)).toObject().value(QStringLiteral("Cells")).toObject();
    // Row by row, then by column, as the grid is read.
    std::vector<std::tuple<int, int, std::string>> sorted;
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QStringList at = it.key().split(QLatin1Char(','));
        // Keys are "column,row", so at[1] leads the tuple: "2,1" sorts before "1,2". As integers,
        // row 10 comes after row 9.
        sorted.emplace_back(at[1].toInt(), at[0].toInt(), it.value().toString().toStdString());
    }
    std::sort(sorted.begin(), sorted.end());
    std::string text;
    for (const auto& [row, col, value] : sorted)
        text += (text.empty() ? "" : " ") + std::to_string(col) + "," + std::to_string(row) + "=" + value;
    return text;
}

std::string Session::vertex(const QJsonObject& dump, int number)
{
    // Vertices count from 1 and the array from 0.
    const QJsonArray at = dump.value(QStringLiteral("Vertices")).toArray().at(number - 1).toArray();
    return "(" + std::to_string(at.at(0).toInt()) + "," + std::to_string(at.at(1).toInt()) + ")";
}

std::string Session::messages(const QJsonObject& dump)
{
    std::string text;
    for (const QJsonValue& value : dump.value(QStringLiteral("Messages")).toArray()) {
        const QJsonObject box = value.toObject();
        text += box.value(QStringLiteral("Kind")).toString().toStdString() + "|" +
                box.value(QStringLiteral("Caption")).toString().toStdString() + "|" +
                box.value(QStringLiteral("Text")).toString().toStdString() + "\n";
    }
    return text;
}

std::string byNumbers(int n, const std::vector<std::pair<int, int>>& edges)
{
    // For n = 2 and the edge (1, 2) the script is: set Edit1 2, click Button6, set Edit2 1, set
    // Edit3 2, click Button7.
    std::string script = "set Edit1 " + std::to_string(n) + "\nclick Button6\n";
    for (const auto& [from, to] : edges)
        script += "set Edit2 " + std::to_string(from) + "\nset Edit3 " + std::to_string(to) + "\nclick Button7\n";
    return script;
}

QJsonObject Session::stateOf(const std::string& window)
{
    std::istringstream in("state " + window + "\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunScript(in, *form, *help, boxes, out, err), 0) << err.str();
    // The output has to be one JSON document; otherwise the parse fails and the caller gets an
    // empty object.
    return QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
}

}  // namespace grafokhod

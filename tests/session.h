// A fixture with the real main and help windows on the offscreen platform,
// driven through script lines, the way a person's actions reach them.
#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QProcessEnvironment>
#include <QJsonObject>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qt_print.h"
#include "script/script_mode.h"
#include "ui/help/form2.h"
#include "ui/main/form1.h"

namespace grafokhod {

// The environment for running the program as a process: no leak report (Qt's
// libraries keep some allocations to the end), the platform left to choose.
QProcessEnvironment ProgramEnvironment();

// The script lines that build the graph by numbers: "Задать матрицу" with n,
// then each edge with "Добавить ребро". The refresh lists the edges by
// (from, to) ascending.
std::string byNumbers(int n, const std::vector<std::pair<int, int>>& edges);

class Session : public testing::Test {
protected:
    Session();

    // Runs the script lines; returns the state after them.
    QJsonObject run(const std::string& script);
    // The state now.
    QJsonObject state() const;
    // The JSON line a "state WINDOW" line writes about a teaching window.
    QJsonObject stateOf(const std::string& window);

    // A grid's cells as "c,r=text" in the order the dump lists them.
    static std::string cells(const QJsonObject& dump, const char* grid);
    static std::string vertex(const QJsonObject& dump, int number);
    // The messages as "kind|caption|text" lines.
    static std::string messages(const QJsonObject& dump);

    ScriptBoxes boxes;
    TApplication app{QStringLiteral("grafokhod"), &boxes};
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> help;
};

}  // namespace grafokhod

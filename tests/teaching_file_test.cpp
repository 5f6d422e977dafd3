// "Открыть для разбора…": a graph from another tool's file, repeated edges
// and loops kept, in the four teaching windows, while the main window keeps
// its own graph.
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QTableWidget>
#include <QToolTip>
#include <QLabel>
#include <QRadioButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTableView>
#include <QTemporaryDir>

#include <string>

#include "session.h"
#include "svg_picture.h"
#include "ui/teaching/analysis_window.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/player_window.h"
#include "ui/teaching/practice_window.h"
#include "ui/teaching/teaching_windows.h"

namespace grafokhod {
namespace {

class OpenedForAnalysis : public Session {
protected:
    // Writes text to a file of the given name in a folder of the test's own; its path.
    std::string file(const char* name, const char* text)
    {
        const QString path = dir_.filePath(QString::fromUtf8(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        return path.toStdString();
    }
    // The value of a state's member as compact JSON.
    static std::string json(const QJsonObject& o, const char* member)
    {
        const QJsonValue value = o.value(QString::fromUtf8(member));
        if (value.isArray())
            return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
        if (value.isObject())
            return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
        if (value.isString())
            return value.toString().toStdString();
        return value.isNull() ? "null" : QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
    }
    // The picture's lines as "from-to:mark", in drawing order.
    static std::string lines(const QJsonObject& o)
    {
        std::string text;
        for (const QJsonValue& edge : o.value("picture").toObject().value("edges").toArray()) {
            const QJsonObject e = edge.toObject();
            text += (text.empty() ? "" : " ") + std::to_string(e.value("from").toInt()) + "-" +
                    std::to_string(e.value("to").toInt()) + ":" + e.value("mark").toString().toStdString();
        }
        return text;
    }

    QTemporaryDir dir_;
};

const char* const kKoenigsberg = "graph Koenigsberg {\n  A -- B; A -- B; A -- C; A -- C; A -- D; B -- D; C -- D;\n}\n";
const std::string kTriangle = byNumbers(3, {{1, 2}, {2, 3}, {3, 1}});

TEST_F(OpenedForAnalysis, KoenigsbergInEveryWindow)
{
    run("answer " + file("koenigsberg.dot", kKoenigsberg) + "\nmenu N13\n");
    const QJsonObject analysis = stateOf("analysis");
    EXPECT_TRUE(analysis.value("shown").toBool());
    EXPECT_EQ(json(analysis, "vertices"), "[4]");
    EXPECT_EQ(json(analysis, "edges"), "[[1,2],[1,2],[1,3],[1,3],[1,4],[2,4],[3,4]]");
    EXPECT_EQ(json(analysis, "degrees"), "[5,3,3,3]");
    EXPECT_EQ(json(analysis, "verdict"), "none");
    EXPECT_EQ(json(analysis, "eulerize"), "{\"repeat\":[[1,2],[3,4]],\"route\":[1,2,1,3,1,4,3,4,2,1]}");
    // As --explain answers for another tool's file: nothing of the main window's search.
    EXPECT_EQ(json(analysis, "program_cycle"), "null");
    EXPECT_EQ(json(analysis, "program_warns"), "null");
    // Every bridge a line of its own, the doubled edges beside them.
    EXPECT_EQ(lines(analysis), "1-2:edge 1-2:edge 1-3:edge 1-3:edge 1-4:edge 2-4:edge 3-4:edge 1-2:twice 3-4:twice");

    run("step last\n");
    const QJsonObject stack = stateOf("player");
    EXPECT_EQ(json(stack, "steps"), "[14]");
    EXPECT_EQ(json(stack, "used"), "[1,2,6,7,3,4,5]");
    EXPECT_EQ(json(stack, "result"), "[1,3,4,1,3,4,2,1]");
    run("set Algorithm fleury\nstep last\n");
    const QJsonObject fleury = stateOf("player");
    EXPECT_EQ(json(fleury, "walk"), "[1,2,1,3,1,4,2]");
    EXPECT_EQ(json(fleury, "bridges"), "[7]");
    EXPECT_TRUE(fleury.value("stopped_early").toBool());

    // Both bridges 1–2 may be walked, a third walk of 1–2 may not.
    run("set Answer 3 1 2 1 3 4 1 2 4\nclick Check\n");
    const QJsonObject check = stateOf("check");
    // The answer is in numbers, as --check reads it; the verdict names the land masses as the file does.
    EXPECT_EQ(json(check, "message"), "неверно: ход 7 (A → B): ребро A–B уже пройдено");
    EXPECT_EQ(json(check, "step"), "[7]");

    run("practice 3\npractice 1\npractice 2\npractice 1\n");
    const QJsonObject practice = stateOf("practice");
    EXPECT_EQ(json(practice, "walk"), "[3,1,2,1]");
    EXPECT_EQ(json(practice, "used"), "[3,1,2]");
    EXPECT_EQ(json(practice, "remaining"), "[4,5,6,7]");
    EXPECT_EQ(messages(state()), "");
    // Each window names the file in its title: the graph is not the main window's.
    EXPECT_EQ(form->Teaching().Practice().windowTitle().toStdString(), "Тренировка — koenigsberg.dot");
    EXPECT_EQ(form->Teaching().Analysis().windowTitle().toStdString(), "Разбор графа — koenigsberg.dot");
}

// Königsberg has both covering walks: the switch between them chooses the
// doubled edges drawn, and the two sentences stand on lines of their own.
// A named vertex tells its name where the pointer rests on it, in the
// picture and in the table of degrees; a graph in numbers tells nothing.
TEST_F(OpenedForAnalysis, NamedVerticesTellTheirNamesOnHover)
{
    run("answer " + file("koenigsberg.dot", kKoenigsberg) + "\nmenu N13\n");
    AnalysisWindow& window = form->Teaching().Analysis();
    auto* view = window.findChild<GraphView*>();
    auto* degrees = window.findChild<QTableWidget*>();
    ASSERT_TRUE(view && degrees);
    const char* const names[] = {"A", "B", "C", "D"};
    for (int v = 1; v <= 4; ++v) {
        const std::string tip = std::string("Вершина ") + std::to_string(v) + " — в файле «" + names[v - 1] + "»";
        EXPECT_EQ(view->Scene().vertices.at(static_cast<std::size_t>(v) - 1).tip.toStdString(), tip);
        EXPECT_EQ(degrees->item(v - 1, 0)->toolTip().toStdString(), tip);
    }
    QHelpEvent help(QEvent::ToolTip, view->VertexPoint(2).toPoint(), view->mapToGlobal(view->VertexPoint(2).toPoint()));
    QApplication::sendEvent(view, &help);
    EXPECT_EQ(QToolTip::text().toStdString(), "Вершина 2 — в файле «B»");
    QToolTip::hideText();

    run("answer " + file("triangle.txt", "1 2\n2 3\n3 1\n") + "\nmenu N13\n");
    EXPECT_TRUE(view->Scene().vertices.at(0).tip.isEmpty());  // an edge list in numbers names nothing
    EXPECT_TRUE(degrees->item(0, 0)->toolTip().isEmpty());
}

// Where the file names its vertices, every window names them so, as the
// command line does: its texts, its tables, its picture and the picture's
// words; the answers and moves are still typed as numbers.
class NamedInEveryWindow : public OpenedForAnalysis {
protected:
    // The circles' texts of the window's picture as saved, vertex 1 first.
    std::string circleTexts(const char* window)
    {
        const std::string path = file((std::string(window) + ".svg").c_str(), "");
        run("answer " + path + "\nmenu SavePicture " + window + "\n");
        QFile in(QString::fromStdString(path));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        std::string texts;
        for (const SvgText& t : ReadSvgPicture(QString::fromUtf8(in.readAll())).texts)
            if (t.vertex > 0)
                texts += (texts.empty() ? "" : " ") + t.text.toStdString();
        return texts;
    }
    std::string text(QWidget& window, const char* label)
    {
        return window.findChild<QLabel*>(QString::fromUtf8(label))->text().toStdString();
    }
    std::string cell(QWidget& window, int row, int column)
    {
        const auto* table = window.findChild<QTableView*>();
        return table->model()->index(row, column).data().toString().toStdString();
    }
    std::string description(QWidget& window)
    {
        return window.findChild<GraphView*>()->accessibleDescription().toStdString();
    }
};

TEST_F(NamedInEveryWindow, TextsTablesPicturesAndWords)
{
    run("answer " + file("koenigsberg.dot", kKoenigsberg) + "\nmenu N13\n");
    AnalysisWindow& analysis = form->Teaching().Analysis();
    EXPECT_EQ(circleTexts("analysis"), "A B C D");
    const auto* degrees = analysis.findChild<QTableWidget*>();
    EXPECT_EQ(degrees->item(0, 0)->text().toStdString() + degrees->item(3, 0)->text().toStdString(), "AD");
    EXPECT_NE(text(analysis, "Reason").find("у вершин A, B, C и D"), std::string::npos) << text(analysis, "Reason");
    EXPECT_NE(description(analysis).find("Вершины: A, B, C, D. Рёбра, всего 7: A–B, A–B, A–C"), std::string::npos)
        << description(analysis);
    EXPECT_NE(description(analysis).find("Нечётные вершины: A, B, C, D."), std::string::npos);

    run("menu N9\nstep 2\n");
    PlayerWindow& player = form->Teaching().Player();
    EXPECT_EQ(circleTexts("player"), "A B C D");
    EXPECT_EQ(text(player, "StepText"), "Шаг 2 из 14 (проход 1): замыкание, ребро A–B (№ 2)");
    EXPECT_EQ(text(player, "Stack"), "Стек (снизу вверх): A B");
    EXPECT_EQ(cell(player, 1, 2) + " " + cell(player, 1, 3) + " " + cell(player, 1, 4) + " " + cell(player, 1, 5),
              "A–B (№ 2) B B A B");
    EXPECT_NE(description(player).find("Текущая вершина: B. Начало следа: B."), std::string::npos)
        << description(player);
    run("set Algorithm fleury\nstep 1\n");
    EXPECT_EQ(cell(player, 0, 1) + " " + cell(player, 0, 2) + " " + cell(player, 0, 3), "A–B (№ 1) A B");
    EXPECT_EQ(text(player, "StepText"), "Шаг 1 из 6: ребро A–B (№ 1) из A в B — не мост.");

    run("set Answer 3 1 2 1 3 4 1 2 4\nclick Check\n");
    EXPECT_EQ(stateOf("check").value("message").toString().toStdString(),
              "неверно: ход 7 (A → B): ребро A–B уже пройдено");
    EXPECT_EQ(circleTexts("check"), "A B C D");

    run("practice 3\npractice 1\n");
    PracticeWindow& practice = form->Teaching().Practice();
    EXPECT_EQ(stateOf("practice").value("message").toString().toStdString(),
              "Ход 1: пройдено ребро A–C (№ 3), теперь вы в вершине A. Осталось рёбер: 6.");
    EXPECT_EQ(text(practice, "Walk"), "Обход: C A");
    EXPECT_EQ(circleTexts("practice"), "A B C D");
    EXPECT_NE(description(practice).find("Начало: C. Текущая вершина: A."), std::string::npos) << description(practice);
}

TEST_F(OpenedForAnalysis, TheSwitchBetweenTheClosedAndTheOpenWalk)
{
    run("answer " + file("koenigsberg.dot", kKoenigsberg) + "\nmenu N13\n");
    AnalysisWindow& window = form->Teaching().Analysis();
    auto* closed = window.findChild<QRadioButton*>(QStringLiteral("ClosedWalk"));
    auto* open = window.findChild<QRadioButton*>(QStringLiteral("OpenWalk"));
    ASSERT_TRUE(closed && open);
    EXPECT_TRUE(closed->isVisibleTo(&window) && open->isVisibleTo(&window) && closed->isChecked());
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Covering"))->text().toStdString(),
              "Чтобы обойти все рёбра и вернуться, придётся пройти ещё раз по рёбрам A–B и C–D: A B A C A D C D B A.\n"
              "Чтобы обойти все рёбра, не возвращаясь, придётся пройти ещё раз по ребру A–B: C A B A C D A B D.");
    // No example, no line of it; the program's line neither, for another tool's file.
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("Example"))->isVisibleTo(&window));
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("Program"))->isVisibleTo(&window));
    open->click();
    EXPECT_EQ(lines(stateOf("analysis")), "1-2:edge 1-2:edge 1-3:edge 1-3:edge 1-4:edge 2-4:edge 3-4:edge 1-2:twice");
    closed->click();
    EXPECT_EQ(lines(stateOf("analysis")),
              "1-2:edge 1-2:edge 1-3:edge 1-3:edge 1-4:edge 2-4:edge 3-4:edge 1-2:twice 3-4:twice");
    // A path graph has one covering walk only: no switch.
    run("answer " + file("path.txt", "1 2\n2 3\n") + "\nmenu N13\n");
    EXPECT_FALSE(open->isVisibleTo(&window));
    EXPECT_EQ(lines(stateOf("analysis")), "1-2:edge 2-3:edge 1-2:twice 2-3:twice");
}

TEST_F(OpenedForAnalysis, TheMainWindowKeepsItsGraphAndTakesTheWindowsBackWhenItChanges)
{
    run(kTriangle + "answer " + file("loops.txt", "1 2\n2 2\n2 2\n2 3\n") + "\nmenu N13\n");
    EXPECT_EQ(json(stateOf("analysis"), "edges"), "[[1,2],[2,2],[2,2],[2,3]]");
    EXPECT_EQ(json(state(), "EdgeCount"), "[3]");
    // Turning the main window's circle moves its vertices but leaves its graph as it was.
    run("slide 100\n");
    EXPECT_EQ(json(stateOf("analysis"), "edges"), "[[1,2],[2,2],[2,2],[2,3]]");
    run("set Edit2 3\nset Edit3 1\nclick Button8\n");
    const QJsonObject analysis = stateOf("analysis");
    EXPECT_EQ(json(analysis, "edges"), "[[1,2],[2,3]]");
    EXPECT_EQ(form->Teaching().Analysis().windowTitle().toStdString(), "Разбор графа");
    EXPECT_EQ(json(analysis, "program_warns"), "[true]");
}

TEST_F(OpenedForAnalysis, AFileThatDoesNotReadShowsTheErrorBoxAndChangesNothing)
{
    run(kTriangle + "menu N8\nanswer " + file("bad.txt", "1 2 3\n") + "\nmenu N13\nanswer\nmenu N13\n");
    EXPECT_EQ(messages(state()), "error|grafokhod|строка 1: ожидались две вершины ребра (или одна вершина), а их 3.\n");
    EXPECT_EQ(json(stateOf("analysis"), "edges"), "[[1,2],[2,3],[3,1]]");
}

// A closed walk of `moves` moves over 30 vertices, as "1 7 3 … 1", and its
// edges as an edge list: a multigraph whose Euler cycle the walk is.
std::pair<std::string, std::string> closedWalk(int moves)
{
    std::string walk = "1", edges;
    int at = 1;
    for (int k = 1; k <= moves; ++k) {
        // Never the same vertex twice running, and back at 1 at the end.
        int next = k == moves ? 1 : 1 + (at * 7 + k) % 30;
        if (next == at || (k == moves - 1 && next == 1))
            next = at % 30 + 1 == 1 ? 2 : at % 30 + 1;
        edges += std::to_string(at) + " " + std::to_string(next) + "\n";
        walk += " " + std::to_string(next);
        at = next;
    }
    return {walk, edges};
}

// An answer longer than the field's usual 32,767 characters is checked
// whole; as in the step player, only the latest fifteen moves keep their
// numbers in the picture (numbering twenty thousand would hide the graph).
TEST_F(OpenedForAnalysis, ALongAnswerIsCheckedWholeWithItsLatestMovesNumbered)
{
    const auto [walk, edges] = closedWalk(20000);
    ASSERT_GT(walk.size(), 32767u);
    run("answer " + file("walk.txt", edges.c_str()) + "\nmenu N13\nset Answer " + walk + "\nclick Check\n");
    const QJsonObject check = stateOf("check");
    EXPECT_EQ(json(check, "message"), "верно: эйлеров цикл");
    EXPECT_EQ(check.value("sequence").toArray().size(), 20001);
    std::string labels;
    for (const QJsonValue& label : check.value("picture").toObject().value("labels").toArray())
        labels += label.toObject().value("text").toString().toStdString() + " ";
    EXPECT_EQ(labels, "19986 19987 19988 19989 19990 19991 19992 19993 19994 19995 19996 19997 19998 19999 20000 ");
}

// A text longer than any answer any graph can need is refused, not cut to
// what the field holds and checked.
TEST_F(OpenedForAnalysis, AnAnswerLongerThanAnyGraphNeedsIsRefused)
{
    std::string answer;
    while (answer.size() <= (1u << 20))
        answer += "1 2 ";
    run("answer " + file("walk.txt", "1 2\n2 1\n") + "\nmenu N13\nset Answer " + answer + "\nclick Check\n");
    const QJsonObject check = stateOf("check");
    EXPECT_EQ(json(check, "message"),
              "не прочитано: последовательность длиннее 1 МиБ — такой длинный ответ не нужен ни "
              "одному графу; проверьте, что подано на проверку");
    EXPECT_EQ(json(check, "sequence"), "null");
}

}  // namespace
}  // namespace grafokhod

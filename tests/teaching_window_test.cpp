// The teaching windows driven through script lines at the real main window:
// the walk step by step, why a graph is (not) Eulerian, an answer checked,
// the picture saved.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <sstream>

#include "row_name.h"
#include "session.h"
#include "ui/teaching/analysis_window.h"
#include "ui/teaching/check_window.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/palette.h"
#include "ui/teaching/player_window.h"
#include "ui/teaching/teaching_windows.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

class TeachingAtTheWindow : public Session {
protected:
    static std::string list(const QJsonObject& o, const char* member)
    {
        const QJsonValue value = o.value(QString::fromUtf8(member));
        if (value.isNull())
            return "null";
        if (!value.isArray())
            return std::to_string(value.toInt());
        std::string text;
        for (const QJsonValue& v : value.toArray())
            text += (text.empty() ? "" : " ") + std::to_string(v.toInt());
        return text;
    }
};

// Two triangles sharing vertex 1, listed by the refresh as 1→2, 1→4, 2→3, 3→1, 4→5, 5→1.
const std::vector<Edge> kTwoTriangles = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}};

TEST_F(TeachingAtTheWindow, TwoTrianglesStepByStepAsTheTraceShows)
{
    run(byNumbers(5, kTwoTriangles) + "menu N9\n");
    // event, current, trail start, stack, result and the edges used: the rows of --trace.
    const std::vector<std::string> expected = {
        "start 2 1 [1 2] [] [1]",
        "push 3 1 [1 2 3] [] [1 3]",
        "close 3 3 [1 2 3] [1] [1 3 4]",
        "pop 2 2 [1 2] [1 3] [1 3 4]",
        "pop 1 1 [1] [1 3 2] [1 3 4]",
        "push 4 1 [1 4] [1 3 2] [1 3 4 2]",
        "push 5 1 [1 4 5] [1 3 2] [1 3 4 2 5]",
        "close 5 5 [1 4 5] [1 3 2 1] [1 3 4 2 5 6]",
        "pop 4 4 [1 4] [1 3 2 1 5] [1 3 4 2 5 6]",
        "pop 1 1 [1] [1 3 2 1 5 4] [1 3 4 2 5 6]",
        "pop null null [] [1 3 2 1 5 4 1] [1 3 4 2 5 6]",
    };
    QJsonObject s = stateOf("player");
    EXPECT_TRUE(s.value("shown").toBool());
    EXPECT_EQ(s.value("step").toInt(), 0);
    EXPECT_EQ(s.value("steps").toInt(), 11);
    EXPECT_TRUE(s.value("event").isNull());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        run("step next\n");
        s = stateOf("player");
        EXPECT_EQ(s.value("step").toInt(), static_cast<int>(k) + 1);
        EXPECT_EQ(s.value("event").toString().toStdString() + " " + list(s, "current") + " " + list(s, "trail_start") +
                      " [" + list(s, "stack") + "] [" + list(s, "result") + "] [" + list(s, "used") + "]",
                  expected[k]);
    }
    run("step next\n");  // past the end it stays
    EXPECT_EQ(stateOf("player").value("step").toInt(), 11);
    run("step back\nstep back\n");
    EXPECT_EQ(list(stateOf("player"), "result"), "1 3 2 1 5");
    run("step first\n");
    EXPECT_EQ(stateOf("player").value("step").toInt(), 0);
    run("step 7\n");
    EXPECT_EQ(list(stateOf("player"), "stack"), "1 4 5");
    run("step -3\n");
    EXPECT_EQ(stateOf("player").value("step").toInt(), 0);
    run("step 99999\n");
    EXPECT_EQ(stateOf("player").value("step").toInt(), 11);
    EXPECT_EQ(messages(state()), "");
}

TEST_F(TeachingAtTheWindow, AChangeOfTheGraphBringsThePlayerBackToTheStart)
{
    run(byNumbers(5, kTwoTriangles) + "step last\n");
    EXPECT_EQ(stateOf("player").value("step").toInt(), 11);
    run("slide 100\n");  // the circle turns: the same graph, the same step
    EXPECT_EQ(stateOf("player").value("step").toInt(), 11);
    run("set Edit2 1\nset Edit3 2\nclick Button8\n");  // one edge fewer
    const QJsonObject s = stateOf("player");
    EXPECT_EQ(s.value("step").toInt(), 0);
    EXPECT_NE(s.value("steps").toInt(), 11);
}

TEST_F(TeachingAtTheWindow, AnalysisOfAGraphInTwoPieces)
{
    run(byNumbers(6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}) + "menu N8\nmenu N8\n");
    const QJsonObject s = stateOf("analysis");
    EXPECT_TRUE(s.value("shown").toBool());
    EXPECT_EQ(s.value("verdict").toString(), "none");
    EXPECT_EQ(QJsonDocument(s.value("components").toArray()).toJson(QJsonDocument::Compact), "[[1,2,3],[4,5,6]]");
    EXPECT_EQ(list(s, "program_cycle"), "1 3 2 1");
    EXPECT_TRUE(s.value("program_warns").toBool());
    EXPECT_TRUE(s.value("reason").toString().contains(QStringLiteral("несвязанных частях")));
    EXPECT_FALSE(s.contains("file"));
    EXPECT_FALSE(s.contains("error"));
    // Choosing it again only brings the one window to the front.
    EXPECT_EQ(&form->Teaching().Analysis(), &form->Teaching().Analysis());
    // The player walks only the first piece, as the window's search does.
    run("step last\n");
    const QJsonObject player = stateOf("player");
    EXPECT_EQ(list(player, "result"), "1 3 2 1");
    EXPECT_FALSE(player.value("shown").toBool());
}

TEST_F(TeachingAtTheWindow, APathGraphCheckedStepByStep)
{
    run(byNumbers(4, {{1, 2}, {2, 3}, {3, 4}}) + "menu N10\n");
    EXPECT_EQ(stateOf("analysis").value("verdict").toString(), "path");
    EXPECT_EQ(list(stateOf("analysis"), "path_ends"), "1 4");
    QJsonObject s = stateOf("check");
    EXPECT_TRUE(s.value("shown").toBool());
    for (const char* member : {"sequence", "correct", "kind", "step", "message"})
        EXPECT_TRUE(s.value(member).isNull()) << member;

    run("set Answer 4 → 3 → 2 → 1\nclick Check\n");
    s = stateOf("check");
    EXPECT_TRUE(s.value("correct").toBool());
    EXPECT_EQ(s.value("kind").toString(), "path");
    EXPECT_EQ(s.value("message").toString().toStdString(), "верно: эйлеров путь");

    run("set Answer 1-2-4\nclick Check\n");
    s = stateOf("check");
    EXPECT_FALSE(s.value("correct").toBool());
    EXPECT_EQ(s.value("step").toInt(), 2);
    EXPECT_EQ(list(s, "sequence"), "1 2 4");
    EXPECT_EQ(s.value("message").toString().toStdString(), "неверно: ход 2 (2 → 4): ребра 2–4 в графе нет");

    // Enter in the field checks too; a text that is no sequence says so.
    CheckWindow& check = form->Teaching().Check();
    check.Answer()->setText(QStringLiteral("1 2 x"));
    QTest::keyClick(check.Answer(), Qt::Key_Return);
    s = stateOf("check");
    EXPECT_TRUE(s.value("sequence").isNull());
    EXPECT_EQ(s.value("message").toString().toStdString(), "не прочитано: «x» — не номер вершины и не разделитель");

    // The last answer follows the graph: with the edge 2-4 added it is a path.
    run("set Answer 1 2 4\nclick Check\nset Edit2 2\nset Edit3 4\nclick Button7\n");
    s = stateOf("check");
    EXPECT_EQ(s.value("message").toString().toStdString(), "неверно: не пройдены рёбра 2–3, 3–4");
}

TEST_F(TeachingAtTheWindow, AHalfMadeEdgeIsSaidInALineNeverInABox)
{
    run(byNumbers(3, {{1, 2}, {2, 3}}) + "menu N8\nmenu N9\ntab 1\nclick Button1\nup 251 236\n");
    const QJsonObject s = stateOf("analysis");
    EXPECT_EQ(s.keys().join(' ').toStdString(), "error picture shown");
    EXPECT_EQ(s.value("error").toString().toStdString(),
              "Ребро 3 ещё не достроено: укажите мышью его вторую вершину или удалите его.");
    EXPECT_EQ(stateOf("player").value("steps").toInt(), 0);
    // The band ends on vertex 3: the edge 1-3 is made and the windows read again.
    run("up 399 150\n");
    EXPECT_EQ(stateOf("analysis").value("verdict").toString(), "cycle");
    EXPECT_EQ(stateOf("player").value("steps").toInt(), 6);
    // "Обнулить" empties column 1 but keeps the count: unreadable, still no box.
    run("tab 2\nclick Button10\n");
    EXPECT_EQ(stateOf("analysis").value("error").toString().toStdString(),
              "Список рёбер не читается: в ребре 1 пустая ячейка.");
    EXPECT_EQ(messages(state()), "");
}

TEST_F(TeachingAtTheWindow, PlayerKeysAndPlayingOnATimer)
{
    run(byNumbers(5, kTwoTriangles) + "menu N9\n");
    PlayerWindow& player = form->Teaching().Player();
    QTest::keyClick(&player, Qt::Key_Right);
    QTest::keyClick(&player, Qt::Key_Right);
    EXPECT_EQ(player.Step(), 2u);
    QTest::keyClick(&player, Qt::Key_Left);
    EXPECT_EQ(player.Step(), 1u);
    QTest::keyClick(&player, Qt::Key_End);
    EXPECT_EQ(player.Step(), 11u);
    QTest::keyClick(&player, Qt::Key_Home);
    EXPECT_EQ(player.Step(), 0u);
    QTest::keyClick(&player, Qt::Key_Space);
    EXPECT_TRUE(player.Playing());
    // The window goes on handling events while it plays.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.Step() >= 2; }, 5000));
    QTest::keyClick(&player, Qt::Key_Space);
    EXPECT_FALSE(player.Playing());
}

// Closing the player while it plays stops it: no steps go on unseen.
TEST_F(TeachingAtTheWindow, ClosingThePlayerStopsItsTimer)
{
    run(byNumbers(5, kTwoTriangles) + "menu N9\n");
    PlayerWindow& player = form->Teaching().Player();
    player.SetPlaying(true);
    ASSERT_TRUE(player.Playing());
    player.close();
    EXPECT_FALSE(player.Playing());
    const std::size_t step = player.Step();
    QTest::qWait(300);
    EXPECT_EQ(player.Step(), step);
}

TEST_F(TeachingAtTheWindow, SavePictureAsPngAndSvg)
{
    QTemporaryDir dir;
    const std::string png = dir.filePath("picture.png").toStdString();
    const std::string shown = dir.filePath("shown.png").toStdString();
    const std::string svg = dir.filePath("picture.svg").toStdString();
    run(byNumbers(5, kTwoTriangles) + "answer " + png + "\nmenu N11\nimage " + shown + "\nanswer " + svg +
        "\nmenu N11\nanswer\nmenu N11\n");
    EXPECT_EQ(QImage(QString::fromStdString(png)), QImage(QString::fromStdString(shown)));
    QFile file(QString::fromStdString(svg));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray doc = file.readAll();
    EXPECT_TRUE(doc.contains("<svg"));
    EXPECT_EQ(doc.count("<ellipse"), 5);
    EXPECT_EQ(doc.count("<line"), 6);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);  // the cancelled dialog wrote nothing
    EXPECT_EQ(messages(state()), "");
}

// The pictures of the graph in the grabs of the teaching windows: on white
// paper, in the palette's colour for what the window's state shows.
struct PictureCase {
    const char* name;
    std::string script;  // builds the graph and brings the window to its state
    const char* window;  // as "grab" names it
    QColor colour;  // a palette colour of the teaching pictures
    int least;  // pixels of it the picture of the graph holds at least; 0: none at all
};

class TeachingPicture : public Session, public testing::WithParamInterface<PictureCase> {
protected:
    QWidget& teachingWindow(const std::string& name)
    {
        TeachingWindows& teaching = form->Teaching();
        if (name == "analysis")
            return teaching.Analysis();
        if (name == "player")
            return teaching.Player();
        return teaching.Check();
    }
    // The part of the window's grab where its picture of the graph is.
    static QImage graphArea(const QImage& grab, const QWidget& window)
    {
        const auto* view = window.findChild<GraphView*>();
        if (!view)
            return {};
        const qreal scale = qreal(grab.width()) / window.width();
        const QRect area(view->mapTo(&window, QPoint(0, 0)) * scale, view->size() * scale);
        return grab.copy(area).convertToFormat(QImage::Format_RGB32);
    }
    // The pixels near the colour in every channel: the inside of a stroke or a
    // fill, whatever the antialiasing makes of its edges.
    static int pixelsNear(const QImage& image, const QColor& colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                count += std::abs(qRed(p) - colour.red()) <= 12 && std::abs(qGreen(p) - colour.green()) <= 12 &&
                         std::abs(qBlue(p) - colour.blue()) <= 12;
            }
        return count;
    }
};

TEST_P(TeachingPicture, GrabShowsTheGraphInItsColours)
{
    const PictureCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grab.png"));
    run(c.script + "grab " + path.toStdString() + " " + c.window + "\n");
    const QImage picture(path);
    EXPECT_GE(picture.width(), 600);
    EXPECT_GE(picture.height(), 400);
    const QImage graph = graphArea(picture, teachingWindow(c.window));
    ASSERT_FALSE(graph.isNull());
    // Mostly paper with the graph drawn on it: neither blank nor flooded.
    const int area = graph.width() * graph.height();
    const int paper = pixelsNear(graph, palette::kPaper);
    EXPECT_GT(paper, area / 2);
    EXPECT_GT(area - paper, 1000);
    const int marked = pixelsNear(graph, c.colour);
    if (c.least > 0)
        EXPECT_GE(marked, c.least) << c.colour.name().toStdString();
    else
        EXPECT_EQ(marked, 0) << c.colour.name().toStdString();
}

const std::string kTriangle = byNumbers(3, {{1, 2}, {2, 3}, {3, 1}});
const std::string kPath = byNumbers(4, {{1, 2}, {2, 3}, {3, 4}});

// Where a colour is shown, the least is well under what the picture holds yet
// more than the marks on the vertices alone (the trail start ringed in blue,
// the wrong move's ends outlined in vermillion) would make.
INSTANTIATE_TEST_SUITE_P(Table, TeachingPicture,
                         testing::Values(
                             // The walk's edges in blue as the steps go on; none before the first.
                             PictureCase{"PlayerAfterTwoSteps", kTriangle + "step 2\n", "player", palette::kBlue, 1300},
                             PictureCase{"PlayerBeforeTheFirstStep", kTriangle, "player", palette::kBlue, 0},
                             // The odd vertices filled orange: the ends of a path, none in a cycle.
                             PictureCase{"AnalysisOfAPath", kPath, "analysis", palette::kOrange, 500},
                             PictureCase{"AnalysisOfACycle", kTriangle, "analysis", palette::kOrange, 0},
                             // The first wrong move in vermillion; none in a right answer.
                             PictureCase{"CheckOfAWrongMove", kPath + "set Answer 1 2 4\nclick Check\n", "check",
                                         palette::kVermillion, 1100},
                             PictureCase{"CheckOfARightAnswer", kTriangle + "set Answer 1 2 3 1\nclick Check\n",
                                         "check", palette::kVermillion, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grafokhod

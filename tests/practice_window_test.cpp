// "Тренировка" and Fleury's algorithm in "Поиск по шагам", driven through
// script lines at the real main window: walks completed, every kind of
// refused move, undo and its keys, hints, starting over, the graph changed
// in the main window, and Fleury's run step by step.
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

#include "row_name.h"
#include "session.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/marks.h"
#include "ui/teaching/palette.h"
#include "ui/teaching/player_window.h"
#include "ui/teaching/practice_window.h"
#include "ui/teaching/teaching_windows.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// "practice 1\npractice 2\n..." for the vertex numbers given.
std::string clicks(const std::string& vertices)
{
    // Splits on whitespace, so an empty list gives an empty script. Each generated line ends in a
    // newline, which lets a caller join the result to other script text on either side. Tokens are
    // passed on unchecked: the script reader decides whether they are vertex numbers.
    std::istringstream in(vertices);
    std::string script;
    for (std::string v; in >> v;)
        script += "practice " + v + "\n";
    return script;
}

// The three graphs differ in where a walk may begin. In the triangle each vertex has degree 2, so
// a cycle can start anywhere. In the path only 1 and 4 are odd. In the bridged graph only 3 and 4
// are odd, with degree 3. The expected texts rely on edges being numbered in the order listed
// here, so reordering a list changes them.
const std::string kTriangle = byNumbers(3, {{1, 2}, {2, 3}, {3, 1}});
const std::string kPath = byNumbers(4, {{1, 2}, {2, 3}, {3, 4}});
// Triangles 1-2-3 and 4-5-6 joined by the bridge 3-4, which the refresh lists
// fourth: 1 (1–2), 2 (2–3), 3 (1–3), 4 (3–4), 5 (4–5), 6 (5–6), 7 (4–6).
const std::string kBridged = byNumbers(6, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 6}, {6, 4}});

// Adds to the session fixture a way to compare states as short strings. The tests run script
// lines, read the JSON state back through text() or practiceLine(), and look at the drawn scene
// only where colours or marks matter.
class PracticeAtTheWindow : public Session {
protected:
    // A member as text: numbers of a list joined by blanks, a number, a string, or "null".
    static std::string text(const QJsonObject& o, const char* member)
    {
        // QJsonObject::value gives Undefined for a member that does not exist, and this is folded
        // into "null" below. A misspelt member name therefore also reads "null", so an expectation
        // of "null" alone does not prove that the member is there.
        const QJsonValue value = o.value(QString::fromUtf8(member));
        if (value.isNull() || value.isUndefined())
            return "null";
        if (value.isString())
            return value.toString().toStdString();
        if (value.isBool())
            return value.toBool() ? "true" : "false";
        // toInt() gives 0 for a value that is no whole number, an object for instance, so this
        // branch is meant for counts and vertex numbers only.
        if (!value.isArray())
            return std::to_string(value.toInt());
        // An empty array comes out as an empty string, not as "null". That is how a walk with no
        // vertices yet ("") is told apart from a start not chosen ("null"), and why expected lines
        // contain two blanks between bars.
        std::string joined;
        for (const QJsonValue& v : value.toArray())
            joined += (joined.empty() ? "" : " ") + std::to_string(v.toInt());
        return joined;
    }
    // The walk in one line: start, current, walk, used, remaining, mistakes, hints, finished.
    std::string practiceLine()
    {
        // The state is fetched once, so the eight members come from the same moment and can be
        // compared as one string.
        const QJsonObject s = stateOf("practice");
        std::string line;
        // The separator is left out while the line is still empty. This works because the first
        // member, the start, is a number or "null" and so is not an empty text; an empty list put
        // first would lose its bar.
        for (const char* member : {"start", "current", "walk", "used", "remaining", "mistakes", "hints", "finished"})
            line += std::string(line.empty() ? "" : " | ") + text(s, member);
        return line;
    }
    PracticeWindow& practice() { return form->Teaching().Practice(); }
    // Whether the picture marks an edge or a vertex in the colour.
    bool marked(const QColor& colour)
    {
        // Reads the scene the view is to draw, not pixels. Edge marks are compared by colour,
        // vertices by the colour of their outline, and the first match is enough; the caller
        // learns that the colour is used, not where.
        const ViewScene& scene = practice().View()->Scene();
        for (const ViewEdge& edge : scene.marks)
            if (edge.colour == colour)
                return true;
        for (const ViewVertex& vertex : scene.vertices)
            if (vertex.outline == colour)
                return true;
        return false;
    }
};

TEST_F(PracticeAtTheWindow, TheMenuItemSitsBeforeSavingThePicture)
{
    QStringList items;
    // Object names are joined by single blanks, so the expected string fixes both the set of items
    // and their order. An action without a name would show up as a doubled blank.
    for (const QAction* action : form->N7->actions())
        items << action->objectName();
    EXPECT_EQ(items.join(' ').toStdString(), "N8 N9 N10 N12 N13 N11");
    EXPECT_EQ(form->N12->text().toStdString(), "Тренировка");
    // The item is chosen twice to check that a second choice leaves the window shown instead of
    // closing it.
    run(kTriangle + "menu N12\nmenu N12\n");
    const QJsonObject s = stateOf("practice");
    EXPECT_TRUE(s.value("shown").toBool());
    // QJsonObject returns its keys sorted, so this list is alphabetical whatever order the state
    // is written in. A member added to the practice state has to be added here too.
    EXPECT_EQ(s.keys().join(' ').toStdString(),
              "bridges current finished hint hints message mistakes picture remaining shown start used walk warnings");
    EXPECT_EQ(practice().windowTitle().toStdString(), "Тренировка");
}

// The practice, the player and the check show no walk over every edge: the
// graph they share is analysed without one (two matchings) until the
// analysis window, which shows both walks, is opened.
TEST_F(PracticeAtTheWindow, OnlyTheAnalysisWindowMakesTheCoveringWalks)
{
    // In the complete graph on four vertices each vertex has degree 3, so all four are odd and
    // neither a cycle nor a path exists. It is the case where covering walks need repeated edges,
    // so making them too early would be noticed.
    run(byNumbers(4, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}) + "menu N12\nmenu N9\nmenu N10\npractice 1\n");
    const TeachingGraph& graph = form->Teaching().Graph();
    EXPECT_EQ(graph.analysis.verdict, Verdict::None);
    EXPECT_EQ(graph.analysis.odd, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(graph.analysis.eulerize);
    EXPECT_FALSE(graph.analysis.semiEulerize);
    EXPECT_FALSE(graph.CoveringWalksMade());
    // Opening the analysis window is the trigger. The graph is asked for again afterwards instead
    // of going through the reference taken before this run.
    run("menu N8\n");
    ASSERT_TRUE(form->Teaching().Graph().CoveringWalksMade());
    const Analysis& covered = form->Teaching().Graph().CoveredAnalysis();
    ASSERT_TRUE(covered.eulerize && covered.semiEulerize);
    // Repeating 1–2 and 3–4 adds one to the degree of each odd vertex, so all become even and a
    // closed walk exists. Repeating 1–2 alone leaves 3 and 4 odd, as the ends of an open walk.
    // Other pairings cost two edges as well, so this also fixes which of the equal choices is
    // taken.
    EXPECT_EQ(covered.eulerize->repeat, (std::vector<Edge>{{1, 2}, {3, 4}}));
    EXPECT_EQ(covered.semiEulerize->repeat, (std::vector<Edge>{{1, 2}}));
}

TEST_F(PracticeAtTheWindow, ACycleCompleted)
{
    run(kTriangle + "menu N12\n");
    // Before the start is chosen, start and current are null, walk and used are empty, and the
    // remaining list already names each edge.
    EXPECT_EQ(practiceLine(), "null | null |  |  | 1 2 3 | 0 | 0 | null");
    EXPECT_TRUE(stateOf("practice").value("warnings").toBool());
    // The first click only chooses the start; the second walks edge 1. Two clicks therefore count
    // as one move, and the message below says move 1.
    run(clicks("1 2"));
    EXPECT_EQ(practiceLine(), "1 | 2 | 1 2 | 1 | 2 3 | 0 | 0 | null");
    EXPECT_EQ(text(stateOf("practice"), "message"),
              "Ход 1: пройдено ребро 1–2 (№ 1), теперь вы в вершине 2. Осталось рёбер: 2.");
    run(clicks("3 1"));
    const QJsonObject s = stateOf("practice");
    // Three edges give four vertices in the walk, the start standing at both ends. The walk counts
    // as a cycle because the last vertex equals the first and nothing remains.
    EXPECT_EQ(practiceLine(), "1 | 1 | 1 2 3 1 | 1 2 3 |  | 0 | 0 | cycle");
    EXPECT_EQ(text(s, "message"), "Готово: все рёбра пройдены, и обход вернулся в вершину 1 — это эйлеров цикл. "
                                  "Ходов: 3, ошибок: 0, подсказок: 0.");
    // Clicks after the end do nothing.
    run(clicks("2 3"));
    EXPECT_EQ(practiceLine(), "1 | 1 | 1 2 3 1 | 1 2 3 |  | 0 | 0 | cycle");
    EXPECT_EQ(messages(state()), "");
}

TEST_F(PracticeAtTheWindow, APathBegunAtAnOddVertex)
{
    // No menu line comes first: practice lines work without it. Walking from 4 down to 1 also
    // shows that the used list keeps the order of walking, 3 2 1, and is not sorted by number.
    run(kPath + clicks("4 3 2 1"));
    EXPECT_EQ(practiceLine(), "4 | 1 | 4 3 2 1 | 3 2 1 |  | 0 | 0 | path");
    EXPECT_EQ(text(stateOf("practice"), "message"),
              "Готово: все рёбра пройдены — это эйлеров путь из 4 в 1. Ходов: 3, ошибок: 0, подсказок: 0.");
}

// One row drives two runs on the same graph: first with warnings on, where the last click must be
// the refused one, then with warnings off after starting over. A row whose refusal does not depend
// on warnings expects the same mistake in both runs.
struct RefusalCase {
    const char* name;
    std::string graph;
    const char* clicks;
    const char* walk;  // the walk after them, as before the refused move
    const char* message;
    const char* clicksWithoutWarnings;  // after starting over with warnings off
    const char* finishedWithoutWarnings;
    int mistakesWithoutWarnings;
};

class PracticeRefusal : public PracticeAtTheWindow, public testing::WithParamInterface<RefusalCase> { };

// Each kind of refused move: nothing changes but the count of mistakes and the
// line, and the move flashes on the picture. With warnings off the moves
// warnings refuse are taken and end in a dead end; the others stay refused.
TEST_P(PracticeRefusal, RefusedWithItsReason)
{
    const RefusalCase& c = GetParam();
    // Exactly one mistake is expected, so the clicks before the last have to be moves that are
    // accepted.
    run(c.graph + "menu N12\n" + clicks(c.clicks));
    QJsonObject s = stateOf("practice");
    EXPECT_EQ(text(s, "walk"), c.walk);
    EXPECT_EQ(text(s, "mistakes"), "1");
    EXPECT_EQ(text(s, "message"), c.message);
    // Checked straight after the run, because the flash ends by itself after a moment. A wait put
    // before these two checks would make them fail.
    EXPECT_TRUE(practice().Flashing());
    EXPECT_TRUE(marked(palette::kVermillion));

    // Starting over comes first so that the count of mistakes returns to zero; the number compared
    // below then belongs to the second run alone.
    run("practice restart\npractice warnings off\n" + clicks(c.clicksWithoutWarnings));
    s = stateOf("practice");
    EXPECT_EQ(text(s, "warnings"), "false");
    EXPECT_EQ(text(s, "finished"), c.finishedWithoutWarnings);
    EXPECT_EQ(s.value("mistakes").toInt(), c.mistakesWithoutWarnings);
    EXPECT_EQ(messages(state()), "");
}

// Two rows change their outcome without warnings. In the bridged graph 3 4 5 6 4 uses edges 4, 5,
// 6 and 7 and ends at 4 with 1, 2 and 3 left: stuck, no mistakes. In the path 2 3 4 leaves edge
// 1–2 behind: stuck too. The other four rows ask for something impossible, an absent or used edge,
// a missing loop or a start with no edges, so they count one mistake either way.
INSTANTIATE_TEST_SUITE_P(
    Table, PracticeRefusal,
    testing::Values(
        RefusalCase{"NoSuchEdge", kPath, "1 3", "1", "Ход не принят: в графе нет ребра 1–3.", "1 3", "null", 1},
        RefusalCase{"NoLoop", kTriangle, "1 1", "1", "Ход не принят: в графе нет петли при вершине 1.", "1 1", "null",
                    1},
        RefusalCase{"EdgeWalkedAlready", kTriangle, "1 2 1", "1 2",
                    "Ход не принят: ребро 1–2 (№ 1) уже пройдено — по каждому ребру проходят один раз.", "1 2 1",
                    "null", 1},
        RefusalCase{"StartWithoutEdges", byNumbers(4, {{1, 2}, {2, 3}, {3, 1}}), "4", "",
                    "Ход не принят: у вершины 4 нет рёбер — с неё обход не начать.", "4", "null", 1},
        RefusalCase{"BridgeWhileAnotherEdgeLeaves", kBridged, "3 4", "3",
                    "Ход не принят: ребро 3–4 (№ 4) — мост среди непройденных рёбер. Пройдя его, вы отрежете 3 "
                    "непройденных ребра при вершинах 1, 2, 3: вернуться туда будет нельзя. Сначала пройдите из "
                    "вершины 3 ребро, которое не мост.",
                    "3 4 5 6 4", "stuck", 0},
        RefusalCase{"StartAtAnEvenVertexOfAPath", kPath, "2", "",
                    "Ход не принят: нечётная степень только у вершин 1 и 4 — эйлеров путь идёт из одной из них в "
                    "другую, поэтому начинать надо с 1 или 4, а не с 2.",
                    "2 3 4", "stuck", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PracticeAtTheWindow, ARefusedMoveFlashesForAMoment)
{
    run(kPath + clicks("1 3"));
    ASSERT_TRUE(practice().Flashing());
    // qWaitFor keeps the event loop running, without which the timed end of the flash could not
    // arrive. It returns as soon as the flash is over; five seconds is only the limit for a slow
    // machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !practice().Flashing(); }, 5000));
    EXPECT_FALSE(marked(palette::kVermillion));
    run(clicks("2"));  // the next move is taken; nothing flashes
    EXPECT_FALSE(practice().Flashing());
}

TEST_F(PracticeAtTheWindow, TheDeadEndSaysHowManyEdgesAreLeftAndUndoLeadsBack)
{
    // Warnings have to be off here: with them on, the step from 3 to 4 would be refused, since
    // edge 4 is a bridge while 2 and 3 still leave vertex 3.
    run(kBridged + "practice warnings off\n" + clicks("3 4 5 6 4"));
    EXPECT_EQ(text(stateOf("practice"), "message"),
              "Тупик: из вершины 4 не выходит ни одного непройденного ребра, а всего их осталось 3. Отмените ход "
              "(Ctrl+Z) или начните заново.");
    run(clicks("5"));  // clicks do nothing in a dead end
    EXPECT_EQ(practiceLine(), "3 | 4 | 3 4 5 6 4 | 4 5 6 7 | 1 2 3 | 0 | 0 | stuck");
    // Four moves were made, so four undos bring the walk back to its start. Vertex 3 stays chosen,
    // and the first undo also lifts the stuck state, since finished reads null again.
    run("practice undo\npractice undo\npractice undo\npractice undo\n");
    EXPECT_EQ(practiceLine(), "3 | 3 | 3 |  | 1 2 3 4 5 6 7 | 0 | 0 | null");
    // The list continues from the start that was kept, so it does not begin with 3. With warnings
    // on again the seven moves are accepted, because the bridge is crossed only after 2, 1 and
    // back to 3.
    run("practice warnings on\n" + clicks("2 1 3 4 5 6 4"));
    EXPECT_EQ(text(stateOf("practice"), "finished"), "path");
}

TEST_F(PracticeAtTheWindow, UndoByButtonAndKeys)
{
    run(kTriangle + "menu N12\n" + clicks("1 2 3"));
    PracticeWindow& window = practice();
    run("practice undo\n");
    EXPECT_EQ(practiceLine(), "1 | 2 | 1 2 | 1 | 2 3 | 0 | 0 | null");
    EXPECT_EQ(text(stateOf("practice"), "message"),
              "Ход отменён: ребро 2–3 (№ 2) снова не пройдено, вы снова в вершине 2.");
    // The keys go to the window itself here, not to the field. Each press takes back one step: the
    // walk 1 2 becomes 1, and the next press removes the start.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(stateOf("practice"), "walk"), "1");
    QTest::keyClick(&window, Qt::Key_Backspace);  // the start taken back
    EXPECT_EQ(text(stateOf("practice"), "start"), "null");
    EXPECT_EQ(text(stateOf("practice"), "message"),
              "Начало отменено. Щёлкните вершину, с которой начнёте обход, или введите её номер.");
    EXPECT_FALSE(window.UndoButton()->isEnabled());
    // The button is disabled at this point, but the script line still reaches the practice, which
    // answers with a message and leaves the walk as it is.
    run("practice undo\n");
    EXPECT_EQ(text(stateOf("practice"), "message"), "Отменять нечего: обход ещё не начат.");

    // In the field Backspace edits the number typed; in the empty field, and Ctrl+Z, take back a move.
    run(clicks("1 2 3"));
    // With focus in the field the same keys have two possible meanings, so the walk 1 2 3 is
    // compared after each press to see which one was taken.
    QLineEdit* field = window.VertexField();
    field->setText(QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text().toStdString(), "1");
    EXPECT_EQ(text(stateOf("practice"), "walk"), "1 2 3");
    field->clear();
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(text(stateOf("practice"), "walk"), "1 2");
    // A line edit has a Ctrl+Z of its own for undoing typing. The walk going from 1 2 to 1 shows
    // that the key takes back a move even when the field receives it.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(stateOf("practice"), "walk"), "1");
}

TEST_F(PracticeAtTheWindow, HintsMarkOneAllowedStepAndAreCounted)
{
    run(kBridged + "menu N12\npractice hint\n");
    QJsonObject s = stateOf("practice");
    EXPECT_EQ(text(s, "hint"), "3");  // the smaller odd vertex
    EXPECT_EQ(text(s, "message"), "Подсказка: начните с вершины 3 — у неё нечётная степень.");
    // The scene's vertices are indexed from zero, so index 2 is vertex 3.
    EXPECT_TRUE(practice().View()->Scene().vertices.at(2).ring);
    // At vertex 3 the edges 2, 3 and 4 are free. Edge 4 is the bridge, so 2 and 3 are allowed and
    // the lower number is hinted.
    run(clicks("3") + "practice hint\n");
    s = stateOf("practice");
    EXPECT_EQ(text(s, "hint"), "2");  // edge 2 (2–3): the lowest at 3 that is no bridge
    EXPECT_EQ(text(s, "message"), "Подсказка: пройдите ребро 2–3 (№ 2) в вершину 2 — это не мост.");
    EXPECT_TRUE(marked(palette::kBluishGreen));
    // After 3–2 only edge 1 leaves vertex 2, and it has become a bridge because the triangle is
    // broken. The hint still offers it, as a bridge is allowed when there is no other way on.
    run(clicks("2") + "practice hint\n");
    s = stateOf("practice");
    EXPECT_EQ(text(s, "hint"), "1");
    EXPECT_EQ(text(s, "message"),
              "Подсказка: пройдите ребро 1–2 (№ 1) в вершину 1 — это мост, но другого ребра из вершины 2 нет.");
    // These six moves use up the remaining edges. The last hint is gone afterwards: a hint belongs
    // to the position it was asked in.
    run(clicks("1 3 4 5 6 4"));
    s = stateOf("practice");
    EXPECT_EQ(text(s, "hint"), "null");
    EXPECT_EQ(text(s, "finished"), "path");
    EXPECT_EQ(text(s, "message"),
              "Готово: все рёбра пройдены — это эйлеров путь из 3 в 4. Ходов: 7, ошибок: 0, подсказок: 3.");
    run("practice hint\n");  // none once finished, and not counted
    s = stateOf("practice");
    EXPECT_EQ(text(s, "hints"), "3");
    EXPECT_EQ(text(s, "hint"), "null");
    EXPECT_FALSE(marked(palette::kBluishGreen));
}

TEST_F(PracticeAtTheWindow, RestartStartsOverWithZeroCounts)
{
    // The clicks are chosen to make both counts nonzero before starting over: the second 1 asks
    // for a loop that does not exist, which is one mistake, and the hint line adds one hint.
    run(kTriangle + clicks("1 1 2") + "practice hint\npractice restart\n");
    EXPECT_EQ(practiceLine(), "null | null |  |  | 1 2 3 | 0 | 0 | null");
    EXPECT_EQ(text(stateOf("practice"), "message"),
              "Начато заново. Щёлкните вершину, с которой начнёте обход, или введите её номер.");
}

TEST_F(PracticeAtTheWindow, BridgesOfTheEdgesLeftAreDashedWhileWarningsAreOn)
{
    // With 3–2 walked, the edges 1–2, 1–3 and 3–4 hang in a chain from the triangle 4-5-6.
    // Removing any one of them separates the rest, so 1, 3 and 4 are bridges, while 5, 6 and 7
    // still lie on a cycle.
    run(kBridged + clicks("3 2"));
    EXPECT_EQ(text(stateOf("practice"), "bridges"), "1 3 4");
    // Counts a mark only if its kind is a bridge and it also has the colour and the line style
    // that Look gives for bridges, so a bridge drawn in some other way is not counted. The scene
    // is read anew on each call, which lets the same lambda serve before and after the switch.
    const auto dashed = [&] {
        int count = 0;
        for (const ViewEdge& edge : practice().View()->Scene().marks)
            count += edge.mark == EdgeMark::Bridge && edge.colour == Look(EdgeMark::Bridge).colour &&
                     edge.style == Look(EdgeMark::Bridge).style;
        return count;
    };
    EXPECT_EQ(dashed(), 3);
    run("practice warnings off\n");
    EXPECT_EQ(dashed(), 0);
    EXPECT_EQ(text(stateOf("practice"), "bridges"), "1 3 4");  // the state lists them all the same
    EXPECT_FALSE(practice().WarningsBox()->isChecked());
}

TEST_F(PracticeAtTheWindow, TheGraphChangedInTheMainWindowStartsOver)
{
    // One refused loop is included so that the count of mistakes is 1. Keeping it through the
    // slide, and losing it when an edge is deleted, tells a walk that was kept from one that was
    // begun again.
    run(kTriangle + "menu N12\n" + clicks("1 1 2"));
    run("slide 100\n");  // the circle turns: the same graph, the same walk
    EXPECT_EQ(practiceLine(), "1 | 2 | 1 2 | 1 | 2 3 | 1 | 0 | null");
    run("set Edit2 1\nset Edit3 2\nclick Button8\n");  // the edge 1-2 deleted
    // Two edges are left after the deletion and they are renumbered 1 and 2, so edge numbers from
    // before a change cannot be carried over into the new walk.
    EXPECT_EQ(practiceLine(), "null | null |  |  | 1 2 | 0 | 0 | null");
    EXPECT_EQ(text(stateOf("practice"), "message"),
              "Граф в главном окне изменился — тренировка начата заново. Щёлкните вершину, с которой начнёте обход, "
              "или введите её номер.");
    // A half-made edge: the line says so, and clicks do nothing until it is made.
    run("slide 0\ntab 1\nclick Button1\nup 251 236\n" + clicks("2"));
    EXPECT_EQ(text(stateOf("practice"), "message"),
              "Ребро 3 ещё не достроено: укажите мышью его вторую вершину или удалите его.");
    // The start stays null although vertex 2 was clicked, so the click was ignored and not saved
    // up for the time when the edge is complete.
    EXPECT_EQ(text(stateOf("practice"), "start"), "null");
    EXPECT_EQ(messages(state()), "");
}

TEST_F(PracticeAtTheWindow, NumbersTypedIntoTheField)
{
    run(kTriangle + "menu N12\n");
    QLineEdit* field = practice().VertexField();
    // Several numbers in one entry are taken in turn like separate clicks: 1 is the start, then 2
    // and 3 are moves. The field is emptied afterwards, ready for the next entry.
    field->setText(QStringLiteral("1 2 3"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(text(stateOf("practice"), "walk"), "1 2 3");
    EXPECT_TRUE(field->text().isEmpty());
    field->setText(QStringLiteral("x"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(text(stateOf("practice"), "message"), "Не прочитано: «x» — не номер вершины и не разделитель.");
    field->setText(QStringLiteral("9"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(text(stateOf("practice"), "message"), "Вершины 9 в графе нет.");
    // A refused number stops the rest: 3 → 3 has no loop, so 1 is not walked.
    field->setText(QStringLiteral("3 1"));
    QTest::keyClick(field, Qt::Key_Return);
    // Only one mistake is counted although three entries failed. Text that cannot be read and a
    // vertex that does not exist are reported without counting; the missing loop at 3 is a refused
    // move and does count.
    EXPECT_EQ(practiceLine(), "1 | 3 | 1 2 3 | 1 2 | 3 | 1 | 0 | null");
}

TEST_F(PracticeAtTheWindow, AClickOnTheCircleOfAVertex)
{
    run(kTriangle + "menu N12\n");
    GraphView* view = practice().View();
    // The mouse events below are aimed at points of the shown view, so the window has to be on
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&practice()));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(2, 2));  // beside every vertex
    EXPECT_EQ(text(stateOf("practice"), "start"), "null");
    QTest::mouseClick(view, Qt::LeftButton, {}, view->VertexPoint(2).toPoint());
    EXPECT_EQ(text(stateOf("practice"), "start"), "2");
    // The point lies 5 pixels from the centre (4 across, 3 up), so the click tests that the circle
    // has an area and that its exact middle is not needed.
    QTest::mouseClick(view, Qt::LeftButton, {}, (view->VertexPoint(3) + QPointF(4, -3)).toPoint());
    EXPECT_EQ(text(stateOf("practice"), "walk"), "2 3");
}

TEST_F(PracticeAtTheWindow, AGraphWithoutEdgesIgnoresClicks)
{
    // Builds three vertices with no edges, then tries a click and a hint. Neither is counted:
    // mistakes and hints both stay 0, because with nothing to walk the input is ignored and not
    // refused.
    run("set Edit1 3\nclick Button6\nmenu N12\n" + clicks("1") + "practice hint\n");
    EXPECT_EQ(practiceLine(), "null | null |  |  |  | 0 | 0 | null");
    EXPECT_EQ(text(stateOf("practice"), "message"), "В графе нет рёбер: обходить нечего.");
}

TEST_F(PracticeAtTheWindow, AGraphWithoutAnEulerWalkSaysWhyAndCanStillBeTried)
{
    // Two separate triangles: each degree is even, so only the lack of connection rules out a
    // cycle. The window is opened by the menu line because isVisible() below is false for a label
    // in a window that is not shown.
    run(byNumbers(6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}) + "menu N12\n");
    const auto* why = practice().findChild<QLabel*>(QStringLiteral("Why"));
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->isVisible());
    EXPECT_TRUE(why->text().contains(QStringLiteral("несвязанных частях")));
    // The walk returns to its start with the first triangle used up, yet it is stuck and not a
    // cycle: the three edges of the other triangle remain. Closing the walk is not enough to
    // finish it.
    run(clicks("1 2 3 1"));
    EXPECT_EQ(text(stateOf("practice"), "finished"), "stuck");
    // The practice window stays open while the graph is replaced, so the label turning invisible
    // means that the label itself was hidden.
    run(kTriangle);  // a graph with a cycle: the line goes
    EXPECT_FALSE(why->isVisible());
}

TEST_F(PracticeAtTheWindow, GrabShowsTheWalkAndTheRefusedMove)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("practice.png"));
    // The last click, 3 to 5, is refused, and the picture is taken in the same script so that the
    // flash is still on it.
    run(kBridged + clicks("3 2 1 3 5") + "grab " + path.toStdString() + " practice\n");
    const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), 600);
    // Counts pixels whose red, green and blue each differ from the colour by at most 12, so slight
    // shade differences still count. It scans the whole picture, and the thresholds below are
    // loose lower bounds, not exact areas.
    const auto near = [&](const QColor& colour) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                count += std::abs(qRed(p) - colour.red()) <= 12 && std::abs(qGreen(p) - colour.green()) <= 12 &&
                         std::abs(qBlue(p) - colour.blue()) <= 12;
            }
        return count;
    };
    EXPECT_GT(near(palette::kBlue), 1000);  // three walked edges and the current vertex
    EXPECT_GT(near(palette::kVermillion), 200);  // 3 → 5 refused: no such edge
}

// ---- Fleury's algorithm in the step player ----------------------------------------------------

TEST_F(PracticeAtTheWindow, FleuryStepByStep)
{
    run(kBridged + "menu N9\nset Algorithm fleury\n");
    PlayerWindow& player = form->Teaching().Player();
    EXPECT_EQ(player.AlgorithmBox()->currentText().toStdString(), "алгоритм Флёри");
    // current, walk, used, bridges of the edges left after each step.
    const std::vector<std::string> expected = {
        "3 | 3 |  | 4",
        "2 | 3 2 | 2 | 1 3 4",
        "1 | 3 2 1 | 2 1 | 3 4",
        "3 | 3 2 1 3 | 2 1 3 | 4",
        "4 | 3 2 1 3 4 | 2 1 3 4 | ",
        "5 | 3 2 1 3 4 5 | 2 1 3 4 5 | 6 7",
        "6 | 3 2 1 3 4 5 6 | 2 1 3 4 5 6 | 7",
        "4 | 3 2 1 3 4 5 6 4 | 2 1 3 4 5 6 7 | ",
    };
    // Step 0 is the position before the first move, so eight rows stand for seven steps, and "step
    // next" is skipped for the first row. After step 1, for example, edge 2 is used and 1, 3 and 4
    // have become bridges; after step 4 the triangle 5, 6, 7 is left and there are none.
    for (std::size_t k = 0; k < expected.size(); ++k) {
        if (k > 0)
            run("step next\n");
        const QJsonObject s = stateOf("player");
        EXPECT_EQ(s.value("step").toInt(), static_cast<int>(k));
        EXPECT_EQ(s.value("steps").toInt(), 7);
        EXPECT_EQ(text(s, "algorithm"), "fleury");
        EXPECT_EQ(text(s, "stopped_early"), "false");
        EXPECT_EQ(text(s, "current") + " | " + text(s, "walk") + " | " + text(s, "used") + " | " + text(s, "bridges"),
                  expected[k]);
    }
    // The label is looked up once and read again after each jump. "step N" goes straight to that
    // step, here also backwards, so the texts must depend on the step alone and not on the way it
    // was reached.
    const auto* stepText = player.findChild<QLabel*>(QStringLiteral("StepText"));
    run("step 0\n");
    EXPECT_EQ(stepText->text().toStdString(),
              "Шаг 0 из 7: обход ещё не начат. Алгоритм Флёри начнёт с вершины 3 и пойдёт по мосту среди "
              "непройденных рёбер, только когда все непройденные рёбра из вершины — мосты.");
    run("step 2\n");
    EXPECT_EQ(stepText->text().toStdString(),
              "Шаг 2 из 7: ребро 1–2 (№ 1) из 2 в 1 — мост, но другого ребра из вершины 2 нет.");
    run("step 1\n");
    EXPECT_EQ(stepText->text().toStdString(), "Шаг 1 из 7: ребро 2–3 (№ 2) из 3 в 2 — не мост.");
    // The table: step, edge, from, to, bridge or not; the row of the step shown selected.
    const QAbstractItemModel* table = player.findChild<QTableView*>(QStringLiteral("Steps"))->model();
    // The table has one row for each move and none for step 0, so step k stands in row k − 1. Row
    // 1 read below is step 2.
    ASSERT_EQ(table->rowCount(), 7);
    QStringList row;
    for (int column = 0; column < table->columnCount(); ++column)
        row << table->index(1, column).data().toString();
    EXPECT_EQ(row.join('|').toStdString(), "2|1–2 (№ 1)|2|1|да");
    QTest::keyClick(&player, Qt::Key_End);
    EXPECT_EQ(player.Step(), 7u);
}

TEST_F(PracticeAtTheWindow, FleuryStopsEarlyOnAGraphInTwoPieces)
{
    // The degrees are all even, so the run begins at vertex 1, walks the first triangle and has no
    // edge to go on with. "step last" then stands on step 3, with three edges not walked.
    run(byNumbers(6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}) + "set Algorithm fleury\nstep last\n");
    const QJsonObject s = stateOf("player");
    EXPECT_EQ(text(s, "walk"), "1 2 3 1");
    EXPECT_EQ(text(s, "stopped_early"), "true");
    const auto* why = form->Teaching().Player().findChild<QLabel*>(QStringLiteral("Why"));
    // isHidden() is used and not isVisible(): no menu line has opened the player here, and a label
    // inside an unshown window is not visible even when it is set to be shown.
    EXPECT_FALSE(why->isHidden());
    EXPECT_TRUE(why->text().startsWith(QStringLiteral("Алгоритм Флёри остановился в вершине 1: из неё не выходит ни "
                                                      "одного непройденного ребра, а всего их осталось 3.")));
    // The stack's walk is shown too, and its line says why its sequence is no Euler cycle.
    run("set Algorithm stack\n");
    EXPECT_EQ(why->text().toStdString(),
              "Эйлерова цикла в этом графе нет: рёбра лежат в 2 несвязанных частях: {1, 2, 3} и {4, 5, 6}. Один "
              "маршрут не может пройти по рёбрам разных частей. Поиск всё равно идёт по своим правилам, и его "
              "последовательность — не эйлеров цикл.");
}

// A graph with no Euler walk can still be tried, and the practice says why;
// a walk longer than its line shows is cut to its end with the count.
TEST_F(PracticeAtTheWindow, WhyNoWalkAndALongWalkCutToItsEnd)
{
    run(byNumbers(6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}) + "menu N12\n");
    const auto* why = form->Teaching().Practice().findChild<QLabel*>(QStringLiteral("Why"));
    EXPECT_EQ(why->text().toStdString(),
              "В этом графе нет ни эйлерова цикла, ни эйлерова пути: рёбра лежат в 2 несвязанных частях: {1, 2, 3} и "
              "{4, 5, 6}. Один маршрут не может пройти по рёбрам разных частей. Попробовать всё равно можно — станет "
              "видно, где обход застревает.");
    // K13: 78 edges, so its stack walk's result holds 79 vertices, of which the line shows the last 60.
    std::vector<Edge> k13;
    // Taking b above a gives each pair once: 13 · 12 / 2 = 78 edges. Each vertex then has degree
    // 12, which is even, so the walk is closed and its last vertex is 1 again.
    for (int a = 1; a <= 13; ++a)
        for (int b = a + 1; b <= 13; ++b)
            k13.emplace_back(a, b);
    run(byNumbers(13, k13) + "menu N9\nset Algorithm stack\nstep last\n");
    const QString result = form->Teaching().Player().findChild<QLabel*>(QStringLiteral("Result"))->text();
    EXPECT_TRUE(result.startsWith(QStringLiteral("Результат: … "))) << result.toStdString();
    EXPECT_TRUE(result.endsWith(QStringLiteral(" 1 (всего 79)"))) << result.toStdString();
    // The blanks give the number of vertices shown: one after the colon and one after the dots, 59
    // between 60 numbers, and two in the closing count. A cut at another length changes the middle
    // term.
    EXPECT_EQ(result.count(QLatin1Char(' ')), 2 + 59 + 2) << result.toStdString();
}

// The player's lines name an edge by its ends, its number beside them, and
// say what is true where the edge taken is a bridge: the only edge left, or
// one of several that all are.
struct PlayerLinesCase {
    const char* name;
    std::string graph;
    const char* actions;
    const char* stepText;
    const char* stack;  // the line under the picture: the bridges left, or the stack
    const char* tableRow;  // the row of the step shown
};

class PlayerLines : public PracticeAtTheWindow, public testing::WithParamInterface<PlayerLinesCase> { };

TEST_P(PlayerLines, NameEdgesByTheirEndsAndSayWhyTheyAreTaken)
{
    // The row's actions must end on step 1 or later, since the table row is found as the step less
    // one and step 0 has none. The step is converted to int before the subtraction because the
    // model takes signed row numbers.
    const PlayerLinesCase& c = GetParam();
    run(c.graph + c.actions);
    const PlayerWindow& player = form->Teaching().Player();
    EXPECT_EQ(player.findChild<QLabel*>(QStringLiteral("StepText"))->text().toStdString(), c.stepText);
    EXPECT_EQ(player.findChild<QLabel*>(QStringLiteral("Stack"))->text().toStdString(), c.stack);
    const QAbstractItemModel* table = player.findChild<QTableView*>(QStringLiteral("Steps"))->model();
    QStringList row;
    for (int column = 0; column < table->columnCount(); ++column)
        row << table->index(static_cast<int>(player.Step()) - 1, column).data().toString();
    EXPECT_EQ(row.join('|').toStdString(), c.tableRow);
}

// In the star all four vertices are odd, and after 1–2 the walk is at a leaf with no way on, so
// the run has a single step. That step takes a bridge because the other edges at 1 are bridges
// too. In the second row the bridge is the only edge left at 2, which needs a different wording.
// The third row sets no algorithm and so also relies on the stack search being the default.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerLines,
    testing::Values(PlayerLinesCase{"StarByFleury", byNumbers(4, {{1, 2}, {1, 3}, {1, 4}}),
                                    "set Algorithm fleury\nstep 1\n",
                                    "Шаг 1 из 1: ребро 1–2 (№ 1) из 1 в 2 — мост, но и все рёбра из вершины 1 — мосты.",
                                    "Мосты среди непройденных рёбер: 1–3 (№ 2), 1–4 (№ 3)",
                                    "1|1–2 (№ 1)|1|2|да, все рёбра из 1 — мосты"},
                    PlayerLinesCase{"BridgeLeftAloneByFleury", kBridged, "set Algorithm fleury\nstep 2\n",
                                    "Шаг 2 из 7: ребро 1–2 (№ 1) из 2 в 1 — мост, но другого ребра из вершины 2 нет.",
                                    "Мосты среди непройденных рёбер: 1–3 (№ 3), 3–4 (№ 4)", "2|1–2 (№ 1)|2|1|да"},
                    PlayerLinesCase{"StackSearch", kTriangle, "step 2\n",
                                    "Шаг 2 из 6 (проход 1): в стек, ребро 2–3 (№ 2)", "Стек (снизу вверх): 1 2 3",
                                    "1|в стек|2–3 (№ 2)|3|1|1 2 3|"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PracticeAtTheWindow, BackToTheStackSearchAsBefore)
{
    // Leaves the run in the middle, at step 3, before switching back. The step must return to 0,
    // because a position in one algorithm's run means nothing in the other's.
    run(kBridged + "set Algorithm fleury\nstep 3\nset Algorithm stack\n");
    QJsonObject s = stateOf("player");
    EXPECT_EQ(text(s, "algorithm"), "stack");
    EXPECT_EQ(s.value("step").toInt(), 0);
    // The exact list of members shows that the ones particular to Fleury's run, such as bridges,
    // walk and stopped_early, are gone once the stack search is chosen again.
    EXPECT_EQ(s.keys().join(' ').toStdString(),
              "algorithm current event picture result shown stack step steps trail_start used");
    run("step 1\n");
    EXPECT_EQ(text(stateOf("player"), "event"), "start");
    // A change of the graph keeps the algorithm and goes back to step 0.
    run("set Algorithm fleury\nstep 2\nset Edit2 1\nset Edit3 2\nclick Button8\n");
    s = stateOf("player");
    EXPECT_EQ(text(s, "algorithm"), "fleury");
    EXPECT_EQ(s.value("step").toInt(), 0);
}

// ---- malformed lines ---------------------------------------------------------------------------

struct MalformedPracticeLine {
    const char* name;
    const char* line;
    const char* error;
};

// Derives from the session fixture directly, since these lines are refused by the script reader
// and no practice state has to be read.
class PracticeLineRefused : public Session, public testing::WithParamInterface<MalformedPracticeLine> { };

TEST_P(PracticeLineRefused, StopsWithStatusTwo)
{
    std::istringstream in(std::string(GetParam().line) + "\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunScript(in, *form, *help, boxes, out, err), 2);
    EXPECT_EQ(err.str(), std::string("script line 1: ") + GetParam().error + "\n");
}

// The rows cover an argument that is missing, one too many, and one of the wrong kind. Both
// "practice" and "practice warnings" alone lack an argument. The last two rows check the names
// accepted by "set Algorithm" and "state", where an unknown name must be an error and not be
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, PracticeLineRefused,
    testing::Values(MalformedPracticeLine{"NoVertex", "practice", "missing argument"},
                    MalformedPracticeLine{"NotAVertex", "practice x", "'x' is not a number"},
                    MalformedPracticeLine{"UndoWithMore", "practice undo now", "unexpected argument 'now'"},
                    MalformedPracticeLine{"WarningsNeitherOnNorOff", "practice warnings maybe",
                                          "'maybe' is not on or off"},
                    MalformedPracticeLine{"WarningsAlone", "practice warnings", "missing argument"},
                    MalformedPracticeLine{"UnknownAlgorithm", "set Algorithm dfs", "unknown algorithm 'dfs'"},
                    MalformedPracticeLine{"UnknownWindow", "state trainer", "unknown window 'trainer'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grafokhod

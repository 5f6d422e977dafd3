// What the student sees in the teaching windows' pictures, checked through
// the geometry the state reports and the scene the painter draws from: every
// vertex inside the picture, the move numbers hiding no other number, no
// crossing and no circle, each mark named.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineF>
#include <QTextDocument>
#include <QRectF>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <tuple>

#include "row_name.h"
#include "session.h"
#include "ui/teaching/analysis_window.h"
#include "ui/teaching/check_window.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/marks.h"
#include "ui/teaching/palette.h"
#include "ui/teaching/player_window.h"
#include "ui/teaching/practice_window.h"
#include "ui/teaching/scene_geometry.h"
#include "ui/teaching/teaching_windows.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// The names serve both as keys into the reported state and as arguments to view(), which compares
// them as text. Scripts open the four with menu N8, N9, N10 and N12, in this order.
const char* const kWindows[] = {"analysis", "player", "check", "practice"};
// Triangles 1-2-3 and 4-5-6 joined by the bridge 3-4.
const std::string kBridgedGraph = byNumbers(6, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 6}, {6, 4}});
// The triangles 1-2-3 and 1-4-5 share vertex 1, so every degree is even (four at vertex 1, two
// elsewhere) and the walk 1 2 3 1 4 5 1 takes each of the six edges once.
const std::string kTwoTrianglesGraph = byNumbers(5, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}});

// Turns a label of the reported state into a rectangle that Qt can compare. A key that is absent
// reads as 0.
QRectF boxOf(const QJsonObject& label)
{
    return QRectF(label.value("x").toDouble(), label.value("y").toDouble(), label.value("w").toDouble(),
                  label.value("h").toDouble());
}

// Whether the circle and the box share a point.
bool circleMeetsBox(const QPointF& centre, qreal r, const QRectF& box)
{
    // Clamping each coordinate of the centre into the box gives the box's point nearest to it. A
    // centre inside the box stays as it is, at distance 0.
    const QPointF near(std::clamp(centre.x(), box.left(), box.right()),
                       std::clamp(centre.y(), box.top(), box.bottom()));
    // For a centre at (0, 0) and a box starting at (3, 4), the nearest corner is 5 away: a radius
    // of 6 meets it, a radius of 5 only touches and counts as apart.
    return std::hypot(near.x() - centre.x(), near.y() - centre.y()) < r;
}

// No move number covers another number or any circle of the picture.
void expectNumbersApart(const QJsonObject& picture)
{
    // An empty list of labels passes without a single comparison, so the callers first assert that
    // the picture has labels.
    const QJsonArray labels = picture.value("labels").toArray();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QRectF box = boxOf(labels[i].toObject());
        const std::string text = labels[i].toObject().value("text").toString().toStdString();
        // Starting at i + 1 compares each pair once and never a box with itself.
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(box.intersects(boxOf(labels[j].toObject())))
                << text << " over " << labels[j].toObject().value("text").toString().toStdString();
        // The circles come from the same reported state as the boxes, so both are in the same
        // units and need no conversion.
        for (const QJsonValue& value : picture.value("vertices").toArray()) {
            const QJsonObject v = value.toObject();
            EXPECT_FALSE(
                circleMeetsBox(QPointF(v.value("x").toDouble(), v.value("y").toDouble()), v.value("r").toDouble(), box))
                << text << " over vertex " << v.value("n").toInt();
        }
    }
}

// Tests run a script first, then read the result in two ways: picture() gives the JSON a window
// reports, view() gives the widget itself for its scene, geometry and zoom.
class PictureAtTheWindow : public Session {
protected:
    // Each call asks for the state anew, so an object taken earlier keeps the values from before a
    // zoom or a further script. A window without a picture yields an empty object, whose arrays
    // are empty too.
    QJsonObject picture(const char* window) { return stateOf(window).value("picture").toObject(); }

    GraphView* view(const char* window)
    {
        // The windows are of different classes, so each branch is cast to QWidget* to give the
        // conditional one type. Any name other than the first three selects the practice window.
        QWidget* w = std::string(window) == "analysis" ? static_cast<QWidget*>(&form->Teaching().Analysis())
                     : std::string(window) == "player" ? static_cast<QWidget*>(&form->Teaching().Player())
                     : std::string(window) == "check"  ? static_cast<QWidget*>(&form->Teaching().Check())
                                                       : static_cast<QWidget*>(&form->Teaching().Practice());
        // The view belongs to its window's widget tree, so callers must not delete it.
        return w->findChild<GraphView*>();
    }
};

// A graph being built: vertices with one edge or none, each window shows every circle whole.
struct FitCase {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only characters GoogleTest accepts there, with no spaces.
    const char* name;
    std::string script;
    // The number of circles each window must report, vertices without edges included.
    int vertices;
};

// TEST_P needs both bases: the session's fixture to run scripts and the interface that supplies
// GetParam().
class EveryVertexShown : public PictureAtTheWindow, public testing::WithParamInterface<FitCase> { };

TEST_P(EveryVertexShown, InEveryWindowEveryCircleLiesWhole)
{
    const FitCase& c = GetParam();
    // The graph has to exist before the windows are opened, so the case's script comes first. All
    // four windows are then open at once and the loop only reads their state.
    run(c.script + "menu N8\nmenu N9\nmenu N10\nmenu N12\n");
    for (const char* window : kWindows) {
        const QJsonObject p = picture(window);
        const QRectF area(0, 0, p.value("width").toDouble(), p.value("height").toDouble());
        const QJsonArray vertices = p.value("vertices").toArray();
        // Without this count, a window that reports no vertices would pass the loop below with
        // nothing checked.
        ASSERT_EQ(vertices.size(), c.vertices) << window;
        for (const QJsonValue& value : vertices) {
            const QJsonObject v = value.toObject();
            const qreal r = v.value("r").toDouble();
            // The square around a circle touches it on all four sides, so the area holds the
            // square exactly when it holds the circle. For x = 20 and r = 10 the square spans 10
            // to 30.
            const QRectF circle(v.value("x").toDouble() - r, v.value("y").toDouble() - r, 2 * r, 2 * r);
            EXPECT_TRUE(area.contains(circle)) << window << " vertex " << v.value("n").toInt();
        }
    }
}

// The cases without edges matter because no edge then helps to decide where a vertex goes or how
// far the picture reaches. A single vertex is the smallest such graph.
INSTANTIATE_TEST_SUITE_P(Table, EveryVertexShown,
                         testing::Values(FitCase{"EightVerticesOneEdge", byNumbers(8, {{1, 2}}), 8},
                                         FitCase{"SixVerticesNoEdges", byNumbers(6, {}), 6},
                                         FitCase{"OneVertex", byNumbers(1, {}), 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A graph and what is done on it, with the window whose picture is checked.
struct LabelCase {
    const char* name;
    std::string script;
    // One of the names in kWindows. The script must open that window itself, since the tests using
    // this struct open none.
    const char* window;
};

// Joins every pair of vertices once: b starts above a, so no edge is repeated and none is a loop.
// For n = 30 that is 30 * 29 / 2 = 435 edges; for n = 1 there are none.
std::string completeGraph(int n)
{
    std::vector<std::pair<int, int>> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            edges.emplace_back(a, b);
    return byNumbers(n, edges);
}

// At K30, where crossings crowd every place near the rim, a move's number
// may have to sit on a crossing, but never on another number or a circle.
class K30NumbersApart : public PictureAtTheWindow, public testing::WithParamInterface<LabelCase> { };

TEST_P(K30NumbersApart, NoNumberCoversANumberOrACircle)
{
    const LabelCase& c = GetParam();
    run(c.script);
    const QJsonObject p = picture(c.window);
    // Guards against a script that made no moves, for which the check below would pass with
    // nothing to compare.
    ASSERT_FALSE(p.value("labels").toArray().isEmpty());
    expectNumbersApart(p);
}

// In a complete graph any two different vertices are joined, so the answer 1 2 3 4 5 6 is five
// moves along real edges, and so are the six practice clicks.
INSTANTIATE_TEST_SUITE_P(
    Table, K30NumbersApart,
    testing::Values(
        LabelCase{"ByFleury", completeGraph(30) + "menu N9\nset Algorithm fleury\nstep 5\n", "player"},
        LabelCase{"ByTheStack", completeGraph(30) + "menu N9\nstep 7\n", "player"},
        LabelCase{"Checked", completeGraph(30) + "menu N10\nset Answer 1 2 3 4 5 6\nclick Check\n", "check"},
        LabelCase{"Practised",
                  completeGraph(30) + "menu N12\npractice 1\npractice 2\npractice 3\npractice 4\npractice 5\n"
                                      "practice 6\n",
                  "practice"}),
    [](const auto& info) { return std::string(info.param.name); });

// At K30 every window at its first size shows the circles apart.
TEST_F(PictureAtTheWindow, K30CirclesNeverOverlap)
{
    run(completeGraph(30) + "menu N8\nmenu N9\nmenu N10\nmenu N12\n");
    for (const char* window : kWindows) {
        const QJsonArray vertices = picture(window).value("vertices").toArray();
        // The pairwise loops would accept an empty or partial list, so the full thirty are
        // required first.
        ASSERT_EQ(vertices.size(), 30);
        for (qsizetype i = 0; i < vertices.size(); ++i)
            for (qsizetype j = i + 1; j < vertices.size(); ++j) {
                // All 435 pairs are compared, not just neighbours on the rim, so the test does not
                // depend on how the vertices are arranged.
                const QJsonObject a = vertices[i].toObject(), b = vertices[j].toObject();
                const qreal apart = std::hypot(a.value("x").toDouble() - b.value("x").toDouble(),
                                               a.value("y").toDouble() - b.value("y").toDouble());
                // Rings (with their pens) keep apart, and about two fifths of the
                // line between two neighbours shows between their circles (the state rounds).
                const qreal radius = view(window)->Geometry().radius;
                // RingGap is worked out for the geometry's radius, while the state gives the
                // radius as shown. Their ratio converts the gap: with a radius of 10 shown as 5,
                // it is halved. The 0.8 stands for the ring's pen.
                const qreal ring = (RingGap(radius) + 0.8) * a.value("r").toDouble() / radius;
                // Each circle has a ring of its own, hence twice the ring's width on top of both
                // radii.
                EXPECT_GT(apart, a.value("r").toDouble() + b.value("r").toDouble() + 2 * ring)
                    << window << ": " << a.value("n").toInt() << " and " << b.value("n").toInt();
                // The bound is a little under two fifths to allow for rounding. Centres 50 apart
                // with radii of 15 leave 20 between the circles, which is 0.4 of the distance; at
                // least 19 is required.
                EXPECT_GE(apart - a.value("r").toDouble() - b.value("r").toDouble(), 0.38 * apart)
                    << window << ": " << a.value("n").toInt() << " and " << b.value("n").toInt();
            }
    }
}

// The picture zooms about a point, which stays where it was, and Ctrl+0's fit brings it back.
TEST_F(PictureAtTheWindow, ZoomKeepsThePointAndFitReturns)
{
    run(byNumbers(3, {{1, 2}, {2, 3}, {3, 1}}) + "menu N8\n");
    GraphView* shown = view("analysis");
    // Taken before the zoom and kept as a value, so it can be compared with the state after the
    // fit.
    const QJsonObject fitted = picture("analysis").value("vertices").toArray()[0].toObject();
    const QPointF vertex(fitted.value("x").toDouble(), fitted.value("y").toDouble());
    // The fixed point is the first vertex's own centre, so that vertex must stay in place while
    // its circle doubles. A zoom about any other point would move it.
    shown->ZoomAt(vertex, 2);
    const QJsonObject zoomed = picture("analysis").value("vertices").toArray()[0].toObject();
    EXPECT_NEAR(zoomed.value("x").toDouble(), vertex.x(), 0.01);
    EXPECT_NEAR(zoomed.value("y").toDouble(), vertex.y(), 0.01);
    EXPECT_NEAR(zoomed.value("r").toDouble(), 2 * fitted.value("r").toDouble(), 0.01);
    shown->ZoomToFit();
    // The whole object is compared, without a tolerance: the fit must give back the same reported
    // numbers, not merely close ones.
    EXPECT_EQ(picture("analysis").value("vertices").toArray()[0].toObject(), fitted);
}

// The picture's "Сохранить рисунок…" button stays whole in its corner, left
// of the vertical scroll bar once the zoomed picture needs one.
TEST_F(PictureAtTheWindow, SaveButtonStaysClearOfTheScrollBar)
{
    run(byNumbers(3, {{1, 2}, {2, 3}, {3, 1}}) + "menu N8\n");
    GraphView* shown = view("analysis");
    // Both widgets are found by object name, so renaming either in the view makes the lookup
    // return null and the test stop at the assertion below.
    const auto* button = shown->findChild<QToolButton*>(QStringLiteral("SavePictureButton"));
    const auto* down = shown->findChild<QScrollBar*>(QStringLiteral("PictureDown"));
    ASSERT_TRUE(button && down);
    // isVisibleTo asks whether the bar would show if the view did, so the answer does not depend
    // on the window itself being on screen.
    EXPECT_FALSE(down->isVisibleTo(shown));
    // QRect::right() is the last column inside the rectangle. In a view 400 wide the last column
    // is 399 and the button ends at 395, which leaves four columns free.
    EXPECT_EQ(button->geometry().right(), shown->width() - 5);
    // Four times the fitted size no longer fits the view's height, which brings up the vertical
    // bar. The centre is used so that the picture grows evenly on all sides.
    shown->ZoomAt(QPointF(shown->width() / 2.0, shown->height() / 2.0), 4);
    ASSERT_TRUE(down->isVisibleTo(shown));
    EXPECT_FALSE(button->geometry().intersects(down->geometry()));
    EXPECT_TRUE(shown->rect().contains(button->geometry()));
    // The same four free columns as before, now counted from the bar: with the bar starting at 385
    // the button ends at 380. The view must move the button when the bar appears, not only when it
    // is resized.
    EXPECT_EQ(button->geometry().right(), down->geometry().left() - 5);
}

// Each window's "Сохранить рисунок…" writes its picture as drawn: PNG or SVG by the name's suffix, a
// name of neither gets ".png"; a cancelled dialog writes nothing.
TEST_F(PictureAtTheWindow, EachWindowSavesItsPicture)
{
    // The folder and the pictures in it are deleted when this object goes out of scope, so every
    // file must be read before the test ends.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("check.png")), svg = dir.filePath(QStringLiteral("check.svg"));
    // Each answer line stands before the menu line whose file dialog it answers, so their order
    // matters. In turn they give a .png name, a .svg name, a name without a suffix, and nothing at
    // all, which cancels the last dialog.
    run(kTwoTrianglesGraph + "menu N10\nset Answer 1 2 3 1 4\nclick Check\nanswer " + png.toStdString() +
        "\nmenu SavePicture check\nanswer " + svg.toStdString() + "\nmenu SavePicture check\nanswer " +
        dir.filePath(QStringLiteral("practice")).toStdString() +
        "\nmenu SavePicture practice\nanswer\nmenu SavePicture analysis\n");
    const QJsonObject p = picture("check");
    const QImage saved(png);
    // Images of different formats never compare equal, so the grabbed picture is converted to the
    // format the file was loaded in. The comparison is then pixel by pixel.
    EXPECT_EQ(saved, view("check")->grab().toImage().convertToFormat(saved.format()));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString doc = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(doc.startsWith(QStringLiteral("<?xml")));
    EXPECT_TRUE(doc.contains(
        QStringLiteral("width=\"%1\" height=\"%2\"").arg(p.value("width").toInt()).arg(p.value("height").toInt())));
    // The five circles and the moves' numbers 1..4 in their boxes.
    EXPECT_EQ(doc.count(QStringLiteral("<circle")), 5);
    // The answer 1 2 3 1 4 makes four moves. The surrounding > and </text> make each search match
    // a whole number and not a digit within a longer one.
    for (const char* move : {">1</text>", ">2</text>", ">3</text>", ">4</text>"})
        EXPECT_TRUE(doc.contains(QString::fromLatin1(move))) << move;
    // entryList sorts by name, which makes the joined text predictable. It shows both that the
    // bare name became practice.png and that the cancelled dialog left no fourth file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).join(' ').toStdString(), "check.png check.svg practice.png");
    // Saving, and cancelling too, must not leave a message for the user.
    EXPECT_EQ(messages(state()), "");
}

// The stack player has its legend too, and says what its events mean.
TEST_F(PictureAtTheWindow, TheStackPlayersLegendSaysWhatItsEventsMean)
{
    run(kTwoTrianglesGraph + "menu N9\nstep 2\n");
    const auto* legend = form->Teaching().Player().findChild<QLabel*>(QStringLiteral("Legend"));
    // Stops the test here if the label is missing, because the lines below read through the
    // pointer.
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    QTextDocument text;
    // The label holds markup. Passing it through a document leaves the text as the student reads
    // it, with line breaks as \n, so styling can change without breaking the comparison.
    text.setHtml(legend->text());
    EXPECT_EQ(text.toPlainText().toStdString(),
              "━━▶ пройденное ребро (сплошная линия, стрелка — куда шёл ход)\n"
              "● текущая вершина (закрашена)\n"
              "◎ начало (кольцо)\n"
              "┈┈┈ ребро, ещё не пройденное (точки)\n"
              "Числа на рисунке — номера ходов по порядку, а не номера рёбер.\n"
              "«в стек» — по ребру перешли в новую вершину и положили её на стек; «замыкание» — ребро ведёт в "
              "начало цепочки: цепочка замкнута, её начало записано в результат, новая начинается с текущей "
              "вершины; «из стека» — у вершины не осталось рёбер, её сняли со стека в результат.");
}

// The crossings of the lines the picture shows, in the surface's coordinates
// (curves followed closely), away from the circles.
std::vector<QPointF> crossingsOf(const ViewScene& scene, const SceneGeometry& geometry)
{
    // One entry for each drawn line, itself a list of straight pieces. Keeping the pieces grouped
    // means a curve is never compared with itself, where neighbouring pieces always meet.
    std::vector<std::vector<QLineF>> lines;
    // Takes only the first n shapes, so that a trail shown in part can be cut short.
    const auto add = [&](const std::vector<StrokeShape>& shapes, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            std::vector<QLineF> parts;
            // A straight line is one piece, a curve 32: piece k runs from k/32 to (k + 1)/32 of
            // its length parameter, so each piece begins where the last one ended.
            const int count = shapes[i].straight() ? 1 : 32;
            for (int k = 0; k < count; ++k)
                parts.emplace_back(shapes[i].At(qreal(k) / count), shapes[i].At(qreal(k + 1) / count));
            lines.push_back(parts);
        }
    };
    add(geometry.edges, geometry.edges.size());
    // Moves past trailShown are laid out but not on show, so they can hide no crossing. The
    // minimum keeps the count within the trail when trailShown is larger.
    add(geometry.trail, std::min(scene.trailShown, geometry.trail.size()));
    add(geometry.marks, geometry.marks.size());
    std::vector<QPointF> crossings;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            for (const QLineF& a : lines[i])
                for (const QLineF& b : lines[j]) {
                    QPointF at;
                    // Only a point lying on both pieces counts. An unbounded intersection is where
                    // their extensions would meet, and parallel pieces have none.
                    if (a.intersects(b, &at) != QLineF::BoundedIntersection)
                        continue;
                    // Lines that share a vertex meet at its centre, which is no crossing to the
                    // eye because the circle covers it. Labels over circles are checked by
                    // expectNumbersApart.
                    const bool atCircle =
                        std::any_of(scene.vertices.begin(), scene.vertices.end(), [&](const ViewVertex& v) {
                            return std::hypot(v.at.x() - at.x(), v.at.y() - at.y()) < geometry.radius;
                        });
                    // Two lines along one course (a mark over its edge) meet everywhere, never cross.
                    const bool along = std::abs(QLineF(a).angleTo(b) - 180) < 0.5 || QLineF(a).angleTo(b) < 0.5 ||
                                       QLineF(a).angleTo(b) > 359.5;
                    // angleTo runs from 0 up to 360, so nearly equal directions appear at either
                    // end (0.2 or 359.8), and the same course walked backwards is near 180. All
                    // three are left out, along with points under a circle.
                    if (!atCircle && !along)
                        crossings.push_back(at);
                }
    return crossings;
}

// Stricter than K30NumbersApart: with these smaller graphs there is room enough that a number must
// keep off the crossings as well and stay inside the picture.
class LabelsHideNothing : public PictureAtTheWindow, public testing::WithParamInterface<LabelCase> { };

TEST_P(LabelsHideNothing, NoNumberCoversANumberACrossingOrACircle)
{
    const LabelCase& c = GetParam();
    run(c.script);
    const QJsonObject p = picture(c.window);
    const QJsonArray labels = p.value("labels").toArray();
    ASSERT_FALSE(labels.isEmpty());
    const QRectF area(0, 0, p.value("width").toDouble(), p.value("height").toDouble());
    // The containment check uses the reported state, whose width and height are in the same units
    // as its boxes.
    for (const QJsonValue& label : labels)
        EXPECT_TRUE(area.contains(boxOf(label.toObject())))
            << label.toObject().value("text").toString().toStdString() << " outside the picture";
    expectNumbersApart(p);
    // For the crossings both the labels and the lines come from the view's own geometry, so they
    // share one coordinate system whatever the zoom.
    const GraphView* shown = view(c.window);
    for (const PlacedLabel& label : shown->Geometry().labels)
        for (const QPointF& at : crossingsOf(shown->Scene(), shown->Geometry()))
            EXPECT_FALSE(label.box.contains(at))
                << label.text.toStdString() << " over the crossing at " << at.x() << "," << at.y();
}

// K6 without the matching 1–2, 3–4, 5–6: every diameter meets at the centre.
const std::string kK6LessMatching =
    byNumbers(6, {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 5}, {3, 6}, {4, 5}, {4, 6}});
// Thirteen numbers make twelve moves, one for each edge of kK6LessMatching, and the walk ends
// where it began.
const std::string kK6Cycle = "1 3 2 4 1 5 3 6 4 5 2 6 1";
// The same edges as kTwoTrianglesGraph under a second name. A change to one does not reach the
// cases that use the other.
const std::string kTwoTriangles = byNumbers(5, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}});
// Königsberg with each second bridge drawn through a vertex of its own: 1–5–2 and 1–6–3.
const std::string kKoenigsberg = byNumbers(6, {{1, 2}, {1, 5}, {5, 2}, {1, 3}, {1, 6}, {6, 3}, {1, 4}, {2, 4}, {3, 4}});

// Turns a walk into practice commands, one for each number: "1 2" becomes menu N12, practice 1,
// practice 2. The graph is not included, so callers put its script in front.
std::string practiceWalk(const std::string& walk)
{
    std::istringstream in(walk);
    std::string script = "menu N12\n";
    // Reading by >> skips any run of spaces, and an empty walk leaves just the line that opens the
    // window.
    for (std::string v; in >> v;)
        script += "practice " + v + "\n";
    return script;
}

// Two Königsberg cases end on a repeated edge: the checked answer takes 1–2 again as its ninth
// move, and the practised walk takes 1–4 again. The others that give a walk use every edge once,
// ending at the start except for the bridged graph, whose trail runs from 3 to 4.
INSTANTIATE_TEST_SUITE_P(
    Table, LabelsHideNothing,
    testing::Values(
        LabelCase{"K6LessMatchingChecked", kK6LessMatching + "menu N10\nset Answer " + kK6Cycle + "\nclick Check\n",
                  "check"},
        LabelCase{"K6LessMatchingPlayedToTheEnd", kK6LessMatching + "menu N9\nstep last\n", "player"},
        LabelCase{"K6LessMatchingByFleury", kK6LessMatching + "menu N9\nset Algorithm fleury\nstep last\n", "player"},
        LabelCase{"K6LessMatchingPractised", kK6LessMatching + practiceWalk(kK6Cycle), "practice"},
        LabelCase{"TwoTrianglesChecked", kTwoTriangles + "menu N10\nset Answer 1 2 3 1 4 5 1\nclick Check\n", "check"},
        LabelCase{"TwoTrianglesPlayed", kTwoTriangles + "menu N9\nstep last\n", "player"},
        LabelCase{"KoenigsbergWrongRepeat", kKoenigsberg + "menu N10\nset Answer 1 2 5 1 3 6 1 4 2 1\nclick Check\n",
                  "check"},
        LabelCase{"KoenigsbergByFleury", kKoenigsberg + "menu N9\nset Algorithm fleury\nstep last\n", "player"},
        LabelCase{"KoenigsbergPractised", kKoenigsberg + practiceWalk("2 1 5 2 4 1 3 6 1 4"), "practice"},
        LabelCase{"KoenigsbergStackPlayed", kKoenigsberg + "menu N9\nstep last\n", "player"},
        LabelCase{"TwoTrianglesPractised", kTwoTriangles + practiceWalk("1 2 3 1 4 5 1"), "practice"},
        LabelCase{"K5Checked",
                  byNumbers(5, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}) +
                      "menu N10\nset Answer 1 2 3 4 5 1 3 5 2 4 1\nclick Check\n",
                  "check"},
        LabelCase{"BridgePractised", kBridgedGraph + practiceWalk("3 1 2 3 4 5 6 4"), "practice"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines a picture shows, as "from-to mark" in drawing order.
std::string edgesOf(const QJsonObject& picture)
{
    // The order of the array and the direction of each line are both kept, so 3-2 and 2-3 are
    // different results. This lets a test check which way a move went and what is drawn over what.
    std::string text;
    for (const QJsonValue& value : picture.value("edges").toArray()) {
        const QJsonObject e = value.toObject();
        text += (text.empty() ? "" : ", ") + std::to_string(e.value("from").toInt()) + "-" +
                std::to_string(e.value("to").toInt()) + " " + e.value("mark").toString().toStdString();
    }
    return text;
}

TEST_F(PictureAtTheWindow, TheStateNamesEachLineByItsMarkAndTheMovesTheirWay)
{
    // On the path 1-2-3-4 the answer goes 3 to 2, 2 to 1 and back to 2. The last move repeats an
    // edge and is the wrong one, while 3-4 is never reached.
    run(byNumbers(4, {{1, 2}, {2, 3}, {3, 4}}) + "menu N10\nset Answer 3 2 1 2\nclick Check\n");
    QJsonObject p = picture("check");
    // The wrong move back over 1–2 lies beside the first, so both are seen.
    EXPECT_EQ(edgesOf(p), "3-4 unwalked, 3-2 walked, 2-1 walked, 1-2 wrong");
    std::string labels;
    for (const QJsonValue& value : p.value("labels").toArray())
        labels += value.toObject().value("text").toString().toStdString() + " ";
    // The wrong move is numbered too, so three moves give three labels.
    EXPECT_EQ(labels, "1 2 3 ");
    // The session carries on with the same graph. An edge that has been walked appears once, as
    // walked, and no longer in the unwalked list.
    run("menu N9\nstep 2\n");
    EXPECT_EQ(edgesOf(picture("player")), "3-4 unwalked, 1-2 walked, 2-3 walked");
}

// Builds an edge without a label or a special mark. Equal end points make it a loop.
ViewEdge plainLine(const QPointF& from, const QPointF& to)
{
    return {from, to, Qt::gray, 1.2, Qt::SolidLine, {}, EdgeMark::Edge};
}

// A loop goes where no line leaves its vertex: here every line leaves
// upwards, so the loop hangs below.
TEST(SceneGeometry, ALoopTakesTheSideNoLineLeavesBy)
{
    ViewScene scene;
    // Screen coordinates grow downwards, so the two vertices at y = 40 stand above the one at y =
    // 100.
    for (const QPointF& at : {QPointF(100, 100), QPointF(60, 40), QPointF(140, 40)})
        scene.vertices.push_back({at, QStringLiteral("1")});
    scene.edges = {plainLine(QPointF(100, 100), QPointF(60, 40)), plainLine(QPointF(100, 100), QPointF(140, 40)),
                   plainLine(QPointF(100, 100), QPointF(100, 100))};
    const SceneGeometry geometry = LayOutScene(scene, QFont());
    // The geometry keeps the order of scene.edges, so index 2 is the edge that starts and ends at
    // (100, 100).
    const StrokeShape& loop = geometry.edges[2];
    ASSERT_TRUE(loop.loop);
    // The two lines leave symmetrically to the left and right, so the freest direction is straight
    // down and the loop's centre keeps the vertex's x.
    EXPECT_NEAR(loop.loopCentre.x(), 100, 0.01);
    // Beyond the radius, so the loop's centre lies outside the circle and most of the loop is not
    // hidden under it.
    EXPECT_GT(loop.loopCentre.y(), 100 + geometry.radius);
}

// Two walks of one edge are two curves, never one line over the other.
TEST(SceneGeometry, RepeatedWalksOfAnEdgeAreSeparateCurves)
{
    ViewScene scene;
    scene.vertices = {{QPointF(0, 0), QStringLiteral("1")}, {QPointF(120, 0), QStringLiteral("2")}};
    scene.edges.push_back(plainLine(QPointF(0, 0), QPointF(120, 0)));
    // All three marks have the same ends in the same direction, so nothing but their place in the
    // list can tell them apart.
    for (const char* label : {"1", "2", "3"})
        scene.marks.push_back({QPointF(0, 0), QPointF(120, 0), Qt::blue, 2.6, Qt::SolidLine, QString::fromLatin1(label),
                               EdgeMark::Walked});
    const SceneGeometry geometry = LayOutScene(scene, QFont());
    // The ends lie on y = 0, so the y of a curve's middle is how far it bends aside.
    const qreal middles[] = {geometry.marks[0].At(0.5).y(), geometry.marks[1].At(0.5).y(),
                             geometry.marks[2].At(0.5).y()};
    EXPECT_EQ(middles[0], 0);
    EXPECT_GE(std::abs(middles[1]), 10);
    EXPECT_GE(std::abs(middles[2]), 10);
    // A negative product means opposite signs: offsets of 12 and -12 give -144, while two curves
    // on one side would give a positive number.
    EXPECT_LT(middles[1] * middles[2], 0);  // on either side
    // The numbers sit on curves that share both ends, so they too have to be kept apart.
    for (std::size_t i = 0; i < geometry.labels.size(); ++i)
        for (std::size_t j = i + 1; j < geometry.labels.size(); ++j)
            EXPECT_FALSE(geometry.labels[i].box.intersects(geometry.labels[j].box));
}

// An edge that passes a circle not its own closer than the circle, its ring
// and two pixels is bent aside until it clears them; one that passes just
// further stays straight.
TEST(SceneGeometry, AnEdgeBendsAroundACircleInItsWayAndOnlyThen)
{
    struct Case {
        qreal apart;  // how far vertex 3 stands from the straight edge 1–2
        bool bent;
    };
    // The limit is 10.5 + 3.5 + 2 = 16, and the cases at 15.5 and 16.5 sit just either side of it.
    // At 0 the circle lies right on the line, so neither side is nearer and one still has to be
    // chosen.
    for (const Case& c : {Case{0, true}, Case{9, true}, Case{15.5, true}, Case{16.5, false}, Case{40, false}}) {
        // Adds the distance to every failure message in this round, which otherwise would not say
        // which case failed.
        SCOPED_TRACE(c.apart);
        ViewScene scene;
        for (const QPointF& at : {QPointF(0, 0), QPointF(200, 0), QPointF(100, c.apart)})
            scene.vertices.push_back({at, QStringLiteral("1")});
        // Vertex 3 is an end of no edge, which makes it a circle the edge has to avoid.
        scene.edges = {plainLine(QPointF(0, 0), QPointF(200, 0))};
        const SceneGeometry geometry = LayOutScene(scene, QFont());
        // The distances in the table are worked out from this radius. If it changes, the table
        // must change with it, so the test stops here instead of failing in a misleading way
        // below.
        ASSERT_EQ(geometry.radius, 10.5);  // its ring 3.5 further out: 16 with the two pixels
        const StrokeShape& edge = geometry.edges[0];
        EXPECT_EQ(!edge.straight(), c.bent);
        qreal nearest = INFINITY;
        // Samples 401 points. On the straight edge, 200 long, they lie half a pixel apart, close
        // enough to find the nearest approach.
        for (int i = 0; i <= 400; ++i)
            nearest = std::min(nearest, QLineF(edge.At(i / 400.0), QPointF(100, c.apart)).length());
        // The two pixels decide when an edge bends; what must stay clear in every case is the
        // circle with its ring, 14 from the centre.
        EXPECT_GE(nearest, 10.5 + 3.5);
    }
}

// ---- The vocabulary of marks -----------------------------------------------------------------

// What sets a line's mark apart without its colour.
std::tuple<qreal, int, bool> lineShape(const LineLook& look)
{
    // Colour is left out on purpose: two looks that differ in nothing else give equal tuples and
    // fail the comparison.
    return {look.width, int(look.style), look.arrow};
}

std::tuple<bool, qreal, int, bool> circleShape(const CircleLook& look)
{
    // The fill counts only as present or absent. Two circles filled with different colours are the
    // same shape here, and so are two outlines of different colours.
    return {look.fill != palette::kPaper, look.width, int(look.style), look.ring};
}

// The tests below cover just the marks listed in these two arrays, so a new mark has to be added
// here to be checked.
constexpr EdgeMark kEdgeMarks[] = {EdgeMark::Edge,   EdgeMark::Piece, EdgeMark::Unwalked, EdgeMark::Walked,
                                   EdgeMark::Bridge, EdgeMark::Hint,  EdgeMark::Wrong,    EdgeMark::Twice};
constexpr VertexMark kVertexMarks[] = {VertexMark::Plain, VertexMark::Odd,     VertexMark::Isolated, VertexMark::Piece,
                                       VertexMark::Start, VertexMark::Current, VertexMark::Hint,     VertexMark::Wrong};

// Each mark differs from every other by its shape (width, dash, arrow, ring, fill), not by colour alone.
TEST(MarkVocabulary, NoTwoMarksDifferByColourAlone)
{
    // Eight marks give 28 pairs, and the circles below another 28. MarkName puts the clashing pair
    // into the message.
    for (std::size_t i = 0; i < std::size(kEdgeMarks); ++i)
        for (std::size_t j = i + 1; j < std::size(kEdgeMarks); ++j)
            EXPECT_NE(lineShape(Look(kEdgeMarks[i])), lineShape(Look(kEdgeMarks[j])))
                << MarkName(kEdgeMarks[i]) << " and " << MarkName(kEdgeMarks[j]);
    for (std::size_t i = 0; i < std::size(kVertexMarks); ++i)
        for (std::size_t j = i + 1; j < std::size(kVertexMarks); ++j)
            EXPECT_NE(circleShape(Look(kVertexMarks[i])), circleShape(Look(kVertexMarks[j])))
                << MarkName(kVertexMarks[i]) << " and " << MarkName(kVertexMarks[j]);
    // The look of earlier moves is not an EdgeMark, so the loops above do not reach it. It is
    // compared with the piece's line alone.
    EXPECT_NE(lineShape(EarlierMoveLook()), lineShape(Look(EdgeMark::Piece)));
}

// Every mark, the earlier moves and every piece keep 3:1 contrast on white (WCAG's relative luminance).
TEST(MarkVocabulary, EveryMarkKeepsThreeToOneOnWhite)
{
    // The measure itself is tested first, on values known beforehand: black on white is (1 + 0.05)
    // / (0 + 0.05) = 21, and white on white is 1.
    EXPECT_NEAR(ContrastOnWhite(Qt::black), 21, 0.01);
    EXPECT_NEAR(ContrastOnWhite(Qt::white), 1, 0.01);
    EXPECT_NEAR(ContrastOnWhite(QColor(0x76, 0x76, 0x76)), 4.54, 0.01);
    for (const EdgeMark mark : kEdgeMarks)
        EXPECT_GE(ContrastOnWhite(Look(mark).colour), 3.0) << MarkName(mark);
    for (const VertexMark mark : kVertexMarks) {
        EXPECT_GE(ContrastOnWhite(Look(mark).outline), 3.0) << MarkName(mark);
        // An unfilled circle is recognised by its outline, which has been checked just above, so
        // its paper fill need not stand out.
        if (Look(mark).fill != palette::kPaper) {
            EXPECT_GE(ContrastOnWhite(Look(mark).fill), 3.0) << MarkName(mark);
        }
    }
    EXPECT_GE(ContrastOnWhite(EarlierMoveLook().colour), 3.0);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_GE(ContrastOnWhite(PieceColour(i)), 3.0) << "piece " << i;
}

// Seven pieces, seven colours, none the orange of odd degree; every piece its own letter.
TEST(MarkVocabulary, PiecesNeverShareAColourOrALetter)
{
    std::set<QRgb> colours;
    std::set<QString> letters;
    for (std::size_t i = 0; i < 7; ++i) {
        // Odd vertices may appear in the same picture as the pieces, so a piece in that colour
        // could be taken for a mark of degree.
        EXPECT_NE(PieceColour(i), Look(VertexMark::Odd).fill) << i;
        // QColor has no ordering for a set, so its packed RGB value is stored.
        colours.insert(PieceColour(i).rgb());
    }
    EXPECT_EQ(colours.size(), 7u);
    // Letters must stay distinct well past the seven colours, since then they alone tell two
    // pieces apart.
    for (std::size_t i = 0; i < 60; ++i)
        letters.insert(PieceLetter(i));
    EXPECT_EQ(letters.size(), 60u);
    // Indices 0 and 6 give А and Ж, so Ё is skipped. Index 24 starts a second round, where the
    // letter is followed by 2.
    EXPECT_EQ(PieceLetter(0) + PieceLetter(6) + PieceLetter(24), QStringLiteral("АЖА2"));
}

// The legend names what the picture holds and nothing else, one line for each.
struct LegendCase {
    const char* name;
    std::string script;
    const char* window;
    // The expected plain text, its lines separated by \n. An empty string means the picture holds
    // nothing that needs naming.
    const char* legend;
};

class LegendOfThePicture : public PictureAtTheWindow, public testing::WithParamInterface<LegendCase> { };

TEST_P(LegendOfThePicture, ListsOnlyWhatThePictureHolds)
{
    const LegendCase& c = GetParam();
    run(c.script);
    // The legend lies outside the picture widget, so the search starts from the top-level window
    // that holds the view.
    QWidget* window = view(c.window)->window();
    const auto* legend = window->findChild<QLabel*>(QStringLiteral("Legend"));
    ASSERT_NE(legend, nullptr);
    QTextDocument text;
    text.setHtml(legend->text());
    EXPECT_EQ(text.toPlainText().toStdString(), c.legend);
    // The accessible name must carry the same words without markup, so that a screen reader gives
    // the whole legend.
    EXPECT_EQ(legend->accessibleName().toStdString(), c.legend);
}

// Makes count separate edges, 1-2, 3-4 and so on, and one further vertex without an edge.
// pieces(7) has 15 vertices: seven lettered pieces and the isolated vertex 15.
std::string pieces(int count)
{
    std::vector<std::pair<int, int>> edges;
    for (int i = 0; i < count; ++i)
        edges.emplace_back(2 * i + 1, 2 * i + 2);
    return byNumbers(2 * count + 1, edges);
}

// Each case adds or removes one reason for a line. A cycle has no odd vertex and so no legend in
// the analysis; a path has odd ends and edges to walk twice. In the triangle hint case the last
// unwalked edge is always a bridge among those left, so that line appears as well.
INSTANTIATE_TEST_SUITE_P(
    Table, LegendOfThePicture,
    testing::Values(
        LegendCase{"AnalysisOfACycle", byNumbers(3, {{1, 2}, {2, 3}, {3, 1}}) + "menu N8\n", "analysis", ""},
        LegendCase{"AnalysisOfAPathWithAnIsolatedVertex", byNumbers(4, {{1, 2}, {2, 3}}) + "menu N8\n", "analysis",
                   "━·· ребро, пройденное дважды (штрих и две точки, рядом с ребром)\n◉ нечётная степень (закрашена, с "
                   "кольцом)\n◌ изолированная вершина (пунктирный круг)"},
        LegendCase{"AnalysisOfFourOddVertices",
                   byNumbers(4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {2, 4}}) + "menu N8\n", "analysis",
                   "━·· ребро, пройденное дважды (штрих и две точки, рядом с ребром)\n"
                   "◉ нечётная степень (закрашена, с кольцом)"},
        LegendCase{"AnalysisOfSevenPieces", pieces(7) + "menu N8\n", "analysis",
                   "◉ нечётная степень (закрашена, с кольцом)\n◌ изолированная вершина (пунктирный круг)\n"
                   "── часть А: её вершины с буквой А (1 2)\n━━ часть Б: её вершины с буквой Б (3 4)\n"
                   "── часть В: её вершины с буквой В (5 6)\n━━ часть Г: её вершины с буквой Г (7 8)\n"
                   "── часть Д: её вершины с буквой Д (9 10)\n━━ часть Е: её вершины с буквой Е (11 12)\n"
                   "── часть Ж: её вершины с буквой Ж (13 14)"},
        LegendCase{"CheckOfAWrongMove",
                   byNumbers(4, {{1, 2}, {2, 3}, {3, 4}}) + "menu N10\nset Answer 3 2 1 2\nclick Check\n", "check",
                   "━━▶ пройденное ребро (сплошная линия, стрелка — куда шёл ход)\n"
                   "╍╍▶ отклонённый или неверный ход (штрихи)\n◌ вершина неверного хода (штриховой круг)\n"
                   "┈┈┈ ребро, ещё не пройденное (точки)\n"
                   "Числа на рисунке — номера ходов по порядку, а не номера рёбер."},
        LegendCase{"PracticeHintOnABridge",
                   kBridgedGraph + "menu N12\npractice 3\npractice 1\npractice 2\npractice 3\npractice hint\n",
                   "practice",
                   "━━▶ пройденное ребро (сплошная линия, стрелка — куда шёл ход)\n● текущая вершина (закрашена)\n"
                   "◎ начало (кольцо)\n▬▬ подсказка: ребро (широкая полоса)\n◎ подсказка: вершина (кольцо из точек)\n"
                   "━·━ мост среди непройденных рёбер (штрих-пунктир)\n┈┈┈ ребро, ещё не пройденное (точки)\n"
                   "Числа на рисунке — номера ходов по порядку, а не номера рёбер."},
        // The closing move's hint names the start: its ring stays, the hint's ring beyond it.
        LegendCase{"PracticeHintNamesTheStart",
                   byNumbers(3, {{1, 2}, {2, 3}, {3, 1}}) +
                       "menu N12\npractice 1\npractice 2\npractice 3\npractice hint\n",
                   "practice",
                   "━━▶ пройденное ребро (сплошная линия, стрелка — куда шёл ход)\n● текущая вершина (закрашена)\n"
                   "◎ начало (кольцо)\n▬▬ подсказка: ребро (широкая полоса)\n◎ подсказка: вершина (кольцо из точек)\n"
                   "━·━ мост среди непройденных рёбер (штрих-пунктир)\n"
                   "Числа на рисунке — номера ходов по порядку, а не номера рёбер."},
        // After the last move every edge is walked: no dotted line is left to name.
        LegendCase{"CheckOfAWholeCycle", kTwoTrianglesGraph + "menu N10\nset Answer 1 2 3 1 4 5 1\nclick Check\n",
                   "check",
                   "━━▶ пройденное ребро (сплошная линия, стрелка — куда шёл ход)\n"
                   "Числа на рисунке — номера ходов по порядку, а не номера рёбер."},
        LegendCase{"PracticeOfAWholeCycle", kTwoTrianglesGraph + practiceWalk("1 2 3 1 4 5 1"), "practice",
                   "━━▶ пройденное ребро (сплошная линия, стрелка — куда шёл ход)\n● текущая вершина (закрашена)\n"
                   "◎ начало (кольцо)\nЧисла на рисунке — номера ходов по порядку, а не номера рёбер."},
        LegendCase{
            "FleuryBeforeTheFirstMove", kBridgedGraph + "menu N9\nset Algorithm fleury\n", "player",
            "● текущая вершина (закрашена)\n◎ начало (кольцо)\n━·━ мост среди непройденных рёбер (штрих-пунктир)\n"
            "┈┈┈ ребро, ещё не пройденное (точки)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The hinted edge, when it is a bridge, keeps the bridge's mark over the hint's band.
TEST_F(PictureAtTheWindow, AHintedBridgeIsMarkedABridge)
{
    // After the walk 3 1 2 3 the first triangle is used up, and the bridge 3-4 is the only way on,
    // so the hint has to name it.
    run(kBridgedGraph + "menu N12\npractice 3\npractice 1\npractice 2\npractice 3\npractice hint\n");
    const std::string lines = edgesOf(picture("practice"));
    // The order in the text is the drawing order: the bridge comes after the hint and is therefore
    // painted on top of the broad band.
    EXPECT_NE(lines.find("3-4 hint, 3-4 bridge"), std::string::npos) << lines;
}

// The edges the shortest walk over every edge takes twice are curves beside
// their edges, from one end to the other: never dots at a vertex, never over the edge.
TEST_F(PictureAtTheWindow, EdgesWalkedTwiceLieBesideTheirEdges)
{
    run(byNumbers(4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {2, 4}}) + "menu N8\n");
    const QJsonObject p = picture("analysis");
    const std::string lines = edgesOf(p);
    // Checked first, so that a picture with no such edge fails here with its list of lines.
    EXPECT_NE(lines.find("twice"), std::string::npos) << lines;
    const GraphView* shown = view("analysis");
    const ViewScene& scene = shown->Scene();
    int twice = 0;
    for (std::size_t i = 0; i < scene.marks.size(); ++i) {
        // The scene's marks and the geometry's shapes run in parallel, so the index i must count
        // skipped marks too.
        if (scene.marks[i].mark != EdgeMark::Twice)
            continue;
        ++twice;
        const StrokeShape& shape = shown->Geometry().marks[i];
        EXPECT_FALSE(shape.loop);
        // A curve of nearly no length would show as a dot under a vertex, so the ends must be more
        // than four radii apart.
        EXPECT_GT(QLineF(shape.from, shape.to).length(), 4 * shown->Geometry().radius);
        const QPointF middle = (shape.from + shape.to) / 2;
        // Both ends lie on the edge, so the distance from their midpoint to the curve's middle is
        // how far it bends away. Between 8 and 30 it is separate from the edge yet clearly belongs
        // to it.
        const qreal aside = QLineF(shape.At(0.5), middle).length();
        EXPECT_GE(aside, 8) << "drawn over its edge";
        EXPECT_LE(aside, 30) << "drawn away from its edge";
        const bool onAnEdge = std::any_of(scene.edges.begin(), scene.edges.end(), [&](const ViewEdge& e) {
            // The repeated walk may run either way along the edge, so both orders of the ends are
            // accepted.
            return (e.from == shape.from && e.to == shape.to) || (e.from == shape.to && e.to == shape.from);
        });
        EXPECT_TRUE(onAnEdge);
    }
    // All four vertices have degree three. Repeating two edges without a common end makes every
    // degree four, so the shortest closed walk has 6 + 2 = 8 moves.
    EXPECT_EQ(twice, 2);
}

}  // namespace
}  // namespace grafokhod

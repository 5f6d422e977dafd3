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

#include <cmath>
#include <sstream>

#include "row_name.h"
#include "session.h"
#include "ui/teaching/analysis_window.h"
#include "ui/teaching/check_window.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/player_window.h"
#include "ui/teaching/practice_window.h"
#include "ui/teaching/scene_geometry.h"
#include "ui/teaching/teaching_windows.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

const char* const kWindows[] = {"analysis", "player", "check", "practice"};
const std::string kTwoTrianglesGraph = byNumbers(5, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}});

QRectF boxOf(const QJsonObject& label)
{
    return QRectF(label.value("x").toDouble(), label.value("y").toDouble(), label.value("w").toDouble(),
                  label.value("h").toDouble());
}

// Whether the circle and the box share a point.
bool circleMeetsBox(const QPointF& centre, qreal r, const QRectF& box)
{
    const QPointF near(std::clamp(centre.x(), box.left(), box.right()), std::clamp(centre.y(), box.top(), box.bottom()));
    return std::hypot(near.x() - centre.x(), near.y() - centre.y()) < r;
}

class PictureAtTheWindow : public Session {
protected:
    QJsonObject picture(const char* window) { return stateOf(window).value("picture").toObject(); }

    GraphView* view(const char* window)
    {
        QWidget* w = std::string(window) == "analysis" ? static_cast<QWidget*>(&form->Teaching().Analysis())
                   : std::string(window) == "player"   ? static_cast<QWidget*>(&form->Teaching().Player())
                   : std::string(window) == "check"    ? static_cast<QWidget*>(&form->Teaching().Check())
                                                       : static_cast<QWidget*>(&form->Teaching().Practice());
        return w->findChild<GraphView*>();
    }
};

// A graph being built: vertices with one edge or none, each window shows every circle whole.
struct FitCase {
    const char* name;
    std::string script;
    int vertices;
};

class EveryVertexShown : public PictureAtTheWindow, public testing::WithParamInterface<FitCase> {};

TEST_P(EveryVertexShown, InEveryWindowEveryCircleLiesWhole)
{
    const FitCase& c = GetParam();
    run(c.script + "menu N8\nmenu N9\nmenu N10\nmenu N12\n");
    for (const char* window : kWindows) {
        const QJsonObject p = picture(window);
        const QRectF area(0, 0, p.value("width").toDouble(), p.value("height").toDouble());
        const QJsonArray vertices = p.value("vertices").toArray();
        ASSERT_EQ(vertices.size(), c.vertices) << window;
        for (const QJsonValue& value : vertices) {
            const QJsonObject v = value.toObject();
            const qreal r = v.value("r").toDouble();
            const QRectF circle(v.value("x").toDouble() - r, v.value("y").toDouble() - r, 2 * r, 2 * r);
            EXPECT_TRUE(area.contains(circle)) << window << " vertex " << v.value("n").toInt();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryVertexShown,
    testing::Values(FitCase{"EightVerticesOneEdge", byNumbers(8, {{1, 2}}), 8},
                    FitCase{"SixVerticesNoEdges", byNumbers(6, {}), 6},
                    FitCase{"OneVertex", byNumbers(1, {}), 1}),
    [](const auto& info) { return std::string(info.param.name); });

// At K30 every window at its first size shows the circles apart.
TEST_F(PictureAtTheWindow, K30CirclesNeverOverlap)
{
    std::vector<std::pair<int, int>> edges;
    for (int a = 1; a <= 30; ++a)
        for (int b = a + 1; b <= 30; ++b)
            edges.emplace_back(a, b);
    run(byNumbers(30, edges) + "menu N8\nmenu N9\nmenu N10\nmenu N12\n");
    for (const char* window : kWindows) {
        const QJsonArray vertices = picture(window).value("vertices").toArray();
        ASSERT_EQ(vertices.size(), 30);
        for (qsizetype i = 0; i < vertices.size(); ++i)
            for (qsizetype j = i + 1; j < vertices.size(); ++j) {
                const QJsonObject a = vertices[i].toObject(), b = vertices[j].toObject();
                const qreal apart = std::hypot(a.value("x").toDouble() - b.value("x").toDouble(),
                                               a.value("y").toDouble() - b.value("y").toDouble());
                EXPECT_GT(apart, a.value("r").toDouble() + b.value("r").toDouble())
                    << window << ": " << a.value("n").toInt() << " and " << b.value("n").toInt();
            }
    }
}

// The picture zooms about a point, which stays where it was, and Ctrl+0's fit brings it back.
TEST_F(PictureAtTheWindow, ZoomKeepsThePointAndFitReturns)
{
    run(byNumbers(3, {{1, 2}, {2, 3}, {3, 1}}) + "menu N8\n");
    GraphView* shown = view("analysis");
    const QJsonObject fitted = picture("analysis").value("vertices").toArray()[0].toObject();
    const QPointF vertex(fitted.value("x").toDouble(), fitted.value("y").toDouble());
    shown->ZoomAt(vertex, 2);
    const QJsonObject zoomed = picture("analysis").value("vertices").toArray()[0].toObject();
    EXPECT_NEAR(zoomed.value("x").toDouble(), vertex.x(), 0.01);
    EXPECT_NEAR(zoomed.value("y").toDouble(), vertex.y(), 0.01);
    EXPECT_NEAR(zoomed.value("r").toDouble(), 2 * fitted.value("r").toDouble(), 0.01);
    shown->ZoomToFit();
    EXPECT_EQ(picture("analysis").value("vertices").toArray()[0].toObject(), fitted);
}

// Each window's "Сохранить рисунок…" writes its picture as drawn: PNG or SVG by the name's suffix, a
// name of neither gets ".png"; a cancelled dialog writes nothing.
TEST_F(PictureAtTheWindow, EachWindowSavesItsPicture)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("check.png")), svg = dir.filePath(QStringLiteral("check.svg"));
    run(kTwoTrianglesGraph + "menu N10\nset Answer 1 2 3 1 4\nclick Check\nanswer " + png.toStdString() +
        "\nmenu SavePicture check\nanswer " + svg.toStdString() + "\nmenu SavePicture check\nanswer " +
        dir.filePath(QStringLiteral("practice")).toStdString() + "\nmenu SavePicture practice\nanswer\nmenu SavePicture analysis\n");
    const QJsonObject p = picture("check");
    const QImage saved(png);
    EXPECT_EQ(saved, view("check")->grab().toImage().convertToFormat(saved.format()));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString doc = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(doc.startsWith(QStringLiteral("<?xml")));
    EXPECT_TRUE(doc.contains(QStringLiteral("width=\"%1\" height=\"%2\"").arg(p.value("width").toInt()).arg(p.value("height").toInt())));
    // The five circles and the moves' numbers 1..4 in their boxes.
    EXPECT_EQ(doc.count(QStringLiteral("<circle")), 5);
    for (const char* move : {">1</text>", ">2</text>", ">3</text>", ">4</text>"})
        EXPECT_TRUE(doc.contains(QString::fromLatin1(move))) << move;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).join(' ').toStdString(), "check.png check.svg practice.png");
    EXPECT_EQ(messages(state()), "");
}

// The stack player has its legend too, and says what its events mean.
TEST_F(PictureAtTheWindow, TheStackPlayersLegendSaysWhatItsEventsMean)
{
    run(kTwoTrianglesGraph + "menu N9\n");
    const auto* legend = form->Teaching().Player().findChild<QLabel*>(QStringLiteral("Legend"));
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    QTextDocument text;
    text.setHtml(legend->text());
    EXPECT_EQ(text.toPlainText().toStdString(),
              "● пройденные рёбра (номер хода, стрелка — куда)   ● текущая вершина   ● начало цепочки (кольцо)\n"
              "«в стек» — по ребру перешли в новую вершину и положили её на стек; «замыкание» — ребро ведёт в "
              "начало цепочки: цепочка замкнута, её начало записано в результат, новая начинается с текущей "
              "вершины; «из стека» — у вершины не осталось рёбер, её сняли со стека в результат.");
}

// A graph and what is done on it, with the window whose picture is checked.
struct LabelCase {
    const char* name;
    std::string script;
    const char* window;
};

// The crossings of the lines the picture shows, in the surface's coordinates
// (curves followed closely), away from the circles.
std::vector<QPointF> crossingsOf(const ViewScene& scene, const SceneGeometry& geometry)
{
    std::vector<std::vector<QLineF>> lines;
    const auto add = [&](const std::vector<StrokeShape>& shapes, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            std::vector<QLineF> parts;
            const int count = shapes[i].straight() ? 1 : 32;
            for (int k = 0; k < count; ++k)
                parts.emplace_back(shapes[i].At(qreal(k) / count), shapes[i].At(qreal(k + 1) / count));
            lines.push_back(parts);
        }
    };
    add(geometry.edges, geometry.edges.size());
    add(geometry.trail, std::min(scene.trailShown, geometry.trail.size()));
    add(geometry.marks, geometry.marks.size());
    std::vector<QPointF> crossings;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            for (const QLineF& a : lines[i])
                for (const QLineF& b : lines[j]) {
                    QPointF at;
                    if (a.intersects(b, &at) != QLineF::BoundedIntersection)
                        continue;
                    const bool atCircle = std::any_of(scene.vertices.begin(), scene.vertices.end(), [&](const ViewVertex& v) {
                        return std::hypot(v.at.x() - at.x(), v.at.y() - at.y()) < geometry.radius;
                    });
                    // Two lines along one course (a mark over its edge) meet everywhere, never cross.
                    const bool along = std::abs(QLineF(a).angleTo(b) - 180) < 0.5 || QLineF(a).angleTo(b) < 0.5 ||
                                       QLineF(a).angleTo(b) > 359.5;
                    if (!atCircle && !along)
                        crossings.push_back(at);
                }
    return crossings;
}

class LabelsHideNothing : public PictureAtTheWindow, public testing::WithParamInterface<LabelCase> {};

TEST_P(LabelsHideNothing, NoNumberCoversANumberACrossingOrACircle)
{
    const LabelCase& c = GetParam();
    run(c.script);
    const QJsonObject p = picture(c.window);
    const QJsonArray labels = p.value("labels").toArray();
    ASSERT_FALSE(labels.isEmpty());
    for (qsizetype i = 0; i < labels.size(); ++i)
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(boxOf(labels[i].toObject()).intersects(boxOf(labels[j].toObject())))
                << labels[i].toObject().value("text").toString().toStdString() << " over "
                << labels[j].toObject().value("text").toString().toStdString();
    for (const QJsonValue& label : labels)
        for (const QJsonValue& value : p.value("vertices").toArray()) {
            const QJsonObject v = value.toObject();
            EXPECT_FALSE(circleMeetsBox(QPointF(v.value("x").toDouble(), v.value("y").toDouble()),
                                        v.value("r").toDouble(), boxOf(label.toObject())))
                << label.toObject().value("text").toString().toStdString() << " over vertex " << v.value("n").toInt();
        }
    const GraphView* shown = view(c.window);
    for (const PlacedLabel& label : shown->Geometry().labels)
        for (const QPointF& at : crossingsOf(shown->Scene(), shown->Geometry()))
            EXPECT_FALSE(label.box.contains(at)) << label.text.toStdString() << " over the crossing at " << at.x()
                                                 << "," << at.y();
}

// K6 without the matching 1–2, 3–4, 5–6: every diameter meets at the centre.
const std::string kK6LessMatching =
    byNumbers(6, {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 5}, {3, 6}, {4, 5}, {4, 6}});
const std::string kK6Cycle = "1 3 2 4 1 5 3 6 4 5 2 6 1";
const std::string kTwoTriangles = byNumbers(5, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}});
// Königsberg with each second bridge drawn through a vertex of its own: 1–5–2 and 1–6–3.
const std::string kKoenigsberg = byNumbers(6, {{1, 2}, {1, 5}, {5, 2}, {1, 3}, {1, 6}, {6, 3}, {1, 4}, {2, 4}, {3, 4}});

std::string practiceWalk(const std::string& walk)
{
    std::istringstream in(walk);
    std::string script = "menu N12\n";
    for (std::string v; in >> v;)
        script += "practice " + v + "\n";
    return script;
}

INSTANTIATE_TEST_SUITE_P(Table, LabelsHideNothing,
    testing::Values(
        LabelCase{"K6LessMatchingChecked", kK6LessMatching + "menu N10\nset Answer " + kK6Cycle + "\nclick Check\n", "check"},
        LabelCase{"K6LessMatchingPlayedToTheEnd", kK6LessMatching + "menu N9\nstep last\n", "player"},
        LabelCase{"K6LessMatchingByFleury", kK6LessMatching + "menu N9\nset Algorithm fleury\nstep last\n", "player"},
        LabelCase{"K6LessMatchingPractised", kK6LessMatching + practiceWalk(kK6Cycle), "practice"},
        LabelCase{"TwoTrianglesChecked", kTwoTriangles + "menu N10\nset Answer 1 2 3 1 4 5 1\nclick Check\n", "check"},
        LabelCase{"TwoTrianglesPlayed", kTwoTriangles + "menu N9\nstep last\n", "player"},
        LabelCase{"KoenigsbergWrongRepeat", kKoenigsberg + "menu N10\nset Answer 1 2 5 1 3 6 1 4 2 1\nclick Check\n",
                  "check"},
        LabelCase{"KoenigsbergByFleury", kKoenigsberg + "menu N9\nset Algorithm fleury\nstep last\n", "player"},
        LabelCase{"KoenigsbergPractised", kKoenigsberg + practiceWalk("2 1 5 2 4 1 3 6 1 4"), "practice"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines a picture shows, as "from-to mark" in drawing order.
std::string edgesOf(const QJsonObject& picture)
{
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
    run(byNumbers(4, {{1, 2}, {2, 3}, {3, 4}}) + "menu N10\nset Answer 3 2 1 2\nclick Check\n");
    QJsonObject p = picture("check");
    // The wrong move back over 1–2 lies beside the first, so both are seen.
    EXPECT_EQ(edgesOf(p), "3-4 unwalked, 3-2 walked, 2-1 walked, 1-2 wrong");
    std::string labels;
    for (const QJsonValue& value : p.value("labels").toArray())
        labels += value.toObject().value("text").toString().toStdString() + " ";
    EXPECT_EQ(labels, "1 2 3 ");
    run("menu N9\nstep 2\n");
    EXPECT_EQ(edgesOf(picture("player")), "3-4 unwalked, 1-2 walked, 2-3 walked");
}

ViewEdge plainLine(const QPointF& from, const QPointF& to)
{
    return {from, to, Qt::gray, 1.2, Qt::SolidLine, {}, EdgeMark::Edge};
}

// A loop goes where no line leaves its vertex: here every line leaves
// upwards, so the loop hangs below.
TEST(SceneGeometry, ALoopTakesTheSideNoLineLeavesBy)
{
    ViewScene scene;
    for (const QPointF& at : {QPointF(100, 100), QPointF(60, 40), QPointF(140, 40)})
        scene.vertices.push_back({at, QStringLiteral("1")});
    scene.edges = {plainLine(QPointF(100, 100), QPointF(60, 40)), plainLine(QPointF(100, 100), QPointF(140, 40)),
                   plainLine(QPointF(100, 100), QPointF(100, 100))};
    const SceneGeometry geometry = LayOutScene(scene, QFont());
    const StrokeShape& loop = geometry.edges[2];
    ASSERT_TRUE(loop.loop);
    EXPECT_NEAR(loop.loopCentre.x(), 100, 0.01);
    EXPECT_GT(loop.loopCentre.y(), 100 + geometry.radius);
}

// Two walks of one edge are two curves, never one line over the other.
TEST(SceneGeometry, RepeatedWalksOfAnEdgeAreSeparateCurves)
{
    ViewScene scene;
    scene.vertices = {{QPointF(0, 0), QStringLiteral("1")}, {QPointF(120, 0), QStringLiteral("2")}};
    scene.edges.push_back(plainLine(QPointF(0, 0), QPointF(120, 0)));
    for (const char* label : {"1", "2", "3"})
        scene.marks.push_back({QPointF(0, 0), QPointF(120, 0), Qt::blue, 2.6, Qt::SolidLine, QString::fromLatin1(label),
                               EdgeMark::Walked});
    const SceneGeometry geometry = LayOutScene(scene, QFont());
    const qreal middles[] = {geometry.marks[0].At(0.5).y(), geometry.marks[1].At(0.5).y(), geometry.marks[2].At(0.5).y()};
    EXPECT_EQ(middles[0], 0);
    EXPECT_GE(std::abs(middles[1]), 10);
    EXPECT_GE(std::abs(middles[2]), 10);
    EXPECT_LT(middles[1] * middles[2], 0);  // on either side
    for (std::size_t i = 0; i < geometry.labels.size(); ++i)
        for (std::size_t j = i + 1; j < geometry.labels.size(); ++j)
            EXPECT_FALSE(geometry.labels[i].box.intersects(geometry.labels[j].box));
}

}  // namespace
}  // namespace grafokhod

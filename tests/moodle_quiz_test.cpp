// The question bank held to the rules of Moodle's own importer and question
// engine that its grading relies on (question/format/xml, lib/questionlib.php,
// question/type/multichoice), as the bank was tried on a real Moodle 4.5.
#include <gtest/gtest.h>

#include <QPointF>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

#include "graph/analysis.h"
#include "layout/graph_layout.h"
#include "materials/moodle_quiz.h"
#include "quiz_reader.h"
#include "row_name.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// question_bank::fraction_options_full(): the grades an answer may carry
// (in per cent; a wrong choice's the negatives). The importer refuses any
// other value, matching within 0.00001 of a fraction (match_grade_options,
// 'error').
constexpr std::array<double, 21> kMoodleGrades = {0,        100,      90,       83.33333, 80,       75, 70,
                                                  66.66667, 60,       50,       40,       33.33333, 30, 25,
                                                  20,       16.66667, 14.28571, 12.5,     11.11111, 10, 5};

bool moodleGrade(double percent)
{
    return std::any_of(kMoodleGrades.begin(), kMoodleGrades.end(),
                       [&](double g) { return std::abs(std::abs(percent) - g) < 0.001; });
}

// A graph with `odd` vertices of degree 1 (edges 1–2, 3–4, ...) and a
// triangle of even ones after them, as one exercise of one variant.
std::vector<WorksheetVariant> oneExercise(int odd)
{
    WorksheetExercise e;
    e.n = odd + 3;
    for (int v = 1; v < odd; v += 2)
        e.edges.emplace_back(v, v + 1);
    e.edges.insert(e.edges.end(), {{odd + 1, odd + 2}, {odd + 2, odd + 3}, {odd + 3, odd + 1}});
    e.layout = LayOutGraph(e.n, e.edges);
    e.analysis = AnalyzeGraph(e.n, e.edges);
    return {{1, {e}}};
}

struct GradingRow {
    std::string name;
    int odd;  // vertices of odd degree
};

class QuizGrading : public ::testing::TestWithParam<GradingRow> { };

// Every grade from Moodle's list; the verdict one choice of three with one
// right; the odd vertices' right choices adding up to 100 % (a whole mark),
// each wrong tick costing the share that makes ticking everything score
// nothing; more odd vertices than 20 asked as a number.
TEST_P(QuizGrading, FollowsMoodlesRules)
{
    const GradingRow& row = GetParam();
    QString error;
    const std::vector<QuizQuestion> questions =
        readQuiz(QByteArray::fromStdString(MoodleQuiz("Тема", oneExercise(row.odd), false)), error);
    ASSERT_TRUE(error.isEmpty());
    for (const QuizQuestion& q : questions) {
        if (q.type == QStringLiteral("category"))
            continue;
        for (const auto& answer : q.answers)
            EXPECT_TRUE(moodleGrade(answer.first)) << answer.first << " in " << q.name.toStdString();
        double right = 0, all = 0;
        int wrong = 0;
        for (const auto& answer : q.answers)
            right += std::max(0.0, answer.first), all += answer.first, wrong += answer.first < 0;
        if (q.name.endsWith(QStringLiteral("эйлеров цикл или путь"))) {
            EXPECT_TRUE(q.single);
            EXPECT_EQ(q.answers.size(), 3);
            EXPECT_EQ(std::count_if(q.answers.begin(), q.answers.end(), [](const auto& a) { return a.first == 100; }),
                      1);
            EXPECT_DOUBLE_EQ(right, 100);
        } else if (q.name.endsWith(QStringLiteral("вершины нечётной степени"))) {
            if (row.odd > 20) {
                EXPECT_EQ(q.type, QStringLiteral("numerical"));
                EXPECT_EQ(q.answers, (QList<QPair<double, QString>>{{100, QString::number(row.odd)}}));
                continue;
            }
            EXPECT_FALSE(q.single);
            EXPECT_NEAR(right, 100, 1e-4);
            const double penalty = *std::find_if(kMoodleGrades.rbegin(), kMoodleGrades.rend(),
                                                 [&](double g) { return g >= 100.0 / wrong - 1e-6; });
            for (const auto& answer : q.answers) {
                if (answer.first < 0) {
                    EXPECT_NEAR(answer.first, -penalty, 1e-9) << answer.second.toStdString();
                }
            }
            EXPECT_LE(all, 1e-4) << "ticking every choice";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OddVertices, QuizGrading,
                         ::testing::Values(GradingRow{"None", 0}, GradingRow{"Two", 2}, GradingRow{"Four", 4},
                                           GradingRow{"Six", 6}, GradingRow{"Eight", 8}, GradingRow{"Twelve", 12},
                                           GradingRow{"Fourteen", 14}, GradingRow{"Eighteen", 18},
                                           GradingRow{"Twenty", 20}, GradingRow{"TwentyTwo", 22},
                                           GradingRow{"FiftySix", 56}),
                         [](const auto& info) { return info.param.name; });

struct TitleRow {
    std::string name;
    QString title;
};

class QuizTitle : public ::testing::TestWithParam<TitleRow> { };

// Moodle's importer parts a category path at each single "/", reads "//"
// as "/" and trims each name (qformat_default::split_category_path): the
// title comes back as one category, whatever slashes it holds.
TEST_P(QuizTitle, StandsAsOneCategory)
{
    const TitleRow& row = GetParam();
    QString error;
    const std::vector<QuizQuestion> questions =
        readQuiz(QByteArray::fromStdString(MoodleQuiz(row.title.toStdString(), oneExercise(2), false)), error);
    ASSERT_TRUE(error.isEmpty());
    int categories = 0;
    for (const QuizQuestion& q : questions) {
        if (q.type != QStringLiteral("category"))
            continue;
        ++categories;
        QStringList names;
        for (const QString& raw : q.category.split(QRegularExpression(QStringLiteral("(?<!/)/(?!/)"))))
            names << QString(raw).replace(QStringLiteral("//"), QStringLiteral("/")).trimmed();
        ASSERT_EQ(names.size(), 4) << q.category.toStdString();
        EXPECT_EQ(names.mid(0, 3), (QStringList{QStringLiteral("$course$"), QStringLiteral("top"), row.title}));
        EXPECT_TRUE(names[3].startsWith(QStringLiteral("Задание 01 · "))) << names[3].toStdString();
    }
    EXPECT_EQ(categories, 2);  // the graph lies in pieces: no question of edges walked twice
}

INSTANTIATE_TEST_SUITE_P(Titles, QuizTitle,
                         ::testing::Values(TitleRow{"Plain", QStringLiteral("Эйлеровы циклы")},
                                           TitleRow{"Slash", QStringLiteral("9/10 класс")},
                                           TitleRow{"Slashes", QStringLiteral("a//b / c")},
                                           TitleRow{"SlashAtTheEnds", QStringLiteral("/9/")}),
                         [](const auto& info) { return info.param.name; });

// A digraph of arcs 1 → 2, 3 → 4, ... up to `pairs` and a triangle after
// them, as one exercise: a directed triangle for none, else one whose first
// vertex has two arcs out and its last two in (unbalanced with an even
// degree, so that no count of degrees alone can tell them).
std::vector<WorksheetVariant> oneDigraph(int pairs)
{
    WorksheetExercise e;
    const int t = pairs;
    e.n = t + 3;
    e.direction = Direction::Directed;
    for (int v = 1; v < t; v += 2)
        e.edges.emplace_back(v, v + 1);
    if (t == 0)
        e.edges.insert(e.edges.end(), {{t + 2, t + 1}, {t + 3, t + 2}, {t + 1, t + 3}});
    else
        e.edges.insert(e.edges.end(), {{t + 1, t + 2}, {t + 2, t + 3}, {t + 1, t + 3}});
    e.layout = LayOutArcs(e.n, e.edges);
    e.analysis = AnalyzeArcs(e.n, e.edges);
    return {{1, {e}}};
}

class ArcQuizGrading : public ::testing::TestWithParam<GradingRow> { };

// A directed exercise's questions: the verdict along the arrows; the
// vertices whose arcs in and out differ (counted here from the arcs) as the
// right choices, by the same grading rules, or as a number past 20; the
// file named .dot; the picture's words arcs "a → b" and its SVG a filled
// head for every arc, its tip on the circle the arc enters.
TEST_P(ArcQuizGrading, AsksForTheUnbalancedVertices)
{
    const GradingRow& row = GetParam();
    const std::vector<WorksheetVariant> variants = oneDigraph(row.odd);
    const WorksheetExercise& e = variants[0].exercises[0];
    std::vector<int> balance(static_cast<std::size_t>(e.n) + 1, 0);
    for (const auto& [a, b] : e.edges)
        ++balance[static_cast<std::size_t>(a)], --balance[static_cast<std::size_t>(b)];
    const auto unbalanced = std::count_if(balance.begin(), balance.end(), [](int d) { return d != 0; });
    QString error;
    const std::vector<QuizQuestion> questions =
        readQuiz(QByteArray::fromStdString(MoodleQuiz("Тема", variants, false)), error);
    ASSERT_TRUE(error.isEmpty());
    QStringList categories;
    for (const QuizQuestion& q : questions) {
        if (q.type == QStringLiteral("category")) {
            categories << q.category.section(QStringLiteral(" · "), 1);
            continue;
        }
        EXPECT_TRUE(q.name.startsWith(QStringLiteral("Вариант 01, задание 1 (01.dot): "))) << q.name.toStdString();
        EXPECT_TRUE(q.text.contains(QStringLiteral("Ориентированный граф. Вершины: от 1 до %1.").arg(e.n)));
        EXPECT_TRUE(q.text.contains(QStringLiteral("%1 → %2").arg(row.odd + 1).arg(row.odd + 3)));
        if (q.name.endsWith(QStringLiteral("эйлеров цикл или путь"))) {
            EXPECT_TRUE(
                q.text.startsWith(QStringLiteral("<p>Есть ли в графе эйлеров цикл или путь, идущий по стрелкам?")));
            continue;
        }
        ASSERT_TRUE(q.name.endsWith(QStringLiteral("входит и выходит разное число рёбер"))) << q.name.toStdString();
        if (unbalanced > 20) {
            EXPECT_TRUE(
                q.text.startsWith(QStringLiteral("<p>Во скольких вершинах входит и выходит разное число рёбер?")));
            EXPECT_EQ(q.answers, (QList<QPair<double, QString>>{{100, QString::number(unbalanced)}}));
            continue;
        }
        EXPECT_TRUE(q.text.startsWith(QStringLiteral("<p>В каких вершинах входит и выходит разное число рёбер?</p>")));
        ASSERT_EQ(q.answers.size(), e.n + 1);
        double right = 0, all = 0;
        for (int v = 1; v <= e.n; ++v) {
            const auto& [grade, text] = q.answers[v - 1];
            EXPECT_EQ(text, QString::number(v));
            EXPECT_EQ(grade > 0, balance[static_cast<std::size_t>(v)] != 0) << "vertex " << v;
            EXPECT_TRUE(moodleGrade(grade));
            right += std::max(0.0, grade), all += grade;
        }
        EXPECT_EQ(q.answers.back().second, QStringLiteral("Таких вершин нет"));
        EXPECT_EQ(q.answers.back().first > 0, unbalanced == 0);
        all += q.answers.back().first;
        right += std::max(0.0, q.answers.back().first);
        EXPECT_NEAR(right, 100, 1e-4);
        EXPECT_LE(all, 1e-4) << "ticking every choice";
        // The picture: each arc's head a triangle whose tip lies on its head's circle.
        ASSERT_EQ(q.pictures.size(), 1);
        const QString svg = QString::fromUtf8(q.pictures[0]);
        const QRegularExpressionMatch heads =
            QRegularExpression(QStringLiteral("<path fill=\"#000\" d=\"([^\"]*)\"/>")).match(svg);
        ASSERT_TRUE(heads.hasMatch());
        QList<QPointF> circles;
        double radius = 0;
        for (const auto& m :
             QRegularExpression(QStringLiteral("<circle cx=\"(\\d+)\" cy=\"(\\d+)\" r=\"(\\d+)\"")).globalMatch(svg))
            circles << QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()), radius = m.captured(3).toDouble();
        ASSERT_EQ(circles.size(), e.n);
        const QStringList triangles = heads.captured(1).split(QLatin1Char('Z'), Qt::SkipEmptyParts);
        ASSERT_EQ(triangles.size(), static_cast<int>(e.edges.size()));
        for (int i = 0; i < triangles.size(); ++i) {
            const QStringList tip = triangles[i].mid(1).section(QLatin1Char('L'), 0, 0).split(QLatin1Char(' '));
            const QPointF head = circles[e.edges[static_cast<std::size_t>(i)].second - 1];
            EXPECT_NEAR(std::hypot(tip[0].toDouble() - head.x(), tip[1].toDouble() - head.y()), radius, 1.5)
                << "arc " << i + 1;
        }
    }
    EXPECT_EQ(categories, (QStringList{QStringLiteral("есть ли эйлеров цикл или путь"),
                                       QStringLiteral("где входит и выходит разное число рёбер")}));
}

INSTANTIATE_TEST_SUITE_P(UnbalancedVertices, ArcQuizGrading,
                         ::testing::Values(GradingRow{"None", 0}, GradingRow{"Four", 2}, GradingRow{"Eight", 6},
                                           GradingRow{"Fourteen", 12}, GradingRow{"Twenty", 18},
                                           GradingRow{"TwentyTwo", 20}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace grafokhod

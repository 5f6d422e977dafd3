// The question bank held to the rules of Moodle's own importer and question
// engine that its grading relies on (question/format/xml, lib/questionlib.php,
// question/type/multichoice), as the bank was tried on a real Moodle 4.5.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace grafokhod

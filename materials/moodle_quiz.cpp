#include "materials/moodle_quiz.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "model/convert.h"
#include "model/quoting.h"
#include "layout/graph_layout.h"
#include "materials/svg_picture.h"
#include "wording/analysis_text.h"
#include "wording/material_text.h"
#include "wording/phrases.h"
#include "wording/picture_text.h"

namespace grafokhod {

namespace {

constexpr const char* kVerdictQuestion = "Есть ли в графе эйлеров цикл или путь?";
constexpr const char* kOddQuestion = "Отметьте вершины нечётной степени";
constexpr const char* kRepeatQuestion = "Сколько рёбер придётся пройти второй раз, чтобы обойти все рёбра и вернуться?";
constexpr const char* kNoOddVertex = "Таких вершин нет";
constexpr const char* kOddCountQuestion = "Сколько в графе вершин нечётной степени?";
// The kinds of question, each a category of its own for every exercise.
constexpr const char* kVerdictKind = "есть ли эйлеров цикл или путь";
constexpr const char* kOddKind = "нечётные вершины";
constexpr const char* kRepeatKind = "рёбра, пройденные дважды";

// The grades Moodle's importer accepts for an answer, in per cent, largest
// first: question_bank::fraction_options_full() (all p/q for q <= 6, p/10,
// 1/q for q <= 10, 1/20), and their negatives for a wrong choice.
constexpr std::array<double, 20> kGrades = {100,      90, 83.33333, 80, 75,       70,       66.66667, 60,       50, 40,
                                            33.33333, 30, 25,       20, 16.66667, 14.28571, 12.5,     11.11111, 10, 5};

// The most right choices whose grades from the list add up to 100 %.
constexpr std::size_t kMostRightChoices = 20;

// The smallest grade at least share: a wrong choice's penalty, so that
// ticking every choice scores nothing.
double gradeAtLeast(double share)
{
    for (auto it = kGrades.rbegin(); it != kGrades.rend(); ++it)
        if (*it >= share - 1e-6)
            return *it;
    return kGrades.front();
}

// Grades from the list for `count` right choices (1..kMostRightChoices)
// that add up to 100 %, as even as the list allows: 100/count where the
// list has it, else 10 % and 5 % (11 to 19 choices: 20 - count of 10 %).
std::vector<double> rightGrades(std::size_t count)
{
    const double share = 100.0 / static_cast<double>(count);
    if (std::any_of(kGrades.begin(), kGrades.end(), [&](double g) { return std::abs(g - share) < 1e-4; }))
        return std::vector<double>(count, gradeAtLeast(share));
    std::vector<double> grades(count, 5);
    std::fill(grades.begin(), grades.begin() + static_cast<std::ptrdiff_t>(20 - count), 10);
    return grades;
}

std::string fraction(double grade)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", grade);
    return text;
}

// An HTML paragraph of plain text, escaped.
std::string paragraph(const std::string& text)
{
    return "<p>" + XmlEscaped(text) + "</p>";
}

// <text> holding HTML, the HTML escaped once more for XML.
std::string htmlText(const std::string& html)
{
    return "<text>" + XmlEscaped(html) + "</text>";
}

// One graph's questions share these.
struct QuizItem {
    std::string label;  // "Вариант 02, задание 3 (02/03.gph)"
    std::string picture;  // the file name of its picture
    SvgPicture svg;
    std::string base64;  // the picture's bytes
    std::string alt;  // the picture in words
    const WorksheetExercise* exercise = nullptr;
};

// The edges of a graph in words for the picture's alt text: the first ones,
// by their ends in ascending order, as a listener can follow them.
constexpr std::size_t kAltEdges = 30;

// The question's text and its picture: Moodle's img-fluid class lets the
// picture shrink to a narrow screen, its width and height keep its shape.
std::string questionText(const QuizItem& item, const std::string& question)
{
    const std::string html = paragraph(question) + "<p><img src=\"@@PLUGINFILE@@/" + item.picture + "\" alt=\"" +
                             XmlEscaped(item.alt) + "\" width=\"" + std::to_string(item.svg.width) + "\" height=\"" +
                             std::to_string(item.svg.height) + "\" class=\"img-fluid\"></p>";
    return "    <questiontext format=\"html\">" + htmlText(html) + "\n      <file name=\"" + item.picture +
           "\" path=\"/\" encoding=\"base64\">" + item.base64 + "</file>\n    </questiontext>\n";
}

std::string questionHead(const char* type, const std::string& name)
{
    return "  <question type=\"" + std::string(type) + "\">\n    <name><text>" + XmlEscaped(name) + "</text></name>\n";
}

std::string answer(double grade, const std::string& text)
{
    return "    <answer fraction=\"" + fraction(grade) + "\" format=\"html\">" + htmlText(text) + "</answer>\n";
}

std::string closing(const std::string& feedback, bool single)
{
    return "    <generalfeedback format=\"html\">" + htmlText(feedback) +
           "</generalfeedback>\n    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n"
           "    <hidden>0</hidden>\n" +
           (single ? std::string("    <single>true</single>\n") : std::string("    <single>false</single>\n")) +
           "    <shuffleanswers>0</shuffleanswers>\n    <answernumbering>abc</answernumbering>\n  </question>\n";
}

bool directed(const QuizItem& item)
{
    return item.exercise->direction == Direction::Directed;
}

// Between a route's vertices: a dash, along the arrows an arrow.
const char* between(const QuizItem& item)
{
    return directed(item) ? " → " : " – ";
}

// "Придётся пройти ещё раз по рёбрам 1–2 и 3–4: 1 2 ..." for the feedback
// (arcs "1 → 2").
std::string walkedAgain(const QuizItem& item)
{
    const Analysis& a = item.exercise->analysis;
    std::vector<std::string> names;
    for (const auto& [u, v] : a.eulerize->repeat)
        names.push_back(directed(item) ? ArcName(u, v) : EdgeName(u, v));
    return "Второй раз придётся пройти " + CountOf(static_cast<long long>(names.size()), "ребро", "ребра", "рёбер") +
           (names.empty() ? std::string() : ": " + JoinedList(names)) +
           ". Маршрут: " + JoinedNumbers(a.eulerize->route, between(item)) + ".";
}

std::string verdictQuestion(const QuizItem& item)
{
    const Analysis& a = item.exercise->analysis;
    std::string feedback = paragraph(ReasonText(a));
    if (!a.example.empty())
        feedback += paragraph("Пример: " + JoinedNumbers(a.example, between(item)));
    const auto grade = [&](Verdict v) { return a.verdict == v ? 100.0 : 0.0; };
    return questionHead("multichoice", item.label + ": эйлеров цикл или путь") +
           questionText(item, directed(item) ? kArcVerdictQuestion : kVerdictQuestion) +
           answer(grade(Verdict::Cycle), "Есть эйлеров цикл") +
           answer(grade(Verdict::Path), "Эйлерова цикла нет, но есть эйлеров путь") +
           answer(grade(Verdict::None), "Нет ни эйлерова цикла, ни эйлерова пути") + closing(feedback, true);
}

std::string oddFeedback(const QuizItem& item, const std::vector<int>& odd)
{
    if (directed(item))
        return paragraph(UnbalancedSentence(item.exercise->analysis));
    return paragraph(odd.empty() ? "Степень каждой вершины чётна."
                                 : "Нечётная степень у вершин " + JoinedNumbers(odd, ", ") + ".");
}

// The vertices the second question asks for: of odd degree, or along the
// arrows those whose arcs in and out differ in number.
std::vector<int> askedVertices(const QuizItem& item)
{
    const Analysis& a = item.exercise->analysis;
    if (!directed(item))
        return a.odd;
    std::vector<int> unbalanced;
    for (const auto& [v, balance] : a.directed->unbalanced)
        unbalanced.push_back(v);
    return unbalanced;
}

// A numerical question's one answer, right to the unit.
std::string numericalAnswer(std::size_t value)
{
    return "    <answer fraction=\"100\"><text>" + std::to_string(value) + "</text><tolerance>0</tolerance></answer>\n";
}

std::string numericalClosing(const std::string& feedback)
{
    return "    <generalfeedback format=\"html\">" + htmlText(feedback) +
           "</generalfeedback>\n    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n"
           "    <hidden>0</hidden>\n  </question>\n";
}

// The odd vertices ticked among every vertex and "Таких вершин нет": the
// right choices add up to 100 %, each wrong one costs its share of 100 %
// (rounded up to the list), so ticking everything scores nothing. More odd
// vertices than the list can share 100 % among are asked as a number.
std::string oddQuestion(const QuizItem& item)
{
    const WorksheetExercise& e = *item.exercise;
    const std::vector<int> odd = askedVertices(item);
    const std::string name =
        item.label + (directed(item) ? ": входит и выходит разное число рёбер" : ": вершины нечётной степени");
    if (odd.size() > kMostRightChoices)
        return questionHead("numerical", name) +
               questionText(item, directed(item) ? kUnbalancedCountQuestion : kOddCountQuestion) +
               numericalAnswer(odd.size()) + numericalClosing(oddFeedback(item, odd));
    const int wrongCount = e.n - static_cast<int>(odd.size()) + (odd.empty() ? 0 : 1);
    const std::vector<double> right = rightGrades(std::max<std::size_t>(1, odd.size()));
    const double wrong = -gradeAtLeast(100.0 / std::max(1, wrongCount));
    std::string text =
        questionHead("multichoice", name) + questionText(item, directed(item) ? kUnbalancedQuestion : kOddQuestion);
    for (int v = 1; v <= e.n; ++v) {
        const auto at = std::lower_bound(odd.begin(), odd.end(), v);
        text += answer(at != odd.end() && *at == v ? right[static_cast<std::size_t>(at - odd.begin())] : wrong,
                       std::to_string(v));
    }
    text += answer(odd.empty() ? 100 : wrong, kNoOddVertex);
    return text + closing(oddFeedback(item, odd), false);
}

std::string repeatQuestion(const QuizItem& item)
{
    const Analysis& a = item.exercise->analysis;
    return questionHead("numerical", item.label + ": рёбра, пройденные второй раз") +
           questionText(item, directed(item) ? kArcRepeatQuestion : kRepeatQuestion) +
           numericalAnswer(a.eulerize->repeat.size()) + numericalClosing(paragraph(walkedAgain(item)));
}

// "07" for 7 of up to 99 exercises; wider for more, so that names sort as numbers.
std::string padded(int number, int most)
{
    std::string text = std::to_string(number);
    const std::size_t width = std::max<std::size_t>(2, std::to_string(most).size());
    return std::string(width - std::min(width, text.size()), '0') + text;
}

// A category name as Moodle's importer reads a path: a single "/" parts
// two names and "//" stands for "/", and each name is trimmed, so a "/" at
// either end of the title is kept off the separator by a blank.
std::string categoryName(const std::string& title)
{
    std::string name;
    for (const char ch : title)
        name += ch == '/' ? std::string("//") : std::string(1, ch);
    if (!name.empty() && name.front() == '/')
        name.insert(0, " ");
    if (!name.empty() && name.back() == '/')
        name += " ";
    return name;
}

// The category of one kind of question of an exercise: "Задание 01 · нечётные вершины".
std::string category(const std::string& title, const std::string& exercise, const char* kind)
{
    return "  <question type=\"category\">\n    <category><text>" +
           XmlEscaped("$course$/top/" + categoryName(title) + "/Задание " + exercise + " · " + kind) +
           "</text></category>\n  </question>\n";
}

}  // namespace

namespace {

QuizItem quizItem(const WorksheetVariant& variant, std::size_t k, bool inFolders)
{
    QuizItem item;
    item.exercise = &variant.exercises.at(k);
    const std::string number = padded(static_cast<int>(k) + 1, static_cast<int>(variant.exercises.size()));
    const std::string file = (inFolders ? padded(variant.number, variant.number) + "/" : std::string()) + number +
                             (item.exercise->direction == Direction::Directed ? ".dot" : ".gph");
    item.label =
        "Вариант " + padded(variant.number, variant.number) + ", задание " + std::to_string(k + 1) + " (" + file + ")";
    item.picture = "graph-" + padded(variant.number, variant.number) + "-" + number + ".svg";
    const GraphLayout layout = !item.exercise->layout.at.empty() ? item.exercise->layout
                               : item.exercise->direction == Direction::Directed
                                   ? LayOutArcs(item.exercise->n, item.exercise->edges)
                                   : LayOutGraph(item.exercise->n, item.exercise->edges);
    const Direction direction = item.exercise->direction;
    item.svg = DrawSvgPicture(layout, item.exercise->edges, direction);
    item.base64 = QByteArray::fromStdString(item.svg.text).toBase64().toStdString();
    // Arcs keep their ends' order; the list is by their tails, then heads.
    std::vector<Edge> ascending;
    for (const auto& [a, b] : item.exercise->edges)
        ascending.push_back(direction == Direction::Directed ? Edge(a, b) : Edge(std::min(a, b), std::max(a, b)));
    std::sort(ascending.begin(), ascending.end());
    item.alt = (direction == Direction::Directed ? std::string(kArcAltLead) : std::string("Граф. ")) +
               GraphPictureText(item.exercise->n, ascending, kAltEdges, nullptr, direction);
    return item;
}

}  // namespace

std::string MoodleQuiz(const std::string& title, const std::vector<WorksheetVariant>& variants, bool inFolders)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    const std::size_t exercises = variants.empty() ? 0 : variants.front().exercises.size();
    for (std::size_t k = 0; k < exercises; ++k) {
        const std::string number = padded(static_cast<int>(k) + 1, static_cast<int>(exercises));
        std::string verdicts, odd, repeats;
        for (const WorksheetVariant& variant : variants) {
            const QuizItem item = quizItem(variant, k, inFolders);
            verdicts += verdictQuestion(item);
            odd += oddQuestion(item);
            const Analysis& a = item.exercise->analysis;
            if (a.eulerize && a.verdict != Verdict::Cycle)
                repeats += repeatQuestion(item);
        }
        const bool arcs =
            !variants.front().exercises.empty() && variants.front().exercises[k].direction == Direction::Directed;
        xml += category(title, number, kVerdictKind) + verdicts +
               category(title, number, arcs ? kUnbalancedKind : kOddKind) + odd;
        if (!repeats.empty())
            xml += category(title, number, kRepeatKind) + repeats;
    }
    return xml + "</quiz>\n";
}

}  // namespace grafokhod

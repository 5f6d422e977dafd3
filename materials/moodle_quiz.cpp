#include "materials/moodle_quiz.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstdio>

#include "model/convert.h"
#include "model/quoting.h"
#include "render/graph_picture.h"
#include "render/picture.h"
#include "wording/analysis_text.h"
#include "wording/phrases.h"

namespace grafokhod {

namespace {

constexpr const char* kVerdictQuestion = "Есть ли в графе эйлеров цикл или путь?";
constexpr const char* kOddQuestion = "Отметьте вершины нечётной степени";
constexpr const char* kRepeatQuestion = "Сколько рёбер придётся пройти второй раз, чтобы обойти все рёбра и вернуться?";
constexpr const char* kNoOddVertex = "Таких вершин нет";

// The grades Moodle accepts for an answer, in per cent, largest first.
constexpr std::array<double, 20> kGrades = {100,      90, 83.33333, 80, 75,       70,       66.66667, 60,       50, 40,
                                            33.33333, 30, 25,       20, 16.66667, 14.28571, 12.5,     11.11111, 10, 5};

// The largest grade at most share (a right answer of several), or the
// smallest at least share (a wrong one's penalty).
double gradeAtMost(double share)
{
    for (const double grade : kGrades)
        if (grade <= share + 1e-6)
            return grade;
    return kGrades.back();
}

double gradeAtLeast(double share)
{
    for (auto it = kGrades.rbegin(); it != kGrades.rend(); ++it)
        if (*it >= share - 1e-6)
            return *it;
    return kGrades.front();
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
    std::string base64;  // the PNG's bytes
    const WorksheetExercise* exercise = nullptr;
};

std::string questionText(const QuizItem& item, const std::string& question)
{
    const std::string html = paragraph(question) + "<p><img src=\"@@PLUGINFILE@@/" + item.picture + "\" alt=\"" +
                             XmlEscaped(item.label) + "\"></p>";
    return "    <questiontext format=\"html\">" + htmlText(html) + "\n      <file name=\"" + item.picture +
           "\" path=\"/\" encoding=\"base64\">" + item.base64 + "</file>\n    </questiontext>\n";
}

std::string questionHead(const char* type, const std::string& name)
{
    return "  <question type=\"" + std::string(type) + "\">\n    <name><text>" + XmlEscaped(name) + "</text></name>\n";
}

std::string answer(double grade, const std::string& text)
{
    return "    <answer fraction=\"" + fraction(grade) + "\" format=\"html\">" + htmlText(text) +
           "<feedback format=\"html\"><text></text></feedback></answer>\n";
}

std::string closing(const std::string& feedback, bool single)
{
    return "    <generalfeedback format=\"html\">" + htmlText(feedback) +
           "</generalfeedback>\n    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n"
           "    <hidden>0</hidden>\n" +
           (single ? std::string("    <single>true</single>\n") : std::string("    <single>false</single>\n")) +
           "    <shuffleanswers>0</shuffleanswers>\n    <answernumbering>abc</answernumbering>\n  </question>\n";
}

// "Придётся пройти ещё раз по рёбрам 1–2 и 3–4: 1 2 ..." for the feedback.
std::string walkedAgain(const Analysis& a)
{
    std::vector<std::string> names;
    for (const auto& [u, v] : a.eulerize->repeat)
        names.push_back(EdgeName(u, v));
    return "Второй раз придётся пройти " + CountOf(static_cast<long long>(names.size()), "ребро", "ребра", "рёбер") +
           (names.empty() ? std::string() : ": " + JoinedList(names)) +
           ". Маршрут: " + JoinedNumbers(a.eulerize->route, " – ") + ".";
}

std::string verdictQuestion(const QuizItem& item)
{
    const Analysis& a = item.exercise->analysis;
    std::string feedback = paragraph(ReasonText(a));
    if (!a.example.empty())
        feedback += paragraph("Пример: " + JoinedNumbers(a.example, " – "));
    const auto grade = [&](Verdict v) { return a.verdict == v ? 100.0 : 0.0; };
    return questionHead("multichoice", item.label + ": эйлеров цикл или путь") + questionText(item, kVerdictQuestion) +
           answer(grade(Verdict::Cycle), "Есть эйлеров цикл") +
           answer(grade(Verdict::Path), "Эйлерова цикла нет, но есть эйлеров путь") +
           answer(grade(Verdict::None), "Нет ни эйлерова цикла, ни эйлерова пути") + closing(feedback, true);
}

std::string oddQuestion(const QuizItem& item)
{
    const WorksheetExercise& e = *item.exercise;
    const std::vector<int>& odd = e.analysis.odd;
    const int wrongCount = e.n - static_cast<int>(odd.size()) + (odd.empty() ? 0 : 1);
    const double right = odd.empty() ? 100 : gradeAtMost(100.0 / static_cast<double>(odd.size()));
    const double wrong = -gradeAtLeast(100.0 / std::max(1, wrongCount));
    std::string text =
        questionHead("multichoice", item.label + ": вершины нечётной степени") + questionText(item, kOddQuestion);
    for (int v = 1; v <= e.n; ++v)
        text += answer(std::binary_search(odd.begin(), odd.end(), v) ? right : wrong, std::to_string(v));
    text += answer(odd.empty() ? 100 : wrong, kNoOddVertex);
    const std::string feedback =
        odd.empty() ? "Степень каждой вершины чётна." : "Нечётная степень у вершин " + JoinedNumbers(odd, ", ") + ".";
    return text + closing(paragraph(feedback), false);
}

std::string repeatQuestion(const QuizItem& item)
{
    const Analysis& a = item.exercise->analysis;
    return questionHead("numerical", item.label + ": рёбра, пройденные второй раз") +
           questionText(item, kRepeatQuestion) + "    <answer fraction=\"100\"><text>" +
           std::to_string(a.eulerize->repeat.size()) +
           "</text><tolerance>0</tolerance><feedback format=\"html\"><text></text></feedback></answer>\n"
           "    <generalfeedback format=\"html\">" +
           htmlText(paragraph(walkedAgain(a))) +
           "</generalfeedback>\n    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n"
           "    <hidden>0</hidden>\n  </question>\n";
}

std::string twoDigits(int number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string category(const std::string& title, int exercise)
{
    return "  <question type=\"category\">\n    <category><text>" +
           XmlEscaped("$course$/top/" + title + "/Задание " + std::to_string(exercise)) +
           "</text></category>\n  </question>\n";
}

}  // namespace

std::string MoodleQuiz(const std::string& title, const std::vector<WorksheetVariant>& variants, bool inFolders)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    const std::size_t exercises = variants.empty() ? 0 : variants.front().exercises.size();
    for (std::size_t k = 0; k < exercises; ++k) {
        xml += category(title, static_cast<int>(k) + 1);
        for (const WorksheetVariant& variant : variants) {
            QuizItem item;
            item.exercise = &variant.exercises.at(k);
            const std::string file = (inFolders ? twoDigits(variant.number) + "/" : std::string()) +
                                     twoDigits(static_cast<int>(k) + 1) + ".gph";
            item.label =
                "Вариант " + twoDigits(variant.number) + ", задание " + std::to_string(k + 1) + " (" + file + ")";
            item.picture = "graph-" + twoDigits(variant.number) + "-" + twoDigits(static_cast<int>(k) + 1) + ".png";
            const std::string png = !item.exercise->png.empty()
                                        ? item.exercise->png
                                        : PngBytes(LaidOutImage(item.exercise->layout, item.exercise->edges));
            item.base64 = QByteArray::fromStdString(png).toBase64().toStdString();
            xml += verdictQuestion(item) + oddQuestion(item);
            const Analysis& a = item.exercise->analysis;
            if (a.eulerize && a.verdict != Verdict::Cycle)
                xml += repeatQuestion(item);
        }
    }
    return xml + "</quiz>\n";
}

}  // namespace grafokhod

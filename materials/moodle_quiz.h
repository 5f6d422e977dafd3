// A bank of questions for Moodle (its XML question format) from exercise
// sets: a category per exercise and kind of question holding its variants,
// so that a quiz's "random question" from each category gives each student
// the same kinds of question in the same order, each of some variant.
#pragma once

#include <string>
#include <vector>

#include "materials/worksheet.h"

namespace grafokhod {

// The quiz.xml text: under "$course$/top/TITLE/" (a "/" in TITLE written
// "//", as the importer reads a path) for each exercise k three categories,
// "Задание 0k · есть ли эйлеров цикл или путь", "Задание 0k · нечётные
// вершины" and, where its graphs are connected without an Euler cycle,
// "Задание 0k · рёбра, пройденные дважды" (numbers zero-padded, so that
// Moodle's order by name is theirs), each holding that question about
// every variant's graph k: "Есть ли в графе эйлеров цикл или путь?" (one
// of three answers, the reason and an example as general feedback);
// "Отметьте вершины нечётной степени" (several answers, "Таких вершин нет"
// among them, every grade from Moodle's list, the right ones adding up to
// 100 %, a wrong tick costing its share; a number for more than 20 odd
// vertices); how many edges must be walked a second time to come back (a
// number). The graph is an SVG picture embedded in every question
// (@@PLUGINFILE@@, base64), with class img-fluid, its width and height,
// and its vertices and edges in words as its alt text. Every text is
// escaped for HTML and then for XML; the same variants give the same
// bytes. A question's name says its variant, its exercise and its graph
// file ("01/03.gph" or "03.gph" when inFolders is false).
std::string MoodleQuiz(const std::string& title, const std::vector<WorksheetVariant>& variants, bool inFolders);

}  // namespace grafokhod

// A bank of questions for Moodle (its XML question format) from exercise
// sets: a category per exercise holding its variants, so that a quiz's
// "random question from category" gives each student one variant.
#pragma once

#include <string>
#include <vector>

#include "materials/worksheet.h"

namespace grafokhod {

// The quiz.xml text: under "$course$/top/TITLE/Задание k" each variant's
// graph k, as a picture embedded in every question (@@PLUGINFILE@@ and a
// base64 PNG), asked three ways: "Есть ли в графе эйлеров цикл или путь?"
// (one of three answers, the reason and an example as general feedback);
// "Отметьте вершины нечётной степени" (several answers, "Таких вершин нет"
// among them); and, for a graph whose edges are connected and that has no
// Euler cycle, how many edges must be walked a second time to come back
// (a number). Every text is escaped for HTML and then for XML; the same
// variants give the same bytes. A question's name says its variant, its
// exercise and its graph file ("01/03.gph" or "03.gph" when inFolders is false).
std::string MoodleQuiz(const std::string& title, const std::vector<WorksheetVariant>& variants, bool inFolders);

}  // namespace grafokhod

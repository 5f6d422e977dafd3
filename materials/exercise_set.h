// An exercise set on disk: each exercise's graph file and picture, the
// answers, and with them the printed test, its key and the question bank.
#pragma once

#include <string>
#include <vector>

#include "graph/exercises.h"
#include "materials/worksheet.h"

namespace grafokhod {

struct ExerciseSetPlan {
    std::vector<std::vector<Exercise>> variants;  // one list when the set has no variants
    bool inFolders = false;  // variants go to folders 01, 02, ...
    bool pdf = false;  // worksheet.pdf and key.pdf
    bool moodle = false;  // quiz.xml
    std::string title = kTestTitle;  // the worksheet's title and the question bank's topic
    Direction direction = Direction::Undirected;  // directed: the exercises' edges are arcs
};

// Writes the whole set into folder (new or empty): NN.gph with NN.png beside
// each, in folders 01..K when plan.inFolders, answers.csv
// (file,verdict,reason,example), and the PDFs and quiz.xml the plan asks
// for. Directed: NN.dot (a DOT digraph) instead of NN.gph, each read back as
// --explain reads it and answered along the arrows, its pictures with
// arrowheads. The set is built in a staging folder beside it and put in place at
// the end, the answers last, so a failure leaves nothing and graphs never
// part from their answers. Needs a Qt GUI application object for the
// pictures. Throws what writing threw (InOutError, std::system_error).
void WriteExerciseSet(const ExerciseSetPlan& plan, const std::string& folder);

// "07" for number 7 of up to most (99 or fewer); wider for more.
std::string NumberedName(int number, int most);

}  // namespace grafokhod

// The JSON lines the teacher's command line prints, which script mode's
// state lines share: written directly, members in alphabetical order (the
// order QJsonDocument gives them), one object a line.
#pragma once

#include <QJsonObject>

#include <string>
#include <vector>

#include "graph/analysis.h"
#include "graph/cycle_search.h"
#include "graph/sequence_check.h"

namespace grafokhod {

// The file an --explain row is about: its path as given, and the names its
// vertices have in it (names[v] for vertex v; null for a graph file).
struct ExplainedFile {
    std::string path;
    const std::vector<std::string>* names = nullptr;
};

// A --explain --json row: components, degrees, edges, eulerize, example,
// file and names (when file is given; names null for a graph file, else the
// file's name of each vertex in number order, null where it gave none),
// isolated, odd, path_ends, program_cycle and program_warns (null without
// the window's search, for a file other than a graph file), reason,
// semi_eulerize, verdict, vertices. A directed graph's analysis adds directed
// (true), in_degrees, out_degrees and unbalanced ([[v, out - in], ...]).
std::string AnalysisJson(int vertices, const std::vector<Edge>& edges, const CycleSearch* search,
                         const Analysis& analysis, const ExplainedFile* file = nullptr);

// A --check --json row: correct, kind, message, sequence (null when the text
// did not read), step.
std::string CheckJson(const std::vector<int>* sequence, const SequenceCheck& check, const std::string& message);

// A JSON line as a Qt object, for script mode's state lines.
QJsonObject JsonObject(const std::string& json);

}  // namespace grafokhod

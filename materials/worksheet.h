// Printed tests for sets of exercise graphs: one PDF for the class, each
// variant on pages of its own with its graphs drawn in vectors and room to
// answer, and one PDF of the answers for the teacher. The pages are laid
// out here; render/pdf_document makes the PDF. Needs a QGuiApplication for
// fonts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graph/analysis.h"
#include "graph/edge.h"
#include "layout/graph_layout.h"
#include "model/workspace.h"

namespace grafokhod {

// One exercise as the pages show it.
struct WorksheetExercise {
    int n = 0;  // vertices 1..n, 1 <= n <= 100
    std::vector<Edge> edges;  // as the program opens the graph (EdgesFromFile), ends in 1..n
    std::vector<TVertex> positions;  // vertex 1 first, n of them, in surface pixels; empty: layout below
    GraphLayout layout;  // where the picture's vertices stand; empty: LayOutGraph of the graph
    Analysis analysis;  // AnalyzeGraph of the graph
    // The edges to walk again so that a closed walk covers every edge
    // (EdgesToRepeat(n, edges, true)); nullopt when not given or when the
    // edges lie in pieces.
    std::optional<std::vector<Edge>> repeat;
    // The picture as PNG bytes (PngBytes(LaidOutImage(layout, edges))) once
    // drawn for the set's files; empty before.
    std::string png;
    // Directed: the edges are arcs (drawn as arrows, named "1 → 2"), the
    // analysis AnalyzeArcs's and repeat the arcs its closed walk repeats.
    Direction direction = Direction::Undirected;
};

struct WorksheetVariant {
    int number = 0;  // k in "Вариант k"
    std::vector<WorksheetExercise> exercises;
};

// The printed test's title when none is given, and the topic the question
// bank's categories stand under.
inline constexpr const char* kTestTitle = "Эйлеровы циклы и пути";

// Writes the worksheet PDF to path: A4, every variant from a new page. Its
// first page carries the title, "Вариант k", lines for the name, the class
// and the date, and one instruction with an example of a route; then the
// exercises ("Задание i"), each with its graph drawn in vectors and ruled
// lines to answer on (a variant of directed graphs asks for walks along the
// arrows, written "1 → 2 → 3 → 1"). Every graph has 6 mm vertex circles, smaller only
// where it would not fit the page at them; the answer lines of a variant
// start and end alike in every exercise: beside the graphs when every graph
// leaves 60 mm for them, else below each graph. Exercises flow over the variant's
// pages and are never split; a variant that fits one page takes one. Every
// page ends with "стр. k из N" counted within its variant. Text is real
// text in the one embedded print face (PrintFont), so it can be selected
// and searched. The same variants and title give the same bytes.
// Written the safe way (WriteFileSafely): on failure InOutError is thrown and
// path keeps what it held. Positions of the wrong count or beyond ±1,000,000,
// n outside 1..100, an edge end outside 1..n or an empty list of variants
// throw std::invalid_argument before anything is written.
void WriteWorksheetPdf(const std::string& path, const std::vector<WorksheetVariant>& variants,
                       const std::string& title = kTestTitle);

// Writes the answer key PDF to path, the same way: A4, per variant the
// heading "Вариант k — ответы" over a table (Задание | Ответ | Пример |
// Рёбра, пройденные дважды): the exercise's number with a small picture of
// its graph fitted to its cell (the column as wide as 3.5 mm vertex circles
// need, up to three fifths of the width; the row as tall as the picture), the verdict in bold (VerdictPhrase) with the reason, the
// example cycle or path, and for a graph without an Euler cycle the edges
// to walk again when repeat holds them. A row is never split; a variant that
// fits one page is never split either (it starts a new page instead), and
// one that goes on repeats its heading, marked "(продолжение)", and the
// table's head. Every page ends with "стр. k из N". Throws as
// WriteWorksheetPdf does.
void WriteAnswerKeyPdf(const std::string& path, const std::vector<WorksheetVariant>& variants);

}  // namespace grafokhod

// Printed worksheets for sets of exercise graphs: one PDF for the class, each
// variant on pages of its own with its graphs drawn in vectors and room to
// answer, and one PDF of the answers for the teacher. Qt GUI only; needs a
// QGuiApplication for fonts.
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
    int n = 0;                       // vertices 1..n, 1 <= n <= 100
    std::vector<Edge> edges;         // as the program opens the graph (EdgesFromFile), ends in 1..n
    std::vector<TVertex> positions;  // vertex 1 first, n of them, in surface pixels; empty: layout below
    GraphLayout layout;              // where the picture's vertices stand; empty: LayOutGraph of the graph
    Analysis analysis;               // AnalyzeGraph of the graph
    // The edges to walk again so that a closed walk covers every edge
    // (EdgesToRepeat(n, edges, true)); nullopt when not given or when the
    // edges lie in pieces.
    std::optional<std::vector<Edge>> repeat;
};

struct WorksheetVariant {
    int number = 0;  // k in "Вариант k"
    std::vector<WorksheetExercise> exercises;
};

// Exercises on a worksheet page; a variant with more goes on over further pages.
inline constexpr int kWorksheetExercisesPerPage = 3;

// Writes the worksheet PDF to path: A4, every variant from a new page titled
// "Вариант k" (its further pages "Вариант k (продолжение)"), with a line for
// the pupil's name; each exercise numbered, its graph drawn in vectors by
// DrawGraph, the question and ruled lines to answer on. A variant takes
// ceil(exercises / kWorksheetExercisesPerPage) pages, at least one, its
// exercises spread evenly over them (the first pages take one more). Text is
// real text in the one embedded print face (PrintFont), so it can be
// selected and searched. The same variants give the same bytes: the title,
// the creator and the fonts are fixed and no creation date is written.
// Written the safe way (WriteFileSafely): on failure InOutError is thrown and
// path keeps what it held. Positions of the wrong count or beyond ±1,000,000,
// n outside 1..100, an edge end outside 1..n or an empty list of variants
// throw std::invalid_argument before anything is written.
void WriteWorksheetPdf(const std::string& path, const std::vector<WorksheetVariant>& variants);

// Writes the answer key PDF to path, the same way: A4, the variants one after
// another under the heading "Вариант k — ответы", each exercise with its
// verdict (VerdictPhrase), the reason, the example cycle or path, and for a
// graph without an Euler cycle the edges to walk again when repeat holds
// them. An exercise's answer is never split between pages. Throws as
// WriteWorksheetPdf does.
void WriteAnswerKeyPdf(const std::string& path, const std::vector<WorksheetVariant>& variants);

// Qt's PDF writer stamps the document information with the time of writing.
// Returns pdf with that "/CreationDate (...)" entry cut out and the offsets of
// the cross-reference table and "startxref" moved back to match, so the file
// stays valid. A PDF without the entry is returned as it was; one whose
// entry or single-section table cannot be read throws InOutError.
std::string PdfWithoutCreationDate(std::string pdf);

}  // namespace grafokhod

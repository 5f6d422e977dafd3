#include "materials/exercise_set.h"

#include <algorithm>

#include "exchange/exchange.h"
#include "files/file_edges.h"
#include "files/gph_file.h"
#include "files/staging_folder.h"
#include "graph/analysis.h"
#include "graph/cycle_search.h"
#include "layout/graph_layout.h"
#include "materials/moodle_quiz.h"
#include "model/convert.h"
#include "model/quoting.h"
#include "parallel/ordered_work.h"
#include "render/graph_picture.h"
#include "render/picture.h"
#include "wording/analysis_text.h"
#include "wording/material_text.h"

namespace grafokhod {

namespace {

// Runs write, which writes the set's file `name` (inside the set: "01/03.png"):
// a system error there (a full disk) is said with the file's name, not as
// the making of a folder. The program's own refusals stand as they are.
template <typename Write> void writingFile(const std::string& name, Write write)
{
    try {
        write();
    } catch (const StagingError&) {
        throw;
    } catch (const InOutError& e) {
        if (e.code() == 0)
            throw;
        throw StagingError(SetStep::WriteFile, name, e.code());
    }
}

// The exercise's graph file under name (without suffix, with its folder)
// in the staging folder; its answers.csv row, and what the worksheet shows
// of it (its layout and picture are made later, by writePictures). A
// directed exercise is a DOT digraph, answered as the file reads back.
std::string writeExercise(const StagingFolder& staging, const std::string& name, const Exercise& exercise,
                          Direction direction, WorksheetExercise& sheet)
{
    std::string file = name + ".gph";
    if (direction == Direction::Directed) {
        file = name + ".dot";
        const std::string text = WriteDot(exercise.n, exercise.edges, Direction::Directed);
        writingFile(file, [&] { WriteFileSafely(staging.Path(file), text); });
        const NumberedGraph read = NumberVertices(ReadDot(text));
        sheet.n = read.n;
        sheet.edges = read.edges;
        sheet.analysis = AnalyzeArcs(read.n, read.edges);
    } else {
        const GraphFile graph = StoreGraph(exercise.n, exercise.edges);
        writingFile(file, [&] { WriteGraphFile(staging.Path(file), graph); });
        // The answer and the picture of the graph as the program opens it.
        const FileEdgeList opened = EdgesFromFile(graph);
        const CycleSearch search = SearchCycleInEdges(opened.vertexCount, opened.edges);
        sheet.n = opened.vertexCount;
        sheet.edges = opened.edges;
        sheet.analysis = AnalyzeGraph(opened.vertexCount, search.edges, search.Warns());
    }
    sheet.direction = direction;
    const Analysis& a = sheet.analysis;
    if (a.eulerize)
        sheet.repeat = a.eulerize->repeat;
    return file + "," + VerdictName(a.verdict) + "," + CsvField(ReasonText(a)) + "," +
           CsvField(JoinedNumbers(a.example)) + "\n";
}

// Every exercise's layout and picture as names[i] + ".png", in the order of
// the variants and their exercises. They are made on every core (laying out
// and encoding them is most of a set's time), each alone from its own
// graph, so the bytes are the same whatever thread makes it; this thread writes
// each file as soon as its picture is drawn, which a signal's removal of the
// set relies on.
void writePictures(const StagingFolder& staging, const std::vector<std::string>& names,
                   std::vector<WorksheetVariant>& sheets)
{
    std::vector<WorksheetExercise*> all;
    for (WorksheetVariant& variant : sheets)
        for (WorksheetExercise& exercise : variant.exercises)
            all.push_back(&exercise);
    OrderedWork drawing(all.size(), [&](std::size_t i) {
        all[i]->layout = all[i]->direction == Direction::Directed ? LayOutArcs(all[i]->n, all[i]->edges)
                                                                  : LayOutGraph(all[i]->n, all[i]->edges);
        // A picture too large to make is refused by name rather than left for the painter to fail on.
        const QSize size = LaidOutImageSize(all[i]->layout);
        if (size.width() > kLargestPictureSide || size.height() > kLargestPictureSide)
            throw LimitError(PictureTooLargeText(names[i] + ".png", size.width(), size.height(), kLargestPictureSide));
        all[i]->png = PngBytes(GreyWhereItIs(LaidOutImage(all[i]->layout, all[i]->edges, all[i]->direction)));
    });
    drawing.UseInOrder([&](std::size_t i) {
        writingFile(names[i] + ".png", [&] { WriteFileSafely(staging.Path(names[i] + ".png"), all[i]->png); });
    });
}

}  // namespace

std::string NumberedName(int number, int most)
{
    const int width = std::max(2, static_cast<int>(IntToStr(most).size()));
    std::string name = IntToStr(number);
    return std::string(static_cast<std::size_t>(width) - std::min(name.size(), static_cast<std::size_t>(width)), '0') +
           name;
}

void WriteExerciseSet(const ExerciseSetPlan& plan, const std::string& folder)
{
    StagingFolder staging(folder);
    std::string answers = "file,verdict,reason,example\n";
    std::vector<WorksheetVariant> sheets;
    std::vector<std::string> pictureNames;
    const int variants = static_cast<int>(plan.variants.size());
    for (int k = 1; k <= variants; ++k) {
        const std::vector<Exercise>& exercises = plan.variants[static_cast<std::size_t>(k) - 1];
        const std::string prefix = plan.inFolders ? NumberedName(k, variants) + "/" : std::string();
        if (plan.inFolders)
            staging.MakeFolder(NumberedName(k, variants));
        sheets.push_back({k, std::vector<WorksheetExercise>(exercises.size())});
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            pictureNames.push_back(prefix + NumberedName(static_cast<int>(i) + 1, static_cast<int>(exercises.size())));
            answers +=
                writeExercise(staging, pictureNames.back(), exercises[i], plan.direction, sheets.back().exercises[i]);
        }
    }
    writePictures(staging, pictureNames, sheets);
    writingFile("answers.csv", [&] { WriteFileSafely(staging.Path("answers.csv"), answers); });
    if (plan.pdf) {
        writingFile("worksheet.pdf", [&] { WriteWorksheetPdf(staging.Path("worksheet.pdf"), sheets, plan.title); });
        writingFile("key.pdf", [&] { WriteAnswerKeyPdf(staging.Path("key.pdf"), sheets); });
    }
    if (plan.moodle)
        writingFile("quiz.xml",
                    [&] { WriteFileSafely(staging.Path("quiz.xml"), MoodleQuiz(plan.title, sheets, plan.inFolders)); });
    staging.Commit("answers.csv");  // the answers last: they speak for the set
}

}  // namespace grafokhod

// --generate: exercise sets with their answers.
#include <algorithm>
#include <exception>
#include <ostream>

#include "cli/generate_mode.h"

#include "cli/failure.h"
#include "cli/graph_input.h"
#include "cli/moodle_quiz.h"
#include "cli/ordered_work.h"
#include "cli/worksheet.h"
#include "drawing/font.h"
#include "editing/editing.h"
#include "exchange/exchange.h"
#include "files/file_edges.h"
#include "files/gph_file.h"
#include "files/staging_folder.h"
#include "graph/analysis.h"
#include "graph/exercises.h"
#include "layout/graph_layout.h"
#include "model/convert.h"
#include "model/errors.h"
#include "render/font.h"
#include "render/graph_picture.h"
#include "render/picture.h"
#include "wording/analysis_text.h"

namespace grafokhod {

namespace {

// A CSV field, always quoted, quotes doubled.
std::string csvField(const std::string& text)
{
    std::string field = "\"";
    for (const char ch : text)
        field += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return field + "\"";
}

}  // namespace

namespace {

// The verdict a --verdict word asks for; none for "mixed".
std::optional<Verdict> wantedVerdict(const QString& verdict)
{
    if (verdict == QStringLiteral("cycle"))
        return Verdict::Cycle;
    if (verdict == QStringLiteral("path"))
        return Verdict::Path;
    if (verdict == QStringLiteral("none"))
        return Verdict::None;
    return std::nullopt;
}

// "07" for 7 of up to 99; wider for more.
std::string numbered(int number, int most)
{
    const int width = std::max(2, static_cast<int>(IntToStr(most).size()));
    std::string name = IntToStr(number);
    return std::string(static_cast<std::size_t>(width) - std::min(name.size(), static_cast<std::size_t>(width)), '0') +
           name;
}

// The exercise's graph file under name (without suffix, with its folder)
// in the staging folder; its answers.csv row, and what the worksheet shows
// of it (its picture is drawn later, by writePictures).
std::string writeExercise(const StagingFolder& staging, const std::string& name, const Exercise& exercise,
                          WorksheetExercise& sheet)
{
    const GraphFile file = StoreGraph(exercise.n, exercise.edges);
    WriteGraphFile(staging.Path(name + ".gph"), file);
    // The answer and the picture of the graph as the program opens it.
    const FileEdgeList opened = EdgesFromFile(file);
    const CycleSearch search = SearchCycleInEdges(opened.vertexCount, opened.edges);
    const Analysis a = AnalyzeGraph(opened.vertexCount, search.edges, search.Warns());
    sheet.layout = LayOutGraph(opened.vertexCount, opened.edges);
    sheet.n = opened.vertexCount;
    sheet.edges = opened.edges;
    sheet.analysis = a;
    if (a.eulerize)
        sheet.repeat = a.eulerize->repeat;
    return name + ".gph," + VerdictName(a.verdict) + "," + csvField(ReasonText(a)) + "," +
           csvField(JoinedNumbers(a.example)) + "\n";
}

// One line for each exercise whose graphs repeat: the options left too few.
void sayRepeats(std::ostream& err, const std::vector<VariantShortfall>& shortfalls, int variants)
{
    for (const VariantShortfall& gap : shortfalls)
        err << "grafokhod: задание " << gap.exercise << ": разных графов при этих параметрах только " << gap.distinct
            << (variants > 1 ? ", а вариантов " + std::to_string(variants) : std::string())
            << ", поэтому графы повторяются" << std::endl;
}

struct SetPlan {
    std::vector<std::vector<Exercise>> variants;  // one list when the set has no variants
    bool inFolders = false;  // variants go to folders 01, 02, ...
    bool pdf = false;
    bool moodle = false;
    std::string title = kTestTitle;  // the worksheet's title and the question bank's topic
};

// Every exercise's picture as names[i] + ".png", in the order of the
// variants and their exercises. The pictures are drawn on every core
// (encoding them is most of a set's time), each alone from its own layout,
// so the bytes are the same whatever thread draws it; this thread writes
// each file as soon as its picture is drawn, which a signal's removal of the
// set relies on.
void writePictures(const StagingFolder& staging, const std::vector<std::string>& names,
                   std::vector<WorksheetVariant>& sheets)
{
    std::vector<WorksheetExercise*> all;
    for (WorksheetVariant& variant : sheets)
        for (WorksheetExercise& exercise : variant.exercises)
            all.push_back(&exercise);
    OrderedWork drawing(all.size(),
                        [&all](std::size_t i) { all[i]->png = PngBytes(LaidOutImage(all[i]->layout, all[i]->edges)); });
    drawing.UseInOrder([&](std::size_t i) { WriteFileSafely(staging.Path(names[i] + ".png"), all[i]->png); });
}

// The whole set in folder: built beside it and put in place at the end, so
// that a failure leaves nothing, and graphs never part from their answers.
void writeExerciseSet(const SetPlan& plan, const std::string& folder)
{
    StagingFolder staging(folder);
    std::string answers = "file,verdict,reason,example\n";
    std::vector<WorksheetVariant> sheets;
    std::vector<std::string> pictureNames;
    const int variants = static_cast<int>(plan.variants.size());
    for (int k = 1; k <= variants; ++k) {
        const std::vector<Exercise>& exercises = plan.variants[static_cast<std::size_t>(k) - 1];
        const std::string prefix = plan.inFolders ? numbered(k, variants) + "/" : std::string();
        if (plan.inFolders)
            staging.MakeFolder(numbered(k, variants));
        sheets.push_back({k, std::vector<WorksheetExercise>(exercises.size())});
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            pictureNames.push_back(prefix + numbered(static_cast<int>(i) + 1, static_cast<int>(exercises.size())));
            answers += writeExercise(staging, pictureNames.back(), exercises[i], sheets.back().exercises[i]);
        }
    }
    writePictures(staging, pictureNames, sheets);
    WriteFileSafely(staging.Path("answers.csv"), answers);
    if (plan.pdf) {
        WriteWorksheetPdf(staging.Path("worksheet.pdf"), sheets, plan.title);
        WriteAnswerKeyPdf(staging.Path("key.pdf"), sheets);
    }
    if (plan.moodle)
        WriteFileSafely(staging.Path("quiz.xml"), MoodleQuiz(plan.title, sheets, plan.inFolders));
    staging.Commit("answers.csv");  // the answers last: they speak for the set
}

}  // namespace

int RunGenerate(const CommandLine& line, unsigned seed, std::ostream& err, bool drawnSeed)
{
    const std::string seedNote = drawnSeed ? " (--seed " + std::to_string(seed) + ")" : std::string();
    if (!PrintFaceInstalled()) {
        err << "grafokhod: не найден шрифт " << kFontFamilies[0]
            << " (пакет fonts-liberation2): без него рисунки и листы не сделать" << seedNote << std::endl;
        return 2;
    }
    const std::optional<Verdict> wanted = wantedVerdict(line.verdict);
    SetPlan plan;
    plan.inFolders = line.variants > 0;
    plan.pdf = line.pdf;
    plan.moodle = line.moodle;
    if (!line.title.isEmpty())
        plan.title = line.title.toStdString();
    ExerciseVariants drawn;
    try {
        drawn =
            GenerateVariants(std::max(line.variants, 1), line.count, seed, line.minVertices, line.maxVertices, wanted);
        plan.variants = drawn.variants;
    } catch (const std::invalid_argument&) {
        const int fewest = FewestVertices(wanted);
        err << "grafokhod: для вида «" << line.verdict.toStdString() << "» нужно не меньше " << fewest
            << " вершин: --vertices " << fewest << "-" << std::max(line.maxVertices, fewest) << seedNote << std::endl;
        return 2;
    }
    for (const std::string& note : StagingFolder::ClearLeftovers(LocalPath(line.output)))
        err << "grafokhod: " << note << std::endl;
    try {
        writeExerciseSet(plan, LocalPath(line.output));
    } catch (const std::exception& e) {
        return SayFailure(err, line.output, FailureText(e, FileStep::MakeFolder) + seedNote);
    }
    sayRepeats(err, drawn.shortfalls, std::max(line.variants, 1));
    if (drawnSeed)
        err << "grafokhod: --seed " << seed << std::endl;
    return 0;
}

}  // namespace grafokhod

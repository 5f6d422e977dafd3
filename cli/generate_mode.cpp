// --generate: exercise sets with their answers.
#include <algorithm>
#include <ostream>

#include "cli/graph_input.h"
#include "cli/teaching_modes.h"
#include "editing/editing.h"
#include "exchange/exchange.h"
#include "files/file_edges.h"
#include "files/gph_file.h"
#include "files/staging_folder.h"
#include "graph/analysis.h"
#include "graph/exercises.h"
#include "model/convert.h"
#include "model/errors.h"
#include "render/picture.h"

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

// The exercise's graph file and picture under name (without suffix) in the
// staging folder; its answers.csv row.
std::string writeExercise(const StagingFolder& staging, const std::string& name, const Exercise& exercise)
{
    const GraphFile file = StoreGraph(exercise.n, exercise.edges);
    WriteGraphFile(staging.Path(name + ".gph"), file);
    // The answer and the picture of the graph as the program opens it.
    const FileEdgeList opened = EdgesFromFile(file);
    const CycleSearch search = SearchCycleInEdges(opened.vertexCount, opened.edges);
    const Analysis a = AnalyzeGraph(opened.vertexCount, search.edges, search.Warns());
    WritePngFile(staging.Path(name + ".png"), RenderGraph(WorkspaceFromFile(file, 0)));
    return name + ".gph," + VerdictName(a.verdict) + "," + csvField(a.reason) + "," +
           csvField(JoinedNumbers(a.example)) + "\n";
}

// The whole set in folder: built beside it and put in place at the end, so
// that a failure leaves nothing, and graphs never part from their answers.
void writeExerciseSet(const std::vector<Exercise>& exercises, const std::string& folder)
{
    StagingFolder staging(folder);
    const int width = std::max(2, static_cast<int>(IntToStr(static_cast<int>(exercises.size())).size()));
    std::string answers = "file,verdict,reason,example\n";
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        std::string name = IntToStr(static_cast<int>(i) + 1);
        name.insert(0, static_cast<std::size_t>(width) - std::min(name.size(), static_cast<std::size_t>(width)), '0');
        answers += writeExercise(staging, name, exercises[i]);
    }
    WriteFileSafely(staging.Path("answers.csv"), answers);
    staging.Commit();
}

}  // namespace

int RunGenerate(int count, const QString& folder, unsigned seed, int minVertices, int maxVertices,
                const QString& verdict, std::ostream& err, bool drawnSeed)
{
    const std::string seedNote = drawnSeed ? " (--seed " + std::to_string(seed) + ")" : std::string();
    const std::optional<Verdict> wanted = wantedVerdict(verdict);
    std::vector<Exercise> exercises;
    try {
        exercises = GenerateExercises(count, seed, minVertices, maxVertices, wanted);
    } catch (const std::invalid_argument&) {
        const int fewest = FewestVertices(wanted);
        err << "grafokhod: для вида «" << verdict.toStdString() << "» нужно не меньше " << fewest
            << " вершин: --vertices " << fewest << "-" << std::max(maxVertices, fewest) << seedNote << std::endl;
        return 2;
    }
    try {
        writeExerciseSet(exercises, LocalPath(folder));
    } catch (const std::exception& e) {
        err << "grafokhod: " << folder.toStdString() << ": " << ErrorBoxText(e.what()) << seedNote << std::endl;
        return 2;
    }
    if (drawnSeed)
        err << "grafokhod: --seed " << seed << std::endl;
    return 0;
}

}  // namespace grafokhod

// --generate: exercise sets with their answers.
#include <algorithm>
#include <exception>
#include <ostream>

#include "cli/generate_mode.h"

#include "cli/failure.h"
#include "wording/material_text.h"
#include "drawing/font.h"
#include "files/staging_folder.h"
#include "graph/exercises.h"
#include "materials/exercise_set.h"
#include "reading/graph_input.h"
#include "render/font.h"

namespace grafokhod {

namespace {

// The verdict a --verdict word asks for; none for "mixed".
std::optional<Verdict> wantedVerdict(const QString& verdict)
{
    // The match is exact and case-sensitive, and any other word ends as no wanted verdict, just as
    // "mixed" does.
    if (verdict == QStringLiteral("cycle"))
        return Verdict::Cycle;
    if (verdict == QStringLiteral("path"))
        return Verdict::Path;
    if (verdict == QStringLiteral("none"))
        return Verdict::None;
    return std::nullopt;
}

// One line for each exercise whose graphs repeat: the options left too few.
void sayRepeats(std::ostream& err, const std::vector<VariantShortfall>& shortfalls, int variants)
{
    for (const VariantShortfall& gap : shortfalls)
        err << "grafokhod: " << RepeatsText(gap.exercise, gap.distinct, variants) << std::endl;
}

}  // namespace

// Runs the checks that need no disk output first, then draws all graphs in memory, and only then
// touches the output folder. A refusal over the font, the title or the vertex range therefore
// leaves that folder alone.
int RunGenerate(const CommandLine& line, unsigned seed, std::ostream& err, bool drawnSeed)
{
    // Empty when the caller chose the seed. Otherwise it is appended to each failure message
    // below, so that a failed run can be repeated with the same seed.
    const std::string seedNote = drawnSeed ? DrawnSeedNote(seed) : std::string();
    if (!PrintFaceInstalled()) {
        err << "grafokhod: " << PrintFaceMissingText(kFontFamilies[0], "fonts-liberation2") << seedNote << std::endl;
        return 2;
    }
    // A title the sheet cannot show whole is refused before anything is made.
    if (const QString missing = line.pdf ? FirstCharacterWithoutPrintGlyph(line.title) : QString();
        !missing.isEmpty()) {
        err << "grafokhod: " << TitleGlyphText(missing.toStdString(), kFontFamilies[0]) << seedNote << std::endl;
        return 2;
    }
    const std::optional<Verdict> wanted = wantedVerdict(line.verdict);
    ExerciseSetPlan plan;
    // Zero variants means one set directly in the output folder, while 1 already asks for a
    // numbered subfolder. The generator gets at least 1 in both cases, so inFolders is what tells
    // them apart.
    plan.inFolders = line.variants > 0;
    plan.pdf = line.pdf;
    plan.moodle = line.moodle;
    plan.direction = line.directed ? Direction::Directed : Direction::Undirected;
    if (!line.title.isEmpty())
        plan.title = line.title.toStdString();
    ExerciseVariants drawn;
    try {
        drawn = GenerateVariants(std::max(line.variants, 1), line.count, seed, line.minVertices, line.maxVertices,
                                 wanted, plan.direction);
        // Copied rather than moved out whole: drawn must outlive the writing, because its
        // shortfalls are reported afterwards.
        plan.variants = drawn.variants;
    } catch (const std::invalid_argument&) {
        // The suggested upper bound never falls below the minimum: if fewest were 5, a maxVertices
        // of 3 would give 5, and one of 8 would stay 8.
        const int fewest = FewestVertices(wanted);
        err << "grafokhod: " << FewVerticesText(line.verdict.toStdString(), fewest, std::max(line.maxVertices, fewest))
            << seedNote << std::endl;
        return 2;
    }
    // Leftovers are dealt with before the new set is written; each is reported on err without
    // changing the returned status.
    for (const LeftoverFolder& leftover : StagingFolder::ClearLeftovers(LocalPath(line.output)))
        err << "grafokhod: " << LeftoverText(leftover) << std::endl;
    try {
        WriteExerciseSet(plan, LocalPath(line.output));
    } catch (const std::exception& e) {
        return SayFailure(err, line.output, FailureText(e, FileStep::MakeFolder) + seedNote);
    }
    // Repeated graphs are a notice, not a failure: the set is already written and the status stays
    // 0.
    sayRepeats(err, drawn.shortfalls, std::max(line.variants, 1));
    if (drawnSeed)
        err << "grafokhod: --seed " << seed << std::endl;
    return 0;
}

}  // namespace grafokhod

// --explain, --check and --fleury: what a graph file says to a teacher.
#include <algorithm>
#include <cstdlib>
#include <istream>
#include <new>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "cli/explain_modes.h"

#include "cli/columns.h"
#include "cli/failure.h"
#include "cli/teaching_json.h"
#include "exchange/exchange.h"
#include "graph/analysis.h"
#include "graph/fleury.h"
#include "graph/sequence_check.h"
#include "model/convert.h"
#include "parallel/ordered_work.h"
#include "reading/graph_input.h"
#include "wording/analysis_text.h"
#include "wording/explain_report.h"
#include "wording/fleury_text.h"
#include "wording/phrases.h"
#include "wording/reading_notes.h"
#include "wording/sequence_text.h"
#include "wording/vertex_names.h"

namespace grafokhod {

namespace {

// How the forms name vertices: by the file's own names where another tool's
// file had names that are not these numbers, else by number.
VertexNames namesOf(const InputGraph& input)
{
    return VertexNames(input.renamed ? &input.names : nullptr);
}

std::string explainText(const QString& file, const InputGraph& input, const Analysis& a)
{
    ExplainFacts facts;
    facts.file = file.toStdString();
    facts.vertexCount = input.vertexCount;
    facts.edges = &input.edges;
    facts.direction = input.Directions();
    facts.analysis = &a;
    facts.names = namesOf(input);
    if (input.search) {
        facts.searchSequence = &input.search->sequence;
        facts.searchWarns = input.search->Warns();
    }
    return ExplainReport(facts);
}

// The graph of file, or nothing after its error (naming it) went to err.
std::optional<InputGraph> readOrSay(const QString& file, EdgeDirections directions, std::ostream& err)
{
    try {
        InputGraph input = ReadInputGraph(file, directions);
        for (const std::string& note : input.notes)
            err << "grafokhod: " << file.toStdString() << ": " << note << '\n' << std::flush;
        return input;
    } catch (const std::exception& e) {
        SayFailure(err, file, e, FileStep::Read);
        return std::nullopt;
    }
}

// The analysis the form prints: JSON every member; the text the covering
// walks only where it shows them, when the edges make one piece without an
// Euler cycle (they cost two matchings).
Analysis analysisShown(const InputGraph& input, std::optional<bool> warns, bool json)
{
    if (json && input.directed)
        return AnalyzeArcs(input.vertexCount, input.edges);
    if (json)
        return AnalyzeGraph(input.vertexCount, input.edges, warns);
    const Graph graph(input.vertexCount, input.edges, input.Directions());
    Analysis a = EulerVerdict(graph, warns);
    AddExample(a, graph);
    if (a.components.size() == 1 && a.verdict != Verdict::Cycle)
        AddCoveringWalks(a, graph);
    return a;
}

// One file's part of --explain: what goes to standard error, what goes to
// standard output (without the blank line the text form puts between
// files), whether the file was read and whether it holds an Euler cycle.
struct ExplainedPart {
    std::string err, out;
    bool read = false;
    bool cycle = false;
};

ExplainedPart explainOne(const QString& file, const CommandLine& line)
{
    ExplainedPart part;
    std::ostringstream err;
    const std::optional<InputGraph> input = readOrSay(file, DirectionsOf(line), err);
    part.err = err.str();
    if (!input)
        return part;
    const std::optional<bool> warns = input->search ? std::optional<bool>(input->search->Warns()) : std::nullopt;
    const Analysis a = analysisShown(*input, warns, line.json);
    if (line.json) {
        const ExplainedFile named{file.toStdString(), input->search ? nullptr : &input->names};
        part.out = AnalysisJson(input->vertexCount, input->edges, input->search ? &*input->search : nullptr, a, &named);
        part.out += '\n';
    } else {
        part.out = explainText(file, *input, a);
    }
    part.read = true;
    part.cycle = a.verdict == Verdict::Cycle;
    return part;
}

}  // namespace

// The files are explained on every core; this thread writes their parts in
// the files' order, so the output is the same as one file after another.
int RunExplain(const CommandLine& line, std::ostream& out, std::ostream& err)
{
    std::vector<ExplainedPart> parts(static_cast<std::size_t>(line.files.size()));
    OrderedWork work(parts.size(), [&](std::size_t i) {
        const QString& file = line.files[static_cast<int>(i)];
        // Memory that runs out on one file leaves its line; the files after it are still tried.
        try {
            parts[i] = explainOne(file, line);
        } catch (const std::bad_alloc& e) {
            std::ostringstream err;
            SayFailure(err, file, e, FileStep::Read);
            parts[i] = ExplainedPart();
            parts[i].err = err.str();
        }
    });
    int status = 0;
    bool first = true;
    work.UseInOrder([&](std::size_t i) {
        const ExplainedPart part = std::move(parts[i]);
        err << part.err;
        if (!part.read) {
            status = 2;
            return;
        }
        // Each file's answer is written at its turn, whatever later files hold up.
        out << (line.json || first ? "" : "\n") << part.out << std::flush;
        first = false;
        if (!part.cycle && status == 0)
            status = 1;
    });
    out.flush();
    return status;
}

namespace {

// Checks one sequence text (number `index`, from 1) and prints its line; its status.
int checkOne(const InputGraph& input, const std::string& text, std::size_t index, bool json, std::ostream& out,
             std::ostream& err)
{
    const ParsedSequence parsed = ParseSequence(text);
    if (parsed.error) {
        const std::string error = ParseErrorText(*parsed.error);
        err << "grafokhod: последовательность " << index << ": " << error << std::endl;
        const std::string message = UnreadText(error);
        out << (json ? CheckJson(nullptr, SequenceCheck{}, message) : message) << std::endl;
        return 2;
    }
    const SequenceCheck check = CheckSequence(input.vertexCount, input.edges, parsed.numbers, input.Directions());
    const std::string message = CheckMessage(check, input.edges, namesOf(input), kWholeList, input.Directions());
    out << (json ? CheckJson(&parsed.numbers, check, message) : message) << std::endl;
    return check.correct ? 0 : 1;
}

}  // namespace

namespace {

// The next line of in, without its '\n', into text: at most `most` bytes of
// it, the rest of a longer line read past (so memory stays bounded whatever
// comes in), cut saying whether there was more. False at the end of in.
bool readBoundedLine(std::istream& in, std::string& text, std::size_t most, bool& cut)
{
    text.clear();
    cut = false;
    bool any = false;
    char chunk[1 << 16];
    while (true) {
        in.getline(chunk, sizeof chunk);
        if (in.bad())
            return false;
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        const bool full = in.fail() && !in.eof() && !in.bad() && got == sizeof chunk - 1;
        const std::size_t stored = full || in.eof() ? got : got - (got > 0);  // without the '\n'
        any = any || got > 0;
        const std::size_t room = most > text.size() ? most - text.size() : 0;
        text.append(chunk, std::min(stored, room));
        cut = cut || stored > room;
        if (!full)
            return any || !in.eof();
        in.clear();
    }
}

// Refuses a line of standard input longer than any answer: its status.
int refuseLongLine(long long lineNumber, std::size_t index, bool json, std::ostream& out, std::ostream& err)
{
    const std::string error = TooLongSequenceText(lineNumber);
    err << "grafokhod: последовательность " << index << ": " << error << std::endl;
    const std::string message = UnreadText(error);
    out << (json ? CheckJson(nullptr, SequenceCheck{}, message) : message) << std::endl;
    return 2;
}

}  // namespace

int RunCheck(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err)
{
    const std::optional<InputGraph> input = readOrSay(line.file, DirectionsOf(line), err);
    if (!input)
        return 2;
    int status = 0;
    std::size_t index = 0;
    const auto take = [&](const std::string& text) {
        const int result = checkOne(*input, text, ++index, line.json, out, err);
        status = std::max(status, result);
    };
    for (const QString& sequence : line.sequences)
        take(sequence.toStdString());
    if (!line.sequences.isEmpty())
        return status;
    // Lines of standard input are answered as they arrive; a file saved with
    // a byte-order mark has it before its first line.
    std::string text;
    bool cut = false;
    // Reading stops where the answers can no longer be written.
    for (long long number = 1; out && readBoundedLine(in, text, kLongestSequenceText, cut); ++number) {
        if (index == 0 && text.rfind("\xEF\xBB\xBF", 0) == 0)
            text.erase(0, 3);
        if (cut)
            status = std::max(status, refuseLongLine(number, ++index, line.json, out, err));
        else if (text.find_first_not_of(" \t\r") != std::string::npos)
            take(text);
    }
    return status;
}

namespace {

std::string vertexName(const InputGraph& input, int v)
{
    return namesOf(input)(v);
}

// "4 (3,4)": an edge's number and its ends.
std::string edgeCell(const InputGraph& input, int number)
{
    const Edge& edge = input.edges[static_cast<std::size_t>(number) - 1];
    return IntToStr(number) + " (" + vertexName(input, edge.first) + "," + vertexName(input, edge.second) + ")";
}

// "c–a (№ 3)": an edge by its ends, its number beside them, as a sentence names it.
std::string edgeByEnds(const InputGraph& input, int number)
{
    const Edge& edge = input.edges[static_cast<std::size_t>(number) - 1];
    return EdgeName(vertexName(input, edge.first), vertexName(input, edge.second)) + " (№ " + IntToStr(number) + ")";
}

// Where a walk that stopped with edges left stopped, and every edge left.
std::string stoppedLine(const InputGraph& input, const FleuryRun& run)
{
    std::vector<bool> walked(input.edges.size() + 1, false);
    for (const FleuryStep& step : run.steps)
        walked[static_cast<std::size_t>(step.edge)] = true;
    std::vector<std::string> left;
    for (std::size_t e = 1; e < walked.size(); ++e)
        if (!walked[e])
            left.push_back(edgeByEnds(input, static_cast<int>(e)));
    return FleuryStoppedText(vertexName(input, run.walk.back()), left);
}

}  // namespace

int RunFleury(const CommandLine& line, std::ostream& out, std::ostream& err)
{
    const std::optional<InputGraph> input = readOrSay(line.file, DirectionsOf(line), err);
    if (!input)
        return 2;
    if (input->directed)
        return SayFailure(err, line.file, DirectedFleuryRefusal());
    if (input->edges.empty()) {
        out << "В графе нет рёбер: обходить нечего." << std::endl;
        return 0;
    }
    const FleuryRun run = RunFleury(input->vertexCount, input->edges);
    std::vector<std::vector<std::string>> rows = {{"Шаг", "Ребро", "Из", "В", "Мост"}};
    for (std::size_t k = 0; k < run.steps.size(); ++k) {
        const FleuryStep& step = run.steps[k];
        rows.push_back({IntToStr(static_cast<int>(k) + 1), edgeCell(*input, step.edge), vertexName(*input, step.from),
                        vertexName(*input, step.to), FleuryBridgeCell(step, vertexName(*input, step.from))});
    }
    PrintColumns(rows, out);
    out << namesOf(*input).Joined(run.walk) << std::endl;
    if (run.stoppedEarly)
        out << stoppedLine(*input, run) << std::endl;
    return run.stoppedEarly ? 1 : 0;
}

}  // namespace grafokhod

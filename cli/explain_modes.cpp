// --explain, --check and --fleury: what a graph file says to a teacher.
#include <istream>
#include <ostream>

#include "cli/batch_modes.h"
#include "cli/graph_input.h"
#include "cli/teaching_json.h"
#include "cli/teaching_modes.h"
#include "graph/analysis.h"
#include "graph/fleury.h"
#include "graph/sequence_check.h"
#include "model/convert.h"

namespace grafokhod {

namespace {

std::string orNone(const std::string& text)
{
    return text.empty() ? std::string("нет") : text;
}

// The lines on covering every edge: the edges to walk again, or that the pieces must be joined first.
std::string coveringLines(const Analysis& a)
{
    std::string lines;
    if (a.components.size() > 1)
        lines += "  Обойти все рёбра одним маршрутом нельзя, пока части не соединены.\n";
    if (a.eulerize && !a.eulerize->repeat.empty())
        lines += "  " + CoveringSentence(*a.eulerize, true) + "\n";
    if (a.semiEulerize && !a.semiEulerize->repeat.empty())
        lines += "  " + CoveringSentence(*a.semiEulerize, false) + "\n";
    return lines;
}

std::string explainText(const QString& file, const InputGraph& input, const Analysis& a)
{
    std::string degrees;
    for (std::size_t v = 0; v < a.degrees.size(); ++v)
        degrees += (v ? " " : "") + IntToStr(static_cast<int>(v) + 1) + ":" + IntToStr(a.degrees[v]);
    std::string components;
    for (const auto& component : a.components)
        components += (components.empty() ? "{" : ", {") + JoinedNumbers(component, ", ") + "}";
    std::string text = file.toStdString() + ": вершин " + IntToStr(input.vertexCount) + ", рёбер " +
                       IntToStr(static_cast<int>(input.edges.size())) + "\n" + "  Степени: " + orNone(degrees) + "\n" +
                       "  Нечётные вершины: " + orNone(JoinedNumbers(a.odd, ", ")) + "\n" +
                       "  Изолированные вершины: " + orNone(JoinedNumbers(a.isolated, ", ")) + "\n" +
                       "  Части с рёбрами: " + orNone(components) + "\n" + "  Ответ: " + VerdictPhrase(a) + "\n" +
                       "  Почему: " + a.reason + "\n" +
                       (a.example.empty() ? std::string() : "  Пример: " + JoinedNumbers(a.example) + "\n") +
                       coveringLines(a);
    if (input.search)
        text += "  «Найти эйлеров цикл»: " + orNone(JoinedNumbers(input.search->sequence)) +
                (input.search->Warns() ? " (с предупреждением)" : "") + "\n";
    return text;
}

// The graph of file, or nothing after its error (naming it) went to err.
std::optional<InputGraph> readOrSay(const QString& file, bool undirected, std::ostream& err)
{
    try {
        InputGraph input = ReadInputGraph(file, undirected);
        for (const std::string& note : input.notes)
            err << "grafokhod: " << file.toStdString() << ": " << note << std::endl;
        return input;
    } catch (const std::exception& e) {
        SayFailure(err, file, FailureText(e));
        return std::nullopt;
    }
}

}  // namespace

int RunExplain(const CommandLine& line, std::ostream& out, std::ostream& err)
{
    int status = 0;
    bool first = true;
    for (const QString& file : line.files) {
        const std::optional<InputGraph> input = readOrSay(file, line.undirected, err);
        if (!input) {
            status = 2;
            continue;
        }
        const std::optional<bool> warns = input->search ? std::optional<bool>(input->search->Warns()) : std::nullopt;
        const Analysis a = AnalyzeGraph(input->vertexCount, input->edges, warns);
        if (line.json) {
            const std::string name = file.toStdString();
            out << AnalysisJson(input->vertexCount, input->edges, input->search ? &*input->search : nullptr, a, &name)
                << '\n';
        } else {
            out << (first ? "" : "\n") << explainText(file, *input, a);
        }
        first = false;
        if (a.verdict != Verdict::Cycle && status == 0)
            status = 1;
    }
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
        err << "grafokhod: последовательность " << index << ": " << *parsed.error << std::endl;
        SequenceCheck unread;
        unread.message = "не прочитано: " + *parsed.error;
        out << (json ? CheckJson(nullptr, unread) : unread.message) << std::endl;
        return 2;
    }
    const SequenceCheck check = CheckSequence(input.vertexCount, input.edges, parsed.numbers);
    out << (json ? CheckJson(&parsed.numbers, check) : check.message) << std::endl;
    return check.correct ? 0 : 1;
}

}  // namespace

int RunCheck(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err)
{
    const std::optional<InputGraph> input = readOrSay(line.file, line.undirected, err);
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
    // Lines of standard input are answered as they arrive; a file saved with
    // a byte-order mark has it before its first line.
    if (line.sequences.isEmpty())
        for (std::string text; std::getline(in, text);) {
            if (index == 0 && text.rfind("\xEF\xBB\xBF", 0) == 0)
                text.erase(0, 3);
            if (text.find_first_not_of(" \t\r") != std::string::npos)
                take(text);
        }
    return status;
}

int RunFleury(const CommandLine& line, std::ostream& out, std::ostream& err)
{
    const std::optional<InputGraph> input = readOrSay(line.file, line.undirected, err);
    if (!input)
        return 2;
    if (input->edges.empty()) {
        out << "В графе нет рёбер: обходить нечего." << std::endl;
        return 0;
    }
    const FleuryRun run = RunFleury(input->vertexCount, input->edges);
    std::vector<std::vector<std::string>> rows = {{"Шаг", "Ребро", "Из", "В", "Мост"}};
    for (std::size_t k = 0; k < run.steps.size(); ++k) {
        const FleuryStep& step = run.steps[k];
        const Edge& edge = input->edges[static_cast<std::size_t>(step.edge) - 1];
        rows.push_back({IntToStr(static_cast<int>(k) + 1),
                        IntToStr(step.edge) + " (" + IntToStr(edge.first) + "," + IntToStr(edge.second) + ")",
                        IntToStr(step.from), IntToStr(step.to), step.bridge ? "да" : "нет"});
    }
    PrintColumns(rows, out);
    out << JoinedNumbers(run.walk) << std::endl;
    return run.stoppedEarly ? 1 : 0;
}

}  // namespace grafokhod

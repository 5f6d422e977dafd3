/*
 * Carries out the command-line forms for explaining, checking, exporting, importing and generating
 * graphs, each returning its exit status and keeping no state between calls. Explaining and
 * checking open a graph file, analyse it and stream answers to out, with load errors on err.
 * Exporting and importing check the names first, then build the whole result in memory before
 * writing it. Generating makes all the exercises first, then fills a staging folder that is
 * committed at the end. Exceptions are caught inside each form and turned into a message and
 * status 2.
 */
#include "cli/teaching_modes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <istream>
#include <ostream>

#include "cli/batch_modes.h"
#include "cli/teaching_json.h"
#include "drawing/draw.h"
#include "drawing/svg_canvas.h"
#include "editing/editing.h"
#include "exchange/exchange.h"
#include "exchange/formats.h"
#include "files/file_edges.h"
#include "files/gph_file.h"
#include "files/staging_folder.h"
#include "graph/analysis.h"
#include "graph/exercises.h"
#include "graph/sequence_check.h"
#include "model/convert.h"
#include "model/errors.h"
#include "render/picture.h"

namespace grafokhod {

namespace {

// Outside files larger than this are refused rather than read.
constexpr std::size_t kInputLimit = 64u << 20;

// Gives the bytes the file system calls need, in the local file name encoding. Messages use
// toStdString instead, which is UTF-8, so the two must not be swapped.
std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}


// Builds the whole answer for one file as a block of lines, the last one ending in a newline.
// Empty lists are shown as "нет" so that their line stays.
std::string explainText(const QString& file, const SearchedGraphFile& opened, const Analysis& a)
{
    std::string degrees;
    // Index v holds the degree of vertex v + 1: degrees 2 and 3 come out as "1:2 2:3".
    for (std::size_t v = 0; v < a.degrees.size(); ++v)
        degrees += (v ? " " : "") + IntToStr(static_cast<int>(v) + 1) + ":" + IntToStr(a.degrees[v]);
    std::string components;
    // The separator carries the opening brace, so parts 1, 2 and 4, 5 come out as "{1, 2}, {4,
    // 5}".
    for (const auto& component : a.components)
        components += (components.empty() ? "{" : ", {") + JoinedNumbers(component, ", ") + "}";
    const auto orNone = [](const std::string& text) { return text.empty() ? std::string("нет") : text; };
    return file.toStdString() + ": вершин " + IntToStr(opened.vertexCount) + ", рёбер " +
           IntToStr(static_cast<int>(opened.search.edges.size())) + "\n" +
           "  Степени: " + orNone(degrees) + "\n" +
           "  Нечётные вершины: " + orNone(JoinedNumbers(a.odd, ", ")) + "\n" +
           "  Изолированные вершины: " + orNone(JoinedNumbers(a.isolated, ", ")) + "\n" +
           "  Части с рёбрами: " + orNone(components) + "\n" +
           "  Ответ: " + VerdictPhrase(a) + "\n" +
           "  Почему: " + a.reason + "\n" +
           (a.example.empty() ? std::string() : "  Пример: " + JoinedNumbers(a.example) + "\n") +
           "  «Найти эйлеров цикл»: " + orNone(JoinedNumbers(opened.search.sequence)) +
           (opened.search.Warns() ? " (с предупреждением)" : "") + "\n";
}

// A CSV field, always quoted, quotes doubled.
std::string csvField(const std::string& text)
{
    // Quoting every field lets commas and line breaks in a reason stand as they are; only quotes
    // change, so a"b becomes "a""b".
    std::string field = "\"";
    for (const char ch : text)
        field += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return field + "\"";
}

}  // namespace

int RunExplain(const QStringList& files, bool json, std::ostream& out, std::ostream& err)
{
    // The status only rises: 1 is set from 0 alone, so a graph without a cycle cannot hide an
    // earlier load failure, and a later failure replaces 1 with 2.
    int status = 0;
    bool first = true;
    for (const QString& file : files) {
        SearchedGraphFile opened;
        try {
            opened = OpenGraphFile(localPath(file));
        } catch (const std::exception& e) {
            err << file.toStdString() << ": " << ErrorBoxText(e.what()) << std::endl;
            status = 2;
            continue;
        }
        // The edges are taken from the search, so the analysis and the program's own sequence
        // speak of the same list.
        const Analysis a = AnalyzeGraph(opened.vertexCount, opened.search.edges, opened.search.Warns());
        if (json) {
            const std::string name = file.toStdString();
            out << AnalysisJson(opened.vertexCount, opened.search, a, &name) << '\n';
        } else {
            out << (first ? "" : "\n") << explainText(file, opened, a);
        }
        // Cleared only after an answer was printed, so a first file that fails to load leaves no
        // blank line at the top of the output.
        first = false;
        if (a.verdict != Verdict::Cycle && status == 0)
            status = 1;
    }
    out.flush();
    return status;
}

// Opens the graph once and checks every sequence against it. If it does not load, the function
// returns before the input stream is read.
int RunCheck(const QString& file, const QStringList& sequences, bool json, std::istream& in, std::ostream& out,
             std::ostream& err)
{
    SearchedGraphFile opened;
    try {
        opened = OpenGraphFile(localPath(file));
    } catch (const std::exception& e) {
        err << file.toStdString() << ": " << ErrorBoxText(e.what()) << std::endl;
        return 2;
    }
    std::vector<std::string> texts;
    for (const QString& sequence : sequences)
        texts.push_back(sequence.toStdString());
    // The stream is used only when no sequence was given as an argument, and it is read to its end
    // before the first answer is written. Lines of nothing but spaces, tabs or carriage returns
    // are dropped.
    if (sequences.isEmpty())
        for (std::string line; std::getline(in, line);)
            if (line.find_first_not_of(" \t\r") != std::string::npos)
                texts.push_back(line);

    int status = 0;
    // The number in an error message is the place among the kept texts: when the second input line
    // is blank, the third is reported as 2.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ParsedSequence parsed = ParseSequence(texts[i]);
        if (parsed.error) {
            err << "grafokhod: последовательность " << i + 1 << ": " << *parsed.error << std::endl;
            // An unreadable sequence still gets its row on out, so that the rows match the
            // sequences one to one.
            SequenceCheck unread;
            unread.message = "не прочитано: " + *parsed.error;
            out << (json ? CheckJson(nullptr, unread) : unread.message) << '\n';
            status = 2;
            continue;
        }
        const SequenceCheck check = CheckSequence(opened.vertexCount, opened.search.edges, parsed.numbers);
        out << (json ? CheckJson(&parsed.numbers, check) : check.message) << '\n';
        // An incorrect sequence must not lower a 2 left by one that could not be read.
        if (!check.correct && status == 0)
            status = 1;
    }
    out.flush();
    return status;
}

namespace {

// The bytes of the graph of file in format, the picture drawn with the slider at rotation.
std::string exportedBytes(const std::string& file, FileFormat format, int rotation)
{
    const SearchedGraphFile opened = OpenGraphFile(file);
    const int n = opened.vertexCount;
    const std::vector<Edge>& edges = opened.search.edges;
    switch (format) {
    case FileFormat::Png:
        // The picture is drawn from the stored file, read again here, and not from the edge list
        // the text formats use.
        return PngBytes(RenderGraph(WorkspaceFromFile(ReadGraphFile(file), rotation)));
    case FileFormat::Svg: {
        SvgCanvas canvas(kSurfaceWidth, kSurfaceHeight);
        DrawGraph(canvas, WorkspaceFromFile(ReadGraphFile(file), rotation));
        return canvas.Document();
    }
    case FileFormat::Dot:
        return WriteDot(n, edges);
    case FileFormat::GraphMl:
        return WriteGraphMl(n, edges);
    case FileFormat::EdgeList:
        return WriteEdgeList(n, edges);
    // CSV leaves the switch for the matrix writer below, which also gives the function a return on
    // every path. A format added without a case of its own would come out as a CSV matrix.
    case FileFormat::Csv:
    case FileFormat::Gph:
        break;
    }
    return WriteCsvMatrix(n, edges);
}

// The reader of an outside format; null for a format that is not one.
NamedGraph (*readerOf(std::optional<FileFormat> format))(const std::string&)
{
    // A missing format is treated as Gph, which has no case here, so both give null.
    switch (format.value_or(FileFormat::Gph)) {
    case FileFormat::EdgeList:
        return ReadEdgeList;
    case FileFormat::Csv:
        return ReadCsvMatrix;
    case FileFormat::GraphMl:
        return ReadGraphMl;
    case FileFormat::Dot:
        return ReadDot;
    default:
        return nullptr;
    }
}

bool isOneOf(std::optional<FileFormat> format, const std::vector<FileFormat>& formats)
{
    // The format is tested before it is dereferenced; a path with no known suffix is in no list.
    return format && std::find(formats.begin(), formats.end(), *format) != formats.end();
}

}  // namespace

int RunExport(const QString& file, const QString& output, int rotation, std::ostream& err)
{
    // The suffix alone picks the format, and it is settled before the graph is opened.
    const std::optional<FileFormat> format = FormatOfPath(localPath(output));
    if (!isOneOf(format, kExportFormats)) {
        err << "grafokhod: неизвестный формат «" << output.toStdString() << "»: ожидалось расширение "
            << SuffixList(kExportFormats) << std::endl;
        return 2;
    }
    if (SameFile(localPath(file), localPath(output))) {
        err << "grafokhod: " << output.toStdString() << ": это входной файл, он не будет перезаписан" << std::endl;
        return 2;
    }
    try {
        // The bytes are an argument, so loading and drawing are finished before the write begins;
        // a failure there leaves the output as it was.
        WriteFileSafely(localPath(output), exportedBytes(localPath(file), *format, rotation));
    } catch (const std::exception& e) {
        err << "grafokhod: " << ErrorBoxText(e.what()) << std::endl;
        return 2;
    }
    return 0;
}

int RunImport(const QString& input, const QString& output, std::ostream& err)
{
    // The reader is a plain function pointer, and null stands for a suffix that cannot be
    // imported.
    NamedGraph (*reader)(const std::string&) = readerOf(FormatOfPath(localPath(input)));
    if (!reader) {
        err << "grafokhod: неизвестный формат «" << input.toStdString() << "»: ожидалось расширение "
            << SuffixList(kImportFormats) << std::endl;
        return 2;
    }
    if (FormatOfPath(localPath(output)) != FileFormat::Gph) {
        err << "grafokhod: файл графа «" << output.toStdString() << "» должен иметь расширение .gph" << std::endl;
        return 2;
    }
    if (SameFile(localPath(input), localPath(output))) {
        err << "grafokhod: " << output.toStdString() << ": это входной файл, он не будет перезаписан" << std::endl;
        return 2;
    }
    try {
        // Works from the inside out: read under the size limit, parse, then number the vertices.
        // All of it, and the conversion on the next line, comes before the output is written.
        const NumberedGraph graph = NumberVertices(reader(ReadWholeFile(localPath(input), kInputLimit)));
        const GraphFile file = StoreGraph(graph.n, graph.edges);
        WriteGraphFile(localPath(output), file);
        // The numbering is announced only once the file is written, so a failed import lists no
        // numbers for a graph that was not stored.
        if (!graph.renamed.empty()) {
            std::string names;
            for (const auto& [name, number] : graph.renamed)
                names += (names.empty() ? "" : ", ") + name + " → " + IntToStr(number);
            err << "grafokhod: вершины без номеров пронумерованы в порядке появления: " << names << std::endl;
        }
    } catch (const FormatError& e) {
        // A format error concerns the text that was read, so the input is named and the message is
        // printed as it stands; other failures go through ErrorBoxText.
        err << "grafokhod: " << input.toStdString() << ": " << e.what() << std::endl;
        return 2;
    } catch (const std::exception& e) {
        err << "grafokhod: " << ErrorBoxText(e.what()) << std::endl;
        return 2;
    }
    return 0;
}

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
    // Every other word ends here too, so a misspelt one asks for no particular verdict.
    return std::nullopt;
}

// The exercise's graph file and picture under name (without suffix) in the
// staging folder; its answers.csv row.
std::string writeExercise(const StagingFolder& staging, const std::string& name, const Exercise& exercise)
{
    // The exercise is stored first and the stored form is what gets analysed, so the answer row
    // follows the edge order found in the .gph file.
    const GraphFile file = StoreGraph(exercise.n, exercise.edges);
    WriteGraphFile(staging.Path(name + ".gph"), file);
    // The answer and the picture of the graph as the program opens it.
    const FileEdgeList opened = EdgesFromFile(file);
    // The search has to come before the analysis, which takes both its edges and its warning.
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
    // At least two digits, more when the count needs them: 7 exercises give width 2 and 120 give
    // width 3, so the names sort in number order.
    const int width = std::max(2, static_cast<int>(IntToStr(static_cast<int>(exercises.size())).size()));
    std::string answers = "file,verdict,reason,example\n";
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        std::string name = IntToStr(static_cast<int>(i) + 1);
        // With width 3, "7" gets 3 - 1 = 2 zeros and becomes "007". The min keeps the unsigned
        // subtraction from wrapping round.
        name.insert(0, static_cast<std::size_t>(width) - std::min(name.size(), static_cast<std::size_t>(width)), '0');
        answers += writeExercise(staging, name, exercises[i]);
    }
    // The answers are written once all their rows are known, and still into the staging folder.
    // Commit has to stay last, since it puts the whole set in place.
    WriteFileSafely(staging.Path("answers.csv"), answers);
    staging.Commit();
}

}  // namespace

int RunGenerate(int count, const QString& folder, unsigned seed, int minVertices, int maxVertices,
                const QString& verdict, std::ostream& err, bool drawnSeed)
{
    // A seed the program drew is unknown to the user, so failure messages carry it and the same
    // run can be repeated.
    const std::string seedNote = drawnSeed ? " (--seed " + std::to_string(seed) + ")" : std::string();
    const std::optional<Verdict> wanted = wantedVerdict(verdict);
    std::vector<Exercise> exercises;
    try {
        // Runs before any folder is touched, so a range of vertices that is too small leaves
        // nothing on disk.
        exercises = GenerateExercises(count, seed, minVertices, maxVertices, wanted);
    } catch (const std::invalid_argument&) {
        const int fewest = FewestVertices(wanted);
        // The suggested range keeps the user's maximum where it can: if at least 5 are needed, a
        // maximum of 9 gives 5-9 and a maximum of 4 gives 5-5.
        err << "grafokhod: для вида «" << verdict.toStdString() << "» нужно не меньше " << fewest
            << " вершин: --vertices " << fewest << "-" << std::max(maxVertices, fewest) << seedNote << std::endl;
        return 2;
    }
    try {
        writeExerciseSet(exercises, localPath(folder));
    } catch (const std::exception& e) {
        err << "grafokhod: " << folder.toStdString() << ": " << ErrorBoxText(e.what()) << seedNote << std::endl;
        return 2;
    }
    // Reached only when the whole set is in place; a seed the user gave is not repeated back.
    if (drawnSeed)
        err << "grafokhod: --seed " << seed << std::endl;
    return 0;
}

}  // namespace grafokhod

#include "cli/teaching_modes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <istream>
#include <ostream>

#include "cli/batch_modes.h"
#include "cli/teaching_json.h"
#include "drawing/draw.h"
#include "drawing/svg_canvas.h"
#include "editing/editing.h"
#include "exchange/exchange.h"
#include "files/file_edges.h"
#include "files/gph_file.h"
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

std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::string compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

std::string lowerSuffix(const QString& path)
{
    return QFileInfo(path).suffix().toLower().toStdString();
}

std::string verdictLine(const Analysis& a)
{
    switch (a.verdict) {
    case Verdict::Cycle:
        return "эйлеров цикл есть";
    case Verdict::Path:
        return "эйлерова цикла нет, есть эйлеров путь из " + IntToStr(a.pathEnds->first) + " в " +
               IntToStr(a.pathEnds->second);
    case Verdict::None:
        break;
    }
    return "нет ни эйлерова цикла, ни эйлерова пути";
}

std::string explainText(const QString& file, const SearchedGraphFile& opened, const Analysis& a)
{
    std::string degrees;
    for (std::size_t v = 0; v < a.degrees.size(); ++v)
        degrees += (v ? " " : "") + IntToStr(static_cast<int>(v) + 1) + ":" + IntToStr(a.degrees[v]);
    std::string components;
    for (const auto& component : a.components)
        components += (components.empty() ? "{" : ", {") + JoinedNumbers(component, ", ") + "}";
    const auto orNone = [](const std::string& text) { return text.empty() ? std::string("нет") : text; };
    return file.toStdString() + ": вершин " + IntToStr(opened.vertexCount) + ", рёбер " +
           IntToStr(static_cast<int>(opened.search.edges.size())) + "\n" +
           "  Степени: " + orNone(degrees) + "\n" +
           "  Нечётные вершины: " + orNone(JoinedNumbers(a.odd, ", ")) + "\n" +
           "  Изолированные вершины: " + orNone(JoinedNumbers(a.isolated, ", ")) + "\n" +
           "  Части с рёбрами: " + orNone(components) + "\n" +
           "  Ответ: " + verdictLine(a) + "\n" +
           "  Почему: " + a.reason + "\n" +
           (a.example.empty() ? std::string() : "  Пример: " + JoinedNumbers(a.example) + "\n") +
           "  «Найти эйлеров цикл»: " + orNone(JoinedNumbers(opened.search.sequence)) +
           (opened.search.Warns() ? " (с предупреждением)" : "") + "\n";
}

// A CSV field, always quoted, quotes doubled.
std::string csvField(const std::string& text)
{
    std::string field = "\"";
    for (const char ch : text)
        field += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return field + "\"";
}

}  // namespace

int RunExplain(const QStringList& files, bool json, std::ostream& out, std::ostream& err)
{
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
        const Analysis a = AnalyzeGraph(opened.vertexCount, opened.search.edges, opened.search.Warns());
        if (json) {
            QJsonObject row = AnalysisJson(opened.vertexCount, opened.search, a);
            row.insert(QStringLiteral("file"), file);
            out << compact(row) << '\n';
        } else {
            out << (first ? "" : "\n") << explainText(file, opened, a);
        }
        first = false;
        if (a.verdict != Verdict::Cycle && status == 0)
            status = 1;
    }
    out.flush();
    return status;
}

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
    if (sequences.isEmpty())
        for (std::string line; std::getline(in, line);)
            if (line.find_first_not_of(" \t\r") != std::string::npos)
                texts.push_back(line);

    int status = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ParsedSequence parsed = ParseSequence(texts[i]);
        if (parsed.error) {
            err << "grafokhod: последовательность " << i + 1 << ": " << *parsed.error << std::endl;
            SequenceCheck unread;
            unread.message = "не прочитано: " + *parsed.error;
            out << (json ? compact(CheckJson(nullptr, unread)) : unread.message) << '\n';
            status = 2;
            continue;
        }
        const SequenceCheck check = CheckSequence(opened.vertexCount, opened.search.edges, parsed.numbers);
        out << (json ? compact(CheckJson(&parsed.numbers, check)) : check.message) << '\n';
        if (!check.correct && status == 0)
            status = 1;
    }
    out.flush();
    return status;
}

int RunExport(const QString& file, const QString& output, int rotation, std::ostream& err)
{
    const std::string suffix = lowerSuffix(output);
    const bool known = suffix == "svg" || suffix == "png" || suffix == "dot" || suffix == "gv" ||
                       suffix == "graphml" || suffix == "txt" || suffix == "csv";
    if (!known) {
        err << "grafokhod: неизвестный формат «" << output.toStdString()
            << "»: ожидалось расширение .svg, .png, .dot, .graphml, .txt или .csv" << std::endl;
        return 2;
    }
    try {
        const SearchedGraphFile opened = OpenGraphFile(localPath(file));
        const int n = opened.vertexCount;
        const std::vector<Edge>& edges = opened.search.edges;
        std::string bytes;
        if (suffix == "svg" || suffix == "png") {
            // The picture, as the window draws the file opened with the slider at rotation.
            const GraphWorkspace ws = WorkspaceFromFile(ReadGraphFile(localPath(file)), rotation);
            if (suffix == "png") {
                bytes = PngBytes(RenderGraph(ws));
            } else {
                SvgCanvas canvas(kSurfaceWidth, kSurfaceHeight);
                DrawGraph(canvas, ws);
                bytes = canvas.Document();
            }
        } else if (suffix == "dot" || suffix == "gv") {
            bytes = WriteDot(n, edges);
        } else if (suffix == "graphml") {
            bytes = WriteGraphMl(n, edges);
        } else if (suffix == "txt") {
            bytes = WriteEdgeList(n, edges);
        } else {
            bytes = WriteCsvMatrix(n, edges);
        }
        WriteFileSafely(localPath(output), bytes);
    } catch (const std::exception& e) {
        err << "grafokhod: " << ErrorBoxText(e.what()) << std::endl;
        return 2;
    }
    return 0;
}

int RunImport(const QString& input, const QString& output, std::ostream& err)
{
    const std::string suffix = lowerSuffix(input);
    NamedGraph (*reader)(const std::string&) = suffix == "txt" ? ReadEdgeList
                                               : suffix == "csv" ? ReadCsvMatrix
                                               : suffix == "graphml" ? ReadGraphMl
                                               : (suffix == "dot" || suffix == "gv") ? ReadDot
                                                                                     : nullptr;
    if (!reader) {
        err << "grafokhod: неизвестный формат «" << input.toStdString()
            << "»: ожидалось расширение .txt, .csv, .graphml или .dot" << std::endl;
        return 2;
    }
    if (lowerSuffix(output) != "gph") {
        err << "grafokhod: файл графа «" << output.toStdString() << "» должен иметь расширение .gph" << std::endl;
        return 2;
    }
    try {
        const NumberedGraph graph = NumberVertices(reader(ReadWholeFile(localPath(input), kInputLimit)));
        const GraphFile file = StoreGraph(graph.n, graph.edges);
        WriteGraphFile(localPath(output), file);
        if (!graph.renamed.empty()) {
            std::string names;
            for (const auto& [name, number] : graph.renamed)
                names += (names.empty() ? "" : ", ") + name + " → " + IntToStr(number);
            err << "grafokhod: вершины без номеров пронумерованы в порядке появления: " << names << std::endl;
        }
    } catch (const FormatError& e) {
        err << "grafokhod: " << input.toStdString() << ": " << e.what() << std::endl;
        return 2;
    } catch (const std::exception& e) {
        err << "grafokhod: " << ErrorBoxText(e.what()) << std::endl;
        return 2;
    }
    return 0;
}

int RunGenerate(int count, const QString& folder, unsigned seed, int minVertices, int maxVertices,
                const QString& verdict, std::ostream& err)
{
    std::optional<Verdict> wanted;
    if (verdict == QStringLiteral("cycle"))
        wanted = Verdict::Cycle;
    else if (verdict == QStringLiteral("path"))
        wanted = Verdict::Path;
    else if (verdict == QStringLiteral("none"))
        wanted = Verdict::None;
    std::vector<Exercise> exercises;
    try {
        exercises = GenerateExercises(count, seed, minVertices, maxVertices, wanted);
    } catch (const std::invalid_argument&) {
        err << "grafokhod: для вида «" << verdict.toStdString() << "» вершин слишком мало: нужно до "
            << (wanted == Verdict::Cycle ? 3 : 4) << " и больше" << std::endl;
        return 2;
    }
    if (!QDir().mkpath(folder)) {
        err << "grafokhod: не удалось создать папку «" << folder.toStdString() << "»" << std::endl;
        return 2;
    }
    const int width = std::max(2, static_cast<int>(QString::number(count).size()));
    std::string answers = "file,verdict,reason,example\n";
    try {
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("%1").arg(i + 1, width, 10, QLatin1Char('0'));
            const Exercise& exercise = exercises[static_cast<std::size_t>(i)];
            const GraphFile file = StoreGraph(exercise.n, exercise.edges);
            WriteGraphFile(localPath(QDir(folder).filePath(name + QStringLiteral(".gph"))), file);
            // The answer and the picture of the graph as the program opens it.
            const FileEdgeList opened = EdgesFromFile(file);
            const CycleSearch search = SearchCycleInEdges(opened.vertexCount, opened.edges);
            const Analysis a = AnalyzeGraph(opened.vertexCount, search.edges, search.Warns());
            WriteFileSafely(localPath(QDir(folder).filePath(name + QStringLiteral(".png"))),
                            PngBytes(RenderGraph(WorkspaceFromFile(file, 0))));
            answers += name.toStdString() + ".gph," + VerdictName(a.verdict) + "," + csvField(a.reason) + "," +
                       csvField(JoinedNumbers(a.example)) + "\n";
        }
        WriteFileSafely(localPath(QDir(folder).filePath(QStringLiteral("answers.csv"))), answers);
    } catch (const std::exception& e) {
        err << "grafokhod: " << ErrorBoxText(e.what()) << std::endl;
        return 2;
    }
    return 0;
}

}  // namespace grafokhod

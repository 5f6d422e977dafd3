// Speed at the largest graphs. Prints Google Benchmark's table, then the
// figures the project keeps an eye on, each with its ratio:
//   - one slider step at 100 vertices with every pair joined (4,950 edges),
//     through the refresh and the redraw on the real window, against the
//     floor of drawing the same lines and circles straight onto a QImage;
//   - a jump of the step player and a move of the practice on K99, each
//     with its whole frame drawn;
//   - the cycle search's time per edge from 10,000 to 1,000,000 edges;
//   - --explain --json over 1,000 graph files, and over 1,000 directed
//     graphs, against NetworkX doing the same work;
//   - start-up to the shown window against a minimal Qt Widgets program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QFile>
#include <QProcess>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "bench/synthetic.h"
#include "editing/refresh_steps.h"
#include "exchange/exchange.h"
#include "files/gph_file.h"
#include "graph/bridges.h"
#include "graph/cycle_search.h"
#include "graph/exercises.h"
#include "graph/fleury.h"
#include "graph/route_inspection.h"
#include "layout/graph_layout.h"
#include "script/script_mode.h"
#include "ui/help/form2.h"
#include "ui/main/form1.h"
#include "ui/teaching/analysis_window.h"
#include "ui/teaching/check_window.h"
#include "ui/style/style.h"
#include "ui/teaching/player_window.h"
#include "ui/teaching/practice_window.h"
#include "ui/teaching/teaching_windows.h"

namespace {

using namespace grafokhod;

std::map<std::string, double> g_seconds;  // per iteration, by benchmark name

// The real main window holding the complete graph on 100 vertices.
struct LargestGraph {
    ScriptBoxes boxes;
    TApplication app{QStringLiteral("grafokhod"), &boxes};
    TForm1 form{app};
    TForm2 help;

    LargestGraph()
    {
        form.SetHelpWindow(&help);
        form.show();
        for (int r = 1; r <= 100; ++r)
            for (int c = r + 1; c <= 100; ++c)
                form.Workspace().StringGrid3.SetCell(c, r, "1");
        form.Edit1->SetText("100");
        form.Button6->click();
        form.PageControl1->setCurrentIndex(0);
        QCoreApplication::processEvents();
    }
};

void SliderStepAtLargestGraph(benchmark::State& state)
{
    LargestGraph graph;
    if (graph.form.Workspace().EdgeCount != 4950 || !graph.boxes.Messages().empty())
        state.SkipWithError("the complete graph did not load");
    int position = 0;
    for (auto _ : state) {
        position = (position + 2) % 629;
        graph.form.TrackBar1->PersonMoveTo(position);
        QCoreApplication::processEvents();  // the views catch up and the surface repaints
    }
}
BENCHMARK(SliderStepAtLargestGraph)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor: the same 4,950 lines and 100 numbered circles straight onto a QImage.
void DrawingFloor(benchmark::State& state)
{
    QImage image(601, 297, QImage::Format_RGB32);
    const QFont font = ProgramFont();
    int rotation = 0;
    for (auto _ : state) {
        rotation = (rotation + 2) % 629;
        const auto positions = CircleLayout(100, rotation);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(0, 0, 600, 296);
        for (int a = 0; a < 100; ++a)
            for (int b = a + 1; b < 100; ++b)
                painter.drawLine(positions[a].X, positions[a].Y, positions[b].X, positions[b].Y);
        for (int i = 0; i < 100; ++i) {
            painter.drawEllipse(positions[i].X - 10, positions[i].Y - 10, 19, 19);
            painter.drawText(positions[i].X - 3, positions[i].Y + 5, QString::number(i + 1));
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DrawingFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The complete graph on vertices 1..n, pairs in ascending order.
std::vector<Edge> completeGraph(int n)
{
    std::vector<Edge> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            edges.emplace_back(a, b);
    return edges;
}

void CycleOnCompleteGraph(benchmark::State& state)
{
    const std::vector<Edge> edges = completeGraph(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(WalkEulerCycle(edges));
    state.counters["edges"] = static_cast<double>(edges.size());
    state.counters["per_edge"] = benchmark::Counter(
        static_cast<double>(edges.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CycleOnCompleteGraph)->DenseRange(3, 99, 16)->Arg(99)->Unit(benchmark::kMicrosecond);

void CycleOnLongEdgeList(benchmark::State& state)
{
    const auto edges = SyntheticEulerian(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(WalkEulerCycle(edges));
    state.counters["per_edge"] = benchmark::Counter(
        static_cast<double>(edges.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CycleOnLongEdgeList)
    ->ArgNames({"edges", "shuffled"})
    ->ArgsProduct({{10000, 100000, 1000000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// Every step of the walk on the complete graph of 99 vertices (4,851 edges),
// recorded compactly, and the state rebuilt at any step from them.
std::size_t g_k99Steps = 0;
std::size_t g_k99StepBytes = 0;

void RecordEveryStepOfK99(benchmark::State& state)
{
    const std::vector<Edge> edges = completeGraph(99);
    std::vector<WalkStep> steps;
    for (auto _ : state) {
        steps.clear();
        steps.shrink_to_fit();
        benchmark::DoNotOptimize(WalkEulerCycle(edges, &steps));
    }
    g_k99Steps = steps.size();
    g_k99StepBytes = steps.capacity() * sizeof(WalkStep);
    state.counters["steps"] = static_cast<double>(steps.size());
}
BENCHMARK(RecordEveryStepOfK99)->Unit(benchmark::kMicrosecond);

void GoToAnyStepOfK99(benchmark::State& state)
{
    const std::vector<Edge> edges = completeGraph(99);
    std::vector<WalkStep> steps;
    WalkEulerCycle(edges, &steps);
    std::mt19937 random(99);
    for (auto _ : state) {
        const WalkState at = WalkStateAt(edges, steps, random() % (steps.size() + 1));
        benchmark::DoNotOptimize(at.stack.data());
    }
}
BENCHMARK(GoToAnyStepOfK99)->Unit(benchmark::kMicrosecond);

void GoToLastStepOfK99(benchmark::State& state)
{
    const std::vector<Edge> edges = completeGraph(99);
    std::vector<WalkStep> steps;
    WalkEulerCycle(edges, &steps);
    for (auto _ : state) {
        const WalkState at = WalkStateAt(edges, steps, steps.size());
        benchmark::DoNotOptimize(at.result.data());
    }
}
BENCHMARK(GoToLastStepOfK99)->Unit(benchmark::kMicrosecond);

// The step player on the complete graph of 99 vertices: one jump to a random
// step, with the player's picture, lists and table redrawn; range 0 the
// stack search (9,654 steps), range 1 Fleury's walk (4,851 steps).
// The main window holding the complete graph on 99 vertices (not shown).
struct NinetyNineVertices {
    ScriptBoxes boxes;
    TApplication app{QStringLiteral("grafokhod"), &boxes};
    TForm1 form{app};

    NinetyNineVertices()
    {
        for (int r = 1; r <= 99; ++r)
            for (int c = r + 1; c <= 99; ++c)
                form.Workspace().StringGrid3.SetCell(c, r, "1");
        form.Edit1->SetText("99");
        form.Button6->click();
    }
};

void PlayerJumpOnK99(benchmark::State& state)
{
    NinetyNineVertices k99;
    k99.form.N9->trigger();
    PlayerWindow& player = k99.form.Teaching().Player();
    const bool fleury = state.range(0) == 1;
    if (fleury)
        player.SetAlgorithm(PlayerWindow::Algorithm::Fleury);
    if (player.Steps() != (fleury ? 4851u : 9654u))
        state.SkipWithError("the walk of K99 did not load");
    QCoreApplication::processEvents();
    std::mt19937 random(9654);
    for (auto _ : state) {
        player.GoToStep(static_cast<long long>(random() % (player.Steps() + 1)));
        player.repaint();  // the frame itself, not only its scheduling
    }
}
BENCHMARK(PlayerJumpOnK99)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// "Тренировка" on the complete graph of 99 vertices: one move of a student's
// walk along an Euler cycle (the rules, the bridges of the edges left, the
// lines and the picture) with the window's frame drawn; at the cycle's end
// the walk starts again, untimed.
void PracticeMoveOnK99(benchmark::State& state)
{
    NinetyNineVertices k99;
    k99.form.N12->trigger();
    PracticeWindow& practice = k99.form.Teaching().Practice();
    const std::vector<int> walk = RunFleury(99, completeGraph(99)).walk;
    if (walk.size() != 4852)
        state.SkipWithError("the Euler cycle of K99 was not found");
    QCoreApplication::processEvents();
    std::size_t next = walk.size();
    for (auto _ : state) {
        if (next == walk.size()) {
            state.PauseTiming();
            practice.Restart();
            practice.ClickVertex(walk[0]);
            practice.repaint();
            next = 1;
            state.ResumeTiming();
        }
        practice.ClickVertex(walk[next++]);
        practice.repaint();  // the frame itself, not only its scheduling
    }
    if (practice.State().Used().size() + 1 != next)
        state.SkipWithError("a move of the Euler cycle was refused");
}
BENCHMARK(PracticeMoveOnK99)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A file as large as a file may hold: kMostEdges edges of one random closed
// walk over 30 vertices (each pair joined by a hundred-odd parallel curves),
// as an edge list; the walk is its Euler cycle.
struct FileLimitFile {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("walk.txt"));
    std::string walk;  // the answer: every vertex of the closed walk, kMostEdges + 1 numbers

    FileLimitFile()
    {
        std::mt19937 random(30);
        std::vector<int> at = {1};
        while (at.size() < kMostEdges) {
            const int next = 1 + static_cast<int>(random() % 30);
            if (next != at.back())
                at.push_back(next);
        }
        if (at.back() == 1)
            at.back() = at[at.size() - 2] == 2 ? 3 : 2;
        at.push_back(1);
        std::string edges;
        for (std::size_t k = 0; k + 1 < at.size(); ++k)
            edges += std::to_string(at[k]) + " " + std::to_string(at[k + 1]) + "\n";
        for (std::size_t k = 0; k < at.size(); ++k)
            walk += (k ? " " : "") + std::to_string(at[k]);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(edges.data(), static_cast<qint64>(edges.size()));
    }
};

// A fresh main window that opens that file for analysis as a person does,
// through "Открыть для разбора…" and its dialog.
struct FileLimitWindows {
    ScriptBoxes boxes;
    TApplication app{QStringLiteral("grafokhod"), &boxes};
    TForm1 form{app};

    explicit FileLimitWindows(const FileLimitFile& file) { boxes.QueueAnswer(file.path); }
    void open()
    {
        form.N13->trigger();
        QCoreApplication::processEvents();  // the analysis window shown and drawn
    }
};

// "Открыть для разбора…" on that file, from a window that has shown no
// teaching window yet: read, laid out, analysed, the analysis window made,
// shown and drawn.
void OpenForAnalysisAtFileLimit(benchmark::State& state)
{
    const FileLimitFile file;
    std::size_t edges = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto windows = std::make_unique<FileLimitWindows>(file);
        state.ResumeTiming();
        windows->open();
        windows->form.Teaching().Analysis().repaint();
        state.PauseTiming();
        edges = windows->form.Teaching().Graph().search.edges.size();
        windows.reset();
        state.ResumeTiming();
    }
    if (edges != kMostEdges)
        state.SkipWithError("the file did not open");
}
BENCHMARK(OpenForAnalysisAtFileLimit)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Проверить ответ" on that graph, its frame drawn: range 0 the whole Euler
// cycle (kMostEdges + 1 numbers), range 1 the answer "1 2".
void CheckAnswerAtFileLimit(benchmark::State& state)
{
    const FileLimitFile file;
    FileLimitWindows windows(file);
    windows.open();
    windows.form.N10->trigger();
    CheckWindow& check = windows.form.Teaching().Check();
    check.Answer()->setText(QString::fromStdString(state.range(0) == 0 ? file.walk : std::string("1 2")));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        check.CheckAnswer();
        check.repaint();
    }
    if (!check.Last() || check.Last()->check.correct != (state.range(0) == 0))
        state.SkipWithError("the answer was not checked as it should be");
}
BENCHMARK(CheckAnswerAtFileLimit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The step player and "Тренировка" on that graph: one step on from the
// middle of the walk, one move of a student's walk along the Euler cycle
// from its start, each with its frame.
void StepAndMoveAtFileLimit(benchmark::State& state)
{
    const FileLimitFile file;
    FileLimitWindows windows(file);
    windows.open();
    PlayerWindow& player = windows.form.Teaching().Player();
    PracticeWindow& practice = windows.form.Teaching().Practice();
    const bool step = state.range(0) == 0;
    (step ? windows.form.N9 : windows.form.N12)->trigger();
    std::vector<int> walk;
    for (const QString& v : QString::fromStdString(file.walk).split(QLatin1Char(' ')))
        walk.push_back(v.toInt());
    if (step)
        player.GoToStep(static_cast<long long>(player.Steps() / 2));
    else
        practice.ClickVertex(walk[0]);
    QCoreApplication::processEvents();
    std::size_t next = 1;
    for (auto _ : state) {
        if (step) {
            player.GoToStep(static_cast<long long>(player.Step()) + 1);
            player.repaint();
        } else {
            practice.ClickVertex(walk[next++]);
            practice.repaint();
        }
    }
}
BENCHMARK(StepAndMoveAtFileLimit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Start-up to the shown window and out again, as a process on the offscreen
// platform: the program (an empty script shows the windows and ends) against
// a minimal Qt Widgets program doing the same.
// Runs the program to its end once per iteration; its exit status must be at most okStatus.
void runProcess(benchmark::State& state, const QString& program, const QStringList& args, int okStatus = 0)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, args);
        if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() > okStatus)
            state.SkipWithError("the program did not start and end");
    }
}

void StartupProgram(benchmark::State& state)
{
    runProcess(state, QStringLiteral(GRAFOKHOD_BINARY), {QStringLiteral("--script"), QStringLiteral("/dev/null")});
}
BENCHMARK(StartupProgram)->Unit(benchmark::kMillisecond)->Iterations(30);

void StartupMinimalWidgets(benchmark::State& state)
{
    runProcess(state, QStringLiteral(MINIMAL_WIDGETS_BINARY), {});
}
BENCHMARK(StartupMinimalWidgets)->Unit(benchmark::kMillisecond)->Iterations(30);

// --explain --json over 1,000 random graph files in one process, against the same
// analysis with NetworkX in one Python process; and one --explain of the
// complete graph on 99 vertices against --cycle on it.
class ExplainFiles {
public:
    ExplainFiles()
    {
        // Random graphs of 5 to 99 vertices, each pair an edge with a
        // probability drawn from 0.05 to 0.5.
        std::mt19937 random(1000);
        for (int i = 0; i < 1000; ++i) {
            const int n = 5 + static_cast<int>(random() % 95);
            const double density = 0.05 + 0.45 * static_cast<double>(random()) / static_cast<double>(random.max());
            std::vector<Edge> edges;
            for (int a = 1; a <= n; ++a)
                for (int b = a + 1; b <= n; ++b)
                    if (static_cast<double>(random()) / static_cast<double>(random.max()) < density)
                        edges.emplace_back(a, b);
            const QString path = folder_.filePath(QStringLiteral("%1.gph").arg(i, 4, 10, QLatin1Char('0')));
            WriteGraphFile(QFile::encodeName(path).toStdString(), StoreGraph(n, edges));
            files_ << path;
        }
        k99_ = folder_.filePath(QStringLiteral("k99.gph"));
        WriteGraphFile(QFile::encodeName(k99_).toStdString(), StoreGraph(99, completeGraph(99)));
    }
    const QStringList& Files() const { return files_; }
    const QString& K99() const { return k99_; }

private:
    QTemporaryDir folder_;
    QStringList files_;
    QString k99_;
};

ExplainFiles& explainFiles()
{
    static ExplainFiles files;
    return files;
}

void ExplainThousandFiles(benchmark::State& state)
{
    runProcess(state, QStringLiteral(GRAFOKHOD_BINARY),
               QStringList{QStringLiteral("--explain"), QStringLiteral("--json")} + explainFiles().Files(), 1);
}
BENCHMARK(ExplainThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first core this process may run on.
int firstAllowedCore()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        for (int core = 0; core < CPU_SETSIZE; ++core)
            if (CPU_ISSET(core, &allowed))
                return core;
    return 0;
}

// The same held to one core (util-linux's taskset), for the figure without
// the other cores' help.
void ExplainThousandFilesOneCore(benchmark::State& state)
{
    runProcess(state, QStringLiteral("taskset"),
               QStringList{QStringLiteral("-c"), QString::number(firstAllowedCore()), QStringLiteral(GRAFOKHOD_BINARY),
                           QStringLiteral("--explain"), QStringLiteral("--json")} +
                   explainFiles().Files(),
               1);
}
BENCHMARK(ExplainThousandFilesOneCore)->Unit(benchmark::kMillisecond)->Iterations(5);

// Debian's Python, with the NetworkX scripts/install-deps.sh installs,
// whatever python3 comes first on the PATH.
constexpr const char* kDebianPython = "/usr/bin/python3";

QString networkxVersion()
{
    QProcess process;
    process.start(QString::fromLatin1(kDebianPython), {QStringLiteral(NETWORKX_SCRIPT), QStringLiteral("--version")});
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void NetworkXThousandFiles(benchmark::State& state)
{
    runProcess(state, QString::fromLatin1(kDebianPython),
               QStringList{QStringLiteral(NETWORKX_SCRIPT)} + explainFiles().Files());
}
BENCHMARK(NetworkXThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same over 1,000 random directed graphs, edge lists read with
// --directed: 5 to 99 vertices, each ordered pair an arc with a probability
// drawn from 0.05 to 0.5; against NetworkX doing the same work on a
// MultiDiGraph (bench/networkx_explain_directed.py).
class DirectedFiles {
public:
    DirectedFiles()
    {
        std::mt19937 random(2000);
        const auto chance = [&random] { return static_cast<double>(random()) / static_cast<double>(random.max()); };
        for (int i = 0; i < 1000; ++i) {
            const int n = 5 + static_cast<int>(random() % 95);
            const double density = 0.05 + 0.45 * chance();
            std::string arcs;
            for (int tail = 1; tail <= n; ++tail)
                for (int head = 1; head <= n; ++head)
                    if (tail != head && chance() < density)
                        arcs += std::to_string(tail) + " " + std::to_string(head) + "\n";
            const QString path = folder_.filePath(QStringLiteral("%1.txt").arg(i, 4, 10, QLatin1Char('0')));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                std::abort();
            file.write(QByteArray::fromStdString(arcs + std::to_string(n) + "\n"));
            files_ << path;
        }
    }
    const QStringList& Files() const { return files_; }

private:
    QTemporaryDir folder_;
    QStringList files_;
};

const QStringList& directedFiles()
{
    static const DirectedFiles files;
    return files.Files();
}

void ExplainThousandDirectedFiles(benchmark::State& state)
{
    runProcess(state, QStringLiteral(GRAFOKHOD_BINARY),
               QStringList{QStringLiteral("--explain"), QStringLiteral("--json"), QStringLiteral("--directed")} +
                   directedFiles(),
               1);
}
BENCHMARK(ExplainThousandDirectedFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

void ExplainThousandDirectedFilesOneCore(benchmark::State& state)
{
    runProcess(state, QStringLiteral("taskset"),
               QStringList{QStringLiteral("-c"), QString::number(firstAllowedCore()), QStringLiteral(GRAFOKHOD_BINARY),
                           QStringLiteral("--explain"), QStringLiteral("--json"), QStringLiteral("--directed")} +
                   directedFiles(),
               1);
}
BENCHMARK(ExplainThousandDirectedFilesOneCore)->Unit(benchmark::kMillisecond)->Iterations(5);

void NetworkXThousandDirectedFiles(benchmark::State& state)
{
    runProcess(state, QString::fromLatin1(kDebianPython),
               QStringList{QStringLiteral(NETWORKX_DIRECTED_SCRIPT)} + directedFiles());
}
BENCHMARK(NetworkXThousandDirectedFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

// Thirty variants of six exercises with their laid-out pictures, the worksheet, its key and the quiz bank.
void WorksheetsThirtyVariants(benchmark::State& state)
{
    // Each run writes into a folder of its own: a set is never written over another.
    QTemporaryDir folder;
    static int run = 0;
    const QString out = folder.filePath(QStringLiteral("set%1").arg(++run));
    runProcess(state, QStringLiteral(GRAFOKHOD_BINARY),
               {QStringLiteral("--generate"), QStringLiteral("6"), QStringLiteral("--seed"), QStringLiteral("1"),
                QStringLiteral("--variants"), QStringLiteral("30"), QStringLiteral("--pdf"), QStringLiteral("--moodle"),
                QStringLiteral("--out"), out});
    // The question bank's size: a default Moodle server takes uploads of 2 MB.
    state.counters["quiz_xml_bytes"] = static_cast<double>(QFileInfo(out + QStringLiteral("/quiz.xml")).size());
}
BENCHMARK(WorksheetsThirtyVariants)->Unit(benchmark::kMillisecond)->Iterations(1);

// Graphs of 99 vertices of different kinds to lay out: exercises (a cycle
// through all vertices with chords, and the like for paths and for no
// verdict) from two seeds each, a planar grid of 9 × 11 and a dense graph
// with about a tenth of all pairs joined.
struct LayoutCase {
    const char* name;
    int n;
    std::vector<Edge> edges;
};

std::vector<LayoutCase> layoutCases()
{
    std::vector<LayoutCase> cases;
    const std::pair<Verdict, const char*> verdicts[] = {
        {Verdict::Cycle, "cycle"}, {Verdict::Path, "path"}, {Verdict::None, "none"}};
    for (const auto& [verdict, name] : verdicts)
        for (const unsigned seed : {5u, 6u})
            cases.push_back({name, 99, GenerateExercises(1, seed, 99, 99, verdict)[0].edges});
    LayoutCase grid{"planar grid", 99, {}};
    for (int v = 1; v <= 99; ++v) {
        if (v % 11 != 0)
            grid.edges.emplace_back(v, v + 1);
        if (v + 11 <= 99)
            grid.edges.emplace_back(v, v + 11);
    }
    cases.push_back(grid);
    LayoutCase dense{"dense", 99, {}};
    for (int a = 1; a <= 99; ++a)
        for (int b = a + 1; b <= 99; ++b)
            if ((a * 31 + b * 17) % 10 == 0)
                dense.edges.emplace_back(a, b);
    cases.push_back(dense);
    return cases;
}

void LayOutNinetyNineVertices(benchmark::State& state)
{
    const LayoutCase one = layoutCases()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(LayOutGraph(one.n, one.edges));
}
BENCHMARK(LayOutNinetyNineVertices)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void ExplainK99Process(benchmark::State& state)
{
    runProcess(state, QStringLiteral(GRAFOKHOD_BINARY), {QStringLiteral("--explain"), explainFiles().K99()});
}
BENCHMARK(ExplainK99Process)->Unit(benchmark::kMillisecond)->Iterations(40);

void CycleK99Process(benchmark::State& state)
{
    runProcess(state, QStringLiteral(GRAFOKHOD_BINARY), {QStringLiteral("--cycle"), explainFiles().K99()});
}
BENCHMARK(CycleK99Process)->Unit(benchmark::kMillisecond)->Iterations(40);

// The shortest route over every edge of K98 (98 odd vertices to pair), and
// Fleury's walk and one move's bridges on K99.
void EulerizeK98(benchmark::State& state)
{
    const std::vector<Edge> edges = completeGraph(98);
    for (auto _ : state) {
        const auto repeat = EdgesToRepeat(98, edges, true);
        benchmark::DoNotOptimize(RouteOver(98, edges, *repeat, true));
    }
}
BENCHMARK(EulerizeK98)->Unit(benchmark::kMillisecond);

void FleuryK99(benchmark::State& state)
{
    const std::vector<Edge> edges = completeGraph(99);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunFleury(99, edges));
}
BENCHMARK(FleuryK99)->Unit(benchmark::kMillisecond);

// Fleury's walk on graphs as large as a file may hold (kMostEdges edges), in
// the shapes that cost the most: a pendant bridge met again at every visit to
// a vertex of repeated edges; many pendants beside repeated edges; a long
// cycle; a random closed walk over 50,000 vertices (an Euler cycle whose
// every choice needs a search); a torus grid; a chain of triangles; a random
// multigraph on 99 vertices.
constexpr int kFleuryShapes = 7;
const char* const kFleuryShapeNames[kFleuryShapes] = {"pendant bridge, then repeated edges",
                                                      "pendants beside repeated edges",
                                                      "one long cycle",
                                                      "random closed walk",
                                                      "torus grid",
                                                      "chain of triangles",
                                                      "random multigraph on 99 vertices"};

std::vector<Edge> fleuryShape(int shape)
{
    const int m = static_cast<int>(kMostEdges);
    std::mt19937 random(11);
    std::vector<Edge> edges;
    const auto add = [&](int a, int b) { edges.push_back({a, b}); };
    if (shape == 0) {
        add(2, 99);
        while (static_cast<int>(edges.size()) < m)
            add(1, 2);
    } else if (shape == 1) {
        for (int i = 0; i < m / 2; ++i)
            add(2, 100 + i);
        while (static_cast<int>(edges.size()) < m)
            add(1, 2);
    } else if (shape == 2) {
        for (int i = 1; i <= m; ++i)
            add(i, i % m + 1);
    } else if (shape == 3) {
        int at = 1;
        while (static_cast<int>(edges.size()) < m - 1) {
            const int next = 1 + static_cast<int>(random() % (m / 2));
            add(at, next);
            at = next;
        }
        add(at, 1);
    } else if (shape == 4) {
        const int side = static_cast<int>(std::sqrt(m / 2.0));
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) {
                add(1 + r * side + c, 1 + r * side + (c + 1) % side);
                add(1 + r * side + c, 1 + ((r + 1) % side) * side + c);
            }
    } else if (shape == 5) {
        for (int t = 0; static_cast<int>(edges.size()) + 3 <= m; ++t) {
            add(1 + 2 * t, 2 + 2 * t);
            add(2 + 2 * t, 3 + 2 * t);
            add(3 + 2 * t, 1 + 2 * t);
        }
    } else {
        while (static_cast<int>(edges.size()) < m)
            add(1 + random() % 99, 1 + random() % 99);
    }
    return edges;
}

void FleuryAtFileLimit(benchmark::State& state)
{
    const std::vector<Edge> edges = fleuryShape(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RunFleury(0, edges));
    state.SetLabel(kFleuryShapeNames[state.range(0)]);
}
BENCHMARK(FleuryAtFileLimit)->DenseRange(0, kFleuryShapes - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BridgesOfOneMoveK99(benchmark::State& state)
{
    const std::vector<Edge> edges = completeGraph(99);
    std::vector<bool> walked(edges.size(), false);
    walked[0] = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(BridgesOfRemaining(99, edges, walked));
}
BENCHMARK(BridgesOfOneMoveK99)->Unit(benchmark::kMicrosecond);

// Each reader on a file as large as the command line reads (64 MiB) that
// it accepts: 99,000 edges among 99 vertices, then comments (blanks in the
// CSV) up to the size: an edge list, a CSV matrix, GraphML, DOT.
std::string largestInput(int format)
{
    const std::size_t size = 64u << 20;
    std::mt19937 random(5);
    const auto name = [&] { return std::to_string(1 + random() % 99); };
    const char* const open[] = {"", "", "<graphml><graph edgedefault=\"undirected\">\n", "graph {\n"};
    const char* const close[] = {"", "", "</graph></graphml>\n", "}\n"};
    const std::string comment[] = {"# " + std::string(8000, 'x') + "\n", "",
                                   "<!-- " + std::string(8000, 'x') + " -->\n", "// " + std::string(8000, 'x') + "\n"};
    std::string text = open[format];
    if (format == 1) {
        const std::string cell = "0" + std::string(6500, ' ');
        for (int r = 0; r < 99; ++r, text += "\n")
            for (int c = 0; c < 99; ++c)
                text += (c ? "," : "") + cell;
        return text;
    }
    for (int e = 0; e < 99000; ++e) {
        const std::string a = name(), b = name();
        text += format == 0   ? a + " " + b + "\n"
                : format == 2 ? "<edge source=\"" + a + "\" target=\"" + b + "\"/>\n"
                              : a + " -- " + b + ";\n";
    }
    while (text.size() < size)
        text += comment[format];
    return text + close[format];
}

void ReadLargestFile(benchmark::State& state)
{
    NamedGraph (*const readers[])(const std::string&) = {ReadEdgeList, ReadCsvMatrix, ReadGraphMl, ReadDot};
    const std::string text = largestInput(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readers[state.range(0)](text));
}
BENCHMARK(ReadLargestFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.iterations > 0)
                g_seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

double seconds(const std::string& name)
{
    const auto it = g_seconds.find(name);
    return it == g_seconds.end() ? NAN : it->second;
}

// The median and the slowest of the 99-vertex layouts.
void printLayoutFigures()
{
    const std::vector<LayoutCase> cases = layoutCases();
    std::vector<std::pair<double, const char*>> times;
    for (std::size_t i = 0; i < cases.size(); ++i)
        times.emplace_back(seconds("LayOutNinetyNineVertices/" + std::to_string(i) + "/min_time:0.500"), cases[i].name);
    // Benchmarks left out by a filter have no time: nothing to sort.
    if (std::none_of(times.begin(), times.end(), [](const auto& t) { return std::isnan(t.first); }))
        std::sort(times.begin(), times.end());
    std::printf("Laying out a graph of 99 vertices, %zu graphs of different kinds: median %.1f ms, the slowest (%s) "
                "%.1f ms (target 50 ms)\n",
                times.size(), (times[(times.size() - 1) / 2].first + times[times.size() / 2].first) / 2 * 1e3,
                times.back().second, times.back().first * 1e3);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(ProgramFont());
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    const double slider = seconds("SliderStepAtLargestGraph/min_time:2.000");
    const double floor = seconds("DrawingFloor/min_time:2.000");
    std::printf(
        "\nSlider step at 100 vertices and 4,950 edges: %.2f ms; drawing floor %.2f ms; ratio %.2f (target 1.5)\n",
        slider * 1e3, floor * 1e3, slider / floor);
    for (const char* order : {"1", "0"}) {
        auto perEdge = [&](const char* edges, double count) {
            return seconds(std::string("CycleOnLongEdgeList/edges:") + edges + "/shuffled:" + order) / count;
        };
        const double e4 = perEdge("10000", 1e4), e5 = perEdge("100000", 1e5), e6 = perEdge("1000000", 1e6);
        std::printf("Cycle search per edge (%s): %.0f ns at 10,000, %.0f ns at 100,000, %.0f ns at 1,000,000 edges; "
                    "growth 1M/10k %.2f (flat is 1)\n",
                    order[0] == '1' ? "edges shuffled" : "edges in walking order", e4 * 1e9, e5 * 1e9, e6 * 1e9,
                    e6 / e4);
    }
    std::printf(
        "Every step of the walk on K99: %zu steps in %zu bytes (%.0f KiB; target under 10 MiB), recorded in %.2f ms; "
        "going to a random step %.1f us, to the last %.1f us (target 16 ms)\n",
        g_k99Steps, g_k99StepBytes, static_cast<double>(g_k99StepBytes) / 1024.0, seconds("RecordEveryStepOfK99") * 1e3,
        seconds("GoToAnyStepOfK99") * 1e6, seconds("GoToLastStepOfK99") * 1e6);
    std::printf("Step player on K99, a jump to a random step with its frame: %.2f ms (target half a frame, 8 ms)\n",
                seconds("PlayerJumpOnK99/0/min_time:2.000") * 1e3);
    std::printf("The same with Fleury's walk: %.2f ms (target half a frame, 8 ms)\n",
                seconds("PlayerJumpOnK99/1/min_time:2.000") * 1e3);
    std::printf("Practice on K99, one move of a walk along an Euler cycle with its frame: %.2f ms (target half a "
                "frame, 8 ms)\n",
                seconds("PracticeMoveOnK99/min_time:2.000") * 1e3);
    const double explained = seconds("ExplainThousandFiles/iterations:5");
    const double oneCore = seconds("ExplainThousandFilesOneCore/iterations:5");
    const double networkx = seconds("NetworkXThousandFiles/iterations:3");
    std::printf(
        "--explain --json over 1,000 files (5-99 vertices, densities 0.05-0.5): %.0f ms; NetworkX %s in one Python "
        "process, the same members with both covering walks, %.0f ms; %.1f times faster (target 100); held to one "
        "core %.0f ms, %.1f times\n",
        explained * 1e3, networkxVersion().toUtf8().constData(), networkx * 1e3, networkx / explained, oneCore * 1e3,
        networkx / oneCore);
    const double directed = seconds("ExplainThousandDirectedFiles/iterations:5");
    const double directedOneCore = seconds("ExplainThousandDirectedFilesOneCore/iterations:5");
    const double networkxDirected = seconds("NetworkXThousandDirectedFiles/iterations:3");
    std::printf("--explain --json --directed over 1,000 directed files (5-99 vertices, densities 0.05-0.5): %.0f ms; "
                "NetworkX %s on MultiDiGraphs, both walks along the arrows by network simplex, %.0f ms; %.1f times "
                "faster (target 100); held to one core %.0f ms, %.1f times\n",
                directed * 1e3, networkxVersion().toUtf8().constData(), networkxDirected * 1e3,
                networkxDirected / directed, directedOneCore * 1e3, networkxDirected / directedOneCore);
    const double explainK99 = seconds("ExplainK99Process/iterations:40");
    const double cycleK99 = seconds("CycleK99Process/iterations:40");
    std::printf("--explain of K99 as a process: %.1f ms; --cycle %.1f ms; ratio %.2f (target 1.1)\n", explainK99 * 1e3,
                cycleK99 * 1e3, explainK99 / cycleK99);
    std::printf("Shortest route over every edge of K98: %.2f ms (target 100 ms); Fleury's whole walk on K99: %.2f ms "
                "(target 50 ms); the bridges after one move on K99: %.3f ms (target 1 ms)\n",
                seconds("EulerizeK98") * 1e3, seconds("FleuryK99") * 1e3, seconds("BridgesOfOneMoveK99") * 1e3);
    int worstShape = 0;
    for (int shape = 1; shape < kFleuryShapes; ++shape)
        if (seconds("FleuryAtFileLimit/" + std::to_string(shape) + "/iterations:1") >
            seconds("FleuryAtFileLimit/" + std::to_string(worstShape) + "/iterations:1"))
            worstShape = shape;
    std::printf("Fleury's walk over %zu edges, the slowest of %d shapes (%s): %.0f ms (target 1,000 ms)\n", kMostEdges,
                kFleuryShapes, kFleuryShapeNames[worstShape],
                seconds("FleuryAtFileLimit/" + std::to_string(worstShape) + "/iterations:1") * 1e3);
    std::printf(
        "Reading a 64 MiB file (the largest read): edge list %.0f ms, CSV %.0f ms, GraphML %.0f ms, DOT %.0f ms "
        "(target a few seconds)\n",
        seconds("ReadLargestFile/0/iterations:1") * 1e3, seconds("ReadLargestFile/1/iterations:1") * 1e3,
        seconds("ReadLargestFile/2/iterations:1") * 1e3, seconds("ReadLargestFile/3/iterations:1") * 1e3);
    printLayoutFigures();
    std::printf("Thirty variants of six exercises with pictures, worksheet and key: %.0f ms (target 5,000 ms)\n",
                seconds("WorksheetsThirtyVariants/iterations:1") * 1e3);
    std::printf("\"Открыть для разбора…\" on %zu edges (a random closed walk over 30 vertices), the analysis window "
                "drawn: %.0f ms (target 1,000 ms)\n",
                kMostEdges, seconds("OpenForAnalysisAtFileLimit/iterations:3") * 1e3);
    std::printf("\"Проверить ответ\" on that graph: its Euler cycle of %zu numbers %.0f ms, the answer \"1 2\" %.0f ms "
                "(target 1,000 ms)\n",
                kMostEdges + 1, seconds("CheckAnswerAtFileLimit/0/iterations:3") * 1e3,
                seconds("CheckAnswerAtFileLimit/1/iterations:3") * 1e3);
    std::printf("On that graph a step of the step player from the middle of its walk: %.0f ms; a move of "
                "\"Тренировка\": %.0f ms\n",
                seconds("StepAndMoveAtFileLimit/0/iterations:3") * 1e3,
                seconds("StepAndMoveAtFileLimit/1/iterations:3") * 1e3);
    const double program = seconds("StartupProgram/iterations:30");
    const double minimal = seconds("StartupMinimalWidgets/iterations:30");
    std::printf("Start-up to the shown window: %.1f ms; minimal Qt Widgets program %.1f ms; ratio %.2f (target 1.2)\n",
                program * 1e3, minimal * 1e3, program / minimal);
    return 0;
}

// Printed worksheets: the painter canvas's geometry, the worksheet and answer
// key PDFs read back with poppler's tools, their bytes the same in every
// process, the creation date cut out with the file kept valid, bad input.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <numeric>
#include <set>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "drawing/draw.h"
#include "editing/refresh_steps.h"
#include "exchange/exchange.h"
#include "files/file_edges.h"
#include "files/gph_file.h"
#include "graph/exercises.h"
#include "graph/route_inspection.h"
#include "materials/worksheet.h"
#include "model/convert.h"
#include "model/errors.h"
#include "qt_print.h"
#include "render/graph_picture.h"
#include "render/painter_canvas.h"
#include "render/pdf_document.h"
#include "row_name.h"
#include "wording/analysis_text.h"
#include "wording/material_text.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

constexpr const char* kInstruction =
    "Выясните для каждого графа, есть ли в нём эйлеров цикл или эйлеров путь. Если есть, запишите его номерами "
    "вершин через тире, например: 1 – 2 – 3 – 1. Если нет, объясните почему.";

// ---- The painter canvas ----------------------------------------------------------

bool dark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

TEST(PainterCanvas, ScalesTheSurfaceIntoTheTargetCentredAndClipped)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        // 50 × 100 into 200 × 200 at (100, 50): scale 2, the surface at x 150..250.
        PainterCanvas canvas(painter, 50, 100, QRectF(100, 50, 200, 200));
        EXPECT_EQ(canvas.Width(), 50);
        EXPECT_EQ(canvas.Height(), 100);
        canvas.SetPenMode(PenMode::NotXor);
        EXPECT_EQ(canvas.GetPenMode(), PenMode::NotXor);
        canvas.SetBrushColor(0x000000);
        canvas.Rectangle(-100, -100, 500, 500);  // black beyond the target: clipped
        canvas.SetBrushColor(kWhite);
        canvas.Rectangle(0, 0, 50, 100);  // outline through pixel centres 0.5 and 49.5
        canvas.MoveTo(10, 50);
        canvas.LineTo(40, 50);  // at surface y 50.5
        canvas.SetBrushColor(0xFF0000);
        canvas.Ellipse(20, 70, 31, 81);  // centre (25.5, 75.5)
    }
    EXPECT_TRUE(painter.transform().isIdentity()) << "the painter's state is restored";
    painter.end();
    EXPECT_FALSE(dark(image, 99, 150)) << "left of the target";
    EXPECT_TRUE(dark(image, 120, 150)) << "inside the target, beside the surface";
    EXPECT_TRUE(dark(image, 151, 120)) << "the surface's left outline";
    EXPECT_TRUE(dark(image, 249, 120)) << "the surface's right outline";
    EXPECT_FALSE(dark(image, 160, 120)) << "the white inside";
    EXPECT_TRUE(dark(image, 200, 151)) << "the line";
    EXPECT_EQ(image.pixel(201, 201), qRgb(255, 0, 0)) << "the ellipse's fill";
}

// ---- The exercise sets ---------------------------------------------------------------

WorksheetExercise worksheetExercise(const Exercise& exercise)
{
    const FileEdgeList opened = EdgesFromFile(StoreGraph(exercise.n, exercise.edges));
    WorksheetExercise sheet;
    sheet.n = opened.vertexCount;
    sheet.edges = opened.edges;
    sheet.analysis = AnalyzeGraph(sheet.n, sheet.edges);
    sheet.repeat = EdgesToRepeat(sheet.n, sheet.edges, true);
    return sheet;
}

// count variants of perVariant exercises; variant 2 brings its own positions
// (the circle turned), the others take the circle layout.
std::vector<WorksheetVariant> variantsOf(int count, int perVariant)
{
    std::vector<WorksheetVariant> variants;
    for (int k = 1; k <= count; ++k) {
        WorksheetVariant variant{k, {}};
        for (const Exercise& exercise : GenerateExercises(perVariant, 1000u + k, 5, 8, std::nullopt))
            variant.exercises.push_back(worksheetExercise(exercise));
        if (k == 2)
            for (WorksheetExercise& exercise : variant.exercises)
                exercise.positions = CircleLayout(exercise.n, 157);
        variants.push_back(variant);
    }
    return variants;
}

// ---- Reading back ----------------------------------------------------------------

struct ToolOutput {
    int status;
    QString out;
    QString err;
};

ToolOutput runTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The text of each page in the order it was drawn, whitespace collapsed.
QStringList pageTexts(const QString& pdf)
{
    const ToolOutput text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                                                  QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    EXPECT_EQ(text.status, 0) << text.err.toStdString();
    QStringList pages = text.out.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

int pageCount(const QString& pdf)
{
    const ToolOutput info = runTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.err, QString()) << "poppler reads the file without complaint";
    for (const QString& line : info.out.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Every font pdffonts lists is embedded; there is at least one.
void expectFontsEmbedded(const QString& pdf)
{
    const ToolOutput fonts = runTool(QStringLiteral("pdffonts"), {pdf});
    ASSERT_EQ(fonts.status, 0) << fonts.err.toStdString();
    const QStringList lines = fonts.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(lines.isEmpty()) << fonts.out.toStdString();
    for (const QString& line : lines) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 6) << line.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << line.toStdString();
    }
}

std::string bytesOf(const QString& path)
{
    return ReadWholeFile(QFile::encodeName(path).toStdString(), 1u << 26);
}

// Each in-use entry of the cross-reference table points at its object, and
// startxref at the table.
void expectCrossReferencesHold(const std::string& pdf)
{
    const std::size_t mark = pdf.rfind("startxref");
    ASSERT_NE(mark, std::string::npos);
    const std::size_t table = std::strtoull(pdf.c_str() + mark + 9, nullptr, 10);
    ASSERT_EQ(pdf.compare(table, 5, "xref\n"), 0) << "startxref " << table;
    std::size_t count = 0;
    int header = 0;
    ASSERT_EQ(std::sscanf(pdf.c_str() + table, "xref 0 %zu %n", &count, &header), 1);
    for (std::size_t object = 1; object < count; ++object) {
        const std::size_t offset = std::strtoull(pdf.c_str() + table + header + object * 20, nullptr, 10);
        const std::string head = std::to_string(object) + " 0 obj";
        EXPECT_EQ(pdf.compare(offset, head.size(), head), 0) << "object " << object << " at " << offset;
    }
}

std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

class WorksheetPdf : public testing::Test {
protected:
    QTemporaryDir dir;
    QString worksheet = dir.filePath(QStringLiteral("worksheet.pdf"));
    QString key = dir.filePath(QStringLiteral("key.pdf"));
    std::vector<WorksheetVariant> variants = variantsOf(3, 4);

    void writeBoth()
    {
        WriteWorksheetPdf(localPath(worksheet), variants);
        WriteAnswerKeyPdf(localPath(key), variants);
    }
};

// "1 2 3 … n": the vertex numbers of a picture, in the order they are drawn.
QString vertexNumbers(int n)
{
    QStringList numbers;
    for (int v = 1; v <= n; ++v)
        numbers << QString::number(v);
    return numbers.join(QLatin1Char(' '));
}

// The exercises a page's text names ("Задание i"), from 1.
std::vector<int> exercisesNamed(const QString& page)
{
    std::vector<int> named;
    auto match = QRegularExpression(QStringLiteral("Задание (\\d+)")).globalMatch(page);
    while (match.hasNext())
        named.push_back(match.next().captured(1).toInt());
    return named;
}

// A worksheet page's whole text: the first page's head or the continued
// one's, each exercise with its vertex numbers, the page's number.
QString sheetPageText(const QString& title, const WorksheetVariant& variant, const std::vector<int>& exercises,
                      int page, int pages)
{
    QString text = page == 1 ? title + QStringLiteral(" Вариант %1 Фамилия, имя: Класс: Дата: ").arg(variant.number) +
                                   QString::fromUtf8(kInstruction)
                             : QStringLiteral("Вариант %1 (продолжение)").arg(variant.number);
    for (const int i : exercises)
        text +=
            QStringLiteral(" Задание %1 ").arg(i) + vertexNumbers(variant.exercises[static_cast<std::size_t>(i) - 1].n);
    return text + QStringLiteral(" стр. %1 из %2").arg(page).arg(pages);
}

TEST_F(WorksheetPdf, EveryVariantTitledNumberedAndWhole)
{
    const QString title = QStringLiteral("Контрольная работа «Графы»");
    WriteWorksheetPdf(localPath(worksheet), variants, title.toStdString());
    const QStringList pages = pageTexts(worksheet);
    ASSERT_EQ(pageCount(worksheet), pages.size());
    int at = 0;
    for (const WorksheetVariant& variant : variants) {
        // The variant's pages: the first with its head, then those continued.
        int count = 1;
        while (at + count < pages.size() &&
               pages[at + count].startsWith(QStringLiteral("Вариант %1 (").arg(variant.number)))
            ++count;
        std::vector<int> seen;
        for (int page = 1; page <= count; ++page) {
            const QString& text = pages[at + page - 1];
            const std::vector<int> named = exercisesNamed(text);
            EXPECT_FALSE(named.empty()) << text.toStdString();
            EXPECT_EQ(text, sheetPageText(title, variant, named, page, count));
            seen.insert(seen.end(), named.begin(), named.end());
        }
        EXPECT_EQ(seen, std::vector<int>({1, 2, 3, 4})) << "each exercise once, in order, none split";
        at += count;
    }
    EXPECT_EQ(at, pages.size());
    expectFontsEmbedded(worksheet);
    expectCrossReferencesHold(bytesOf(worksheet));
}

// An exercise whose graph is a cycle through n vertices.
WorksheetExercise cycleExercise(int n)
{
    std::vector<Edge> edges;
    for (int v = 1; v <= n; ++v)
        edges.emplace_back(v, v % n + 1);
    WorksheetExercise sheet;
    sheet.n = n;
    sheet.edges = edges;
    sheet.analysis = AnalyzeGraph(n, edges);
    return sheet;
}

struct SpreadRow {
    const char* name;
    std::vector<int> cycles;  // each exercise's vertex count
    std::vector<int> perPage;  // exercises on each page
};

class WorksheetSpread : public WorksheetPdf, public testing::WithParamInterface<SpreadRow> { };

TEST_P(WorksheetSpread, FlowsOverTheFewestPagesNeverSplittingOneThatFits)
{
    WorksheetVariant one{12, {}};
    for (const int n : GetParam().cycles)
        one.exercises.push_back(cycleExercise(n));
    WriteWorksheetPdf(localPath(worksheet), {one});
    const QStringList pages = pageTexts(worksheet);
    ASSERT_EQ(pageCount(worksheet), pages.size());
    std::vector<int> perPage;
    int next = 1;
    for (int page = 1; page <= pages.size(); ++page) {
        std::vector<int> named = exercisesNamed(pages[page - 1]);
        perPage.push_back(static_cast<int>(named.size()));
        std::vector<int> expected(named.size());
        std::iota(expected.begin(), expected.end(), next);
        next += static_cast<int>(named.size());
        EXPECT_EQ(pages[page - 1],
                  sheetPageText(QString::fromUtf8(kTestTitle), one, expected, page, static_cast<int>(pages.size())));
    }
    EXPECT_EQ(perPage, GetParam().perPage);
}

INSTANTIATE_TEST_SUITE_P(Rows, WorksheetSpread,
                         testing::Values(SpreadRow{"NoExercise", {}, {0}},
                                         SpreadRow{"FourSmallOnOnePage", {5, 5, 6, 5}, {4}},
                                         SpreadRow{"NineSmall", {5, 5, 5, 5, 5, 5, 5, 5, 5}, {4, 5}},
                                         // A 60-cycle at legible circles takes the page's width
                                         // and most of its height, its lines below it.
                                         SpreadRow{"LargeOneToAPage", {60, 60, 60}, {1, 1, 1}},
                                         SpreadRow{"SmallBelowLargeLikeIt", {60, 5, 5}, {1, 2}}),
                         [](const testing::TestParamInfo<SpreadRow>& info) { return std::string(info.param.name); });

// ---- Legible pictures, answer lines in line ----------------------------------------

// One variant of the exercises GenerateVariants makes, as the worksheet shows them.
std::vector<WorksheetVariant> generatedVariants(int count, unsigned seed, int least, int most)
{
    std::vector<WorksheetVariant> variants;
    const ExerciseVariants drawn = GenerateVariants(count, 6, seed, least, most, std::nullopt);
    for (std::size_t k = 0; k < drawn.variants.size(); ++k) {
        variants.push_back({static_cast<int>(k) + 1, {}});
        for (const Exercise& exercise : drawn.variants[k])
            variants.back().exercises.push_back(worksheetExercise(exercise));
    }
    return variants;
}

// A variant of cycles through the vertex counts given.
std::vector<WorksheetVariant> cycleVariant(const std::vector<int>& cycles)
{
    WorksheetVariant one{1, {}};
    for (const int n : cycles)
        one.exercises.push_back(cycleExercise(n));
    return {one};
}

struct Word {
    QString text;
    double top;
    double height;
    double left = 0;
    double right = 0;
};

// The words of each page with their boxes, as pdftotext -bbox reads them.
std::vector<std::vector<Word>> pageWords(const QString& pdf)
{
    const ToolOutput boxes = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_EQ(boxes.status, 0) << boxes.err.toStdString();
    std::vector<std::vector<Word>> pages;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QString& page : boxes.out.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        pages.emplace_back();
        auto match = word.globalMatch(page);
        while (match.hasNext()) {
            const QRegularExpressionMatch m = match.next();
            const double top = m.captured(2).toDouble();
            pages.back().push_back({m.captured(5), top, m.captured(4).toDouble() - top, m.captured(1).toDouble(),
                                    m.captured(3).toDouble()});
        }
    }
    return pages;
}

// The smallest text above a page's number, in points, measured against the
// number's own 9 pt ("стр. k из N"): on the pages drawn here only the vertex
// numbers can be smaller than the tables' 9 pt.
double smallestText(const std::vector<Word>& page)
{
    const auto footer = std::find_if(page.begin(), page.end(), [](const Word& w) { return w.text == "стр."; });
    EXPECT_NE(footer, page.end());
    if (footer == page.end())
        return 0;
    double smallest = 1000;
    for (const Word& w : page)
        if (w.top < footer->top - 1)
            smallest = std::min(smallest, 9 * w.height / footer->height);
    return smallest;
}

// The answer lines of a page: the grey runs across a rendering without
// antialiasing (the lines are drawn in #999999, nothing else is), as
// (left, right) in pixels at 100 dpi, one for each line.
std::vector<std::pair<int, int>> answerLines(const QString& pdf, int page)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    const ToolOutput shot = runTool(QStringLiteral("pdftoppm"),
                                    {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                                     QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-f"), number,
                                     QStringLiteral("-l"), number, QStringLiteral("-singlefile"), pdf, stem});
    EXPECT_EQ(shot.status, 0) << shot.err.toStdString();
    const QImage image(stem + QStringLiteral(".pgm"));
    EXPECT_FALSE(image.isNull());
    std::vector<std::pair<int, int>> lines;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int end = x;
            while (end < image.width() && qGray(image.pixel(end, y)) == 0x99)
                ++end;
            if (end - x > 100)  // 25 mm: no stray grey of a glyph's edge
                lines.emplace_back(x, end);
            x = end;
        }
    }
    return lines;
}

struct TitleRow {
    const char* name;
    QString title;
};

class WorksheetTitle : public WorksheetPdf, public testing::WithParamInterface<TitleRow> { };

// A title is wrapped within its column, a word too long for it cut where it
// must be: nothing of it runs through "Вариант 1" or off the page, and the
// lines to fill in and every exercise stay on the sheet.
TEST_P(WorksheetTitle, StaysInItsColumnAndLeavesTheSheetWhole)
{
    WriteWorksheetPdf(localPath(worksheet), {variants[0]}, GetParam().title.toStdString());
    const std::vector<std::vector<Word>> pages = pageWords(worksheet);
    ASSERT_FALSE(pages.empty());
    const std::vector<Word>& first = pages[0];
    const auto variant = std::find_if(first.begin(), first.end(), [](const Word& w) { return w.text == "Вариант"; });
    ASSERT_NE(variant, first.end());
    const auto fillIn = std::find_if(first.begin(), first.end(), [](const Word& w) { return w.text == "Фамилия,"; });
    ASSERT_NE(fillIn, first.end());
    QString title;
    for (const Word& w : first) {
        if (w.top >= fillIn->top)
            continue;
        if (&w != &*variant && w.text != QStringLiteral("1")) {
            EXPECT_LT(w.right, variant->left) << w.text.toStdString();
            title += w.text;
        }
        EXPECT_GT(w.left, 0);
    }
    EXPECT_EQ(title, QString(GetParam().title).remove(QLatin1Char(' ')));
    QString all;
    for (const std::vector<Word>& page : pages)
        for (const Word& w : page) {
            EXPECT_LT(w.top + w.height, 842) << w.text.toStdString();
            all += w.text + QLatin1Char(' ');
        }
    for (std::size_t i = 1; i <= variants[0].exercises.size(); ++i)
        EXPECT_TRUE(all.contains(QStringLiteral("Задание %1 ").arg(i))) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorksheetTitle,
    testing::Values(TitleRow{"LongWordOfWideLetters", QString(99, QChar(0x0428))},
                    TitleRow{"LongWordOfNarrowLetters", QString(99, QLatin1Char('i'))},
                    TitleRow{"ManyWords", QStringLiteral("Контрольная работа по теме «Графы» ").repeated(3).trimmed()}),
    [](const auto& info) { return std::string(info.param.name); });

struct LegibleRow {
    const char* name;
    std::vector<WorksheetVariant> (*variants)();
    std::vector<bool> beside;  // each variant's answer lines stand beside its graphs, else below them
    double keyLeast = 6.9;  // the smallest vertex number in the key, in points: 7
};

class WorksheetLegible : public WorksheetPdf, public testing::WithParamInterface<LegibleRow> { };

// On every page of a variant the answer lines start at one x and end at
// one x: beside the graphs, or (when a graph would not fit beside them at
// 6 mm circles) across the page below each graph; at least four lines an
// exercise.
TEST_P(WorksheetLegible, AnswerLinesOfAVariantStartAndEndAlike)
{
    variants = GetParam().variants();
    WriteWorksheetPdf(localPath(worksheet), variants);
    const QStringList texts = pageTexts(worksheet);
    std::set<std::pair<int, int>> ends;
    int variant = 0;
    for (int page = 1; page <= texts.size(); ++page) {
        if (!texts[page - 1].startsWith(QStringLiteral("Вариант %1 (").arg(variant))) {
            ++variant;
            ends.clear();
        }
        const std::vector<std::pair<int, int>> lines = answerLines(worksheet, page);
        EXPECT_GE(lines.size(), 4 * exercisesNamed(texts[page - 1]).size()) << "page " << page;
        ends.insert(lines.begin(), lines.end());
        ASSERT_EQ(ends.size(), 1u) << "variant " << variant << ", page " << page;
        const int left = ends.begin()->first;
        EXPECT_EQ(left > 100, GetParam().beside.at(static_cast<std::size_t>(variant) - 1))
            << "variant " << variant << ": left at " << left << " px of 827";
        EXPECT_NEAR(ends.begin()->second, 827 - 59, 2) << "to the right margin";
    }
}

// Vertex numbers stand in circles of at least 6 mm on the worksheet (about
// 9.2 pt) and 4.5 mm in the key (7 pt; a graph too wide for its column at
// that size goes across its row), whatever the graph's size next to the
// others of its variant.
TEST_P(WorksheetLegible, VertexNumbersNeverBelowALegibleSize)
{
    variants = GetParam().variants();
    writeBoth();
    for (const std::vector<Word>& page : pageWords(worksheet))
        EXPECT_GE(smallestText(page), 9.1);
    for (const std::vector<Word>& page : pageWords(key))
        EXPECT_GE(smallestText(page), GetParam().keyLeast);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WorksheetLegible,
    testing::Values(
        LegibleRow{"SmallCyclesBeside",
                   [] {
                       return cycleVariant({5, 6, 5, 7});
                   },
                   {true}},
        LegibleRow{"LargeCycleAllBelow",
                   [] {
                       return cycleVariant({5, 40, 5});
                   },
                   {false}},
        // Generated variants: graphs of 5 to 8 vertices leave room for the lines beside them; of
        // 14 to 20, the first variant holds one too wide for that, so its lines go below every graph.
        LegibleRow{"FiveToEightVertices", [] { return generatedVariants(3, 7, 5, 8); }, {true, true, true}},
        LegibleRow{"FourteenToTwentyVertices", [] { return generatedVariants(3, 7, 14, 20); }, {false, true, true}}),
    [](const testing::TestParamInfo<LegibleRow>& info) { return std::string(info.param.name); });

// A row of the key's table as its text reads: the number, the verdict, the
// reason, the example, the edges walked twice (then come the thumbnail's
// vertex numbers, which pdftotext may run together where circles are close).
QString keyRowText(int number, const WorksheetExercise& e)
{
    QString verdict = QString::fromStdString(VerdictPhrase(e.analysis));
    verdict[0] = verdict[0].toUpper();
    const QString twice =
        QString::fromStdString(TwiceToComeBackText(e.analysis, e.repeat ? *e.repeat : std::vector<Edge>{}));
    const QString example = e.analysis.example.empty()
                                ? QStringLiteral("—")
                                : QString::fromStdString(JoinedNumbers(
                                      e.analysis.example, e.direction == Direction::Directed ? " → " : " – "));
    return QStringLiteral("%1 %2. %3 %4 %5")
        .arg(number)
        .arg(verdict, QString::fromStdString(ReasonBesideVerdict(e.analysis)).simplified(), example, twice);
}

const QString kKeyHead = QStringLiteral("Задание Ответ Пример Рёбра, пройденные дважды, чтобы вернуться в начало");

TEST_F(WorksheetPdf, AnswerKeyTablesWholeRowsAndVariantsThatFitUnsplit)
{
    // A fourth variant of 40 vertices: long examples and lists of edges wrap,
    // and its table goes on over pages.
    WorksheetVariant large{4, {}};
    for (const Exercise& exercise : GenerateExercises(12, 77, 40, 40, std::nullopt))
        large.exercises.push_back(worksheetExercise(exercise));
    variants.push_back(large);
    WriteAnswerKeyPdf(localPath(key), variants);
    const QStringList pages = pageTexts(key);
    ASSERT_EQ(pageCount(key), pages.size());
    ASSERT_GE(pages.size(), 3);
    for (int page = 1; page <= pages.size(); ++page) {
        EXPECT_TRUE(pages[page - 1].startsWith(QStringLiteral("Вариант "))) << pages[page - 1].left(80).toStdString();
        EXPECT_TRUE(pages[page - 1].endsWith(QStringLiteral(" стр. %1 из %2").arg(page).arg(pages.size())));
    }
    // The small variants each whole on one page: heading, table head, every row.
    for (int k = 0; k < 3; ++k) {
        QString block =
            QRegularExpression::escape(QStringLiteral("Вариант %1 — ответы ").arg(variants[k].number) + kKeyHead);
        for (std::size_t i = 0; i < variants[k].exercises.size(); ++i)
            block += QLatin1Char(' ') +
                     QRegularExpression::escape(keyRowText(static_cast<int>(i) + 1, variants[k].exercises[i])) +
                     QStringLiteral("[\\d ]+");
        const QRegularExpression whole(block);
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(), [&](const QString& p) { return p.contains(whole); }), 1)
            << k;
    }
    // The large one: every row whole, each further page headed as continued.
    int repeats = 0;
    for (std::size_t i = 0; i < large.exercises.size(); ++i) {
        const QString row = keyRowText(static_cast<int>(i) + 1, large.exercises[i]);
        EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [&](const QString& p) { return p.contains(row + ' '); }))
            << i;
        repeats += large.exercises[i].repeat && !large.exercises[i].repeat->empty();
    }
    EXPECT_GT(repeats, 0) << "some graph has edges to walk again";
    EXPECT_TRUE(pages.back().startsWith(QStringLiteral("Вариант 4 — ответы (продолжение) ") + kKeyHead));
    expectFontsEmbedded(key);
    expectCrossReferencesHold(bytesOf(key));
}

// The key of four small graphs, each row as a teacher reads it, written out
// by hand: a triangle, a path through four vertices, a star with three
// leaves and two triangles apart.
TEST_F(WorksheetPdf, AnswerKeyRowsOfHandMadeGraphsReadAsWritten)
{
    const std::vector<Exercise> graphs = {
        {3, {{1, 2}, {2, 3}, {3, 1}}, Verdict::Cycle},
        {4, {{1, 2}, {2, 3}, {3, 4}}, Verdict::Path},
        {4, {{1, 2}, {1, 3}, {1, 4}}, Verdict::None},
        {6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}, Verdict::None},
    };
    WorksheetVariant variant{1, {}};
    for (const Exercise& graph : graphs)
        variant.exercises.push_back(worksheetExercise(graph));
    WriteAnswerKeyPdf(localPath(key), {variant});
    const QStringList pages = pageTexts(key);
    ASSERT_EQ(pages.size(), 1);
    // Each row: the number, the verdict and its reason, the example, the
    // edges walked twice to come back, then the thumbnail's vertex numbers.
    EXPECT_EQ(pages[0].toStdString(),
              "Вариант 1 — ответы Задание Ответ Пример Рёбра, пройденные дважды, чтобы вернуться в начало "
              "1 Эйлеров цикл есть. Все рёбра связаны между собой, и степень каждой вершины чётна. "
              "1 – 2 – 3 – 1 нет 1 2 3 "
              "2 Эйлерова цикла нет, есть эйлеров путь из 1 в 4. Все рёбра связаны, но нечётная степень у вершин 1 и "
              "4. 1 – 2 – 3 – 4 1–2, 2–3 и 3–4 (а не возвращаясь в начало — ни одно: эйлеров путь) 1 2 3 4 "
              "3 Нет ни эйлерова цикла, ни эйлерова пути. Все рёбра связаны, но нечётная степень у вершин 1, 2, 3 и "
              "4 (их 4). В эйлеровом цикле нечётных вершин нет, а в эйлеровом пути их ровно две. — 1–2, 1–3 и 1–4 "
              "1 2 3 4 "
              "4 Нет ни эйлерова цикла, ни эйлерова пути. Рёбра лежат в 2 несвязанных частях: {1, 2, 3} и {4, 5, 6}. "
              "Один маршрут не может пройти по рёбрам разных частей. — — 1 2 3 4 5 6 "
              "стр. 1 из 1");
}

// The key's cells read by their place on the page (pdftotext -bbox): each
// head's words inside its column, the verdict and its reason under "Ответ",
// the example's route under "Пример" with no line starting with a dash, the
// edges walked twice under the last head; the reason never repeats the
// verdict in bold beside it.
TEST_F(WorksheetPdf, AnswerKeyCellsStandUnderTheirHeads)
{
    variants = generatedVariants(2, 7, 14, 20);
    WriteAnswerKeyPdf(localPath(key), variants);
    const std::vector<std::vector<Word>> pages = pageWords(key);
    for (const std::vector<Word>& page : pages) {
        const auto head = [&](const QString& text) {
            return *std::find_if(page.begin(), page.end(), [&](const Word& w) { return w.text == text; });
        };
        // The columns' left edges, from their heads' first words, and the table's right edge.
        const double answer = head(QStringLiteral("Ответ")).left, example = head(QStringLiteral("Пример")).left,
                     twice = head(QStringLiteral("Рёбра,")).left;
        // The table spans the page between equal margins; its first cell's text stands a padding inside.
        const double right = 595.28 - (head(QStringLiteral("Задание")).left - 4.25);
        const double headBottom = head(QStringLiteral("Рёбра,")).top + 40;
        double lastTop = 0;
        const double footer = head(QStringLiteral("стр.")).top, tableTop = head(QStringLiteral("Задание")).top - 1;
        for (const Word& w : page) {
            if (w.top >= footer - 1 || w.top < tableTop)
                continue;  // the page's number, the heading above the table
            const bool inHead = w.top < headBottom && w.top >= head(QStringLiteral("Задание")).top - 1;
            const double end = w.left >= twice - 1     ? right
                               : w.left >= example - 1 ? twice
                               : w.left >= answer - 1  ? example
                                                       : answer;
            // A picture's vertex numbers, smaller than the table's text, stand inside the table: a picture too
            // wide for the first column goes across its row.
            const bool pictureNumber = !inHead && w.height < head(QStringLiteral("Пример")).height - 0.5;
            EXPECT_LE(w.right, pictureNumber ? right : end) << w.text.toStdString();
            if (inHead || pictureNumber)
                continue;
            if (w.left >= example - 1 && w.left < twice - 1) {
                const bool lineStart = w.top > lastTop + 1;
                EXPECT_FALSE(lineStart && w.text == QStringLiteral("–")) << "a route's line starts with a dash";
                EXPECT_TRUE(w.text == QStringLiteral("–") || w.text == QStringLiteral("—") || w.text.toInt() > 0)
                    << w.text.toStdString();
                lastTop = w.top;
            }
            EXPECT_FALSE(w.text == QStringLiteral("нет") && w.left < twice - 1) << "«нет» stands under the last head";
            EXPECT_FALSE(w.text == QStringLiteral("связаны,") && (w.left < answer - 1 || w.left >= example - 1));
        }
    }
    for (const WorksheetVariant& variant : variants)
        for (const WorksheetExercise& e : variant.exercises)
            EXPECT_EQ(QString::fromStdString(ReasonBesideVerdict(e.analysis))
                          .contains(QString::fromStdString(VerdictPhrase(e.analysis))),
                      false);
}

// Directed variants of count exercises as the set makes them, answered
// along the arrows, with the arcs their closed walks repeat.
std::vector<WorksheetVariant> directedVariants(int count, int perVariant, unsigned seed, int low, int high,
                                               std::optional<Verdict> verdict)
{
    std::vector<WorksheetVariant> variants;
    const ExerciseVariants drawn = GenerateVariants(count, perVariant, seed, low, high, verdict, Direction::Directed);
    for (std::size_t k = 0; k < drawn.variants.size(); ++k) {
        variants.push_back({static_cast<int>(k) + 1, {}});
        for (const Exercise& exercise : drawn.variants[k]) {
            WorksheetExercise e;
            e.n = exercise.n;
            e.edges = exercise.edges;
            e.direction = Direction::Directed;
            e.analysis = AnalyzeArcs(e.n, e.edges);
            if (e.analysis.eulerize)
                e.repeat = e.analysis.eulerize->repeat;
            variants.back().exercises.push_back(e);
        }
    }
    return variants;
}

// A directed variant asks for walks along the arrows, with arrows in the
// example, and its key answers so: the reason in and out, the example and
// the arcs walked twice written with arrows.
TEST_F(WorksheetPdf, DirectedVariantsAskAndAnswerAlongTheArrows)
{
    variants = directedVariants(2, 6, 21, 9, 12, std::nullopt);
    writeBoth();
    const QStringList sheets = pageTexts(worksheet);
    ASSERT_FALSE(sheets.isEmpty());
    EXPECT_TRUE(sheets[0].startsWith(QStringLiteral("Эйлеровы циклы и пути Вариант 1 Фамилия, имя: Класс: Дата: ") +
                                     QString::fromUtf8(kArcInstruction)))
        << sheets[0].left(300).toStdString();
    const QString keyText = pageTexts(key).join(QLatin1Char(' '));
    int arrows = 0, twice = 0;
    for (const WorksheetVariant& variant : variants)
        for (std::size_t i = 0; i < variant.exercises.size(); ++i) {
            const WorksheetExercise& e = variant.exercises[i];
            const QString row = keyRowText(static_cast<int>(i) + 1, e);
            EXPECT_TRUE(keyText.contains(row + QLatin1Char(' '))) << row.toStdString();
            arrows += row.contains(QStringLiteral(" → "));
            if (e.repeat && !e.repeat->empty())
                twice +=
                    row.contains(QStringLiteral(" %1 → %2").arg(e.repeat->back().first).arg(e.repeat->back().second));
            // In and out are said of a graph in one piece; two balanced pieces are said as pieces.
            EXPECT_EQ(row.contains(QStringLiteral(" входит ")), e.analysis.components.size() == 1) << row.toStdString();
        }
    EXPECT_GT(arrows, 0);
    EXPECT_GT(twice, 0) << "some digraph has arcs to walk again";
}

// A key's row whose graph stands across it never runs past its page: a
// long route along the arrows (arrows take more room than dashes) and a
// graph of 80 to 99 vertices still end above the page's number, the
// picture set smaller to fit what the row's texts leave of the page.
TEST_F(WorksheetPdf, AKeyRowAcrossItsPageEndsAboveItsNumber)
{
    variants = directedVariants(2, 2, 3, 80, 99, Verdict::Cycle);
    WriteAnswerKeyPdf(localPath(key), variants);
    for (const std::vector<Word>& page : pageWords(key)) {
        const auto footer = std::find_if(page.begin(), page.end(), [](const Word& w) { return w.text == "стр."; });
        ASSERT_NE(footer, page.end());
        for (const Word& w : page)
            EXPECT_TRUE(w.top + w.height < footer->top - 1 || std::abs(w.top - footer->top) < 1)
                << w.text.toStdString() << " at " << w.top << ", the page's number at " << footer->top;
    }
}

// Each arc of a directed picture has a filled head just outside the circle
// it enters and none at the circle it leaves: across the arc, the dark run
// beside the head is many times the line's.
TEST(ArcPicture, EachArcHeadsIntoTheCircleItEnters)
{
    const GraphLayout layout = LayoutOf({{1, 1}, {11, 1}, {6, 8}});
    const std::vector<Edge> arcs = {{1, 2}, {2, 3}, {3, 1}};
    constexpr double unit = 20;
    for (const Direction direction : {Direction::Directed, Direction::Undirected}) {
        QImage image(static_cast<int>(layout.width * unit), static_cast<int>(layout.height * unit),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawLaidOutGraph(painter, layout, arcs, QRectF(0, 0, image.width(), image.height()), unit, direction);
        painter.end();
        // Dark pixels across the arc from a to b, `back` radii from b's centre.
        const auto across = [&](int a, int b, double back) {
            const LayoutPoint p = layout.at[static_cast<std::size_t>(a - 1)],
                              q = layout.at[static_cast<std::size_t>(b - 1)];
            const double length = std::hypot(q.x - p.x, q.y - p.y);
            const double ux = (q.x - p.x) / length, uy = (q.y - p.y) / length;
            int count = 0;
            for (double t = -1; t <= 1; t += 0.05) {
                const double x = (q.x - ux * back - uy * t) * unit, y = (q.y - uy * back + ux * t) * unit;
                count += dark(image, static_cast<int>(x), static_cast<int>(y));
            }
            return count;
        };
        for (const auto& [a, b] : arcs) {
            const int head = across(a, b, 1.6), tail = across(b, a, 1.6);
            EXPECT_LE(tail, 3) << a << " → " << b;
            if (direction == Direction::Directed)
                EXPECT_GE(head, 3 * std::max(tail, 1)) << a << " → " << b;
            else
                EXPECT_LE(head, 3) << a << " – " << b;
        }
    }
}

// Run only as the child of SameBytesInEveryProcess: writes both PDFs into the
// folder it is given.
TEST_F(WorksheetPdf, ChildWritesIntoTheFolderGiven)
{
    const QByteArray folder = qgetenv("GRAFOKHOD_WORKSHEET_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by SameBytesInEveryProcess";
    worksheet = QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("worksheet.pdf"));
    key = QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("key.pdf"));
    writeBoth();
}

// Qt hashes with a seed of each process's own and stamps the time: neither
// may reach the bytes.
TEST_F(WorksheetPdf, SameBytesInEveryProcess)
{
    writeBoth();
    const std::string sheetBytes = bytesOf(worksheet);
    const std::string keyBytes = bytesOf(key);
    EXPECT_EQ(sheetBytes.find("CreationDate"), std::string::npos);
    EXPECT_EQ(keyBytes.find("CreationDate"), std::string::npos);
    writeBoth();
    EXPECT_EQ(bytesOf(worksheet), sheetBytes);
    EXPECT_EQ(bytesOf(key), keyBytes);

    // Three processes, each with a seed of its own: a document whose font
    // objects follow a hash's order differs from this one in most of them.
    for (int run = 1; run <= 3; ++run) {
        const QDir other(dir.filePath(QStringLiteral("other%1").arg(run)));
        ASSERT_TRUE(QDir().mkpath(other.path()));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GRAFOKHOD_WORKSHEET_FOLDER"), other.path());
        // The child runs its one test whichever shard of the suite this is.
        env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=WorksheetPdf.ChildWritesIntoTheFolderGiven")});
        ASSERT_TRUE(child.waitForFinished(120000));
        ASSERT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
        EXPECT_EQ(bytesOf(other.filePath(QStringLiteral("worksheet.pdf"))), sheetBytes) << "run " << run;
        EXPECT_EQ(bytesOf(other.filePath(QStringLiteral("key.pdf"))), keyBytes) << "run " << run;
    }
}

// ---- Bad input -----------------------------------------------------------------

struct BadVariantsRow {
    const char* name;
    void (*spoil)(std::vector<WorksheetVariant>&);
};

class WorksheetRefuses : public WorksheetPdf, public testing::WithParamInterface<BadVariantsRow> { };

TEST_P(WorksheetRefuses, BeforeTouchingEitherFile)
{
    GetParam().spoil(variants);
    WriteFileSafely(localPath(worksheet), "old sheet");
    WriteFileSafely(localPath(key), "old key");
    EXPECT_THROW(WriteWorksheetPdf(localPath(worksheet), variants), std::invalid_argument);
    EXPECT_THROW(WriteAnswerKeyPdf(localPath(key), variants), std::invalid_argument);
    EXPECT_EQ(bytesOf(worksheet), "old sheet");
    EXPECT_EQ(bytesOf(key), "old key");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WorksheetRefuses,
    testing::Values(
        BadVariantsRow{"NoVariants", [](std::vector<WorksheetVariant>& v) { v.clear(); }},
        BadVariantsRow{"NoVertex", [](std::vector<WorksheetVariant>& v) { v[2].exercises[3].n = 0; }},
        BadVariantsRow{"TooManyVertices", [](std::vector<WorksheetVariant>& v) { v[0].exercises[0].n = 101; }},
        BadVariantsRow{"PositionMissing",
                       [](std::vector<WorksheetVariant>& v) { v[1].exercises[1].positions.pop_back(); }},
        BadVariantsRow{"PositionFarOut",
                       [](std::vector<WorksheetVariant>& v) { v[1].exercises[0].positions[2].X = -2147483647 - 1; }},
        BadVariantsRow{"EdgeEndBeyondN",
                       [](std::vector<WorksheetVariant>& v) {
                           v[0].exercises[2].edges.push_back({1, v[0].exercises[2].n + 1});
                       }},
        BadVariantsRow{"EdgeEndZero",
                       [](std::vector<WorksheetVariant>& v) {
                           v[0].exercises[1].edges.push_back({0, 1});
                       }}),
    [](const testing::TestParamInfo<BadVariantsRow>& info) { return std::string(info.param.name); });

TEST_F(WorksheetPdf, FolderMissingThrowsInOutError)
{
    const std::string missing = localPath(dir.filePath(QStringLiteral("missing/worksheet.pdf")));
    EXPECT_THROW(WriteWorksheetPdf(missing, variants), InOutError);
    EXPECT_THROW(WriteAnswerKeyPdf(missing, variants), InOutError);
}

// ---- The creation date ---------------------------------------------------------

// A PDF laid out as Qt lays one out: the document information first (with
// the entry given in the middle of it), the cross-reference table, startxref.
std::string pdfWithInformation(const std::string& entry)
{
    const std::vector<std::string> objects = {"<<\n/Title (T)\n" + entry + "\n/Creator (C)\n>>",
                                              "<<\n/Type /Catalog\n/Pages 3 0 R\n>>",
                                              "<<\n/Type /Pages\n/Kids [ ]\n/Count 0\n>>"};
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t table = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    return pdf + "trailer\n<<\n/Size 4\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" + std::to_string(table) +
           "\n%%EOF\n";
}

struct StampRow {
    const char* name;
    const char* entry;
};

class CreationDate : public testing::TestWithParam<StampRow> { };

TEST_P(CreationDate, IsCutOutWithTheOffsetsMovedBack)
{
    const std::string stamped = pdfWithInformation(GetParam().entry);
    const std::string cut = PdfWithoutCreationDate(stamped);
    EXPECT_EQ(cut, pdfWithInformation(""));
    expectCrossReferencesHold(stamped);
    expectCrossReferencesHold(cut);
}

INSTANTIATE_TEST_SUITE_P(Rows, CreationDate,
                         testing::Values(StampRow{"Utc", "/CreationDate (D:20240102030405Z)"},
                                         StampRow{"East", "/CreationDate (D:20240102030405+03'00')"},
                                         StampRow{"West", "/CreationDate (D:20241231235959-09'30')"},
                                         StampRow{"NoStamp", ""}),
                         [](const testing::TestParamInfo<StampRow>& info) { return std::string(info.param.name); });

TEST(CreationDateUnreadable, ThrowsInOutError)
{
    const std::string stamped = pdfWithInformation("/CreationDate (D:20240102030405Z)");
    std::string noTable = stamped;
    noTable.replace(noTable.find("xref\n0 4"), 4, "xrex");
    EXPECT_THROW(PdfWithoutCreationDate(noTable), InOutError);
    std::string wrongStart = stamped;
    wrongStart.insert(wrongStart.rfind("\n%%EOF"), "0");
    EXPECT_THROW(PdfWithoutCreationDate(wrongStart), InOutError);
    std::string unclosed = stamped;
    unclosed.erase(unclosed.find("Z)") + 1, 1);
    EXPECT_THROW(PdfWithoutCreationDate(unclosed), InOutError);
}

}  // namespace
}  // namespace grafokhod

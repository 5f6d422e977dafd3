#include "cli/worksheet.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "drawing/draw.h"
#include "editing/layout.h"
#include "files/gph_file.h"
#include "model/convert.h"
#include "model/errors.h"
#include "render/graph_picture.h"
#include "render/painter_canvas.h"
#include "wording/analysis_text.h"

namespace grafokhod {

namespace {

constexpr const char* kQuestion =
    "Есть ли в графе эйлеров цикл или эйлеров путь? Если есть — запишите его; если нет — объясните почему.";
constexpr const char* kPdfNotWritten = "Не удалось создать PDF";
constexpr const char* kPdfNotRead = "Не удалось разобрать PDF";

// Device units per inch of the PDF pages: fine enough that the graphs'
// coordinates lose nothing, whatever they are scaled to.
constexpr int kDotsPerInch = 600;
constexpr double kPageMarginMm = 15;

// Text sizes, in points.
constexpr double kTitleSize = 18;
constexpr double kHeadingSize = 14;
constexpr double kTextSize = 11;

// The room around the vertices' centres on a drawn graph, in surface pixels:
// a circle's radius and a margin.
constexpr int kVertexRoom = 10 + 8;

// The largest coordinate a vertex position may have, either way, so that
// the box around the positions is measured without overflow.
constexpr int kFarthestPosition = 1000000;

// Millimetres in the pages' device units.
double mm(double millimetres)
{
    return millimetres * kDotsPerInch / 25.4;
}

QString toQString(const std::string& text)
{
    return QString::fromStdString(text);
}

// A PDF drawn into memory: A4 pages, the painter's origin at the top left of
// the body within the margins.
class PdfPages {
public:
    explicit PdfPages(const QString& title) : buffer_(&bytes_), writer_(&buffer_)
    {
        writer_.setTitle(title);
        writer_.setCreator(QStringLiteral("grafokhod"));
        writer_.setResolution(kDotsPerInch);
        const QMarginsF margins(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm);
        const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
        if (!buffer_.open(QIODevice::WriteOnly) || !writer_.setPageLayout(layout) || !painter_.begin(&writer_))
            throw InOutError(kPdfNotWritten, 0);
    }

    QPainter& Painter() { return painter_; }
    double Width() const { return writer_.width(); }
    double Height() const { return writer_.height(); }

    void NewPage()
    {
        if (!writer_.newPage())
            throw InOutError(kPdfNotWritten, 0);
    }

    // The finished document, without its creation date.
    std::string Finish()
    {
        if (!painter_.end())
            throw InOutError(kPdfNotWritten, 0);
        buffer_.close();
        return PdfWithoutCreationDate(bytes_.toStdString());
    }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    QPdfWriter writer_;
    QPainter painter_;
};

void setPrintFont(QPainter& painter, double points)
{
    QFont font = PrintFont();
    font.setPointSizeF(points);
    painter.setFont(font);
}

// The lines text takes at width in the painter's font: broken at spaces and
// line feeds only, so that an edge's name such as "2–3" is never split at
// its dash as Qt's own wrapping would.
QStringList wrappedLines(const QPainter& painter, double width, const QString& text)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double space = metrics.horizontalAdvance(QLatin1Char(' '));
    QStringList lines;
    for (const QString& hardLine : text.split(QLatin1Char('\n'))) {
        QString line;
        double lineWidth = 0;
        for (const QString& word : hardLine.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const double wordWidth = metrics.horizontalAdvance(word);
            if (!line.isEmpty() && lineWidth + space + wordWidth > width) {
                lines << line;
                line.clear();
            }
            lineWidth = line.isEmpty() ? wordWidth : lineWidth + space + wordWidth;
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << line;
    }
    return lines;
}

// The height text takes wrapped to width at the size in points.
double paragraphHeight(QPainter& painter, double width, const QString& text, double points)
{
    setPrintFont(painter, points);
    const QFontMetricsF metrics(painter.font(), painter.device());
    return metrics.lineSpacing() * wrappedLines(painter, width, text).size();
}

// Draws text wrapped to width from topLeft; the height it took.
double drawParagraph(QPainter& painter, QPointF topLeft, double width, const QString& text, double points)
{
    setPrintFont(painter, points);
    const QFontMetricsF metrics(painter.font(), painter.device());
    double baseline = topLeft.y() + metrics.ascent();
    for (const QString& line : wrappedLines(painter, width, text)) {
        painter.drawText(QPointF(topLeft.x(), baseline), line);
        baseline += metrics.lineSpacing();
    }
    return baseline - metrics.ascent() - topLeft.y();
}

void checkExercise(const WorksheetExercise& exercise)
{
    if (exercise.n < 1 || exercise.n > kMaxVertices)
        throw std::invalid_argument("vertex count outside 1..100");
    if (!exercise.positions.empty() && exercise.positions.size() != static_cast<std::size_t>(exercise.n))
        throw std::invalid_argument("positions do not match the vertex count");
    for (const TVertex& at : exercise.positions)
        if (std::max(at.X, at.Y) > kFarthestPosition || std::min(at.X, at.Y) < -kFarthestPosition)
            throw std::invalid_argument("a position too far out");
    for (const auto& [from, to] : exercise.edges)
        if (std::min(from, to) < 1 || std::max(from, to) > exercise.n)
            throw std::invalid_argument("an edge end outside 1..n");
}

void checkVariants(const std::vector<WorksheetVariant>& variants)
{
    if (variants.empty())
        throw std::invalid_argument("no variants");
    for (const WorksheetVariant& variant : variants)
        for (const WorksheetExercise& exercise : variant.exercises)
            checkExercise(exercise);
}

// The room a vertex circle's radius stands for in positions given in surface pixels.
constexpr double kPositionRadius = 10;

// Where the exercise's vertices stand: the positions given, the layout
// given, or LayOutGraph's.
GraphLayout exerciseLayout(const WorksheetExercise& exercise)
{
    if (!exercise.positions.empty()) {
        std::vector<LayoutPoint> centres;
        for (const TVertex& at : exercise.positions)
            centres.push_back({at.X / kPositionRadius, at.Y / kPositionRadius});
        return LayoutOf(centres);
    }
    if (!exercise.layout.at.empty())
        return exercise.layout;
    return LayOutGraph(exercise.n, exercise.edges);
}

// The frame of a graph's picture: wider with more vertices, up to most.
double frameWidth(int vertices, double most)
{
    return std::min(most, mm(40 + 4.5 * vertices));
}

// The largest circle radius on paper.
constexpr double kLargestRadiusMm = 4;

// ---- The worksheet -----------------------------------------------------------

// The page's head: the title at the left, the line for the pupil's name at
// the right. The height it takes.
double drawPageHead(QPainter& painter, double width, const QString& title)
{
    setPrintFont(painter, kTitleSize);
    const QFontMetricsF titleMetrics(painter.font(), painter.device());
    const double baseline = titleMetrics.ascent();
    painter.drawText(QPointF(0, baseline), title);
    setPrintFont(painter, kTextSize);
    const QString label = QStringLiteral("Фамилия, имя:");
    const double labelLeft = width - mm(95);
    painter.drawText(QPointF(labelLeft, baseline), label);
    const double ruleLeft = labelLeft + QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(label) + mm(2);
    painter.setPen(QPen(Qt::black, mm(0.25)));
    painter.drawLine(QPointF(ruleLeft, baseline + mm(1)), QPointF(width, baseline + mm(1)));
    return titleMetrics.height() + mm(5);
}

// Ruled lines to answer on, across box, one every 9 mm below its top.
void drawAnswerRules(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), mm(0.2)));
    for (double y = box.top() + mm(9); y <= box.bottom(); y += mm(9))
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    painter.restore();
}

// One exercise in the band of the page from top, height high: the numbered
// question, then the graph in a square at the left and the answer's lines at
// its right.
void drawExercise(QPainter& painter, QRectF band, int number, const WorksheetExercise& exercise)
{
    // A line of its own for each of the question's two sentences.
    QString question = QStringLiteral("Задание %1. ").arg(number) + QString::fromUtf8(kQuestion);
    question.replace(QStringLiteral("? "), QStringLiteral("?\n"));
    const double questionHeight = drawParagraph(painter, band.topLeft(), band.width(), question, kTextSize);
    const double graphTop = band.top() + questionHeight + mm(3);
    const double side = std::max(0.0, band.bottom() - mm(7) - graphTop);
    const double width = frameWidth(exercise.n, band.width() * 0.62);
    DrawLaidOutGraph(painter, exerciseLayout(exercise), exercise.edges, QRectF(band.left(), graphTop, width, side),
                     mm(kLargestRadiusMm));
    const double rulesLeft = band.left() + width + mm(8);
    drawAnswerRules(painter, QRectF(rulesLeft, graphTop, band.right() - rulesLeft, side));
}

// The variant over the fewest pages that hold kWorksheetExercisesPerPage
// each, the exercises spread evenly (the first pages take one more), every
// exercise in a band of the same height.
void drawWorksheetVariant(PdfPages& pages, const WorksheetVariant& variant, bool firstPage)
{
    const std::size_t count = variant.exercises.size();
    const std::size_t perPage = kWorksheetExercisesPerPage;
    const std::size_t pageCount = std::max<std::size_t>(1, (count + perPage - 1) / perPage);
    std::size_t next = 0;
    for (std::size_t page = 0; page < pageCount; ++page) {
        if (!firstPage || page > 0)
            pages.NewPage();
        QString title = QStringLiteral("Вариант %1").arg(variant.number);
        if (page > 0)
            title += QStringLiteral(" (продолжение)");
        const double headHeight = drawPageHead(pages.Painter(), pages.Width(), title);
        const double bandHeight = (pages.Height() - headHeight) / perPage;
        const std::size_t onPage = count / pageCount + (page < count % pageCount ? 1 : 0);
        for (std::size_t slot = 0; slot < onPage; ++slot, ++next) {
            const QRectF band(0, headHeight + bandHeight * static_cast<double>(slot), pages.Width(), bandHeight);
            drawExercise(pages.Painter(), band, static_cast<int>(next) + 1, variant.exercises[next]);
        }
    }
}

// ---- The answer key ------------------------------------------------------------

// "по ребру 2–3" or "по рёбрам 2–3, 3–4 и 4–5".
QString edgesWalkedAgain(const std::vector<Edge>& repeat)
{
    QString names;
    for (std::size_t i = 0; i < repeat.size(); ++i) {
        if (i > 0)
            names += i + 1 == repeat.size() ? QStringLiteral(" и ") : QStringLiteral(", ");
        names += toQString(EdgeName(repeat[i].first, repeat[i].second));
    }
    return (repeat.size() == 1 ? QStringLiteral("по ребру ") : QStringLiteral("по рёбрам ")) + names;
}

// The answer's paragraphs: the verdict, the reason, the example, the edges to
// walk again.
QStringList answerParagraphs(int number, const WorksheetExercise& exercise)
{
    const Analysis& a = exercise.analysis;
    QString verdict = toQString(VerdictPhrase(a));
    if (!verdict.isEmpty())
        verdict[0] = verdict[0].toUpper();
    QStringList paragraphs{QStringLiteral("Задание %1. ").arg(number) + verdict + QStringLiteral(".")};
    paragraphs << QStringLiteral("Почему: ") + toQString(ReasonText(a));
    if (!a.example.empty())
        paragraphs << QStringLiteral("Пример: ") + toQString(JoinedNumbers(a.example, " – "));
    if (a.verdict != Verdict::Cycle && exercise.repeat && !exercise.repeat->empty())
        paragraphs << QStringLiteral("Чтобы обойти все рёбра и вернуться, придётся пройти ещё раз ") +
                          edgesWalkedAgain(*exercise.repeat) + QStringLiteral(".");
    return paragraphs;
}

constexpr double kAnswerIndentMm = 6;

double answerHeight(QPainter& painter, double width, const QStringList& paragraphs)
{
    double height = 0;
    for (int i = 0; i < paragraphs.size(); ++i)
        height += paragraphHeight(painter, width - (i > 0 ? mm(kAnswerIndentMm) : 0), paragraphs[i], kTextSize);
    return height;
}

double drawAnswer(QPainter& painter, double top, double width, const QStringList& paragraphs)
{
    double y = top;
    for (int i = 0; i < paragraphs.size(); ++i) {
        const double indent = i > 0 ? mm(kAnswerIndentMm) : 0;
        y += drawParagraph(painter, QPointF(indent, y), width - indent, paragraphs[i], kTextSize);
    }
    return y - top;
}

// The variant's answers from y down under its heading, on a new page where
// the heading with the first answer, or an answer, would not fit; a page it
// goes on to starts with the heading marked as continued. y ends below them.
void drawKeyVariant(PdfPages& pages, double& y, const WorksheetVariant& variant)
{
    QPainter& painter = pages.Painter();
    const double width = pages.Width();
    std::vector<QStringList> answers;
    std::vector<double> heights;
    for (std::size_t i = 0; i < variant.exercises.size(); ++i) {
        answers.push_back(answerParagraphs(static_cast<int>(i) + 1, variant.exercises[i]));
        heights.push_back(answerHeight(painter, width, answers.back()));
    }
    const QString heading = QStringLiteral("Вариант %1 — ответы").arg(variant.number);
    const auto drawHeading = [&](const QString& text) {
        y += drawParagraph(painter, QPointF(0, y), width, text, kHeadingSize) + mm(2);
    };
    const auto startsPage = [&](double needed) {
        const bool starts = y > 0 && y + needed > pages.Height();
        if (starts) {
            pages.NewPage();
            y = 0;
        }
        return starts;
    };
    startsPage(paragraphHeight(painter, width, heading, kHeadingSize) + mm(2) + (heights.empty() ? 0 : heights[0]));
    drawHeading(heading);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (i > 0 && startsPage(heights[i]))
            drawHeading(heading + QStringLiteral(" (продолжение)"));
        y += drawAnswer(painter, y, width, answers[i]) + mm(3);
    }
    y += mm(5);
}

// ---- The creation date ---------------------------------------------------------

constexpr std::size_t kXrefEntrySize = 20;  // "0000000015 00000 n \n"

// Moves back by cut every in-use offset above from in the cross-reference
// table at table ("xref", one section "0 N", N entries) and the "startxref"
// after it, which pointed at table + cut.
void moveOffsetsBack(std::string& pdf, std::size_t table, std::size_t from, std::size_t cut)
{
    std::size_t first = 0, count = 0;
    int header = 0;
    if (std::sscanf(pdf.c_str() + table, "xref %zu %zu %n", &first, &count, &header) != 2 || first != 0 ||
        count > (pdf.size() - table) / kXrefEntrySize)
        throw InOutError(kPdfNotRead, 0);
    const std::size_t entries = table + static_cast<std::size_t>(header);
    if (entries + count * kXrefEntrySize > pdf.size())
        throw InOutError(kPdfNotRead, 0);
    for (std::size_t i = 0; i < count; ++i) {
        // "oooooooooo ggggg k": ten digits of offset, the generation, the kind.
        char* entry = pdf.data() + entries + i * kXrefEntrySize;
        if (!std::all_of(entry, entry + 10, [](char c) { return c >= '0' && c <= '9'; }) || entry[10] != ' ')
            throw InOutError(kPdfNotRead, 0);
        const std::size_t offset = std::strtoull(entry, nullptr, 10);
        if (entry[17] == 'n' && offset > from) {
            char digits[16];
            std::snprintf(digits, sizeof digits, "%010zu", offset - cut);
            std::copy(digits, digits + 10, entry);
        }
    }
    const std::size_t mark = pdf.find("startxref", entries + count * kXrefEntrySize);
    std::size_t pointed = 0;
    int skipped = 0, end = 0;
    if (mark == std::string::npos ||
        std::sscanf(pdf.c_str() + mark, "startxref %n%zu%n", &skipped, &pointed, &end) != 1 || pointed != table + cut)
        throw InOutError(kPdfNotRead, 0);
    pdf.replace(mark + static_cast<std::size_t>(skipped), static_cast<std::size_t>(end - skipped),
                std::to_string(table));
}

}  // namespace

std::string PdfWithoutCreationDate(std::string pdf)
{
    // The document information is the first object Qt writes.
    const std::string key = "/CreationDate (";
    const std::size_t infoEnd = pdf.find("endobj");
    const std::size_t start = pdf.rfind(key, infoEnd);
    if (infoEnd == std::string::npos || start == std::string::npos)
        return pdf;
    // The date's characters (D:YYYYMMDDHHmmSS, then Z or the offset +HH'mm') up to the closing bracket.
    const std::size_t close = pdf.find_first_not_of("D:0123456789Z+-'", start + key.size());
    const std::size_t table = pdf.rfind("\nxref");
    if (close == std::string::npos || pdf[close] != ')' || close > infoEnd || table == std::string::npos ||
        table < infoEnd)
        throw InOutError(kPdfNotRead, 0);
    const std::size_t cut = close + 1 - start;
    pdf.erase(start, cut);
    moveOffsetsBack(pdf, table + 1 - cut, start, cut);
    return pdf;
}

void WriteWorksheetPdf(const std::string& path, const std::vector<WorksheetVariant>& variants)
{
    checkVariants(variants);
    PdfPages pages(QStringLiteral("Рабочие листы"));
    for (std::size_t i = 0; i < variants.size(); ++i)
        drawWorksheetVariant(pages, variants[i], i == 0);
    WriteFileSafely(path, pages.Finish());
}

void WriteAnswerKeyPdf(const std::string& path, const std::vector<WorksheetVariant>& variants)
{
    checkVariants(variants);
    PdfPages pages(QStringLiteral("Ответы"));
    double y = 0;
    for (const WorksheetVariant& variant : variants)
        drawKeyVariant(pages, y, variant);
    WriteFileSafely(path, pages.Finish());
}

}  // namespace grafokhod

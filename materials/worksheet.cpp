#include "materials/worksheet.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

#include "files/gph_file.h"
#include "model/convert.h"
#include "render/graph_picture.h"
#include "render/page_text.h"
#include "render/pdf_document.h"
#include "wording/analysis_text.h"
#include "wording/material_text.h"

namespace grafokhod {

namespace {

constexpr const char* kInstruction =
    "Выясните для каждого графа, есть ли в нём эйлеров цикл или эйлеров путь. Если есть, запишите его номерами "
    "вершин через тире, например: 1 – 2 – 3 – 1. Если нет, объясните почему.";

// Text sizes, in points.
constexpr double kTitleSize = 18;
constexpr double kHeadingSize = 14;
constexpr double kTextSize = 11;
constexpr double kTableSize = 9;
constexpr double kFooterSize = 9;

// The room kept at the foot of every page for its number.
constexpr double kFooterMm = 8;

// The largest coordinate a vertex position may have, either way, so that
// the box around the positions is measured without overflow.
constexpr int kFarthestPosition = 1000000;

// The room a vertex circle's radius stands for in positions given in surface pixels.
constexpr double kPositionRadius = 10;

double mm(double millimetres)
{
    return PageMm(millimetres);
}

QString toQString(const std::string& text)
{
    return QString::fromStdString(text);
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
    return exercise.direction == Direction::Directed ? LayOutArcs(exercise.n, exercise.edges)
                                                     : LayOutGraph(exercise.n, exercise.edges);
}

// The largest unit (painter units per circle radius) at which the layout
// fits width × height; most for a layout with nothing to draw.
double fittingUnit(const GraphLayout& layout, double width, double height, double most)
{
    if (layout.width <= 0 || layout.height <= 0)
        return most;
    return std::min({most, width / layout.width, height / layout.height});
}

// The size the layout takes at unit.
QSizeF pictureSize(const GraphLayout& layout, double unit)
{
    return QSizeF(layout.width * unit, layout.height * unit);
}

// "стр. k из N" centred at the foot of the page.
void drawPageNumber(PdfDocument& pages, int page, int count)
{
    QPainter& painter = pages.Painter();
    SetPrintFont(painter, kFooterSize);
    const QRectF foot(0, pages.Height() - mm(kFooterMm), pages.Width(), mm(kFooterMm));
    painter.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("стр. %1 из %2").arg(page).arg(count));
}

// Fills pages greedily with items of the heights given, in order, never
// splitting one: the first page has firstRoom, each further one otherRoom.
// The items of each page, by index; at least one page.
std::vector<std::vector<std::size_t>> flowOverPages(const std::vector<double>& heights, double firstRoom,
                                                    double otherRoom)
{
    std::vector<std::vector<std::size_t>> pages(1);
    double used = 0, room = firstRoom;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        if (!pages.back().empty() && used + heights[i] > room) {
            pages.emplace_back();
            used = 0;
            room = otherRoom;
        }
        pages.back().push_back(i);
        used += heights[i];
    }
    return pages;
}

// ---- The worksheet -----------------------------------------------------------

// A graph's circle radius on the worksheet, the same in every graph (6 mm
// circles hold two-digit numbers at about 9 pt): smaller only for a graph
// that would not fit the page at it.
constexpr double kSheetRadiusMm = 3;

// Answer lines beside the graphs are at least this long, this far right of them.
constexpr double kLeastRuleLengthMm = 60;
constexpr double kRulesGapMm = 8;

// Answer lines: one every kRuleSpacingMm, at least kLeastRules beside a graph.
constexpr double kRuleSpacingMm = 9;
constexpr int kLeastRules = 4;
constexpr double kExerciseGapMm = 6;

// The labels of the first page's lines to fill in, each with its share of
// the room left for the lines.
struct FillIn {
    const char* label;
    double share;
};
constexpr FillIn kFillIns[] = {{"Фамилия, имя:", 0.55}, {"Класс:", 0.15}, {"Дата:", 0.3}};

// The title at the left and "Вариант k" at the right, on one baseline, the
// title wrapped before the variant's number; the height they take.
double drawTitleRow(QPainter& painter, double width, const QString& title, const QString& variant, bool draw)
{
    SetPrintFont(painter, kTitleSize, true);
    const double titleAscent = QFontMetricsF(painter.font(), painter.device()).ascent();
    SetPrintFont(painter, kHeadingSize, true);
    const double variantWidth = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(variant);
    const double titleWidth = std::max(mm(20), width - variantWidth - mm(8));
    // Anyone's title: a word too long for its column is cut rather than run through the variant's number.
    if (!draw)
        return ParagraphHeight(painter, titleWidth, title, kTitleSize, true, LongWords::Cut);
    const double height = DrawParagraph(painter, QPointF(0, 0), titleWidth, title, kTitleSize, true, LongWords::Cut);
    SetPrintFont(painter, kHeadingSize, true);
    painter.drawText(QPointF(width - variantWidth, titleAscent), variant);
    return height;
}

// The lines for the name, the class and the date from top; the height they take.
double drawFillIns(QPainter& painter, double top, double width, bool draw)
{
    SetPrintFont(painter, kTextSize);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double gap = mm(2), between = mm(6);
    double labels = 0;
    for (const FillIn& fill : kFillIns)
        labels += metrics.horizontalAdvance(QString::fromUtf8(fill.label)) + gap;
    const double room = width - labels - between * (std::size(kFillIns) - 1);
    const double baseline = top + metrics.ascent() + mm(2);
    double x = 0;
    for (const FillIn& fill : kFillIns) {
        const QString label = QString::fromUtf8(fill.label);
        const double ruleLeft = x + metrics.horizontalAdvance(label) + gap;
        if (draw) {
            painter.drawText(QPointF(x, baseline), label);
            painter.setPen(QPen(Qt::black, mm(0.25)));
            painter.drawLine(QPointF(ruleLeft, baseline + mm(1)),
                             QPointF(ruleLeft + room * fill.share, baseline + mm(1)));
        }
        x = ruleLeft + room * fill.share + between;
    }
    return metrics.height() + mm(4);
}

// The head of a variant's first page (title, fill-ins, instruction) or of a
// further one ("Вариант k (продолжение)"), drawn or only measured; the
// height it takes with the gap below.
double drawSheetHead(PdfDocument& pages, const QString& title, const WorksheetVariant& variant, bool first, bool draw)
{
    QPainter& painter = pages.Painter();
    const double width = pages.Width();
    const QString name = QStringLiteral("Вариант %1").arg(variant.number);
    if (!first) {
        const QString text = name + QStringLiteral(" (продолжение)");
        return (draw ? DrawParagraph(painter, QPointF(0, 0), width, text, kHeadingSize, true)
                     : ParagraphHeight(painter, width, text, kHeadingSize, true)) +
               mm(5);
    }
    double y = drawTitleRow(painter, width, title, name, draw) + mm(3);
    y += drawFillIns(painter, y, width, draw) + mm(2);
    const bool arcs = !variant.exercises.empty() && variant.exercises.front().direction == Direction::Directed;
    const QString instruction = QString::fromUtf8(arcs ? kArcInstruction : kInstruction);
    y += draw ? DrawParagraph(painter, QPointF(0, y), width, instruction, kTextSize)
              : ParagraphHeight(painter, width, instruction, kTextSize);
    if (draw) {
        painter.setPen(QPen(Qt::black, mm(0.25)));
        painter.drawLine(QPointF(0, y + mm(2.5)), QPointF(width, y + mm(2.5)));
    }
    return y + mm(6);
}

// Ruled lines to answer on, across box, one every kRuleSpacingMm below its top.
void drawAnswerRules(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), mm(0.2)));
    for (double y = box.top() + mm(kRuleSpacingMm); y <= box.bottom() + 1; y += mm(kRuleSpacingMm))
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    painter.restore();
}

// How a variant's exercises stand. Its graphs are drawn at one unit
// (painter units per circle radius, kSheetRadiusMm), a graph too large for
// its frame at it as large as fits. The answer lines of every exercise
// start at rulesLeft and run to the right edge: beside the graphs when all
// of them fit there, else below each graph (rulesLeft 0) with the graphs
// as wide as the page, a big graph taking more height.
struct SheetPlan {
    std::vector<GraphLayout> layouts;
    double unit = mm(kSheetRadiusMm);
    QSizeF frame;  // the most a graph takes
    bool beside = true;
    double rulesLeft = 0;
    double heading = 0;  // the height of "Задание i" with the gap below
};

// Whether every layout fits frame at unit.
bool allFit(const std::vector<GraphLayout>& layouts, QSizeF frame, double unit)
{
    return std::all_of(layouts.begin(), layouts.end(), [&](const GraphLayout& layout) {
        return fittingUnit(layout, frame.width(), frame.height(), unit) >= unit;
    });
}

// The plan of a variant on pages width wide whose first page leaves room
// below its head.
SheetPlan sheetPlan(QPainter& painter, const WorksheetVariant& variant, double width, double room)
{
    SheetPlan plan;
    for (const WorksheetExercise& exercise : variant.exercises)
        plan.layouts.push_back(exerciseLayout(exercise));
    plan.heading = ParagraphHeight(painter, width, QStringLiteral("Задание 1"), kTextSize, true) + mm(2);
    const double tallest = room - plan.heading - mm(kExerciseGapMm);
    plan.frame = QSizeF(width - mm(kRulesGapMm + kLeastRuleLengthMm), tallest);
    if (allFit(plan.layouts, plan.frame, plan.unit)) {
        double widest = mm(20);
        for (const GraphLayout& layout : plan.layouts)
            widest = std::max(widest, pictureSize(layout, plan.unit).width());
        plan.rulesLeft = widest + mm(kRulesGapMm);
        return plan;
    }
    plan.beside = false;
    plan.frame = QSizeF(width, tallest - mm(kRuleSpacingMm * kLeastRules));
    return plan;
}

// The size exercise i's graph takes.
QSizeF sheetPicture(const SheetPlan& plan, std::size_t i)
{
    const GraphLayout& layout = plan.layouts[i];
    return pictureSize(layout, fittingUnit(layout, plan.frame.width(), plan.frame.height(), plan.unit));
}

// The height exercise i takes: its heading, its graph and the least answer
// lines (beside it: whichever is taller), and the gap below.
double exerciseHeight(const SheetPlan& plan, std::size_t i)
{
    const double picture = sheetPicture(plan, i).height(), rules = mm(kRuleSpacingMm * kLeastRules);
    return plan.heading + (plan.beside ? std::max(picture, rules) : picture + rules) + mm(kExerciseGapMm);
}

// Exercise i in band: "Задание i", then the graph at the left and the
// answer's lines from the plan's rulesLeft, beside the graph or below it,
// down to the band's foot.
void drawExercise(QPainter& painter, const QRectF& band, const WorksheetExercise& exercise, const SheetPlan& plan,
                  std::size_t i)
{
    const double top = band.top() + plan.heading;
    DrawParagraph(painter, band.topLeft(), band.width(), QStringLiteral("Задание %1").arg(i + 1), kTextSize, true);
    const QSizeF size = sheetPicture(plan, i);
    DrawLaidOutGraph(painter, plan.layouts[i], exercise.edges, QRectF(QPointF(band.left(), top), size), plan.unit,
                     exercise.direction);
    const double rulesTop = plan.beside ? top : top + size.height();
    const double rulesLeft = band.left() + plan.rulesLeft;
    drawAnswerRules(
        painter, QRectF(rulesLeft, rulesTop, band.right() - rulesLeft, band.bottom() - mm(kExerciseGapMm) - rulesTop));
}

// The exercises of one page from top, each band stretched alike so that the
// answer lines fill the page.
void drawSheetPage(PdfDocument& pages, double top, const std::vector<std::size_t>& onPage,
                   const WorksheetVariant& variant, const SheetPlan& plan, const std::vector<double>& heights)
{
    double used = 0;
    for (const std::size_t i : onPage)
        used += heights[i];
    const double room = pages.Height() - mm(kFooterMm) - top;
    const double stretch = onPage.empty() ? 0 : std::max(0.0, room - used) / static_cast<double>(onPage.size());
    double y = top;
    for (const std::size_t i : onPage) {
        const QRectF band(0, y, pages.Width(), heights[i] + stretch);
        drawExercise(pages.Painter(), band, variant.exercises[i], plan, i);
        y = band.bottom();
    }
}

// The variant from a new page (but for the document's first): its
// exercises flowed over the fewest pages, each page numbered within it.
void drawWorksheetVariant(PdfDocument& pages, const WorksheetVariant& variant, const QString& title, bool firstPage)
{
    const double body = pages.Height() - mm(kFooterMm);
    const double firstHead = drawSheetHead(pages, title, variant, true, false);
    const double otherHead = drawSheetHead(pages, title, variant, false, false);
    const SheetPlan plan = sheetPlan(pages.Painter(), variant, pages.Width(), body - firstHead);
    std::vector<double> heights;
    for (std::size_t i = 0; i < plan.layouts.size(); ++i)
        heights.push_back(exerciseHeight(plan, i));
    const auto flow = flowOverPages(heights, body - firstHead, body - otherHead);
    for (std::size_t page = 0; page < flow.size(); ++page) {
        if (!firstPage || page > 0)
            pages.NewPage();
        const double head = drawSheetHead(pages, title, variant, page == 0, true);
        drawSheetPage(pages, head, flow[page], variant, plan, heights);
        drawPageNumber(pages, static_cast<int>(page) + 1, static_cast<int>(flow.size()));
    }
}

// ---- The answer key ------------------------------------------------------------

// The key's table: its columns' heads and shares of the width (the first
// column grows for its pictures, up to kPictureColumnMostShare, and the
// others share the rest alike), the padding of a cell.
constexpr const char* kKeyColumns[] = {"Задание", "Ответ", "Пример",
                                       "Рёбра, пройденные дважды, чтобы вернуться в начало"};
constexpr double kKeyShares[] = {0.2, 0.3, 0.24, 0.26};
constexpr double kPictureColumnMostShare = 0.55;
constexpr double kCellPaddingMm = 1.5;

// Each thumbnail of a graph fits its own cell with circles of radius up to
// kThumbnailRadiusMm; the cell is made wide enough for kThumbnailLeastRadiusMm
// (4.5 mm circles, numbers of 7 pt) where the column's most allows. A graph
// too wide for that stands across its row, below the row's texts.
constexpr double kThumbnailRadiusMm = 2.5;
constexpr double kThumbnailLeastRadiusMm = 2.25;
constexpr double kThumbnailHeightMm = 120;
constexpr double kAcrossHeightMm = 160;  // a picture across its row

// A row's cells: the texts of the answer, the example and the edges walked
// twice; the verdict apart, for it is bold.
struct KeyRow {
    QString verdict;
    QString reason;
    QString example;
    QString twice;
};

KeyRow keyRow(const WorksheetExercise& exercise)
{
    const Analysis& a = exercise.analysis;
    KeyRow row;
    row.verdict = toQString(VerdictSentence(a));
    row.reason = toQString(ReasonBesideVerdict(a));
    const char* const between = exercise.direction == Direction::Directed ? " → " : " – ";
    row.example = a.example.empty() ? QStringLiteral("—") : toQString(JoinedNumbers(a.example, between));
    row.twice = toQString(TwiceToComeBackText(a, exercise.repeat ? *exercise.repeat : std::vector<Edge>{}));
    return row;
}

// The left edge and the width of each column, the cells' padding taken
// off, and the rules between them (the table's edges included).
struct KeyColumns {
    double left[std::size(kKeyShares)];
    double width[std::size(kKeyShares)];
    double rules[std::size(kKeyShares) + 1];
};

// The columns of a table width wide whose first column is first wide.
KeyColumns keyColumns(double width, double first)
{
    KeyColumns columns{};
    double x = 0;
    for (std::size_t c = 0; c < std::size(kKeyShares); ++c) {
        const double cell = c == 0 ? first : (width - first) * kKeyShares[c] / (1 - kKeyShares[0]);
        columns.rules[c] = x;
        columns.left[c] = x + mm(kCellPaddingMm);
        columns.width[c] = cell - 2 * mm(kCellPaddingMm);
        x += cell;
    }
    columns.rules[std::size(kKeyShares)] = width;
    return columns;
}

// The width a layout's thumbnail takes at circles of the least radius, its cell's padding included.
double leastPictureWidth(const GraphLayout& layout)
{
    return layout.width * mm(kThumbnailLeastRadiusMm) + 2 * mm(kCellPaddingMm);
}

// The first column's width for the layouts: its share, or wider so that
// every picture that fits within the most share gets circles of the least
// radius there.
double pictureColumnWidth(const std::vector<GraphLayout>& layouts, double width)
{
    const double most = width * kPictureColumnMostShare;
    double wanted = width * kKeyShares[0];
    for (const GraphLayout& layout : layouts)
        if (leastPictureWidth(layout) <= most)
            wanted = std::max(wanted, leastPictureWidth(layout));
    return wanted;
}

// Where a row stands from its top: its height with the padding, the corner
// of its picture, and where the rules between its columns end (the row's
// foot, or the foot of its texts when the picture is across the row).
struct RowPlace {
    double height = 0;
    QPointF picture;
    double rulesEnd = 0;
};

// The row's texts from top, drawn or only measured, and the place of its
// picture: under the number, or across the row (below) under its texts.
RowPlace drawKeyRow(QPainter& painter, const KeyColumns& columns, double top, int number, const KeyRow& row,
                    const QSizeF& thumbnail, bool below, bool draw)
{
    const auto text = [&](std::size_t column, double y, const QString& words, bool bold) {
        const QPointF at(columns.left[column], y);
        return draw ? DrawParagraph(painter, at, columns.width[column], words, kTableSize, bold)
                    : ParagraphHeight(painter, columns.width[column], words, kTableSize, bold);
    };
    const double y = top + mm(kCellPaddingMm);
    const double numberHeight = text(0, y, QString::number(number), true) + mm(1);
    const double answer = text(1, y, row.verdict, true);
    double texts = std::max(below ? numberHeight : numberHeight + thumbnail.height(),
                            answer + text(1, y + answer, row.reason, false));
    texts = std::max({texts, text(2, y, row.example, false), text(3, y, row.twice, false)});
    RowPlace place;
    if (!below) {
        place.height = texts + 2 * mm(kCellPaddingMm);
        place.picture = QPointF(columns.left[0], y + numberHeight);
        place.rulesEnd = top + place.height;
        return place;
    }
    place.rulesEnd = y + texts + mm(kCellPaddingMm);
    place.picture = QPointF(columns.left[0], place.rulesEnd + mm(kCellPaddingMm));
    place.height = place.picture.y() - top + thumbnail.height() + mm(kCellPaddingMm);
    return place;
}

// The table's head row from top, drawn or only measured; its height.
double drawKeyHead(QPainter& painter, const KeyColumns& columns, double top, bool draw)
{
    double tallest = 0;
    for (std::size_t c = 0; c < std::size(kKeyColumns); ++c) {
        const QPointF at(columns.left[c], top + mm(kCellPaddingMm));
        const QString head = QString::fromUtf8(kKeyColumns[c]);
        // A head whose longest word is wider than its column is set smaller, so that it stays inside its cell.
        const double size = FittingSize(painter, columns.width[c], head, kTableSize, true);
        tallest = std::max(tallest, draw ? DrawParagraph(painter, at, columns.width[c], head, size, true)
                                         : ParagraphHeight(painter, columns.width[c], head, size, true));
    }
    return tallest + 2 * mm(kCellPaddingMm);
}

// The grid of a table from top: a rule above every row and below the last,
// the table's edges, and in each row the rules between its columns down to
// rulesEnds[r] (a picture across its row has none beside it).
void drawKeyGrid(QPainter& painter, const KeyColumns& columns, const std::vector<double>& rowTops,
                 const std::vector<double>& rulesEnds)
{
    painter.save();
    painter.setPen(QPen(Qt::black, mm(0.2)));
    const double right = columns.rules[std::size(kKeyShares)];
    for (const double y : rowTops)
        painter.drawLine(QPointF(0, y), QPointF(right, y));
    for (const double x : {0.0, right})
        painter.drawLine(QPointF(x, rowTops.front()), QPointF(x, rowTops.back()));
    for (std::size_t r = 0; r < rulesEnds.size(); ++r) {
        if (rulesEnds[r] < rowTops[r + 1])
            painter.drawLine(QPointF(0, rulesEnds[r]), QPointF(right, rulesEnds[r]));
        for (std::size_t c = 1; c < std::size(kKeyShares); ++c)
            painter.drawLine(QPointF(columns.rules[c], rowTops[r]), QPointF(columns.rules[c], rulesEnds[r]));
    }
    painter.restore();
}

// A variant's key, measured: its table's columns, its rows, their pictures
// (each at a unit of its own) and heights, the height of its heading with
// the table's head.
struct KeyVariant {
    const WorksheetVariant* variant = nullptr;
    KeyColumns columns{};
    std::vector<KeyRow> rows;
    std::vector<GraphLayout> layouts;
    std::vector<bool> below;  // the picture across its row, below the texts
    std::vector<double> units;
    std::vector<double> heights;
    double head = 0;
};

// The size row i's picture takes.
QSizeF thumbnailSize(const KeyVariant& key, std::size_t i)
{
    return pictureSize(key.layouts[i], key.units[i]);
}

// The variant's table measured for pages width wide whose body is body
// tall: a picture across its row no taller than kAcrossHeightMm, nor than
// the room a page leaves it under the table's head and the row's texts, so
// that a row never runs past its page.
KeyVariant measureKeyVariant(QPainter& painter, double width, double body, const WorksheetVariant& variant)
{
    KeyVariant key;
    key.variant = &variant;
    for (const WorksheetExercise& exercise : variant.exercises)
        key.layouts.push_back(exerciseLayout(exercise));
    key.columns = keyColumns(width, pictureColumnWidth(key.layouts, width));
    key.head = ParagraphHeight(painter, width, QStringLiteral("Вариант"), kHeadingSize, true) + mm(2) +
               drawKeyHead(painter, key.columns, 0, false);
    for (std::size_t i = 0; i < variant.exercises.size(); ++i) {
        key.rows.push_back(keyRow(variant.exercises[i]));
        const bool below = leastPictureWidth(key.layouts[i]) > key.columns.width[0] + 2 * mm(kCellPaddingMm);
        const double room = below ? width - 2 * mm(kCellPaddingMm) : key.columns.width[0];
        double tallest = mm(kThumbnailHeightMm);
        if (below) {
            const double texts =
                drawKeyRow(painter, key.columns, 0, static_cast<int>(i) + 1, key.rows[i], QSizeF(), true, false).height;
            tallest = std::clamp(body - key.head - texts, mm(20), mm(kAcrossHeightMm));
        }
        key.below.push_back(below);
        key.units.push_back(fittingUnit(key.layouts[i], room, tallest, mm(kThumbnailRadiusMm)));
        key.heights.push_back(drawKeyRow(painter, key.columns, 0, static_cast<int>(i) + 1, key.rows[i],
                                         thumbnailSize(key, i), below, false)
                                  .height);
    }
    return key;
}

// A piece of a variant's table on a page: its rows first..end, and whether
// it goes on from an earlier page.
struct KeyPiece {
    std::size_t variant = 0;
    std::size_t first = 0;
    std::size_t end = 0;
    bool continued = false;
};

constexpr double kVariantGapMm = 8;

// The key's pages: variants one after another, a variant that fits a page
// moved whole to the next page when it does not fit the rest of this one,
// a longer one going on over pages; rows never split.
std::vector<std::vector<KeyPiece>> keyPages(const std::vector<KeyVariant>& keys, double room)
{
    std::vector<std::vector<KeyPiece>> pages(1);
    double y = 0;
    const auto newPage = [&] {
        pages.emplace_back();
        y = 0;
    };
    for (std::size_t v = 0; v < keys.size(); ++v) {
        double total = keys[v].head;
        for (const double height : keys[v].heights)
            total += height;
        if (y > 0 && y + total > room)
            newPage();
        pages.back().push_back({v, 0, 0, false});
        y += keys[v].head;
        for (std::size_t i = 0; i < keys[v].heights.size(); ++i) {
            if (pages.back().back().end > pages.back().back().first && y + keys[v].heights[i] > room) {
                newPage();
                pages.back().push_back({v, i, i, true});
                y = keys[v].head;
            }
            pages.back().back().end = i + 1;
            y += keys[v].heights[i];
        }
        y += mm(kVariantGapMm);
    }
    return pages;
}

// A piece of a variant's key from y: the heading, the table's head, the rows
// and the grid around them. y ends below it.
void drawKeyPiece(PdfDocument& pages, double& y, const KeyVariant& key, const KeyPiece& piece)
{
    QPainter& painter = pages.Painter();
    const double width = pages.Width();
    const KeyColumns& columns = key.columns;
    QString heading = QStringLiteral("Вариант %1 — ответы").arg(key.variant->number);
    if (piece.continued)
        heading += QStringLiteral(" (продолжение)");
    y += DrawParagraph(painter, QPointF(0, y), width, heading, kHeadingSize, true) + mm(2);
    std::vector<double> rowTops{y};
    y += drawKeyHead(painter, columns, y, true);
    std::vector<double> rulesEnds{y};
    for (std::size_t i = piece.first; i < piece.end; ++i) {
        rowTops.push_back(y);
        const QSizeF thumbnail = thumbnailSize(key, i);
        const RowPlace place =
            drawKeyRow(painter, columns, y, static_cast<int>(i) + 1, key.rows[i], thumbnail, key.below[i], true);
        DrawLaidOutGraph(painter, key.layouts[i], key.variant->exercises[i].edges, QRectF(place.picture, thumbnail),
                         key.units[i], key.variant->exercises[i].direction);
        rulesEnds.push_back(place.rulesEnd);
        y += key.heights[i];
    }
    rowTops.push_back(y);
    drawKeyGrid(painter, columns, rowTops, rulesEnds);
    y += mm(kVariantGapMm);
}

void drawAnswerKey(PdfDocument& pages, const std::vector<WorksheetVariant>& variants)
{
    std::vector<KeyVariant> keys;
    for (const WorksheetVariant& variant : variants)
        keys.push_back(measureKeyVariant(pages.Painter(), pages.Width(), pages.Height() - mm(kFooterMm), variant));
    const auto plan = keyPages(keys, pages.Height() - mm(kFooterMm));
    for (std::size_t page = 0; page < plan.size(); ++page) {
        if (page > 0)
            pages.NewPage();
        double y = 0;
        for (const KeyPiece& piece : plan[page])
            drawKeyPiece(pages, y, keys[piece.variant], piece);
        drawPageNumber(pages, static_cast<int>(page) + 1, static_cast<int>(plan.size()));
    }
}

}  // namespace

void WriteWorksheetPdf(const std::string& path, const std::vector<WorksheetVariant>& variants, const std::string& title)
{
    checkVariants(variants);
    PdfDocument pages(QStringLiteral("Рабочие листы"));
    for (std::size_t i = 0; i < variants.size(); ++i)
        drawWorksheetVariant(pages, variants[i], toQString(title), i == 0);
    WriteFileSafely(path, pages.Finish());
}

void WriteAnswerKeyPdf(const std::string& path, const std::vector<WorksheetVariant>& variants)
{
    checkVariants(variants);
    PdfDocument pages(QStringLiteral("Ответы"));
    drawAnswerKey(pages, variants);
    WriteFileSafely(path, pages.Finish());
}

}  // namespace grafokhod

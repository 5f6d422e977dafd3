/*
 * Gives each mark its look and turns a scene into its legend. Two tables, one for lines and one
 * for circles, are indexed by the integer values of the mark enums, so the tables, the name lists
 * in MarkName and the enums must keep one order. Edges, vertices and rings take their pens from
 * these tables, and so does the legend. LegendOf first flags the marks that show, then walks
 * kLegendOrder to list them, and adds lines for arrows, pieces and move numbers.
 */
#include "ui/teaching/marks.h"

#include <array>
#include <cmath>
#include <iterator>
#include <map>

#include <QStringList>

#include "ui/teaching/palette.h"
#include "wording/picture_text.h"

namespace grafokhod {

namespace {

// In the order of the enums; the legend lists the marks in kLegendOrder's.
const LineLook kLines[] = {
    {palette::kGrey, 1.2, Qt::SolidLine, false, "", ""},  // Edge
    {palette::kBlue, 1.9, Qt::SolidLine, false, "──", ""},  // Piece (the thin ones; PieceWidth)
    {palette::kGrey, 1.2, Qt::DotLine, false, "┈┈┈", "ребро, ещё не пройденное (точки)"},  // Unwalked
    {palette::kBlue, 2.6, Qt::SolidLine, true, "━━▶", "пройденное ребро (сплошная линия, стрелка — куда шёл ход)"},
    {palette::kReddishPurple, 2.4, Qt::DashDotLine, false, "━·━", "мост среди непройденных рёбер (штрих-пунктир)"},
    {palette::kBluishGreen, 4.5, Qt::SolidLine, false, "▬▬", "подсказка: ребро (широкая полоса)"},
    {palette::kVermillion, 3.0, Qt::DashLine, true, "╍╍▶", "отклонённый или неверный ход (штрихи)"},
    {palette::kViolet, 2.4, Qt::DashDotDotLine, false, "━··",
     "ребро, пройденное дважды (штрих и две точки, рядом с ребром)"},
};

// Plain and Piece have no words, but it is their absence from kLegendOrder that keeps them out of
// the legend: LegendOf does not test for empty words.
const CircleLook kCircles[] = {
    {palette::kPaper, palette::kInk, palette::kInk, 1.2, Qt::SolidLine, false, "", ""},  // Plain
    {palette::kOrange, palette::kOrange, Qt::white, 3.0, Qt::SolidLine, true, "◉",
     "нечётная степень (закрашена, с кольцом)"},
    {palette::kPaper, palette::kGrey, palette::kGrey, 1.2, Qt::DashLine, false, "◌",
     "изолированная вершина (пунктирный круг)"},
    {palette::kPaper, palette::kBlue, palette::kInk, 2.2, Qt::SolidLine, false, "○", ""},  // Piece
    {palette::kPaper, palette::kBlue, palette::kInk, 2.4, Qt::SolidLine, true, "◎", "начало (кольцо)"},
    {palette::kBlue, palette::kBlue, Qt::white, 2.4, Qt::SolidLine, false, "●", "текущая вершина (закрашена)"},
    {palette::kPaper, palette::kBluishGreen, palette::kInk, 3.0, Qt::DotLine, true, "◎",
     "подсказка: вершина (кольцо из точек)"},
    {palette::kPaper, palette::kVermillion, palette::kInk, 3.0, Qt::DashLine, false, "◌",
     "вершина неверного хода (штриховой круг)"},
};

// The legend's order: the walk, the help and the mistakes, then what the analysis marks.
struct LegendItem {
    // Chooses the table that mark indexes: kLines when true, kCircles when false.
    bool line;
    // The enum's value as a number. It means nothing without the flag above: 3 is Walked among the
    // lines and Piece among the circles.
    int mark;
};
const LegendItem kLegendOrder[] = {
    {true, int(EdgeMark::Walked)},   {false, int(VertexMark::Current)}, {false, int(VertexMark::Start)},
    {true, int(EdgeMark::Hint)},     {false, int(VertexMark::Hint)},    {true, int(EdgeMark::Wrong)},
    {false, int(VertexMark::Wrong)}, {true, int(EdgeMark::Bridge)},     {true, int(EdgeMark::Twice)},
    {true, int(EdgeMark::Unwalked)}, {false, int(VertexMark::Odd)},     {false, int(VertexMark::Isolated)},
};

// The words are escaped because a piece's line carries vertex names, which may hold markup
// characters; the sample goes in as it is. One arg call fills the three places in a single pass,
// so a "%1" inside a name stays text.
QString item(const QColor& colour, const char* sample, const QString& words)
{
    return QStringLiteral("<span style=\"color:%1\"><b>%2</b></span>&nbsp;%3")
        .arg(colour.name(), QString::fromUtf8(sample), words.toHtmlEscaped());
}

// Turns an sRGB channel from 0 to 255 into linear light from 0 to 1. Values up to 10 (10 / 255 =
// 0.0392) take the straight part of the curve, larger ones the power.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Each piece's letter and its vertices' numbers, in the pieces' order.
std::map<std::size_t, std::vector<std::string>> piecesOf(const ViewScene& scene)
{
    // Remembers the number found for a letter, so that the search below runs once for each
    // distinct tag.
    std::map<QString, std::size_t> index;
    std::map<std::size_t, std::vector<std::string>> pieces;
    for (const ViewVertex& v : scene.vertices) {
        if (v.tag.isEmpty())
            continue;
        // Finds the number by trying PieceLetter on 0, 1, 2 and so on: "В" is found at 2. A graph
        // has no more pieces than vertices, which bounds the search. Keying the result by number
        // keeps "А2" (24) after "Я" (23), where sorting by letter would put it next to "А".
        if (!index.count(v.tag))
            for (std::size_t i = 0; i <= scene.vertices.size(); ++i)
                if (PieceLetter(i) == v.tag) {
                    index[v.tag] = i;
                    break;
                }
        pieces[index[v.tag]].push_back(v.label.toStdString());
    }
    return pieces;
}

}  // namespace

// These names go into both the script's state and the SVG's data-mark attributes, so renaming one
// changes both outputs.
const char* MarkName(EdgeMark mark)
{
    static const char* const kNames[] = {"edge", "piece", "unwalked", "walked", "bridge", "hint", "wrong", "twice"};
    return kNames[static_cast<int>(mark)];
}

const char* MarkName(VertexMark mark)
{
    static const char* const kNames[] = {"plain", "odd", "isolated", "piece", "start", "current", "hint", "wrong"};
    return kNames[static_cast<int>(mark)];
}

// The mark is used as an index without a range check, so a new enum value needs its row in the
// table, its name in MarkName and, if the legend is to show it, an entry in kLegendOrder.
const LineLook& Look(EdgeMark mark)
{
    return kLines[static_cast<int>(mark)];
}

const CircleLook& Look(VertexMark mark)
{
    return kCircles[static_cast<int>(mark)];
}

LineLook EarlierMoveLook(bool many)
{
    LineLook look = Look(EdgeMark::Walked);
    look.colour = palette::kLightBlue;
    look.width = many ? 0.8 : 2.0;
    return look;
}

ViewEdge MarkedLine(EdgeMark mark, const QPointF& from, const QPointF& to, bool many)
{
    const LineLook& look = Look(mark);
    // Only the two grey background marks are thinned, from 1.2 to 0.6, which is below kHairline.
    // Moves, bridges and hints keep their full width over them.
    const bool thin = many && (mark == EdgeMark::Edge || mark == EdgeMark::Unwalked);
    return {from, to, look.colour, thin ? look.width / 2 : look.width, look.style, {}, mark};
}

// Writes each field of the look, so a later call fully replaces an earlier mark. The position,
// label, tag and hinted flag are left alone.
void MarkCircle(ViewVertex& vertex, VertexMark mark)
{
    const CircleLook& look = Look(mark);
    vertex.fill = look.fill;
    vertex.outline = look.outline;
    vertex.text = look.text;
    vertex.outlineWidth = look.width;
    vertex.outlineStyle = look.style;
    vertex.ring = look.ring;
    vertex.mark = mark;
}

QColor PieceColour(std::size_t i)
{
    // The tints repeat after the last: with seven of them, piece 7 is blue again like piece 0.
    return palette::kPieces[i % std::size(palette::kPieces)];
}

qreal PieceWidth(std::size_t i)
{
    // The parity is that of the tint's place, not of i itself, so a tint keeps its width when the
    // tints repeat: piece 7 has place 0 and is thin like piece 0, though 7 is odd.
    return i % std::size(palette::kPieces) % 2 == 0 ? Look(EdgeMark::Piece).width : 3.0;
}

QString PieceLetter(std::size_t i)
{
    static const QString kLetters = QStringLiteral("АБВГДЕЖИКЛМНПРСТУФХЦШЭЮЯ");
    const auto n = static_cast<std::size_t>(kLetters.size());
    const QString letter(kLetters.at(static_cast<qsizetype>(i % n)));
    // With 24 letters, piece 23 is "Я", piece 24 is "А2" (24 / 24 + 1 = 2) and piece 48 is "А3".
    // piecesOf relies on no two pieces sharing a letter.
    return i < n ? letter : letter + QString::number(i / n + 1);
}

double ContrastOnWhite(const QColor& colour)
{
    const double l =
        0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
    // White has luminance 1, hence 1.05 above the line. Black gives 1.05 / 0.05 = 21 and white
    // itself gives 1.
    return 1.05 / (l + 0.05);
}

std::vector<VertexRing> RingsOf(const ViewVertex& vertex, qreal r)
{
    std::vector<VertexRing> rings;
    // Were the gap 3 and r 14, a lone ring would lie at 17, and a hint's ring beyond it at 17 + 3
    // + 1.6 = 21.6. Without a ring of its own, the hinted vertex has the hint's ring at 17.
    const qreal gap = RingGap(r);
    if (vertex.ring)
        rings.push_back({r + gap, vertex.outline, vertex.outlineStyle});
    if (vertex.hinted) {
        const CircleLook& hint = Look(VertexMark::Hint);
        rings.push_back({r + gap + (vertex.ring ? gap + kRingPen : 0), hint.outline, hint.style});
    }
    return rings;
}

QString LegendOf(const ViewScene& scene, const SceneGeometry& geometry)
{
    // Which marks the picture shows, by their place in the enums.
    std::array<bool, std::size(kLines)> lines{};
    std::array<bool, std::size(kCircles)> circles{};
    bool numbered = false;
    for (const LineRef& line : VisibleLines(scene, geometry)) {
        lines[static_cast<std::size_t>(line.edge->mark)] = true;
        numbered = numbered || !line.edge->label.isEmpty();
    }
    for (const ViewVertex& v : scene.vertices) {
        circles[static_cast<std::size_t>(v.mark)] = true;
        // The current vertex is ringed only when it is also the start.
        if (v.mark == VertexMark::Current && v.ring)
            circles[static_cast<std::size_t>(VertexMark::Start)] = true;
        // A hinted vertex keeps its own mark, so it can bring two lines into the legend.
        if (v.hinted)
            circles[static_cast<std::size_t>(VertexMark::Hint)] = true;
    }
    QStringList items;
    for (const LegendItem& entry : kLegendOrder) {
        if (!(entry.line ? lines : circles)[static_cast<std::size_t>(entry.mark)])
            continue;
        if (entry.line) {
            const LineLook& look = kLines[entry.mark];
            items << item(look.colour, look.sample, QString::fromUtf8(look.words));
        } else {
            // The legend's sample takes the outline's colour, since several circles are filled
            // with the paper's white and would not show.
            const CircleLook& look = kCircles[entry.mark];
            // A directed graph marks the vertices whose arcs in and out differ, as its analysis says.
            const bool unbalanced = scene.directed && entry.mark == int(VertexMark::Odd);
            items << item(look.outline, look.sample,
                          unbalanced ? QStringLiteral("входит и выходит разное число рёбер (закрашена, с кольцом)")
                                     : QString::fromUtf8(look.words));
        }
    }
    if (scene.directed && !scene.edges.empty())
        items << item(palette::kGrey, "─▶", QStringLiteral("ребро со стрелкой: по нему идут только по стрелке"));
    // The map runs in the order of piece numbers. The sample is heavy where PieceWidth gives 3.0
    // rather than the 1.9 of the thin pieces.
    for (const auto& [i, vertices] : piecesOf(scene))
        items << item(PieceColour(i), PieceWidth(i) > Look(EdgeMark::Piece).width ? "━━" : "──",
                      QString::fromStdString(PieceLegendText(PieceLetter(i).toStdString(), vertices)));
    if (numbered)
        items << QStringLiteral("Числа на рисунке — номера ходов по порядку, а не номера рёбер.");
    // With no vertices, edges or visible lines there are no items, and the result is an empty
    // string.
    return items.join(QStringLiteral("<br>"));
}

}  // namespace grafokhod

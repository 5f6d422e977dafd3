// The one vocabulary of the teaching pictures' marks: for each, the name the
// script's state gives it, its colour, its pen (width, dash, arrow, ring,
// fill) and the legend's words. Every window and legend takes its marks from
// here, so a mark means one thing everywhere, and no two marks differ by
// colour alone.
#pragma once

#include <QColor>
#include <QString>

#include <cstddef>
#include <vector>

#include "ui/teaching/scene_geometry.h"
#include "ui/teaching/view_scene.h"

namespace grafokhod {

// A mark's name as the script's state names it ("walked", "odd", ...).
const char* MarkName(EdgeMark mark);
const char* MarkName(VertexMark mark);

// How a line of a mark is drawn, and what the legend says of it.
struct LineLook {
    QColor colour;
    qreal width;
    Qt::PenStyle style;
    bool arrow;  // its moves carry an arrowhead and a number
    const char* sample;  // the legend's picture of the line
    const char* words;  // the legend's words; empty: not in the legend
};

// How a circle of a mark is drawn, and what the legend says of it.
struct CircleLook {
    QColor fill;
    QColor outline;  // the ring too, when there is one
    QColor text;
    qreal width;
    Qt::PenStyle style;  // the outline's and the ring's
    bool ring;
    const char* sample;
    const char* words;
};

const LineLook& Look(EdgeMark mark);
const CircleLook& Look(VertexMark mark);

// Edges drawn thin once a picture holds more than this many, so the marks over them stay readable.
constexpr std::size_t kManyEdges = 60;

// Lines drawn thinner than this are the background of a dense picture (its
// edges thin, the earlier moves of a long walk faint): no move number or
// arrowhead is read as theirs, so the numbers need not keep clear of them.
constexpr qreal kHairline = 1.0;

// The earlier moves of a long walk, drawn without numbers: a lighter, thinner
// "walked"; a hairline when the picture holds many edges.
LineLook EarlierMoveLook(bool many = false);

// The line as the mark draws it (thin when the picture holds many edges).
ViewEdge MarkedLine(EdgeMark mark, const QPointF& from, const QPointF& to, bool many = false);
// The circle's colours and pens set to the mark's.
void MarkCircle(ViewVertex& vertex, VertexMark mark);

// Piece i (from 0): its tint, never the same as another's up to seven pieces,
// its lines' width (every other piece heavy, so that two pieces near in
// lightness never share a width), and its letter ("А", "Б", … then "А2",
// …), which its vertices carry.
QColor PieceColour(std::size_t i);
qreal PieceWidth(std::size_t i);
QString PieceLetter(std::size_t i);

// The WCAG contrast ratio of the colour on white paper (1 to 21).
double ContrastOnWhite(const QColor& colour);

// A ring drawn around a vertex's circle.
struct VertexRing {
    qreal radius;
    QColor colour;
    Qt::PenStyle style;
};
inline constexpr qreal kRingPen = 1.6;

// The rings around a vertex whose circle has radius r, innermost first: its
// mark's ring, and the hint's dotted ring beyond it when it is hinted.
std::vector<VertexRing> RingsOf(const ViewVertex& vertex, qreal r);

// The legend of the scene laid out as geometry, in rich text: one line for
// each mark the student sees in the picture (a line wholly under a wider
// one on its course does not count), in the vocabulary's order, a line for
// each piece with its letter, and, when moves are numbered, that the
// picture's numbers are moves.
QString LegendOf(const ViewScene& scene, const SceneGeometry& geometry);

}  // namespace grafokhod

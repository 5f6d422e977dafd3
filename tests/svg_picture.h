// A teaching window's picture read back from the SVG it saves, in the
// picture's screen pixels: every line with its pen, every circle, each move's
// number and arrowhead; and what a student reads off it, measured from the
// lines and curves themselves.
#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

namespace grafokhod {

struct SvgLine {
    std::vector<QPointF> points;  // the line followed closely, in pixels
    qreal width = 0;  // the pen's width in pixels
    QString colour;
    QString dashes;  // stroke-dasharray as written, empty for a solid line
    QString mark;  // data-mark
    QString move;  // data-move: the number of the move it draws, or empty
};

struct SvgCircle {
    QPointF centre;
    qreal radius = 0;
    QString fill, stroke, dashes;
    int vertex = 0;  // data-vertex (or data-ring for a ring)
    QString mark;
    bool ring = false;
};

struct SvgLabel {
    QString text;
    QRectF box;
    QString outline;  // the box's stroke
};

struct SvgArrow {
    QPolygonF corners;
    QString move;
    QString fill;
};

// The white disc an arrowhead stands on where its line has no clear place
// (its outline as points): it hides the lines drawn before it (the first
// linesBefore of the picture's).
struct SvgHalo {
    QPolygonF outline;
    QString move;
    QString fill;
    std::size_t linesBefore = 0;
};

struct SvgText {
    QString text;
    QPointF at;
    QString fill;
    int vertex = 0;  // a vertex's number, or 0 (a piece's letter)
};

struct SavedPicture {
    qreal width = 0, height = 0;
    std::vector<SvgLine> lines;
    std::vector<SvgCircle> circles;  // vertices and their rings
    std::vector<SvgLabel> labels;
    std::vector<SvgArrow> arrows;
    std::vector<SvgHalo> halos;
    std::vector<SvgText> texts;
};

// Reads the document the teaching windows write; fails the test on any other.
SavedPicture ReadSvgPicture(const QString& document);

// The distance from p to the polyline.
qreal DistanceToLine(const QPointF& p, const std::vector<QPointF>& points);
// The distance between the polyline and a filled polygon (0 where they meet).
qreal DistanceToPolygon(const std::vector<QPointF>& points, const QPolygonF& polygon);
// Whether two lines run one course (every point of each within 0.5 px of the other).
bool SameCourse(const SvgLine& a, const SvgLine& b);
// Where along its polyline (0 at its first point, 1 at its last, by length) p lies nearest.
qreal PlaceAlong(const QPointF& p, const std::vector<QPointF>& points);

// What a move's number reads as: its distance (from the middle of its box)
// to its own line and to the nearest other line a reader may take for its
// own (any line but a hairline: one less than a third as wide as its own,
// and but those on its own course); where along its own line it sits.
struct NumberReading {
    QString text;
    qreal own = 0;
    qreal other = 1e9;
    qreal along = 0;
};
std::vector<NumberReading> ReadNumbers(const SavedPicture& picture);

// How near the nearest other line (as for numbers) comes to each arrowhead
// where it shows: a line drawn before the arrowhead's white halo is hidden
// within it, so it shows no nearer than the halo's edge. An arrowhead whose
// halo hides its own line (no piece of it drawn again across the whole
// halo, edge to edge) reads as on another line (0).
struct ArrowReading {
    QString move;
    qreal other = 1e9;
};
std::vector<ArrowReading> ReadArrows(const SavedPicture& picture);

}  // namespace grafokhod

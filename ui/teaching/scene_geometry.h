// Where every part of a teaching picture lies, in the picture's units: the
// circles' size and centres, each line's shape (straight, bent aside from an
// earlier one on the same two vertices, or a loop), the move numbers' boxes
// and the arrowheads. The painter, the SVG and the script's state all read
// it, so they never differ.
#pragma once

#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

#include "ui/teaching/view_scene.h"

namespace grafokhod {

// How the picture's units stand to the drawing surface's coordinates and to
// the screen: positions are the surface's spread by `spread`, and the
// picture opens at `screen` pixels a unit. Pens, circles and numbers are
// sized in picture units.
struct PictureScale {
    qreal spread = 1;
    qreal screen = 1;
    bool fits = true;  // the whole picture fits its widget at the opening size; else it scrolls
    bool operator==(const PictureScale& other) const
    {
        return spread == other.spread && screen == other.screen && fits == other.fits;
    }
    bool operator!=(const PictureScale& other) const { return !(*this == other); }
};

// The smallest radius a vertex circle has on screen at the opening size.
inline constexpr qreal kLegibleRadius = 6.5;

// The scale at which the scene opens in a widget of `size`: the graph
// fitted (at most 2.5 times), spread further where its circles would
// otherwise be smaller than kLegibleRadius pixels or crowd each other.
PictureScale ScaleFor(const ViewScene& scene, const QSizeF& size);

// One line of the picture: a straight line, a quadratic curve through
// `control`'s pull, or a loop (a circle touching its vertex).
struct StrokeShape {
    QPointF from;
    QPointF to;
    QPointF control;  // the middle for a straight line
    bool loop = false;
    QPointF loopCentre;
    qreal loopRadius = 0;
    int course = -1;  // lines of one course lie one over the other
    bool straight() const { return !loop && control == (from + to) / 2; }
    // The point at t (0 at from, 1 at to; once round for a loop).
    QPointF At(qreal t) const;
    // The unit vector the line runs at t.
    QPointF Along(qreal t) const;
    QPainterPath Path() const;
};

struct PlacedLabel {
    QString text;
    QRectF box;
    QColor colour;
    QLineF leader;  // from the box to the number's line, where it stands away from it; null for none
};

// A leader's pen and the dot where it meets its line.
inline constexpr qreal kLeaderPen = 0.9;
// The outline of an arrowhead's halo, as a number's box has.
inline constexpr qreal kHaloPen = 0.8;
inline constexpr qreal kLeaderDot = 1.6;

struct Arrowhead {
    QPointF tip;
    QPointF along;  // unit vector the move goes
    QColor colour;
    QString move;  // the number of its move
    qreal length = kArrowLength;  // as long as its base is wide
    // Where no place on its line keeps the other lines kArrowClearance
    // pixels off: at full size on a white disc (its halo, outlined in its
    // move's colour like a number's box) that hides them there, the piece of
    // its own line across the disc drawn again with its mark's pen. No halo
    // (radius 0) and no piece where the place is clear.
    qreal haloRadius = 0;
    std::vector<QPointF> ownPiece = {};
    qreal ownWidth = 0;
    Qt::PenStyle ownStyle = Qt::SolidLine;
    EdgeMark ownMark = EdgeMark::Walked;
    QPointF Middle() const { return tip - along * (length / 2); }
    // Its three corners: the tip and the two ends of its base.
    std::vector<QPointF> Corners() const;
    static constexpr qreal kArrowLength = 7;
    static constexpr qreal kSmallArrowLength = 5;  // where lines run too close for the full size
    static constexpr qreal kSmallestArrowLength = 4;  // still half again as wide as a walked line
};

struct SceneGeometry {
    PictureScale scale;
    qreal radius = 10.5;  // the circles'
    qreal numberSize = 11;  // the vertex numbers' pixel size
    qreal labelSize = 9;  // the move numbers' pixel size
    std::vector<QPointF> centres;  // of the scene's vertices, in order
    std::vector<QString> circleTexts;  // their labels as their circles hold them, a long name cut short with "…"
    std::vector<StrokeShape> edges, trail, marks;  // one for each of the scene's
    std::vector<PlacedLabel> labels;
    std::vector<PlacedLabel> tags;  // the pieces' letters beside their vertices
    std::vector<Arrowhead> arrows;
    QRectF bounds;  // every vertex with room for its circle, ring and loop
    // The graph's edges by their two vertices, where the marks find the edge they lie over.
    struct Courses;
    std::shared_ptr<const Courses> courses;
};

// What of an earlier geometry a new one may take over: nothing, the
// circles and the graph's edges (the same vertices and edges at the same
// scale), or the trail as well (the same trail too).
enum class Reuse { Nothing, Lines, LinesAndTrail };

// The geometry of scene at scale; font gives the family the numbers are set
// in. What `reuse` allows is moved out of `earlier` instead of being laid
// out again.
SceneGeometry LayOutScene(const ViewScene& scene, const QFont& font, const PictureScale& scale = {},
                          Reuse reuse = Reuse::Nothing, SceneGeometry* earlier = nullptr);

// A line of the picture: which list it is in and where.
struct LineRef {
    const ViewEdge* edge;
    const StrokeShape* shape;
};

// The lines the student sees, in drawing order: each left out when a later
// one at least as wide runs the same course over it.
std::vector<LineRef> VisibleLines(const ViewScene& scene, const SceneGeometry& geometry);

// How far a vertex's ring lies beyond its circle (drawn with a pen of 1.6);
// a second ring lies as far beyond the first.
qreal RingGap(qreal radius);

// The font of the move numbers at the geometry's size.
QFont LabelFont(const QFont& font, const SceneGeometry& geometry);
// The font of the vertices' labels in their circles at the geometry's size.
QFont CircleFont(const QFont& font, const SceneGeometry& geometry);

}  // namespace grafokhod

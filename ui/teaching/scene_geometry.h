// Where every part of a teaching picture lies, in the drawing surface's
// coordinates: the circles' size, each line's shape (straight, bent aside
// from an earlier one on the same two vertices, or a loop), the move
// numbers' boxes and the arrowheads. The painter draws from it and the
// script's state reports it, so the two never differ.
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

#include "ui/teaching/view_scene.h"

namespace grafokhod {

// One line of the picture: a straight line, a quadratic curve through
// `control`'s pull, or a loop (a circle touching its vertex).
struct StrokeShape {
    QPointF from;
    QPointF to;
    QPointF control;  // the middle for a straight line
    bool loop = false;
    QPointF loopCentre;
    qreal loopRadius = 0;
    bool straight() const { return !loop && control == (from + to) / 2; }
    // The point at t (0 at from, 1 at to; once round for a loop).
    QPointF At(qreal t) const;
    QPainterPath Path() const;
};

struct PlacedLabel {
    QString text;
    QRectF box;
    QColor colour;
};

struct Arrowhead {
    QPointF tip;
    QPointF along;  // unit vector the move goes
    QColor colour;
};

struct SceneGeometry {
    qreal radius = 10.5;  // the circles'
    qreal numberSize = 11;  // the vertex numbers' pixel size
    qreal labelSize = 9;  // the move numbers' pixel size
    std::vector<StrokeShape> edges, trail, marks;  // one for each of the scene's
    std::vector<PlacedLabel> labels;
    std::vector<PlacedLabel> tags;  // the pieces' letters beside their vertices
    std::vector<Arrowhead> arrows;
    QRectF bounds;  // every vertex with room for its circle, ring and loop
};

// The geometry of scene; font gives the family the numbers are set in.
SceneGeometry LayOutScene(const ViewScene& scene, const QFont& font);

// How far a vertex's ring lies beyond its circle (drawn with a pen of 1.6).
qreal RingGap(qreal radius);

// The font of the move numbers at the geometry's size.
QFont LabelFont(const QFont& font, const SceneGeometry& geometry);

}  // namespace grafokhod

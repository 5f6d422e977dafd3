// What a teaching picture holds: lines and circles in the drawing surface's
// coordinates, each with its colour, pen and the mark it stands for.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

namespace grafokhod {

// What a line means (marks.h names it as the script's state does).
enum class EdgeMark : std::uint8_t { Edge, Piece, Unwalked, Walked, Bridge, Hint, Wrong, Twice };

// What a circle's colours mean.
enum class VertexMark : std::uint8_t { Plain, Odd, Isolated, Piece, Start, Current, Hint, Wrong };

struct ViewEdge {
    QPointF from;
    QPointF to;  // a move goes from `from` to `to`
    QColor colour;
    qreal width = 1.2;
    Qt::PenStyle style = Qt::SolidLine;
    QString label;  // the move's number, placed where it hides nothing
    EdgeMark mark = EdgeMark::Edge;
    int edge = 0;  // the graph's edge (from 1) it lies over, 0 for none: it takes that edge's course
    bool operator==(const ViewEdge& other) const
    {
        return from == other.from && to == other.to && colour == other.colour && width == other.width &&
               style == other.style && label == other.label && mark == other.mark && edge == other.edge;
    }
    bool operator!=(const ViewEdge& other) const { return !(*this == other); }
};

struct ViewVertex {
    QPointF at;
    QString label;  // its number, or its name in another tool's file
    QColor fill{Qt::white};
    QColor outline{Qt::black};
    QColor text{Qt::black};
    qreal outlineWidth = 1.2;
    Qt::PenStyle outlineStyle = Qt::SolidLine;  // the outline's and the ring's
    bool ring = false;  // a second ring around the circle
    bool hinted = false;  // ringed once more, further out, as the hint's vertex (its own mark kept)
    QString tag{};  // the letter of its piece, set small beside the circle
    QString tip{};  // shown when the pointer rests on it: its name in another tool's file
    VertexMark mark = VertexMark::Plain;
    int number = 0;  // its number in the graph
};

struct ViewScene {
    std::vector<ViewEdge> edges;  // drawn first, in order; kept as a picture while they stay the same
    std::vector<ViewEdge> trail;  // then the first trailShown of these, its prefixes kept as pictures
    std::size_t trailShown = 0;
    std::vector<ViewEdge> marks;  // then these, over them
    std::vector<ViewVertex> vertices;  // then these, in order
    QString description;  // the same facts in words, for a screen reader
};

}  // namespace grafokhod

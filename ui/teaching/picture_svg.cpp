/*
 * Writes a view's picture as a complete SVG document. It uses the scene, geometry and placement
 * the view itself holds; shapes are written in the geometry's coordinates and one group's matrix
 * brings them to the widget's pixels. SVG paints in document order, so the order of the add calls
 * decides what covers what: lines, then halos, arrowheads and move numbers, then vertices. The
 * data- attributes name the move, mark or vertex an element belongs to.
 */
#include "ui/teaching/picture_svg.h"

#include <QString>

#include <cmath>

#include "ui/teaching/marks.h"

namespace grafokhod {

namespace {

// Rounds to two decimals and writes no trailing zeros: 3.14159 gives "3.14" and 12.50 gives
// "12.5". QString::number uses a point whatever the locale, as SVG needs.
QString number(qreal value)
{
    return QString::number(std::round(value * 100) / 100, 'g', 10);
}

QString point(const QPointF& p)
{
    return number(p.x()) + QLatin1Char(' ') + number(p.y());
}

// Also escapes the double quote, so the result fits both element text and a quoted attribute.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// SVG measures dashes in user units, not in pen widths, so each length is multiplied by the width:
// a dashed pen of 3 gives "12 6", a dash-dot pen of 2.4 gives "9.6 4.8 2.4 4.8". The result begins
// with a space so that it can follow another attribute, and a solid line yields nothing.
QString dashOf(Qt::PenStyle style, qreal width)
{
    if (style == Qt::DashLine)
        return QStringLiteral(" stroke-dasharray=\"%1 %2\"").arg(number(4 * width), number(2 * width));
    if (style == Qt::DotLine)
        return QStringLiteral(" stroke-dasharray=\"%1 %1\"").arg(number(width));
    if (style == Qt::DashDotLine)
        return QStringLiteral(" stroke-dasharray=\"%1 %2 %3 %2\"")
            .arg(number(4 * width), number(2 * width), number(width));
    if (style == Qt::DashDotDotLine)
        return QStringLiteral(" stroke-dasharray=\"%1 %2 %3 %2 %3 %2\"")
            .arg(number(4 * width), number(2 * width), number(width));
    return {};
}

// The attribute that ties a move's line, arrowhead and number together.
QString moveOf(const QString& label)
{
    // A line without a number gets no attribute at all, not an empty one.
    return label.isEmpty() ? QString() : QStringLiteral(" data-move=\"%1\"").arg(escaped(label));
}

QString lineOf(const ViewEdge& edge, const StrokeShape& shape)
{
    QString d;
    if (shape.loop) {
        const QPointF c = shape.loopCentre;
        const qreal r = shape.loopRadius;
        // Two half circles, because SVG leaves out an arc that ends where it starts. For centre
        // (50, 40) and radius 10 the path starts at 40 40, goes 20 to the right and then 20 back.
        d = QStringLiteral("M %1 a %2 %2 0 1 0 %3 0 a %2 %2 0 1 0 %4 0")
                .arg(point(c - QPointF(r, 0)), number(r), number(2 * r), number(-2 * r));
    } else if (shape.straight()) {
        d = QStringLiteral("M %1 L %2").arg(point(shape.from), point(shape.to));
    } else {
        d = QStringLiteral("M %1 Q %2 %3").arg(point(shape.from), point(shape.control), point(shape.to));
    }
    // The dash and move attributes bring their own leading space or are empty, hence no space
    // before %4 and %6. One arg call fills the six places together, so a percent sign in a label
    // is not taken for a place.
    return QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\"%4 data-mark=\"%5\"%6/>\n")
        .arg(d, edge.colour.name(), number(edge.width), dashOf(edge.style, edge.width),
             QString::fromLatin1(MarkName(edge.mark)), moveOf(edge.label));
}

// Draws the first n edges, edge i with shape i, so both lists must be in the same order. The loop
// stops early if there are fewer shapes, but n itself must not exceed the number of edges.
void addLines(QString& svg, const std::vector<ViewEdge>& edges, const std::vector<StrokeShape>& shapes, std::size_t n)
{
    for (std::size_t i = 0; i < n && i < shapes.size(); ++i)
        svg += lineOf(edges[i], shapes[i]);
}

// The polyline through the points, as an SVG path's data.
QString pathThrough(const std::vector<QPointF>& points)
{
    QString d;
    for (const QPointF& p : points)
        d += (d.isEmpty() ? QStringLiteral("M ") : QStringLiteral(" L ")) + point(p);
    // No points give an empty string; the caller skips arrowheads whose ownPiece is empty.
    return d;
}

void addLabels(QString& svg, const SceneGeometry& geometry)
{
    // Halos first, then the own lines across them, then the arrowheads, as the window draws them.
    for (const Arrowhead& a : geometry.arrows)
        if (a.haloRadius > 0)
            svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"white\" stroke=\"%4\" "
                                  "stroke-width=\"%5\" data-halo=\"%6\"/>\n")
                       .arg(number(a.Middle().x()), number(a.Middle().y()), number(a.haloRadius), a.colour.name(),
                            number(kHaloPen), escaped(a.move));
    // The halo has just covered the move's line with white, so the piece that crosses it is drawn
    // again in its own pen.
    for (const Arrowhead& a : geometry.arrows)
        if (!a.ownPiece.empty())
            svg += QStringLiteral(
                       "<path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\"%4 data-mark=\"%5\"%6/>\n")
                       .arg(pathThrough(a.ownPiece), a.colour.name(), number(a.ownWidth),
                            dashOf(a.ownStyle, a.ownWidth), QString::fromLatin1(MarkName(a.ownMark)), moveOf(a.move));
    for (const Arrowhead& a : geometry.arrows) {
        // Three corners are read, and Z closes them into a filled triangle.
        const std::vector<QPointF> c = a.Corners();
        svg += QStringLiteral("<path d=\"M %1 L %2 L %3 Z\" fill=\"%4\" data-arrow=\"%5\"/>\n")
                   .arg(point(c[0]), point(c[1]), point(c[2]), a.colour.name(), escaped(a.move));
    }
    for (const PlacedLabel& l : geometry.labels)
        if (!l.leader.isNull())
            svg += QStringLiteral("<path d=\"M %1 L %2\" fill=\"none\" stroke=\"%3\" stroke-width=\"%4\" "
                                  "data-mark=\"leader\" data-move=\"%5\"/>\n<circle cx=\"%6\" cy=\"%7\" r=\"%8\" "
                                  "fill=\"%3\" data-leader=\"%5\"/>\n")
                       .arg(point(l.leader.p1()), point(l.leader.p2()), l.colour.name(), number(kLeaderPen),
                            escaped(l.text), number(l.leader.p2().x()), number(l.leader.p2().y()), number(kLeaderDot));
    // Written after the leaders and arrowheads, so that the white box covers what lies beneath the
    // number. The first arg call fills %1 to %9 with numbers and colours; the label's text goes in
    // last, for %10 and %11, so nothing in it is read as a place afterwards.
    for (const PlacedLabel& l : geometry.labels)
        svg +=
            QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"3\" fill=\"white\" stroke=\"%5\" "
                           "stroke-width=\"0.8\" data-label=\"%11\"/>\n<text x=\"%6\" y=\"%7\" font-size=\"%8\" "
                           "text-anchor=\"middle\" "
                           "dominant-baseline=\"central\" fill=\"%9\">%10</text>\n")
                .arg(number(l.box.x()), number(l.box.y()), number(l.box.width()), number(l.box.height()),
                     l.colour.name(), number(l.box.center().x()), number(l.box.center().y()),
                     number(geometry.labelSize), l.colour.darker(130).name())
                .arg(escaped(l.text), escaped(l.text));
}

void addVertices(QString& svg, const ViewScene& scene, const SceneGeometry& geometry)
{
    const qreal r = geometry.radius;
    for (std::size_t i = 0; i < scene.vertices.size(); ++i) {
        const ViewVertex& v = scene.vertices[i];
        // centres and circleTexts run parallel to scene.vertices, so the same index serves the
        // three.
        const QPointF at = geometry.centres[i];
        // The rings reach beyond the circle and are not filled, so what lies between ring and
        // circle stays visible.
        for (const VertexRing& ring : RingsOf(v, r))
            svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"none\" stroke=\"%4\" "
                                  "stroke-width=\"%5\"%6 data-ring=\"%7\"/>\n")
                       .arg(number(at.x()), number(at.y()), number(ring.radius), ring.colour.name(), number(kRingPen),
                            dashOf(ring.style, kRingPen))
                       .arg(v.number);
        // The vertex number is an integer and cannot join the arg call for strings. Each further
        // arg fills the lowest place left: %8 with the number, then %9 with the mark.
        svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"%5\" stroke-width=\"%6\"%7 "
                              "data-vertex=\"%8\" data-mark=\"%9\"/>\n")
                   .arg(number(at.x()), number(at.y()), number(r), v.fill.name(), v.outline.name(),
                        number(v.outlineWidth), dashOf(v.outlineStyle, v.outlineWidth))
                   .arg(v.number)
                   .arg(QString::fromLatin1(MarkName(v.mark)));
        // The text in the circle is put in last: a vertex named "%1" would otherwise have its name
        // replaced by the next arg.
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\" font-weight=\"bold\" text-anchor=\"middle\" "
                              "dominant-baseline=\"central\" fill=\"%4\" data-vertex=\"%5\">%6</text>\n")
                   .arg(number(at.x()), number(at.y()), number(geometry.numberSize), v.text.name())
                   .arg(v.number)
                   .arg(escaped(geometry.circleTexts[i]));
    }
    // The piece letters use the labels' size and have no box behind them. One arg call puts the
    // letter in both places marked %5.
    for (const PlacedLabel& t : geometry.tags)
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\" text-anchor=\"middle\" "
                              "dominant-baseline=\"central\" fill=\"%4\" data-piece=\"%5\">%5</text>\n")
                   .arg(number(t.box.center().x()), number(t.box.center().y()), number(geometry.labelSize),
                        t.colour.name(), escaped(t.text));
}

}  // namespace

std::string PictureSvg(const GraphView& view)
{
    const ViewScene& scene = view.Scene();
    const SceneGeometry& geometry = view.Geometry();
    // Qt's m11, m12, m21, m22, dx, dy are in the order SVG's matrix takes them. Pens and text
    // sizes inside the group are scaled along with the shapes.
    const QTransform t = view.Placement();
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                       "viewBox=\"0 0 %1 %2\" font-family=\"sans-serif\">\n"
                       "<rect width=\"%1\" height=\"%2\" fill=\"white\"/>\n"
                       "<g transform=\"matrix(%3 %4 %5 %6 %7 %8)\" stroke-linecap=\"butt\">\n")
            .arg(view.width())
            .arg(view.height())
            .arg(number(t.m11()), number(t.m12()), number(t.m21()), number(t.m22()), number(t.dx()), number(t.dy()));
    // Each edge is written, even one that a wider line hides; PictureState, by contrast, reports
    // visible lines only.
    addLines(svg, scene.edges, geometry.edges, scene.edges.size());
    // Only the moves shown so far are drawn: with trailShown 3 and a trail of 10, the first three.
    // The minimum keeps addLines within the trail when trailShown is larger.
    addLines(svg, scene.trail, geometry.trail, std::min(scene.trailShown, scene.trail.size()));
    addLines(svg, scene.marks, geometry.marks, scene.marks.size());
    addLabels(svg, geometry);
    // The vertices come last, so that their filled circles cover the line ends that reach into
    // them.
    addVertices(svg, scene, geometry);
    svg += QStringLiteral("</g>\n</svg>\n");
    // toStdString gives UTF-8, which is the encoding the XML header declares.
    return svg.toStdString();
}

}  // namespace grafokhod

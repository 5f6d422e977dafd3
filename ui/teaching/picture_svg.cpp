/*
 * Writes the view's current picture as SVG text. PictureSvg opens a document of the widget's size
 * and one group carrying the placement matrix, so the helpers inside work in scene coordinates.
 * SVG paints in document order, so the calls run from the bottom layer up: lines, arrowheads, move
 * numbers, vertices, tags. Scene entries supply colours and pens, and the geometry supplies the
 * matching shapes by index.
 */
#include "ui/teaching/picture_svg.h"

#include <QString>

#include <cmath>

namespace grafokhod {

namespace {

// Rounds to two decimals, and the g format then drops trailing zeros: 3.50 is written 3.5.
// QString::number ignores the user's locale, so the decimal sign is the point SVG requires.
QString number(qreal value)
{
    return QString::number(std::round(value * 100) / 100, 'g', 10);
}

// The pair is separated by a space, as path data accepts.
QString point(const QPointF& p)
{
    return number(p.x()) + QLatin1Char(' ') + number(p.y());
}

QString escaped(const QString& text)
{
    // Labels land inside XML elements, where a bare < or & would break the document.
    return text.toHtmlEscaped();
}

// SVG dash lengths are absolute, whereas a pen's pattern scales with its width, so each length is
// multiplied by it: a dashed line of width 2 gets "8 4". A solid style falls through to no
// attribute at all. The result starts with a space, ready to follow another attribute.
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

QString lineOf(const ViewEdge& edge, const StrokeShape& shape)
{
    QString d;
    // An SVG arc whose ends coincide is not drawn, so the circle is made of two half arcs from its
    // leftmost point. With centre (50, 20) and radius 8 the path is M 42 20, an arc by 16 to the
    // right, then one by -16 back.
    if (shape.loop) {
        const QPointF c = shape.loopCentre;
        const qreal r = shape.loopRadius;
        d = QStringLiteral("M %1 a %2 %2 0 1 0 %3 0 a %2 %2 0 1 0 %4 0")
                .arg(point(c - QPointF(r, 0)), number(r), number(2 * r), number(-2 * r));
    } else if (shape.straight()) {
        d = QStringLiteral("M %1 L %2").arg(point(shape.from), point(shape.to));
    } else {
        // A bent line is one quadratic curve with a single control point.
        d = QStringLiteral("M %1 Q %2 %3").arg(point(shape.from), point(shape.control), point(shape.to));
    }
    return QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\"%4/>\n")
        .arg(d, edge.colour.name(), number(edge.width), dashOf(edge.style, edge.width));
}

void addLines(QString& svg, const std::vector<ViewEdge>& edges, const std::vector<StrokeShape>& shapes, std::size_t n)
{
    // Both bounds matter: n cuts a trail to the moves shown so far, and the shapes' size keeps the
    // paired index in range.
    for (std::size_t i = 0; i < n && i < shapes.size(); ++i)
        svg += lineOf(edges[i], shapes[i]);
}

void addLabels(QString& svg, const SceneGeometry& geometry)
{
    for (const Arrowhead& a : geometry.arrows) {
        // The direction turned by a quarter, to spread the base. For a tip at (10, 0) and a unit
        // direction (1, 0), the base centre is (3, 0) and its corners are (3, 3.5) and (3, -3.5).
        const QPointF side(-a.along.y(), a.along.x());
        const QPointF base = a.tip - a.along * 7;
        svg += QStringLiteral("<path d=\"M %1 L %2 L %3 Z\" fill=\"%4\"/>\n")
                   .arg(point(a.tip), point(base + side * 3.5), point(base - side * 3.5), a.colour.name());
    }
    // The white box is written before its text, so it covers the lines beneath the number without
    // covering the number. The first arg() fills nine markers at once, which leaves %10 for the
    // label.
    for (const PlacedLabel& l : geometry.labels)
        svg +=
            QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"3\" fill=\"white\" stroke=\"%5\" "
                           "stroke-width=\"0.8\"/>\n<text x=\"%6\" y=\"%7\" font-size=\"%8\" text-anchor=\"middle\" "
                           "dominant-baseline=\"central\" fill=\"%9\">%10</text>\n")
                .arg(number(l.box.x()), number(l.box.y()), number(l.box.width()), number(l.box.height()),
                     l.colour.name(), number(l.box.center().x()), number(l.box.center().y()),
                     number(geometry.labelSize), l.colour.darker(130).name())
                .arg(escaped(l.text));
}

void addVertices(QString& svg, const ViewScene& scene, const SceneGeometry& geometry)
{
    const qreal r = geometry.radius;
    for (const ViewVertex& v : scene.vertices) {
        // The ring is a separate unfilled circle outside the vertex, with a fixed pen of 1.6. Its
        // dashes are computed from that width, not from the outline's.
        if (v.ring)
            svg += QStringLiteral(
                       "<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"none\" stroke=\"%4\" stroke-width=\"1.6\"%5/>\n")
                       .arg(number(v.at.x()), number(v.at.y()), number(r + RingGap(r)), v.outline.name(),
                            dashOf(v.outlineStyle, 1.6));
        // Eight values fill %1 to %8 in one call; the second call fills what is left, the label as
        // %9 and the dash attribute as %10. The position markers are used twice, for the circle
        // and its number.
        svg +=
            QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"%5\" stroke-width=\"%6\"%10/>\n"
                           "<text x=\"%1\" y=\"%2\" font-size=\"%7\" font-weight=\"bold\" text-anchor=\"middle\" "
                           "dominant-baseline=\"central\" fill=\"%8\">%9</text>\n")
                .arg(number(v.at.x()), number(v.at.y()), number(r), v.fill.name(), v.outline.name(),
                     number(v.outlineWidth), number(geometry.numberSize), v.text.name())
                .arg(escaped(v.label), dashOf(v.outlineStyle, v.outlineWidth));
    }
    // Tags come after all the vertices, so no circle covers them.
    for (const PlacedLabel& t : geometry.tags)
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\" text-anchor=\"middle\" "
                              "dominant-baseline=\"central\" fill=\"%4\">%5</text>\n")
                   .arg(number(t.box.center().x()), number(t.box.center().y()), number(geometry.labelSize),
                        t.colour.name(), escaped(t.text));
}

}  // namespace

std::string PictureSvg(const GraphView& view)
{
    const ViewScene& scene = view.Scene();
    const SceneGeometry& geometry = view.Geometry();
    const QTransform t = view.Placement();
    // The background is drawn outside the group, in widget pixels. The matrix values follow SVG's
    // order a b c d e f, which is m11, m12, m21, m22, dx, dy of a QTransform.
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                       "viewBox=\"0 0 %1 %2\" font-family=\"sans-serif\">\n"
                       "<rect width=\"%1\" height=\"%2\" fill=\"white\"/>\n"
                       "<g transform=\"matrix(%3 %4 %5 %6 %7 %8)\" stroke-linecap=\"butt\">\n")
            .arg(view.width())
            .arg(view.height())
            .arg(number(t.m11()), number(t.m12()), number(t.m21()), number(t.m22()), number(t.dx()), number(t.dy()));
    addLines(svg, scene.edges, geometry.edges, scene.edges.size());
    // trailShown may exceed the trail's length, so it is capped before it serves as a count.
    addLines(svg, scene.trail, geometry.trail, std::min(scene.trailShown, scene.trail.size()));
    addLines(svg, scene.marks, geometry.marks, scene.marks.size());
    addLabels(svg, geometry);
    addVertices(svg, scene, geometry);
    svg += QStringLiteral("</g>\n</svg>\n");
    return svg.toStdString();
}

}  // namespace grafokhod

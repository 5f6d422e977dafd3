/*
 * Reads a saved SVG picture back into plain geometry and measures how clearly each number and
 * arrowhead belongs to its own line. ReadSvgPicture goes through the document once and fills a
 * SavedPicture, with coordinates mapped by the last group transform met. ReadNumbers and
 * ReadArrows then find a move's lines by its text and compare the distance to them with that to
 * rival lines. Document order matters, since it decides what a halo covers. Lines are told apart
 * by their address in picture.lines, so that vector must not change during a reading. Bad input is
 * reported as a test failure.
 */
#include "svg_picture.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

namespace grafokhod {

namespace {

// Projects p onto the line through a and b and clamps the place to the segment, so beyond an end
// the distance is to that end. For a (0, 0), b (10, 0) and p (13, 4), t is 1.3, clamped to 1, and
// the result is 5. A segment of no length counts as the point a, which also avoids a division by
// zero.
qreal distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const qreal length2 = QPointF::dotProduct(d, d);
    const qreal t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
    const QPointF near = a + t * d;
    return std::hypot(p.x() - near.x(), p.y() - near.y());
}

// The numbers of a path's data, its commands as words of their own.
std::vector<QString> wordsOf(const QString& data)
{
    std::vector<QString> words;
    for (const QString& word : data.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words.push_back(word);
    return words;
}

// A path's points: "M x y L x y", "M x y Q cx cy x y", or a loop as two
// half circles "M x y a r r 0 1 0 dx 0 a …".
std::vector<QPointF> pathPoints(const QString& data)
{
    const std::vector<QString> w = wordsOf(data);
    std::vector<QPointF> points;
    QPointF at;
    // The index moves on inside the number reads, so each command takes exactly its own arguments.
    // A path that ends too early makes at() throw instead of reading past the end.
    for (std::size_t i = 0; i < w.size();) {
        const QString command = w[i++];
        const auto number = [&] { return w.at(i++).toDouble(); };
        // Read in order: the arguments of one call are not.
        const auto pointAt = [&] {
            const qreal x = number();
            return QPointF(x, number());
        };
        if (command == QLatin1String("M") || command == QLatin1String("L")) {
            at = pointAt();
            points.push_back(at);
        } else if (command == QLatin1String("Q")) {
            const QPointF control = pointAt();
            const QPointF to = pointAt();
            const QPointF from = at;
            // The curve is replaced by 48 short pieces. The count starts at 1 because the start
            // point was already added by the command before. Halfway, at k = 24, the point is a
            // quarter of each end plus half of the control point.
            for (int k = 1; k <= 48; ++k) {
                const qreal t = k / 48.0, s = 1 - t;
                points.push_back(s * s * from + 2 * s * t * control + t * t * to);
            }
            at = to;
        } else if (command == QLatin1String("a")) {
            const qreal r = number();
            i += 4;  // ry, rotation and the two flags
            // Lower-case commands are relative, so the two numbers are an offset from the current
            // point.
            const QPointF to = at + pointAt();
            // This holds for half circles only: there the two ends are opposite each other and the
            // centre lies midway.
            const QPointF centre = (at + to) / 2;
            // Each arc adds the points of the whole circle, the first repeated as the last so that
            // the outline closes.
            for (int k = 0; k <= 64; ++k)
                points.push_back(centre + r * QPointF(std::cos(k * M_PI / 32), std::sin(k * M_PI / 32)));
            at = to;
        } else if (command != QLatin1String("Z")) {
            // Without knowing how many numbers follow a command, the rest can't be read, so the
            // points found so far are returned. Z passes without adding a point.
            ADD_FAILURE() << "an unknown path command " << command.toStdString();
            return points;
        }
    }
    return points;
}

QTransform transformOf(const QString& text)
{
    // Keeps what stands between the brackets: "matrix(2 0 0 2 10 5)" becomes "2 0 0 2 10 5". The
    // numbers must be separated by spaces.
    const QString inner = text.mid(text.indexOf('(') + 1).chopped(1);
    const std::vector<QString> w = wordsOf(inner);
    if (w.size() != 6) {
        ADD_FAILURE() << "a transform that is no matrix: " << text.toStdString();
        return {};
    }
    // QTransform takes the six values in SVG's own order, the last two being the shift.
    return QTransform(w[0].toDouble(), w[1].toDouble(), w[2].toDouble(), w[3].toDouble(), w[4].toDouble(),
                      w[5].toDouble());
}

// Gathers the picture while the elements pass. The transform and scale apply to the shapes that
// follow a group's start, until the next group replaces them; they are not multiplied together.
struct Reader {
    SavedPicture picture;
    QTransform transform;
    qreal scale = 1;

    // A missing attribute reads as 0 here, and as empty text below.
    qreal number(const QXmlStreamAttributes& a, const char* name) const
    {
        return a.value(QLatin1String(name)).toDouble();
    }
    QString text(const QXmlStreamAttributes& a, const char* name) const
    {
        return a.value(QLatin1String(name)).toString();
    }
    void path(const QXmlStreamAttributes& a)
    {
        std::vector<QPointF> points = pathPoints(text(a, "d"));
        for (QPointF& p : points)
            p = transform.map(p);
        // Arrowheads are paths too, and only this attribute tells them from lines. They are kept
        // as filled outlines and never enter picture.lines, so they can't count as rivals.
        if (a.hasAttribute(QLatin1String("data-arrow"))) {
            picture.arrows.push_back(
                {QPolygonF(QVector<QPointF>(points.begin(), points.end())), text(a, "data-arrow"), text(a, "fill")});
            return;
        }
        // A width is a length and not a point, so it is multiplied by the scale instead of being
        // mapped.
        picture.lines.push_back({points, number(a, "stroke-width") * scale, text(a, "stroke"),
                                 text(a, "stroke-dasharray"), text(a, "data-mark"), text(a, "data-move")});
    }
    void circle(const QXmlStreamAttributes& a)
    {
        if (a.hasAttribute(QLatin1String("data-leader")))
            return;  // the dot where a number's leader meets its line
        if (a.hasAttribute(QLatin1String("data-halo"))) {
            const QPointF centre(number(a, "cx"), number(a, "cy"));
            const qreal r = number(a, "r");
            QPolygonF outline;
            // The outline is mapped point by point, so the halo keeps its true shape under a
            // transform that turns or stretches it.
            for (int k = 0; k < 64; ++k)
                outline << transform.map(centre + r * QPointF(std::cos(k * M_PI / 32), std::sin(k * M_PI / 32)));
            // The number of lines read so far marks the halo's place in the drawing order: lines
            // with a lower index lie under it.
            picture.halos.push_back({outline, text(a, "data-halo"), text(a, "fill"), picture.lines.size()});
            return;
        }
        // Rings and vertices are both circles and share one list; the flag says which attribute
        // the number came from.
        const bool ring = a.hasAttribute(QLatin1String("data-ring"));
        picture.circles.push_back({transform.map(QPointF(number(a, "cx"), number(a, "cy"))), number(a, "r") * scale,
                                   text(a, "fill"), text(a, "stroke"), text(a, "stroke-dasharray"),
                                   text(a, ring ? "data-ring" : "data-vertex").toInt(), text(a, "data-mark"), ring});
    }
    void rect(const QXmlStreamAttributes& a)
    {
        // Only the boxes behind numbers matter, so other rectangles are passed over.
        if (!a.hasAttribute(QLatin1String("data-label")))
            return;
        const QRectF box(number(a, "x"), number(a, "y"), number(a, "width"), number(a, "height"));
        picture.labels.push_back({text(a, "data-label"), transform.mapRect(box), text(a, "stroke")});
    }
    void textElement(QXmlStreamReader& xml)
    {
        // The attributes are copied first because readElementText moves the reader on to the
        // closing tag, where they are no longer available.
        const QXmlStreamAttributes a = xml.attributes();
        const QPointF at = transform.map(QPointF(number(a, "x"), number(a, "y")));
        const int vertex = text(a, "data-vertex").toInt();
        const QString fill = text(a, "fill");
        picture.texts.push_back({xml.readElementText(), at, fill, vertex});
    }
};

}  // namespace

SavedPicture ReadSvgPicture(const QString& document)
{
    Reader r;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QStringView name = xml.name();
        if (name == QLatin1String("svg")) {
            r.picture.width = r.number(a, "width");
            r.picture.height = r.number(a, "height");
        } else if (name == QLatin1String("g")) {
            r.transform = transformOf(r.text(a, "transform"));
            // The root of the determinant is the factor for lengths: a matrix that doubles both
            // axes has determinant 4 and gives 2. The absolute value lets a mirrored picture work
            // as well.
            r.scale = std::sqrt(std::abs(r.transform.determinant()));
        } else if (name == QLatin1String("path")) {
            r.path(a);
        } else if (name == QLatin1String("circle")) {
            r.circle(a);
        } else if (name == QLatin1String("rect")) {
            r.rect(a);
        } else if (name == QLatin1String("text")) {
            r.textElement(xml);
        }
    }
    // The loop also ends at the first XML error, so without this check a broken document would
    // pass as a picture with fewer shapes.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return r.picture;
}

qreal DistanceToLine(const QPointF& p, const std::vector<QPointF>& points)
{
    // One point forms no segment, so the loop below would leave the distance at 1e9. That large
    // value is the answer for an empty list.
    if (points.size() == 1)
        return std::hypot(p.x() - points[0].x(), p.y() - points[0].y());
    qreal nearest = 1e9;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        nearest = std::min(nearest, distanceToSegment(p, points[i], points[i + 1]));
    return nearest;
}

qreal DistanceToPolygon(const std::vector<QPointF>& points, const QPolygonF& polygon)
{
    // A line with a point inside the polygon touches it, whatever its distance to the sides.
    for (const QPointF& p : points)
        if (polygon.containsPoint(p, Qt::OddEvenFill))
            return 0;
    qreal nearest = 1e9;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        for (qsizetype k = 0; k < polygon.size(); ++k) {
            const QLineF side(polygon[k], polygon[(k + 1) % polygon.size()]);
            QPointF at;
            // Catches a long piece that crosses the polygon while both its ends lie outside.
            if (QLineF(points[i], points[i + 1]).intersects(side, &at) == QLineF::BoundedIntersection)
                return 0;
            // Two segments that don't cross are nearest at an end of one of them. Three ends are
            // enough here, since the second end of a side is the first end of the next.
            nearest = std::min({nearest, distanceToSegment(points[i], side.p1(), side.p2()),
                                distanceToSegment(points[i + 1], side.p1(), side.p2()),
                                distanceToSegment(side.p1(), points[i], points[i + 1])});
        }
    return nearest;
}

// Two lines share a course when each stays within half a pixel of the other. Both directions are
// needed: a short line lying on a long one passes the first test but not the second.
bool SameCourse(const SvgLine& a, const SvgLine& b)
{
    const auto within = [](const std::vector<QPointF>& from, const std::vector<QPointF>& to) {
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (DistanceToLine(from[i], to) > 0.5)
                return false;
            // The middle of each piece is tested as well; otherwise a straight line between the
            // two ends of a curve would seem to follow it.
            if (i + 1 < from.size() && DistanceToLine((from[i] + from[i + 1]) / 2, to) > 0.5)
                return false;
        }
        return true;
    };
    return within(a.points, b.points) && within(b.points, a.points);
}

// Gives the place on the line nearest to p as a share of its length, from 0 at the start to 1 at
// the end. For the points (0, 0), (10, 0), (10, 30) and p (12, 10), the second piece is nearer,
// the place is 10 + 10 = 20 of 40, and the result is 0.5. When two pieces are equally near the
// earlier one counts, and a line without length gives 0.
qreal PlaceAlong(const QPointF& p, const std::vector<QPointF>& points)
{
    qreal total = 0, at = 0, nearest = 1e9;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const QLineF piece(points[i], points[i + 1]);
        const qreal d = distanceToSegment(p, piece.p1(), piece.p2());
        if (d < nearest) {
            nearest = d;
            const QPointF dir = piece.p2() - piece.p1();
            const qreal l2 = QPointF::dotProduct(dir, dir);
            const qreal t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - piece.p1(), dir) / l2, 0.0, 1.0) : 0;
            at = total + t * piece.length();
        }
        total += piece.length();
    }
    return total > 0 ? at / total : 0;
}

namespace {

// The line a move draws (its first), and its number's leader when it has one.
std::vector<const SvgLine*> linesOfMove(const SavedPicture& picture, const QString& move)
{
    // The pointers lead into the picture itself, because callers compare them and work out indexes
    // from them. An empty result has been reported as a failure, and the callers skip that move.
    std::vector<const SvgLine*> lines;
    for (const SvgLine& line : picture.lines)
        if (line.move == move)
            lines.push_back(&line);
    if (lines.empty())
        ADD_FAILURE() << "no line for move " << move.toStdString();
    return lines;
}

// The lines a reader may take for the move's own (its first line): no
// hairline (less than a third as wide), not on its course, not its leader.
std::vector<const SvgLine*> rivalsOf(const SavedPicture& picture, const std::vector<const SvgLine*>& own)
{
    std::vector<const SvgLine*> rivals;
    for (const SvgLine& line : picture.lines)
        if (std::find(own.begin(), own.end(), &line) == own.end() && line.width * 3 >= own.front()->width &&
            !SameCourse(line, *own.front()))
            rivals.push_back(&line);
    return rivals;
}

}  // namespace

std::vector<NumberReading> ReadNumbers(const SavedPicture& picture)
{
    std::vector<NumberReading> readings;
    for (const SvgLabel& label : picture.labels) {
        const std::vector<const SvgLine*> own = linesOfMove(picture, label.text);
        if (own.empty())
            continue;
        const QPointF centre = label.box.center();
        // Both distances start at 1e9, so a number without any rival keeps that as its distance to
        // others. The place is taken on the move's first line, while the own distance may come
        // from the leader.
        NumberReading reading{label.text, 1e9, 1e9, PlaceAlong(centre, own.front()->points)};
        for (const SvgLine* line : own)
            reading.own = std::min(reading.own, DistanceToLine(centre, line->points));
        for (const SvgLine* rival : rivalsOf(picture, own))
            reading.other = std::min(reading.other, DistanceToLine(centre, rival->points));
        readings.push_back(reading);
    }
    return readings;
}

namespace {

// How far from an arrowhead the lines drawn before its white halo are hidden
// (the first `linesBefore` of the picture's; none without a halo), or
// nothing where the halo hides the arrowhead's own line too.
struct HaloReading {
    std::size_t linesBefore = 0;
    qreal hidden = 0;
};
std::optional<HaloReading> haloOf(const SavedPicture& picture, const SvgArrow& arrow,
                                  const std::vector<const SvgLine*>& own)
{
    // Only a white halo of the same move hides anything for this arrowhead. Without one the result
    // is 0 lines and 0 distance, which leaves the rivals' distances as measured.
    const auto halo = std::find_if(picture.halos.begin(), picture.halos.end(), [&](const SvgHalo& h) {
        return h.move == arrow.move && h.fill == QLatin1String("white");
    });
    if (halo == picture.halos.end())
        return HaloReading{};
    // Its own line shows where a piece of it drawn after the halo runs across
    // the whole disc, from edge to edge (as SVG's numbers round, to 0.05 px).
    QPointF centre;
    // The outline points are spread evenly round the circle, so their mean is its centre.
    for (const QPointF& p : halo->outline)
        centre += p / static_cast<qreal>(halo->outline.size());
    const qreal radius = QLineF(centre, halo->outline.front()).length() - 0.05;
    // The line's index comes from its address. It has to be drawn after the halo, and both its
    // ends have to lie at the disc's edge or beyond; a piece that starts inside the disc leaves
    // part of the course hidden.
    const bool ownShows = std::any_of(own.begin(), own.end(), [&](const SvgLine* line) {
        return static_cast<std::size_t>(line - picture.lines.data()) >= halo->linesBefore && line->points.size() >= 2 &&
               QLineF(centre, line->points.front()).length() >= radius &&
               QLineF(centre, line->points.back()).length() >= radius;
    });
    if (!ownShows)
        return std::nullopt;
    const std::vector<QPointF> edge(halo->outline.begin(), halo->outline.end());
    // The smallest gap between the halo's edge and the arrowhead: up to there the lines below are
    // covered.
    return HaloReading{halo->linesBefore, DistanceToPolygon(edge, arrow.corners)};
}

}  // namespace

std::vector<ArrowReading> ReadArrows(const SavedPicture& picture)
{
    std::vector<ArrowReading> readings;
    for (const SvgArrow& arrow : picture.arrows) {
        const std::vector<const SvgLine*> own = linesOfMove(picture, arrow.move);
        if (own.empty())
            continue;
        const std::optional<HaloReading> halo = haloOf(picture, arrow, own);
        // An arrowhead whose own line is hidden by the halo gets 0, the worst reading, and has no
        // rivals measured. The halo is read in the loop only where it has a value, because the
        // list is empty otherwise.
        ArrowReading reading{arrow.move, halo ? 1e9 : 0};
        for (const SvgLine* rival : halo ? rivalsOf(picture, own) : std::vector<const SvgLine*>{}) {
            const bool under = static_cast<std::size_t>(rival - picture.lines.data()) < halo->linesBefore;
            const qreal d = DistanceToPolygon(rival->points, arrow.corners);
            // A line under the halo comes into view only at its edge. With a hidden distance of 4,
            // such a line at distance 1 counts as 4, while one drawn after the halo counts as 1.
            reading.other = std::min(reading.other, under ? std::max(d, halo->hidden) : d);
        }
        readings.push_back(reading);
    }
    return readings;
}

}  // namespace grafokhod

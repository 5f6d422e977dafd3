// Text on printed pages, in the one print face (PrintFont): paragraphs
// wrapped at spaces, measured before they are drawn.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace grafokhod {

// The print face at points, bold or not, set on the painter.
void SetPrintFont(QPainter& painter, double points, bool bold = false);

// What becomes of a word wider than the width it is wrapped to: it runs
// past it on a line of its own, or (for a text of anyone's choosing, such as
// a title) it is cut where it must be, between the characters a reader sees.
enum class LongWords { Overflow, Cut };

// The lines text takes at width in the painter's font: broken at spaces and
// line feeds only, so that an edge's name such as "2–3" is never split at
// its dash as Qt's own wrapping would, and never before a dash that stands
// alone ("1 – 2 – 3" breaks after a dash, so no line starts with one); a
// word too wide as longWords says.
QStringList WrappedLines(const QPainter& painter, double width, const QString& text,
                         LongWords longWords = LongWords::Overflow);

// The largest size up to points (in steps of a tenth) at which every word
// of text fits width, so that wrapped text stays inside it.
double FittingSize(QPainter& painter, double width, const QString& text, double points, bool bold = false);

// The height text takes wrapped to width at the size in points.
double ParagraphHeight(QPainter& painter, double width, const QString& text, double points, bool bold = false,
                       LongWords longWords = LongWords::Overflow);

// Draws text wrapped to width from topLeft; the height it took.
double DrawParagraph(QPainter& painter, QPointF topLeft, double width, const QString& text, double points,
                     bool bold = false, LongWords longWords = LongWords::Overflow);

}  // namespace grafokhod

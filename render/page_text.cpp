/*
 * Lays text out by measured widths: a text is split at line feeds, its words are gathered greedily
 * into lines, and the lines are drawn one line spacing apart. Measuring and drawing share
 * WrappedLines and metrics taken for the painter's device, so a height measured in advance is the
 * height the drawing takes. The functions given a size in points leave their font set on the
 * painter; WrappedLines uses whatever font is there.
 */
#include "render/page_text.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include "render/font.h"

namespace grafokhod {

void SetPrintFont(QPainter& painter, double points, bool bold)
{
    QFont font = PrintFont();
    font.setPointSizeF(points);
    font.setBold(bold);
    painter.setFont(font);
}

namespace {

// The words of a line, a dash that stands alone joined to the word before
// it; with LongWords::Cut each word wider than width cut
// into pieces that are not (at the boundaries of the characters a reader
// sees; a piece holds one at least), so that no line runs past its width.
QStringList fittingWords(const QFontMetricsF& metrics, double width, const QString& line, LongWords longWords)
{
    // A dash that stands alone goes with the word before it.
    QStringList joined;
    // A run of blanks counts as one, since empty parts are skipped. "1 – 2 – 3" becomes the units
    // "1 –", "2 –" and "3"; a dash that opens the line has no word to join and stays a unit of its
    // own.
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!joined.isEmpty() && (word == QStringLiteral("–") || word == QStringLiteral("—")))
            joined.last() += QLatin1Char(' ') + word;
        else
            joined << word;
    QStringList words;
    for (const QString& word : joined) {
        if (longWords == LongWords::Overflow || metrics.horizontalAdvance(word) <= width) {
            words << word;
            continue;
        }
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
        QString piece;
        for (qsizetype from = 0, to = characters.toNextBoundary(); to != -1;
             from = to, to = characters.toNextBoundary()) {
            const QString character = word.mid(from, to - from);
            // A piece is closed only when it holds something, so a single character wider than
            // width still makes a piece instead of an empty one before it.
            if (!piece.isEmpty() && metrics.horizontalAdvance(piece + character) > width) {
                words << piece;
                piece.clear();
            }
            piece += character;
        }
        words << piece;
    }
    return words;
}

}  // namespace

QStringList WrappedLines(const QPainter& painter, double width, const QString& text, LongWords longWords)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double space = metrics.horizontalAdvance(QLatin1Char(' '));
    QStringList lines;
    // Empty parts are kept here: a blank line between two line feeds takes a line, and an empty
    // text takes one as well.
    for (const QString& hardLine : text.split(QLatin1Char('\n'))) {
        QString line;
        double lineWidth = 0;
        for (const QString& word : fittingWords(metrics, width, hardLine, longWords)) {
            const double wordWidth = metrics.horizontalAdvance(word);
            if (!line.isEmpty() && lineWidth + space + wordWidth > width) {
                lines << line;
                line.clear();
            }
            // Must come before the word is added, as both statements ask whether the line is still
            // empty. At width 100 with a blank of 5, words of 40 and 50 make 95; a third of 20
            // would make 120 and opens a new line.
            lineWidth = line.isEmpty() ? wordWidth : lineWidth + space + wordWidth;
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << line;
    }
    return lines;
}

double FittingSize(QPainter& painter, double width, const QString& text, double points, bool bold)
{
    // The first size that passes is the largest, as the search runs downwards. A text without
    // words passes at once at points; when nothing above 1 fits, the answer is 1.
    for (double size = points; size > 1; size -= 0.1) {
        SetPrintFont(painter, size, bold);
        const QFontMetricsF metrics(painter.font(), painter.device());
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (std::all_of(words.begin(), words.end(),
                        [&](const QString& w) { return metrics.horizontalAdvance(w) <= width; }))
            return size;
    }
    return 1;
}

double ParagraphHeight(QPainter& painter, double width, const QString& text, double points, bool bold,
                       LongWords longWords)
{
    SetPrintFont(painter, points, bold);
    const QFontMetricsF metrics(painter.font(), painter.device());
    return metrics.lineSpacing() * WrappedLines(painter, width, text, longWords).size();
}

double DrawParagraph(QPainter& painter, QPointF topLeft, double width, const QString& text, double points, bool bold,
                     LongWords longWords)
{
    // The font goes first: both the metrics and WrappedLines read it from the painter.
    SetPrintFont(painter, points, bold);
    const QFontMetricsF metrics(painter.font(), painter.device());
    // drawText places the baseline, not the top, so the ascent is added here and taken off again
    // in the result, which leaves line spacing times the number of lines, as in ParagraphHeight.
    double baseline = topLeft.y() + metrics.ascent();
    for (const QString& line : WrappedLines(painter, width, text, longWords)) {
        painter.drawText(QPointF(topLeft.x(), baseline), line);
        baseline += metrics.lineSpacing();
    }
    return baseline - metrics.ascent() - topLeft.y();
}

}  // namespace grafokhod

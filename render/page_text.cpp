#include "render/page_text.h"

#include <algorithm>

#include <QFontMetricsF>

#include "render/font.h"

namespace grafokhod {

void SetPrintFont(QPainter& painter, double points, bool bold)
{
    QFont font = PrintFont();
    font.setPointSizeF(points);
    font.setBold(bold);
    painter.setFont(font);
}

QStringList WrappedLines(const QPainter& painter, double width, const QString& text)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double space = metrics.horizontalAdvance(QLatin1Char(' '));
    QStringList lines;
    for (const QString& hardLine : text.split(QLatin1Char('\n'))) {
        QString line;
        double lineWidth = 0;
        QStringList words;
        for (const QString& word : hardLine.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (!words.isEmpty() && (word == QStringLiteral("–") || word == QStringLiteral("—")))
                words.last() += QLatin1Char(' ') + word;
            else
                words << word;
        for (const QString& word : words) {
            const double wordWidth = metrics.horizontalAdvance(word);
            if (!line.isEmpty() && lineWidth + space + wordWidth > width) {
                lines << line;
                line.clear();
            }
            lineWidth = line.isEmpty() ? wordWidth : lineWidth + space + wordWidth;
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << line;
    }
    return lines;
}

double FittingSize(QPainter& painter, double width, const QString& text, double points, bool bold)
{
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

double ParagraphHeight(QPainter& painter, double width, const QString& text, double points, bool bold)
{
    SetPrintFont(painter, points, bold);
    const QFontMetricsF metrics(painter.font(), painter.device());
    return metrics.lineSpacing() * WrappedLines(painter, width, text).size();
}

double DrawParagraph(QPainter& painter, QPointF topLeft, double width, const QString& text, double points, bool bold)
{
    SetPrintFont(painter, points, bold);
    const QFontMetricsF metrics(painter.font(), painter.device());
    double baseline = topLeft.y() + metrics.ascent();
    for (const QString& line : WrappedLines(painter, width, text)) {
        painter.drawText(QPointF(topLeft.x(), baseline), line);
        baseline += metrics.lineSpacing();
    }
    return baseline - metrics.ascent() - topLeft.y();
}

}  // namespace grafokhod

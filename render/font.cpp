/*
 * Picks the fonts for screen and print, and turns text into one-bit masks. ProgramFont falls back
 * on PrintFont's family list when the classic face is missing. FontGlyphs draws a text once with
 * Qt and answers later requests for it from its cache.
 */
#include "render/font.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "drawing/font.h"

namespace grafokhod {

QFont ProgramFont()
{
    const QString classic = QString::fromLatin1(kClassicFontFamily);
    QFont font(classic);
    font.setPointSize(kClassicFontPointSize);
    // Qt substitutes another family without an error, so the family really matched is compared
    // with the one asked for.
    if (QFontInfo(font).family() == classic)
        return font;
    QFont fallback = PrintFont();
    fallback.setPixelSize(kFontPixelSize);
    return fallback;
}

QFont PrintFont()
{
    QStringList families;
    for (const char* family : kFontFamilies)
        families << QString::fromLatin1(family);
    QFont font(families.front());
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

bool PrintFaceInstalled()
{
    return QFontDatabase::families().contains(QString::fromLatin1(kFontFamilies[0]));
}

QString FirstCharacterWithoutPrintGlyph(const QString& text)
{
    QFont face(QString::fromLatin1(kFontFamilies[0]));
    face.setBold(true);
    // The face's own file, without the fallbacks a painter might reach for.
    const QRawFont raw = QRawFont::fromFont(face);
    // toUcs4 joins surrogate pairs, so a character above U+FFFF is tested as one. Spaces and
    // format characters need no glyph and are skipped.
    for (const uint c : text.toUcs4())
        if (!QChar::isSpace(c) && QChar::category(c) != QChar::Other_Format && !raw.supportsCharacter(c)) {
            const char32_t character = c;
            return QString::fromUcs4(&character, 1);
        }
    // The empty string means that no character lacks a glyph.
    return {};
}

FontGlyphs::FontGlyphs(const QFont& font)
    : font_(font)
{
    font_.setStyleStrategy(QFont::NoAntialias);
}

TextMask FontGlyphs::Render(const std::string& text) const
{
    const auto cached = cache_.find(text);
    if (cached != cache_.end())
        return cached->second;
    const QString qtext = QString::fromStdString(text);
    const QFontMetrics metrics(font_);
    TextMask mask;
    mask.width = metrics.horizontalAdvance(qtext);
    mask.height = metrics.height();
    mask.ink.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), 0);
    // An empty text has zero width; it skips the painting, as a QImage without area cannot be
    // painted on, and keeps an empty mask.
    if (mask.width > 0 && mask.height > 0) {
        QImage image(mask.width, mask.height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font_);
        painter.setPen(Qt::black);
        // drawText takes the baseline, so the ascent as y puts the top of the line at row 0.
        painter.drawText(0, metrics.ascent(), qtext);
        painter.end();
        // Ink is stored row by row: at width 10, pixel (3, 2) lands at index 23. Greys 0 to 127
        // count as ink, 128 and up as background.
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x)
                mask.ink[static_cast<std::size_t>(y) * mask.width + x] = qGray(image.pixel(x, y)) < 128;
    }
    cache_.emplace(text, mask);
    return mask;
}

}  // namespace grafokhod

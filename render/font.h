// The program's font on Qt GUI: the font every window and the drawing
// surface use, and the shapes of texts in it for the bitmap canvas.
#pragma once

#include <QFont>

#include <string>
#include <unordered_map>

#include "drawing/raster_canvas.h"

namespace grafokhod {

// The program's font: the classic face at its point size where it exists,
// otherwise the first sans-serif face found with Cyrillic glyphs at the
// program's pixel size (drawing/font.h names both).
QFont ProgramFont();

// The sans-serif faces with Cyrillic glyphs the program draws in (the first
// found first), the size left to the caller: the fallback of ProgramFont,
// and the one face of printed pages.
QFont PrintFont();

// Whether the print face, the first of drawing/font.h's faces, is
// installed: the teaching materials are drawn in it alone, so that the same
// seed gives the same bytes on every machine.
bool PrintFaceInstalled();

// The first character of text (a whole code point) that the print face, in
// bold as a title is set, has no glyph for; empty when it has one for every
// character but those that print as nothing.
QString FirstCharacterWithoutPrintGlyph(const QString& text);

// Text shapes in a font, without antialiasing, cached by text.
class FontGlyphs : public GlyphSource {
public:
    explicit FontGlyphs(const QFont& font);
    TextMask Render(const std::string& text) const override;

private:
    QFont font_;
    mutable std::unordered_map<std::string, TextMask> cache_;
};

}  // namespace grafokhod

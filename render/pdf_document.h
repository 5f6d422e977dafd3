// A PDF document drawn with a painter into memory: A4 portrait pages with
// fixed margins, and its bytes made reproducible (the creation date Qt
// stamps is cut out), so that the same drawing gives the same file.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <string>

namespace grafokhod {

// Device units of a PDF page for a length in millimetres: 600 to the inch,
// fine enough that a graph's coordinates lose nothing at any scale.
double PageMm(double millimetres);

// A4 pages, 15 mm margins; the painter's origin at the top left of the
// body. Needs a QGuiApplication for the fonts. While one lives, Qt's hash
// seed is fixed (the order of the fonts in the file follows a hash); it is
// drawn anew at the end. Throws InOutError when Qt cannot start or add a page.
class PdfDocument {
public:
    explicit PdfDocument(const QString& title);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    QPainter& Painter() { return painter_; }
    double Width() const { return writer_.width(); }  // the body, in device units
    double Height() const { return writer_.height(); }

    void NewPage();

    // The finished document, without its creation date: the title, the
    // creator and the embedded fonts are fixed, so the bytes depend on
    // what was drawn alone.
    std::string Finish();

private:
    QByteArray bytes_;
    QBuffer buffer_;
    QPdfWriter writer_;
    QPainter painter_;
};

// Qt's PDF writer stamps the document information with the time of writing.
// Returns pdf with that "/CreationDate (...)" entry cut out and the offsets of
// the cross-reference table and "startxref" moved back to match, so the file
// stays valid. A PDF without the entry is returned as it was; one whose
// entry or single-section table cannot be read throws InOutError.
std::string PdfWithoutCreationDate(std::string pdf);

}  // namespace grafokhod

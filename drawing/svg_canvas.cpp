/*
 * Turns drawing calls into SVG text. Shapes are appended to body_ in call order, so later ones
 * cover earlier ones, and Document wraps them in a sized svg element. The brush and pen position
 * persist between calls: a shape takes the brush colour current when it is drawn, and LineTo
 * starts where the pen was left.
 */
#include "drawing/svg_canvas.h"

#include <cstdio>

#include "drawing/font.h"
#include "model/quoting.h"

namespace grafokhod {

namespace {

// Advance and height of a digit of the program's font at kFontPixelSize.
constexpr double kDigitAdvance = 6.12;
constexpr int kTextHeight = 13;
constexpr int kTextAscent = 10;

}  // namespace

SvgCanvas::SvgCanvas(int width, int height)
    : width_(width),
      height_(height)
{ }

std::string SvgCanvas::brushText() const
{
    // The mask leaves at most six hex digits, so "#", the digits and the closing null fill the 8
    // bytes exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(brush_ & 0xFFFFFFu));
    return text;
}

void SvgCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    // A stroke is centred on its path, hence the half-pixel inset: x from 10 to 20 gives x = 10.5
    // and width 9, and the outline covers 10 to 20.
    body_ << "<rect x=\"" << x1 + 0.5 << "\" y=\"" << y1 + 0.5 << "\" width=\"" << x2 - x1 - 1 << "\" height=\""
          << y2 - y1 - 1 << "\" fill=\"" << brushText() << "\" stroke=\"#000000\"/>\n";
}

void SvgCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    body_ << "<ellipse cx=\"" << (x1 + x2) / 2.0 << "\" cy=\"" << (y1 + y2) / 2.0 << "\" rx=\"" << (x2 - x1 - 1) / 2.0
          << "\" ry=\"" << (y2 - y1 - 1) / 2.0 << "\" fill=\"" << brushText() << "\" stroke=\"#000000\"/>\n";
}

void SvgCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void SvgCanvas::LineTo(int x, int y)
{
    if (x != penX_ || y != penY_)
        body_ << "<line x1=\"" << penX_ + 0.5 << "\" y1=\"" << penY_ + 0.5 << "\" x2=\"" << x + 0.5 << "\" y2=\""
              << y + 0.5 << "\" stroke=\"#000000\"/>\n";
    penX_ = x;
    penY_ = y;
}

void SvgCanvas::TextOut(int x, int y, const std::string& text)
{
    const double width = kDigitAdvance * static_cast<double>(text.size());
    // The background is written first, or it would hide the text. Its width counts the bytes
    // before escaping: three digits give 18.36.
    body_ << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << width << "\" height=\"" << kTextHeight
          << "\" fill=\"" << brushText() << "\"/>\n";
    body_ << "<text x=\"" << x << "\" y=\"" << y + kTextAscent << "\">" << XmlEscaped(text) << "</text>\n";
}

std::string SvgCanvas::Document() const
{
    // body_ is only read, so a document can be taken midway and drawing continued.
    std::ostringstream doc;
    doc << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width_ << "\" height=\"" << height_
        << "\" viewBox=\"0 0 " << width_ << " " << height_ << "\">\n"
        << "<g stroke-width=\"1\" font-family=\"" << kSvgFontFamily << "\" font-size=\"" << kFontPixelSize
        << "px\" fill=\"#000000\">\n"
        << body_.str() << "</g>\n</svg>\n";
    return doc.str();
}

}  // namespace grafokhod

#include "render/picture.h"

#include <QBuffer>

#include "drawing/draw.h"
#include "drawing/draw_arcs.h"
#include "model/errors.h"
#include "render/font.h"

namespace grafokhod {

QImage BitmapImage(const Bitmap& bitmap)
{
    // Rows are packed at four bytes a pixel, hence the explicit stride.
    return QImage(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height, bitmap.width * 4,
                  QImage::Format_RGB32);
}

namespace {

// The surface as draw draws it onto a canvas over a bitmap.
template <class Draw> QImage rendered(Draw draw)
{
    Bitmap bitmap(kSurfaceWidth, kSurfaceHeight, kWhite);
    const FontGlyphs glyphs(ProgramFont());
    RasterCanvas canvas(bitmap, &glyphs);
    draw(canvas);
    return BitmapImage(bitmap).copy();
}

}  // namespace

QImage RenderGraph(const GraphWorkspace& ws)
{
    return rendered([&](Canvas& canvas) { DrawGraph(canvas, ws); });
}

QImage RenderArcs(const GraphWorkspace& ws, const std::vector<std::pair<int, int>>& arcs)
{
    return rendered([&](Canvas& canvas) { DrawArcs(canvas, ws, arcs); });
}

QImage GreyWhereItIs(const QImage& picture)
{
    if (picture.format() != QImage::Format_RGB32 || !picture.allGray())
        return picture;
    // Each pixel's blue byte is its grey (Qt's own conversion goes through colour spaces, far slower).
    QImage grey(picture.size(), QImage::Format_Grayscale8);
    grey.setDotsPerMeterX(picture.dotsPerMeterX());
    grey.setDotsPerMeterY(picture.dotsPerMeterY());
    // Plain arithmetic in the inner loop: it runs a million times a picture, in checked builds too.
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* to = grey.scanLine(y);
        for (const QRgb* end = from + width; from != end; ++from, ++to)
            *to = static_cast<uchar>(*from & 0xff);
    }
    return grey;
}

std::string PngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        throw InOutError("Не удалось записать рисунок в формате PNG", 0);
    return bytes.toStdString();
}

}  // namespace grafokhod

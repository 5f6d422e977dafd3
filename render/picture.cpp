/*
 * Draws the workspace into an in-memory bitmap, wraps that as a Qt image and encodes images as PNG
 * bytes.
 */
#include "render/picture.h"

#include <QBuffer>

#include "drawing/draw.h"
#include "model/errors.h"
#include "render/font.h"

namespace grafokhod {

QImage BitmapImage(const Bitmap& bitmap)
{
    // Rows are packed at four bytes a pixel, hence the explicit stride.
    return QImage(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height, bitmap.width * 4,
                  QImage::Format_RGB32);
}

QImage RenderGraph(const GraphWorkspace& ws)
{
    Bitmap bitmap(kSurfaceWidth, kSurfaceHeight, kWhite);
    const FontGlyphs glyphs(ProgramFont());
    RasterCanvas canvas(bitmap, &glyphs);
    DrawGraph(canvas, ws);
    // The bitmap dies on return, so the image must take its own copy of the pixels.
    return BitmapImage(bitmap).copy();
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

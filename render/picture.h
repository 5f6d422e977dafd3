// Pictures of the drawing surface without a window: the surface drawn into
// a bitmap, the bitmap as a Qt image, and PNG files. Qt GUI only, so the
// command line draws without Qt Widgets; needs a QGuiApplication for fonts.
#pragma once

#include <QImage>

#include <string>

#include "drawing/raster_canvas.h"
#include "model/workspace.h"

namespace grafokhod {

// A bitmap as a 32-bit RGB image, sharing its pixels (valid while bitmap lives).
QImage BitmapImage(const Bitmap& bitmap);

// The drawing surface, 601 × 297, as the window draws the workspace.
QImage RenderGraph(const GraphWorkspace& ws);

// The bytes of a PNG file of the picture; a picture that does not encode
// throws InOutError.
std::string PngBytes(const QImage& picture);

// Writes the picture as a PNG file the safe way (a new file beside path,
// flushed, renamed over it): on any failure InOutError is thrown and what
// path held stays as it was.
void WritePngFile(const std::string& path, const QImage& picture);

}  // namespace grafokhod

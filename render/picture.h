// Pictures of the drawing surface without a window: the surface drawn into
// a bitmap, the bitmap as a Qt image, and the bytes of PNG files (the
// callers write them). Qt GUI only, so the
// command line draws without Qt Widgets; needs a QGuiApplication for fonts.
#pragma once

#include <QImage>

#include <string>
#include <utility>
#include <vector>

#include "drawing/raster_canvas.h"
#include "model/workspace.h"

namespace grafokhod {

// A bitmap as a 32-bit RGB image, sharing its pixels (valid while bitmap lives).
QImage BitmapImage(const Bitmap& bitmap);

// The drawing surface, 601 × 297, as the window draws the workspace.
QImage RenderGraph(const GraphWorkspace& ws);
// The same surface with arcs instead of the edge list (DrawArcs).
QImage RenderArcs(const GraphWorkspace& ws, const std::vector<std::pair<int, int>>& arcs);

// A picture drawn in greys alone (red, green and blue equal in every pixel)
// as 8-bit grey: the same pixels in a third of the bytes. Any other picture
// as it is.
QImage GreyWhereItIs(const QImage& picture);

// The bytes of a PNG file of the picture; a picture that does not encode
// throws InOutError.
std::string PngBytes(const QImage& picture);

}  // namespace grafokhod

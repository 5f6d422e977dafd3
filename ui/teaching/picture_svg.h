// A teaching window's picture as an SVG document, in the widget's pixels as drawn now.
#pragma once

#include <string>

#include "ui/teaching/graph_view.h"

namespace grafokhod {

std::string PictureSvg(const GraphView& view);

}  // namespace grafokhod

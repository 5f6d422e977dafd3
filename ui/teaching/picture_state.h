// The picture a teaching window shows, as the script's state reports it: in
// the widget's pixels, as drawn now.
#pragma once

#include <QJsonObject>

#include "ui/teaching/graph_view.h"

namespace grafokhod {

// {"width", "height", "vertices": [{"n", "x", "y", "r", "mark"}] (centres),
// "labels": [{"text", "x", "y", "w", "h"}] (the move numbers' boxes, x and y
// their top left corner), "edges": [{"from", "to", "mark"}]}: every line the
// student sees, in drawing order, a line hidden under a wider one on the same
// course left out; a move goes from `from` to `to`.
QJsonObject PictureState(const GraphView& view);

}  // namespace grafokhod

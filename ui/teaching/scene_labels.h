// Where a laid-out teaching picture sets its small texts: the pieces'
// letters beside their vertices, each move's number and arrowhead.
#pragma once

#include <QFont>

#include "ui/teaching/scene_geometry.h"

namespace grafokhod {

// Sets the geometry's tags, labels and arrows for the scene, whose circles
// and lines it already holds. Each number goes where its own line is nearer
// than any other line by kNumberClearance screen pixels (lines thinner than
// kHairline aside), covering no other number, arrowhead, letter or circle
// and, where it can, no crossing: a third of the way from where its move
// starts, or along the line or just beside it; where no place is that
// clear, on its own line where the others lie farthest. Each arrowhead goes
// along its line, past its number where it can, where no other line comes
// within kArrowClearance pixels.
void PlaceNumbers(const ViewScene& scene, const QFont& font, SceneGeometry& geometry);

inline constexpr qreal kNumberClearance = 4;  // 3 px, and room for the rounding of what is drawn
inline constexpr qreal kArrowClearance = 3.5;

}  // namespace grafokhod

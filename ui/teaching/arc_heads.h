// The arrowheads of a directed graph's arcs in a teaching picture: one where
// each arc's line meets its head's circle (or ring), pointing the way the arc
// goes; a loop's halfway round.
#pragma once

#include "ui/teaching/scene_geometry.h"
#include "ui/teaching/view_scene.h"

namespace grafokhod {

// For a directed scene, adds to geometry.arrows a head for each line of the
// graph's edges (scene.edges) and each arc drawn a second time beside its own
// (EdgeMark::Twice), in the line's colour; nothing for an undirected scene.
// The circles, their lines and the radius must be laid out already; the move
// numbers and their arrowheads, placed after, keep clear of these heads.
void AddArcHeads(const ViewScene& scene, SceneGeometry& geometry);

}  // namespace grafokhod

// The graph a file holds as "Открыть для разбора…" hands it to the teaching
// windows, laid out for their pictures.
#pragma once

#include <QString>

#include "editing/teaching_graph.h"

namespace grafokhod {

// The graph at path as "Открыть для разбора…" hands it to the teaching
// windows: read as ReadInputGraph reads it, directions refused, the vertices
// laid out as a teaching picture lays them out. Throws as ReadInputGraph.
TeachingGraph ReadTeachingGraphFile(const QString& path);

}  // namespace grafokhod

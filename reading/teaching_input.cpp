#include "reading/teaching_input.h"

#include <QFileInfo>

#include "layout/graph_layout.h"
#include "reading/graph_input.h"

namespace grafokhod {

TeachingGraph ReadTeachingGraphFile(const QString& path)
{
    const InputGraph input = ReadInputGraph(path, EdgeDirections::Refused);
    // The layout's unit is a circle's radius; the pictures scale to fit, so
    // any unit that keeps the layout's shape in whole pixels serves.
    constexpr double kPixelsPerUnit = 20;
    std::vector<TVertex> positions;
    for (const LayoutPoint& at : LayOutGraph(input.vertexCount, input.edges).at)
        positions.push_back({static_cast<int>(at.x * kPixelsPerUnit), static_cast<int>(at.y * kPixelsPerUnit)});
    TeachingGraph graph = TeachingGraphOfEdges(input.vertexCount, input.edges, std::move(positions), !input.search);
    graph.fileName = QFileInfo(path).fileName().toStdString();
    if (input.renamed)
        graph.names = input.names;
    return graph;
}

}  // namespace grafokhod

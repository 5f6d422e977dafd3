/*
 * Turns the edge list's cell texts into a cycle search: it copies the texts, tests degree parity
 * on them, converts them to numbers and then walks the edges. A text that fails to convert ends
 * the work before the walk.
 */
#include "editing/workspace_search.h"

#include <algorithm>

#include "graph/parity.h"
#include "model/convert.h"

namespace grafokhod {

CycleSearch SearchCycle(const GraphWorkspace& ws, bool recordSteps)
{
    CycleSearch search;
    std::vector<EdgeText> texts;
    const int m = std::max(ws.EdgeCount, 0);
    texts.reserve(static_cast<std::size_t>(m));
    for (int i = 1; i <= m; ++i)
        texts.emplace_back(ws.StringGrid1.Cell(i, 0), ws.StringGrid1.Cell(i, 1));
    // Parity is tested before conversion, so oddDegree is set even when a later cell turns out
    // unreadable.
    search.oddDegree = !CellDegreesAllEven(ws.VertexCount, texts);
    search.edges.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        int ends[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const std::string& text = k == 0 ? texts[i].first : texts[i].second;
            try {
                ends[k] = StrToInt(text);
            } catch (const ConvertError& error) {
                search.unreadable = error;
                search.unreadableEdge = static_cast<int>(i) + 1;
                search.unreadableText = text;
                // Drops the edges already converted, so an unreadable list never leaves a partial
                // one behind.
                search.edges.clear();
                return search;
            }
        }
        search.edges.emplace_back(ends[0], ends[1]);
    }
    WalkSearchEdges(search, recordSteps);
    return search;
}

}  // namespace grafokhod

// How a sentence names a vertex: by its number, or, for a graph read from
// another tool's file whose vertices have names, by the file's own name.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace grafokhod {

class VertexNames {
public:
    // Every vertex by its number.
    VertexNames() = default;
    // Vertex v by (*names)[v], quoted safely; by its number where that is
    // empty or missing, and every vertex by its number when names is null.
    // names must outlive this.
    explicit VertexNames(const std::vector<std::string>* names)
        : names_(names)
    { }

    std::string operator()(int v) const;
    // "a–b": the edge's ends, the smaller number's first (as EdgeName(int, int)).
    std::string Edge(int a, int b) const;
    // "a → b": the arc from a to b (as ArcName).
    std::string Arc(int from, int to) const;
    // The vertices' names with separator between them; past `shown` of them
    // shortened as ShortList shortens a list.
    std::string Joined(const std::vector<int>& vertices, const char* separator = " ",
                       std::size_t shown = static_cast<std::size_t>(-1)) const;
    // "1–2", "1–2 и 3–4", "1–2, 2–3 и 3–4": edges by their ends listed as a
    // sentence lists them, shortened past `shown` of them.
    std::string ListedEdges(const std::vector<std::pair<int, int>>& edges,
                            std::size_t shown = static_cast<std::size_t>(-1)) const;
    // "1 → 2 и 3 → 4": arcs, each from its first end to its second, listed so.
    std::string ListedArcs(const std::vector<std::pair<int, int>>& arcs,
                           std::size_t shown = static_cast<std::size_t>(-1)) const;
    // "1", "1 и 3", "1, 3 и 4": the vertices listed as a sentence lists them.
    std::string Listed(const std::vector<int>& vertices, std::size_t shown = static_cast<std::size_t>(-1)) const;

private:
    std::string listedPairs(const std::vector<std::pair<int, int>>& pairs, std::size_t shown, bool arcs) const;

    const std::vector<std::string>* names_ = nullptr;
};

// "Вершина 3 — в файле «C»": a vertex's number and the name its file gave it.
std::string FileNameTip(int vertex, const std::string& name);

}  // namespace grafokhod

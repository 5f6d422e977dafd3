// How a sentence names a vertex: by its number, or, for a graph read from
// another tool's file whose vertices have names, by the file's own name.
#pragma once

#include <string>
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
    // The vertices' names with separator between them.
    std::string Joined(const std::vector<int>& vertices, const char* separator = " ") const;

private:
    const std::vector<std::string>* names_ = nullptr;
};

}  // namespace grafokhod

#include "materials/tikz_picture.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace grafokhod {

namespace {

constexpr double kRadiusCm = 0.3;
constexpr double kWidestCm = 17;

std::string fixed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

}  // namespace

namespace {

// How a copy of an edge runs between its ends: straight, bent aside (the
// further copies of a pair, or, for arcs both ways, every arc to its left),
// or for a loop turning above its vertex.
std::string course(const Edge& edge, int copy, bool bothWays)
{
    const auto [a, b] = edge;
    if (a == b)
        return "to[out=" + std::to_string(60 + 40 * copy) + ",in=" + std::to_string(120 + 40 * copy) + ",looseness=6]";
    if (bothWays)
        return "to[bend left=" + std::to_string(15 * (copy + 1)) + "]";
    return copy == 0 ? "--"
                     : "to[bend " + std::string(copy % 2 ? "left" : "right") + "=" +
                           std::to_string(15 * ((copy + 1) / 2)) + "]";
}

}  // namespace

std::string TikzPicture(const GraphLayout& layout, const std::vector<Edge>& edges, Direction direction)
{
    const bool arcs = direction == Direction::Directed;
    const double unit = layout.width > 0 ? std::min(kRadiusCm, kWidestCm / layout.width) : kRadiusCm;
    // A page the picture's size, with a 2 mm border, on LaTeX's base classes and geometry alone.
    std::string tex =
        "\\documentclass{article}\n\\usepackage[paperwidth=" + fixed(layout.width * unit + 0.5) +
        "cm,paperheight=" + fixed(layout.height * unit + 0.5) +
        "cm,margin=2mm]{geometry}\n\\usepackage{tikz}\n\\pagestyle{empty}\n\\begin{document}\n\\noindent\n"
        "\\begin{tikzpicture}[vertex/.style={circle,draw,fill=white,inner sep=0pt,minimum size=" +
        fixed(2 * unit) + "cm,font=\\small}]\n";
    for (std::size_t v = 0; v < layout.at.size(); ++v)
        tex += "  \\node[vertex] (v" + std::to_string(v + 1) + ") at (" + fixed(layout.at[v].x * unit) + "," +
               fixed((layout.height - layout.at[v].y) * unit) + ") {" + std::to_string(v + 1) + "};\n";
    // Copies of each pair so far (of each arc, for a directed graph): a further copy bends, a loop turns above.
    std::map<Edge, int> drawn;
    std::map<Edge, bool> ways;  // a directed graph's arcs by their ends as given
    for (const Edge& edge : edges)
        ways[edge] = true;
    for (const Edge& edge : edges) {
        const auto [a, b] = edge;
        const bool bothWays = arcs && a != b && ways.count({b, a}) != 0;
        const int copy = drawn[arcs ? edge : Edge(std::min(a, b), std::max(a, b))]++;
        tex += std::string("  \\draw") + (arcs ? "[->,>=stealth]" : "") + " (v" + std::to_string(a) + ") " +
               course(edge, copy, bothWays) + " (v" + std::to_string(b) + ");\n";
    }
    return tex + "\\end{tikzpicture}\n\\end{document}\n";
}

}  // namespace grafokhod

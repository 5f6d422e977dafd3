#include "materials/tikz_picture.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace grafokhod {

namespace {

constexpr double kRadiusCm = 0.3;
constexpr double kWidestCm = 17;
constexpr double kPointsPerCm = 72.27 / 2.54;  // TeX's points
constexpr double kSmallPt = 9;  // \small in a 10 pt article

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
    // The numbers in \small, or smaller where a circle is too small to hold two digits in it.
    const double numberPt = 0.7 * 2 * unit * kPointsPerCm;
    const std::string font = numberPt >= kSmallPt
                                 ? std::string("\\small")
                                 : "\\fontsize{" + fixed(numberPt) + "}{" + fixed(numberPt) + "}\\selectfont";
    // The picture is set into a box before the page is sized, and the page
    // made the box's size with a 2 mm border: whatever its circles, numbers
    // and loops take, it is one page (on LaTeX's base classes, geometry and TikZ alone).
    std::string tex = "\\documentclass{article}\n\\usepackage{tikz}\n\\usepackage{geometry}\n"
                      "\\newsavebox\\graphpicture\n\\sbox\\graphpicture{"
                      "\\begin{tikzpicture}[vertex/.style={circle,draw,fill=white,inner sep=0pt,minimum size=" +
                      fixed(2 * unit) + "cm,font=" + font + "}]\n";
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
    return tex + "\\end{tikzpicture}}\n"
                 "\\geometry{paperwidth=\\dimexpr\\wd\\graphpicture+4mm+1pt\\relax,"
                 "paperheight=\\dimexpr\\ht\\graphpicture+\\dp\\graphpicture+4mm+1pt\\relax,margin=2mm}\n"
                 "\\pagestyle{empty}\n\\begin{document}\n\\noindent\\usebox{\\graphpicture}\n\\end{document}\n";
}

}  // namespace grafokhod

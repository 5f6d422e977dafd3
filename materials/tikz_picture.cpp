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

std::string TikzPicture(const GraphLayout& layout, const std::vector<Edge>& edges)
{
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
    std::map<Edge, int> drawn;  // copies of each pair so far: a further copy bends, a loop turns above
    for (const auto& [a, b] : edges) {
        const int copy = drawn[{std::min(a, b), std::max(a, b)}]++;
        const std::string bend = a == b ? "to[out=" + std::to_string(60 + 40 * copy) +
                                              ",in=" + std::to_string(120 + 40 * copy) + ",looseness=6]"
                                 : copy == 0 ? "--"
                                             : "to[bend " + std::string(copy % 2 ? "left" : "right") + "=" +
                                                   std::to_string(15 * ((copy + 1) / 2)) + "]";
        tex += "  \\draw (v" + std::to_string(a) + ") " + bend + " (v" + std::to_string(b) + ");\n";
    }
    return tex + "\\end{tikzpicture}\n\\end{document}\n";
}

}  // namespace grafokhod

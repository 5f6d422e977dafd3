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

std::string TikzPicture(const GraphLayout& layout, const std::vector<Edge>& edges)
{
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
    return tex + "\\end{tikzpicture}}\n"
                 "\\geometry{paperwidth=\\dimexpr\\wd\\graphpicture+4mm+1pt\\relax,"
                 "paperheight=\\dimexpr\\ht\\graphpicture+\\dp\\graphpicture+4mm+1pt\\relax,margin=2mm}\n"
                 "\\pagestyle{empty}\n\\begin{document}\n\\noindent\\usebox{\\graphpicture}\n\\end{document}\n";
}

}  // namespace grafokhod

/*
 * Builds a laid-out graph's SVG document front to back in one string. DrawSvgPicture fixes the
 * scale first, takes the margin and the pixel size from it, and puts every coordinate through
 * both. SVG paints later elements over earlier ones, so the order of appending matters:
 * background, lines, circles, numbers.
 */
#include "materials/svg_picture.h"

#include <algorithm>
#include <cmath>

#include "layout/geometry.h"

namespace grafokhod {

namespace {

// The path data of the lines, and for arcs then a filled path of their
// heads, each point written by `point`.
template <typename Point>
std::string linePaths(const GraphLayout& layout, const std::vector<Edge>& edges, Direction direction, Point point)
{
    std::string lines, heads;
    for (const auto& [a, b] : edges) {
        // Vertices count from 1 and layout.at from 0, so each edge end must lie in
        // 1..layout.at.size().
        const LayoutPoint from = layout.at[static_cast<std::size_t>(a - 1)],
                          to = layout.at[static_cast<std::size_t>(b - 1)];
        if (direction == Direction::Undirected) {
            lines += "M" + point(from) + "L" + point(to);
            continue;
        }
        const ArrowShape arrow = ArcArrow(from, to);
        lines += "M" + point(from) + "L" + point(arrow.lineEnd);
        heads += "M" + point(arrow.tip) + "L" + point(arrow.left) + "L" + point(arrow.right) + "Z";
    }
    // The result lands inside a d attribute that the caller has opened and closes afterwards. With
    // heads, this text ends that stroked path itself and leaves a second, filled one open in its
    // place, so the caller's closing fits both cases.
    return heads.empty() ? lines : lines + "\"/><path fill=\"#000\" d=\"" + heads;
}

}  // namespace

SvgPicture DrawSvgPicture(const GraphLayout& layout, const std::vector<Edge>& edges, Direction direction)
{
    // Pixels per layout unit: width 36 gives 720 / 36 = 20, width 72 gives 10. Width 200 would
    // give 3.6 but is held at 6, so that picture grows past kSvgWidest.
    const double unit = std::clamp(layout.width > 0 ? (kSvgWidest - 2.0 * kSvgPixelsPerRadius) / layout.width : 1.0,
                                   6.0, static_cast<double>(kSvgPixelsPerRadius));
    const double margin = unit / 2 + 1;
    SvgPicture picture;
    picture.width = static_cast<int>(std::ceil(layout.width * unit + 2 * margin));
    picture.height = static_cast<int>(std::ceil(layout.height * unit + 2 * margin));
    const auto x = [&](int v) {
        return std::to_string(std::lround(margin + layout.at[static_cast<std::size_t>(v - 1)].x * unit));
    };
    const auto y = [&](int v) {
        return std::to_string(std::lround(margin + layout.at[static_cast<std::size_t>(v - 1)].y * unit));
    };
    const std::string w = std::to_string(picture.width), h = std::to_string(picture.height);
    std::string& svg = picture.text;
    svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
          " " + h + "\"><rect width=\"" + w + "\" height=\"" + h +
          "\" fill=\"#fff\"/><path stroke=\"#000\" stroke-width=\"" +
          std::to_string(std::max(1L, std::lround(unit * 0.09))) + "\" d=\"";
    // Rounds exactly as x and y do, so an undirected line ends on its circles' centres to the
    // pixel.
    const auto point = [&](LayoutPoint p) {
        return std::to_string(std::lround(margin + p.x * unit)) + " " +
               std::to_string(std::lround(margin + p.y * unit));
    };
    svg += linePaths(layout, edges, direction, point);
    svg += "\"/><g fill=\"#fff\" stroke=\"#000\" stroke-width=\"" +
           std::to_string(std::max(1L, std::lround(unit * 0.09))) + "\">";
    const std::string r = std::to_string(std::lround(unit));
    // The white fill hides the line ends that run on to the centres.
    for (int v = 1; v <= static_cast<int>(layout.at.size()); ++v)
        svg += "<circle cx=\"" + x(v) + "\" cy=\"" + y(v) + "\" r=\"" + r + "\"/>";
    // The numbers' middle on the centre: a baseline 0.36 em below it, as digits stand in Liberation Sans.
    const long size = std::lround(unit * 1.1);
    svg += "</g><g font-family=\"Liberation Sans,Arial,sans-serif\" font-size=\"" + std::to_string(size) +
           "\" text-anchor=\"middle\">";
    for (int v = 1; v <= static_cast<int>(layout.at.size()); ++v)
        svg += "<text x=\"" + x(v) + "\" y=\"" +
               std::to_string(std::lround(margin + layout.at[static_cast<std::size_t>(v - 1)].y * unit +
                                          0.36 * static_cast<double>(size))) +
               "\">" + std::to_string(v) + "</text>";
    svg += "</g></svg>";
    return picture;
}

}  // namespace grafokhod

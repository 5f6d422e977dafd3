#include "drawing/raster_canvas.h"

#include <algorithm>
#include <utility>

namespace grafokhod {

// Both sides must be non-negative; they are widened before multiplying so that a large area does
// not overflow int.
Bitmap::Bitmap(int w, int h, Color fill)
    : width(w),
      height(h),
      pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFF000000u | fill)
{ }

RasterCanvas::RasterCanvas(Bitmap& bitmap, const GlyphSource* glyphs)
    : bitmap_(bitmap),
      glyphs_(glyphs)
{ }

namespace {

// A pixel set to color, or in not-xor mode to the inverse of color xor what it held.
void paint(std::uint32_t& pixel, Color color, bool notXor)
{
    pixel = 0xFF000000u | (notXor ? ~(color ^ pixel) & 0xFFFFFFu : color);
}

}  // namespace

void RasterCanvas::plot(std::int64_t x, std::int64_t y, Color color, bool viaPenMode)
{
    if (x < 0 || y < 0 || x >= bitmap_.width || y >= bitmap_.height)
        return;
    paint(bitmap_.pixels[static_cast<std::size_t>(y) * bitmap_.width + static_cast<std::size_t>(x)], color,
          viaPenMode && penMode_ == PenMode::NotXor);
}

namespace {

// The part of [lo, hi) (a box edge pair, normalised) that lies within [0, size).
std::pair<std::int64_t, std::int64_t> clipSpan(std::int64_t lo, std::int64_t hi, int size)
{
    // A box wholly outside gives lo >= hi, such as {700, 601} for 700..710 at size 601, and the
    // callers' loops then run zero times.
    return {std::max<std::int64_t>(lo, 0), std::min<std::int64_t>(hi, size)};
}

}  // namespace

void RasterCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    std::int64_t left = std::min(x1, x2), right = std::max(x1, x2);
    std::int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (right - left < 1 || bottom - top < 1)
        return;
    const auto [cx0, cx1] = clipSpan(left, right, bitmap_.width);
    const auto [cy0, cy1] = clipSpan(top, bottom, bitmap_.height);
    // Row by row, as plot would set each pixel: the whole surface is filled
    // so at every redraw.
    const bool notXor = penMode_ == PenMode::NotXor;
    for (std::int64_t y = cy0; y < cy1; ++y) {
        std::uint32_t* row = bitmap_.pixels.data() + static_cast<std::size_t>(y) * bitmap_.width;
        const bool edgeRow = y == top || y == bottom - 1;
        for (std::int64_t x = cx0; x < cx1; ++x)
            paint(row[x], edgeRow || x == left || x == right - 1 ? kBlack : brush_, notXor);
    }
}

void RasterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const std::int64_t left = std::min(x1, x2), right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (right - left < 1 || bottom - top < 1)
        return;
    // A pixel belongs to the ellipse when its centre lies inside the ellipse
    // inscribed in the box's continuous area; the outline is every such pixel
    // with a horizontal or vertical neighbour outside.
    const long double cx = (static_cast<long double>(left) + static_cast<long double>(right)) / 2;
    const long double cy = (static_cast<long double>(top) + static_cast<long double>(bottom)) / 2;
    const long double rx = static_cast<long double>(right - left) / 2;
    const long double ry = static_cast<long double>(bottom - top) / 2;
    auto inside = [&](std::int64_t x, std::int64_t y) {
        if (x < left || x >= right || y < top || y >= bottom)
            return false;
        // For the box (0, 0)-(20, 20), pixel (0, 9) gives dx = -0.95 and dy = -0.05, a sum of
        // 0.905, so it is inside; the corner (0, 0) gives 1.805 and is out.
        const long double dx = (static_cast<long double>(x) + 0.5L - cx) / rx;
        const long double dy = (static_cast<long double>(y) + 0.5L - cy) / ry;
        return dx * dx + dy * dy <= 1.0L;
    };
    const auto [cx0, cx1] = clipSpan(left, right, bitmap_.width);
    const auto [cy0, cy1] = clipSpan(top, bottom, bitmap_.height);
    for (std::int64_t y = cy0; y < cy1; ++y)
        for (std::int64_t x = cx0; x < cx1; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            plot(x, y, edge ? kBlack : brush_, true);
        }
}

void RasterCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void RasterCanvas::LineTo(int x, int y)
{
    // Bresenham's line in closed form, so that only the steps whose major
    // coordinate falls on the bitmap are visited, however far the ends lie.
    const std::int64_t x0 = penX_, y0 = penY_;
    const std::int64_t dx = static_cast<std::int64_t>(x) - x0, dy = static_cast<std::int64_t>(y) - y0;
    penX_ = x;
    penY_ = y;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    if (adx == 0 && ady == 0)
        return;
    const bool xMajor = adx >= ady;
    const std::int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    const std::int64_t steps = xMajor ? adx : ady, rise = xMajor ? ady : adx;
    const std::int64_t majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minorDir = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t majorSize = xMajor ? bitmap_.width : bitmap_.height;

    // Steps k in [0, steps) whose major coordinate major0 + k * majorDir lies in [0, majorSize).
    std::int64_t kLo = 0, kHi = steps - 1;
    if (majorDir > 0) {
        // Solves 0 <= major0 + k < majorSize for k; a start at -50 skips the first 50 steps.
        kLo = std::max(kLo, -major0);
        kHi = std::min(kHi, majorSize - 1 - major0);
    } else {
        kLo = std::max(kLo, major0 - (majorSize - 1));
        kHi = std::min(kHi, major0);
    }
    for (std::int64_t k = kLo; k <= kHi; ++k) {
        // Rounds k * rise / steps to the nearest integer, halves up: (0, 0) to (4, 2) gives
        // offsets 0, 1, 1, 2. Halves move away from the start, so the reverse line can take other
        // pixels, and erasing in not-xor mode needs the same direction. The product can reach
        // about 2^65, hence 128 bits.
        const __int128 num = static_cast<__int128>(2) * k * rise + steps;
        const auto offset = static_cast<std::int64_t>(num / (2 * static_cast<__int128>(steps)));
        const std::int64_t major = major0 + k * majorDir;
        const std::int64_t minor = minor0 + offset * minorDir;
        if (xMajor)
            plot(major, minor, kBlack, true);
        else
            plot(minor, major, kBlack, true);
    }
}

void RasterCanvas::TextOut(int x, int y, const std::string& text)
{
    if (!glyphs_)
        return;
    const TextMask mask = glyphs_->Render(text);
    for (int j = 0; j < mask.height; ++j)
        for (int i = 0; i < mask.width; ++i) {
            const bool ink = mask.ink[static_cast<std::size_t>(j) * mask.width + i] != 0;
            // Text bypasses the pen mode, so drawing it twice in not-xor mode does not bring the
            // old pixels back.
            plot(static_cast<std::int64_t>(x) + i, static_cast<std::int64_t>(y) + j, ink ? kBlack : brush_, false);
        }
}

}  // namespace grafokhod

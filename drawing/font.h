// The font the graph is drawn in, by every canvas: the bitmap's glyphs, the
// SVG text and the windows' controls all name it from here.
#pragma once

namespace grafokhod {

// The face the layout was measured in, used where it is installed.
inline constexpr const char* kClassicFontFamily = "MS Sans Serif";
inline constexpr int kClassicFontPointSize = 8;

// Otherwise: sans-serif faces with Cyrillic glyphs, first found first used,
// at kFontPixelSize pixels. Liberation Sans keeps to the widths the controls
// were laid out for; DejaVu Sans is the last resort.
inline constexpr const char* kFontFamilies[] = {"Liberation Sans", "DejaVu Sans"};
// The same list as an SVG or CSS font-family value (Arial shares Liberation
// Sans' widths on systems that have it).
inline constexpr const char* kSvgFontFamily = "Liberation Sans, Arial, DejaVu Sans, sans-serif";
inline constexpr int kFontPixelSize = 11;

}  // namespace grafokhod

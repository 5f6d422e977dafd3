// The look every window of the program shares: its font and its icon.
#pragma once

#include <QFont>
#include <QIcon>

namespace grafokhod {

// The program's font: "MS Sans Serif" 8 pt where it exists, otherwise a
// sans-serif font with Cyrillic glyphs at 11 pixels.
QFont ProgramFont();

// The program's icon: a small graph on a circle, as in its desktop icon.
QIcon ProgramIcon();

}  // namespace grafokhod

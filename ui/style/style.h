// The look every window of the program shares: its font (from the
// rendering library) and its icon.
#pragma once

#include <QIcon>

#include "render/font.h"

namespace grafokhod {

// The program's icon: a small graph on a circle, as in its desktop icon.
QIcon ProgramIcon();

}  // namespace grafokhod

// The teaching windows' colours: the Okabe–Ito palette, darkened where a mark
// would keep less than 3:1 contrast on white paper. Colour is never a mark's
// only cue: marks.h gives each its width, dash, arrow or ring as well.
#pragma once

#include <QColor>

namespace grafokhod::palette {

inline const QColor kInk{0x20, 0x20, 0x20};
inline const QColor kGrey{0x70, 0x70, 0x70};
inline const QColor kPaper{0xff, 0xff, 0xff};
inline const QColor kOrange{0xb0, 0x6a, 0x00};  // darkened Okabe–Ito orange: odd degree alone
inline const QColor kLightBlue{0x3d, 0x8f, 0xc9};  // the earlier moves of a long walk
inline const QColor kBluishGreen{0x00, 0x9e, 0x73};
inline const QColor kBlue{0x00, 0x72, 0xb2};
inline const QColor kVermillion{0xd5, 0x5e, 0x00};
inline const QColor kReddishPurple{0xb8, 0x40, 0x7f};  // darkened: bridges
inline const QColor kViolet{0x6a, 0x3d, 0x9a};  // edges walked twice

// Tints for the pieces of a graph, each its own: none orange (odd degree) and
// none the colour of a line's mark in the same picture.
inline const QColor kPieces[] = {kBlue,
                                 QColor(0x00, 0x7a, 0x5a),  // green
                                 QColor(0xb8, 0x40, 0x7f),  // reddish purple
                                 QColor(0x8c, 0x51, 0x0a),  // brown
                                 QColor(0x6b, 0x6b, 0x00),  // olive
                                 QColor(0xa0, 0x14, 0x1e),  // dark red
                                 QColor(0x3a, 0x3a, 0x8c)};  // indigo

}  // namespace grafokhod::palette

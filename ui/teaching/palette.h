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
// Bridges: reddish purple darkened well below the hint's band, so that their
// dashes show over it in greyscale and to colour-blind eyes.
inline const QColor kReddishPurple{0x8e, 0x2c, 0x62};
inline const QColor kViolet{0x6a, 0x3d, 0x9a};  // edges walked twice

// Tints for the pieces of a graph, each its own: none orange (odd degree) and
// none the colour of a line's mark in the same picture. The pieces drawn
// thin (0, 2, 4, 6) and those drawn heavy (1, 3, 5) each lie far apart in
// lightness, so that they stay apart in greyscale and to colour-blind eyes.
inline const QColor kPieces[] = {kBlue,
                                 QColor(0x8f, 0x8f, 0x00),  // olive
                                 QColor(0x00, 0x9e, 0x73),  // bluish green
                                 QColor(0xa3, 0x33, 0x6f),  // reddish purple
                                 QColor(0x96, 0x10, 0x1c),  // dark red
                                 QColor(0x4f, 0x2a, 0x0c),  // dark brown
                                 QColor(0x2b, 0x17, 0x60)};  // indigo

}  // namespace grafokhod::palette

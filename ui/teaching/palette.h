// The teaching windows' colours: the Okabe–Ito palette, which stays
// distinguishable with the common colour-blindnesses; marks that matter also
// differ in width or dash, not in colour alone.
#pragma once

#include <QColor>

namespace grafokhod::palette {

inline const QColor kInk{0x20, 0x20, 0x20};
inline const QColor kFaded{0xb0, 0xb0, 0xb0};
inline const QColor kPaper{0xff, 0xff, 0xff};
inline const QColor kOrange{0xe6, 0x9f, 0x00};
inline const QColor kSkyBlue{0x56, 0xb4, 0xe9};
inline const QColor kBluishGreen{0x00, 0x9e, 0x73};
inline const QColor kBlue{0x00, 0x72, 0xb2};
inline const QColor kVermillion{0xd5, 0x5e, 0x00};
inline const QColor kReddishPurple{0xcc, 0x79, 0xa7};

// Tints for the pieces of a graph, in turn.
inline const QColor kPieces[] = {kBlue, kReddishPurple, kBluishGreen, kOrange, kSkyBlue, kVermillion};

}  // namespace grafokhod::palette

#pragma once
// The glyphs an element page draws besides characters: the block's box,
// the marks of a data link's range and direction, the minus sign, the
// page marks of two-page elements, and the constant input Low's number.
#include "core/Types.h"

namespace ElementPageGlyph {

inline constexpr int kBoxTopLeft = 477;
inline constexpr int kBoxTopLeftInput = 373;   // the ramp's, an input in row 0
inline constexpr int kBoxTopRight = 476;
inline constexpr int kBoxBottomLeft = 472;
inline constexpr int kBoxBottomRight = 474;
inline constexpr int kBoxSide = 371;
inline constexpr int kBoxInputSide = 407;
inline constexpr int kBoxBottomInput = 372;
inline constexpr int kBoxOutputSide = 277;
inline constexpr int kRangeMark = 480;
inline constexpr int kFirstDirection = 496;    // + the direction 0 or 1
inline constexpr int kMinusSign = 523;
inline constexpr int kFirstPageMark = 296;
inline constexpr int kSecondPageMark = 297;
// 'D' and 'R', the data register's name glyphs.
inline constexpr int kLetterD = 315;
inline constexpr int kLetterR = 329;
// A stored input whose number byte is 'o' is the constant Low ('L', 'o').
inline constexpr BYTE kLowNumber = 'o';
inline constexpr int kGlyphLowO = 358;
inline constexpr int kGlyphL = 323;

} // namespace ElementPageGlyph

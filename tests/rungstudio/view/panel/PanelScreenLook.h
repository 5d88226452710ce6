#pragma once
// What the relay panel's screen shows where nothing is written: the blank
// glyph on the screen's green ground.
#include "hmi/LcdGlyphCodes.h"

#include "core/Types.h"

inline constexpr int kBlank = LcdGlyph::Blank;
inline constexpr COLORREF kGround = RGB(0, 128, 0);

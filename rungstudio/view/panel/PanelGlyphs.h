#pragma once
// The 16 x 16 glyphs of the ladder panel's built-in menu words: six rows of
// fifteen GB2312 characters read from the LCD font file, one glyph after
// another (room for 96 glyphs; the six rows fill 90).
#include "core/Types.h"

inline constexpr int kPanelGlyphsPerRow = 15;
inline constexpr int kPanelGlyphCount = 96;
inline constexpr int kPanelGlyphBytes = 32;

extern BYTE g_PanelGlyphs[kPanelGlyphCount * kPanelGlyphBytes];

// Reads the rows from the open font file; the alternate edition has its own
// fifth row. Without a font file the buffer stays as it was.
void LoadPanelGlyphs(BOOL alternateFifthRow);

#pragma once
// The LCD glyphs of the emulated relay's menu words: six rows of up to
// sixteen 16 x 16 glyphs, 32 bytes each, taken from the LCD font file. The
// front panels, the HMI editors and the printed HMI screens draw them.
#include "core/Types.h"

class CFile;

const int kMenuGlyphRows = 6;
const int kMenuGlyphsPerRow = 16;
const int kGlyphBytes = 32;
const int kMenuGlyphBytes = kMenuGlyphRows * kMenuGlyphsPerRow * kGlyphBytes;

// BlockStudio's table, sixteen glyphs a row; indexed by glyph number x 32.
extern BYTE g_MenuGlyphs[kMenuGlyphBytes];

// Reads the first glyphsPerRow glyphs of each menu row from the font file
// (GB2312 row and cell order) into table, one after another, stopping at
// tableBytes. An alternate edition has its own fifth row. Without a font
// file the table is left as it is; a glyph the file is too short for is
// left as it is too.
void LoadMenuGlyphs(CFile* fontFile, BOOL alternateFifthRow, int glyphsPerRow, BYTE* table,
                    int tableBytes);

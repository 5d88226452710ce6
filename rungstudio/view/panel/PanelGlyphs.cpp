/*
 * Fills one global glyph buffer from the font file already open.
 */
#include "view/panel/PanelGlyphs.h"

#include "document/LadderGlobals.h"
#include "hmi/MenuGlyphs.h"

BYTE g_PanelGlyphs[kPanelGlyphCount * kPanelGlyphBytes];

void LoadPanelGlyphs(BOOL alternateFifthRow)
{
    // The size passed is 96 * 32 = 3072 bytes.
    LoadMenuGlyphs(g_pFontFile, alternateFifthRow, kPanelGlyphsPerRow, g_PanelGlyphs, sizeof g_PanelGlyphs);
}

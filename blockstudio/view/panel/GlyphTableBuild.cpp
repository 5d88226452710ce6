// The glyph table follows the glyph set of the relay the program talks to,
// or, offline, of the format the program was saved in.
#include "view/CTamblePCView.h"

#include "hmi/LcdGlyphCodes.h"
#include "document/CProgramFileVersion.h"
#include "document/CTamblePCDoc.h"

void CTamblePCView::BuildGlyphTable()
{
    const CTamblePCDoc* doc = GetDocument();
    const CProgramFileVersion format(doc ? doc->m_strHeader : CString());
    const bool newerSet = UsesNewerGlyphSet(m_bLinked != 0, m_fFirmwareVersion, format.m_dValue);
    FillLcdGlyphTable(m_GlyphMap, newerSet, m_nPanelLanguageExtra, kBlockGlyphLibrary);
}

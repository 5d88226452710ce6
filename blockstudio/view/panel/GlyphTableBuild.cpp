// The glyph table follows the glyph set of the relay the program talks to,
// or, offline, of the format the program was saved in.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "hmi/LcdGlyphCodes.h"
#include "document/CProgramFileVersion.h"
#include "document/CTamblePCDoc.h"

void CBlockRelayPanel::BuildGlyphTable()
{
    const CTamblePCDoc* doc = m_host.GetDocument();
    const CProgramFileVersion format(doc ? doc->m_strHeader : CString());
    const bool newerSet = UsesNewerGlyphSet(m_program.m_bLinked != 0, m_host.FirmwareVersion(), format.m_dValue);
    FillLcdGlyphTable(m_GlyphMap, newerSet, m_program.m_nPanelLanguageExtra, kBlockGlyphLibrary);
}

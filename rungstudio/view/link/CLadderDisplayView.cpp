/*
 * Passes the display language dialog's calls on to the ladder view. It keeps no copy of the
 * values, so a change is in the view at once.
 */
#include "view/link/CLadderDisplayView.h"

#include "view/CQM5LADDERView.h"
#include "grid/LadderRelaySettings.h"

int CLadderDisplayView::GetPanelLanguage() const
{
    return m_View.m_nPanelLanguage;
}

int CLadderDisplayView::GetCharacterSet() const
{
    return m_View.m_nPanelGlyphSet;
}

void CLadderDisplayView::SetPanelLanguage(int language, int characterSet)
{
    m_View.m_nPanelLanguage = language;
    m_View.m_nPanelGlyphSet = characterSet;
    // Comes last, so the new language and set are in place when the table is built.
    m_View.BuildGlyphTable();
}

BOOL CLadderDisplayView::IsLinked() const
{
    return m_View.m_bLinked;
}

float CLadderDisplayView::GetFirmwareVersion() const
{
    return m_View.m_fFirmwareVersion;
}

CString CLadderDisplayView::GetBrandWord() const
{
    return m_View.m_strRelayBrand;
}

int CLadderDisplayView::GetEditionValue() const
{
    // Flag 1 gives 16, which is 0x10.
    return m_View.m_nEditionFlag * 16;
}

int CLadderDisplayView::GetMarkerRange() const
{
    return CLadderRelaySettings(m_View).MarkerRange();
}

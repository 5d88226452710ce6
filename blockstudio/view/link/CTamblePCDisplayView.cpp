/*
 * The getters here read the view's own fields at the moment of the call and keep no copy, so a
 * change made in the view shows at once.
 */
#include "view/link/CTamblePCDisplayView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/PanelSetupSettings.h"
#include "view/CTamblePCView.h"

int CTamblePCDisplayView::GetPanelLanguage() const
{
    return m_View.m_nPanelLanguage;
}

int CTamblePCDisplayView::GetCharacterSet() const
{
    return m_View.m_nPanelLanguageExtra;
}

void CTamblePCDisplayView::SetPanelLanguage(int language, int characterSet)
{
    m_View.m_nPanelLanguage = language;
    m_View.m_nPanelLanguageExtra = characterSet;
    // Both fields are stored before the glyph table is rebuilt, so no rebuild runs between the two
    // assignments.
    m_View.Panel().BuildGlyphTable();
}

BOOL CTamblePCDisplayView::IsLinked() const
{
    return m_View.m_bLinked;
}

float CTamblePCDisplayView::GetFirmwareVersion() const
{
    return m_View.m_fFirmwareVersion;
}

CString CTamblePCDisplayView::GetBrandWord() const
{
    return m_View.m_strBrandWord;
}

int CTamblePCDisplayView::GetMarkerRange() const
{
    return m_View.m_nPanelSetup[SETUP_MARKER_SCAN];
}

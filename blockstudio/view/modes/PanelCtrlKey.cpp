// Ctrl on the front panel's status screen: with panel keys 4 to 7 acting
// as the Z inputs, releasing Ctrl lets go of all four at once.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/PanelSetupSettings.h"

namespace {

const UINT kCtrlKey = 17;
const int kZKeys = 4;

} // namespace

BOOL CTamblePCView::IsZKeyScreen() const
{
    return m_bKeyPadMode && Panel().m_Panel.DisplayMode() == 1 && Panel().m_Panel.StatusPage() == 0
        && m_nPanelSetup[SETUP_KEYS_AS_INPUTS] == 1 && !m_bMonitoring;
}

void CTamblePCView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsZKeyScreen() && nChar == kCtrlKey) {
        BOOL anyHeld = FALSE;
        for (int k = 0; k < kZKeys; ++k)
            anyHeld = anyHeld || m_anZState[k];
        if (!anyHeld)
            m_bCtrlHeld = 1;
    }
    CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CTamblePCView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsZKeyScreen() && nChar == kCtrlKey && m_bCtrlHeld) {
        for (int k = 0; k < kZKeys; ++k)
            m_anZState[k] = 0;
        for (int n = 1; n <= kZKeys; ++n) {
            CString name;
            name.Format("Z0%d", n);
            Panel().WritePanelSwitch(name, m_anZState[n - 1]);
        }
        m_bCtrlHeld = 0;
    }
    CScrollView::OnKeyUp(nChar, nRepCnt, nFlags);
}

// The 1 kHz input settings window beside the view while simulating.
#include "view/CTamblePCView.h"

#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"

namespace {

const int kNoHsSettingsFlag = 8;
const CPoint kFirstPlace(2, 200);

// No document counts as a model without these settings.
bool ModelHasHsSettings(const CTamblePCDoc* document)
{
    return document && !(document->m_nModelFlags & kNoHsSettingsFlag);
}

} // namespace

// The first call creates the window; later calls only hide or show it, since the object and its
// handle remain.
void CTamblePCView::OnToggleHsSettings()
{
    if (!ModelHasHsSettings(GetDocument()))
        return;
    CHSInputSetDlg& window = *m_pHsSettingsDlg;
    if (window.GetSafeHwnd()) {
        if (window.IsWindowVisible()) {
            m_rcToolWindow.CloseWindow(CToolWindowRects::HsSettings, window);
            m_bShowHsSettings = 0;
        } else {
            window.ShowWindow(SW_SHOW);
            m_bShowHsSettings = 1;
        }
        return;
    }
    // The values must be in the members before Create, because dialog initialisation copies them
    // into the controls.
    window.m_pView = this;
    window.m_nSetValue1 = m_nHsInputSetting[0];
    window.m_nSetValue2 = m_nHsInputSetting[1];
    if (!window.Create(CHSInputSetDlg::IDD, nullptr))
        return;
    m_rcToolWindow.PlaceWindow(CToolWindowRects::HsSettings, window, kFirstPlace);
    window.ShowWindow(SW_SHOW);
}

// Unlike the toggle, this never hides an open window; it reloads the current settings into the
// controls and shows it. Without a window it creates one, but only while simulating.
void CTamblePCView::ShowHsSettingsForPanel()
{
    CHSInputSetDlg& window = *m_pHsSettingsDlg;
    if (window.GetSafeHwnd()) {
        window.m_nSetValue1 = m_nHsInputSetting[0];
        window.m_nSetValue2 = m_nHsInputSetting[1];
        window.UpdateData(FALSE);
        window.ShowWindow(SW_SHOW);
    } else if (m_bSimulating) {
        OnToggleHsSettings();
    }
}

void CTamblePCView::OnUpdateToggleHsSettings(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ModelHasHsSettings(GetDocument()) && m_bSimulating);
    // The handle is tested first, so visibility is asked only of a window that exists.
    pCmdUI->SetCheck(m_pHsSettingsDlg->GetSafeHwnd() && m_pHsSettingsDlg->IsWindowVisible());
}

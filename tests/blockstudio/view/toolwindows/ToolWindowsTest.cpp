// The status panel beside the view and the progress window between
// transfers.
#include "blockstudio/support/NewProgramFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "fbd_view_mode_ids.h"

#include "ui/CCmdUI.h"

namespace {

class ToolWindows : public NewProgramFixture {
protected:
    // Closing the panel destroys its window while the object stays, so a test may still ask it for
    // its handle, which is then null.
    CStatusPanelDlg& Panel() { return *m_view->m_pStatusPanel; }
    CString ButtonText(int i)
    {
        CString text;
        Panel().GetDlgItem(IDC_STATUS_BIT_FIRST + i)->GetWindowText(text);
        return text;
    }
};

TEST_F(ToolWindows, StatusPanelFirstAtTheRightEdgeThenWhereItWasLeft)
{
    // The bit is set before the panel opens, so button 3 has to take its text from the stored
    // bits; bit 4 is left at 0 for contrast.
    m_view->m_pStatusBits->values[3] = 1;
    m_view->OnToggleStatusPanel();
    ASSERT_TRUE(Panel().GetSafeHwnd());
    EXPECT_TRUE(Panel().IsWindowVisible());
    EXPECT_EQ(ButtonText(3), "1");
    EXPECT_EQ(ButtonText(4), "0");
    CRect client, window;
    m_view->GetClientRect(&client);
    Panel().GetWindowRect(&window);
    EXPECT_EQ(window.left, client.right - window.Width());
    EXPECT_EQ(window.top, client.top + 200);

    Panel().MoveWindow(40, 50, window.Width(), window.Height());
    m_view->OnToggleStatusPanel();   // visible: closed, its place kept
    EXPECT_FALSE(Panel().GetSafeHwnd());
    m_view->OnToggleStatusPanel();
    Panel().GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(40, 50));
}

TEST_F(ToolWindows, ClicksToggleWhileSimulatingOnlyAndKeysNeverClose)
{
    m_view->OnToggleStatusPanel();
    m_view->m_bSimulating = 1;
    CHeadlessBackend::ClickButton(&Panel(), IDC_STATUS_BIT_FIRST + 5);
    EXPECT_EQ(m_view->m_pStatusBits->values[5], 1);
    EXPECT_EQ(ButtonText(5), "1");
    m_view->m_bSimulating = 0;

    m_view->m_bMonitoring = 1;
    // Monitoring alone does not let a click through: the bit set to 1 above has to stay 1.
    CHeadlessBackend::ClickButton(&Panel(), IDC_STATUS_BIT_FIRST + 5);
    EXPECT_EQ(m_view->m_pStatusBits->values[5], 1);
    m_view->m_bMonitoring = 0;

    // Enter and Escape close an ordinary dialog through its default OK and Cancel handling; the
    // panel's window must survive both.
    CHeadlessBackend::PressKey(&Panel(), VK_RETURN);
    CHeadlessBackend::PressKey(&Panel(), VK_ESCAPE);
    EXPECT_TRUE(Panel().GetSafeHwnd());
    EXPECT_TRUE(Panel().IsWindowVisible());
}

TEST_F(ToolWindows, StatusPanelEnabledForItsModelsWhileRunning)
{
    struct Case {
        int flags, simulating;
        BOOL enabled;
    };
    // 0x34 and 0x38 are both tried while simulating and share 0x30, so only bits 4 and 8 decide
    // between them. 0x74 is tried with simulation off and is disabled.
    for (const Case& c : {Case{0x34, 1, TRUE}, Case{0x74, 0, FALSE}, Case{0x38, 1, FALSE}}) {
        m_view->GetDocument()->m_nModelFlags = c.flags;
        m_view->m_bSimulating = c.simulating;
        CCmdUI state;
        state.m_nID = ID_STATUS_PANEL;
        state.DoUpdate(m_view, FALSE);
        EXPECT_EQ(state.m_bEnabled, c.enabled) << c.flags;
    }
    m_view->m_bSimulating = 0;
}

TEST_F(ToolWindows, HsSettingsRefusedAndDisabledForModelsWithFlag8)
{
    m_view->m_bSimulating = 1;
    struct Case {
        int flags;
        BOOL opens;
    };
    // The refused model comes first, while no window is open yet. The second case opens the window
    // and leaves it open for the position check after the loop.
    for (const Case& c : {Case{8, FALSE}, Case{0x30, TRUE}}) {
        m_view->GetDocument()->m_nModelFlags = c.flags;
        CCmdUI state;
        state.m_nID = ID_HS_SETTINGS;
        state.DoUpdate(m_view, FALSE);
        EXPECT_EQ(state.m_bEnabled, c.opens);
        m_view->OnToggleHsSettings();
        EXPECT_EQ(m_view->m_pHsSettingsDlg->GetSafeHwnd() != nullptr, bool(c.opens));
    }
    CRect window;
    m_view->m_pHsSettingsDlg->GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(2, 200));
    m_view->m_bSimulating = 0;
}

TEST_F(ToolWindows, ProgressWindowHiddenBetweenTransfers)
{
    m_view->HideIdleProgress();
    CProgressDlg& progress = m_view->m_dlgProgress;
    ASSERT_TRUE(progress.GetSafeHwnd());
    progress.ShowWindow(SW_SHOW);
    m_view->m_bWriting = 1;
    m_view->HideIdleProgress();
    EXPECT_TRUE(progress.IsWindowVisible());
    m_view->m_bWriting = 0;
    // The transfer has ended, and this time painting the view has to hide the window, without a
    // direct call to HideIdleProgress.
    m_view->Invalidate();
    m_backend.Paint(m_view);
    EXPECT_FALSE(progress.IsWindowVisible());
}

TEST_F(ToolWindows, QuitLeavingMonitoringClosesThePanelAndKeepsItsPlace)
{
    m_view->OnToggleStatusPanel();
    Panel().MoveWindow(60, 70, 200, 100);
    m_view->m_bMonitoring = 1;
    m_view->OnQuit();
    EXPECT_FALSE(Panel().GetSafeHwnd());
    m_view->OnToggleStatusPanel();
    CRect window;
    Panel().GetWindowRect(&window);
    // CRect holds edges, not sizes: the 200 by 100 window moved to (60, 70) ends at 260 and 170.
    EXPECT_EQ(window, CRect(60, 70, 260, 170));
}

} // namespace

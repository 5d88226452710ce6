// Key Pad and FBD: the view shows either the diagram or the relay's front
// panel. Entering the panel needs a complete diagram; leaving it repairs
// the diagram the panel may have changed and offers a new layout.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "app/CMainFrame.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "dialogs/CConfirmDlg.h"
#include "dialogs/CMessageDlg.h"

#include "fbd_transfer_ids.h"
#include "fbd_view_mode_ids.h"

#include "ui/CCmdUI.h"

namespace {

const UINT kPollPeriod = 400;
// In milliseconds, like the other periods; the wait before monitoring starts up again when the
// panel is opened during it.
const UINT kMonitorRestartDelay = 1000;
const UINT kBlinkPeriod = 400;

// The callers set one flag and clear the other, so values show as simulated or as monitored, not
// both.
void SetRunDisplay(CTamblePCView& view, int simulation, int monitor)
{
    for (CItemBase* item : view.m_Items.m_items) {
        item->m_bSimShow = simulation;
        item->m_bMonitorShow = monitor;
    }
    for (CWire& wire : view.m_Wires.m_wires) {
        wire.m_bSimShow = simulation;
        wire.m_bMonitorShow = monitor;
    }
}

} // namespace

// The show flags are cleared with the windows so that the two agree. OnFbdView later restores only
// toolbar 133, through ShowMainToolBar.
void CTamblePCView::HideEditingBars()
{
    CMainFrame* main = GetMainFrame();
    if (!main)
        return;
    main->m_wndToolBar133.ShowWindow(SW_HIDE);
    main->m_nShowBar133 = SW_HIDE;
    main->m_wndToolBar135.ShowWindow(SW_HIDE);
    main->m_wndToolBar137.ShowWindow(SW_HIDE);
    main->m_wndToolBar139.ShowWindow(SW_HIDE);
    main->m_bShowBar135 = main->m_bShowBar137 = main->m_bShowBar139 = FALSE;
}

void CTamblePCView::OnKeyPad()
{
    if (m_bKeyPadMode)
        return;
    Panel().BuildGlyphTable();
    // Cleared on entry, because OnFbdView reads it to decide whether this visit needs an undo
    // step.
    Panel().m_bPanelEdited = 0;
    if (m_bMonitoring) {
        KillTimer(TIMER_MONITOR_POLL);
        SetTimer(TIMER_MONITOR_START, kMonitorRestartDelay);
    }
    // Checked before m_bKeyPadMode is set, so a refusal leaves the view on the diagram.
    if (!m_Passes.CheckInputsConnected()) {
        CMessageDlg message(this);   // over the diagram it is about
        message.m_strText.LoadString(IDS_DIAGRAM_INCOMPLETE);
        message.DoModal();
        return;
    }
    m_bKeyPadMode = 1;
    // Pairs with RemoveItemsLeftIdle in OnFbdView, and so has to run before the user can change
    // anything on the panel.
    m_Passes.KeepIdleBlocksOfNow();
    if (m_pIoStatusDlg->GetSafeHwnd())
        m_pIoStatusDlg->ShowWindow(SW_HIDE);
    CloseValueSlider();
    ShowHsSettingsForPanel();
    if (m_pSimAnalogTool->GetSafeHwnd())
        m_pSimAnalogTool->ShowWindow(SW_HIDE);
    // The scroll range follows what is shown: the panel's size here, the sheet's size again in
    // OnFbdView.
    SetScrollSizes(MM_TEXT, CSize(Panel().m_nPanelCx, Panel().m_nPanelCy));
    HideEditingBars();
    if (CMainFrame* main = GetMainFrame())
        main->RecalcLayout();
    Panel().LayoutPanel();
    // StatusPage gives a reference. The page is set first, so that ShowStatusScreen starts from
    // page 0.
    Panel().m_Panel.StatusPage() = 0;
    Panel().ShowStatusScreen();
    SetTimer(TIMER_PANEL_BLINK, kBlinkPeriod);
    Invalidate(TRUE);
}

void CTamblePCView::OnFbdView()
{
    if (!m_bKeyPadMode)
        return;
    if (GetDocument())
        GetDocument()->SetModifiedFlag(TRUE);
    // The blink and poll timers stop before the repairs, since the question's modal loop below
    // would still deliver their ticks. The poll timer is armed again once the question is settled.
    KillTimer(TIMER_PANEL_BLINK);
    Panel().LeavePanelField();
    Panel().m_bPanelPasswordPrompt = 0;
    KillTimer(TIMER_MONITOR_POLL);
    // Whatever the visit left feeding nothing goes in the visit's undo step.
    const BOOL tidied = m_Passes.RemoveItemsLeftIdle();
    m_Passes.RepairLinks();
    // The passes above may have removed selected objects: no later command
    // may act on their stale indexes.
    ClearSelection();
    // Asked only after the repairs, so a new layout is made from the blocks that remain.
    CConfirmDlg confirm(nullptr);
    confirm.m_strText.LoadString(IDS_REPLACE_POSITIONS);
    if (confirm.DoModal() == IDOK)
        OnAutoAlign();
    SetTimer(TIMER_MONITOR_POLL, kPollPeriod);
    ShowMainToolBar();
    m_bKeyPadMode = 0;
    SetScrollSizes(MM_TEXT, GetSheetSize());
    // The command is a toggle, so it is called only when the window exists but is hidden, as
    // OnKeyPad left it. Called on a visible window, it would hide it.
    if (m_bSimulating && m_pSimAnalogTool->GetSafeHwnd() && !m_pSimAnalogTool->IsWindowVisible())
        OnToggleSimAnalogTool();
    Panel().m_Panel.ClearHmiDisplay();
    Panel().m_Panel.DisplayMode() = 1;
    Panel().m_Panel.StatusPage() = 0;
    if (m_pIoStatusDlg->GetSafeHwnd()) {
        m_pIoStatusDlg->ShowWindow(SW_SHOW);
        RefreshIoStatus();
    }
    if (m_pHsSettingsDlg->GetSafeHwnd())
        m_pHsSettingsDlg->ShowWindow(SW_HIDE);
    // Panel edits and the tidying share one undo step; a visit that did neither adds none.
    if (Panel().m_bPanelEdited || tidied)
        SaveUndoState();
    // Clears the live signals in the wire snapshot at the current undo position, so that they do
    // not come back with it. Both bounds are tested because the history may have no entry at that
    // position.
    if (m_History.m_nWireUndoPos >= 0 && size_t(m_History.m_nWireUndoPos) < m_History.m_WireUndo.size()) {
        for (CWire& wire : m_History.m_WireUndo[size_t(m_History.m_nWireUndoPos)].m_wires)
            wire.m_bSignal = 0;
    }
    if (m_bSimulating)
        SetRunDisplay(*this, 1, 0);
    else if (m_bMonitoring)
        SetRunDisplay(*this, 0, 1);
    Invalidate(TRUE);
}

void CTamblePCView::OnUpdateKeyPad(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bKeyPadMode);
}

void CTamblePCView::OnUpdateFbdView(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(!m_bKeyPadMode);
}

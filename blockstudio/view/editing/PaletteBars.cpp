// The three palette bars at the bottom of the main frame: one shown at a
// time by its own command, or all three together; showing a bar arms its
// first tool and hiding the last one goes back to plain selection.
#include "view/CTamblePCView.h"

#include "app/CMainFrame.h"

#include "fbd_app_ids.h"

#include "ui/CCmdUI.h"

namespace {

struct PaletteBar {
    CToolBar& bar;
    BOOL& shown;
    UINT firstTool;
};

// The bar of the command; the first entry is the Constants/Connectors bar.
PaletteBar BarOf(CMainFrame& frame, UINT command)
{
    switch (command) {
    case ID_BAR_LOGIC: return {frame.m_wndToolBar137, frame.m_bShowBar137, ID_TOOL_AND};
    case ID_BAR_FUNCTION: return {frame.m_wndToolBar139, frame.m_bShowBar139, ID_TOOL_TIMER};
    default: return {frame.m_wndToolBar135, frame.m_bShowBar135, ID_TOOL_INPUT};
    }
}

const UINT kBarCommands[] = {ID_BAR_CONSTANTS, ID_BAR_LOGIC, ID_BAR_FUNCTION};

} // namespace

void CTamblePCView::OnPaletteBar(UINT nID)
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    if (m_bSimulating)
        OnSimulator();
    PaletteBar own = BarOf(*frame, nID);
    // Out of the all-bars state the own bar is still shown: it stays.
    if (m_bAllPaletteBars)
        m_bAllPaletteBars = 0;
    else
        own.shown = !own.shown;
    if (own.shown) {
        own.bar.ShowWindow(SW_SHOW);
        OnBlockTool(own.firstTool);
    } else {
        own.bar.ShowWindow(SW_HIDE);
        OnSelectTool();
    }
    for (UINT command : kBarCommands) {
        PaletteBar other = BarOf(*frame, command);
        if (command != nID && other.shown) {
            other.bar.ShowWindow(SW_HIDE);
            other.shown = FALSE;
        }
    }
    RecalcFrameLayout(*frame);
}

void CTamblePCView::OnUpdatePaletteBar(CCmdUI* pCmdUI)
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    pCmdUI->Enable(!(m_bMonitoring && m_bAllPaletteBars));
    const PaletteBar bar = BarOf(*frame, pCmdUI->m_nID);
    const BOOL shown = pCmdUI->m_nID == ID_BAR_LOGIC ? bar.shown : bar.bar.IsWindowVisible();
    pCmdUI->SetCheck(m_bAllPaletteBars || shown);
}

void CTamblePCView::OnAllPaletteBars()
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    if (m_bSimulating)
        OnSimulator();
    m_bAllPaletteBars = !m_bAllPaletteBars;
    for (UINT command : kBarCommands)
        BarOf(*frame, command).shown = m_bAllPaletteBars;
    if (m_bAllPaletteBars) {
        for (UINT command : kBarCommands)
            BarOf(*frame, command).bar.ShowWindow(SW_SHOW);
        OnBlockTool(ID_TOOL_INPUT);
    } else {
        frame->m_wndToolBar137.ShowWindow(SW_HIDE);
        OnSelectTool();
    }
    RecalcFrameLayout(*frame);
}

void CTamblePCView::OnUpdateAllPaletteBars(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bAllPaletteBars);
}

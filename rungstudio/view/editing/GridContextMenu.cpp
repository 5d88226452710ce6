// The right button: it puts an armed tool down; in select mode it opens
// the grid's menu of line blocks at the clicked line; over the relay panel
// it switches the panel's second-function mode.
#include "view/CQM5LADDERView.h"

#include "view/drawing/LadderGridGeometry.h"
#include "view/editing/GridTools.h"

#include "rungstudio_edit_ids.h"
#include "ui/CMenu.h"

namespace {

// Right of x0 where the grid's area ends, by layout.
const int kFourCellAreaRight = 414;
const int kSixCellAreaRight = 662;

// Panel modes and pages where the second-function mode may change.
const int kPanelRunDisplay = 1;
const int kPanelMenus = 2;

UINT ItemState(BOOL enabled)
{
    return enabled ? MF_ENABLED : MF_GRAYED;
}

} // namespace

void CQM5LADDERView::OnRButtonDown(UINT nFlags, CPoint point)
{
    (void)nFlags;
    if (m_bPanelMode) {
        PanelRButtonDown();
        return;
    }
    const CPoint logical = point + GetScrollPosition();
    const int x0 = GridOriginX();
    const BOOL belowHeader = logical.y > kGridTop;
    const BOOL overFourCells = belowHeader && logical.x > x0 - 20 && logical.x < x0 + kFourCellAreaRight;
    if (m_nTool > 0 || !m_bSelectMode) {
        m_bSelectMode = TRUE;
        m_nTool = GridTool::kNone;
        if (overFourCells)
            ShowCursorResource(IDC_LADDER_SELECT);
        return;
    }
    if (overFourCells)
        ShowCursorResource(IDC_LADDER_SELECT);
    const int areaRight = x0 + (IsFourCellLayout() ? kFourCellAreaRight : kSixCellAreaRight);
    if (belowHeader && logical.x > x0 - 20 && logical.x < areaRight)
        ShowGridMenu(point, (logical.y - kGridTop) / kGridPitch);
}

void CQM5LADDERView::ShowGridMenu(CPoint point, int line)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_LADDER_GRID_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    CPoint screen = point;
    ClientToScreen(&screen);
    m_nClickLine = line;
    const BOOL idle = !m_bSimulating && !m_bMonitoring;
    const BOOL marked = m_bBlockStartSet || m_bBlockEndSet;
    popup->EnableMenuItem(ID_LADDER_MARK_BLOCK_START, ItemState(idle));
    popup->EnableMenuItem(ID_LADDER_MARK_BLOCK_END, ItemState(idle));
    popup->EnableMenuItem(ID_LADDER_BLOCK_COPY, ItemState(marked && idle));
    popup->EnableMenuItem(ID_LADDER_BLOCK_CUT, ItemState(marked && idle));
    popup->EnableMenuItem(ID_LADDER_BLOCK_PASTE, ItemState((m_bBlockCopied || m_bBlockCut) && idle));
    popup->CheckMenuItem(ID_LADDER_HEX_DISPLAY, m_bHexDisplay ? MF_CHECKED : MF_UNCHECKED);
    m_bGridMenuOpen = TRUE;
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
    m_bGridMenuOpen = FALSE;
    menu.DestroyMenu();
}

// The run display always takes the mode; the relay's menus on the pages
// where a key has a second function, an open value edit on the first page
// being left first.
void CQM5LADDERView::PanelRButtonDown()
{
    if (m_nPanelMode == kPanelRunDisplay) {
        m_bPanelShift = !m_bPanelShift;
    } else if (m_nPanelMode == kPanelMenus) {
        const int page = m_nPanelPage;
        const int edit = m_nPanelEdit;
        if (page == 1 || page == 2 || page == 8) {
            if (page == 1 && edit == 1)
                PanelEscapeKey();
            m_bPanelShift = !m_bPanelShift;
        } else if ((page == 5 && edit == 0) || (page == 3 && edit == 3)) {
            m_bPanelShift = !m_bPanelShift;
        }
    }
    if (m_bPanelShift)
        ShowCursorResource(IDC_LADDER_PANEL_SHIFT);
}

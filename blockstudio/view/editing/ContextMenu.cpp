// The diagram's context menus: a right press on a block, a comment or a
// selected wire opens the selection's menu for what it hit, a press on
// empty sheet the sheet's menu with Paste Here at that point. A right
// press with a tool armed only drops the tool.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"
#include "view/editing/ClipboardBuffer.h"

#include "blocks/BlockTypes.h"
#include "fbd_app_ids.h"
#include "fbd_clipboard_ids.h"

#include "ui/CMenu.h"

void CTamblePCView::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_bKeyPadMode)
        Panel().PanelRButtonDown(nFlags, point);
    else
        DiagramRButtonDown(nFlags, point);
}

void CTamblePCView::DiagramRButtonDown(UINT nFlags, CPoint point)
{
    if (nFlags != MK_RBUTTON || m_bMonitoring || m_bSimulating)
        return;
    const CPoint at = ClientToDiagram(point);
    if (!InSheetArea(point, CSize(0, 0)))
        return;
    m_nHoverItem = -1;
    if (m_nCurTool == BlockType::CutterTool || m_bInsertMode) {
        OnSelectTool();
        return;
    }
    m_ptContextMenu = at;
    CPoint screen = point;
    ClientToScreen(&screen);
    const BOOL onSelection = HitsSelection(at) || SelectUnder(at);
    Redraw(TRUE);
    ShowContextMenu(onSelection, screen);
}

void CTamblePCView::ShowContextMenu(BOOL onSelection, CPoint screen)
{
    CMenu menu;
    if (!menu.LoadMenu(onSelection ? IDR_SELECTION_MENU : IDR_SHEET_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    if (!onSelection) {
        auto state = [](bool enabled) { return UINT(enabled ? MF_ENABLED : MF_GRAYED); };
        popup->EnableMenuItem(ID_PASTE_HERE, state(g_bClipHasContent != 0));
        popup->EnableMenuItem(ID_EDIT_UNDO, state(m_History.m_nCommentUndoPos >= 1));
        popup->EnableMenuItem(ID_EDIT_REDO, state(m_History.m_nCommentUndoPos < m_History.m_nCommentUndoCount));
        popup->EnableMenuItem(ID_PROPERTIES, state(m_nSelItemCount >= 1));
    }
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
    menu.DestroyMenu();
}

// The diagram's context menus: a right press on a block, a comment or a
// selected wire opens the selection's menu for what it hit, a press on
// empty sheet the sheet's menu with Paste Here at that point. A right
// press with a tool armed only drops the tool.
#include "view/CTamblePCView.h"
#include "view/editing/ClipboardBuffer.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"
#include "fbd_app_ids.h"
#include "fbd_clipboard_ids.h"

#include "ui/CMenu.h"

void CTamblePCView::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!m_bKeyPadMode)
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

BOOL CTamblePCView::HitsSelection(CPoint at) const
{
    for (int index : m_SelItems) {
        if (index >= 0 && index < WalkCount(m_Items) && m_Items.m_items[size_t(index)]->HitTest(at.x, at.y))
            return TRUE;
    }
    for (int index : m_SelComments) {
        if (index >= 0 && size_t(index) < m_Comments.m_comments.size()
            && m_Comments.m_comments[size_t(index)].HitTest(at.x, at.y))
            return TRUE;
    }
    for (int index : m_SelWires) {
        if (index >= 0 && index < WalkCount(m_Wires) && m_Wires.m_wires[size_t(index)].HitTest(at.x, at.y, m_Pins))
            return TRUE;
    }
    return FALSE;
}

// The block, else the comment, under the point becomes the whole
// selection; a wire is not selected this way.
BOOL CTamblePCView::SelectUnder(CPoint at)
{
    ClearSelection();
    const int item = m_Items.HitTest(at.x, at.y);
    if (item >= 0) {
        m_Items.m_items[size_t(item)]->m_bSelected = 1;
        m_SelItems.push_back(item);
        m_nSelItemCount = 1;
        m_bHasSelection = 1;
        return TRUE;
    }
    const int comment = m_Comments.HitTest(at.x, at.y);
    if (comment < 0)
        return FALSE;
    m_Comments.m_comments[size_t(comment)].m_bSelected = 1;
    m_SelComments.push_back(comment);
    m_nSelCommentCount = 1;
    m_bHasSelection = 1;
    return TRUE;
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
        popup->EnableMenuItem(ID_EDIT_UNDO, state(m_nCommentUndoPos >= 1));
        popup->EnableMenuItem(ID_EDIT_REDO, state(m_nCommentUndoPos < m_nCommentUndoCount));
        popup->EnableMenuItem(ID_PROPERTIES, state(m_nSelItemCount >= 1));
    }
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
    menu.DestroyMenu();
}

// Dragging the selected blocks and comments: every move places them from
// the offsets the press recorded, so the result depends only on the press
// and the pointer; the sheet's edges stop them axis by axis. The release
// records one undo step when the selection ends up somewhere else.
#include "view/CTamblePCView.h"

#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"
#include "document/CTamblePCDoc.h"

BOOL CTamblePCView::DragSelectionTo(CPoint point)
{
    const CPoint m = ClientToDiagram(point);
    const CPoint p = point + GetScrollPosition();
    CRect client;
    GetClientRect(&client);
    const CSize sheet = GetSheetSize();
    const CPoint offset = GetSheetOffset(CSize(client.Width(), client.Height()));
    const CRect& b = m_rcDragBounds;
    const int left = b.left + m.x, top = b.top + m.y, right = b.right + p.x, bottom = b.bottom + p.y;
    const int sheetRight = sheet.cx + offset.x, sheetBottom = sheet.cy + offset.y;
    CPoint target;
    if (left > 0 && bottom > sheetBottom && right < sheetRight)
        target = CPoint(m.x, int(float(sheet.cy - b.bottom) / m_fZoom));
    else if (bottom <= sheetBottom && top > 0 && right > sheetRight)
        target = CPoint(int(float(sheet.cx - b.right) / m_fZoom), m.y);
    else if (left > 0 && top < 0 && right <= sheetRight)
        target = CPoint(m.x, -b.top);
    else if (left < 0 && top >= 0 && bottom <= sheetBottom)
        target = CPoint(-b.left, m.y);
    else if (left >= 0 && top >= 0 && bottom <= sheetBottom && right <= sheetRight)
        target = m;
    else
        return FALSE;
    MoveSelectionTo(target);
    return TRUE;
}

void CTamblePCView::MoveSelectionTo(CPoint target)
{
    m_bDragMoved = 1;
    if (m_ItemDragOffsets.size() != size_t(m_nSelItemCount))
        return;
    CPoint delta;
    for (size_t i = 0; i < m_SelItems.size(); ++i) {
        CItemBase& block = *m_Items.m_items[size_t(m_SelItems[i])];
        const CPoint was(block.m_nX, block.m_nY);
        block.m_nX = m_ItemDragOffsets[i].x + target.x;
        block.m_nY = m_ItemDragOffsets[i].y + target.y;
        delta = CPoint(block.m_nX - was.x, block.m_nY - was.y);
        MoveItemWithWires(delta.x, delta.y, m_SelItems[i], TRUE);
    }
    // A selected wire between two selected blocks keeps its shape.
    for (int index : m_SelWires) {
        CWire& wire = m_Wires.m_wires[size_t(index)];
        const CItemBase* source = LastItemNamed(m_Items, wire.m_strSource);
        const CItemBase* end = LastItemNamed(m_Items, wire.m_strTarget);
        if (!source || !end || !source->m_bSelected || !end->m_bSelected)
            continue;
        for (CPoint& bend : wire.m_points)
            bend += delta;
    }
    for (size_t i = 0; i < m_SelComments.size() && i < m_CommentDragOffsets.size(); ++i) {
        CComment& comment = m_Comments.m_comments[size_t(m_SelComments[i])];
        comment.m_nX = m_CommentDragOffsets[i].x + target.x;
        comment.m_nY = m_CommentDragOffsets[i].y + target.y;
    }
}

void CTamblePCView::FinishSelectionDrag(CPoint up)
{
    // Moving back to the press point is no change.
    if (up != m_ptDownDiagram) {
        SaveUndoState();
        GetDocument()->SetModifiedFlag(TRUE);
    }
    m_bDragMoved = 0;
}

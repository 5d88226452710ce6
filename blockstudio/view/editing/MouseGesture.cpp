// The mouse move and the left release on the diagram: they carry on the
// gesture the press started (a connection, a selection drag or a rubber
// band). While the button is held the pointer stays inside the view.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"

#include "ui/MouseCapture.h"

void CTamblePCView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bKeyPadMode)
        Panel().PanelMouseMove(nFlags, point);
    else if (!m_bMonitoring)
        DiagramMouseMove(nFlags, point);
}

void CTamblePCView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bKeyPadMode)
        Panel().PanelLButtonUp(nFlags, point);
    else
        DiagramLButtonUp(nFlags, point);
}

void CTamblePCView::DiagramMouseMove(UINT nFlags, CPoint point)
{
    if (m_bSimulating) {
        SimulationHover(nFlags, point);
        return;
    }
    if (m_bInsertMode) {
        if (m_nCurTool != BlockType::CommentTool)
            TrackConnectHover(point);
        ShowToolCursor(point);
        return;
    }
    // Shift or Ctrl with the button means no drag.
    if (nFlags != MK_LBUTTON) {
        IdleHover(point);
        return;
    }
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    ClipCursor(&client);
    m_nHoverItem = -1;
    if (m_nSelItemCount > 0 || m_nSelCommentCount > 0) {
        if (DragSelectionTo(point))
            Redraw(TRUE);
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        return;
    }
    if (m_bDragWireSegment)
        DragWireSegment(point);
    else if (m_bDragWireEnd)
        TrackWireEnd(point);
    else
        StretchRubberBand(point);
}

void CTamblePCView::DiagramLButtonUp(UINT, CPoint point)
{
    ClipCursor(nullptr);
    if (m_bSimulating || m_bMonitoring) {
        ToggleInputByClick(point);
        return;
    }
    if (!m_bInsertMode && m_nCurTool != BlockType::CutterTool) {
        const CPoint up = ClientToDiagram(point);
        if (m_bDragMoved)
            FinishSelectionDrag(up);
        else if (!m_bDragWireSegment && !m_bDragWireEnd)
            EndRubberBand(up);
        FinishWireDrag();
    }
    m_bDragWireSegment = 0;
    m_bDragWireEnd = 0;
    m_nDragSegment = 0;
    Redraw(TRUE);
    CollapseBand(point);
}

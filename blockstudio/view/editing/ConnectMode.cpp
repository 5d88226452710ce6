// Connecting two connection points: the first press takes an output or a
// free input and starts the rubber line, the second asks the link rules for
// a wire. A block tool hands itself to Connect while the pointer is over a
// connection point and takes over again after the second press.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "diagram/DiagramLookup.h"
#include "document/CTamblePCDoc.h"

BOOL CTamblePCView::ConnectPress(CPoint point)
{
    const int index = m_nHoverPin > 0 ? FirstPinIndexNumbered(m_Pins, m_nHoverPin) : -1;
    // No connection point under the pointer: a connection under way stays open.
    if (index < 0)
        return TRUE;
    const CPin& pin = m_Pins.m_pins[size_t(index)];
    if (m_bWaitFirstPin) {
        // An input takes one source only.
        if (pin.m_nDirection == 0 && pin.m_bConnected)
            return FALSE;
        m_nConnectFromPin = index;
        m_bConnecting = 1;
        m_bWaitFirstPin = 0;
        m_ptLineAnchor = point + GetScrollPosition();
        m_ptLineEnd = m_ptLineAnchor;
        return TRUE;
    }
    if (!m_bConnecting)
        return TRUE;
    // The list may have shrunk since the first press (an undo between them):
    // then no link is tried, but the connection still ends as one step.
    if (m_nConnectFromPin >= 0 && m_nConnectFromPin < int(m_Pins.m_pins.size()))
        AddLink(m_Pins.m_pins[size_t(m_nConnectFromPin)], pin, FALSE);
    m_bConnecting = 0;
    m_bWaitFirstPin = 1;
    SaveUndoState();
    if (m_bAutoConnect) {
        m_nCurTool = m_nSavedTool;
        m_bAutoConnect = 0;
    }
    Redraw(TRUE);
    GetDocument()->SetModifiedFlag(TRUE);
    return TRUE;
}

void CTamblePCView::TrackConnectHover(CPoint point)
{
    m_nHoverPin = PinNumberAt(ClientToDiagram(point));
    m_ptLineEnd = point + GetScrollPosition();
    const bool blockTool = m_bInsertMode && m_nCurTool > BlockType::CommentTool
        && m_nCurTool != BlockType::ConnectTool && m_nCurTool != BlockType::CutterTool;
    if (blockTool && m_nHoverPin > 0) {
        m_nSavedTool = m_nCurTool;
        m_nCurTool = BlockType::ConnectTool;
        m_bAutoConnect = 1;
    } else if (m_bAutoConnect && m_nHoverPin <= 0 && !m_bConnecting) {
        m_nCurTool = m_nSavedTool;
        m_bAutoConnect = 0;
    }
    Redraw(TRUE);
}

int CTamblePCView::PinNumberAt(CPoint at) const
{
    for (const CPin& pin : m_Pins.m_pins) {
        if (PointNearPin(at.x, at.y, pin.m_nX, pin.m_nY))
            return pin.m_nNumber;
    }
    return 0;
}

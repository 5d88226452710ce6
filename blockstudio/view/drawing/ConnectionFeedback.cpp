// What a paint shows of a connection under way: the connection point under
// the pointer, the tip for a connection the link rules refuse, the rubber
// line and the rubber band.
#include "view/CTamblePCView.h"

#include "diagram/CDiagramMapping.h"
#include "fbd_view_ids.h"

#include "gdi/CDC.h"
#include "gdi/CPen.h"

namespace {

const int kConnectTool = 35;
const int kHoverSquareHalf = 8;
const int kWireEndSquareHalf = 4;

// Turns a pin number into its index in m_pins, or -1 when no pin carries it. The scan stops at the
// smaller of m_nCount and the vector's size, so a count that runs ahead of the vector cannot read
// past its end.
int IndexOfPin(const CPinList& pins, int number)
{
    for (int i = 0; i < pins.m_nCount && i < int(pins.m_pins.size()); ++i) {
        if (pins.m_pins[i].m_nNumber == number)
            return i;
    }
    return -1;
}

}  // namespace

// Takes a pin number, not an index; a number that no longer matches a pin draws nothing. The
// caption goes first, so the square lies on top where they overlap.
void CTamblePCView::DrawHoverPin(CDC* pDC, int pinNumber, int scrollX, int scrollY, float zoom)
{
    const int index = IndexOfPin(m_Pins, pinNumber);
    if (index < 0)
        return;
    CRect client;
    GetClientRect(&client);
    const CPoint offset = GetSheetOffset(CSize(client.Width(), client.Height()));
    const CPin& pin = m_Pins.m_pins[index];
    if (pin.m_nDirection == 0)
        DrawPinCaptions(pDC, index, pin.m_nX, pin.m_nY, scrollX, scrollY, offset.x, offset.y, zoom);
    else
        DrawPWMCaptions(pDC, index, pin.m_nX, pin.m_nY, scrollX, scrollY, offset.x, offset.y, zoom);

    const CDiagramMapping map(offset.x, offset.y, scrollX, scrollY, zoom);
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* previous = pDC->SelectObject(&blue);
    // The half size is in diagram units, so a pin at x 100 gets a square from 92 to 108 before
    // mapping. No brush is selected here, so the inside is filled with whatever brush the caller
    // left in the DC.
    pDC->Rectangle(map.X(pin.m_nX - kHoverSquareHalf), map.Y(pin.m_nY - kHoverSquareHalf),
                   map.X(pin.m_nX + kHoverSquareHalf), map.Y(pin.m_nY + kHoverSquareHalf));
    // The blue pen must be out of the DC before its destructor runs, as GDI does not delete a
    // selected object properly.
    pDC->SelectObject(previous);
}

// The tip is the view's only tool, added once while the pointer stays over
// the refused connection point.
BOOL CTamblePCView::ShowRefusedLinkTip()
{
    // m_nHoverPin holds a pin number but m_nConnectFromPin an index into m_pins, so the hovered
    // pin is converted before the two are compared.
    const int hovered = IndexOfPin(m_Pins, m_nHoverPin);
    const int pinCount = int(m_Pins.m_pins.size());
    if (hovered < 0 || hovered == m_nConnectFromPin || m_nConnectFromPin < 0
        || m_nConnectFromPin >= pinCount)
        return FALSE;
    const CPin& from = m_Pins.m_pins[m_nConnectFromPin];
    if (m_LinkRules.CheckLink(from, m_Pins.m_pins[hovered], FALSE, FALSE))
        return FALSE;
    CString text;
    text.LoadString(m_LinkRules.m_bLinkLoop == 1 ? IDS_LINK_LOOP_TIP : IDS_LINK_REFUSED_TIP);
    // A tool already present keeps its text, and the result is still TRUE.
    if (m_ToolTip.GetTools().empty())
        m_ToolTip.AddTool(this, text);
    return TRUE;
}

void CTamblePCView::DrawConnectionFeedback(CDC* dc, bool large)
{
    const CPoint scroll = GetScrollPosition();
    const bool hovering = m_nHoverPin > 0;
    const bool connectTool = m_nCurTool == kConnectTool && hovering;
    if (connectTool)
        DrawHoverPin(dc, m_nHoverPin, scroll.x, scroll.y, m_fZoom);
    // m_bLinkTipShown remembers the tip between paints, so DelTool runs once, on the first large
    // paint after the pointer leaves the pin or the tool changes.
    if (large) {
        if (connectTool) {
            if (m_bConnecting && ShowRefusedLinkTip())
                m_bLinkTipShown = 1;
        } else if (m_bLinkTipShown) {
            m_bLinkTipShown = 0;
            m_ToolTip.DelTool(this);
        }
    }
    if (m_bDragWireEnd && hovering) {
        DrawHoverPin(dc, m_nHoverPin, scroll.x, scroll.y, m_fZoom);
        if (!large && m_bConnecting && !m_bLinkTipShown)
            ShowRefusedLinkTip();
    }
}

// m_ptLineEnd only has the scroll position taken off in both cases. The anchor differs: while
// connecting it is treated the same way, but while a wire end is dragged it is a diagram point and
// goes through the mapping.
void CTamblePCView::DrawRubberLine(CDC* dc, const CPoint& offset, const CPoint& scroll)
{
    if (m_bConnecting) {
        dc->MoveTo(m_ptLineAnchor.x - scroll.x, m_ptLineAnchor.y - scroll.y);
        dc->LineTo(m_ptLineEnd.x - scroll.x, m_ptLineEnd.y - scroll.y);
    }
    if (!m_bDragWireEnd)
        return;
    const CDiagramMapping map(offset.x, offset.y, scroll.x, scroll.y, m_fZoom);
    const CPoint end(m_ptLineEnd.x - scroll.x, m_ptLineEnd.y - scroll.y);
    dc->MoveTo(map.X(m_ptLineAnchor.x), map.Y(m_ptLineAnchor.y));
    dc->LineTo(end);
    // Only the square's size follows the zoom, not its centre: at zoom 1.5 half is 6, so an end at
    // x 200 with scroll 50 gives 144 to 156.
    const float half = float(kWireEndSquareHalf) * m_fZoom;
    dc->Rectangle(int(float(m_ptLineEnd.x) - half) - scroll.x, int(float(m_ptLineEnd.y) - half) - scroll.y,
                  int(float(m_ptLineEnd.x) + half) - scroll.x, int(float(m_ptLineEnd.y) + half) - scroll.y);
}

// The band's start is kept in logical units: only its top is moved by the
// scroll position, as the band has always been drawn.
void CTamblePCView::DrawRubberBand(CDC* dc, const CPoint& scroll)
{
    // GDI draws PS_DOT as dots only at width 1; a wider pen would come out solid.
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    CPen* previous = dc->SelectObject(&dotted);
    dc->Rectangle(m_ptBandStart.x, m_ptBandStart.y - scroll.y, m_ptBandEnd.x, m_ptBandEnd.y);
    dc->SelectObject(previous);
}

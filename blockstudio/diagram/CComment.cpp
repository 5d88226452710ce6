#include "diagram/CComment.h"

#include "diagram/CDiagramMapping.h"
#include "diagram/CProgramDiagram.h"
#include "diagram/SheetPages.h"

#include "gdi/CBrush.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"

namespace {

const int kMarkUnits = 8;   // selection marks are 8 units square
const COLORREF kMarkColour = RGB(250, 0, 0);

} // namespace

int CComment::PageOfCorner(const CProgramDiagram& diagram) const
{
    return SheetPageAt(diagram, m_nX, m_nY);
}

// The text is shown as it was typed: an "&" is a character, not the mark of
// a mnemonic. The font follows the zoom at the screen's resolution, as the
// blocks' does, on screen and on paper alike.
void CComment::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                    const CProgramDiagram& diagram)
{
    dc->SetBkMode(TRANSPARENT);
    CFont font;
    font.CreatePointFont(int(zoom * 100.0f), "Courier New");
    CFont* oldFont = dc->SelectObject(&font);

    m_fZoom = zoom;
    m_nPage = PageOfCorner(diagram);
    CDiagramMapping map(originX, originY, scrollX, scrollY, zoom);
    if (m_bPrinting)
        map = MappingOnPageCell(map, m_nY / diagram.m_nPageCellHeight,
                                m_nX / diagram.m_nPageCellWidth, diagram);

    m_ptScreen = CPoint(int(float(m_nX) * zoom) + originX, originY + int(zoom * float(m_nY)));
    const CPoint corner(m_ptScreen.x - map.m_nScrollX, m_ptScreen.y - map.m_nScrollY);
    m_rcText = CRect(corner.x, corner.y, corner.x, corner.y);
    dc->DrawText(m_strText, &m_rcText, DT_CALCRECT | DT_NOPREFIX);
    dc->DrawText(m_strText, &m_rcText, DT_NOPREFIX);

    dc->SelectObject(oldFont);
    font.DeleteObject();
    DrawSelectionMarks(dc);
}

// Four squares just outside the corners of the text.
void CComment::DrawSelectionMarks(CDC* dc) const
{
    if (!m_bSelected)
        return;
    const int side = int(float(kMarkUnits) * m_fZoom);
    CBrush brush;
    brush.CreateSolidBrush(kMarkColour);
    CBrush* oldBrush = dc->SelectObject(&brush);
    const CRect& rc = m_rcText;
    dc->Rectangle(rc.left - side, rc.top - side, rc.left, rc.top);
    dc->Rectangle(rc.left - side, rc.bottom, rc.left, rc.bottom + side);
    dc->Rectangle(rc.right, rc.top - side, rc.right + side, rc.top);
    dc->Rectangle(rc.right, rc.bottom, rc.right + side, rc.bottom + side);
    dc->SelectObject(oldBrush);
    brush.DeleteObject();
}

// The text's device size at the zoom it was drawn with, back in diagram
// units. A zoom that is not positive (a damaged file) gives an empty box.
CRect CComment::SheetBox() const
{
    if (!(m_fZoom > 0.0f))
        return CRect(m_nX, m_nY, m_nX, m_nY);
    const int width = int(float(m_rcText.right - m_rcText.left) / m_fZoom);
    const int height = int(float(m_rcText.bottom - m_rcText.top) / m_fZoom);
    return CRect(m_nX, m_nY, m_nX + width, m_nY + height);
}

BOOL CComment::HitTest(int x, int y) const
{
    return SheetBox().PtInRect(CPoint(x, y));
}

BOOL CComment::IntersectsRect(RECT rc) const
{
    CRect band(rc);
    band.NormalizeRect();
    CRect overlap;
    return overlap.IntersectRect(band, SheetBox());
}

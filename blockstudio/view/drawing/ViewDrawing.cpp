// The diagram on screen: one off-screen picture per paint, copied to the
// window at once so that dragging never flickers.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/CItemBase.h"

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"

#include <algorithm>

// Key Pad mode shows the relay's front panel, otherwise the diagram.
void CTamblePCView::OnDraw(CDC* pDC)
{
    // Run modes: the progress window shows only while a transfer runs.
    HideIdleProgress();
    if (m_bKeyPadMode)
        Panel().DrawPanel(pDC);
    else
        DrawDiagram(pDC);
}

void CTamblePCView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(MM_TEXT);
    CScrollView::OnPrepareDC(pDC, pInfo);
}

BOOL CTamblePCView::OnEraseBkgnd(CDC*)
{
    return TRUE;  // every paint covers the whole client area
}

BOOL CTamblePCView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    Invalidate(TRUE);
    return CScrollView::OnMouseWheel(nFlags, zDelta, pt);
}

// The whole sheet in pixels at the current zoom. The product is cut to whole pixels only after
// scaling: 3 pages of 333 at zoom 0.5 give 499, not 3 times 166.
CSize CTamblePCView::GetSheetSize() const
{
    return CSize(int(float(m_nPagesAcross * m_nPageCellWidth) * m_fZoom),
                 int(float(m_nPagesDown * m_nPageCellHeight) * m_fZoom));
}

// A place held by m_SheetPlace wins; otherwise each axis is centred by itself. A sheet 600 wide in
// a window 800 wide starts at 100, while an axis where the sheet fills the window or exceeds it
// starts at 0.
CPoint CTamblePCView::GetSheetOffset(const CSize& client) const
{
    CPoint kept;
    if (m_SheetPlace.KeptOffset(client, GetSheetSize(), kept))
        return kept;
    const float sheetWidth = float(m_nPagesAcross * m_nPageCellWidth) * m_fZoom;
    const float sheetHeight = float(m_nPagesDown * m_nPageCellHeight) * m_fZoom;
    const int x = sheetWidth < float(client.cx) ? int((float(client.cx) - sheetWidth) * 0.5f) : 0;
    const int y = sheetHeight < float(client.cy) ? int((float(client.cy) - sheetHeight) * 0.5f) : 0;
    return CPoint(x, y);
}

// Tests one page cell, not the whole sheet, and one fitting direction is enough: with three cells
// of 500 across, a window 800 wide still counts as showing margins although the sheet is 1500
// wide.
bool CTamblePCView::ShowsSheetMargins(const CSize& client) const
{
    return float(client.cx) >= float(m_nPageCellWidth) * m_fZoom ||
           float(client.cy) >= float(m_nPageCellHeight) * m_fZoom;
}

CSize CTamblePCView::GetScrollSizeFor(const CSize& client) const
{
    const CSize sheet = GetSheetSize();
    const CPoint offset = GetSheetOffset(client);
    // A centred sheet ends inside the window and scrolls by its own size. A kept offset can push
    // it past the edge, and the range must then include the offset: offset 100, sheet 750 and
    // window 800 give 850, while offset 20 gives 750.
    const auto extent = [](int offset, int sheet, int window) {
        return offset + sheet > window ? offset + sheet : sheet;
    };
    return CSize(extent(offset.x, sheet.cx, client.cx), extent(offset.y, sheet.cy, client.cy));
}

void CTamblePCView::DrawPageBorders(CDC* pDC, int originX, int originY, int scrollX, int scrollY,
                                    float zoom)
{
    const auto toX = [&](int x) { return int(float(originX) + float(x) * zoom - float(scrollX)); };
    const auto toY = [&](int y) { return int(float(originY) + float(y) * zoom - float(scrollY)); };
    const int sheetWidth = m_nPagesAcross * m_nPageCellWidth;
    const int sheetHeight = m_nPagesDown * m_nPageCellHeight;
    CPen borderPen(PS_SOLID, 2, RGB(0, 0, 0));
    CPen* previousPen = pDC->SelectObject(&borderPen);
    // Each line is the lower edge of a page row, the last one being the sheet's own bottom edge; a
    // single row gets none.
    if (m_nPagesDown > 1) {
        for (int row = 1; row <= m_nPagesDown; ++row) {
            pDC->MoveTo(toX(0), toY(row * m_nPageCellHeight));
            pDC->LineTo(toX(sheetWidth), toY(row * m_nPageCellHeight));
        }
    }
    if (m_nPagesAcross > 1) {
        for (int column = 1; column <= m_nPagesAcross; ++column) {
            pDC->MoveTo(toX(column * m_nPageCellWidth), toY(0));
            pDC->LineTo(toX(column * m_nPageCellWidth), toY(sheetHeight));
        }
    }
    // borderPen is destroyed on return and must not still be selected then.
    pDC->SelectObject(previousPen);
}

void CTamblePCView::DrawDiagram(CDC* pDC)
{
    CRect clientRect;
    GetClientRect(&clientRect);
    const CSize client(clientRect.Width(), clientRect.Height());
    // Setting the sizes can change the scroll position, so it is read only afterwards.
    SetScrollSizes(MM_TEXT, GetScrollSizeFor(client));
    const CPoint scroll = GetScrollPosition();

    // While one page cell fits the window in neither direction, the window
    // shows only sheet: no grey around it and no centring.
    const CSize cell(int(float(m_nPageCellWidth) * m_fZoom), int(float(m_nPageCellHeight) * m_fZoom));
    const bool large = ShowsSheetMargins(client);
    const CPoint offset = large ? GetSheetOffset(client) : CPoint(0, 0);
    // The sheet's corner in the window: the offset, less the scroll where
    // a kept offset and scrolling come together.
    const CPoint corner = offset - scroll;
    if (GetSafeHwnd()) {
        CPoint cornerOnScreen = corner;
        ClientToScreen(&cornerOnScreen);
        m_SheetPlace.Seen(cornerOnScreen, GetSheetSize());
    }

    StorePageCellSize();
    // The DC and the bitmap are members created and released within each paint, so both must be
    // empty on entry.
    CDC& memDC = *m_pMemDC;
    CBitmap& memBitmap = *m_pMemBitmap;
    memDC.CreateCompatibleDC(pDC);
    if (large)
        memBitmap.CreateCompatibleBitmap(pDC, std::max(client.cx, cell.cx), std::max(client.cy, cell.cy));
    else
        memBitmap.CreateCompatibleBitmap(pDC, client.cx + 1, client.cy + 1);
    CBitmap* previousBitmap = memDC.SelectObject(&memBitmap);

    // The order layers the picture: the background covers everything and goes first, the margins
    // come after the diagram to hide what sticks out, and the rubber band comes last so that the
    // grey does not cover it.
    PaintSheetBackground(&memDC, client, corner, large);
    DrawPageBorders(&memDC, offset.x, offset.y, scroll.x, scroll.y, m_fZoom);
    DrawDiagramContent(&memDC, offset, scroll, large);
    DrawConnectionFeedback(&memDC, large);
    DrawBranchDots(&memDC, offset.x, offset.y, scroll.x, scroll.y, m_fZoom);
    DrawRubberLine(&memDC, offset, scroll);
    PaintMargins(&memDC, client, corner);
    DrawRubberBand(&memDC, scroll);

    // The picture is in window coordinates, whereas pDC is shifted by the scroll, so the target
    // starts at the scroll position to land on the window's corner.
    pDC->BitBlt(scroll.x, scroll.y, client.cx, client.cy, &memDC, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected, hence the old one goes back first.
    memDC.SelectObject(previousBitmap);
    memBitmap.DeleteObject();
    memDC.DeleteDC();
}

// Blocks, comments and wires keep the page cell they were last drawn with.
void CTamblePCView::StorePageCellSize()
{
    for (CItemBase* item : m_Items.m_items) {
        item->m_nPageWidth = m_nPageCellWidth;
        item->m_nPageHeight = m_nPageCellHeight;
    }
    for (CComment& comment : m_Comments.m_comments) {
        comment.m_nPageWidth = m_nPageCellWidth;
        comment.m_nPageHeight = m_nPageCellHeight;
    }
    for (CWire& wire : m_Wires.m_wires) {
        wire.m_nPageWidth = m_nPageCellWidth;
        wire.m_nPageHeight = m_nPageCellHeight;
    }
}

void CTamblePCView::PaintSheetBackground(CDC* dc, const CSize& client, const CPoint& corner,
                                         bool large)
{
    if (large) {
        const CSize sheet = GetSheetSize();
        dc->SelectStockObject(GRAY_BRUSH);
        dc->Rectangle(-1, -1, client.cx + 2, client.cy + 2);
        dc->SelectStockObject(WHITE_BRUSH);
        // GDI leaves out the right and bottom edge, so the outline runs just left of and above the
        // corner, and along the sheet's last pixel column and row.
        dc->Rectangle(corner.x - 1, corner.y - 1, sheet.cx + corner.x, sheet.cy + corner.y);
    } else {
        dc->SelectStockObject(WHITE_BRUSH);
        dc->Rectangle(-1, -1, client.cx + 2, client.cy + 2);
    }
    dc->SelectStockObject(NULL_BRUSH);
}

void CTamblePCView::DrawDiagramContent(CDC* dc, const CPoint& offset, const CPoint& scroll,
                                       bool large)
{
    const auto drawComments = [&] {
        if (!m_Comments.m_comments.empty())
            m_Comments.DrawAll(dc, -1, offset.x, offset.y, scroll.x, scroll.y, m_fZoom, *this);
    };
    const auto drawBlocks = [&] {
        if (!m_Items.m_items.empty())
            m_Items.DrawAll(dc, -1, offset.x, offset.y, scroll.x, scroll.y, m_fZoom, *this);
    };
    const auto drawWires = [&] {
        if (!m_Wires.m_wires.empty())
            m_Wires.DrawAll(dc, -1, offset.x, offset.y, m_Pins, scroll.x, scroll.y, m_fZoom, *this);
    };
    const auto drawHoverCaption = [&] {
        if (m_nHoverItem >= 0)
            DrawTypeCaption(dc, m_nHoverItem, scroll.x, scroll.y, offset.x, offset.y, m_fZoom);
    };
    // With margins the comments lie under the blocks and the caption under the wires; without them
    // the comments cover the blocks and the caption lies over everything.
    if (large) {
        drawComments();
        drawBlocks();
        drawHoverCaption();
        drawWires();
    } else {
        drawBlocks();
        drawComments();
        drawWires();
        drawHoverCaption();
    }
}

// The grey margins hide whatever was drawn beyond the sheet's edges.
void CTamblePCView::PaintMargins(CDC* dc, const CSize& client, const CPoint& corner)
{
    const CSize sheet = GetSheetSize();
    dc->SelectStockObject(GRAY_BRUSH);
    // Without a pen GDI fills one pixel less in width and height, so the sheet's outline survives:
    // with the corner at 100 the left margin fills pixels 0 to 98 and the outline stays at 99. The
    // null pen remains selected on return, so outlines drawn later need a pen of their own.
    dc->SelectStockObject(NULL_PEN);
    if (corner.x > 0)
        dc->Rectangle(0, 0, corner.x, client.cy);
    dc->Rectangle(sheet.cx + corner.x, 0, client.cx + 1, client.cy);
    if (corner.y > 0)
        dc->Rectangle(0, 0, client.cx, corner.y);
    dc->Rectangle(0, sheet.cy + corner.y, client.cx, client.cy + 1);
    dc->SelectStockObject(NULL_BRUSH);
}

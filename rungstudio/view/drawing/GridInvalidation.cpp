// Repainting parts of the grid after an edit or a mouse move: the rungs
// with the header's texts, and the labels right of the rungs. All three
// place the grid as its painting does.
#include "view/CQM5LADDERView.h"

#include "view/drawing/LadderGridGeometry.h"

namespace {

const int kHeaderTextBottoms[2] = {15, 35};
const int kHeaderTextTops[2] = {0, 16};
const int kHeaderTextLeft = 50;
const int kHeaderTextRight = 250;
// Right edges of the rung strip past the grid's edge: 4-cell rows, and
// 6-cell rows (or either layout's widest text).
const int kNarrowStripRight = 413;
const int kWideStripRight = 662;

} // namespace

void CQM5LADDERView::InvalidateLcd()
{
    InvalidateRungStrip(kWideStripRight);
}

void CQM5LADDERView::InvalidatePanelStrip()
{
    InvalidateRungStrip(IsFourCellLayout() ? kNarrowStripRight : kWideStripRight);
}

// The rungs from just left of the grid's edge to right past its cells, and
// the two header lines, which follow the cursor's cell. The header lines
// stay at the top of the window however far it is scrolled down.
void CQM5LADDERView::InvalidateRungStrip(int right)
{
    const int x0 = GridOriginX() - GetScrollPosition().x;
    CRect strip(x0 - 18, kGridTop, x0 + right, m_rcWidestClient.bottom);
    InvalidateRect(&strip, TRUE);
    // The second header line follows the horizontal scroll; the first keeps
    // to the window's left.
    const int headerLeft[2] = {m_rcWidestClient.left + kHeaderTextLeft, kHeaderTextLeft - GetScrollPosition().x};
    for (int i = 0; i < 2; ++i) {
        CRect header(headerLeft[i], kHeaderTextTops[i], m_rcWidestClient.left + kHeaderTextRight,
                     kHeaderTextBottoms[i]);
        InvalidateRect(&header, TRUE);
    }
}

void CQM5LADDERView::InvalidateRowEndArea()
{
    const int x0 = GridOriginX() - GetScrollPosition().x;
    CRect area = IsFourCellLayout() ? CRect(x0 + 416, kGridTop, x0 + 725, m_rcWidestClient.bottom)
                                    : CRect(x0 + 664, kGridTop, x0 + 973, m_rcWidestClient.bottom);
    InvalidateRect(&area, TRUE);
}

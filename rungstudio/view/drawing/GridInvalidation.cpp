// Repainting parts of the grid after an edit or a mouse move: the rungs
// with the header's texts, and the labels right of the rungs.
#include "view/CQM5LADDERView.h"

#include "view/drawing/LadderGridGeometry.h"

namespace {

const int kHeaderTextBottoms[2] = {15, 35};
const int kHeaderTextTops[2] = {0, 16};

} // namespace

void CQM5LADDERView::InvalidatePanelStrip()
{
    const int x0 = GridOriginX() - GetScrollPosition().x;
    const int right = x0 + (IsFourCellLayout() ? 413 : 662);
    const int bottom = m_rcWidestClient.bottom;
    CRect strip(x0 - 18, kGridTop, right, bottom);
    InvalidateRect(&strip, TRUE);
    for (int i = 0; i < 2; ++i) {
        CRect header(0, kHeaderTextTops[i], m_rcWidestClient.Width(), kHeaderTextBottoms[i]);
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

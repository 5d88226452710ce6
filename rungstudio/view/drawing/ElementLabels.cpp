// The element labels beside the rungs: one for every display line whose
// label the pointer shows or a click pinned. A flag on a comment line ends
// the labels there.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "view/drawing/CElementLabelPainter.h"

#include "gdi/CFont.h"
#include "gdi/CPen.h"

namespace {

// The label's x offsets are those of the 6-cell layout; the 4-cell coil
// cell ends this much further left.
const int kFourCellShift = 248;

} // namespace

void CQM5LADDERView::DrawElementLabels(CDC* pDC)
{
    CFont font;
    font.CreateFont(14, 7, 0, 0, 100, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, FIXED_PITCH | FF_SWISS, "Courier New");
    CPen thin(PS_SOLID, 1, RGB(0, 0, 0));
    CPen thick(PS_SOLID, 2, RGB(0, 0, 0));
    CFont* oldFont = pDC->SelectObject(&font);
    CPen* oldPen = pDC->GetCurrentPen();
    const COLORREF oldColour = pDC->SetTextColor(RGB(0, 0, 0));

    const BOOL fourCells = IsFourCellLayout();
    const int x0 = GridOriginX() - (fourCells ? kFourCellShift : 0);
    const CQM5LADDERDoc* doc = GetDocument();
    CElementLabelPainter painter(*this, pDC, {&thin, &thick}, x0, doc ? doc->m_nStationNo : 0);
    const int rowWidth = fourCells ? 16 : 24;
    int commentLines = 0;
    for (int line = 0; line < kMaxDisplayLines; ++line) {
        const bool comment = m_LineFlags[line] == 1;
        if (m_LabelHover[line] == 1 || m_LabelPinned[line] == 1) {
            if (comment)
                break;
            const int row = line - commentLines;
            if (rowWidth * (row + 1) <= kGridCellBytes)
                painter.PaintLine(line, m_Text + rowWidth * row + rowWidth - 4);
        }
        commentLines += comment;
    }

    pDC->SelectObject(oldFont);
    pDC->SelectObject(oldPen);
    pDC->SetTextColor(oldColour);
}

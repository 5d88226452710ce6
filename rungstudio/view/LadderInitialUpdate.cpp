// The view's initial update: the legend's buttons, made once, and the
// scroll sizes of the grid.
#include "view/CQM5LADDERView.h"

#include "view/drawing/LadderGridGeometry.h"

#include "gdi/CFont.h"
#include "rungstudio_view_ids.h"

namespace {

const int kNarrowestScrollWidth = 1150;
const CSize kScrollStep(966, kGridPitch);
// Indexed in step with m_pListButtons, so the order here decides which command each button sends.
const UINT kListButtonIds[CQM5LADDERView::kOperandListButtons] = {
    ID_GRID_LIST_M, ID_GRID_LIST_SPARE, ID_GRID_LIST_T, ID_GRID_LIST_C,
    ID_GRID_LIST_R, ID_GRID_LIST_G,     ID_GRID_LIST_H,
};

} // namespace

void CQM5LADDERView::OnInitialUpdate()
{
    // The buttons are children of this view, so its window must exist before they can be created.
    if (GetSafeHwnd())
        CreateLegendButtons();
    CRect client;
    GetClientRect(&client);
    // Replaced here only by a wider client, so narrowing the window later does not shrink the
    // scroll width.
    if (client.Width() > m_rcWidestClient.Width())
        m_rcWidestClient = client;
    if (!m_bPanelMode) {
        const int widest = m_rcWidestClient.Width();
        // A widest client of 1000 gives 1150; one of 1400 gives 1390.
        const int width = widest < kNarrowestScrollWidth ? kNarrowestScrollWidth : widest - 10;
        SetScrollSizes(MM_TEXT, CSize(width, m_nLineCount * kGridPitch + kGridTop), kScrollStep, kScrollStep);
    }
    CScrollView::OnInitialUpdate();
}

// Hidden until the legend places them.
void CQM5LADDERView::CreateLegendButtons()
{
    const CRect nowhere(0, 0, 0, 0);
    // A repeated initial update keeps the button it already has.
    if (!m_pTextButton) {
        CString caption;
        caption.LoadString(IDS_GRID_TEXT_BUTTON);
        // SetFont does not take ownership, so the font is held in a member for as long as the
        // button uses it. CreatePointFont counts in tenths of a point: 90 is 9 point.
        m_pTextButtonFont = std::make_unique<CFont>();
        m_pTextButtonFont->CreatePointFont(90, "Courier New");
        m_pTextButton = std::make_unique<CButton>();
        m_pTextButton->Create(caption, WS_CHILD | BS_PUSHBUTTON, nowhere, this, ID_GRID_TEXT_BUTTON);
        m_pTextButton->SetFont(m_pTextButtonFont.get());
    }
    for (int i = 0; i < kOperandListButtons; ++i) {
        if (m_pListButtons[i])
            continue;
        m_pListButtons[i] = std::make_unique<CButton>();
        m_pListButtons[i]->Create("...", WS_CHILD | BS_PUSHBUTTON, nowhere, this, kListButtonIds[i]);
    }
}

/*
 * Creates the progress bar with a default step and advances it, wrapping at the end.
 */
#include "ui/controls/CProgressCtrl.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CRangeCtrl)

namespace {
const int kDefaultStep = 10;
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CWnd::Create("MSCTLS_PROGRESS32", "", dwStyle, rect, pParentWnd, nID))
        return FALSE;
    SetStepValue(kDefaultStep);
    return TRUE;
}

int CProgressCtrl::StepIt()
{
    int low = 0, high = 0;
    GetRangeValues(low, high);
    const int next = Position() + Step();
    // With 0 to 100 and step 10, 90 goes to 100, and only the next step returns to 0.
    return SetPosition(next > high ? low : next);
}

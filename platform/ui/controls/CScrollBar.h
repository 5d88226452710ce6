/*
 * Gives the shared range and position the scroll bar's method names; the redraw flags are ignored.
 */
#pragma once
// A scroll bar control with a range and a position.
#include "ui/controls/CRangeCtrl.h"

class CScrollBar : public CRangeCtrl {
    DECLARE_DYNAMIC(CScrollBar)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL = TRUE) { SetRangeValues(nMinPos, nMaxPos); }
    // Both pointers are dereferenced unconditionally, so neither may be null, even without a
    // window.
    void GetScrollRange(int* lpMinPos, int* lpMaxPos) const { GetRangeValues(*lpMinPos, *lpMaxPos); }
    int GetScrollPos() const { return Position(); }
    int SetScrollPos(int nPos, BOOL = TRUE) { return SetPosition(nPos); }
};

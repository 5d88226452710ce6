/*
 * Maps the slider's methods onto the shared range, position and step, adding only a page size of
 * its own; the redraw flags are ignored.
 */
#pragma once
// A slider over a range of whole numbers.
#include "ui/controls/CRangeCtrl.h"

class CSliderCtrl : public CRangeCtrl {
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetRange(int nMin, int nMax, BOOL = FALSE) { SetRangeValues(nMin, nMax); }
    // Passes the other bound back unchanged, since the base sets both together; the position is
    // clamped again as a result.
    void SetRangeMin(int nMin, BOOL = FALSE) { SetRangeValues(nMin, GetRangeMax()); }
    void SetRangeMax(int nMax, BOOL = FALSE) { SetRangeValues(GetRangeMin(), nMax); }
    int GetRangeMin() const;
    int GetRangeMax() const;
    void GetRange(int& nMin, int& nMax) const { GetRangeValues(nMin, nMax); }
    int GetPos() const { return Position(); }
    void SetPos(int nPos) { SetPosition(nPos); }
    int SetPageSize(int nSize);
    int GetPageSize() const;
    int SetLineSize(int nSize) { return SetStepValue(nSize); }
    int GetLineSize() const { return Step(); }
    void SetTicFreq(int) {}
};

#pragma once
// A bar showing how far a job has come within a range.
#include "ui/controls/CRangeCtrl.h"

class CProgressCtrl : public CRangeCtrl {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetRange(short nLower, short nUpper) { SetRangeValues(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper) { SetRangeValues(nLower, nUpper); }
    void GetRange(int& nLower, int& nUpper) const { GetRangeValues(nLower, nUpper); }
    int GetPos() const { return Position(); }
    int SetPos(int nPos) { return SetPosition(nPos); }           // returns the old position
    int OffsetPos(int nPos) { return SetPosition(Position() + nPos); }
    int SetStep(int nStep) { return SetStepValue(nStep); }       // returns the old step
    // Advances by the step; a full bar starts again from the bottom.
    int StepIt();
};

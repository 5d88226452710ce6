#pragma once
// What sliders, spin buttons, progress bars and scroll bars share: a range
// and a position kept inside it, plus a step.
#include "ui/CWnd.h"

class CRangeCtrl : public CWnd {
    DECLARE_DYNAMIC(CRangeCtrl)
protected:
    CRangeCtrl() = default;

    void SetRangeValues(int nMin, int nMax);
    void GetRangeValues(int& nMin, int& nMax) const;
    int Position() const;
    // Stores the position clamped into the range; returns the old one.
    int SetPosition(int nPos);
    int Step() const;
    // Returns the old step.
    int SetStepValue(int nStep);
};

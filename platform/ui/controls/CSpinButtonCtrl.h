#pragma once
// Up and down arrows that step a position, optionally written into a buddy
// control as text (UDS_SETBUDDYINT).
#include "ui/controls/CRangeCtrl.h"

class CSpinButtonCtrl : public CRangeCtrl {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetRange(short nLower, short nUpper) { SetRangeValues(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper) { SetRangeValues(nLower, nUpper); }
    void GetRange32(int& nLower, int& nUpper) const { GetRangeValues(nLower, nUpper); }
    int GetPos() const { return Position(); }
    int GetPos32() const { return Position(); }
    // Sets the position (clamped) and shows it in the buddy; returns the old one.
    int SetPos(int nPos);
    int SetPos32(int nPos) { return SetPos(nPos); }
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
};

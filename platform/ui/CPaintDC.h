#pragma once
// The drawing context of a WM_PAINT handler: the client area, clipped to
// the part that waits for painting (m_ps.rcPaint), and the window counts as
// painted.
#include "ui/CClientDC.h"

struct PAINTSTRUCT {
    RECT rcPaint;
    BOOL fErase;
};

class CPaintDC : public CClientDC {
public:
    explicit CPaintDC(CWnd* pWnd);

    PAINTSTRUCT m_ps;
};

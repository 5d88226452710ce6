#pragma once
// A view larger than its window: the total size, the page and line steps,
// and the scroll position, which OnPrepareDC applies as the drawing origin.
// A backend shows the scroll bars from GetTotalSize/GetScrollPosition and
// reports the user's scrolling as WM_HSCROLL/WM_VSCROLL.
#include "ui/docview/CView.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    static const SIZE sizeDefault;

    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    CPoint GetScrollPosition() const { return m_ptScroll; }
    CPoint GetDeviceScrollPosition() const { return m_ptScroll; }
    // Moves to the position, kept within the scrollable range.
    void ScrollToPosition(POINT pt);
    CSize GetTotalSize() const { return m_totalLog; }
    CSize GetPageSize() const { return m_pageDev; }
    CSize GetLineSize() const { return m_lineDev; }
    int GetScrollPos(int nBar) const { return nBar == SB_HORZ ? m_ptScroll.x : m_ptScroll.y; }
    void GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnSize(UINT nType, int cx, int cy);

protected:
    int m_nMapMode = 0;

private:
    CPoint MaxScrollPosition() const;
    int ScrolledTo(UINT nSBCode, UINT nPos, int current, int page, int line, int maximum) const;

    CSize m_totalLog;
    CSize m_pageDev;
    CSize m_lineDev;
    CPoint m_ptScroll;

    DECLARE_MESSAGE_MAP()
};

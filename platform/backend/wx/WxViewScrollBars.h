#pragma once
// The scroll bars of a window we draw that scrolls (a scrolling view, a
// report list): native bars laid over the right and bottom edges of its
// canvas while its contents are larger than its window, showing where it
// is. Their use reaches the window as WM_HSCROLL/WM_VSCROLL; a list the
// message did not move is scrolled to where the bar was taken.
#include "core/CRect.h"
#include "ui/WinDefs.h"

class wxScrollBar;
class wxScrollEvent;
class wxWindow;

class WxViewScrollBars {
public:
    explicit WxViewScrollBars(wxWindow* canvas) : m_pCanvas(canvas) {}
    WxViewScrollBars(const WxViewScrollBars&) = delete;
    WxViewScrollBars& operator=(const WxViewScrollBars&) = delete;

    // Shows the layer window's scrolling state (nothing for windows that
    // do not scroll). `clientLeft`/`clientTop` place the client area.
    void Show(HWND hWnd, int clientLeft, int clientTop);

private:
    // Where one bar stands; `length` 0 hides it.
    struct Axis {
        int position = 0;
        int thumb = 0;
        int range = 0;
        int page = 1;
    };
    wxScrollBar* Bar(BOOL vertical);
    void Place(BOOL vertical, const Axis& axis, const CRect& area, int thickness, BOOL otherShown);
    void OnScroll(wxScrollEvent& event, BOOL vertical);

    wxWindow* m_pCanvas;
    wxScrollBar* m_pHorizontal = nullptr;
    wxScrollBar* m_pVertical = nullptr;
    HWND m_hWnd = nullptr;
};

#pragma once
// Where the view's floating tool windows were last left, for the life of
// the view: a window the user closed reopens where it was.
#include "core/Types.h"
#include "core/CRect.h"

class CWnd;

class CToolWindowRects {
public:
    enum Window { StatusPanel, VSlider, IoStatus, HsSettings, SimAnalogTool, AnalogTool, kWindows };

    // Remembers the window's screen rectangle and destroys the window.
    void CloseWindow(Window which, CWnd& wnd);
    // Remembers the window's screen rectangle and hides the window.
    void HideWindow(Window which, CWnd& wnd);
    // A freshly created window goes to its remembered rectangle, or else,
    // keeping its size, with its top-left corner at `first`; the place is
    // then remembered.
    void PlaceWindow(Window which, CWnd& wnd, CPoint first);
    BOOL IsRemembered(Window which) const { return m_bRemembered[which]; }
    const CRect& GetRect(Window which) const { return m_rect[which]; }

    int m_nSimAnalogCreated = 0;   // how often the simulation analog tool was made

private:
    CRect m_rect[kWindows];
    BYTE m_bRemembered[kWindows] = {};
};

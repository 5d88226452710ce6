#pragma once
// Where the view's floating tool windows were last left, for the life of
// the view: a window the user closed reopens where it was.
#include "core/Types.h"
#include "core/CRect.h"

class CWnd;

class CToolWindowRects {
public:
    enum Window { StatusPanel, VSlider, IoStatus, HsSettings, SimAnalogTool, AnalogTool, TempTool, kWindows };

    // Remembers the window's screen rectangle and destroys the window.
    void CloseWindow(Window which, CWnd& wnd);
    // Remembers the window's screen rectangle and hides the window.
    void HideWindow(Window which, CWnd& wnd);
    // A freshly created window goes back exactly to its remembered
    // rectangle, or else, keeping its size, with its top-left corner at
    // `first`, as near as it lies whole on the screen; the place is then
    // remembered.
    void PlaceWindow(Window which, CWnd& wnd, CPoint first);
    // The same move, remembering nothing: a window made hidden has its
    // place only once it is shown.
    void MoveToPlace(Window which, CWnd& wnd, CPoint first) const;
    // Remembers where the window is now as its place.
    void MarkPlaced(Window which, const CWnd& wnd);
    BOOL IsRemembered(Window which) const { return m_bRemembered[which]; }
    const CRect& GetRect(Window which) const { return m_rect[which]; }

    // First places of the simulation's analog tools beside the view's
    // window rectangle (screen coordinates): the channels tool at the
    // view's right edge, vertically centred; the analog input tool left of
    // the channels tool when that was made once, else towards the view's
    // lower right corner.
    CPoint SimAnalogFirstPlace(const CRect& view, CSize tool) const;
    CPoint AnalogToolFirstPlace(const CRect& view, CSize tool) const;

    int m_nSimAnalogCreated = 0;   // how often the simulation analog tool was made

private:
    CRect m_rect[kWindows];
    BYTE m_bRemembered[kWindows] = {};
};

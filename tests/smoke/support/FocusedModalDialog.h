#pragma once
// The window of a class around the keyboard focus, if any: the window that
// has it or one of its parents; and the modal dialog there. A page of a
// tabbed dialog is a dialog too, but not the modal one.
#include "backend/wx/WxAutomation.h"
#include "ui/CDialog.h"

// The first window, from the one with the keyboard focus out through its
// parents, that `fits`; nullptr when none does.
template <class Fits>
CWnd* FocusedWindowWhere(Fits fits)
{
    for (CWnd* wnd = CWnd::GetFocus(); wnd; wnd = wnd->GetParent())
        if (fits(*wnd))
            return wnd;
    return nullptr;
}

// The window of class Window that has the keyboard focus or holds the
// control that has it; nullptr when none does.
template <class Window>
Window* FocusedWindowOf()
{
    return dynamic_cast<Window*>(FocusedWindowWhere([](CWnd& wnd) { return dynamic_cast<Window*>(&wnd) != nullptr; }));
}

inline CDialog* FocusedModalDialog()
{
    return static_cast<CDialog*>(FocusedWindowWhere(
        [](CWnd& wnd) { return wnd.IsKindOf(RUNTIME_CLASS(CDialog)) && static_cast<CDialog&>(wnd).IsModal(); }));
}

// The focused modal dialog when it is a `Dialog`, else nullptr.
template <class Dialog>
Dialog* FocusedModalDialogOf()
{
    return dynamic_cast<Dialog*>(FocusedModalDialog());
}

// The focused modal dialog of class Dialog once the X server shows it;
// nullptr before.
template <class Dialog>
Dialog* ShownModalDialogOf()
{
    Dialog* dialog = FocusedModalDialogOf<Dialog>();
    return dialog && WxIsShownOnScreen(dialog) ? dialog : nullptr;
}

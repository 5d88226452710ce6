#pragma once
// The window of a class around the keyboard focus, if any: the window that
// has it or one of its parents; and the modal dialog there. A page of a
// tabbed dialog is a dialog too, but not the modal one.
#include "ui/CDialog.h"

// The window of class Window that has the keyboard focus or holds the
// control that has it; nullptr when none does.
template <class Window>
Window* FocusedWindowOf()
{
    for (CWnd* wnd = CWnd::GetFocus(); wnd; wnd = wnd->GetParent())
        if (auto* found = dynamic_cast<Window*>(wnd))
            return found;
    return nullptr;
}

inline CDialog* FocusedModalDialog()
{
    for (CWnd* wnd = CWnd::GetFocus(); wnd; wnd = wnd->GetParent()) {
        if (wnd->IsKindOf(RUNTIME_CLASS(CDialog)) && static_cast<CDialog*>(wnd)->IsModal())
            return static_cast<CDialog*>(wnd);
    }
    return nullptr;
}

// The focused modal dialog when it is a `Dialog`, else nullptr.
template <class Dialog>
Dialog* FocusedModalDialogOf()
{
    return dynamic_cast<Dialog*>(FocusedModalDialog());
}

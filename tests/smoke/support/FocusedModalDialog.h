#pragma once
// The modal dialog around the keyboard focus, if any: the dialog itself, or
// the dialog of the control that has it. A page of a tabbed dialog is a
// dialog too, but not the modal one.
#include "ui/CDialog.h"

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

#pragma once
// BlockStudio's Title Block dialog as a user finds it open: its title field
// holding the keyboard focus in the window layer and in the toolkit.
#include "FocusedModalDialog.h"

#include "fbd_print_ids.h"

// The dialog's field `id` once the dialog shows with its title field
// focused; nullptr before.
inline CWnd* TitleBlockFieldOnceOpened(UINT id)
{
    CDialog* dialog = FocusedModalDialog();
    CWnd* title = dialog ? dialog->GetDlgItem(IDC_TITLE_TEXT) : nullptr;
    if (!title || CWnd::GetFocus() != title || !WxHasToolkitFocus(title))
        return nullptr;
    return dialog->GetDlgItem(id);
}

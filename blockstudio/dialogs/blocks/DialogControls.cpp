/*
 * Enables or shows a dialog's control by id; an id the dialog lacks is passed over without effect.
 */
#include "dialogs/blocks/DialogControls.h"

#include "ui/CWnd.h"

void EnableControl(CWnd* pDialog, int nID, bool bEnable)
{
    if (CWnd* control = pDialog->GetDlgItem(nID))
        control->EnableWindow(bEnable);
}

void ShowControl(CWnd* pDialog, int nID, bool bShow)
{
    if (CWnd* control = pDialog->GetDlgItem(nID))
        control->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

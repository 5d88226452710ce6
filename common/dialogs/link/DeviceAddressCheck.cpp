/*
 * Copies a control's text to the caller only once it passes the address check; otherwise the
 * caller's string keeps its old value and a modal message is shown.
 */
#include "dialogs/link/DeviceAddressCheck.h"

#include "dialogs/CMessageDlg.h"

#include "ui/controls/CIPAddressCtrl.h"

#include "common_link_dialog_ids.h"

void ShowBadEntry(UINT nIDText)
{
    CMessageDlg message(nullptr);
    message.m_strText.LoadString(nIDText);
    message.DoModal();
}

BOOL TakeTypedAddress(const CIPAddressCtrl& control, CString& ip)
{
    const CString typed = control.GetWindowText();
    if (!CIPAddressCtrl::IsValidAddress(typed)) {
        ShowBadEntry(IDS_BAD_IP_ADDRESS);
        return FALSE;
    }
    ip = typed;
    return TRUE;
}

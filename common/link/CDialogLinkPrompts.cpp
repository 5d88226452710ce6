/*
 * Puts the link's messages and questions into modal dialogs; each call waits for the user, and
 * only IDOK means yes.
 */
#include "link/CDialogLinkPrompts.h"

#include "dialogs/CConfirmDlg.h"
#include "dialogs/CMessageDlg.h"

void CDialogLinkPrompts::ShowMessage(const CString& text)
{
    CMessageDlg message(nullptr);
    message.m_strText = text;
    message.DoModal();
}

BOOL CDialogLinkPrompts::Confirm(const CString& text)
{
    CConfirmDlg confirm(nullptr);
    confirm.m_strText = text;
    return confirm.DoModal() == IDOK;
}

#include "view/transfer/WriteDialogs.h"

#include "dialogs/CConfirmDlg.h"
#include "dialogs/CMessageDlg.h"

void ShowWriteMessage(const CString& text)
{
    CMessageDlg dialog(nullptr);
    dialog.m_strText = text;
    dialog.DoModal();
}

BOOL ConfirmWrite(UINT textId)
{
    CConfirmDlg dialog(nullptr);
    dialog.m_strText.LoadString(textId);
    return dialog.DoModal() == IDOK;
}

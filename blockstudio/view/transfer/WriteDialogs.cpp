/*
 * Runs Write's messages and questions as modal dialogs, so each call blocks until the user
 * answers; closing a question other than with OK counts as refusal.
 */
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
    CString text;
    text.LoadString(textId);
    return ConfirmWriteText(text);
}

BOOL ConfirmWriteText(const CString& text)
{
    CConfirmDlg dialog(nullptr);
    dialog.m_strText = text;
    return dialog.DoModal() == IDOK;
}

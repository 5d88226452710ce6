/*
 * Each call loads a string into a shared dialog object, then blocks in DoModal until it closes.
 */
#include "view/transfer/OnlineDialogs.h"

CLadderMessageDlg g_dlgOnlineMessage;
CLadderConfirmDlg g_dlgOnlineConfirm;

void ShowOnlineMessage(UINT textId)
{
    g_dlgOnlineMessage.m_strText.LoadString(textId);
    g_dlgOnlineMessage.DoModal();
}

BOOL AskOnline(UINT textId)
{
    g_dlgOnlineConfirm.m_strText.LoadString(textId);
    return g_dlgOnlineConfirm.DoModal() == IDOK;
}

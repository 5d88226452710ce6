/*
 * Shows the link's texts in modal dialogs and asks the main window to end monitoring.
 */
#include "view/link/CLadderLinkPrompts.h"

#include "dialogs/CLadderConfirmDlg.h"
#include "dialogs/CLadderMessageDlg.h"

#include "ui/Afx.h"
#include "ui/CWnd.h"

std::atomic<int> g_bMonitorStopPosted { 0 };
std::atomic<int> g_bMonitorCommError { 0 };

void CLadderLinkPrompts::ShowMessage(const CString& text)
{
    CLadderMessageDlg message(nullptr);
    message.m_strText = text;
    message.DoModal();
}

BOOL CLadderLinkPrompts::Confirm(const CString& text)
{
    CLadderConfirmDlg confirm(nullptr);
    confirm.m_strText = text;
    return confirm.DoModal() == IDOK;
}

void CLadderLinkPrompts::PostEndMonitoring()
{
    // Tests and sets in one step, so of two threads calling together only one posts.
    if (g_bMonitorStopPosted.exchange(TRUE))
        return;
    // Posting does not wait for the window thread.
    if (CWnd* mainWindow = AfxGetMainWnd())
        mainWindow->PostMessage(WM_LADDER_END_MONITORING, 0, 0);
}

#include "link/CLinkPrompts.h"

#include "ui/Afx.h"
#include "ui/CWnd.h"

void CLinkPrompts::ShowMessage(const CString& text)
{
    AfxMessageBox(text, MB_OK);
}

BOOL CLinkPrompts::Confirm(const CString& text)
{
    return AfxMessageBox(text, MB_YESNO) == IDYES;
}

void CLinkPrompts::PostEndMonitoring()
{
    if (CWnd* mainWindow = AfxGetMainWnd())
        mainWindow->PostMessage(WM_LINK_END_MONITORING, 0, 0);
}

void CLinkPrompts::PostMessageText(const CString& text)
{
    CWnd* mainWindow = AfxGetMainWnd();
    CString* posted = new CString(text);
    if (!mainWindow || !mainWindow->PostMessage(WM_LINK_SHOW_TEXT, WPARAM(posted), 0))
        delete posted;
}

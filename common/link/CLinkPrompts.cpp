/*
 * Default prompts: message boxes that wait for an answer, and posts to the main window that return
 * at once.
 */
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

namespace {

// The text of a message that never reached the main window.
void DeleteText(WPARAM wParam, LPARAM)
{
    delete reinterpret_cast<CString*>(wParam);
}

} // namespace

void CLinkPrompts::PostMessageText(const CString& text)
{
    // The post outlives this call, so it carries its own copy of the text; without a main window
    // none is allocated.
    if (CWnd* mainWindow = AfxGetMainWnd())
        mainWindow->PostMessage(WM_LINK_SHOW_TEXT, WPARAM(new CString(text)), 0, DeleteText);
}

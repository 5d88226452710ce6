/*
 * Forwards message boxes and help requests to the backend; without one they answer IDCANCEL and
 * FALSE.
 */
#include "ui/Afx.h"
#include "ui/CUiDataLock.h"
#include "ui/detail/UiBackend.h"

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    CUiBackend* backend = AfxGetBackend();
    if (!backend)
        return IDCANCEL;
    // Named, so it lasts until the box returns; a temporary would end here.
    const CUiDataLock::Suspend waitForTheUser;
    return backend->MessageBox(AfxGetMainWnd(), lpszText ? lpszText : "", "", nType);
}

BOOL AfxShowHelp(LPCTSTR lpszHelpFile, LPCTSTR lpszTopic)
{
    CUiBackend* backend = AfxGetBackend();
    return backend && backend->ShowHelp(lpszHelpFile ? lpszHelpFile : "", lpszTopic ? lpszTopic : "");
}

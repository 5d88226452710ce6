/*
 * Creates the three dialog objects up front and checks GetSafeHwnd before each window call, since
 * an object may have no window yet.
 */
#include "view/find/CLadderFindWindows.h"

#include "dialogs/find/CHitListDlg.h"
#include "dialogs/find/CLadderFindDlg.h"
#include "dialogs/find/CLadderReplaceDlg.h"

CLadderFindWindows::CLadderFindWindows()
    : m_pFindDlg(std::make_unique<CLadderFindDlg>()),
      m_pHitListDlg(std::make_unique<CHitListDlg>()),
      m_pReplaceDlg(std::make_unique<CLadderReplaceDlg>())
{
}

CLadderFindWindows::~CLadderFindWindows()
{
    // The objects are still alive here; the unique_ptr members delete them after this body.
    DestroyFindWindows();
}

void CLadderFindWindows::HideFindWindows()
{
    // The hit list is left out and stays as it is.
    for (CWnd* window : {static_cast<CWnd*>(m_pFindDlg.get()), static_cast<CWnd*>(m_pReplaceDlg.get())})
        if (window->GetSafeHwnd())
            window->ShowWindow(SW_HIDE);
}

void CLadderFindWindows::DestroyFindWindows()
{
    for (CWnd* window : {static_cast<CWnd*>(m_pFindDlg.get()), static_cast<CWnd*>(m_pHitListDlg.get()),
                         static_cast<CWnd*>(m_pReplaceDlg.get())})
        if (window->GetSafeHwnd())
            window->DestroyWindow();
}

#include "view/find/CLadderFindWindows.h"

#include "dialogs/find/CHitListDlg.h"
#include "dialogs/find/CLadderFindDlg.h"

CLadderFindWindows::CLadderFindWindows()
    : m_pFindDlg(std::make_unique<CLadderFindDlg>()), m_pHitListDlg(std::make_unique<CHitListDlg>())
{
}

CLadderFindWindows::~CLadderFindWindows()
{
    DestroyFindWindows();
}

void CLadderFindWindows::HideFindWindows()
{
    if (m_pFindDlg->GetSafeHwnd())
        m_pFindDlg->ShowWindow(SW_HIDE);
}

void CLadderFindWindows::DestroyFindWindows()
{
    for (CWnd* window : {static_cast<CWnd*>(m_pFindDlg.get()), static_cast<CWnd*>(m_pHitListDlg.get())})
        if (window->GetSafeHwnd())
            window->DestroyWindow();
}

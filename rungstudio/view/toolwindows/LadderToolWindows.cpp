#include "view/toolwindows/CLadderToolWindows.h"

namespace {

void DestroyWindowOf(CWnd* window)
{
    if (window && window->GetSafeHwnd())
        window->DestroyWindow();
}

} // namespace

void CLadderToolWindows::CreateToolWindows()
{
    m_pStatusPanelDlg = std::make_unique<CStatusPanelDlg>();
    m_pHsInputDlg = std::make_unique<CHSInputSetDlg>();
    m_pStatusBits = std::make_unique<CStatusBits>();
    m_pProgressDlg = std::make_unique<CProgressDlg>();
    if (m_pProgressDlg->Create(CProgressDlg::IDD, nullptr))
        m_pProgressDlg->ShowWindow(SW_HIDE);
}

void CLadderToolWindows::DestroyToolWindows()
{
    // Parentless windows outlive the view's window: each goes here, before
    // the object it belongs to.
    DestroyWindowOf(m_pStatusPanelDlg.get());
    DestroyWindowOf(m_pHsInputDlg.get());
    DestroyWindowOf(m_pProgressDlg.get());
    m_pStatusPanelDlg.reset();
    m_pHsInputDlg.reset();
    m_pStatusBits.reset();
    m_pProgressDlg.reset();
}

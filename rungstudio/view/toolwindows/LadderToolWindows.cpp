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
    m_pOperandListDlg = std::make_unique<COperandListDlg>();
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
    DestroyWindowOf(m_pOperandListDlg.get());
    m_pStatusPanelDlg.reset();
    m_pHsInputDlg.reset();
    m_pStatusBits.reset();
    m_pProgressDlg.reset();
    m_pOperandListDlg.reset();
}

namespace {

const POINT kHighSpeedFirstPlace = {2, 200};

bool IsShown(const CWnd* window)
{
    return window && window->GetSafeHwnd() && window->IsWindowVisible();
}

// Keeps the window's place, then destroys it.
void CloseKeepingPlace(CWnd* window, CRect& place)
{
    if (!window || !window->GetSafeHwnd())
        return;
    window->GetWindowRect(&place);
    window->DestroyWindow();
}

} // namespace

void CLadderToolWindows::RememberShownToolWindows()
{
    m_bShowHighSpeedDlg = IsShown(m_pHsInputDlg.get());
}

void CLadderToolWindows::CloseRunToolWindows()
{
    CloseKeepingPlace(m_pStatusPanelDlg.get(), m_rcStatusPanelDlg);
    if (m_pHsInputDlg && m_pHsInputDlg->GetSafeHwnd())
        m_bHighSpeedDlgPlaced = TRUE;
    CloseKeepingPlace(m_pHsInputDlg.get(), m_rcHighSpeedDlg);
}

void CLadderToolWindows::ToggleHighSpeedWindow(CToolWindowView* view, int first, int second)
{
    CHSInputSetDlg& window = *m_pHsInputDlg;
    if (window.GetSafeHwnd()) {
        if (window.IsWindowVisible()) {
            window.GetWindowRect(&m_rcHighSpeedDlg);
            m_bHighSpeedDlgPlaced = TRUE;
            window.ShowWindow(SW_HIDE);
        } else {
            window.ShowWindow(SW_SHOW);
        }
        return;
    }
    window.m_pView = view;
    window.m_nSetValue1 = first;
    window.m_nSetValue2 = second;
    if (!window.Create(CHSInputSetDlg::IDD, nullptr))
        return;
    CRect rect;
    window.GetWindowRect(&rect);
    const CPoint place = m_bHighSpeedDlgPlaced ? m_rcHighSpeedDlg.TopLeft() : CPoint(kHighSpeedFirstPlace);
    window.SetWindowPos(nullptr, place.x, place.y, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOSIZE);
    window.ShowWindow(SW_SHOW);
}

/*
 * Exchanges two numbers between a dialog's edit fields and the caller's variables, holding both
 * between a minimum given per dialog and a shared upper limit of 1000.
 */
#include "toolwindows/CHSInputValuesDlg.h"

#include "ui/DDX.h"

namespace {
const int kMostValue = 1000;
} // namespace

CHSInputValuesDlg::CHSInputValuesDlg(UINT templateId, int leastValue, CWnd* pParent)
    : CDialog(templateId, pParent), m_nLeastValue(leastValue)
{
}

void CHSInputValuesDlg::ExchangeValues(CDataExchange* pDX, int& first, int& second)
{
    DDX_Text(pDX, IDC_HS_SETTING1, first);
    // Each range check directly follows its own field's exchange, because a failed check puts the
    // focus on the control exchanged last.
    DDV_MinMaxInt(pDX, first, m_nLeastValue, kMostValue);
    DDX_Text(pDX, IDC_HS_SETTING2, second);
    DDV_MinMaxInt(pDX, second, m_nLeastValue, kMostValue);
}

BOOL CHSInputValuesDlg::PreTranslateMessage(MSG* pMsg)
{
    // Escape stops here, since the base dialog would take it as Cancel.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        OnApply();
        if (CWnd* next = GetDlgItem(IDC_HS_RETURN_FOCUS))
            next->SetFocus();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

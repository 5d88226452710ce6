/*
 * Reads two set values from the window, checks them and hands them to the view, either from the
 * apply button or from Enter.
 */
#include "toolwindows/CHSInputSetDlg.h"

#include "toolwindows/CToolWindowView.h"

#include "ui/DDX.h"

namespace {
const int kMinSetValue = 1;
const int kMaxSetValue = 1000;
} // namespace

BEGIN_MESSAGE_MAP(CHSInputSetDlg, CDialog)
    ON_BN_CLICKED(IDC_HS_APPLY, OnApply)
END_MESSAGE_MAP()

CHSInputSetDlg::CHSInputSetDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

void CHSInputSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_HS_SETTING1, m_nSetValue1);
    // Each check directly follows its own exchange, so a refused value puts the focus back on its
    // edit.
    DDV_MinMaxInt(pDX, m_nSetValue1, kMinSetValue, kMaxSetValue);
    DDX_Text(pDX, IDC_HS_SETTING2, m_nSetValue2);
    DDV_MinMaxInt(pDX, m_nSetValue2, kMinSetValue, kMaxSetValue);
}

void CHSInputSetDlg::OnApply()
{
    if (!UpdateData(TRUE) || !m_pView)
        return;
    m_pView->ApplyHsInputSettings(m_nSetValue1, m_nSetValue2);
}

BOOL CHSInputSetDlg::PreTranslateMessage(MSG* pMsg)
{
    // Swallowed here because CDialog would otherwise treat Escape as cancel.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
        return TRUE;
    // Handled before the dialog's default Enter action; the focus moves to the button even when
    // nothing was applied.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        OnApply();
        if (CWnd* apply = GetDlgItem(IDC_HS_APPLY))
            apply->SetFocus();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

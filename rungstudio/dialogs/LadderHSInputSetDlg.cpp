/*
 * Gives the base window 0 as the least value and, on Apply, copies both numbers to the view.
 */
#include "dialogs/CLadderHSInputSetDlg.h"

#include "view/CQM5LADDERView.h"

namespace {
const int kLeastValue = 0;
} // namespace

BEGIN_MESSAGE_MAP(CLadderHSInputSetDlg, CHSInputValuesDlg)
    ON_BN_CLICKED(IDC_LADDER_HS_APPLY, OnApply)
END_MESSAGE_MAP()

CLadderHSInputSetDlg::CLadderHSInputSetDlg(CWnd* pParent) : CHSInputValuesDlg(IDD, kLeastValue, pParent)
{
}

void CLadderHSInputSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    ExchangeValues(pDX, m_nValue1, m_nValue2);
}

void CLadderHSInputSetDlg::OnApply()
{
    // After a failed exchange, or with no view set, both view values stay unchanged.
    if (!UpdateData(TRUE) || !m_pView)
        return;
    m_pView->m_nHighSpeedValue1 = m_nValue1;
    m_pView->m_nHighSpeedValue2 = m_nValue2;
}

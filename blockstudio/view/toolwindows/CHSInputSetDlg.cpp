/*
 * Exchanges the two set values with the window's controls and, on apply, hands them to the diagram
 * it serves.
 */
#include "view/toolwindows/CHSInputSetDlg.h"

#include "diagram/CProgramDiagram.h"

namespace {
const int kLeastSetValue = 1;
} // namespace

BEGIN_MESSAGE_MAP(CHSInputSetDlg, CHSInputValuesDlg)
    ON_BN_CLICKED(IDC_HS_APPLY, OnApply)
END_MESSAGE_MAP()

CHSInputSetDlg::CHSInputSetDlg(CWnd* pParent) : CHSInputValuesDlg(IDD, kLeastSetValue, pParent)
{
}

void CHSInputSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    ExchangeValues(pDX, m_nSetValue1, m_nSetValue2);
}

void CHSInputSetDlg::OnApply()
{
    // UpdateData fills both members through DoDataExchange; when it fails, the diagram keeps its
    // settings.
    if (!UpdateData(TRUE) || !m_pView)
        return;
    m_pView->SetHsInputSettings(m_nSetValue1, m_nSetValue2);
}

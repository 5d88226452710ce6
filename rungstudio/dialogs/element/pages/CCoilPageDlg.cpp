/*
 * Runs the page of a plain coil, whose number list is sized by the derived page's NumberCount.
 * Choosing a number reloads the page through LoadElement, and the radio buttons and m_nCoilMode
 * are kept in step by the data exchange.
 */
#include "dialogs/element/pages/CCoilPageDlg.h"

#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

#include "rungstudio_element_ids.h"

BEGIN_MESSAGE_MAP(CCoilPageDlg, CElementPageDlg)
    ON_BN_CLICKED(IDC_COIL_NORMAL, OnCoilNormal)
    ON_BN_CLICKED(IDC_COIL_SET, OnCoilSet)
    ON_BN_CLICKED(IDC_COIL_RESET, OnCoilReset)
    ON_BN_CLICKED(IDC_COIL_TOGGLE, OnCoilToggle)
END_MESSAGE_MAP()

CCoilPageDlg::CCoilPageDlg(UINT nIDTemplate, int kind) : CElementPageDlg(nIDTemplate, kind, 0)
{
}

BOOL CCoilPageDlg::OnInitDialog()
{
    // Filled before the base initialisation, so the numbers are already there when it runs.
    if (CComboBox* list = NumberList()) {
        list->ResetContent();
        for (int number = 1; number <= NumberCount(); ++number) {
            CString text;
            text.Format("%.2X", number);
            list->AddString(text);
        }
    }
    return CElementPageDlg::OnInitDialog();
}

void CCoilPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CElementPageDlg::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_COIL_NORMAL, m_nCoilMode);
}

void CCoilPageDlg::LoadElement(int index)
{
    ShowNumberAndName(index);
    DisableWhileRunning({IDC_ELEMENT_NUMBER, IDC_COIL_NORMAL, IDC_COIL_RESET, IDC_COIL_SET, IDC_COIL_TOGGLE});
    UpdateData(FALSE);
}

void CCoilPageDlg::OnSelchangeNumber()
{
    // Reads the controls first, because LoadElement ends by writing the members back over them.
    UpdateData(TRUE);
    CComboBox* list = NumberList();
    m_nIndex = list ? list->GetCurSel() : m_nIndex;
    LoadElement(m_nIndex);
}

#include "dialogs/hmi/CShortTextDlg.h"

#include "ui/DDX.h"

#include "common_hmi_dialog_ids.h"

BEGIN_MESSAGE_MAP(CShortTextDlg, CDialog)
    ON_EN_CHANGE(IDC_SHORT_TEXT_EDIT, OnChangeText)
END_MESSAGE_MAP()

CShortTextDlg::CShortTextDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

void CShortTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SHORT_TEXT_EDIT, m_strText);
}

void CShortTextDlg::OnChangeText()
{
    const CString previous = m_strText;
    UpdateData(TRUE);
    // Putting the previous text back changes the control once more, and
    // that change is then short enough to stand.
    if (m_strText.GetLength() > kMaxLength) {
        m_strText = previous;
        UpdateData(FALSE);
    }
}

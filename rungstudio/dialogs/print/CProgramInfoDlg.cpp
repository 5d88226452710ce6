#include "dialogs/print/CProgramInfoDlg.h"

#include "rungstudio_print_ids.h"
#include "ui/DDX.h"
#include "ui/controls/CEdit.h"

namespace {
// The edits of the eight texts in stored order; 1181 between them is the
// dialog's own and is not stored.
const int kTextEdits[CProgramInfoDlg::kTextCount] = {1176, 1177, 1178, 1179, 1180, 1182, 1183, 1184};
const char kDateFieldText[] = "  /";
} // namespace

const int CProgramInfoDlg::kTextLimits[kTextCount] = {26, 20, 24, 10, 10, 50, 50, 50};

CProgramInfoDlg::CProgramInfoDlg() : CDialog(IDD, nullptr)
{
}

void CProgramInfoDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < kTextCount; ++i) {
        DDX_Text(pDX, kTextEdits[i], m_strText[i]);
        DDV_MaxChars(pDX, m_strText[i], kTextLimits[i]);
    }
}

BOOL CProgramInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int i = 0; i < kTextCount; ++i) {
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kTextEdits[i])))
            edit->LimitText(kTextLimits[i]);
    }
    SetDlgItemText(IDC_INFO_DATE, kDateFieldText);
    return TRUE;
}

#include "dialogs/tables/CLadderTableTabDlg.h"

#include "ui/Afx.h"

#include "rungstudio_tools_ids.h"

namespace {

void ShowLadderNotice(UINT nIDText)
{
    CString text;
    text.LoadString(nIDText);
    AfxMessageBox(text);
}

const TableEditorTexts kLadderTexts = {IDS_TABLE_RECORD_NAME, IDS_TABLE_LIMIT, IDS_TABLE_ROOT, IDS_TABLE_SETTINGS,
                                       IDS_TABLE_ON,          IDS_TABLE_OFF,   ShowLadderNotice};

} // namespace

CLadderTableTabDlg::CLadderTableTabDlg(std::vector<CTreeTableRecord>& records, CWnd* pParent)
    : CTableEditorDlg(records, kLadderTexts, pParent)
{
}

// The page's data exchange reports a delay out of range with the class
// library's range message.
void CLadderTableTabDlg::OnOK()
{
    if (!m_Page.UpdateData(TRUE))
        return;
    CTableEditorDlg::OnOK();
}

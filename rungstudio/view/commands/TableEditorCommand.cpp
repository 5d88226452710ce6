// The simulation response table editor command: the editor works on a copy
// of the program's table; an OK that replaced it by different records is a
// change of the program to save. The table stays out of the undo history.
#include "view/CQM5LADDERView.h"

#include "dialogs/tables/CLadderTableTabDlg.h"

void CQM5LADDERView::OnTableEditor()
{
    CLadderTableTabDlg dialog(m_TableRecords);
    if (dialog.DoModal() == IDOK && dialog.RulesChanged())
        MarkDocumentModified();
}

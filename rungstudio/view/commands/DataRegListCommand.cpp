// The data register list command: the list edits a copy of the program's
// register table, which changes only when the list ends with OK; that is
// then one step of the undo history, and the program is modified.
#include "view/CQM5LADDERView.h"

#include "dialogs/CDataRegListDlg.h"

void CQM5LADDERView::OnDataRegList()
{
    if (EditDataRegisterTable(*this, m_bSignedValues, this) != IDOK)
        return;
    PushUndoSnapshot();
    MarkDocumentModified();
}

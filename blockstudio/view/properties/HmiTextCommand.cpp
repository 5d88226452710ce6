// The HMI/Text command: the editor works on copies, so the view takes its
// undo snapshot only once the editor's OK has written the screens back.
#include "view/CTamblePCView.h"

#include "dialogs/hmi/CHmiTextDlg.h"
#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"

void CTamblePCView::OnHmiText()
{
    CHmiTextDlg editor(this);
    CTamblePCDoc* doc = GetDocument();
    editor.m_pModel = doc ? doc->m_pModel.get() : nullptr;
    editor.m_pView = this;
    if (editor.DoModal() != IDOK)
        return;
    SaveUndoState();
    if (doc)
        doc->SetModifiedFlag(TRUE);
}

void CTamblePCView::OnUpdateHmiText(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring);
}

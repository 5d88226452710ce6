// The operand list window shown and hidden from the view: the window is
// made once, with the view as its parent, and from then on shown with the
// category asked for or hidden.
#include "view/CQM5LADDERView.h"

void CQM5LADDERView::ToggleOperandList(int category)
{
    COperandListDlg& window = *m_pOperandListDlg;
    window.m_pDoc = GetDocument();
    window.m_pView = this;
    if (window.GetSafeHwnd() && window.IsWindowVisible()) {
        window.HideKeepingComments();
        return;
    }
    if (!window.GetSafeHwnd() && !window.Create(COperandListDlg::IDD, this))
        return;
    window.m_nCategory = category;
    window.m_pNotes = m_pElemNotes.get();
    window.Fill();
    window.ShowWindow(SW_SHOW);
}

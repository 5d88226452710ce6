#include "view/CQM5LADDERView.h"

#include "dialogs/find/CHitListDlg.h"
#include "dialogs/find/CLadderFindDlg.h"
#include "dialogs/find/CLadderReplaceDlg.h"

#include "ui/Afx.h"
#include "ui/CCmdUI.h"

namespace {

// Makes the window on first use, then centres it on the main window and
// shows it. Like the other tool windows it floats above the main window
// rather than inside the view; the view destroys it.
void ShowModeless(CDialog& dialog, UINT templateId)
{
    if (!dialog.GetSafeHwnd() && !dialog.Create(templateId, nullptr))
        return;
    dialog.CenterWindow(AfxGetMainWnd());
    dialog.ShowWindow(SW_SHOWNORMAL);
}

} // namespace

void CQM5LADDERView::OnFind()
{
    m_pFindDlg->m_pView = this;
    ShowModeless(*m_pFindDlg, CLadderFindDlg::IDD);
}

void CQM5LADDERView::OnReplace()
{
    m_pReplaceDlg->m_pView = this;
    ShowModeless(*m_pReplaceDlg, CLadderReplaceDlg::IDD);
}

void CQM5LADDERView::OnUpdateFindReplace(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bPanelMode && !m_bSimulating && !m_bMonitoring);
}

void CQM5LADDERView::ShowHitList(const std::deque<CHitRecord>& hits)
{
    m_pHitListDlg->m_pView = this;
    ShowModeless(*m_pHitListDlg, CHitListDlg::IDD);
    m_pHitListDlg->m_Hits = hits;
    if (m_pHitListDlg->GetSafeHwnd())
        m_pHitListDlg->OnInitDialog();
}

#include "view/transfer/CDownloadViewHost.h"

#include "dialogs/CConfirmDlg.h"
#include "dialogs/CMessageDlg.h"
#include "fbd_transfer_ids.h"
#include "view/CTamblePCView.h"

#include "ui/Afx.h"

namespace {

// The window sits a third of the way across the view and a fifth of its
// height above its bottom edge.
constexpr int kAcrossPart = 3;
constexpr int kAbovePart = 5;

} // namespace

void CDownloadViewHost::BeginProgress(BOOL show)
{
    CProgressDlg& progress = m_View.m_dlgProgress;
    if (!progress.GetSafeHwnd())
        progress.Create(CProgressDlg::IDD, nullptr);
    if (progress.IsWindowVisible()) {
        progress.SetFocus();
        return;
    }
    CRect client;
    m_View.GetClientRect(&client);
    CPoint at(client.Width() / kAcrossPart, client.Height() - client.Height() / kAbovePart);
    m_View.ClientToScreen(&at);
    progress.SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (show)
        progress.ShowWindow(SW_SHOW);
}

void CDownloadViewHost::SetProgressStep(UINT textId, int range)
{
    CProgressDlg& progress = m_View.m_dlgProgress;
    progress.m_strText.LoadString(textId);
    progress.UpdateData(FALSE);
    progress.m_Progress.SetRange32(0, range);
}

void CDownloadViewHost::SetProgressPosition(int position)
{
    CProgressDlg& progress = m_View.m_dlgProgress;
    progress.m_Progress.SetPos(position);
    progress.UpdateWindow();
}

void CDownloadViewHost::HideProgress() { m_View.m_LinkedView.HideProgress(); }

void CDownloadViewHost::ShowMessage(UINT textId)
{
    CString text;
    text.LoadString(textId);
    if (textId != IDS_DATA_OUT_OF_RANGE && textId != IDS_BLOCK_WITHOUT_NAME) {
        AfxMessageBox(text);
        return;
    }
    CMessageDlg dialog(nullptr);
    dialog.m_strText = text;
    dialog.DoModal();
}

BOOL CDownloadViewHost::Confirm(UINT textId)
{
    CConfirmDlg dialog(nullptr);
    dialog.m_strText.LoadString(textId);
    return dialog.DoModal() == IDOK;
}

void CDownloadViewHost::RunRelay() { m_View.OnRun(); }
void CDownloadViewHost::Redraw() { m_View.Redraw(TRUE); }

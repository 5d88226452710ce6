/*
 * Places, labels and advances the progress window of the view, whose dialog object must already
 * exist. Each function reaches it through ProgressWindow, so the first call creates the window and
 * later ones reuse it.
 */
#include "view/transfer/TransferProgress.h"

#include "view/CTamblePCView.h"

namespace {

constexpr int kAcrossPart = 3;
constexpr int kAbovePart = 5;

CProgressDlg& ProgressWindow(CTamblePCView& view)
{
    CProgressDlg& progress = *view.m_pProgressDlg;
    if (!progress.GetSafeHwnd())
        progress.Create(CProgressDlg::IDD, nullptr);
    return progress;
}

} // namespace

void BeginTransferProgress(CTamblePCView& view, BOOL show)
{
    CProgressDlg& progress = ProgressWindow(view);
    if (progress.IsWindowVisible()) {
        progress.SetFocus();
        return;
    }
    CRect client;
    view.GetClientRect(&client);
    // A client area of 900 by 600 gives the client point (300, 480), before the conversion to
    // screen coordinates.
    CPoint at(client.Width() / kAcrossPart, client.Height() - client.Height() / kAbovePart);
    view.ClientToScreen(&at);
    progress.SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (show)
        progress.ShowWindow(SW_SHOW);
}

void SetTransferProgressStep(CTamblePCView& view, UINT textId, int range)
{
    CProgressDlg& progress = ProgressWindow(view);
    progress.m_strText.LoadString(textId);
    progress.UpdateData(FALSE);
    progress.m_Progress.SetRange32(0, range);
}

void SetTransferProgressPosition(CTamblePCView& view, int position)
{
    CProgressDlg& progress = ProgressWindow(view);
    progress.m_Progress.SetPos(position);
    // Paints pending changes at once instead of waiting for the message loop.
    progress.UpdateWindow();
}

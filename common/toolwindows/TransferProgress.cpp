/*
 * Drives a transfer's modeless progress window. The calls all reach it through ProgressWindow, so
 * whichever comes first creates it.
 */
#include "toolwindows/TransferProgress.h"

#include "ui/CWnd.h"

namespace {

constexpr int kAcrossPart = 3;
constexpr int kAbovePart = 5;

CProgressDlg& ProgressWindow(CProgressDlg& progress)
{
    if (!progress.GetSafeHwnd())
        progress.Create(CProgressDlg::IDD, nullptr);
    return progress;
}

} // namespace

void BeginTransferProgress(CWnd& view, CProgressDlg& window, BOOL show)
{
    CProgressDlg& progress = ProgressWindow(window);
    if (progress.IsWindowVisible()) {
        progress.SetFocus();
        return;
    }
    CRect client;
    view.GetClientRect(&client);
    // A client area of 900 by 500 gives (300, 400), which is then turned into screen coordinates.
    CPoint at(client.Width() / kAcrossPart, client.Height() - client.Height() / kAbovePart);
    view.ClientToScreen(&at);
    progress.SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (show)
        progress.ShowWindow(SW_SHOW);
}

void SetTransferProgressStep(CProgressDlg& window, UINT textId, int range)
{
    CProgressDlg& progress = ProgressWindow(window);
    progress.m_strText.LoadString(textId);
    // FALSE copies m_strText out to the dialog; TRUE would overwrite it with the old text.
    progress.UpdateData(FALSE);
    progress.m_Progress.SetRange32(0, range);
}

void SetTransferProgressPosition(CProgressDlg& window, int position)
{
    CProgressDlg& progress = ProgressWindow(window);
    progress.m_Progress.SetPos(position);
    // Paints at once, since a transfer that keeps the thread busy would leave the paint message
    // waiting.
    progress.UpdateWindow();
}

/*
 * Passes the download's progress, messages and final actions on to the view and its dialogs. It
 * keeps no state beyond the view reference, so the view and its progress dialog must outlive the
 * download.
 */
#include "view/transfer/CDownloadViewHost.h"

#include "fbd_transfer_ids.h"
#include "view/CTamblePCView.h"
#include "toolwindows/TransferProgress.h"
#include "view/transfer/WriteDialogs.h"

#include "ui/Afx.h"

void CDownloadViewHost::BeginProgress(BOOL show) { BeginTransferProgress(m_View, *m_View.m_pProgressDlg, show); }

void CDownloadViewHost::SetProgressStep(UINT textId, int range)
{
    SetTransferProgressStep(*m_View.m_pProgressDlg, textId, range);
}

void CDownloadViewHost::SetProgressPosition(int position) { SetTransferProgressPosition(*m_View.m_pProgressDlg, position); }

// Hiding goes through the linked view, not through the dialog pointer that the other progress
// calls use.
void CDownloadViewHost::HideProgress() { m_View.m_LinkedView.HideProgress(); }

void CDownloadViewHost::ShowMessage(UINT textId)
{
    CString text;
    text.LoadString(textId);
    // These two texts refuse a block and go to the program's dialog; other ids end in a plain
    // message box.
    if (textId != IDS_DATA_OUT_OF_RANGE && textId != IDS_BLOCK_WITHOUT_NAME) {
        AfxMessageBox(text);
        return;
    }
    ShowWriteMessage(text);
}

void CDownloadViewHost::ShowEndMessage(UINT textId, const CString& blocksLeftOut)
{
    CString text;
    text.LoadString(textId);
    if (!blocksLeftOut.IsEmpty()) {
        CString format;
        format.LoadString(IDS_WRITTEN_LEFT_OUT);
        CString leftOut;
        // The block list is an argument, not part of the format, so a percent sign in it is
        // printed unchanged.
        leftOut.Format(format.c_str(), blocksLeftOut.c_str());
        text += "\n" + leftOut;
    }
    AfxMessageBox(text);
}

BOOL CDownloadViewHost::Confirm(UINT textId)
{
    return ConfirmWrite(textId);
}

void CDownloadViewHost::RunRelay() { m_View.OnRun(); }
void CDownloadViewHost::Redraw() { m_View.Redraw(TRUE); }

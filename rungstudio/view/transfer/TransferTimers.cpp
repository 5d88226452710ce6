// The ticks of the transfer timers: timer 12 writes the program, timer 11
// reads it. Each runs once; the flag its command set is cleared after it.
#include "view/CQM5LADDERView.h"

#include "view/transfer/CProgramWriteNew.h"
#include "view/transfer/CProgramWriteOld.h"

#include "dialogs/CLadderConfirmDlg.h"
#include "link/CLinkedView.h"
#include "link/RunAfterWrite.h"

#include "core/AfxMessageBox.h"

#include "rungstudio_ids.h"
#include "rungstudio_transfer_ids.h"

namespace {
const float kNewerTransferAbove = 2.5f;
} // namespace

void CQM5LADDERView::OnProgramTransferTick(UINT_PTR nIDEvent)
{
    KillTimer(nIDEvent);
    const BOOL newer = m_fFirmwareVersion > kNewerTransferAbove;
    if (nIDEvent == CLinkedView::TIMER_DOWNLOAD_STEP) {
        const BOOL written = newer ? WriteProgramNew() : WriteProgramOld();
        m_bWriting = FALSE;
        // The relay's program was cleared before this tick. No progress
        // stays to read as a write still under way.
        if (!written) {
            m_LinkedView.HideProgress();
            m_msgDlg.m_strText.LoadString(IDS_LADDER_WRITE_INCOMPLETE);
            m_msgDlg.DoModal();
        }
    } else {
        if (newer)
            ReadProgramNew();
        else
            ReadProgramOld();
        m_ReadPanelSettings.reset();
        m_bReading = FALSE;
        // A read that failed part way leaves no progress window behind.
        m_LinkedView.HideProgress();
    }
    Invalidate();
}

BOOL CQM5LADDERView::WriteProgramNew()
{
    CProgramWriteNew write(*this);
    if (!write.Run())
        return FALSE;
    EndProgramWrite();
    // A following read keeps the operand comments.
    m_bLinkFailed = 0;
    Invalidate(TRUE);
    return TRUE;
}

// Unlike the newer write, the older one leaves the link's failure noted.
BOOL CQM5LADDERView::WriteProgramOld()
{
    CProgramWriteOld write(*this);
    if (!write.Run())
        return FALSE;
    EndProgramWrite();
    Invalidate(TRUE);
    return TRUE;
}

// The message that the write is done, and the run of a relay the Write
// command stopped when the user wants it.
void CQM5LADDERView::EndProgramWrite()
{
    m_pProgressDlg->ShowWindow(SW_HIDE);
    AfxMessageBox(IDS_LADDER_WRITE_DONE, MB_OK);
    if (!m_bSkipReadOffer)
        return;
    const auto ask = [this] {
        CLadderConfirmDlg question(this);
        question.m_strText.LoadString(IDS_LADDER_RUN_AFTER_WRITE);
        return BOOL(question.DoModal() == IDOK);
    };
    OfferRunAfterWrite(m_LinkedView, ask, [this] { SendMessage(WM_COMMAND, ID_LADDER_RUN, 0); });
}

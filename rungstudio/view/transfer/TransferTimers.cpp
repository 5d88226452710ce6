// The ticks of the transfer timers: timer 12 writes the program, timer 11
// reads it. Each runs once; the flag its command set is cleared after it.
#include "view/CQM5LADDERView.h"

#include "view/transfer/CProgramWriteNew.h"

#include "dialogs/CLadderConfirmDlg.h"
#include "link/CLinkedView.h"

#include "core/AfxMessageBox.h"

#include "rungstudio_ids.h"
#include "rungstudio_transfer_ids.h"

namespace {
const float kNewerTransferAbove = 2.5f;
} // namespace

void CQM5LADDERView::OnProgramTransferTick(UINT_PTR nIDEvent)
{
    KillTimer(nIDEvent);
    if (nIDEvent == CLinkedView::TIMER_DOWNLOAD_STEP) {
        // Relays of 2.5 or lower take the older write, which is still to come.
        if (m_fFirmwareVersion > kNewerTransferAbove)
            WriteProgramNew();
        m_bWriting = FALSE;
    } else {
        // Relays of 2.5 or lower take the older read, which is still to come.
        if (m_fFirmwareVersion > kNewerTransferAbove)
            ReadProgramNew();
        m_bReading = FALSE;
    }
    Invalidate();
}

void CQM5LADDERView::WriteProgramNew()
{
    CProgramWriteNew write(*this);
    if (!write.Run())
        return;
    m_pProgressDlg->ShowWindow(SW_HIDE);
    AfxMessageBox(IDS_LADDER_WRITE_DONE, MB_OK);
    if (m_bSkipReadOffer) {
        CLadderConfirmDlg ask(this);
        ask.m_strText.LoadString(IDS_LADDER_RUN_AFTER_WRITE);
        if (ask.DoModal() == IDOK)
            SendMessage(WM_COMMAND, ID_LADDER_RUN, 0);
    }
    m_bLinkFailed = 0;
    Invalidate(TRUE);
}

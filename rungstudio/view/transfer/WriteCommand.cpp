// The Write command: the program checked for the relay's firmware, the
// relay's status and model read, the relay stopped and switched to ladder
// mode when the user agrees, its password presented, its settings brought in
// line with the program's and its program cleared; timer 12 then writes the
// program. Every failed exchange ends the command (the transaction has
// reported it).
#include "view/CQM5LADDERView.h"

#include "check/WriteChecks.h"
#include "document/CQM5LADDERDoc.h"
#include "grid/LadderRelaySettings.h"
#include "view/transfer/OnlineDialogs.h"

#include "link/CLinkedView.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayFrame.h"
#include "protocol/LadderCommandTable.h"

#include "ui/CCmdUI.h"

#include "rungstudio_transfer_ids.h"

#include <cstdlib>

namespace {

// The status reply "MR": run state and password.
const int kRunStatePos = 7;
const int kPasswordSetPos = 12;
// The system read "SR": the relay's edit mode ('0' ladder).
const int kEditModePos = 8;

const float kSixCellRowsFrom = 3.51f;
const float kOlderFirmwareUpTo = 2.5f;
const double kTwoOptionBitsAbove = 1.6;
const UINT kWriteStartDelay = 400;
const UINT kPanelBlinkTimer = 10;
const UINT kPanelBlinkPeriod = 400;

} // namespace

void CQM5LADDERView::OnUpdateTransfer(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLinked && !m_bMonitoring && !m_bReading && !m_bWriting);
}

void CQM5LADDERView::OnWrite()
{
    m_bSkipReadOffer = FALSE;
    if (m_bMonitoring) {
        KillTimer(CLinkedView::TIMER_LINK_POLL);
        ShowOnlineMessage(IDS_LADDER_WRITE_MONITORING);
        SetTimer(CLinkedView::TIMER_LINK_POLL, CLinkedView::LINK_POLL_PERIOD, nullptr);
        return;
    }
    if (!WriteChecksPass())
        return;
    g_nStationNumber = GetDocument()->m_nStationNo;
    BYTE status[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildReadMode(request);
    if (!CRelayProtocol::Exchange(request, RELAY_CMD_READ_MODE, status))
        return;
    TakeRelayStatus(status);
    if (SetModelFromCode(ModelCodeOfStatus(status), TRUE) != -1) {
        ShowOnlineMessage(IDS_LADDER_MODEL_MISMATCH);
        return;
    }
    if (!PrepareRelayForWrite(status))
        return;
    m_bWriting = TRUE;
    if (m_bPanelMode)
        KillTimer(kPanelBlinkTimer);
    // A failed exchange from here on ends the write it had begun.
    if (!WriteSystemSettings(FALSE)) {
        m_bWriting = FALSE;
        return;
    }
    CLadderRelaySettings settings(*this);
    m_nXwDigit2 = std::atof(m_strFirmware) > kTwoOptionBitsAbove ? settings.XwBit0() + 2 * settings.XwBit1()
                                                                 : settings.XwBit0();
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildClear(request);
    if (!CRelayProtocol::Exchange(request, LADDER_CMD_CLEAR, reply)) {
        m_bWriting = FALSE;
        return;
    }
    CRelayProtocol::BuildXWrite(request, settings.XwSelector(), m_nXwDigit2);
    CRelayProtocol::Exchange(request, LADDER_CMD_X_WRITE, reply);
    SetTimer(CLinkedView::TIMER_DOWNLOAD_STEP, kWriteStartDelay, nullptr);
    if (m_bPanelMode)
        SetTimer(kPanelBlinkTimer, kPanelBlinkPeriod, nullptr);
    SetTimer(CLinkedView::TIMER_LINK_POLL, CLinkedView::LINK_POLL_PERIOD, nullptr);
}

// Steps 10 to 17 of the command: the running relay stopped, the version
// refined, ladder mode and the password, and the user's last word.
BOOL CQM5LADDERView::PrepareRelayForWrite(const BYTE* status)
{
    if (status[kRunStatePos] == '1') {
        CLadderConfirmDlg ask(this);
        ask.m_strText.LoadString(IDS_LADDER_STOP_TO_WRITE);
        if (ask.DoModal() != IDOK)
            return FALSE;
        m_bSkipReadOffer = TRUE;
        OnStop();
    }
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    if (!ReadFirmwareRefinement())
        return FALSE;
    CRelayProtocol::BuildSystemRead(request);
    if (!CRelayProtocol::Exchange(request, LADDER_CMD_SYSTEM_READ, reply))
        return FALSE;
    const BOOL hasPassword = status[kPasswordSetPos] == '1';
    if (reply[kEditModePos] != '0') {
        if (!AskOnline(IDS_LADDER_TO_LADDER_MODE))
            return TellLeftStopped();
        if (hasPassword && !PresentPassword(FALSE))
            return TellLeftStopped();
        if (!WriteSystemSettings(TRUE))
            return FALSE;
    }
    if (hasPassword && !PresentPassword(FALSE))
        return TellLeftStopped();
    KillTimer(CLinkedView::TIMER_LINK_POLL);
    if (m_nRowFormat == 1) {
        CLadderConfirmDlg ask(this);
        ask.m_strText.LoadString(IDS_LADDER_SIX_CELL_ROWS);
        if (ask.DoModal() != IDOK)
            return TellLeftStopped();
    }
    if (!m_bSkipReadOffer && !AskOnline(IDS_LADDER_OVERWRITE)) {
        SetTimer(CLinkedView::TIMER_LINK_POLL, CLinkedView::LINK_POLL_PERIOD, nullptr);
        return FALSE;
    }
    return TRUE;
}

// The user ended the write after it had stopped the running relay: the
// relay is not left stopped without a word. FALSE, the write's end.
BOOL CQM5LADDERView::TellLeftStopped()
{
    if (m_bSkipReadOffer) {
        m_msgDlg.m_strText.LoadString(IDS_LADDER_LEFT_STOPPED);
        m_msgDlg.DoModal();
    }
    return FALSE;
}

// Steps 3 to 6: what the relay's firmware and model cannot take.
BOOL CQM5LADDERView::WriteChecksPass()
{
    const int features = CheckFirmwareFeatures();
    UINT featureMessage = 0;
    if (features & kFeatureClockMode)
        featureMessage = IDS_FIRMWARE_NO_CLOCK_MODE;
    else if (features & kFeatureKeys)
        featureMessage = IDS_FIRMWARE_NO_KEYS;
    else if (features & kFeatureReferences)
        featureMessage = IDS_FIRMWARE_NO_REFERENCES;
    if (featureMessage) {
        m_msgDlg.m_strText.LoadString(featureMessage);
        m_msgDlg.DoModal();
        return FALSE;
    }
    RebuildUsageTables();
    if (!CheckProgram() || !CheckElementParameters())
        return FALSE;
    if (m_nRowFormat == 1 && m_fFirmwareVersion < kSixCellRowsFrom) {
        m_msgDlg.m_strText.LoadString(IDS_LADDER_ROW_LAYOUT);
        m_msgDlg.DoModal();
        return FALSE;
    }
    if (m_fFirmwareVersion <= kOlderFirmwareUpTo) {
        if (!CheckOperandRanges(TRUE))
            return FALSE;
        if (!FitsOlderRowLimit()) {
            CString caption;
            caption.LoadString(IDS_CHECK_TITLE);
            MessageBox(OlderRowLimitText(), caption, MB_OK);
            return FALSE;
        }
    }
    return TRUE;
}

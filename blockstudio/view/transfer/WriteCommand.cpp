// The steps of the Write command up to the armed download.
#include "view/transfer/CWriteCommand.h"
#include "view/transfer/LeftOutBlocks.h"

#include "fbd_transfer_ids.h"
#include "link/CLinkedView.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/HexDigits.h"
#include "protocol/RelayCommandTable.h"

#include <cstring>

namespace {

enum : int {
    STATUS_RUN_POS = 7,       // '1' running
    STATUS_MODEL_POS = 10,    // two hexadecimal digits
    STATUS_PASSWORD_POS = 12, // '1' a password is set
    MODE_EDIT_POS = 8,        // "SR": '1' FBD edit mode
    PASSWORD_REFUSED_POS = 7, // "PA": '1' refused
};

constexpr UINT kPollTimer = CLinkedView::TIMER_LINK_POLL;
constexpr UINT kDownloadTimer = CLinkedView::TIMER_DOWNLOAD_STEP;
constexpr UINT kPanelBlinkTimer = 10;

} // namespace

CWriteCommand::CWriteCommand(const CItemList& items, CWriteHost& host) : m_Items(items), m_Host(host)
{
    std::memset(m_Status, 0, sizeof m_Status);
}

BOOL CWriteCommand::OnWrite()
{
    m_bStoppedForWrite = FALSE;
    m_bClearSent = FALSE;
    if (CheckBeforeStatus() && ConfirmBlocksLeftOut() && ReadStatus() && StopRunningRelay() && CheckEditMode() && PassPassword(true)
        && ConfirmOverwrite() && ClearAndArm())
        return TRUE;
    TellLeftStopped();
    return FALSE;
}

// Run! is offered only at the end of a download that put the whole program
// into the relay. A relay this command stopped and then gave up on while
// the link is up and the relay's program untouched is not left stopped
// without a word; a lost link or a cleared relay has been told already.
void CWriteCommand::TellLeftStopped()
{
    if (m_bStoppedForWrite && !m_bClearSent && m_Host.IsLinked())
        m_Host.ShowMessage(WriteMessage { IDS_LEFT_STOPPED });
}

// The relay is not asked anything while it is monitored or while the
// program does not fit it.
BOOL CWriteCommand::CheckBeforeStatus()
{
    if (m_Host.IsMonitoring()) {
        m_Host.StopViewTimer(kPollTimer);
        m_Host.ShowMessage(WriteMessage { IDS_WRITE_WHILE_MONITORING });
        m_Host.StartViewTimer(kPollTimer, kTimerPeriod);
        return FALSE;
    }
    if (!m_Host.CheckInputsConnected()) {
        m_Host.ShowMessage(WriteMessage { IDS_DIAGRAM_INCOMPLETE });
        return FALSE;
    }
    return CheckProgramForRelay() && CheckFirmwareFeatures();
}

// The relay has no record for some blocks: the user decides, before the
// relay is asked anything, whether the rest is written.
BOOL CWriteCommand::ConfirmBlocksLeftOut()
{
    const CString names = BlocksLeftOutOfWrite(m_Items);
    return names.IsEmpty() || m_Host.Confirm(WriteMessage { IDS_CONFIRM_LEFT_OUT, names });
}

BOOL CWriteCommand::ReadStatus()
{
    g_nStationNumber = m_Host.GetStationId();
    CRelayProtocol::BuildReadMode(m_Frame);
    if (!Exchange(RELAY_CMD_READ_MODE))
        return FALSE;
    std::memcpy(m_Status, m_Reply, sizeof m_Status);
    const int model = HexCharPairValue(m_Status + STATUS_MODEL_POS);
    if (!m_Host.MatchesRelayModel(model)) {
        m_Host.ShowMessage(WriteMessage { IDS_MODEL_MISMATCH });
        return FALSE;
    }
    return TRUE;
}

BOOL CWriteCommand::StopRunningRelay()
{
    if (m_Status[STATUS_RUN_POS] != '1')
        return TRUE;
    if (!m_Host.Confirm(IDS_STOP_TO_WRITE))
        return FALSE;
    m_bStoppedForWrite = TRUE;
    m_Host.StopRelay();
    return TRUE;
}

// A relay in ladder edit mode changes to FBD only with the user's consent,
// and then gets its password and settings first.
BOOL CWriteCommand::CheckEditMode()
{
    CRelayProtocol::BuildSystemRead(m_Frame);
    if (!Exchange(RELAY_CMD_SYSTEM_READ))
        return FALSE;
    if (m_Reply[MODE_EDIT_POS] == '1')
        return TRUE;
    if (!m_Host.Confirm(IDS_CHANGE_TO_FBD))
        return FALSE;
    return PassPassword(false) && WriteSystemSettings(true);
}

// cancelStops: a cancelled password dialog ends the command without the
// password message.
BOOL CWriteCommand::PassPassword(bool cancelStops)
{
    if (m_Status[STATUS_PASSWORD_POS] != '1')
        return TRUE;
    CRelayProtocol::BuildPassword(m_Frame, m_Host.Settings().password);
    if (!Exchange(RELAY_CMD_PASSWORD))
        return FALSE;
    if (m_Reply[PASSWORD_REFUSED_POS] != '1')
        return TRUE;
    const CWriteHost::PasswordAnswer answer = m_Host.AskPassword();
    if (answer == CWriteHost::PasswordAnswer::Accepted)
        return TRUE;
    if (!(cancelStops && answer == CWriteHost::PasswordAnswer::Cancelled))
        m_Host.ShowMessage(WriteMessage { IDS_PASSWORD_ERROR });
    return FALSE;
}

BOOL CWriteCommand::ConfirmOverwrite()
{
    m_Host.StopViewTimer(kPollTimer);
    if (m_bStoppedForWrite || m_Host.Confirm(IDS_OLD_DATA_LOST))
        return TRUE;
    m_Host.StartViewTimer(kPollTimer, kTimerPeriod);
    return FALSE;
}

BOOL CWriteCommand::ClearAndArm()
{
    m_Host.SetDownloading(TRUE);
    if (m_Host.IsPanelMode())
        m_Host.StopViewTimer(kPanelBlinkTimer);
    CRelayProtocol::BuildClear(m_Frame);
    m_bClearSent = TRUE;
    if (!Exchange(RELAY_CMD_CLEAR))
        return Abandon();
    if (!WriteSystemSettings(false)) {
        // The relay's program is already cleared: what it holds now is not
        // the program, and the user must know before running it.
        Abandon();
        m_Host.ShowMessage(WriteMessage { IDS_WRITE_INCOMPLETE });
        return FALSE;
    }
    WriteExtensionSettings();
    m_Host.StartViewTimer(kDownloadTimer, kTimerPeriod);
    if (m_Host.IsPanelMode())
        m_Host.StartViewTimer(kPanelBlinkTimer, kTimerPeriod);
    m_Host.StartViewTimer(kPollTimer, kTimerPeriod);
    return TRUE;
}

BOOL CWriteCommand::Abandon()
{
    m_Host.SetDownloading(FALSE);
    if (m_Host.IsPanelMode())
        m_Host.StartViewTimer(kPanelBlinkTimer, kTimerPeriod);
    m_Host.StartViewTimer(kPollTimer, kTimerPeriod);
    return FALSE;
}

BOOL CWriteCommand::Exchange(int commandIndex)
{
    return CRelayProtocol::SendAndCheck(m_Frame, commandIndex, m_Reply) != 0;
}

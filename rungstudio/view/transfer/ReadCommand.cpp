// The Read command: the relay's mode, status and password checked, a
// running relay monitored instead, the program here saved first when the
// user wants, the relay's display settings taken; timer 11 then reads the
// relay's program, which makes the program untitled and takes those
// settings once it is read whole.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "grid/LadderRelaySettings.h"
#include "view/transfer/LadderModeStatus.h"
#include "view/transfer/OnlineDialogs.h"

#include "link/CLinkedView.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/HexDigits.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFrame.h"

#include "rungstudio_ids.h"
#include "rungstudio_transfer_ids.h"

namespace {

// "SR": display language (one hex digit), then marker clear.
const int kLanguagePos = 7;
const int kMarkerClearPos = 9;
// "SRU": language, character set and marker range, two hex digits each.
const int kValueLanguagePos = 8;
const int kValueCharacterSetPos = 10;
const int kValueMarkerRangePos = 14;
// "MR": run state and password.
const int kRunStatePos = 7;
const int kPasswordSetPos = 12;

const float kValueSettingsAbove = 3.099f;
const UINT kReadStartDelay = 200;

int HexPair(const BYTE* at)
{
    return HexCharValue(char(at[0])) * 16 + HexCharValue(char(at[1]));
}

} // namespace

void CQM5LADDERView::OnRead()
{
    if (m_bSimulating)
        SendMessage(WM_COMMAND, ID_LADDER_SIMULATOR, 0);
    g_nStationNumber = GetDocument()->m_nStationNo;
    BYTE system[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE status[RELAY_FRAME_BUFFER_SIZE] = {};
    if (!ReadStatusInLadderMode(system, status))
        return;
    TakeRelayStatus(status);
    if (status[kPasswordSetPos] == '1' && !PresentPassword(TRUE))
        return;
    if (status[kRunStatePos] == '1') {
        SendMessage(WM_COMMAND, ID_LADDER_MONITOR, 0);
        return;
    }
    if (!ReadFirmwareRefinement())
        return;
    KillTimer(CLinkedView::TIMER_LINK_POLL);
    CQM5LADDERDoc* document = GetDocument();
    if (document->IsModified()) {
        CLadderConfirmDlg ask(this);
        ask.m_strText.LoadString(IDS_LADDER_SAVE_BEFORE_READ);
        if (ask.DoModal() == IDOK)
            document->SaveProgramAs();
    }
    SetModelFromCode(ModelCodeOfStatus(status), TRUE);
    ShowModelInStatusBar(m_nModelIndex, document->m_nStationNo);
    Invalidate();
    CRelayPanelSettings settings;
    if (!ReadRelayPanelSettings(system, settings))
        return;
    m_ReadPanelSettings = settings;
    SetTimer(CLinkedView::TIMER_LINK_POLL, CLinkedView::LINK_POLL_PERIOD, nullptr);
    m_bReading = TRUE;
    SetTimer(CLinkedView::TIMER_UPLOAD_STEP, kReadStartDelay, nullptr);
}

// Monitoring takes them when it starts.
BOOL CQM5LADDERView::TakeRelayPanelSettings(const BYTE* system)
{
    CRelayPanelSettings settings;
    if (!ReadRelayPanelSettings(system, settings))
        return FALSE;
    ApplyRelayPanelSettings(settings);
    return TRUE;
}

// FALSE when the "SRU" read failed.
BOOL CQM5LADDERView::ReadRelayPanelSettings(const BYTE* system, CRelayPanelSettings& settings)
{
    settings.m_nLanguage = HexCharValue(char(system[kLanguagePos]));
    settings.m_nMarkerClear = system[kMarkerClearPos] - '0';
    if (m_fFirmwareVersion <= kValueSettingsAbove)
        return TRUE;
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemReadArg(request, 'U');
    if (!CRelayProtocol::Exchange(request, LADDER_CMD_SYSTEM_READ_U, reply))
        return FALSE;
    settings.m_bHasValues = true;
    settings.m_nLanguage = HexPair(reply + kValueLanguagePos);
    settings.m_nCharacterSet = HexPair(reply + kValueCharacterSetPos);
    settings.m_nMarkerRange = HexPair(reply + kValueMarkerRangePos);
    return TRUE;
}

void CQM5LADDERView::ApplyRelayPanelSettings(const CRelayPanelSettings& taken)
{
    CLadderRelaySettings settings(*this);
    m_nPanelLanguage = taken.m_nLanguage;
    settings.MarkerClear() = taken.m_nMarkerClear;
    if (!taken.m_bHasValues)
        return;
    settings.CharacterSet() = taken.m_nCharacterSet;
    settings.MarkerRange() = taken.m_nMarkerRange;
    BuildGlyphTable();
}

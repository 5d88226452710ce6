// The Read command up to the armed upload, and the preparation it shares
// with the Monitor command's offer to read the relay first. The relay is
// asked everything it must answer (mode, status, password, display
// settings) before the diagram is touched, so a failed exchange, a refused
// password or a kept program leaves the document as it was.
#include "view/CTamblePCView.h"

#include "dialogs/CMessageDlg.h"
#include "dialogs/link/CPasswordDlg.h"
#include "document/CTamblePCDoc.h"

#include "link/CLinkedView.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFirmwareVersion.h"

#include "ui/Afx.h"

#include "fbd_app_ids.h"
#include "fbd_read_ids.h"
#include "fbd_transfer_ids.h"

namespace {

enum : int {
    MODE_LANGUAGE_POS = 7,    // "SR": the display language, one digit
    MODE_FBD_POS = 8,         // "SR": '1' the relay edits FBD programs
    MODE_FLAG9_POS = 9,       // "SR": the system setting the program keeps as flag 9
    STATUS_RUN_POS = 7,       // "MR": '1' running
    STATUS_MODEL_POS = 10,    // "MR": the model code, two digits
    STATUS_PASSWORD_POS = 12, // "MR": '1' the relay has a password
    PASSWORD_REFUSED_POS = 7, // "PA": '1' refused
    SETTINGS_LANGUAGE_POS = 8,   // "SR" 'U': two digits each
    SETTINGS_CHARSET_POS = 10,
    SETTINGS_MARKER_SCAN_POS = 14,
};

// Where the program keeps the system setting of "SR" byte 9 among its
// panel setup values (the Set ID dialog edits it there).
constexpr int kSetupFlag9 = 1;
// Firmware from which the relay gives its display settings with "SR" 'U'.
constexpr double kDisplaySettingsAbove = 3.099;
constexpr UINT kPollTimer = CLinkedView::TIMER_LINK_POLL;
constexpr UINT kPollPeriod = CLinkedView::LINK_POLL_PERIOD;
constexpr UINT kUploadTimer = CLinkedView::TIMER_UPLOAD_STEP;
constexpr UINT kUploadDelay = 200;

void ShowReadMessage(UINT textId)
{
    CMessageDlg message(nullptr);
    message.m_strText.LoadString(textId);
    message.DoModal();
}

// Two digits by the relay's digit rule (only '1'-'9' and 'A'-'F' count).
int HexPair(const BYTE* reply, int at)
{
    return 16 * CTamblePCView::HexCharValue(char(reply[at]))
        + CTamblePCView::HexCharValue(char(reply[at + 1]));
}

// The password the relay takes: the program's when it has none or takes
// that, else the one the user gives in the password dialog.
BOOL PassReadPassword(CTamblePCView& view, const BYTE* statusReply, int& password)
{
    password = view.m_nProgramPassword;
    if (statusReply[STATUS_PASSWORD_POS] != '1')
        return TRUE;
    BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildPassword(frame, password);
    if (!CRelayProtocol::Exchange(frame, RELAY_CMD_PASSWORD, reply))
        return FALSE;
    if (reply[PASSWORD_REFUSED_POS] != '1')
        return TRUE;
    CPasswordDlg dialog(&view);
    dialog.m_bReadMode = 1;
    dialog.DoModal();
    if (!dialog.m_bReadAccepted) {
        ShowReadMessage(IDS_PASSWORD_ERROR);
        return FALSE;
    }
    password = dialog.m_nPassword;
    return TRUE;
}

// A program with changes is saved first when the user wants it; FALSE when
// the user keeps it, also after a Save As that did not save, which would
// otherwise lose the changes.
BOOL SaveBeforeRead(CTamblePCDoc& document)
{
    if (!document.IsModified())
        return TRUE;
    CString question;
    question.LoadString(IDS_FILE_MODIFIED);
    switch (AfxMessageBox(question, MB_YESNOCANCEL)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        document.OnFileSaveAs();
        return !document.IsModified();
    default:
        return TRUE;
    }
}

// The relay's display settings: the language digit of "SR", refined by
// "SR" 'U' (settingsReply, nullptr before firmware 3.1) with the character
// set and the marker scan.
void TakeDisplaySettings(CTamblePCView& view, const BYTE* modeReply, const BYTE* settingsReply)
{
    view.m_nPanelLanguage = CTamblePCView::HexCharValue(char(modeReply[MODE_LANGUAGE_POS]));
    view.m_nPanelSetup[kSetupFlag9] = modeReply[MODE_FLAG9_POS] - '0';
    if (!settingsReply)
        return;
    view.m_nPanelLanguage = HexPair(settingsReply, SETTINGS_LANGUAGE_POS);
    view.m_nPanelLanguageExtra = HexPair(settingsReply, SETTINGS_CHARSET_POS);
    view.m_nMarkerScan = HexPair(settingsReply, SETTINGS_MARKER_SCAN_POS);
    view.BuildGlyphTable();
}

} // namespace

void CTamblePCView::OnRead()
{
    if (m_bSimulating)
        OnSimulator();
    g_nStationNumber = GetDocument()->m_nStationId;
    BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE modeReply[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE statusReply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemRead(frame);
    if (!CRelayProtocol::Exchange(frame, RELAY_CMD_SYSTEM_READ, modeReply))
        return;
    if (modeReply[MODE_FBD_POS] != '1') {
        ShowReadMessage(IDS_READ_LADDER_MODE);
        return;
    }
    CRelayProtocol::BuildReadMode(frame);
    if (!CRelayProtocol::Exchange(frame, RELAY_CMD_READ_MODE, statusReply))
        return;
    // A running relay is read through monitoring, which offers to read it
    // first and then asks for the password itself.
    if (statusReply[STATUS_RUN_POS] == '1') {
        OnMonitor();
        return;
    }
    PrepareProgramRead(modeReply, statusReply);
}

BOOL CTamblePCView::PrepareProgramRead(const BYTE* modeReply, const BYTE* statusReply)
{
    int password = 0;
    if (!PassReadPassword(*this, statusReply, password))
        return FALSE;
    BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE settingsReply[RELAY_FRAME_BUFFER_SIZE] = {};
    const BOOL withSettings = CRelayFirmwareVersion::Above(m_fFirmwareVersion, kDisplaySettingsAbove);
    if (withSettings) {
        CRelayProtocol::BuildSystemReadArg(frame, 'U');
        if (!CRelayProtocol::Exchange(frame, RELAY_CMD_SYSTEM_READ_ARG, settingsReply))
            return FALSE;
    }
    CTamblePCDoc* document = GetDocument();
    KillTimer(kPollTimer);
    if (!SaveBeforeRead(*document)) {
        SetTimer(kPollTimer, kPollPeriod);
        return FALSE;
    }
    OnEditSelectAll();
    DeleteSelection();
    document->SetModifiedFlag();
    ResetHistory();
    MatchModuleModel(unsigned(HexPair(statusReply, STATUS_MODEL_POS)), 1);
    ApplyModuleModel(m_nModuleModel, document->m_nStationId);
    m_nProgramPassword = password;
    Redraw(TRUE);
    TakeDisplaySettings(*this, modeReply, withSettings ? settingsReply : nullptr);
    SetTimer(kPollTimer, kPollPeriod);
    document->m_bUntitled = TRUE;
    m_bReading = 1;
    SetTimer(kUploadTimer, kUploadDelay);
    return TRUE;
}

void CTamblePCView::RunUploadStep()
{
    KillTimer(kUploadTimer);
    if (CRelayFirmwareVersion::Above(m_fFirmwareVersion, 2.5)) {
        ReadProgramNew();
    } else {
        ReadProgramOld();
        GetDocument()->ConvertOldProgram(this);
    }
    m_bReading = 0;
}

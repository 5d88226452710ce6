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
#include "protocol/HexDigits.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFirmwareVersion.h"

#include "ui/Afx.h"

#include "fbd_app_ids.h"
#include "fbd_read_ids.h"
#include "fbd_transfer_ids.h"

namespace {

enum : int {
    MODE_FBD_POS = 8,         // "SR": '1' the relay edits FBD programs
    STATUS_RUN_POS = 7,       // "MR": '1' running
    STATUS_MODEL_POS = 10,    // "MR": the model code, two digits
    STATUS_PASSWORD_POS = 12, // "MR": '1' the relay has a password
    PASSWORD_REFUSED_POS = 7, // "PA": '1' refused
};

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
    BYTE settingsReply[RELAY_FRAME_BUFFER_SIZE];
    if (!ReadDisplaySettings(settingsReply))
        return FALSE;
    CTamblePCDoc* document = GetDocument();
    KillTimer(kPollTimer);
    if (!SaveBeforeRead(*document)) {
        SetTimer(kPollTimer, kPollPeriod);
        return FALSE;
    }
    OnEditSelectAll();
    DeleteSelection();
    document->SetModifiedFlag();
    m_History.ResetHistory();
    MatchModuleModel(unsigned(HexCharPairValue(statusReply + STATUS_MODEL_POS)), 1);
    ApplyModuleModel(m_nModuleModel, document->m_nStationId);
    m_nProgramPassword = password;
    Redraw(TRUE);
    TakeDisplaySettings(modeReply, settingsReply);
    SetTimer(kPollTimer, kPollPeriod);
    document->m_bUntitled = TRUE;
    m_bReading = 1;
    SetTimer(kUploadTimer, kUploadDelay);
    return TRUE;
}

void CTamblePCView::RunUploadStep()
{
    KillTimer(kUploadTimer);
    // The upload reads the document's model throughout; an exchange that
    // recovers may restart the poll meanwhile, which must not replace it.
    m_bUploadHoldsModel = 1;
    if (CRelayFirmwareVersion::Above(m_fFirmwareVersion, 2.5)) {
        m_Upload.ReadProgramNew();
    } else {
        m_Upload.ReadProgramOld();
        GetDocument()->ConvertOldProgram(this);
    }
    m_bUploadHoldsModel = 0;
    m_bReading = 0;
    // A read that failed part way leaves no progress window behind.
    m_LinkedView.HideProgress();
}

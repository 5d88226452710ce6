// What follows when every attempt of an exchange failed: the report to the
// user and the search for the relay.
#include "link/CRelayTransaction.h"

#include "link/CLinkPrompts.h"
#include "link/CLinkedView.h"
#include "link/CRelayReplyRules.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"
#include "protocol/RelayReply.h"

#include <cstring>

namespace {

constexpr int IR_STATION_POS = 7;

CString ReplaceStationQuestion()
{
    CString text;
    if (!text.LoadString(CRelayProtocol::Texts().nReplaceStation) || text.IsEmpty())
        text = "Do you want to replace PC software ID with the Module ID?";
    return text;
}

bool IsStationNumber(int station)
{
    return station >= 0 && station <= 99;
}

} // namespace

int CRelayTransaction::Recover(const BYTE* request, int commandIndex, BYTE* reply)
{
    if (IsMonitorExchange())
        return ReportMonitorFailure();
    if (m_chRefusal != 0)
        return ReportRefusal(m_chRefusal);
    const std::optional<int> station = g_bSearchIdOnFailure ? FindBySearch() : FindByModuleId();
    if (!station)
        return RESULT_FAILED;
    return Repeat(request, commandIndex, reply, *station);
}

// The worker thread only posts: the main window ends monitoring and shows
// the text, once for a lost link. A relay that stopped answering is lost:
// the port closes here, and the window thread drops the link when it
// leaves monitoring, so no later exchange finds the loss again.
int CRelayTransaction::ReportMonitorFailure()
{
    if (m_chRefusal == 0 && m_Link.IsOpen())
        m_Link.Close();
    if (!m_View.SetCommError())
        return RESULT_FAILED;
    m_Prompts.PostEndMonitoring();
    const CString text = MonitorFailureText();
    if (!text.IsEmpty())
        m_Prompts.PostMessageText(text);
    return RESULT_FAILED;
}

CString CRelayTransaction::MonitorFailureText() const
{
    if (!m_pRules)
        return m_chRefusal == 'A' ? CRelayProtocol::ErrorTextForCode('A') : CommunicationErrorText();
    if (m_chRefusal != 0)
        return RefusalText(m_chRefusal);
    return m_pRules->PostsMonitorSilence() ? CommunicationErrorText() : CString();
}

// The text of a refusal's code: the relay's error texts, the communication
// error for '9'; empty for a code without a text.
CString CRelayTransaction::RefusalText(char code)
{
    return code == '9' ? CommunicationErrorText() : CRelayProtocol::ErrorTextForCode(code);
}

// The relay refused: a running transfer stops, the link stays open.
int CRelayTransaction::ReportRefusal(char code)
{
    if (m_View.IsDownloading())
        StopDownloadStep();
    if (m_View.IsUploading())
        StopUploadStep();
    m_View.HideProgress();
    const CString text = RefusalText(code);
    if (!text.IsEmpty())
        Tell(text);
    return RESULT_FAILED;
}

// Asks the relay for its station number. The number to repeat the exchange
// under, or nothing when the relay is gone or its number was not adopted.
std::optional<int> CRelayTransaction::FindByModuleId()
{
    StopTransfers();
    BYTE idReply[RELAY_FRAME_BUFFER_SIZE] = {};
    if (!ReadModuleIdHoldingLink(idReply)) {
        // Unlinked, the exchange belongs to the Link command, which says
        // itself that no relay answered.
        if (m_View.IsLinked()) {
            Unlink();
            Tell(CommunicationErrorText());
        }
        return std::nullopt;
    }
    const int station = CRelayReply::TwoDigitValue(idReply, IR_STATION_POS);
    if (station == m_View.GetStationId())
        return station;
    if (m_View.IsLinked())
        m_View.StopViewTimer(CLinkedView::TIMER_LINK_POLL);
    if (IsStationNumber(station) && m_Prompts.Confirm(ReplaceStationQuestion())) {
        AdoptStation(station);
        return station;
    }
    if (m_View.IsLinked())
        Unlink();
    return std::nullopt;
}

// Searches the view's range of station numbers, only for a linked view.
std::optional<int> CRelayTransaction::FindBySearch()
{
    if (!m_View.IsLinked())
        return std::nullopt;
    m_View.StopViewTimer(CLinkedView::TIMER_LINK_POLL);
    m_View.SetLinked(FALSE);
    StopTransfers();
    int station = -1;
    if (m_View.SearchStation(station) && IsStationNumber(station)) {
        m_View.SetLinked(TRUE);
        AdoptStation(station);
        return station;
    }
    Unlink();
    m_View.RepaintView();
    if (!m_pRules || m_pRules->ShowsFailedSearch())
        Tell(CommunicationErrorText());
    return std::nullopt;
}

void CRelayTransaction::AdoptStation(int station)
{
    m_View.SetStationId(station);
    g_nStationNumber = station;
    if (m_View.IsLinked())
        m_View.StartViewTimer(CLinkedView::TIMER_LINK_POLL, CLinkedView::LINK_POLL_PERIOD);
    m_View.AssignDataLinkStations();
}

// The exchange once more, addressed to the station the relay answered under;
// its own result stands. It searches no further when it fails again.
int CRelayTransaction::Repeat(const BYTE* request, int commandIndex, BYTE* reply, int station)
{
    const int length = RequestLengthOf(commandIndex);
    BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
    std::memcpy(frame, request, size_t(length));
    frame[2] = BYTE(CRelayProtocol::NibbleToHex(station / 10));
    frame[3] = BYTE(CRelayProtocol::NibbleToHex(station % 10));
    CRelayProtocol::FinishFrame(frame, length);
    if (const std::optional<int> result = RunAttempts(frame, commandIndex, reply))
        return *result;
    if (m_chRefusal != 0)
        return ReportRefusal(m_chRefusal);
    Tell(CommunicationErrorText());
    return RESULT_FAILED;
}

void CRelayTransaction::StopTransfers()
{
    StopUploadStep();
    StopDownloadStep();
}

void CRelayTransaction::StopDownloadStep()
{
    m_View.StopViewTimer(CLinkedView::TIMER_DOWNLOAD_STEP);
    m_View.SetDownloading(FALSE);
}

void CRelayTransaction::StopUploadStep()
{
    m_View.StopViewTimer(CLinkedView::TIMER_UPLOAD_STEP);
    m_View.SetUploading(FALSE);
}

void CRelayTransaction::Unlink()
{
    m_View.DropLink(m_Link);
}

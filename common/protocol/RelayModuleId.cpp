// The raw read of the relay's station number: the "IR" frame written, the
// reply awaited on the port's receive queue and read as it stands.
#include "link/CRelayTransaction.h"

#include "link/CLinkPrompts.h"
#include "link/CLinkedView.h"
#include "link/CRelayReplyRules.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayFrameWriter.h"
#include "protocol/RelayFrame.h"

#include "ui/CUiDataLock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

constexpr DWORD WRITE_TIMEOUT_MS = 800;
constexpr DWORD DEFAULT_WAIT_MS = 1000;
constexpr DWORD POLL_STEP_MS = 5;  // the block diagram editor's
constexpr auto SETTLE_PAUSE = std::chrono::milliseconds(2);
// The text for a refusal of the station number read, by its code: the
// relay's error texts for '1'-'8', string 62168 for '9', and for any other
// code the text of '7' when the relay has the default brand.
CString ModuleIdRefusalText(char code, char replyBrand)
{
    if (code >= '1' && code <= '8')
        return CRelayProtocol::ErrorTextForCode(code);
    if (code == '9')
        return CRelayProtocol::ErrorTextForCode('A');
    return replyBrand == CRelayProtocol::kDefaultBrandCharacter ? CRelayProtocol::ErrorTextForCode('7') : CString();
}

} // namespace

int CRelayTransaction::ReadModuleId(BYTE* reply)
{
    const CUiDataLock::Suspend suspend;
    const int result = ReadModuleIdHoldingLink(reply);
    ShowToldMessages();
    return result;
}

int CRelayTransaction::ReadModuleIdHoldingLink(BYTE* reply)
{
    std::lock_guard<std::recursive_mutex> hold(m_Link.m_hMutex);
    CRelayProtocol::RefreshErrorTexts();
    BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildReadId(frame);
    const int requestLength = CRelayCommandTable::RequestLength(BuilderIndexes().nReadId);
    const int replyLength = CRelayCommandTable::ReplyLength(BuilderIndexes().nReadId);
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        std::memset(reply, 0, RELAY_FRAME_BUFFER_SIZE);
        PurgeComm(m_Link.m_hPort, PURGE_RXCLEAR);
        if (m_Link.Write(frame, DWORD(requestLength), nullptr, nullptr, WRITE_TIMEOUT_MS) == CSerial::LINK_OK)
            ReceiveModuleIdReply(reply, replyLength);
        if (const std::optional<int> result = CheckModuleIdReply(frame, reply))
            return *result;
    }
    return 0;
}

// Waits until the whole reply is queued or the port's reply time has passed,
// then reads what is queued.
void CRelayTransaction::ReceiveModuleIdReply(BYTE* reply, int replyLength)
{
    DWORD waitMs = DEFAULT_WAIT_MS;
    COMMTIMEOUTS timeouts {};
    if (GetCommTimeouts(m_Link.m_hPort, &timeouts))
        waitMs = timeouts.ReadTotalTimeoutConstant;
    else
        m_Link.m_lLastError = EBADF;
    COMSTAT queued {};
    const DWORD pollStep = ModuleIdPollStepMs();
    for (DWORD step = 0; step < waitMs / pollStep; ++step) {
        DWORD errors = 0;
        if (ClearCommError(m_Link.m_hPort, &errors, &queued) && queued.cbInQue == DWORD(replyLength))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(pollStep));
    }
    std::this_thread::sleep_for(SETTLE_PAUSE);
    m_Link.Read(reply, queued.cbInQue, nullptr, nullptr, INFINITE);
}

// 1 or 0 when the reply decides, nothing for another attempt.
std::optional<int> CRelayTransaction::CheckModuleIdReply(const BYTE* request, const BYTE* reply)
{
    if (reply[0] == 0)
        return std::nullopt;
    if (reply[1] == RELAY_ACCEPTED_MARK) {
        const BOOL good = IsFromRequestedRelay(request, reply, TRUE)
            && CRelayProtocol::ChecksumMatches(reply, CRelayCommandTable::ReplyLength(BuilderIndexes().nReadId));
        return good ? std::optional<int>(1) : std::nullopt;
    }
    if (reply[1] != RELAY_REFUSED_MARK)
        return std::nullopt;
    const char code = char(reply[RELAY_ERROR_CODE_POS]);
    if (code == 'A') {
        Tell(CRelayProtocol::ErrorTextForCode('A'));
        return std::nullopt;
    }
    StopOnModuleIdRefusal();
    const CString text = ModuleIdRefusalText(code, char(reply[4]));
    if (!text.IsEmpty())
        Tell(text);
    return 0;
}

DWORD CRelayTransaction::ModuleIdPollStepMs() const
{
    return m_pRules ? m_pRules->ModuleIdPollStepMs() : POLL_STEP_MS;
}

void CRelayTransaction::StopOnModuleIdRefusal()
{
    if (m_View.IsDownloading())
        StopDownloadStep();
    else if (m_View.IsUploading())
        StopUploadStep();
    else if (m_View.IsMonitoring())
        m_View.StopViewTimer(CLinkedView::TIMER_LINK_POLL);
    m_View.HideProgress();
}

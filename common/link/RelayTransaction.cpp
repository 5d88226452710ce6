// The attempts of an exchange and the checks of a reply.
#include "link/CRelayTransaction.h"

#include "link/CLinkPrompts.h"
#include "link/CLinkedView.h"
#include "link/CRelayReplyRules.h"
#include "link/CUnlinkedView.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFirmwareVersion.h"
#include "protocol/RelayFrame.h"
#include "protocol/RelayReply.h"

#include "ui/Afx.h"
#include "ui/CUiDataLock.h"
#include "ui/CWinThread.h"
#include "ui/docview/CWinApp.h"

#include <algorithm>
#include <cstring>
#include <mutex>

int g_bSearchIdOnFailure = 0;

namespace {

const CRelayReplyRules* g_pReplyRules = nullptr;

enum : int {
    STATION_POS = 2,
    BRAND_POS = 4,
    WRITE_ID_STATION_POS = 7,   // "IW": the new station number's two digits
    LETTERS_POS = 5,
    // Reply layouts the checks switch to or test by name.
    CMD_PULSE_POLL = 63,
    CMD_PWM_RECORD_READ = 118,
    CMD_BLOCK_BITMAP = 129,      // "DRB999": digits, not a record
    CMD_PULSE_POLL_LONG = 140,
    // The first ETX of a reply of variable length is looked for this far.
    COUNTER_POLL_SEARCH = 30,
    PWM_RECORD_SEARCH = 128,
    PULSE_POLL_LAST_POS = 21,
};

BOOL LettersAre(const BYTE* frame, const char* letters)
{
    return std::memcmp(frame + LETTERS_POS, letters, std::strlen(letters)) == 0;
}

// The position of the first ETX among the first `limit` bytes, -1 when none.
int FirstEtx(const BYTE* reply, int limit)
{
    const void* found = std::memchr(reply, RELAY_ETX, size_t(limit));
    return found ? int(static_cast<const BYTE*>(found) - reply) : -1;
}

// Checks a reply whose length is told by its first ETX.
BOOL ChecksumAtFirstEtx(const BYTE* reply, int limit)
{
    const int etx = FirstEtx(reply, limit);
    return etx > 0 && CRelayProtocol::ChecksumMatches(reply, etx + 1);
}

} // namespace

void CRelayTransaction::UseRules(const CRelayReplyRules* rules)
{
    g_pReplyRules = rules;
}

CRelayTransaction::CRelayTransaction(CLinkPort& link)
    : m_pRules(g_pReplyRules)
    , m_Link(link)
    , m_View(link.GetLinkedView() ? *link.GetLinkedView() : Unlinked())
    , m_Prompts(link.GetPrompts())
    , m_fFirmware(m_View.GetFirmwareVersion())
{
}

CLinkedView& CRelayTransaction::Unlinked()
{
    static CUnlinkedView unlinked;
    return unlinked;
}

CString CRelayTransaction::CommunicationErrorText()
{
    CString text;
    if (!text.LoadString(CRelayProtocol::Texts().nCommunicationError) || text.IsEmpty())
        text = "Communication Error!!!";
    return text;
}

int CRelayTransaction::SendAndCheck(const BYTE* request, int commandIndex, BYTE* reply)
{
    // The window thread's data is let go while the relay is waited for, and
    // before the link is taken, so no thread waits for the link holding it.
    const CUiDataLock::Suspend suspend;
    const int result = ExchangeHoldingLink(request, commandIndex, reply);
    // A message waits for the user only once the port is let go, so the
    // other thread's exchanges go on meanwhile.
    ShowToldMessages();
    return result;
}

int CRelayTransaction::ExchangeHoldingLink(const BYTE* request, int commandIndex, BYTE* reply)
{
    std::lock_guard<std::recursive_mutex> hold(m_Link.m_hMutex);
    // Under the lock, so the worker and the user-interface thread never
    // rewrite the texts at once.
    CRelayProtocol::RefreshErrorTexts();
    BYTE stamped[RELAY_FRAME_BUFFER_SIZE];
    const BYTE* frame = StampCurrentStation(request, commandIndex, stamped);
    std::optional<int> result = RunAttempts(frame, commandIndex, reply);
    if (!result)
        result = Recover(frame, commandIndex, reply);
    // The relay answers at the number it accepted from now on, before any
    // other exchange can go out.
    if (*result != RESULT_FAILED && LettersAre(frame, "IW"))
        g_nStationNumber = CRelayReply::TwoDigitValue(frame, WRITE_ID_STATION_POS);
    return *result;
}

// The monitor worker builds its frames while the window thread may give the
// relay a new station number: the worker's frame takes the number in force
// when it goes out, which cannot change while the link is held. The read of
// the relay's own number keeps the fixed number any relay answers.
const BYTE* CRelayTransaction::StampCurrentStation(const BYTE* request, int commandIndex, BYTE* stamped) const
{
    if (AfxGetThread() == AfxGetApp() || LettersAre(request, "IR"))
        return request;
    const int station = g_nStationNumber;
    const BYTE tens = BYTE(CRelayProtocol::NibbleToHex(station / 10));
    const BYTE units = BYTE(CRelayProtocol::NibbleToHex(station % 10));
    if (request[STATION_POS] == tens && request[STATION_POS + 1] == units)
        return request;
    const int length = RequestLengthOf(commandIndex);
    std::memcpy(stamped, request, size_t(length));
    stamped[STATION_POS] = tens;
    stamped[STATION_POS + 1] = units;
    CRelayProtocol::FinishFrame(stamped, length);
    return stamped;
}

void CRelayTransaction::Tell(const CString& text)
{
    m_ToldMessages.push_back(text);
}

void CRelayTransaction::ShowToldMessages()
{
    std::vector<CString> told;
    told.swap(m_ToldMessages);
    for (const CString& text : told)
        m_Prompts.ShowMessage(text);
}

int CRelayTransaction::SendAndCheck(const BYTE* request, int commandIndex, BYTE* reply,
                                    const CReplyLayouts& layouts)
{
    m_pLayouts = &layouts;
    const int result = SendAndCheck(request, commandIndex, reply);
    m_pLayouts = nullptr;
    return result;
}

int CRelayTransaction::SendAndCheckSized(const BYTE* request, int requestLength, int commandIndex, BYTE* reply)
{
    m_nRequestLength = requestLength;
    const int result = SendAndCheck(request, commandIndex, reply);
    m_nRequestLength = 0;
    return result;
}

int CRelayTransaction::RequestLengthOf(int commandIndex) const
{
    return m_nRequestLength > 0 ? m_nRequestLength : CRelayCommandTable::RequestLength(commandIndex);
}

std::optional<int> CRelayTransaction::RunAttempts(const BYTE* request, int callerIndex, BYTE* reply)
{
    int index = callerIndex;
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        // After a switch of layout, let the rest of the earlier reply arrive
        // so that the purge takes it away.
        if (index != callerIndex)
            m_Link.LetStrayBytesArrive();
        std::memset(reply, 0, RELAY_FRAME_BUFFER_SIZE);
        PurgeComm(m_Link.m_hPort, PURGE_RXCLEAR);
        const int replyLength = Receive(request, index, reply);
        if (const std::optional<int> result = CheckReply(request, index, reply, replyLength))
            return result;
        if (IsMonitorExchange() && LettersAre(request, "BR"))
            return RESULT_POLL_UNCHECKED;
        if (LettersAre(request, "PW"))
            return RESULT_FAILED;
    }
    return std::nullopt;
}

// The request goes out once; a reply of several layouts is read in two
// parts, the second as long as the first tells.
int CRelayTransaction::Receive(const BYTE* request, int index, BYTE* reply)
{
    const int requestLength = RequestLengthOf(index);
    const std::optional<CReplyLayouts> layouts = ReplyLayouts(request, index);
    if (!layouts) {
        const int replyLength = CRelayCommandTable::ReplyLength(index);
        m_Link.CommandSend(request, requestLength, reply, replyLength);
        return replyLength;
    }
    const int shortLength = std::clamp(layouts->shortLength, 1, int(CLinkPort::LONGEST_READ));
    if (m_Link.CommandSend(request, requestLength, reply, shortLength) != CSerial::LINK_OK)
        return shortLength;
    const int longLength = std::clamp(layouts->longLength, shortLength, int(CLinkPort::LONGEST_READ));
    const int replyLength = std::clamp(layouts->decide(reply), shortLength, longLength);
    if (replyLength > shortLength)
        m_Link.Read(reply + shortLength, DWORD(replyLength - shortLength));
    return replyLength;
}

std::optional<CReplyLayouts> CRelayTransaction::ReplyLayouts(const BYTE* request, int index) const
{
    if (m_pLayouts)
        return *m_pLayouts;
    if (m_pRules)
        return m_pRules->Layouts({ request, IsNewerFirmware(), IsMonitorExchange() }, index);
    return std::nullopt;
}

std::optional<int> CRelayTransaction::CheckReply(const BYTE* request, int& index, const BYTE* reply,
                                                 int replyLength)
{
    NoteRefusal(request, reply);
    if (reply[0] == 0 || reply[1] != RELAY_ACCEPTED_MARK || !IsFromRequestedRelay(request, reply, TRUE))
        return std::nullopt;
    if (m_pRules)
        return CheckByRules(request, reply, replyLength);
    if (LettersAre(reply, "DR") && index != CMD_BLOCK_BITMAP && IsEmptyBlockSlot(reply))
        return RESULT_EMPTY_SLOT;
    if (m_pLayouts)
        return CRelayProtocol::ChecksumMatches(reply, replyLength) ? std::optional<int>(RESULT_ACCEPTED)
                                                                   : std::nullopt;
    switch (CheckSpecialReply(request, index, reply)) {
    case SpecialReply::Passed: return RESULT_ACCEPTED;
    case SpecialReply::PollFailed: return RESULT_POLL_UNCHECKED;
    case SpecialReply::Failed: return std::nullopt;
    case SpecialReply::None: break;
    }
    if (CRelayProtocol::ChecksumMatches(reply, replyLength))
        return RESULT_ACCEPTED;
    return std::nullopt;
}

// The program's rules say what the reply, read whole at the length its
// first bytes told, counts for.
std::optional<int> CRelayTransaction::CheckByRules(const BYTE* request, const BYTE* reply, int replyLength) const
{
    const CRelayReplyRules::Verdict verdict
        = m_pRules->Check({ request, IsNewerFirmware(), IsMonitorExchange() }, reply);
    if (verdict == CRelayReplyRules::Verdict::EmptySlot)
        return RESULT_EMPTY_SLOT;
    if (verdict == CRelayReplyRules::Verdict::Failed)
        return std::nullopt;
    if (CRelayProtocol::ChecksumMatches(reply, replyLength))
        return RESULT_ACCEPTED;
    if (verdict == CRelayReplyRules::Verdict::ChecksumOrSkip)
        return RESULT_POLL_UNCHECKED;
    return std::nullopt;
}

// Replies whose length is not the one of their command index.
CRelayTransaction::SpecialReply CRelayTransaction::CheckSpecialReply(const BYTE* request, int& index,
                                                                     const BYTE* reply) const
{
    // A counter poll answers in one of two lengths (older and newer firmware
    // each have two); its ETX tells which.
    if (IsMonitorExchange() && LettersAre(request, "BRC"))
        return ChecksumAtFirstEtx(reply, COUNTER_POLL_SEARCH) ? SpecialReply::Passed : SpecialReply::PollFailed;
    if (!IsNewerFirmware())
        return SpecialReply::None;
    if (index == CMD_PWM_RECORD_READ && LettersAre(request, "ORP"))
        return ChecksumAtFirstEtx(reply, PWM_RECORD_SEARCH) ? SpecialReply::Passed : SpecialReply::Failed;
    // The pulse poll is not checked; its caller reads either layout.
    if (index == CMD_PULSE_POLL && LettersAre(request, "BRP")) {
        if (reply[PULSE_POLL_LAST_POS] != RELAY_ETX)
            index = CMD_PULSE_POLL_LONG;
        return SpecialReply::Failed;
    }
    return SpecialReply::None;
}

BOOL CRelayTransaction::IsMonitorExchange() const
{
    return AfxGetThread() != AfxGetApp() || m_View.IsMonitoring();
}

BOOL CRelayTransaction::IsNewerFirmware() const
{
    if (m_pRules)
        return m_pRules->IsNewerFirmware(m_fFirmware);
    return CRelayFirmwareVersion::AtLeast(m_fFirmware, 2.6);
}

// The station number must be the request's, except for the read of the
// relay's own number; the brand character is checked on accepted replies
// (a refusal for a wrong brand carries the relay's own).
BOOL CRelayTransaction::IsFromRequestedRelay(const BYTE* request, const BYTE* reply, BOOL checkBrand) const
{
    const BOOL readsOwnStation = LettersAre(request, "IR");
    if (!readsOwnStation
        && (reply[STATION_POS] != request[STATION_POS] || reply[STATION_POS + 1] != request[STATION_POS + 1]))
        return FALSE;
    return !checkBrand || CRelayProtocol::IsBrandAccepted(char(request[BRAND_POS]), char(reply[BRAND_POS]));
}

void CRelayTransaction::NoteRefusal(const BYTE* request, const BYTE* reply)
{
    const BOOL refused = reply[0] == RELAY_STX && reply[1] == RELAY_REFUSED_MARK
        && IsFromRequestedRelay(request, reply, FALSE);
    m_chRefusal = refused ? char(reply[RELAY_ERROR_CODE_POS]) : 0;
}

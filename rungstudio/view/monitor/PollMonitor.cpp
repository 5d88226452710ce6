// The state part of a poll cycle, on the monitor worker: the relay's run
// state, then each operand family's states in one exchange, the states
// decoded into the run state's tables, and the cells and the power through
// the rows from them as a scan finds them. Forcing an operand from the PC
// is here too.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "view/LadderProgramWide.h"

#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFrame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

using Replies = CLadderMonitorReplies;
using ReplyBuffer = BYTE (Replies::*)[Replies::kReplySize];

constexpr int kDataAt = 7;
constexpr int kRunStatePos = 7;
constexpr int kNotRead = -1;
constexpr int kPwmModelFlag = 0x04;
constexpr int kLinkModelFlag = 0x20;
constexpr float kNewerFirmwareAbove = 2.5f;
// The keys Z came with firmware text 1.66; before it their states read off.
constexpr double kKeysAboveFirmwareText = 1.65;
constexpr int kUnreadKeysFill = 40;
constexpr int kOlderElements = 15;
constexpr int kNewerElements = 31;
constexpr int kNewerMarkers = 63;

constexpr int CMD_FAMILY_PWM = 46;
constexpr int CMD_FAMILY_ELEMENTS = 47;
constexpr int CMD_FAMILY_8 = 48;
constexpr int CMD_FAMILY_12 = 49;
constexpr int CMD_PWM_STEP = 63;
constexpr int CMD_FAMILY_Z = 71;
constexpr int CMD_FAMILY_S = 123;
constexpr int CMD_FAMILY_OLDER = 124;
constexpr int CMD_FAMILY_PWM_OLDER = 125;
constexpr int CMD_FAMILY_MARKERS = 126;
constexpr int CMD_FORCE = 50;

enum class ReadWhen { Always, PwmModel, Keys, LinkModel };

// One family's state read: its letter, its command index by firmware
// generation (kNotRead: that generation has no such read) and its buffer.
struct FamilyRead {
    char letter;
    int newer;
    int older;
    ReadWhen when;
    ReplyBuffer buffer;
};

const FamilyRead kFamilyReads[] = {
    {'I', CMD_FAMILY_12, CMD_FAMILY_12, ReadWhen::Always, &Replies::m_ReplyI},
    {'Q', CMD_FAMILY_8, CMD_FAMILY_8, ReadWhen::Always, &Replies::m_ReplyQ},
    {'M', CMD_FAMILY_MARKERS, CMD_FAMILY_OLDER, ReadWhen::Always, &Replies::m_ReplyM},
    {'N', CMD_FAMILY_MARKERS, kNotRead, ReadWhen::Always, &Replies::m_ReplyN},
    {'H', CMD_FAMILY_ELEMENTS, CMD_FAMILY_OLDER, ReadWhen::Always, &Replies::m_ReplyH},
    {'T', CMD_FAMILY_ELEMENTS, CMD_FAMILY_OLDER, ReadWhen::Always, &Replies::m_ReplyT},
    {'C', CMD_FAMILY_ELEMENTS, CMD_FAMILY_OLDER, ReadWhen::Always, &Replies::m_ReplyC},
    {'G', CMD_FAMILY_ELEMENTS, CMD_FAMILY_OLDER, ReadWhen::Always, &Replies::m_ReplyG},
    {'R', CMD_FAMILY_ELEMENTS, CMD_FAMILY_OLDER, ReadWhen::Always, &Replies::m_ReplyR},
    {'S', CMD_FAMILY_S, kNotRead, ReadWhen::Always, &Replies::m_ReplyS},
    {'P', CMD_FAMILY_PWM, CMD_FAMILY_PWM_OLDER, ReadWhen::PwmModel, &Replies::m_ReplyP},
    {'X', CMD_FAMILY_12, CMD_FAMILY_12, ReadWhen::Always, &Replies::m_ReplyX},
    {'Z', CMD_FAMILY_Z, CMD_FAMILY_Z, ReadWhen::Keys, &Replies::m_ReplyZ},
    {'Y', CMD_FAMILY_12, CMD_FAMILY_12, ReadWhen::Always, &Replies::m_ReplyY},
    {'L', CMD_FAMILY_8, CMD_FAMILY_8, ReadWhen::LinkModel, &Replies::m_ReplyL},
};

// One request of fixed letters into a zeroed reply; FALSE when it failed
// (the transaction has reported it).
BOOL Exchange(const char* letters, int commandIndex, BYTE* reply)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildRequest(request, letters, commandIndex);
    std::memset(reply, 0, RELAY_FRAME_BUFFER_SIZE);
    return CRelayProtocol::Exchange(request, commandIndex, reply);
}

// The states of a family's reply into table[0..count-1].
template <size_t N>
void Decode(const BYTE* reply, int (&table)[N], int count)
{
    for (int i = 0; i < count && i < int(N); ++i)
        table[i] = reply[kDataAt + i] - '0';
}

template <size_t N>
void Decode(const BYTE* reply, int (&table)[N])
{
    Decode(reply, table, int(N));
}

// Takes the state lock for a scope.
class StateLockHold {
public:
    StateLockHold() { g_IoStateLock.Lock(); }
    ~StateLockHold() { g_IoStateLock.Unlock(); }
    StateLockHold(const StateLockHold&) = delete;
    StateLockHold& operator=(const StateLockHold&) = delete;
};

} // namespace

void CQM5LADDERView::PollMonitor()
{
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    if (!Exchange("MR", LADDER_CMD_READ_MODE, reply))
        return;
    if (reply[kRunStatePos] == '0') {
        // The relay was stopped at its keys: the main window ends monitoring.
        g_LinkPort.GetPrompts().PostEndMonitoring();
        return;
    }
    if (!ReadStateFamilies())
        return;
    {
        const StateLockHold hold;
        DecodeMonitorReplies();
    }
    FollowPolledStates();
}

// The replies are copied into the view's buffers between the exchanges, so
// nothing writes them while the window thread holds its data.
BOOL CQM5LADDERView::ReadStateFamilies()
{
    const bool newer = m_fFirmwareVersion > kNewerFirmwareAbove;
    const CQM5LADDERDoc* document = GetDocument();
    const int modelCode = document ? document->m_nModelCode : 0;
    const bool keys = std::atof(m_strFirmware.c_str()) > kKeysAboveFirmwareText;
    if (!keys)
        std::memset(m_ReplyZ, '0', kUnreadKeysFill);
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    for (const FamilyRead& read : kFamilyReads) {
        const int commandIndex = newer ? read.newer : read.older;
        const bool wanted = read.when == ReadWhen::Always || (read.when == ReadWhen::Keys && keys)
            || (read.when == ReadWhen::PwmModel && (modelCode & kPwmModelFlag))
            || (read.when == ReadWhen::LinkModel && (modelCode & kLinkModelFlag));
        if (commandIndex == kNotRead || !wanted)
            continue;
        const char letters[] = {'C', 'R', read.letter, 'F', 'F', 0};
        if (!Exchange(letters, commandIndex, reply))
            return FALSE;
        std::memcpy(this->*read.buffer, reply, kReplySize);
        if (read.letter == 'P' && !newer) {
            if (!Exchange("BRP01", CMD_PWM_STEP, reply))
                return FALSE;
            m_PwmState[0].nSelectedPair = reply[kDataAt] - '0';
        }
    }
    return TRUE;
}

void CQM5LADDERView::DecodeMonitorReplies()
{
    const bool newer = m_fFirmwareVersion > kNewerFirmwareAbove;
    const int elements = newer ? kNewerElements : kOlderElements;
    m_POutput[0] = m_ReplyP[kDataAt] - '0';
    Decode(m_ReplyQ, m_QState);
    Decode(m_ReplyL, m_LOutput);
    Decode(m_ReplyI, m_IState);
    Decode(m_ReplyX, m_XState);
    Decode(m_ReplyY, m_YState);
    Decode(m_ReplyZ, m_ZState);
    if (newer) {
        Decode(m_ReplyM, m_MState, kNewerMarkers);
        Decode(m_ReplyN, m_NState, kNewerMarkers);
    } else {
        Decode(m_ReplyM, m_MState, kOlderElements);
        std::fill(m_NState, m_NState + kOlderElements, 0);
    }
    Decode(m_ReplyT, m_TOutput, elements);
    Decode(m_ReplyC, m_COutput, elements);
    Decode(m_ReplyR, m_ROutput, elements);
    Decode(m_ReplyG, m_GOutput, elements);
    std::copy(m_HState, m_HState + elements, m_HPrevState);
    Decode(m_ReplyH, m_HState, elements);
}

void CQM5LADDERView::ForceOutputCoil(CString operand, int on)
{
    const CString letters = "CW" + operand.Left(3) + (on ? "1" : "0");
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    Exchange(letters.c_str(), CMD_FORCE, reply);
}

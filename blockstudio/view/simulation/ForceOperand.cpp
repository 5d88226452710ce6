// Forcing an operand of the monitored relay: one "CW" exchange with the
// monitor poll paused, so that no poll starts a worker while it runs.
#include "view/CTamblePCView.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/RelayFrame.h"

#include <cstring>

namespace {

const int kForceCommand = 50;      // "CW", request 14 bytes, reply 10
const int kNameAt = 7;
const int kNameLength = 3;         // the relay knows operands by three characters
const int kStateAt = 10;
const int kRequestLength = 14;
const UINT kPollPeriod = 400;

} // namespace

BOOL CTamblePCView::ForceOutputCoil(CString name, BOOL on)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::WriteFrameHeader(request);
    std::memcpy(request + 5, "CW", 2);
    for (int i = 0; i < kNameLength; ++i)
        request[kNameAt + i] = i < name.GetLength() ? BYTE(name[i]) : BYTE(' ');
    request[kStateAt] = on ? '1' : '0';
    CRelayProtocol::FinishFrame(request, kRequestLength);
    KillTimer(TIMER_MONITOR_POLL);
    // A failed exchange has already ended monitoring; the poll stays off.
    if (!CRelayProtocol::SendAndCheck(request, kForceCommand, reply))
        return FALSE;
    SetTimer(TIMER_MONITOR_POLL, kPollPeriod);
    return TRUE;
}

// BlockStudio's monitor poll decoders: a family read's reply kept for the
// panel and the bit blocks, the block state digits, and the numbers of the
// timer, counter and analog reads, all from the zeroed buffer a poll reads
// into. The first byte picks the command whose reply length the family read
// has; the digits of the block states are the whole input.
#include "support/FuzzSupport.h"

#include "view/CTamblePCView.h"
#include "view/monitor/MonitorCycle.h"

#include "protocol/RelayCommandTable.h"

#include <algorithm>
#include <cstring>

namespace {

// The block state table of the largest program.
constexpr int kBlockTableSize = 260;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static CTamblePCView view;
    BYTE reply[MonitorCycle::kReplyBufferSize] = {};
    std::memcpy(reply, data + 1, std::min(size - 1, sizeof reply));
    const int command = data[0] % CRelayCommandTable::BlockDiagram().Count();

    for (int family = 0; family < CMonitorPollCycle::MONITOR_FAMILY_COUNT; ++family)
        MonitorCycle::KeepFamilyReply(view, family, reply, command);
    MonitorCycle::FillPanelTables(view, 63);
    for (int family = 0; family < CMonitorPollCycle::MONITOR_FAMILY_COUNT; ++family) {
        for (int n = 0; n <= 256; ++n)
            MonitorCycle::FamilyState(view, family, n, 0);
    }

    int table[kBlockTableSize] = {};
    MonitorCycle::DecodeBlockStates(data, int(std::min<size_t>(size, 4096)), table, kBlockTableSize);
    for (int first = 0; first + 3 < MonitorCycle::kReplyBufferSize; first += 4)
        MonitorCycle::TextNumber(reply, first, first + 3);
    return 0;
}

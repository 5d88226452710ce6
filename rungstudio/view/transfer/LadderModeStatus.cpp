/*
 * Runs two exchanges over one request buffer: the system read first, and the mode read only once
 * the first reply shows '0' at the edit mode position.
 */
#include "view/transfer/LadderModeStatus.h"

#include "view/transfer/OnlineDialogs.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFrame.h"

#include "rungstudio_transfer_ids.h"

namespace {
// Where the system read's reply holds the edit mode; '0' is ladder mode.
const int kEditModePos = 8;
} // namespace

bool ReadStatusInLadderMode(BYTE* system, BYTE* status)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemRead(request);
    if (!CRelayProtocol::Exchange(request, LADDER_CMD_SYSTEM_READ, system))
        return false;
    // system is already filled here, but status stays untouched on this way out.
    if (system[kEditModePos] != '0') {
        ShowOnlineMessage(IDS_LADDER_NOT_LADDER_MODE);
        return false;
    }
    CRelayProtocol::BuildReadMode(request);
    return CRelayProtocol::Exchange(request, LADDER_CMD_READ_MODE, status) != 0;
}

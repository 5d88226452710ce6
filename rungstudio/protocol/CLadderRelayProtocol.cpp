#include "protocol/CLadderRelayProtocol.h"

#include "link/CRelayTransaction.h"
#include "protocol/CLadderReplyRules.h"
#include "protocol/LadderCommandTable.h"

#include "rungstudio_ids.h"
#include "rungstudio_link_ids.h"

namespace {

// Error texts 9 and 10 share the text of a station or brand that does not
// match.
constexpr RelayTextIds kLadderTexts = {
    IDS_LADDER_RELAY_ERROR_1, IDS_LADDER_ID_ERROR, IDS_LADDER_ID_ERROR,
    IDS_LADDER_MONITOR_ERROR, IDS_LADDER_REPLACE_STATION,
};

} // namespace

void CLadderRelayProtocol::UseLadderProtocol()
{
    CRelayCommandTable::Use(LadderCommandTable());
    CRelayProtocol::UseTexts(kLadderTexts);
    CRelayTransaction::UseRules(&CLadderReplyRules::Instance());
}

void CLadderRelayProtocol::BuildErrorRead(BYTE* frame)
{
    BuildRequest(frame, "ER", LADDER_CMD_ERROR_READ);
}

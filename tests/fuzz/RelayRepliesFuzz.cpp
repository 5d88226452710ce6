// The relay reply decoders both editors share: the frame checks, the status,
// station and firmware decoders, the clock reply and the settings reply.
// The first input byte picks the command whose reply length the checks
// expect; with its top bit set the reply is given a correct checksum and ETX
// at that length, so the decoders behind the checks are reached. The rest is
// the reply as received, in the zeroed buffer the exchange reads into.
#include "support/FuzzSupport.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"
#include "protocol/RelayReply.h"

#include <algorithm>
#include <cstring>

namespace {

bool ClockInRange()
{
    return g_nRtcHour >= 0 && g_nRtcHour <= 23 && g_nRtcMinute >= 0 && g_nRtcMinute <= 59
           && g_nRtcSecond >= 0 && g_nRtcSecond <= 59 && g_nRtcYear >= 0 && g_nRtcYear <= 99
           && g_nRtcMonth >= 1 && g_nRtcMonth <= 12 && g_nRtcDay >= 1 && g_nRtcDay <= 31;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int command = (data[0] & 0x7F) % CRelayCommandTable::BlockDiagram().Count();
    const int replyLength = CRelayCommandTable::ReplyLength(command);
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    const int length = int(std::min(size - 1, sizeof reply));
    std::memcpy(reply, data + 1, size_t(length));
    if ((data[0] & 0x80) && replyLength > 0 && replyLength <= int(sizeof reply))
        CRelayProtocol::FinishFrame(reply, replyLength);

    CRelayReply::IsAccepted(reply, length, replyLength, "MR");
    if (CRelayReply::IsRefusal(reply, length))
        CRelayReply::ErrorCode(reply, length);
    CRelayStatus status;
    CRelayReply::DecodeStatus(reply, length, status);
    int station = 0;
    if (CRelayReply::DecodeStationId(reply, length, station))
        fuzz::Expect(station >= 0 && station <= 99, "a station number has two digits");
    CRelayFirmwareVersion version;
    CRelayReply::DecodeFirmwareVersion(reply, length, version);

    CRelayProtocol::StoreClockReply(reply, length);
    fuzz::Expect(ClockInRange(), "the clock keeps values a clock can have");
    int settings[CRelayProtocol::kSystemSettingCount] = {};
    CRelayProtocol::StoreSystemSettingsN(reply, length, settings);
    return 0;
}

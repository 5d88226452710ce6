#pragma once
// What the menu pages' relay exchanges share: one checked exchange with a
// cleared reply, the reply's digits, and the linked relay's firmware.
#include "view/CQM5LADDERView.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/HexDigits.h"
#include "protocol/RelayFirmwareVersion.h"
#include "protocol/RelayFrame.h"

#include <algorithm>

namespace PanelExchange {

inline constexpr int kReplyLength = RELAY_FRAME_BUFFER_SIZE;

// True when the relay accepted the request; a refusal or a silent relay
// has been reported by the exchange.
inline bool Accepted(const BYTE* request, int command, BYTE* reply)
{
    std::fill(reply, reply + kReplyLength, BYTE(0));
    return CRelayProtocol::Exchange(request, command, reply) != FALSE;
}

// A reply byte as a decimal digit.
inline int DigitAt(const BYTE* reply, int pos)
{
    return reply[pos] - '0';
}

// A reply byte as a setting's hexadecimal digit ('0' and other characters
// count 0).
inline int HexAt(const BYTE* reply, int pos)
{
    return HexCharValue(char(reply[pos]));
}

// The version text the relay gave; the version number where none did.
inline CRelayFirmwareVersion LinkedFirmware(const CQM5LADDERView& v)
{
    CRelayFirmwareVersion version = CRelayFirmwareVersion::FromFloat(v.m_fFirmwareVersion);
    CRelayFirmwareVersion::FromText(v.m_strFirmware, version);
    return version;
}

} // namespace PanelExchange

#pragma once
// What the relay's "MR" status reply tells.
#include "protocol/RelayFirmwareVersion.h"
#include "core/Types.h"

struct CRelayStatus {
    BOOL m_bRunning = FALSE;
    CRelayFirmwareVersion m_Firmware;
    BYTE m_byModelCode = 0;
    BOOL m_bPasswordSet = FALSE;
    char m_chBrand = 0; // the relay's own brand character
};

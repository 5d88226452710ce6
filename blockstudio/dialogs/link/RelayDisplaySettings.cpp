/*
 * Fits the language code to the relay's firmware and brand, and sends the display values in one
 * frame.
 */
#include "dialogs/link/RelayDisplaySettings.h"

#include "view/CTamblePCView.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFirmwareVersion.h"

namespace {
const float kLanguageEightFrom = 3.2f;
const int kLanguageEight = 8;
const double kValuesFrameAbove = 3.099;
} // namespace

int RelayLanguageCode(int language, float firmware, const CString& brandWord)
{
    const BOOL alternate = brandWord == CRelayProtocol::kAlternateBrandWord;
    // Firmware 3.1 without the alternate brand word gets 0 for language 8; with that word it gets
    // 8.
    return firmware < kLanguageEightFrom && !alternate && language == kLanguageEight ? 0 : language;
}

BOOL SendDisplayValues(const CTamblePCView& view, int language)
{
    // Older firmware is sent nothing, and TRUE lets the callers carry on as after a successful
    // exchange.
    if (!CRelayFirmwareVersion::FromFloat(view.m_fFirmwareVersion).IsAbove(kValuesFrameAbove))
        return TRUE;
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemWriteValues(request, 'U', RelayLanguageCode(language, view.m_fFirmwareVersion,
                                                                           view.m_strBrandWord),
                                           view.m_nPanelLanguageExtra, 0, view.m_nMarkerScan, 0, 0);
    return CRelayProtocol::Exchange(request, RELAY_CMD_SYSTEM_WRITE_VALUES, reply);
}

/*
 * Maps a language to the code sent to the relay and sends the display values frame. The frame
 * builder gets its language through the same mapping, together with the values the view holds.
 */
#include "dialogs/link/RelayDisplaySettings.h"

#include "dialogs/link/CRelayDisplayView.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/RelayFirmwareVersion.h"
#include "protocol/RelayFrameWriter.h"

namespace {
const float kLanguageEightFrom = 3.2f;
const int kLanguageEight = 8;
const double kValuesFrameAbove = 3.099;
} // namespace

int RelayLanguageCode(int language, float firmware, const CString& brandWord)
{
    const BOOL alternate = brandWord == CRelayProtocol::kAlternateBrandWord;
    // Language 8 at firmware 3.1 becomes 0, at 3.2 it stays 8, and with the alternate brand word
    // it stays 8 at either; other languages pass unchanged.
    return firmware < kLanguageEightFrom && !alternate && language == kLanguageEight ? 0 : language;
}

BOOL SendDisplayValues(const CRelayDisplayView& view, int language)
{
    const float firmware = view.GetFirmwareVersion();
    if (!CRelayFirmwareVersion::FromFloat(firmware).IsAbove(kValuesFrameAbove))
        return TRUE;
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemWriteValues(request, 'U', RelayLanguageCode(language, firmware, view.GetBrandWord()),
                                           view.GetCharacterSet(), view.GetEditionValue(), view.GetMarkerRange(), 0,
                                           0);
    return CRelayProtocol::Exchange(request, BuilderIndexes().nSystemWriteValues, reply);
}

// The relay's display settings, which Monitor and Read both take: the
// language digit and system flag 9 of the "SR" reply, and from firmware 3.1
// the language, LCD character set and marker scan of "SR" 'U'.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/PanelSetupSettings.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/HexDigits.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFirmwareVersion.h"

#include <cstring>

namespace {

enum : int {
    MODE_LANGUAGE_POS = 7,      // "SR": the display language, one digit
    MODE_FLAG9_POS = 9,         // "SR": the system setting the program keeps as flag 9
    SETTINGS_LANGUAGE_POS = 8,  // "SR" 'U': two digits each
    SETTINGS_CHARSET_POS = 10,
    SETTINGS_MARKER_SCAN_POS = 14,
};

// Where the program keeps the system setting of "SR" byte 9 among its
// panel setup values (the Set ID dialog edits it there).
constexpr double kDisplaySettingsAbove = 3.099;

} // namespace

BOOL CTamblePCView::ReadDisplaySettings(BYTE* settingsReply)
{
    std::memset(settingsReply, 0, RELAY_FRAME_BUFFER_SIZE);
    if (!CRelayFirmwareVersion::Above(m_fFirmwareVersion, kDisplaySettingsAbove))
        return TRUE;
    BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemReadArg(frame, 'U');
    return CRelayProtocol::Exchange(frame, RELAY_CMD_SYSTEM_READ_ARG, settingsReply);
}

void CTamblePCView::TakeDisplaySettings(const BYTE* modeReply, const BYTE* settingsReply)
{
    m_nPanelLanguage = CTamblePCView::HexCharValue(char(modeReply[MODE_LANGUAGE_POS]));
    m_nPanelSetup[SETUP_FLAG9] = modeReply[MODE_FLAG9_POS] - '0';
    if (settingsReply[0] == 0)
        return;
    m_nPanelLanguage = HexCharPairValue(settingsReply + SETTINGS_LANGUAGE_POS);
    m_nPanelLanguageExtra = HexCharPairValue(settingsReply + SETTINGS_CHARSET_POS);
    m_nPanelSetup[SETUP_MARKER_SCAN] = HexCharPairValue(settingsReply + SETTINGS_MARKER_SCAN_POS);
    Panel().BuildGlyphTable();
}

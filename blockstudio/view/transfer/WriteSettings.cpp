// The relay settings the Write command sends before the program.
#include "view/transfer/CWriteCommand.h"

#include "view/transfer/ExtensionFlags.h"

#include "dialogs/link/RelayDisplaySettings.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"

namespace {

constexpr int kLanguageEight = 8;
// The SWN settings (numbered from 1) that a relay changing from ladder
// mode must not receive as 0.
constexpr int kSettingsNotZero[] = { 12, 14, 15 };

} // namespace

// The display language the relay's firmware knows; with limitAbove8, the
// languages above 8 only from 3.1.
int CWriteCommand::LanguageDigit(bool limitAbove8)
{
    const WriteSettings& settings = m_Host.Settings();
    const float version = m_Host.GetFirmwareVersion();
    const int language = RelayLanguageCode(settings.panelLanguage, version, settings.brandWord);
    if (limitAbove8 && version < 3.1f && language > kLanguageEight)
        return 0;
    return language;
}

// firstRun: the settings go to a relay leaving ladder mode, and every frame
// must be taken; in the run after the clear the SW result is not tested.
BOOL CWriteCommand::WriteSystemSettings(bool firstRun)
{
    WriteSettings& settings = m_Host.Settings();
    const float version = m_Host.GetFirmwareVersion();
    CRelayProtocol::BuildSystemWrite(m_Frame, LanguageDigit(true), settings.systemFlag9,
                                     settings.systemFlag10, settings.systemFlag11,
                                     settings.counterRetain);
    if (!Exchange(RELAY_CMD_SYSTEM_WRITE) && firstRun)
        return FALSE;
    if (version > 3.099f) {
        CRelayProtocol::BuildSystemWriteValues(m_Frame, 'U', LanguageDigit(false), settings.lcdCharSet,
                                               16 * settings.editionFlag, settings.markerScan, 0, 0);
        if (!Exchange(RELAY_CMD_SYSTEM_WRITE_VALUES))
            return FALSE;
    }
    if (version <= 2.5f)
        return TRUE;
    const int* swm = settings.swm;
    CRelayProtocol::BuildSystemWriteM(m_Frame, swm[0], swm[1], swm[2], swm[3], swm[4], swm[5]);
    if (!Exchange(RELAY_CMD_SYSTEM_WRITE_M))
        return FALSE;
    if (firstRun) {
        for (const int number : kSettingsNotZero) {
            int& value = settings.systemSetting[number - 1];
            value = value == 0 ? 1 : value;
        }
    }
    CRelayProtocol::BuildSystemWriteN(m_Frame, settings.systemSetting);
    return Exchange(RELAY_CMD_SYSTEM_WRITE_N);
}

// The relay's answer is not tested.
void CWriteCommand::WriteExtensionSettings()
{
    WriteSettings& settings = m_Host.Settings();
    settings.xFlags = ExtensionFlagsValue(m_Host.GetFirmwareText(), settings.extensionFlag,
                                          settings.keysAsInputs);
    CRelayProtocol::BuildXWrite(m_Frame, settings.extensionUnits, settings.xFlags);
    Exchange(RELAY_CMD_X_WRITE);
}

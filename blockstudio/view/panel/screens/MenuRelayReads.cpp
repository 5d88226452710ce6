// What the setup and analog setting pages read from a linked relay before
// they open. Each request stands alone: a failed exchange (reported by the
// exchange itself) or a reply with a bad field keeps what the program had,
// and the reads go on.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "diagram/PanelSetupSettings.h"
#include "document/CTamblePCDoc.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFirmwareVersion.h"
#include "protocol/RelayReply.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

const double kDisplayValuesAbove = 3.7;   // relays above it keep the 'U' settings
const double kEightChannelsAbove = 1.6;   // relays above it have eight analog channels
const int kOldChannels = 4;
const int kChannels = 8;
const int kMarkerScanValue = 3;           // the fourth of the 'U' values
enum : int {
    AR_GAIN_POS = 7,     // three decimal digits
    AR_SIGN_POS = 10,    // '+' or '-'
    AR_OFFSET_POS = 11,  // two decimal digits
};

struct AnalogSetting {
    int gain = 0;
    int offset = 0;
    int plus = 0;
};

// An accepted "AR" reply whose every field is what it must be.
bool DecodeAnalogSetting(const BYTE* reply, AnalogSetting& setting)
{
    if (!CRelayReply::IsAccepted(reply, RELAY_FRAME_BUFFER_SIZE,
                                 CRelayCommandTable::ReplyLength(RELAY_CMD_ANALOG_READ), "AR"))
        return false;
    const int hundreds = CRelayReply::DecimalDigitValue(reply[AR_GAIN_POS]);
    const int tensAndUnits = CRelayReply::TwoDigitValue(reply, AR_GAIN_POS + 1);
    const int offset = CRelayReply::TwoDigitValue(reply, AR_OFFSET_POS);
    const BYTE sign = reply[AR_SIGN_POS];
    if (hundreds < 0 || tensAndUnits < 0 || offset < 0 || (sign != '+' && sign != '-'))
        return false;
    setting.gain = hundreds * 100 + tensAndUnits;
    setting.plus = sign == '+';
    setting.offset = setting.plus ? offset : -offset;
    return true;
}

// One read: the request built into a cleared frame, the reply exchanged
// into a cleared buffer.
bool Read(const std::function<void(BYTE*)>& build, int commandIndex, BYTE* reply)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    build(request);
    std::fill(reply, reply + RELAY_FRAME_BUFFER_SIZE, BYTE(0));
    return CRelayProtocol::Exchange(request, commandIndex, reply) != FALSE;
}

} // namespace

void CBlockRelayPanel::ReadPanelSystemSettings()
{
    BYTE reply[RELAY_FRAME_BUFFER_SIZE];
    int* setup = m_program.m_nPanelSetup;
    int station = 0;
    if (Read(&CRelayProtocol::BuildReadId, RELAY_CMD_READ_ID, reply)
        && CRelayReply::DecodeStationId(reply, RELAY_FRAME_BUFFER_SIZE, station) && m_host.GetDocument())
        m_host.GetDocument()->m_nStationId = station;
    CRelaySystemFlags flags;
    if (Read(&CRelayProtocol::BuildSystemRead, RELAY_CMD_SYSTEM_READ, reply)
        && CRelayReply::DecodeSystemFlags(reply, RELAY_FRAME_BUFFER_SIZE, flags)) {
        setup[SETUP_FLAG9] = flags.m_anFlag[0];
        setup[SETUP_FLAG10] = flags.m_anFlag[1];
        setup[SETUP_FLAG11] = flags.m_anFlag[2];
        setup[SETUP_COUNTER_RETAIN] = flags.m_anFlag[3];
    }
    CRelaySystemValues values;
    if (Read(&CRelayProtocol::BuildSystemReadM, RELAY_CMD_SYSTEM_READ_M, reply)
        && CRelayReply::DecodeSystemValues(reply, RELAY_FRAME_BUFFER_SIZE, values)) {
        int* system = m_program.m_SysSettings.m_nValues;
        for (int k = 0; k < 4; ++k)
            system[k] = values.m_anDigit[k];
        system[4] = values.m_nTwoDigits;
        system[SWM_SIGNED_VALUES] = values.m_nLast;
    }
    CRelayExtension extension;
    if (Read(&CRelayProtocol::BuildXRead, RELAY_CMD_X_READ, reply)
        && CRelayReply::DecodeExtension(reply, RELAY_FRAME_BUFFER_SIZE, extension)) {
        setup[SETUP_EXTENSION_UNITS] = extension.m_nUnits;
        setup[SETUP_EXTENSION_FLAGS] = extension.m_nFlags;
        setup[SETUP_EXTENSION_FLAG] = extension.m_nFlags % 2;
        setup[SETUP_KEYS_AS_INPUTS] = extension.m_nFlags / 2;
    }
    if (!CRelayFirmwareVersion::Above(m_host.FirmwareVersion(), kDisplayValuesAbove))
        return;
    CRelayDisplayValues display;
    const auto buildDisplayRead = [](BYTE* frame) { CRelayProtocol::BuildSystemReadArg(frame, 'U'); };
    if (Read(buildDisplayRead, RELAY_CMD_SYSTEM_READ_ARG, reply)
        && CRelayReply::DecodeDisplayValues(reply, RELAY_FRAME_BUFFER_SIZE, display))
        setup[SETUP_MARKER_SCAN] = display.m_anValue[kMarkerScanValue];
}

void CBlockRelayPanel::ReadPanelAnalogSettings()
{
    const int channels = std::atof(m_host.FirmwareText()) > kEightChannelsAbove ? kChannels : kOldChannels;
    BYTE reply[RELAY_FRAME_BUFFER_SIZE];
    for (int channel = 1; channel <= channels; ++channel) {
        const auto build = [channel](BYTE* frame) { CRelayProtocol::BuildAnalogRead(frame, channel); };
        AnalogSetting setting;
        if (!Read(build, RELAY_CMD_ANALOG_READ, reply) || !DecodeAnalogSetting(reply, setting))
            continue;
        const int k = channel - 1;
        m_program.m_nAnalogGain[k] = setting.gain;
        m_program.m_nAnalogSign[k] = setting.plus;
        m_program.m_nAnalogOffset[k] = setting.offset;
    }
}

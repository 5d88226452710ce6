// OK on the setup and analog setting pages: the edited values are stored
// and, while a relay is linked, sent to it.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "diagram/PanelSetupSettings.h"
#include "document/CTamblePCDoc.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFirmwareVersion.h"
#include "protocol/RelayReply.h"
#include "view/transfer/ExtensionFlags.h"

#include <cstdlib>

namespace {

// Takes the digits edited on a setup or analog page into the program, redraws the page and, while
// a relay is linked, writes them to it. Both confirmations act only in the value editing state and
// leave it, so another OK without a new edit does nothing. For a setup page the relay's settings
// are read first; the cursor cell then picks the one request to send, and its other fields come
// from that read. The analog page needs no such read, because each of its requests carries a
// channel's whole gain, sign and offset.
const int kValueEditing = 10;
const double kDisplayValuesAbove = 3.7;   // relays above it keep the 'U' settings
const double kEightChannelsAbove = 1.6;   // relays above it have eight analog channels
const int kOldChannels = 4;
const int kChannels = 8;

// The relay's settings as read before a setting is written: every write
// sends back what the relay reported for the fields it does not change.
struct RelaySettingsRead {
    CRelaySystemFlags flags;
    CRelayExtension extension;
    CRelaySystemValues values;
    // Filled only when ReadRelaySettings is called with displayValues true; SendSetupSetting gets
    // the same flag and must not use these values without it.
    CRelayDisplayValues display;
};

// One read exchange and its checked reply; FALSE when either failed.
template <class Settings>
bool ReadSettings(BYTE* request, int commandIndex, BOOL (*decode)(const BYTE*, int, Settings&), Settings& settings)
{
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    return CRelayProtocol::Exchange(request, commandIndex, reply)
        && decode(reply, RELAY_FRAME_BUFFER_SIZE, settings);
}

// The reads that come before a setting is written, in the relay's order;
// the first that fails ends them (its error has been reported).
bool ReadRelaySettings(bool displayValues, RelaySettingsRead& read)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    // The reply to the id read is not decoded. The exchange only has to succeed before the other
    // reads go on.
    CRelayProtocol::BuildReadId(request);
    if (!CRelayProtocol::Exchange(request, RELAY_CMD_READ_ID, reply))
        return false;
    CRelayProtocol::BuildSystemRead(request);
    if (!ReadSettings(request, RELAY_CMD_SYSTEM_READ, &CRelayReply::DecodeSystemFlags, read.flags))
        return false;
    CRelayProtocol::BuildXRead(request);
    if (!ReadSettings(request, RELAY_CMD_X_READ, &CRelayReply::DecodeExtension, read.extension))
        return false;
    CRelayProtocol::BuildSystemReadM(request);
    if (!ReadSettings(request, RELAY_CMD_SYSTEM_READ_M, &CRelayReply::DecodeSystemValues, read.values))
        return false;
    // Older relays are done here. The result is still true, so their other settings can be
    // written.
    if (!displayValues)
        return true;
    CRelayProtocol::BuildSystemReadArg(request, 'U');
    return ReadSettings(request, RELAY_CMD_SYSTEM_READ_ARG, &CRelayReply::DecodeDisplayValues, read.display);
}

bool Send(const BYTE* request, int commandIndex)
{
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    return CRelayProtocol::Exchange(request, commandIndex, reply) != 0;
}

} // namespace

// Stores the edited page, then sends the one setting under the cursor. The digits must be stored
// before the send, because SendSetupSetting takes the new value from the program and not from the
// panel.
void CBlockRelayPanel::ConfirmSetupEdit()
{
    if (m_nPanelEditState != kValueEditing)
        return;
    CTamblePCDoc* document = m_host.GetDocument();
    if (document)
        document->SetModifiedFlag(TRUE);
    StoreSetupEditDigits();
    ShowSetupScreen();
    m_nPanelEditState = 0;
    // The redraw may have changed the cell under the blinking cursor. RedrawPanelPage later puts
    // the saved glyph back, so it has to be the new one, or the old digit would reappear.
    const int cursor = m_Panel.LcdCursor();
    if (cursor >= 0 && cursor < CPanelState::kBufferCells)
        m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(cursor);
    if (!m_program.m_bLinked)
        return;
    const bool displayValues = CRelayFirmwareVersion::Above(m_host.FirmwareVersion(), kDisplayValuesAbove);
    RelaySettingsRead read;
    // If a read fails nothing is written, since the fields to be sent back unchanged are not
    // known. The edited values stay in the program all the same.
    if (ReadRelaySettings(displayValues, read))
        SendSetupSetting(read.flags, read.extension, read.values, read.display, displayValues);
}

// Takes every field of the page, not just the one under the cursor. The cell numbers must match
// those ShowSetupScreen draws: a line has 16 cells, so 14, 30, 46 and 62 are the same column on
// lines one to four.
void CBlockRelayPanel::StoreSetupEditDigits()
{
    const auto digit = [this](int cell) { return m_Panel.HmiEditDigit(cell); };
    int* setup = m_program.m_nPanelSetup;
    switch (m_nPanelSetupPage) {
    case 1:
        // Station digits 0 and 7 give 7, and 1 and 2 give 12. Without a document there is nowhere
        // to keep the number.
        if (m_host.GetDocument())
            m_host.GetDocument()->m_nStationId = digit(13) * 10 + digit(14);
        setup[SETUP_FLAG10] = digit(30);
        setup[SETUP_FLAG11] = digit(46);
        setup[SETUP_FLAG9] = digit(62);
        break;
    case 2:
        setup[SETUP_EXTENSION_UNITS] = digit(14);
        setup[SETUP_EXTENSION_FLAG] = digit(30);
        setup[SETUP_COUNTER_RETAIN] = digit(46);
        setup[SETUP_KEYS_AS_INPUTS] = digit(62);
        break;
    default:
        m_program.m_SysSettings.m_nValues[SWM_SETTING_A] = digit(13);
        m_program.m_SysSettings.m_nValues[SWM_SETTING_B] = digit(14);
        m_program.m_SysSettings.m_nValues[SWM_SIGNED_VALUES] = digit(30);
        setup[SETUP_MARKER_SCAN] = digit(46);
        break;
    }
}

// Sends at most one request, chosen by page and cursor cell. The new value comes from the program
// and the fields beside it from the relay's own replies, so confirming one setting does not push
// the program's copies of the others onto the relay.
void CBlockRelayPanel::SendSetupSetting(const CRelaySystemFlags& flags, const CRelayExtension& extension,
                                     const CRelaySystemValues& values, const CRelayDisplayValues& display,
                                     bool displayValues)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    // In the order ReadPanelSystemSettings stores them: SETUP_FLAG9, SETUP_FLAG10, SETUP_FLAG11,
    // SETUP_COUNTER_RETAIN. In each system write exactly one of the four is replaced by the
    // program's value.
    const int* r = flags.m_anFlag;   // bytes 9 to 12
    const int language = flags.m_nLanguage;
    const int* setup = m_program.m_nPanelSetup;
    const int cursor = m_Panel.LcdCursor();
    const int* m = values.m_anDigit;
    switch (m_nPanelSetupPage) {
    case 1:
        if (cursor == 13 || cursor == 14) {
            const int station = m_host.GetDocument() ? m_host.GetDocument()->m_nStationId : 0;
            CRelayProtocol::BuildWriteId(request, station);
            // The program's current station number follows only after the relay has accepted the
            // write; after a failed exchange the old number stays in use.
            if (Send(request, RELAY_CMD_WRITE_ID))
                g_nStationNumber = station;
            return;
        }
        if (cursor == 30)
            CRelayProtocol::BuildSystemWrite(request, language, r[0], setup[SETUP_FLAG10], r[2], r[3]);
        else if (cursor == 46)
            CRelayProtocol::BuildSystemWrite(request, language, r[0], r[1], setup[SETUP_FLAG11], r[3]);
        else if (cursor == 62)
            CRelayProtocol::BuildSystemWrite(request, language, setup[SETUP_FLAG9], r[1], r[2], r[3]);
        else
            return;
        Send(request, RELAY_CMD_SYSTEM_WRITE);
        return;
    case 2: {
        // The two settings travel as one combined value, so it is worked out again from both
        // before any write. `setup` points at this same array, so the extension write below sees
        // the new value.
        m_program.m_nPanelSetup[SETUP_EXTENSION_FLAGS] =
            ExtensionFlagsValue(m_host.FirmwareText(), setup[SETUP_EXTENSION_FLAG], setup[SETUP_KEYS_AS_INPUTS]);
        if (cursor == 14 || cursor == 30 || cursor == 62) {
            // Only an edit of the unit count sends the program's count; an edit of either flag
            // sends back the count the relay reported.
            const int units = cursor == 14 ? setup[SETUP_EXTENSION_UNITS] : extension.m_nUnits;
            CRelayProtocol::BuildXWrite(request, units, setup[SETUP_EXTENSION_FLAGS]);
            Send(request, RELAY_CMD_X_WRITE);
        } else if (cursor == 46) {
            CRelayProtocol::BuildSystemWrite(request, language, r[0], r[1], r[2], setup[SETUP_COUNTER_RETAIN]);
            Send(request, RELAY_CMD_SYSTEM_WRITE);
        }
        return;
    }
    default: {
        const int* system = m_program.m_SysSettings.m_nValues;
        if (cursor == 46) {
            // For these relays the display values were not read, so there is nothing to send back
            // in the other fields. The setting is kept in the program only.
            if (!displayValues)
                return;
            const int* u = display.m_anValue;
            // The fourth value is the marker scan setting, the same place ReadPanelSystemSettings
            // reads it from. The third goes back with its low hex digit cleared: 43 (0x2B) becomes
            // 43 / 16 * 16 = 32 (0x20).
            CRelayProtocol::BuildSystemWriteValues(request, 'U', u[0], u[1], u[2] / 16 * 16,
                                                   setup[SETUP_MARKER_SCAN], 0, 0);
            Send(request, RELAY_CMD_SYSTEM_WRITE_VALUES);
            return;
        }
        // The two digits on the first line are sent together. Any other cursor cell that gets here
        // sends the signed-values setting and leaves both digits as the relay reported them.
        if (cursor == 13 || cursor == 14)
            CRelayProtocol::BuildSystemWriteM(request, system[SWM_SETTING_A], system[SWM_SETTING_B], m[2], m[3],
                                              values.m_nTwoDigits, values.m_nLast);
        else
            CRelayProtocol::BuildSystemWriteM(request, m[0], m[1], m[2], m[3], values.m_nTwoDigits,
                                              system[SWM_SIGNED_VALUES]);
        Send(request, RELAY_CMD_SYSTEM_WRITE_M);
        return;
    }
    }
}

// Stores both channels of the page before anything is sent, since SendAnalogSettings reads from
// the program. The editing state ends before the redraw, so the page is drawn from the stored
// values.
void CBlockRelayPanel::ConfirmAnalogEdit()
{
    if (m_nPanelEditState != kValueEditing)
        return;
    if (m_host.GetDocument())
        m_host.GetDocument()->SetModifiedFlag(TRUE);
    const int first = FirstAnalogSetChannel();
    for (int pair = 0; pair < 2; ++pair) {
        const int channel = first + pair;
        const int line = 32 * pair;
        const auto digit = [&](int cell) { return m_Panel.HmiEditDigit(line + cell); };
        // Digits 1, 0 and 5 give a gain of 105. For the second channel `line` is 32, so its gain
        // digits are cells 43 to 45.
        m_program.m_nAnalogGain[channel] = digit(11) * 100 + digit(12) * 10 + digit(13);
        const int offset = digit(28) * 10 + digit(29);
        // The sign is kept apart from the offset because a zero offset cannot carry a minus. A
        // sign digit of 0 with digits 1 and 2 stores sign 0 and offset -12.
        m_program.m_nAnalogSign[channel] = digit(27) != 0;
        m_program.m_nAnalogOffset[channel] = m_program.m_nAnalogSign[channel] ? offset : -offset;
    }
    if (m_program.m_bLinked)
        SendAnalogSettings();
    m_nPanelEditState = 0;
    ShowAnalogSetScreen();
    const int cursor = m_Panel.LcdCursor();
    if (cursor >= 0 && cursor < CPanelState::kBufferCells)
        m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(cursor);
}

// Sends every channel the relay has, not just the edited pair. The first failed exchange ends the
// loop with FALSE; channels sent before it keep their new values on the relay.
BOOL CBlockRelayPanel::SendAnalogSettings()
{
    // The comparison is strict: firmware text "1.6" gives four channels and "1.7" gives eight.
    // Text that does not start with a number counts as 0, so four.
    const bool eight = std::atof(m_host.FirmwareText()) > kEightChannelsAbove;
    const int channels = eight ? kChannels : kOldChannels;
    for (int i = 0; i < channels; ++i) {
        const int gain = m_program.m_nAnalogGain[i];
        // The sign has its own byte in the frame, so only the size goes into the offset digits:
        // -12 is sent as '-', '1', '2'.
        const int offset = std::abs(m_program.m_nAnalogOffset[i]);
        BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
        CRelayProtocol::BuildAnalogWrite(frame);
        // The channel comes first, counted from 1, which puts the gain one byte later than in the
        // read reply.
        frame[7] = BYTE(CRelayProtocol::NibbleToHex(i + 1));
        frame[8] = BYTE(CRelayProtocol::NibbleToHex(gain / 100 % 10));
        frame[9] = BYTE(CRelayProtocol::NibbleToHex(gain / 10 % 10));
        frame[10] = BYTE(CRelayProtocol::NibbleToHex(gain % 10));
        frame[11] = m_program.m_nAnalogSign[i] ? '+' : '-';
        frame[12] = BYTE(CRelayProtocol::NibbleToHex(offset / 10 % 10));
        frame[13] = BYTE(CRelayProtocol::NibbleToHex(offset % 10));
        // The frame is finished last, once all of its fields are in place.
        CRelayProtocol::FinishFrame(frame, CRelayCommandTable::RequestLength(RELAY_CMD_ANALOG_WRITE));
        if (!Send(frame, RELAY_CMD_ANALOG_WRITE))
            return FALSE;
    }
    return TRUE;
}

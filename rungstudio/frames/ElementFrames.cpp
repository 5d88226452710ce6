// The element frames: which kinds travel, under which letters and command
// indexes, and the records their field lists fill.
#include "frames/ElementFrames.h"

#include "frames/CFrameFieldIO.h"
#include "frames/ElementFieldLists.h"
#include "frames/LadderRequest.h"
#include "grid/CLadderGrid.h"
#include "operands/OperandKinds.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFirmwareVersion.h"

#include <cstring>

namespace {

// One row ties a kind to its frames: the lookup goes by nKind, and the same exchange function
// serves building the write and decoding the reply. A further kind needs a row here and a field
// list.
struct ElementFrameKind {
    int nKind;
    const char* pszLetters;     // after "FR"/"FW" or "GR"/"GW"
    int nLastNumber;            // elements 1 to this one travel
    int nReadIndex;
    int nWriteIndex;            // the long or stepped form where there are two
    void (*exchange)(CFrameFieldIO&, ElementFields&);
};

// AS and MD share command indexes and field list, so only their letters tell the two apart in a
// request.
const ElementFrameKind kElementFrameKinds[] = {
    {kKindTimer, "T", 31, LADDER_CMD_TIMER_READ, LADDER_CMD_TIMER_WRITE, ExchangeTimer},
    {kKindCounter, "C", 31, LADDER_CMD_COUNTER_READ, LADDER_CMD_COUNTER_WRITE, ExchangeCounter},
    {kKindCompare, "G", 31, LADDER_CMD_COMPARE_READ, LADDER_CMD_COMPARE_WRITE, ExchangeCompare},
    {kKindClock, "R", 31, LADDER_CMD_CLOCK_ELEMENT_READ, LADDER_CMD_CLOCK_ELEMENT_WRITE, ExchangeClock},
    {kKindHmi, "H", 31, LADDER_CMD_HMI_READ, LADDER_CMD_HMI_WRITE, ExchangeHmi},
    {kKindPwm, "P", 2, LADDER_CMD_PWM_READ, LADDER_CMD_PWM_WRITE, ExchangePwm},
    {kKindDataLink, "L", 8, LADDER_CMD_DATA_LINK_READ, LADDER_CMD_DATA_LINK_WRITE, ExchangeDataLink},
    {kKindShift, "S", 1, LADDER_CMD_SHIFT_READ, LADDER_CMD_SHIFT_WRITE, ExchangeShift},
    {kKindAddSub, "AS", 31, LADDER_CMD_ADD_MUL_READ, LADDER_CMD_ADD_MUL_WRITE, ExchangeAddSub},
    {kKindMulDiv, "MD", 31, LADDER_CMD_ADD_MUL_READ, LADDER_CMD_ADD_MUL_WRITE, ExchangeAddSub},
    {kKindPid, "PI", 15, LADDER_CMD_PID_READ, LADDER_CMD_PID_WRITE, ExchangePid},
    {kKindMux, "MX", 15, LADDER_CMD_MUX_READ, LADDER_CMD_MUX_WRITE, ExchangeMux},
    {kKindRamp, "AR", 15, LADDER_CMD_RAMP_READ, LADDER_CMD_RAMP_WRITE, ExchangeRamp},
    {kKindModbus, "MU", 15, LADDER_CMD_MODBUS_READ, LADDER_CMD_MODBUS_WRITE, ExchangeModbus},
};

// The relay lets its older firmware show no "W" or "O" fields.
constexpr double kLastFirmwareWithoutWordFields = 3.099;

// The gate for the three element functions below: nullptr stands for a kind without a row and for
// a number out of range alike. P with number 3 gives nullptr, since its last number is 2. A number
// that passes is at least 1, which the index number - 1 in FieldsOf relies on.
const ElementFrameKind* FrameKindOf(int kind, int number)
{
    for (const ElementFrameKind& entry : kElementFrameKinds) {
        if (entry.nKind == kind)
            return number >= 1 && number <= entry.nLastNumber ? &entry : nullptr;
    }
    return nullptr;
}

// The element's record and what its kind keeps beside it, for a number
// within the kind's frames.
ElementFields FieldsOf(CLadderGrid& grid, int kind, int number)
{
    // The pointers lead into the grid itself, so an exchange that reads changes the program in
    // place. The callers test pRecord for null before using it.
    ElementFields fields{grid.ElementRecord(kind, number), number, nullptr, nullptr};
    if (kind == kKindCounter)
        fields.pCounterExtra = &grid.m_CounterExtra[number - 1];
    if (kind == kKindHmi)
        fields.pScreen = grid.m_HmiScreens[number - 1];
    return fields;
}

// "FW" / "FR" and one letter: data from 10; "GW" / "GR" and two letters:
// data from 11. The element number follows the letters.
void StartElementRequest(BYTE* frame, const ElementFrameKind& entry, int number, bool writing)
{
    const bool twoLetters = std::strlen(entry.pszLetters) == 2;
    // Room for four letters and the terminator; the elements not named are zero, which the strcat
    // needs to find the end. Writing C gives "FWC", reading AS gives "GRAS".
    char letters[5] = {twoLetters ? 'G' : 'F', writing ? 'W' : 'R'};
    std::strcat(letters, entry.pszLetters);
    PutHexNumber(frame, StartLadderRequest(frame, letters), number);
}

// The C record of mode 8 and a P record that is not stepped travel in
// their other form.
int WriteIndexOf(const ElementFrameKind& entry, const BYTE* record)
{
    // The mode is the high nibble of byte 1: 0x80 >> 4 is 8 and takes the long counter form. For
    // P, 0x10 keeps the stepped form of the table and any other high nibble takes the short one.
    if (entry.nKind == kKindCounter && (record[1] >> 4) == 8)
        return LADDER_CMD_COUNTER_WRITE_LONG;
    if (entry.nKind == kKindPwm && (record[1] >> 4) != 1)
        return LADDER_CMD_PWM_WRITE_SHORT;
    return entry.nWriteIndex;
}

// The analog data start one character earlier in the reply than in the request, so
// ExchangeAnalogInput is given the base position.
constexpr int kAnalogWriteDataPos = 8;
constexpr int kAnalogReplyDataPos = 7;

BYTE* AnalogInputRecord(CLadderGrid& grid, int channel)
{
    return channel >= 1 && channel <= kAnalogInputChannels ? grid.m_AnalogInTable.Record(channel) : nullptr;
}

} // namespace

// The refusals come before anything is put in the frame, so a 0 leaves it untouched. The grid is
// not const because an H write changes the stored screen.
int BuildElementWrite(BYTE* frame, CLadderGrid& grid, int kind, int number, float firmware)
{
    const ElementFrameKind* entry = FrameKindOf(kind, number);
    if (!entry)
        return 0;
    ElementFields fields = FieldsOf(grid, kind, number);
    if (!fields.pRecord)
        return 0;
    if (fields.pScreen)
        BlankHmiZeros(fields.pScreen);
    // The index must be settled before the exchange: its request length bounds the field list, and
    // fields beyond the chosen form are skipped.
    const int commandIndex = WriteIndexOf(*entry, fields.pRecord);
    StartElementRequest(frame, *entry, number, true);
    CFrameFieldIO io = CFrameFieldIO::Writing(frame, LadderRequestLength(commandIndex));
    entry->exchange(io, fields);
    // This has to follow the exchange, which would otherwise write the screen's fields over the
    // blanks. The limit 3.099 lies between 3.09 and 3.10, so float rounding of either version does
    // not tip the comparison.
    if (fields.pScreen && !CRelayFirmwareVersion::Above(firmware, kLastFirmwareWithoutWordFields))
        BlankOldFirmwareHmiFields(frame, fields.pScreen);
    FinishLadderRequest(frame, commandIndex);
    return commandIndex;
}

// Reading has one index per kind, whatever form the write takes, because the mode is known only
// from the reply.
int BuildElementRead(BYTE* frame, int kind, int number)
{
    const ElementFrameKind* entry = FrameKindOf(kind, number);
    if (!entry)
        return 0;
    StartElementRequest(frame, *entry, number, false);
    FinishLadderRequest(frame, entry->nReadIndex);
    return entry->nReadIndex;
}

// Kind and number must be those of the request that was answered, as the reply's own letters and
// number are not compared here. TRUE means the field list ran, even if a short reply filled only
// some fields.
BOOL DecodeElementReply(const BYTE* reply, int length, CLadderGrid& grid, int kind, int number)
{
    const ElementFrameKind* entry = FrameKindOf(kind, number);
    if (!entry)
        return FALSE;
    ElementFields fields = FieldsOf(grid, kind, number);
    if (!fields.pRecord)
        return FALSE;
    CFrameFieldIO io = CFrameFieldIO::Reading(reply, length);
    entry->exchange(io, fields);
    return TRUE;
}

int BuildAnalogInputWrite(BYTE* frame, CLadderGrid& grid, int channel)
{
    BYTE* record = AnalogInputRecord(grid, channel);
    if (!record)
        return 0;
    const int numberPos = StartLadderRequest(frame, "AW");
    // One hexadecimal digit is enough for channels 1 to 8, unlike the two-digit element numbers.
    frame[numberPos] = BYTE(CRelayProtocol::NibbleToHex(channel));
    CFrameFieldIO io = CFrameFieldIO::Writing(frame, LadderRequestLength(LADDER_CMD_ANALOG_IN_WRITE));
    ExchangeAnalogInput(io, record, kAnalogWriteDataPos);
    FinishLadderRequest(frame, LADDER_CMD_ANALOG_IN_WRITE);
    return LADDER_CMD_ANALOG_IN_WRITE;
}

int BuildAnalogInputRead(BYTE* frame, int channel)
{
    // The range is tested here because a read has no grid and so does not go through
    // AnalogInputRecord.
    if (channel < 1 || channel > kAnalogInputChannels)
        return 0;
    const int numberPos = StartLadderRequest(frame, "AR");
    frame[numberPos] = BYTE(CRelayProtocol::NibbleToHex(channel));
    FinishLadderRequest(frame, LADDER_CMD_ANALOG_READ);
    return LADDER_CMD_ANALOG_READ;
}

BOOL DecodeAnalogInputReply(const BYTE* reply, int length, CLadderGrid& grid, int channel)
{
    BYTE* record = AnalogInputRecord(grid, channel);
    if (!record)
        return FALSE;
    CFrameFieldIO io = CFrameFieldIO::Reading(reply, length);
    ExchangeAnalogInput(io, record, kAnalogReplyDataPos);
    return TRUE;
}

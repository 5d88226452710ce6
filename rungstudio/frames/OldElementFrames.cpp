// The older element frames: which kinds travel, under which command
// indexes and at which lengths.
#include "frames/OldElementFrames.h"

#include "frames/CFrameFieldIO.h"
#include "frames/LadderRequest.h"
#include "frames/OldElementFieldLists.h"
#include "grid/CLadderGrid.h"
#include "operands/OperandKinds.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"

namespace {

// One row ties a kind to its command indexes and to the one function that both writes and reads
// its fields. The write length stands here because writes are finished at it, while reads take
// theirs from the ladder's table.
struct OldFrameKind {
    int nKind;
    char chLetter;
    int nLastNumber;
    int nReadIndex;
    int nWriteIndex;
    int nWriteLength;   // the bytes the write sends
    void (*exchange)(CFrameFieldIO&, ElementFields&);
};

// Each write length is the position after the kind's last field plus 3 for checksum and ETX: a
// timer's value fills 16 to 20, so 21 + 3 = 24.
const OldFrameKind kOldFrameKinds[] = {
    {kKindTimer, 'T', kOldElementCount, LADDER_CMD_TIMER_READ_OLD, LADDER_CMD_TIMER_WRITE_OLD, 24, ExchangeOldTimer},
    {kKindCounter, 'C', kOldElementCount, LADDER_CMD_COUNTER_READ_OLD, LADDER_CMD_COUNTER_WRITE_OLD, 26,
     ExchangeOldCounter},
    {kKindCompare, 'G', kOldElementCount, LADDER_CMD_COMPARE_READ_OLD, LADDER_CMD_COMPARE_WRITE_OLD, 24,
     ExchangeOldCompare},
    {kKindClock, 'R', kOldElementCount, LADDER_CMD_CLOCK_ELEMENT_READ_OLD, LADDER_CMD_CLOCK_ELEMENT_WRITE, 24,
     ExchangeOldClock},
    {kKindHmi, 'H', kOldElementCount, LADDER_CMD_HMI_READ_OLD, LADDER_CMD_HMI_WRITE, 62, ExchangeOldHmi},
    {kKindPwm, 'P', 1, LADDER_CMD_PWM_READ_OLD, LADDER_CMD_PWM_WRITE, 103, ExchangeOldPwm},
    {kKindDataLink, 'L', 8, LADDER_CMD_DATA_LINK_READ_OLD, LADDER_CMD_DATA_LINK_WRITE, 20, ExchangeOldDataLink},
};

// The long forms: a counter of mode 8, a clock of mode 3.
constexpr int kLongCounterLength = 37;
constexpr int kDateClockLength = 26;

const OldFrameKind* OldFrameKindOf(int kind, int number)
{
    for (const OldFrameKind& entry : kOldFrameKinds) {
        // A kind has one row, so a number out of range ends the search here. This check also keeps
        // the screen index in OldFieldsOf from going below 0.
        if (entry.nKind == kind)
            return number >= 1 && number <= entry.nLastNumber ? &entry : nullptr;
    }
    return nullptr;
}

// The record may come back null, which callers test before use. The screen stays null for all
// kinds but HMI, and the write relies on that to decide on blanking.
ElementFields OldFieldsOf(CLadderGrid& grid, int kind, int number)
{
    ElementFields fields{grid.ElementRecord(kind, number), number, nullptr, nullptr};
    if (kind == kKindHmi)
        fields.pScreen = grid.m_HmiScreens[number - 1];
    return fields;
}

void StartOldElementRequest(BYTE* frame, const OldFrameKind& entry, int number, bool writing)
{
    const char letters[4] = {'F', writing ? 'W' : 'R', entry.chLetter, 0};
    // The inner call runs first and returns the position after the three letters, so the number
    // lands right behind them: 15 becomes "0F".
    PutHexNumber(frame, StartLadderRequest(frame, letters), number);
}

// The record's mode picks the form: a counter whose byte 1 is 0x83 has mode 8 and takes 37 bytes,
// one with 0x73 the row's 26.
OldElementRequest WriteFormOf(const OldFrameKind& entry, const BYTE* record)
{
    if (entry.nKind == kKindCounter && RecordMode(record) == kLongCounterMode)
        return {LADDER_CMD_COUNTER_WRITE_LONG, kLongCounterLength};
    if (entry.nKind == kKindClock && RecordMode(record) == kDateClockMode)
        return {LADDER_CMD_CLOCK_ELEMENT_WRITE_LONG, kDateClockLength};
    return {entry.nWriteIndex, entry.nWriteLength};
}

} // namespace

OldElementRequest BuildOldElementWrite(BYTE* frame, CLadderGrid& grid, int kind, int number)
{
    const OldFrameKind* entry = OldFrameKindOf(kind, number);
    if (!entry)
        return {};
    ElementFields fields = OldFieldsOf(grid, kind, number);
    if (!fields.pRecord)
        return {};
    if (fields.pScreen)
        BlankOldHmiPlainZeros(fields.pScreen);
    // Settled before any field is written, because the field writer, the frame's end and the
    // caller all use this same length.
    const OldElementRequest request = WriteFormOf(*entry, fields.pRecord);
    StartOldElementRequest(frame, *entry, number, true);
    CFrameFieldIO io = CFrameFieldIO::Writing(frame, request.nLength);
    entry->exchange(io, fields);
    CRelayProtocol::FinishFrame(frame, request.nLength);
    return request;
}

int BuildOldElementRead(BYTE* frame, int kind, int number)
{
    const OldFrameKind* entry = OldFrameKindOf(kind, number);
    if (!entry)
        return 0;
    StartOldElementRequest(frame, *entry, number, false);
    FinishLadderRequest(frame, entry->nReadIndex);
    return entry->nReadIndex;
}

BOOL DecodeOldElementReply(const BYTE* reply, int length, CLadderGrid& grid, int kind, int number)
{
    const OldFrameKind* entry = OldFrameKindOf(kind, number);
    if (!entry)
        return FALSE;
    ElementFields fields = OldFieldsOf(grid, kind, number);
    if (!fields.pRecord)
        return FALSE;
    CFrameFieldIO io = CFrameFieldIO::Reading(reply, length);
    entry->exchange(io, fields);
    // TRUE says that the element has frames and a record, not that every field was read from the
    // reply.
    return TRUE;
}

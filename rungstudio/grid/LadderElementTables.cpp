// The parameter tables of the function elements and their default records.
#include "grid/CLadderGrid.h"
#include "grid/PwmRecord.h"
#include "operands/OperandKinds.h"

#include <cstring>

namespace {

// Together these spell the "Lo" contact in the default lists below.
const BYTE L = 'L';
const BYTE o = 'o';

} // namespace

// Gives the number of the model's first analog input: codes 8 to 11 and 24 to 27 start at 5, all
// others at 1.
int CLadderGrid::CompareInputBase(int modelCode)
{
    const bool analogFromFive = (modelCode >= 8 && modelCode <= 11) || (modelCode >= 24 && modelCode <= 27);
    return analogFromFive ? 5 : 1;
}

// Needs m_byModelCode set beforehand. Each list starts at byte 1, as SetDefaults writes byte 0
// itself: record 3 begins with 0x83. Bytes beyond a list keep their old contents, so on a grid
// already in use only the listed bytes are reset.
void CLadderGrid::InitElementTables()
{
    m_CounterTable.Clear();
    // The extra bytes lie outside the counter records, so SetDefaults would not reach them.
    std::memset(m_CounterExtra, 0, sizeof m_CounterExtra);

    m_TimerTable.SetDefaults({0x11, 0, 0, L, o, 0, 0, 0, 0});
    // 0x10 is mode 1 in the high nibble with no high-speed input; the two "Lo" pairs are the
    // direction and reset contacts, and the preset is 0.
    m_CounterTable.SetDefaults({0x10, 0, 0, L, o, L, o, 0, 0});
    SetCompareDefaults();
    m_RtcTable.SetDefaults({0x10, 7, 7, 0, 0, 0, 0, 0, 0});
    m_HmiTable.SetDefaults({0x20, 0, 0, 0, 0, 0, 0, 0, 0});
    m_LinkTable.SetDefaults({0x11, 'I', 1, 1, 0, 0, 0, 0, 0});
    m_AnalogInTable.SetDefaults({0, 0x10, 0, 0, 0, 0, 0, 0, 0});
    m_ModbusTable.SetDefaults({0x10, 0, 0, 1, 0x80, 1, 0, 0, 1});

    m_AddSubTable.SetDefaults({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    m_MulDivTable.SetDefaults({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0});
    m_MuxTable.SetDefaults({0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L, o, L, o});
    m_RampTable.SetDefaults({0x10, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0,
                             0x10, 0, 1, 0, 0, 0, 0, L, o, L, o, 0, 0});
    m_PidTable.SetDefaults({0x10, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0});
    SetPwmDefaults();
    m_ShiftRecord.SetDefaults({1, 'Q', 1, L, o});
    m_DataRegTable.SetDefaults({0, 0, 0, 0, 0, 0, 0, 0, 0});
    m_AnalogOutTable.SetDefaults({0, 0, 0, 0, 0, 0, 0, 0, 0});
}

// The comparators' two analog inputs default to the model's first two.
void CLadderGrid::SetCompareDefaults()
{
    const BYTE first = BYTE(CompareInputBase(m_byModelCode));
    // The inputs land in bytes 4 and 5: model code 8 gives 5 and 6, model code 0 gives 1 and 2.
    m_CompareTable.SetDefaults({0x12, 0, 0, first, BYTE(first + 1), 0xF3, 0xF3, 0, 0});
}

// A PWM block: its mode, eight channels of two values, the contacts that
// choose the channel.
void CLadderGrid::SetPwmDefaults()
{
    for (int number = 1; number <= m_PwmTable.kRecordCount; ++number) {
        // The empty list writes just the number byte; the parameters are left to ResetPwmRecord.
        m_PwmTable.SetRecordDefaults(number, {});
        ResetPwmRecord(m_PwmTable.Record(number));
    }
}

// Returns a pointer into the live table, so writing through it changes the program. Callers must
// check for nullptr, which comes back for a number outside the table as well as for a kind without
// a case.
BYTE* CLadderGrid::ElementRecord(int kind, int number)
{
    switch (kind) {
    case kKindTimer: return m_TimerTable.Record(number);
    case kKindCounter: return m_CounterTable.Record(number);
    case kKindClock: return m_RtcTable.Record(number);
    case kKindCompare: return m_CompareTable.Record(number);
    case kKindHmi: return m_HmiTable.Record(number);
    case kKindPwm: return m_PwmTable.Record(number);
    case kKindDataLink: return m_LinkTable.Record(number);
    case kKindAddSub: return m_AddSubTable.Record(number);
    case kKindMulDiv: return m_MulDivTable.Record(number);
    case kKindPid: return m_PidTable.Record(number);
    case kKindMux: return m_MuxTable.Record(number);
    case kKindRamp: return m_RampTable.Record(number);
    case kKindAnalogOut: return m_AnalogOutTable.Record(number);
    case kKindDataReg: return m_DataRegTable.Record(number);
    case kKindShift: return m_ShiftRecord.Record(number);
    case kKindModbus: return m_ModbusTable.Record(number);
    }
    // kKindAnalogIn also ends here; its records are reached through m_AnalogInTable directly.
    return nullptr;
}

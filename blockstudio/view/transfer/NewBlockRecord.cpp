// Block records of the logic blocks, timers, counters, clocks and
// comparators, and the choice of layout by block type.
#include "view/transfer/CNewBlockRecord.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "view/transfer/CRecordFields.h"
#include "view/transfer/ClockFields.h"
#include "view/transfer/LogicKindLetters.h"


namespace {

// Bytes 0-10: header, "DW" and the first four characters of the name.
void WriteRecordHead(const CItemBase& block, BYTE* record)
{
    CRelayProtocol::WriteFrameHeader(record);
    CRecordFields fields(record);
    fields.Text(5, 6, "DW");
    fields.Text(7, 10, block.m_strName);
}

// Byte 11 the class, byte 12 the kind letter and, but for the logic
// blocks, bytes 13-14 the block's register number.
void WriteKind(CRecordFields& fields, char recordClass, char kind, int number)
{
    fields.Char(11, recordClass);
    fields.Char(12, kind);
    fields.HexNumber(13, 14, number);
}

// Bytes 11-20 of the class-'1' records (timer, counter, clock,
// comparator): kind, register number, blanks, '0' and the mode digit.
void WriteClassOneHead(CRecordFields& fields, char kind, int number, int modeDigit)
{
    WriteKind(fields, '1', kind, number);
    fields.Blanks(15, 18);
    fields.Char(19, '0');
    fields.Hex(20, modeDigit);
}

// The mode digit the relay knows: the block's mode + 1, 0 for the last mode.
int ModeDigit(int mode, int lastDigit)
{
    // With a last digit of 7, mode 0 gives 1, mode 6 gives 7 and mode 7 gives 0. Callers compare
    // the returned digit, not the block's mode, when they choose a layout.
    return mode + 1 > lastDigit ? 0 : mode + 1;
}

int CompareModeDigit(int mode)
{
    // Modes 0-4 give 1-5, mode 5 gives 0, and modes from 6 on keep their number, so no two modes
    // share a digit.
    if (mode == 5)
        return 0;
    return mode >= 6 ? mode : mode + 1;
}

} // namespace

RecordIndexes CNewBlockRecord::Write(const CItemBase& block, BYTE* record)
{
    // The writer is chosen before anything is written, so a type without a record leaves the
    // buffer as it was. The empty result then makes BuildNewBlockRecord return 0 before it fills
    // slots or finishes the frame.
    RecordIndexes (*writer)(const CItemBase&, BYTE*) = nullptr;
    switch (block.m_nType) {
    case BlockType::TruthTable: writer = WriteTruthTable; break;
    case BlockType::Timer: writer = WriteTimer; break;
    case BlockType::Counter: writer = WriteCounter; break;
    case BlockType::Rtc: writer = WriteClock; break;
    case BlockType::AnalogCompare: writer = WriteCompare; break;
    case BlockType::AddSubtract:
    case BlockType::MulDiv: writer = WriteAddMul; break;
    case BlockType::Pid: writer = WritePid; break;
    case BlockType::Multiplexer: writer = WriteMux; break;
    case BlockType::Ramp: writer = WriteRamp; break;
    case BlockType::DataRegister: writer = WriteRegister; break;
    case BlockType::Modbus: writer = WriteModbus; break;
    default:
        if (LogicKindLetter(block.m_nType))
            writer = WriteLogic;
        break;
    }
    if (!writer)
        return {};
    // The head covers bytes 0-10 and the writers begin at byte 11, so neither overwrites the
    // other.
    WriteRecordHead(block, record);
    return writer(block, record);
}

RecordIndexes CNewBlockRecord::WriteLogic(const CItemBase& block, BYTE* record)
{
    CRecordFields fields(record);
    fields.Char(11, '0');
    fields.Char(12, LogicKindLetter(block.m_nType));
    // The input slots begin at 13, 17 and 21. The blanks cover the first two whole and the first
    // byte of the third; the bytes after that keep the '0' fill unless an operand is written
    // there.
    fields.Blanks(13, 21);
    return { RELAY_CMD_RECORD_LOGIC, RELAY_CMD_RECORD_LOGIC };
}

RecordIndexes CNewBlockRecord::WriteTruthTable(const CItemBase& block, BYTE* record)
{
    const auto& table = static_cast<const CBL&>(block);
    CRecordFields fields(record);
    fields.Char(11, '0');
    fields.Char(12, 'B');
    fields.Blanks(13, 21);
    // Bytes 25-28 are the slot of the fourth input, which the logic record does not have; the
    // table value follows directly after it.
    fields.Blanks(25, 28);
    fields.HexNumber(29, 32, table.m_nTable);
    return { RELAY_CMD_RECORD_TRUTH_TABLE, RELAY_CMD_RECORD_TRUTH_TABLE };
}

RecordIndexes CNewBlockRecord::WriteTimer(const CItemBase& block, BYTE* record)
{
    const auto& timer = static_cast<const CTimer&>(block);
    const int mode = ModeDigit(timer.m_nMode, 7);
    CRecordFields fields(record);
    WriteClassOneHead(fields, 'T', timer.m_nNumber, mode);
    fields.Hex(21, timer.m_nTimeBase1 + 1);
    const int first = PresetInUnits(timer.m_fPreset1, timer.m_nTimeBase1);
    // Digit 7 is block mode 6, the timer with two presets. Its fields start at 22 and 30, the same
    // bytes that TimerSlot gives as flags for the linked presets.
    if (mode == 7) {
        fields.Decimal(22, 26, first);
        fields.HexNumber(27, 28, timer.m_nNumber2);
        fields.Hex(29, timer.m_nTimeBase2 + 1);
        fields.Decimal(30, 34, PresetInUnits(timer.m_fPreset2, timer.m_nTimeBase2));
        // The two indexes differ on purpose: FindNewInputSlot has a case for the timer index only,
        // while the frame is sent and its length taken under the two-timer index.
        return { RELAY_CMD_RECORD_TIMER, RELAY_CMD_RECORD_TWO_TIMERS };
    }
    // Bytes 22-25 are the second input's slot in the modes that have one; otherwise they stay
    // blank.
    fields.Blanks(22, 25);
    fields.Char(26, '0');
    fields.Decimal(26, 30, first);
    return { RELAY_CMD_RECORD_TIMER, RELAY_CMD_RECORD_TIMER };
}

RecordIndexes CNewBlockRecord::WriteCounter(const CItemBase& block, BYTE* record)
{
    const auto& counter = static_cast<const CCounter&>(block);
    const int mode = ModeDigit(counter.m_nMode, 8);
    CRecordFields fields(record);
    WriteClassOneHead(fields, 'C', counter.m_nNumber, mode);
    fields.Blanks(21, 24);
    // Digit 8 is block mode 7. Its three values start at 25, 30 and 37, where CounterSlot places
    // the flags of the linked inputs, so a linked input replaces the start of its number.
    if (mode == 8) {
        fields.Decimal(25, 29, Hundredths(counter.m_fFixedTime));
        fields.Decimal(30, 36, counter.m_nUpper);
        fields.Decimal(37, 43, counter.m_nLower);
        // As with the two-preset timer, the slots are looked up under the plain counter index, and
        // the gate index serves for sending.
        return { RELAY_CMD_RECORD_COUNTER, RELAY_CMD_RECORD_GATE_COUNTER };
    }
    // Here bytes 25-28 are the slot of a third plain input, which is why the preset begins later
    // than the gate counter's first value, with its flag at 29.
    fields.Blanks(25, 28);
    fields.Blanks(30, 35);
    fields.Char(29, '0');
    fields.Decimal(30, 35, counter.m_nPreset, 6);
    return { RELAY_CMD_RECORD_COUNTER, RELAY_CMD_RECORD_COUNTER };
}

RecordIndexes CNewBlockRecord::WriteClock(const CItemBase& block, BYTE* record)
{
    const auto& clock = static_cast<const CRTC&>(block);
    const int mode = ModeDigit(clock.m_nMode, 4);
    CRecordFields fields(record);
    WriteClassOneHead(fields, 'R', clock.m_nNumber, mode);
    // WriteClockTimes gets the converted digit, so block mode 4 arrives there as 0; 21 is the
    // first byte after the common head.
    WriteClockTimes(fields, clock, mode, 21);
    return { RELAY_CMD_RECORD_CLOCK, RELAY_CMD_RECORD_CLOCK };
}

RecordIndexes CNewBlockRecord::WriteCompare(const CItemBase& block, BYTE* record)
{
    const auto& compare = static_cast<const CAnalogCompare&>(block);
    CRecordFields fields(record);
    WriteClassOneHead(fields, 'G', compare.m_nNumber, CompareModeDigit(compare.m_nMode));
    fields.Char(21, '0');
    // The three values start at 22, 27 and 32, the flag positions in CompareSlot. A linked input
    // later puts '1' and its source's name over the number written here.
    fields.Decimal(22, 26, Hundredths(compare.m_fAxValue));
    fields.Decimal(27, 31, Hundredths(compare.m_fAyValue));
    fields.Decimal(32, 36, Hundredths(compare.m_fReference));
    return { RELAY_CMD_RECORD_COMPARE, RELAY_CMD_RECORD_COMPARE };
}

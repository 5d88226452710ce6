/*
 * Lays out the block records sent to older firmware: the block's type picks the layout, and its
 * numbers go to fixed byte positions. The result carries two command indexes, one for looking up
 * the input slots and one that sets the frame's length and command. BuildOldBlockRecord fills the
 * buffer with '0' before it calls Write, which leaves some bytes to that fill. It then puts the
 * input operands over the blanks and numbers written here, and calls WriteFixedChannels once more
 * before it finishes the frame.
 */
#include "view/transfer/COldBlockRecord.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "protocol/CRelayProtocol.h"
#include "view/transfer/CRecordFields.h"
#include "view/transfer/ClockFields.h"
#include "view/transfer/LogicKindLetters.h"
#include "view/transfer/OldInputSlots.h"


namespace {

// Header, "DW", the name's first three characters, class and kind.
CRecordFields WriteHead(const CItemBase& block, BYTE* record, char blockClass, char kind)
{
    CRelayProtocol::WriteFrameHeader(record);
    CRecordFields fields(record);
    fields.Text(5, 6, "DW");
    // Three characters are all that fit, so NormalizeOldName has to shorten the names beforehand:
    // B012 becomes B12, while a plain cut would send B01.
    fields.Text(7, 9, block.m_strName);
    fields.Char(10, blockClass);
    fields.Char(11, kind);
    return fields;
}

// Mode (from 1), '0' and the block's number: bytes 12-14 of every
// function block.
CRecordFields WriteFunctionHead(const CItemBase& block, BYTE* record, char kind, int mode, int number)
{
    CRecordFields fields = WriteHead(block, record, '1', kind);
    fields.Hex(12, mode + 1);
    // Byte 13 is skipped, so its '0' comes from the buffer fill in BuildOldBlockRecord.
    fields.Hex(14, number);
    return fields;
}

} // namespace

RecordIndexes COldBlockRecord::Write(const CItemBase& block, BYTE* record)
{
    switch (block.m_nType) {
    case BlockType::Timer: return WriteTimer(block, record);
    case BlockType::Counter: return WriteCounter(block, record);
    case BlockType::Rtc: return WriteClock(block, record);
    case BlockType::AnalogCompare: return WriteCompare(block, record);
    // A type without a kind letter gets default indexes. When send is 0, BuildOldBlockRecord
    // returns 0 and SendBlock passes over the block as a success.
    default: return LogicKindLetter(block.m_nType) ? WriteLogic(block, record) : RecordIndexes();
    }
}

RecordIndexes COldBlockRecord::WriteLogic(const CItemBase& block, BYTE* record)
{
    // Nine blanks cover the three input slots at 12, 15 and 18, so an unconnected input does not
    // show the '0' fill.
    WriteHead(block, record, '0', LogicKindLetter(block.m_nType)).Blanks(12, 20);
    return { kOldLogicRecord, kOldLogicRecord };
}

// Mode 6 runs two times, each with its number, unit and preset.
RecordIndexes COldBlockRecord::WriteTimer(const CItemBase& block, BYTE* record)
{
    const auto& timer = static_cast<const CTimer&>(block);
    CRecordFields fields = WriteFunctionHead(block, record, 'T', timer.m_nMode, timer.m_nNumber);
    if (timer.m_nMode != 6) {
        fields.Blanks(15, 20);
        fields.Hex(21, timer.m_nTimeBase1 + 1);
        // An analog source on the preset input later replaces this number: its operand takes 22-24
        // and blanks take 25-26.
        fields.Decimal(22, 26, PresetInUnits(timer.m_fPreset1, timer.m_nTimeBase1));
        return { kOldTimerRecord, kOldTimerRecord };
    }
    fields.Hex(16, timer.m_nNumber2);
    fields.Blanks(17, 19);
    fields.Hex(20, timer.m_nTimeBase1 + 1);
    fields.Decimal(21, 25, PresetInUnits(timer.m_fPreset1, timer.m_nTimeBase1));
    fields.Hex(26, timer.m_nTimeBase2 + 1);
    fields.Decimal(27, 31, PresetInUnits(timer.m_fPreset2, timer.m_nTimeBase2));
    // Slots are looked up under kOldTimerRecord in both layouts, because TimerSlot tells the modes
    // apart itself and FindOldInputSlot has no case for the two-time index.
    return { kOldTimerRecord, kOldTwoTimersRecord };
}

// Mode 7 counts within a gate time between two levels; the others up to a
// preset.
RecordIndexes COldBlockRecord::WriteCounter(const CItemBase& block, BYTE* record)
{
    const auto& counter = static_cast<const CCounter&>(block);
    CRecordFields fields = WriteFunctionHead(block, record, 'C', counter.m_nMode, counter.m_nNumber);
    fields.Blanks(15, 20);
    if (counter.m_nMode != 7) {
        fields.Blanks(21, 23);
        fields.Decimal(24, 29, counter.m_nPreset);
        // Mode 6 has the same fields here as the other preset modes; it differs in the send index
        // and in where CounterSlot puts inputs 1 and 2.
        const int send = counter.m_nMode == 6 ? kOldTwoInputCounterRecord : kOldCounterRecord;
        return { kOldCounterRecord, send };
    }
    fields.Decimal(21, 25, Hundredths(counter.m_fFixedTime));
    fields.Decimal(26, 31, counter.m_nUpper);
    fields.Decimal(32, 37, counter.m_nLower);
    return { kOldCounterRecord, kOldGateCounterRecord };
}

RecordIndexes COldBlockRecord::WriteClock(const CItemBase& block, BYTE* record)
{
    const auto& clock = static_cast<const CRTC&>(block);
    CRecordFields fields = WriteFunctionHead(block, record, 'R', clock.m_nMode, clock.m_nNumber);
    fields.Char(15, ' ');
    WriteClockTimes(fields, clock, clock.m_nMode + 1, 18);
    return { kOldClockRecord, kOldClockRecord };
}

RecordIndexes COldBlockRecord::WriteCompare(const CItemBase& block, BYTE* record)
{
    const auto& compare = static_cast<const CAnalogCompare&>(block);
    CRecordFields fields = WriteFunctionHead(block, record, 'G', compare.m_nMode, compare.m_nNumber);
    fields.Blanks(15, 23);
    fields.Decimal(24, 27, Hundredths(compare.m_fReference));
    WriteFixedChannels(block, record);
    return { kOldCompareRecord, kOldCompareRecord };
}

// Runs twice for a comparator: from WriteCompare, and again after the input operands, which can
// overwrite these bytes. In mode 5, inputs 2 and 3 would write to 18-20 and 21-23, where A01 and
// A02 have to stand.
void COldBlockRecord::WriteFixedChannels(const CItemBase& block, BYTE* record)
{
    if (block.m_nType != BlockType::AnalogCompare)
        return;
    CRecordFields fields(record);
    switch (static_cast<const CAnalogCompare&>(block).m_nMode) {
    case 3: case 4: case 6: case 7: fields.Text(21, 23, "A01"); break;
    case 5:
        fields.Text(18, 20, "A01");
        fields.Text(21, 23, "A02");
        break;
    default: break;
    }
}

// The element dialog's parameter area packed from a program and one kind's
// block written back; operand comments stored under four-character keys.
#include "grid/ElementParamArea.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Packs the tables of a fresh view into one flat byte area, where each kind with parameters has a
// block at a fixed offset, and writes single blocks back. A block is a spare byte followed by the
// records, so byte b of record n with 10-byte records is at 1 + 10 * (n - 1) + b. The tests
// compare the area and the tables byte by byte, so a change to an offset, a record size or the
// spare byte shows here. The last test covers the operand names, which are set by key and read by
// kind and index.
class ElementParamAreaTest : public ::testing::Test {
protected:
    std::vector<BYTE> Packed()
    {
        // The 0xEE filling marks bytes the packing did not touch. Without it, a spare byte that
        // was skipped would look like one set to zero.
        std::vector<BYTE> area(kParamAreaSize, 0xEE);
        PackElementParamArea(*grid, area.data());
        return area;
    }

    std::unique_ptr<CQM5LADDERView> grid = std::make_unique<CQM5LADDERView>();
};

// The table lists the blocks in the order of their offsets. The gap from 2400 to 2600 between data
// link and PWM belongs to the analog inputs, which have no case of their own and are checked
// further down.
TEST_F(ElementParamAreaTest, EveryBlockHoldsASpareByteThenItsRecordsAtItsOffset)
{
    grid->m_CounterExtra[0] = 0x5A;
    grid->m_CounterExtra[30] = 0xA5;
    grid->m_AnalogInTable.Record(31)[9] = 0x77;   // beyond the 200-byte block
    const std::vector<BYTE> area = Packed();
    struct Case { int kind; int offset; int bytes; };
    const Case cases[] = {
        {kKindTimer, 0, 400}, {kKindCounter, 400, 400}, {kKindCompare, 800, 400}, {kKindClock, 1200, 400},
        {kKindHmi, 1600, 400}, {kKindDataLink, 2000, 400}, {kKindPwm, 2600, 400}, {kKindAddSub, 3000, 800},
        {kKindMulDiv, 3800, 800}, {kKindMux, 4600, 400}, {kKindRamp, 5000, 600}, {kKindPid, 5600, 500},
        {kKindShift, 6100, 20}, {kKindDataReg, 6120, 2500}, {kKindModbus, 8620, 200},
    };
    for (const Case& c : cases) {
        const ElementParamBlock block = ElementParamBlockOf(c.kind);
        EXPECT_EQ(block.nOffset, c.offset) << c.kind;
        EXPECT_EQ(block.nBytes, c.bytes) << c.kind;
        EXPECT_EQ(area[size_t(c.offset)], 0) << c.kind;
        // A record's first byte is its number with the top bit set, so element 1 gives 0x81.
        // Finding it right after the spare byte shows that the records start at offset + 1.
        EXPECT_EQ(area[size_t(c.offset + 1)], 0x81) << c.kind;
        EXPECT_EQ(area[size_t(c.offset + 1)], grid->ElementRecord(c.kind, 1)[0]) << c.kind;
    }
    for (int kind : {int(kKindOutput), int(kKindExtOutput), int(kKindMarker), int(kKindMarker2), 25})
        EXPECT_EQ(ElementParamBlockOf(kind).nBytes, 0) << kind;
    EXPECT_EQ(area[401 + 10 * 30], 0x80 | 31);       // the last counter
    // Each of the 31 counters has one extra byte, from 350 to 380 in the block. The records end at
    // 310, so the two ranges do not meet.
    EXPECT_EQ(area[400 + 350], 0x5A);                // the counters' extra bytes
    EXPECT_EQ(area[400 + 380], 0xA5);
    EXPECT_EQ(area[2401], 0x81);                     // the analog inputs ride along
    // The analog block has 200 bytes and one is spare, so table byte 198 is the last that fits.
    EXPECT_EQ(area[2599], grid->m_AnalogInTable.Bytes()[198]);
    EXPECT_EQ(area[6101], 0x81);                     // the shift record, cut at its block's end
    EXPECT_EQ(area[6102], 1);
    EXPECT_EQ(area[6103], 'Q');
    // 240 is 0xF0 and has the top bit already, so setting that bit does not change the number
    // here.
    EXPECT_EQ(area[6121 + 10 * 239], 0xF0);          // DR240
    EXPECT_EQ(area[8621 + 10 * 14], 0x80 | 15);      // MU15
    // The 15 Modbus records fill 150 bytes after the spare one. The rest of the block must be
    // cleared and not keep the 0xEE filling.
    EXPECT_EQ(area[8621 + 150], 0);
}

TEST_F(ElementParamAreaTest, WritingABlockChangesOnlyThatKindsTable)
{
    std::vector<BYTE> area = Packed();
    const ElementParamBlock counters = ElementParamBlockOf(kKindCounter);
    BYTE* block = area.data() + counters.nOffset;
    block[1 + 10 * 4 + 3] = 0x42;    // C05 byte 3
    block[350 + 2] = 9;              // C03's extra byte
    // The extra bytes end at 350 + 30 = 380, so 399 belongs to no counter. The value is there to
    // show that such a byte does no harm to the timers' table.
    block[399] = 0x99;               // past the records and the extra bytes
    const std::vector<BYTE> timersBefore(grid->m_TimerTable.Bytes(), grid->m_TimerTable.Bytes() + 310);
    WriteElementParamBlock(*grid, kKindCounter, block);
    EXPECT_EQ(grid->m_CounterTable.Record(5)[3], 0x42);
    EXPECT_EQ(grid->m_CounterExtra[2], 9);
    EXPECT_EQ(std::vector<BYTE>(grid->m_TimerTable.Bytes(), grid->m_TimerTable.Bytes() + 310), timersBefore);

    // The shift block ends one byte short of its record's last byte, which
    // therefore keeps what it held.
    grid->m_ShiftRecord.Record(1)[19] = 0x33;
    // Of the 20 bytes the first is spare, so 19 are left for the record: bytes 0 to 18 become
    // 0x11, and byte 19 keeps the 0x33 set just before.
    std::vector<BYTE> shift(20, 0x11);
    WriteElementParamBlock(*grid, kKindShift, shift.data());
    EXPECT_EQ(grid->m_ShiftRecord.Record(1)[0], 0x11);
    EXPECT_EQ(grid->m_ShiftRecord.Record(1)[18], 0x11);
    EXPECT_EQ(grid->m_ShiftRecord.Record(1)[19], 0x33);

    // Plain coils have no block; the analog input settings are never written.
    const BYTE analogFirst = grid->m_AnalogInTable.Bytes()[0];
    for (int kind : {int(kKindOutput), int(kKindMarker2), 25, -1})
        WriteElementParamBlock(*grid, kind, shift.data());
    EXPECT_EQ(grid->m_AnalogInTable.Bytes()[0], analogFirst);
}

// The number in a key is hexadecimal and starts at 1, while the index starts at 0: NN3F is index
// 0x3E and PI0F is index 14. Among the refused keys are number 0, a key of three characters and
// one with a letter that is no hex digit. T01 is read at the end to show that none of them ended
// up there.
TEST_F(ElementParamAreaTest, OperandCommentsAreStoredAndRemovedByTheirKey)
{
    struct Case { const char* key; int kind; int index; };
    const Case cases[] = {
        {"QQ01", kKindOutput, 0}, {"NN3F", kKindMarker2, 0x3E}, {"TT05", kKindTimer, 4},
        {"SH01", kKindShift, 0}, {"PI0F", kKindPid, 14}, {"AS03", kKindAddSub, 2}, {"MU02", kKindModbus, 1},
    };
    for (const Case& c : cases) {
        grid->SetOperandComment(c.key, CString("name ") + c.key);
        EXPECT_EQ(grid->GetOperandComment(c.kind, c.index), CString("name ") + c.key) << c.key;
    }
    EXPECT_EQ(grid->GetOperandComment(kKindTimer, 5), "");
    grid->SetOperandComment("TT05", "");
    EXPECT_EQ(grid->GetOperandComment(kKindTimer, 4), "");
    for (const char* bad : {"TT00", "TT5", "TTG1", ""})
        grid->SetOperandComment(bad, "kept out");
    EXPECT_EQ(grid->GetOperandComment(kKindTimer, 0), "");
}

} // namespace

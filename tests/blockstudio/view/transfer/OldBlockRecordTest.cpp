// Block records of the download for older firmware, byte for byte. Each
// expected payload is written out by hand from the older record layouts,
// field by field, from byte 5 ("DW") to the byte before the checksum. The
// names are already in the short form the download gives them.
#include "TransferDiagram.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"

#include <vector>

class OldBlockRecordTest : public TransferDiagram {
protected:
    // The cases feed from these sources by name, so they must be in the diagram before a case is
    // built.
    void SetUp() override
    {
        TransferDiagram::SetUp();
        for (const char* input : { "I01", "I02", "I03" })
            Add(BlockType::Input, input);
        Add(BlockType::AnalogInput, "Ai03");
        Add(BlockType::AnalogInput, "Ai04");
        Add(BlockType::HighSpeedInput, "HS-I01");
        Add(BlockType::High, "High");
        Add(BlockType::Low, "Low");
    }
};

TEST_F(OldBlockRecordTest, EveryKindGivesItsRecordByteForByte)
{
    // The blocks are built when the loop below calls a row's function, not when the table is
    // filled. All rows share one diagram, so a new row needs block names that no other row uses.
    const std::vector<RecordCase> cases = {
        { "pulse fed by I01 alone",
          [&]() -> CItemBase& {
              // Each input takes three columns here. The two that are not fed leave the six
              // blanks.
              auto& pulse = Add(BlockType::Pulse, "B05");
              Feed("B05", 1, "I01");
              return pulse;
          },
          "DW" "B05" "0" "A" "I01" "      " },
        { "AND fed through a split point, by High and by Low",
          [&]() -> CItemBase& {
              // A split point is followed through its label: "B12/1" puts B12 in the record, not
              // the point's own name 1001. High and Low become HHH and LLL.
              Add(BlockType::Not, "B12");
              Add(BlockType::SplitPoint, "1001").m_strLabel = "B12/1";
              auto& gate = Add(BlockType::And, "B01");
              Feed("B01", 1, "1001");
              Feed("B01", 2, "High");
              Feed("B01", 3, "Low");
              return gate;
          },
          "DW" "B01" "0" "1" "B12" "HHH" "LLL" },
        { "timer in mode 6: two numbers, units and presets",
          [&]() -> CItemBase& {
              // The mode goes out one higher, 6 as "7", and so does the time base, 1 as "2". In
              // this base the presets are counted in tenths: 2.5 gives "00025" and 12.3 gives
              // "00123".
              auto& timer = AddTimer("B03", 6, 3, 1, 2.5f);
              timer.m_nNumber2 = 4;
              timer.m_nTimeBase2 = 1;
              timer.m_fPreset2 = 12.3f;
              return timer;
          },
          "DW" "B03" "1T" "7" "0" "3" "0" "4" "   " "2" "00025" "2" "00123" },
        { "timer in mode 0 whose preset comes from a second timer output",
          [&]() -> CItemBase& {
              // Output 2 of B07 belongs to its second number, 12, so the preset field reads T12
              // and two blanks. The preset 5 given to B08 itself does not appear.
              AddTimer("B07", 6, 11, 2, 1).m_nNumber2 = 12;
              auto& timer = AddTimer("B08", 0, 1, 2, 5);
              Feed("B08", 1, "I02");
              Feed("B08", 2, "B07", 2);
              return timer;
          },
          "DW" "B08" "1T" "1" "0" "1" "I02" "   " "3" "T12" "  " },
        { "AND fed by a timer's second output, directly and through a split point",
          [&]() -> CItemBase& {
              // Both routes must reach the timer's second number, 14: the direct one by output 2,
              // the one through the split point by the label "B40/3".
              AddTimer("B40", 6, 13, 2, 1).m_nNumber2 = 14;
              Add(BlockType::SplitPoint, "1040").m_strLabel = "B40/3";
              auto& gate = Add(BlockType::And, "B41");
              Feed("B41", 1, "B40", 2);
              Feed("B41", 2, "1040");
              return gate;
          },
          "DW" "B41" "0" "1" "T14" "T14" "   " },
        { "counter in mode 7 fed by the high-speed input",
          [&]() -> CItemBase& {
              // The high-speed input is wired to input 1 but lands in the second source field as
              // I01, leaving the first blank. The fixed time is in hundredths, 1.5 as "00150", and
              // both limits take six digits.
              auto& counter = AddCounter("B04", 7, 2);
              counter.m_fFixedTime = 1.5f;
              counter.m_nUpper = 100;
              counter.m_nLower = 10;
              Feed("B04", 1, "HS-I01");
              return counter;
          },
          "DW" "B04" "1C" "8" "0" "2" "   " "I01" "00150" "000100" "000010" },
        { "counter in mode 0 whose preset comes from an analog input",
          [&]() -> CItemBase& {
              // The analog source replaces the number: the six preset columns hold A03 and three
              // blanks, and the 42 is not sent.
              auto& counter = AddCounter("B09", 0, 1);
              counter.m_nPreset = 42;
              Feed("B09", 1, "I01");
              Feed("B09", 4, "Ai03");
              return counter;
          },
          "DW" "B09" "1C" "1" "0" "1" "I01" "   " "   " "A03" "   " },
        { "comparator in mode 5 compares A01 with A02 whatever is wired",
          [&]() -> CItemBase& {
              // The wired Ai03 and Ai04 are there to show that they are ignored in this mode. The
              // reference is in hundredths, 1.5 as "0150".
              auto& compare = Add<CAnalogCompare>(BlockType::AnalogCompare, "B06");
              compare.m_nMode = 5;
              compare.m_nNumber = 1;
              compare.m_fReference = 1.5f;
              Feed("B06", 2, "Ai03");
              Feed("B06", 3, "Ai04");
              return compare;
          },
          "DW" "B06" "1G" "6" "0" "1" "   " "A01" "A02" "0150" },
        { "comparator fed by I01, through a split point from Ai03 and by a counter",
          [&]() -> CItemBase& {
              // The counter's number is written in hexadecimal, so 0x1A becomes C1A. The analog
              // input is found through the label "Ai03/1" and shortened to A03.
              AddCounter("B13", 0, 0x1A);
              Add(BlockType::SplitPoint, "1002").m_strLabel = "Ai03/1";
              auto& compare = Add<CAnalogCompare>(BlockType::AnalogCompare, "B14");
              compare.m_nMode = 0;
              compare.m_nNumber = 2;
              compare.m_fReference = 0.5f;
              Feed("B14", 1, "I01");
              Feed("B14", 2, "1002");
              Feed("B14", 3, "B13");
              return compare;
          },
          "DW" "B14" "1G" "1" "0" "2" "I01" "A03" "C1A" "0050" },
        { "clock between two week days",
          [&]() -> CItemBase& {
              // The two week days come first, 01 and 05, then the time on, 08 30, and the time
              // off, 17 05.
              auto& clock = Add<CRTC>(BlockType::Rtc, "B10");
              clock.m_nMode = 0;
              clock.m_nNumber = 1;
              clock.m_nOnWeekday = 1;
              clock.m_nOffWeekday = 5;
              clock.m_nOnHour = 8;
              clock.m_nOnMinute = 30;
              clock.m_nOffHour = 17;
              clock.m_nOffMinute = 5;
              return clock;
          },
          "DW" "B10" "1R" "1" "0" "1" " 00" "01" "05" "08" "30" "17" "05" },
    };
    for (const RecordCase& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(OldRecord(row.build()), Frame(row.payload));
    }
}

TEST_F(OldBlockRecordTest, EdgeBlocksAndOperandsHaveNoRecord)
{
    // A result of 0 means that the block has no record. I01 comes from SetUp, so the pointer found
    // by name can be dereferenced.
    BYTE record[CDownloadRecordBuilder::kNewRecordBufferSize];
    EXPECT_EQ(m_view.m_RecordBuilder.BuildOldBlockRecord(Add(BlockType::RisingEdge, "B11"), record), 0);
    EXPECT_EQ(m_view.m_RecordBuilder.BuildOldBlockRecord(*m_view.m_Items.FindByName("I01"), record), 0);
}

TEST_F(OldBlockRecordTest, NamesShortenToTheFormOlderRelaysKnow)
{
    // A B name with three digits keeps the last two, so B260 becomes B60. B05 is short already,
    // and names of other kinds stay as they are, even the longer HS-I01.
    const std::pair<const char*, const char*> cases[] = {
        { "B012", "B12" }, { "B260", "B60" }, { "B05", "B05" }, { "I01", "I01" }, { "HS-I01", "HS-I01" },
    };
    // Wrapping both sides in CString compares the text and not the pointers.
    for (const auto& [name, shortName] : cases)
        EXPECT_EQ(CString(CDownloadRecordBuilder::NormalizeOldName(name)), CString(shortName)) << name;
}

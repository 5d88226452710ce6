// Block records of the newer download, byte for byte. Each expected payload
// is written out by hand from the record layouts, field by field, from byte
// 5 ("DW") to the byte before the checksum.
#include "TransferDiagram.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAS.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"

#include <functional>
#include <vector>

// Puts the input, analog, high-speed and High sources into the diagram before a test feeds blocks
// from them by name, because an operand whose source item does not exist comes out blank.
class NewBlockRecordTest : public TransferDiagram {
protected:
    void SetUp() override
    {
        TransferDiagram::SetUp();
        for (const char* input : { "I01", "I02", "I03" })
            Add(BlockType::Input, input);
        Add(BlockType::AnalogInput, "Ai01");
        Add(BlockType::AnalogInput, "Ai02");
        Add(BlockType::HighSpeedInput, "HS-I01");
        Add(BlockType::High, "High001");
    }

    // Keeps all values but mode and gain the same, so the two AR records can differ only through
    // these. The first three levels take seven characters and the fourth six: 300 gives 0000300,
    // 400 gives 000400. The offset -20 gives 0-00020.
    CAR& AddRamp(const char* name, int mode, float gain)
    {
        auto& ramp = Add<CAR>(BlockType::Ramp, name);
        ramp.m_nMode = mode;
        ramp.m_nNumber = 1;
        ramp.m_nLevel1 = 100;
        ramp.m_nLevel2 = 200;
        ramp.m_nLevel3 = 300;
        ramp.m_nLevel4 = 400;
        ramp.m_nRate = 50;
        // The mode sets the scale of this value in the record: in mode 1 it is hundredths, so 1.5
        // gives 000150, and in mode 2 tenths, so 2.5 gives 000025.
        ramp.m_fGain = gain;
        ramp.m_nOffset = -20;
        return ramp;
    }

    // An operandRegister of 0 selects the constant, written as flag 1 and the hex digits 1A2B.
    // Another value selects the register, so 7 gives flag 0 and 0007, although the constant is
    // still set.
    CMU& AddModbus(const char* name, int operandRegister)
    {
        auto& modbus = Add<CMU>(BlockType::Modbus, name);
        modbus.m_nNumber = 1;
        modbus.m_nFunction = 3;
        modbus.m_nSlaveId = 12;
        modbus.m_nOperandReg = operandRegister;
        modbus.m_nOperandConst = 0x1A2B;
        modbus.m_nRegister = 5;
        return modbus;
    }
};

TEST_F(NewBlockRecordTest, EveryKindGivesItsRecordByteForByte)
{
    // The payloads are adjacent string literals, one per field, which the compiler joins. The
    // lambdas name CItemBase& as their result because a deduced type would drop the reference and
    // return a copy of the block instead of the one in the diagram.
    const std::vector<RecordCase> cases = {
        { "AND fed by I01 and I02, no third input",
          [&]() -> CItemBase& {
              // The first two inputs take four characters each, padded with a blank. An
              // unconnected third input is one blank followed by 000.
              auto& gate = Add(BlockType::And, "B001");
              Feed("B001", 1, "I01");
              Feed("B001", 2, "I02");
              return gate;
          },
          "DW" "B001" "0" "1" "I01 " "I02 " " " "000" },
        { "AND with High001 and a third input I03 (blank after three characters)",
          [&]() -> CItemBase& {
              // High001 is written as the constant HHH and not by its name. A connected third
              // input takes the place of the blank and the zeros: I03 and one blank.
              auto& gate = Add(BlockType::And, "B002");
              Feed("B002", 1, "I01");
              Feed("B002", 2, "High001");
              Feed("B002", 3, "I03");
              return gate;
          },
          "DW" "B002" "0" "1" "I01 " "HHH " "I03 " },
        { "OR fed through a split point labelled B003/1",
          [&]() -> CItemBase& {
              // The split point's own name, 1001, does not reach the record; its label B003/1 is
              // resolved to the block B003. The unconnected second input is four blanks, unlike
              // the third, which is one.
              Add(BlockType::Not, "B003");
              Add(BlockType::SplitPoint, "1001").m_strLabel = "B003/1";
              auto& gate = Add(BlockType::Or, "B004");
              Feed("B004", 1, "1001");
              return gate;
          },
          "DW" "B004" "0" "5" "B003" "    " " " "000" },
        { "AND fed by a timer's second output, directly and through a split point",
          [&]() -> CItemBase& {
              // The lower-case b marks the timer's second output. The direct feed names it as
              // output 2, while the split point's label names it with the suffix /3, and both must
              // give b090.
              AddTimer("B090", 6, 1, 0, 1.0f);
              Add(BlockType::SplitPoint, "1090").m_strLabel = "B090/3";
              auto& gate = Add(BlockType::And, "B091");
              Feed("B091", 1, "B090", 2);
              Feed("B091", 2, "1090");
              return gate;
          },
          "DW" "B091" "0" "1" "b090" "b090" " " "000" },
        { "timer mode 0 in tenths, preset 12.5",
          [&]() -> CItemBase& {
              // The mode and the time base are written one higher than they are stored, so mode 0
              // gives 1 and base 1 gives 2. Base 1 counts tenths: 12.5 gives 00125.
              auto& timer = AddTimer("B005", 0, 1, 1, 12.5f);
              Feed("B005", 1, "I01");
              return timer;
          },
          "DW" "B005" "1T" "01" "I01 " "0" "1" "2" "    " "00125" },
        { "timer mode 0 with its preset linked to analog input Ai01",
          [&]() -> CItemBase& {
              // The link fills the whole five-character preset field with flag 1, the short
              // operand A01 and a blank, so nothing of the 12.5 is left.
              auto& timer = AddTimer("B006", 0, 2, 1, 12.5f);
              Feed("B006", 1, "I01");
              Feed("B006", 2, "Ai01");
              return timer;
          },
          "DW" "B006" "1T" "02" "I01 " "0" "1" "2" "    " "1A01 " },
        { "timer mode 6 with two numbers, units and presets",
          [&]() -> CItemBase& {
              // Each preset is scaled by its own time base. Base 0 counts hundredths, so 1.5 gives
              // 00150; base 2 counts whole units, so 30 gives 00030.
              auto& timer = AddTimer("B007", 6, 3, 0, 1.5f);
              timer.m_nNumber2 = 4;
              timer.m_nTimeBase2 = 2;
              timer.m_fPreset2 = 30;
              Feed("B007", 1, "I01");
              return timer;
          },
          "DW" "B007" "1T" "03" "I01 " "0" "7" "1" "00150" "04" "3" "00030" },
        { "timer mode 6 with both presets linked",
          [&]() -> CItemBase& {
              // Input 2 links the first preset and input 3 the second. Input 1 is not fed and
              // stays four blanks.
              auto& timer = AddTimer("B026", 6, 5, 1, 2.5f);
              timer.m_nNumber2 = 6;
              timer.m_nTimeBase2 = 1;
              timer.m_fPreset2 = 4;
              Feed("B026", 2, "Ai01");
              Feed("B026", 3, "Ai02");
              return timer;
          },
          "DW" "B026" "1T" "05" "    " "0" "7" "2" "1A01 " "06" "2" "1A02 " },
        { "counter mode 0 with its preset linked to Ai01",
          [&]() -> CItemBase& {
              // A counter takes its preset link from input 4. The flag, A01 and three blanks are
              // as wide as the flag and six digits of an unlinked preset, so the record keeps its
              // length.
              auto& counter = AddCounter("B027", 0, 4);
              counter.m_nPreset = 42;
              Feed("B027", 4, "Ai01");
              return counter;
          },
          "DW" "B027" "1C" "04" "    " "0" "1" "    " "    " "1A01   " },
        { "counter mode 0 with preset 42",
          [&]() -> CItemBase& {
              auto& counter = AddCounter("B008", 0, 1);
              counter.m_nPreset = 42;
              Feed("B008", 1, "I01");
              return counter;
          },
          "DW" "B008" "1C" "01" "I01 " "0" "1" "    " "    " "0" "000042" },
        { "counter mode 6 fed by the high-speed input HS-I01",
          [&]() -> CItemBase& {
              // The high-speed input does not go into the first input field, which stays blank,
              // but into the field after the mode digit, and there without its HS- prefix.
              auto& counter = AddCounter("B009", 6, 2);
              counter.m_nPreset = 100;
              Feed("B009", 1, "HS-I01");
              return counter;
          },
          "DW" "B009" "1C" "02" "    " "0" "7" "I01 " "    " "0" "000100" },
        { "counter mode 7 with its third input linked to Ai01",
          [&]() -> CItemBase& {
              // Input 3 links the five-character field after the second blank one. Its last
              // character is 0 here, not a blank as in the timer's linked preset.
              auto& counter = AddCounter("B010", 7, 3);
              counter.m_fFixedTime = 1.5f;
              counter.m_nUpper = 500;
              counter.m_nLower = 20;
              Feed("B010", 3, "Ai01");
              return counter;
          },
          "DW" "B010" "1C" "03" "    " "0" "8" "    " "1A010" "0000500" "0000020" },
        { "clock mode 0, on 8:30 weekday 1, off 17:45 weekday 5",
          [&]() -> CItemBase& {
              // The two weekdays come first as a pair, on then off; after them come the hour and
              // minute of the on time and then those of the off time.
              auto& clock = Add<CRTC>(BlockType::Rtc, "B011");
              clock.m_nMode = 0;
              clock.m_nNumber = 1;
              clock.m_nOnWeekday = 1;
              clock.m_nOffWeekday = 5;
              clock.m_nOnHour = 8;
              clock.m_nOnMinute = 30;
              clock.m_nOffHour = 17;
              clock.m_nOffMinute = 45;
              return clock;
          },
          "DW" "B011" "1R" "01" "    " "0" "1" "01" "05" "08" "30" "17" "45" },
        { "clock mode 2, dates",
          [&]() -> CItemBase& {
              // In this mode the leading pair holds the years, and the month and day of each date
              // take the places of hour and minute.
              auto& clock = Add<CRTC>(BlockType::Rtc, "B012");
              clock.m_nMode = 2;
              clock.m_nNumber = 2;
              clock.m_strOnYear = "24";
              clock.m_strOffYear = "25";
              clock.m_nOnMonth = 3;
              clock.m_nOnDay = 15;
              clock.m_nOffMonth = 11;
              clock.m_nOffDay = 2;
              return clock;
          },
          "DW" "B012" "1R" "02" "    " "0" "3" "24" "25" "03" "15" "11" "02" },
        { "clock mode 3, weekday and seconds of the on time",
          [&]() -> CItemBase& {
              // Only one weekday counts here, and it goes into the second field, leaving 00 in the
              // first. The 40 in m_nOffMinute carries the seconds, and the off hour, not set here,
              // gives 00.
              auto& clock = Add<CRTC>(BlockType::Rtc, "B013");
              clock.m_nMode = 3;
              clock.m_nNumber = 3;
              clock.m_nOnWeekday = 6;
              clock.m_nOnHour = 7;
              clock.m_nOnMinute = 5;
              clock.m_nOffMinute = 40;
              return clock;
          },
          "DW" "B013" "1R" "03" "    " "0" "4" "00" "06" "07" "05" "00" "40" },
        { "comparator mode 0, Ax from Ai01, Ay linked to Ai02",
          [&]() -> CItemBase& {
              // Input 1 keeps its full name Ai01, while the linked input 2 has the short form A02
              // behind its flag. Values are hundredths: 2.25 gives 00225 and 0.5 gives 00050. The
              // 1.5 does not appear, because the link fills the first value field.
              auto& compare = Add<CAnalogCompare>(BlockType::AnalogCompare, "B014");
              compare.m_nMode = 0;
              compare.m_nNumber = 1;
              compare.m_fAxValue = 1.5f;
              compare.m_fAyValue = 2.25f;
              compare.m_fReference = 0.5f;
              Feed("B014", 1, "Ai01");
              Feed("B014", 2, "Ai02");
              return compare;
          },
          "DW" "B014" "1G" "01" "Ai01" "0" "1" "0" "1A02 " "00225" "00050" },
        { "AS with V2 linked to the counter block B010",
          [&]() -> CItemBase& {
              // The link covers only the first five characters of a seven-character field: the
              // value 10 is 0000010, and 1B010 written over its start leaves 1B01010. B010 is the
              // counter an earlier case built.
              auto& add = Add<CAS>(BlockType::AddSubtract, "B015");
              add.m_nNumber = 1;
              add.m_nV1 = 10;
              add.m_nV2 = -3;
              add.m_nV3 = 0;
              Feed("B015", 1, "I01");
              Feed("B015", 2, "B010");
              return add;
          },
          "DW" "B015" "2S" "01" "I01 " "1B01010" "0-00003" "0000000" },
        { "PID whose first option is 1",
          [&]() -> CItemBase& {
              // The set and process values take seven characters and the rest six. A minus sign
              // comes after the leading 0 and uses up a digit's place: -100 gives 0-00100.
              auto& pid = Add<CPID>(BlockType::Pid, "B016");
              pid.m_nNumber = 2;
              pid.m_nOption = 1;
              pid.m_nSetValue = 500;
              pid.m_nProcessValue = -100;
              pid.m_nSampleTime = 10;
              pid.m_nGain = 100;
              pid.m_nIntegralTime = 20;
              pid.m_nDerivativeTime = 5;
              return pid;
          },
          "DW" "B016" "2I" "02" "    " "1" "0000500" "0-00100" "000010" "000100" "000020" "000005" },
        { "MX in mode 2",
          [&]() -> CItemBase& {
              // The mode is written as it stands, so 2 gives 2; timers, counters and clocks write
              // theirs one higher.
              auto& mux = Add<CMX>(BlockType::Multiplexer, "B017");
              mux.m_nNumber = 1;
              mux.m_nMode = 2;
              mux.m_nPreset1 = 1;
              mux.m_nPreset2 = 2;
              mux.m_nPreset3 = 3;
              mux.m_nPreset4 = 4;
              return mux;
          },
          "DW" "B017" "2X" "01" "    " "2" "        " "0000001" "0000002" "0000003" "0000004" },
        { "AR in mode 1: '0' at byte 19, gain in hundredths",
          [&]() -> CItemBase& { return AddRamp("B018", 1, 1.5f); },
          "DW" "B018" "2A" "01" "    " "0" "        " "0000100" "0000200" "0000300" "000400"
          "000050" "000150" "0-00020" },
        { "AR in mode 2: '1' at byte 19, divisor in tenths",
          [&]() -> CItemBase& { return AddRamp("B019", 2, 2.5f); },
          "DW" "B019" "2A" "01" "    " "1" "        " "0000100" "0000200" "0000300" "000400"
          "000050" "000025" "0-00020" },
        { "DR with the value -5",
          [&]() -> CItemBase& {
              // The leading 0 is the flag for an unlinked value, and the sign counts towards the
              // six characters after it, so -5 gives -00005.
              auto& reg = Add<CDR>(BlockType::DataRegister, "B020");
              reg.m_nNumber = 4;
              reg.m_nPreset = -5;
              return reg;
          },
          "DW" "B020" "2R" "04" "    " "0-00005" },
        { "MU with a constant operand (no operand register)",
          [&]() -> CItemBase& { return AddModbus("B021", 0); },
          "DW" "B021" "3U" "01" "    " "0" "3" "00" "012" "1" "1A2B" "0" "0005" },
        { "MU with its operand in register 7",
          [&]() -> CItemBase& { return AddModbus("B022", 7); },
          "DW" "B022" "3U" "01" "    " "0" "3" "00" "012" "0" "0007" "0" "0005" },
        { "BL with its truth table",
          [&]() -> CItemBase& {
              // The table is written as four hex digits, A5F0, after the inputs. This record has
              // no number field behind its kind.
              auto& table = Add<CBL>(BlockType::TruthTable, "B023");
              table.m_nTable = 0xA5F0;
              Feed("B023", 1, "I01");
              return table;
          },
          "DW" "B023" "0B" "I01 " "    " " " "000" "    " "A5F0" },
    };
    for (const RecordCase& row : cases) {
        SCOPED_TRACE(row.what);
        // The block is built only now, not when the table was filled. All cases share one diagram,
        // so blocks of earlier cases are still in it and each new block needs a name of its own.
        EXPECT_EQ(Record(row.build()), Frame(row.payload));
    }
}

TEST_F(NewBlockRecordTest, OperandsHaveNoRecord)
{
    BYTE record[CDownloadRecordBuilder::kNewRecordBufferSize];
    // An input is an item of the diagram but not a block with a record, so the builder reports a
    // length of 0.
    EXPECT_EQ(m_view.m_RecordBuilder.BuildNewBlockRecord(*m_view.m_Items.FindByName("I01"), record), 0);
}

// Numbers wider than their fields are cut to them: nothing is written past a
// field, so the neighbouring fields stay as the layout wrote them.
TEST_F(NewBlockRecordTest, TooWideNumbersKeepToTheirFields)
{
    // The number field is two hex digits, so 0x1AB keeps only its low byte, AB. Decimal fields
    // keep their last digits: 12345678 gives 345678 in six characters, and 1234567 below gives
    // 234567.
    auto& counter = AddCounter("B024", 0, 0x1AB);
    counter.m_nPreset = 12345678;
    auto& reg = Add<CDR>(BlockType::DataRegister, "B025");
    reg.m_nNumber = 1;
    reg.m_nPreset = 1234567;
    EXPECT_EQ(Record(counter),
              Frame("DW" "B024" "1C" "AB" "    " "0" "1" "    " "    " "0" "345678"));
    EXPECT_EQ(Record(reg), Frame("DW" "B025" "2R" "01" "    " "0" "234567"));
}

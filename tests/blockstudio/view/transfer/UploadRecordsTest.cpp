// Blocks, operands and analog outputs from the replies of the newer upload.
#include "UploadReplyFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CItemBase.h"
#include "blocks/OperandReference.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"
#include "models/CResourceTable.h"
#include "protocol/RelayFrame.h"
#include "view/upload/CUploadRecords.h"

#include <cstring>
#include <map>
#include <string>

namespace {

class UploadRecords : public UploadReplyFixture {
protected:
    // A reply of '0' bytes with the texts at their byte positions.
    static std::string Reply(const std::map<int, std::string>& fields) { return FilledReply(fields, '0'); }

    // Decodes the reply and hands back the block as the expected class. A reply that gives no
    // block or one of another class records a failure and returns null.
    template <class Block>
    std::unique_ptr<Block> Decode(const std::string& reply)
    {
        bool dataError = false;
        std::unique_ptr<CItemBase> block = CUploadRecords(*m_view).DecodeBlock(Bytes(reply), dataError);
        EXPECT_FALSE(dataError);
        auto* typed = dynamic_cast<Block*>(block.get());
        EXPECT_NE(typed, nullptr);
        // Ownership moves only when the cast succeeded. Otherwise the first pointer keeps the
        // block and frees it on return.
        if (typed)
            block.release();
        return std::unique_ptr<Block>(typed);
    }

    // The record the download writes for the block, decoded again.
    template <class Block>
    std::unique_ptr<Block> RoundTrip(const Block& block)
    {
        // The buffer is filled with '0' first, as Reply does, so positions the builder does not
        // write hold defined characters when the decoder reads them.
        BYTE record[CDownloadRecordBuilder::kNewRecordBufferSize];
        std::memset(record, '0', sizeof record);
        m_view->m_RecordBuilder.BuildNewBlockRecord(block, record);
        return Decode<Block>(std::string(reinterpret_cast<char*>(record), sizeof record));
    }

    // Creates the block through the view, so it starts with the defaults of a placed block. Type
    // and name are then set by hand, because the records are built from them.
    template <class Block>
    std::unique_ptr<Block> Made(int type, const char* name)
    {
        std::unique_ptr<Block> block(dynamic_cast<Block*>(m_view->CreateBlock(type)));
        m_view->m_pPendingItem = nullptr;   // the test owns it
        block->m_nType = type;
        block->m_strName = name;
        return block;
    }

    // Returns a reference to the live table of the document, so a count must be copied before
    // decoding if it is to be compared afterwards.
    COperandFamily& Family(int family) { return m_view->GetDocument()->m_pResourceTable->GetFamily(family); }
};

TEST_F(UploadRecords, TimerRecords)
{
    // The digit at 20 is one more than the mode, so '2' gives mode 1 and '7' gives mode 6. The
    // exception is '0', which stands for mode 7. The number of points follows from the mode.
    const struct {
        const char* modeDigit;
        int mode;
        int points;
    } modes[] = { { "0", 7, 4 }, { "1", 0, 4 }, { "2", 1, 5 }, { "6", 5, 5 }, { "7", 6, 6 } };
    for (const auto& m : modes) {
        auto timer = Decode<CTimer>(Reply({ { 7, "B001" }, { 11, "1T" }, { 13, "1A" }, { 20, m.modeDigit } }));
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->m_nMode, m.mode) << m.modeDigit;
        EXPECT_EQ(timer->m_nPinCount, m.points) << m.modeDigit;
        // Timer numbers are two hexadecimal digits, so "1A" is 26.
        EXPECT_EQ(timer->m_nNumber, 0x1A);
    }
    // The unit at 21 sets the decimals of the preset. The first character of "01234" is a flag and
    // 1234 is the value: unit '1' gives 12.34 and unit '3' gives 1234.
    const struct {
        char unit;
        float preset;
    } units[] = { { '1', 12.34f }, { '3', 1234.0f } };
    for (const auto& u : units) {
        auto timer = Decode<CTimer>(Reply({ { 11, "1T" }, { 20, "1" }, { 21, std::string(1, u.unit) }, { 26, "01234" } }));
        EXPECT_FLOAT_EQ(timer->m_fPreset1, u.preset);
    }
    const float constructed = Made<CTimer>(BlockType::Timer, "B001")->m_fPreset1;
    // The flag '1' in front of the digits marks a wired preset. The digits are then ignored and
    // the preset keeps the value it was created with.
    auto wired = Decode<CTimer>(Reply({ { 11, "1T" }, { 20, "1" }, { 21, "1" }, { 26, "11234" } }));
    EXPECT_FLOAT_EQ(wired->m_fPreset1, constructed);

    // Taken after the earlier timers were decoded, so the difference below counts only the two
    // numbers of the twin timer.
    const int freeTimers = Family(CResourceTable::FAMILY_TIMER).m_nFree;
    // This record holds two timers. The first has number 03 with unit '2', where 0150 means 15.0,
    // and the second has number 04 at 27 with unit '3', where 0020 means 20. Both numbers must be
    // booked in the timer family, or a new timer could be given one that is taken.
    auto twin = Decode<CTimer>(Reply({ { 11, "1T" }, { 13, "03" }, { 20, "7" }, { 21, "2" }, { 22, "00150" },
                                       { 27, "04" }, { 29, "3" }, { 30, "00020" } }));
    EXPECT_EQ(twin->m_nNumber2, 4);
    EXPECT_FLOAT_EQ(twin->m_fPreset1, 15.0f);
    EXPECT_FLOAT_EQ(twin->m_fPreset2, 20.0f);
    EXPECT_EQ(Family(CResourceTable::FAMILY_TIMER).m_nFree, freeTimers - 2);
    EXPECT_TRUE(Family(CResourceTable::FAMILY_TIMER).IsUsed(3));
    EXPECT_TRUE(Family(CResourceTable::FAMILY_TIMER).IsUsed(4));
}

TEST_F(UploadRecords, CounterClockComparatorAndRampModes)
{
    // The time at 25 is a flag and four digits, and 0150 gives 1.5. The two limits follow as seven
    // characters each, at 30 and at 37.
    auto gate = Decode<CCounter>(Reply({ { 11, "1C" }, { 20, "8" }, { 25, "00150" }, { 30, "0000042" }, { 37, "0000007" } }));
    EXPECT_EQ(gate->m_nMode, CCounter::kIntervalMode);
    EXPECT_EQ(gate->m_nPinCount, 7);
    EXPECT_FLOAT_EQ(gate->m_fFixedTime, 1.5f);
    EXPECT_EQ(gate->m_nUpper, 42);
    EXPECT_EQ(gate->m_nLower, 7);
    // What the digit '0' stands for depends on the kind: mode 8 for a counter, 7 for a timer, 4
    // for a clock and 5 for a comparator.
    auto last = Decode<CCounter>(Reply({ { 11, "1C" }, { 20, "0" }, { 29, "0123456" } }));
    EXPECT_EQ(last->m_nMode, 8);
    EXPECT_EQ(last->m_nPinCount, 6);
    EXPECT_EQ(last->m_nPreset, 123456);

    EXPECT_EQ(Decode<CRTC>(Reply({ { 11, "1R" }, { 20, "0" } }))->m_nMode, 4);
    // The weekday for switching on is read from 24, not from 22. The digits "0812" after it are
    // the hour 8 and the minute 12.
    auto weekly = Decode<CRTC>(Reply({ { 11, "1R" }, { 20, "4" }, { 22, "5" }, { 24, "3" }, { 25, "0812" } }));
    EXPECT_EQ(weekly->m_nOnWeekday, 3);
    EXPECT_EQ(weekly->m_nOnHour, 8);
    EXPECT_EQ(weekly->m_nOnMinute, 12);
    // Both years come first, "07" for on and "12" for off, and are kept as text. In "03141102" the
    // first pair is the month for on and the last pair the day for off.
    auto dated = Decode<CRTC>(Reply({ { 11, "1R" }, { 20, "3" }, { 21, "0712" }, { 25, "03141102" } }));
    EXPECT_EQ(dated->m_strOnYear, CString("07"));
    EXPECT_EQ(dated->m_strOffYear, CString("12"));
    EXPECT_EQ(dated->m_nOnMonth, 3);
    EXPECT_EQ(dated->m_nOffDay, 2);

    // A comparator has the inputs its mode has when placed: three values in
    // modes 0-2 and 5, two in the others.
    const struct {
        const char* digit;
        int mode;
        int pins;
    } comparators[] = { { "1", 0, 5 }, { "3", 2, 5 }, { "4", 3, 4 }, { "5", 4, 4 },
                        { "0", 5, 5 }, { "6", 6, 4 }, { "7", 7, 4 } };
    // Digits '1' to '5' give the mode one below, '6' and '7' give themselves, and '0' fills the
    // gap at mode 5. Five points are one output, the enabling input and three values.
    for (const auto& row : comparators) {
        auto comparator = Decode<CAnalogCompare>(Reply({ { 11, "1G" }, { 20, row.digit } }));
        EXPECT_EQ(comparator->m_nMode, row.mode) << row.digit;
        EXPECT_EQ(comparator->m_nPinCount, row.pins) << row.digit;
    }

    // The character at 19 decides the decimals of the gain: with '0' the digits 000250 give 2.5,
    // with '1' the digits 000123 give 12.3.
    auto ramp = Decode<CAR>(Reply({ { 11, "2A" }, { 19, "0" }, { 61, "000250" } }));
    EXPECT_EQ(ramp->m_nMode, 1);
    EXPECT_EQ(ramp->m_nPinCount, 12);
    EXPECT_EQ(ramp->m_fGain, 2.5f);
    EXPECT_EQ(Decode<CAR>(Reply({ { 11, "2A" }, { 19, "1" }, { 61, "000123" } }))->m_fGain, 12.3f);
}

TEST_F(UploadRecords, TheDownloadsRecordsComeBackWhole)
{
    // A round trip catches a field that the builder and the decoder place or scale differently. It
    // cannot catch a mistake both share, which the tests with written-out replies cover.
    auto timer = Made<CTimer>(BlockType::Timer, "B002");
    timer->m_nMode = 2;
    timer->m_nNumber = 0x12;
    // The preset 45.6 needs one decimal, and it returns whole only if the time base travels with
    // it.
    timer->m_nTimeBase1 = 1;
    timer->m_fPreset1 = 45.6f;
    auto back = RoundTrip(*timer);
    EXPECT_EQ(back->m_strName, "B002");
    EXPECT_EQ(back->m_nMode, 2);
    EXPECT_EQ(back->m_nNumber, 0x12);
    EXPECT_FLOAT_EQ(back->m_fPreset1, 45.6f);

    auto pid = Made<CPID>(BlockType::Pid, "B003");
    // The negative value shows that the sign is carried in the record along with the digits.
    pid->m_nSetValue = -1200;
    pid->m_nGain = 350;
    pid->m_nDerivativeTime = 77;
    auto pidBack = RoundTrip(*pid);
    EXPECT_EQ(pidBack->m_nSetValue, -1200);
    EXPECT_EQ(pidBack->m_nGain, 350);
    EXPECT_EQ(pidBack->m_nDerivativeTime, 77);

    auto modbus = Made<CMU>(BlockType::Modbus, "B004");
    modbus->m_nOperandReg = 0x123;
    modbus->m_nRegister = 0x1F0;
    modbus->m_nSlaveId = 127;
    modbus->m_nFunction = 3;
    auto modbusBack = RoundTrip(*modbus);
    EXPECT_EQ(modbusBack->m_nOperandReg, 0x123);   // all four digits, not 0x23
    EXPECT_EQ(modbusBack->m_nRegister, 0x1F0);
    EXPECT_EQ(modbusBack->m_nSlaveId, 127);
    EXPECT_EQ(modbusBack->m_nFunction, 3);

    auto dr = Made<CDR>(BlockType::DataRegister, "B005");
    dr->m_nPreset = 31000;
    EXPECT_EQ(RoundTrip(*dr)->m_nPreset, 31000);
}

TEST_F(UploadRecords, UnknownAndEmptyRecords)
{
    bool dataError = false;
    CUploadRecords records(*m_view);
    // Only an unknown kind starting with '0' is a data error. The empty kind "00" and the unknown
    // "2Z" give no block and clear the flag left by the call before.
    EXPECT_EQ(records.DecodeBlock(Bytes(Reply({ { 11, "0C" } })), dataError), nullptr);
    EXPECT_TRUE(dataError);
    EXPECT_EQ(records.DecodeBlock(Bytes(Reply({ { 11, "00" } })), dataError), nullptr);
    EXPECT_FALSE(dataError);
    EXPECT_EQ(records.DecodeBlock(Bytes(Reply({ { 11, "2Z" } })), dataError), nullptr);
    EXPECT_FALSE(dataError);
}

TEST_F(UploadRecords, OperandsAndAnalogOutputs)
{
    CUploadRecords records(*m_view);
    // An output whose source is blank is not in use and gives no block, so it is decoded before
    // the free count is taken.
    EXPECT_EQ(records.DecodeCoil(Bytes(Reply({ { 7, "Q01" }, { 10, "   " } })), 'Q'), nullptr);
    const int freeQ = Family(CResourceTable::FAMILY_Q).m_nFree;
    auto coil = records.DecodeCoil(Bytes(Reply({ { 7, "Q03" }, { 10, "I01" } })), 'Q');
    ASSERT_NE(coil, nullptr);
    EXPECT_EQ(coil->m_nType, BlockType::Output);
    EXPECT_EQ(Family(CResourceTable::FAMILY_Q).m_nFree, freeQ - 1);
    // Names are stored by number less one, so Q03 lands at index 2.
    EXPECT_EQ(Family(CResourceTable::FAMILY_Q).m_names[2], "Q03");

    // The first output is given in hexadecimal, so "0A" is 10. In "4N" the digit is the number of
    // bits and the letter picks the family.
    auto shift = records.DecodeCoil(Bytes(Reply({ { 7, "S01" }, { 10, "I01" }, { 18, "4N" }, { 20, "0A" } })), 'S');
    ASSERT_NE(shift, nullptr);
    EXPECT_EQ(static_cast<CShift&>(*shift).m_nFamily, 3);
    EXPECT_EQ(static_cast<CShift&>(*shift).m_nBits, 4);
    EXPECT_EQ(static_cast<CShift&>(*shift).m_nFirst, 10);

    // Widths and periods are cells of six characters from 29 on, and 29 + 6 * 3 = 47 is the second
    // period. The first width holds digits and becomes the constant 1000, while the second period
    // names an operand.
    auto pwm = records.DecodeCoil(Bytes(Reply({ { 7, "P01" }, { 10, "I01" }, { 14, "12" }, { 16, "3" },
                                                { 29 + 6 * 3, "1V005 " }, { 29, "001000" } })), 'P');
    ASSERT_NE(pwm, nullptr);
    auto& p = static_cast<CPWM&>(*pwm);
    EXPECT_EQ(p.m_nPinCount, 4);
    EXPECT_EQ(p.m_nStage, 2);
    EXPECT_EQ(p.m_nWidth[0], 1000);
    EXPECT_EQ(p.m_nWidthSource[0], kSourceConstant);
    int number = 0;
    // The expected source and number come from the same parser, so the test does not fix their
    // coding. This call fills number, which the next check needs.
    EXPECT_EQ(p.m_nPeriodSource[1], ParseOperandText("1V005", &number));
    EXPECT_EQ(p.m_nPeriod[1], number);

    // Starts at a value the reply cannot give, so the 0 below proves that the decoder reports the
    // setting even when it returns no block.
    int setting = -1;
    const int freeAq = Family(CResourceTable::FAMILY_AQ).m_nFree;
    EXPECT_EQ(records.DecodeAnalogOutput(Bytes(Reply({ { 7, "AQ01" }, { 13, "0" }, { 15, "00000" } })), setting), nullptr);
    EXPECT_EQ(setting, 0);
    auto aq = records.DecodeAnalogOutput(Bytes(Reply({ { 7, "AQ02" }, { 13, "0" }, { 15, "00750" } })), setting);
    ASSERT_NE(aq, nullptr);
    EXPECT_EQ(static_cast<CAQ&>(*aq).m_nOutput, 750);
    EXPECT_EQ(setting, 750);
    EXPECT_EQ(Family(CResourceTable::FAMILY_AQ).m_nFree, freeAq - 1);   // the unused output books nothing
}

} // namespace

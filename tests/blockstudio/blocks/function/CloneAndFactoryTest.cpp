// Clones carry every field the program file keeps of these blocks (undo and
// paste copy blocks by cloning), and the factories make them by type code.
#include "blocks/BlockTypes.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "view/CTamblePCView.h"
#include "blocks/function/CTimer.h"
#include "blockstudio/BlockChecks.h"

#include <gtest/gtest.h>

#include <memory>

// The timer's clone keeps its running state as well: current values, run presets, running flags
// and tick counts, not just the settings. The common fields are filled first so that they cannot
// overwrite the values set here.
TEST(TimerBlockClone, TimerKeepsEveryField)
{
    CTimer timer;
    FillCommonFields(timer);
    timer.m_nMode = 6;
    timer.m_nTimeBase1 = 1;
    timer.m_nTimeBase2 = 3;
    timer.m_fCurrent1 = 1.5f;
    timer.m_fCurrent2 = 2.5f;
    timer.m_fRunPreset1 = 3.5f;
    timer.m_fRunPreset2 = 4.5f;
    timer.m_bRunning1 = 1;
    timer.m_bRunning2 = 1;
    timer.m_nTicks1 = 12;
    timer.m_nTicks2 = 16;
    timer.m_fPreset1 = 5.5f;
    timer.m_fPreset2 = 6.5f;
    timer.m_nNumber = 3;
    timer.m_nNumber2 = 4;
    auto copy = CloneOf(timer);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nMode, 6);
    EXPECT_EQ(copy->m_nTimeBase1, 1);
    EXPECT_EQ(copy->m_nTimeBase2, 3);
    EXPECT_EQ(copy->m_fCurrent1, 1.5f);
    EXPECT_EQ(copy->m_fCurrent2, 2.5f);
    EXPECT_EQ(copy->m_fRunPreset1, 3.5f);
    EXPECT_EQ(copy->m_fRunPreset2, 4.5f);
    EXPECT_EQ(copy->m_bRunning1, 1);
    EXPECT_EQ(copy->m_bRunning2, 1);
    EXPECT_EQ(copy->m_nTicks1, 12);
    EXPECT_EQ(copy->m_nTicks2, 16);
    EXPECT_EQ(copy->m_fPreset1, 5.5f);
    EXPECT_EQ(copy->m_fPreset2, 6.5f);
    EXPECT_EQ(copy->m_nNumber, 3);
    EXPECT_EQ(copy->m_nNumber2, 4);
}

// Unlike the timer, the counter splits its fields. The settings and the current count are kept,
// while the run-time copies of preset, limits and fixed time go back to 0. In the original most
// run-time copies equal their settings, for example both lower limits are 10, so the zeros show
// that the clone does not derive them from the settings either.
TEST(TimerBlockClone, CounterKeepsItsSettingsAndStartsAfresh)
{
    CCounter counter;
    FillCommonFields(counter);
    counter.m_nCurrent = 12;
    counter.m_nPreset = 999999;
    counter.m_nMode = 7;
    counter.m_nRunPreset = 5;
    counter.m_fFixedTime = 2.5f;
    counter.m_fRunFixedTime = 2.5f;
    counter.m_nLower = 10;
    counter.m_nRunLower = 10;
    counter.m_nUpper = 90;
    counter.m_nRunUpper = 90;
    counter.m_fCurFixedTime = 1.5f;
    // Set to 0 because the copy must come out with 1; a flag left at 1 could not show whether the
    // clone restarted it or copied it.
    counter.m_bFirstScan = 0;
    counter.m_nNumber = 6;
    auto copy = CloneOf(counter);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nCurrent, 12);
    EXPECT_EQ(copy->m_nPreset, 999999);
    EXPECT_EQ(copy->m_nMode, 7);
    EXPECT_EQ(copy->m_fFixedTime, 2.5f);
    EXPECT_EQ(copy->m_nLower, 10);
    EXPECT_EQ(copy->m_nUpper, 90);
    EXPECT_EQ(copy->m_nNumber, 6);
    EXPECT_EQ(copy->m_nRunPreset, 0);
    EXPECT_EQ(copy->m_fRunFixedTime, 0.0f);
    EXPECT_EQ(copy->m_nRunLower, 0);
    EXPECT_EQ(copy->m_nRunUpper, 0);
    EXPECT_EQ(copy->m_fCurFixedTime, 0.0f);
    EXPECT_EQ(copy->m_bFirstScan, 1);
}

// The on and off halves get different numbers, so a clone that mixes up the two moments is
// noticed. The years are strings, the other parts integers.
TEST(TimerBlockClone, ClockKeepsEveryField)
{
    CRTC clock;
    FillCommonFields(clock);
    clock.m_nMode = 2;
    clock.m_nOnWeekday = 1;
    clock.m_nOffWeekday = 2;
    clock.m_strOffYear = "25";
    clock.m_strOnYear = "24";
    clock.m_nOffDay = 3;
    clock.m_nOffHour = 4;
    clock.m_nOffMinute = 5;
    clock.m_nOffMonth = 6;
    clock.m_nOnDay = 7;
    clock.m_nOnHour = 8;
    clock.m_nOnMinute = 9;
    clock.m_nOnMonth = 10;
    clock.m_nNumber = 11;
    auto copy = CloneOf(clock);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nMode, 2);
    EXPECT_EQ(copy->m_nOnWeekday, 1);
    EXPECT_EQ(copy->m_nOffWeekday, 2);
    EXPECT_EQ(copy->m_strOffYear, "25");
    EXPECT_EQ(copy->m_strOnYear, "24");
    EXPECT_EQ(copy->m_nOffDay, 3);
    EXPECT_EQ(copy->m_nOffHour, 4);
    EXPECT_EQ(copy->m_nOffMinute, 5);
    EXPECT_EQ(copy->m_nOffMonth, 6);
    EXPECT_EQ(copy->m_nOnDay, 7);
    EXPECT_EQ(copy->m_nOnHour, 8);
    EXPECT_EQ(copy->m_nOnMinute, 9);
    EXPECT_EQ(copy->m_nOnMonth, 10);
    EXPECT_EQ(copy->m_nNumber, 11);
}

// The dialog's flag is stored with the block, so the copy keeps it too.
TEST(TimerBlockClone, ComparatorKeepsEveryFieldItsFlagIncluded)
{
    // The measured values and the reference are kept along with the mode and the flag, so the copy
    // holds the same readings as the original. The five floats all differ and are exact in binary.
    CAnalogCompare comparator;
    FillCommonFields(comparator);
    comparator.m_nMode = 6;
    comparator.m_fCurrent1 = 1.5f;
    comparator.m_fCurrent2 = 2.5f;
    comparator.m_fReference = 3.5f;
    comparator.m_fAxValue = 4.5f;
    comparator.m_fAyValue = 5.5f;
    comparator.m_nFlag = 0;
    comparator.m_nNumber = 9;
    auto copy = CloneOf(comparator);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nMode, 6);
    EXPECT_EQ(copy->m_fCurrent1, 1.5f);
    EXPECT_EQ(copy->m_fCurrent2, 2.5f);
    EXPECT_EQ(copy->m_fReference, 3.5f);
    EXPECT_EQ(copy->m_fAxValue, 4.5f);
    EXPECT_EQ(copy->m_fAyValue, 5.5f);
    EXPECT_EQ(copy->m_nFlag, 0);
    EXPECT_EQ(copy->m_nNumber, 9);
}

// The four tables are kept for every stage, and the current period, width and stage number restart
// at 0. The loops run to CPWM::kStages, so they follow the array size if it changes.
TEST(TimerBlockClone, PwmKeepsItsTablesButNotItsRunningStage)
{
    CPWM pwm;
    FillCommonFields(pwm);
    // Each table gets its own pattern, so that an exchange shows up: stage 4 has width 14, period
    // 24, width source 4 and period source (4 + 3) % 7 = 0. The two sources never agree within a
    // stage, because their offset of 3 is not a multiple of 7.
    for (int i = 0; i < CPWM::kStages; ++i) {
        pwm.m_nWidth[i] = 10 + i;
        pwm.m_nPeriod[i] = 20 + i;
        pwm.m_nWidthSource[i] = i % 7;
        pwm.m_nPeriodSource[i] = (i + 3) % 7;
    }
    // The three running fields are non-zero, so the zeros expected in the copy can only come from
    // a restart.
    pwm.m_nCurPeriod = 30;
    pwm.m_nCurWidth = 31;
    pwm.m_nStage = 5;
    pwm.m_nKind = 2;
    pwm.m_nOption = 2;
    pwm.m_nOption2 = 7;
    auto copy = CloneOf(pwm);
    ASSERT_TRUE(copy);
    for (int i = 0; i < CPWM::kStages; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(copy->m_nWidth[i], 10 + i);
        EXPECT_EQ(copy->m_nPeriod[i], 20 + i);
        EXPECT_EQ(copy->m_nWidthSource[i], i % 7);
        EXPECT_EQ(copy->m_nPeriodSource[i], (i + 3) % 7);
    }
    EXPECT_EQ(copy->m_nKind, 2);
    EXPECT_EQ(copy->m_nOption, 2);
    EXPECT_EQ(copy->m_nOption2, 7);
    EXPECT_EQ(copy->m_nCurPeriod, 0);
    EXPECT_EQ(copy->m_nCurWidth, 0);
    EXPECT_EQ(copy->m_nStage, 0);
}

// The program file keeps the data register's value with it.
TEST(TimerBlockClone, DataRegisterKeepsItsValue)
{
    CDR dr;
    FillCommonFields(dr);
    dr.m_nPreset = 100;
    dr.m_nCurrent = 12;
    dr.m_nNumber = 1;
    // This clone is taken with true as the second argument, and m_nValue is compared directly. The
    // body does not set that field, so the 1 expected below rests on what FillCommonFields left in
    // the block.
    auto copy = CloneOf(dr, true);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nValue, 1);
    EXPECT_EQ(copy->m_nPreset, 100);
    EXPECT_EQ(copy->m_nCurrent, 12);
    EXPECT_EQ(copy->m_nNumber, 1);
}

// The values run from 1 to 8 without repeats, which ties each field to its own source; the four
// presets would otherwise be easy to cross. m_nSpare has to be copied like the rest.
TEST(TimerBlockClone, MultiplexerKeepsAllEightFields)
{
    CMX mx;
    FillCommonFields(mx);
    mx.m_nNumber = 1;
    mx.m_nSpare = 2;
    mx.m_nCurrent = 3;
    mx.m_nPreset1 = 4;
    mx.m_nPreset2 = 5;
    mx.m_nPreset3 = 6;
    mx.m_nPreset4 = 7;
    mx.m_nMode = 8;
    auto copy = CloneOf(mx);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nNumber, 1);
    EXPECT_EQ(copy->m_nSpare, 2);
    EXPECT_EQ(copy->m_nCurrent, 3);
    EXPECT_EQ(copy->m_nPreset1, 4);
    EXPECT_EQ(copy->m_nPreset2, 5);
    EXPECT_EQ(copy->m_nPreset3, 6);
    EXPECT_EQ(copy->m_nPreset4, 7);
    EXPECT_EQ(copy->m_nMode, 8);
}

// The settings are kept, and the two shown values go from 5 and 6 back to 0.
TEST(TimerBlockClone, ModbusKeepsItsSettingsButNotTheShownValues)
{
    CMU mu;
    FillCommonFields(mu);
    mu.m_nNumber = 10;
    mu.m_nSlaveId = 127;
    mu.m_nFunction = 6;
    mu.m_nOperandReg = 240;
    // 0xFFFF is the largest 16-bit value. It must come back as 65535; a signed 16-bit field on the
    // way would turn it into -1.
    mu.m_nOperandConst = 0xFFFF;
    mu.m_nRegister = 3;
    mu.m_nOperandShown = 5;
    mu.m_nRegisterShown = 6;
    auto copy = CloneOf(mu);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nNumber, 10);
    EXPECT_EQ(copy->m_nSlaveId, 127);
    EXPECT_EQ(copy->m_nFunction, 6);
    EXPECT_EQ(copy->m_nOperandReg, 240);
    EXPECT_EQ(copy->m_nOperandConst, 0xFFFF);
    EXPECT_EQ(copy->m_nRegister, 3);
    EXPECT_EQ(copy->m_nOperandShown, 0);
    EXPECT_EQ(copy->m_nRegisterShown, 0);
}

// ---- Factories ----------------------------------------------------------------

namespace {

// Adds to the shared MadeBlock row whether the second factory, CreateItem, knows the type.
struct MadeTimerBlock {
    MadeBlock made;
    bool keypad;   // CreateItem makes it too
};

// CPWM, CTimer and CDR are expected under their own class names, the others under CItemBase. These
// three are also the classes that the last test creates through RUNTIME_CLASS. Modbus is the one
// row that CreateItem must refuse with a null pointer.
const MadeTimerBlock kMadeBlocks[] = {
    {{BlockType::Pwm, typeid(CPWM), 4, "CPWM"}, true},
    {{BlockType::Timer, typeid(CTimer), 2, "CTimer"}, true},
    {{BlockType::Counter, typeid(CCounter), 4, "CItemBase"}, true},
    {{BlockType::Rtc, typeid(CRTC), 2, "CItemBase"}, true},
    {{BlockType::AnalogCompare, typeid(CAnalogCompare), 4, "CItemBase"}, true},
    {{BlockType::DataRegister, typeid(CDR), 4, "CDR"}, true},
    {{BlockType::Multiplexer, typeid(CMX), 9, "CItemBase"}, true},
    {{BlockType::Modbus, typeid(CMU), 2, "CItemBase"}, false},
};

} // namespace

// One view serves all rows, so nothing may be left in it from one row to the next. CreateBlock is
// checked for every row, and CreateItem either against the same expectation or for null, depending
// on the keypad flag.
TEST(TimerBlockFactories, EachCodeMakesItsClassWithItsPinsAndCode)
{
    CTamblePCView view;
    for (const MadeTimerBlock& expected : kMadeBlocks) {
        SCOPED_TRACE(testing::Message() << "type " << expected.made.type);
        std::unique_ptr<CItemBase> placed(view.CreateBlock(expected.made.type));
        ExpectMadeAs(placed.get(), expected.made);
        // The placed block belongs to the unique_ptr and dies with this pass, so the view's
        // pending pointer is cleared before then.
        view.m_pPendingItem = nullptr;
        std::unique_ptr<CItemBase> decoded(view.CreateItem(expected.made.type));
        if (expected.keypad)
            ExpectMadeAs(decoded.get(), expected.made);
        else
            EXPECT_EQ(decoded, nullptr);
    }
}

// The classes with a record of their own are made by it as the file reader
// makes them: with their defaults.
TEST(TimerBlockFactories, RecordsMakeBlocksWithTheirDefaults)
{
    // CreateObject returns a new CObject that the caller owns, hence the unique_ptr. The
    // dynamic_cast then proves that the record makes the derived class and not just some CObject.
    std::unique_ptr<CObject> timer(RUNTIME_CLASS(CTimer)->CreateObject());
    ASSERT_TRUE(dynamic_cast<CTimer*>(timer.get()));
    std::unique_ptr<CObject> pwm(RUNTIME_CLASS(CPWM)->CreateObject());
    auto* pwmBlock = dynamic_cast<CPWM*>(pwm.get());
    ASSERT_TRUE(pwmBlock);
    EXPECT_EQ(pwmBlock->m_nKind, 1);
    // The default period is 1, not 0, and reading index 7 shows that the constructor fills the
    // later entries of the table too.
    EXPECT_EQ(pwmBlock->m_nPeriod[7], 1);
    std::unique_ptr<CObject> dr(RUNTIME_CLASS(CDR)->CreateObject());
    auto* drBlock = dynamic_cast<CDR*>(dr.get());
    ASSERT_TRUE(drBlock);
    // No view factory is involved here, so the type code must come from the CDR constructor
    // itself.
    EXPECT_EQ(drBlock->m_nType, BlockType::DataRegister);
}

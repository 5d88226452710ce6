// The poll cycle of firmware 2.5 and lower against the test relay.
#include "MonitorFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"

namespace {

// The base set-up has to run first, so that the older firmware is chosen on a fixture that is
// already built.
class OlderPollCycle : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        UseOlderFirmware();
    }
};

// As in the newer cycle, MR is the only request and the end is posted once, but here the error
// flag stays 0.
TEST_F(OlderPollCycle, AStoppedRelayEndsMonitoringWithoutTheErrorFlag)
{
    m_memory.m_bRunning = false;
    RunOlderCycle();
    EXPECT_EQ(Payloads(), std::vector<std::string> { "MR" });
    EXPECT_EQ(m_prompts.m_nEndPosts, 1);
    EXPECT_EQ(m_view->m_bCommError, 0);
}

TEST_F(OlderPollCycle, BlocksToB100AndFifteenMarkers)
{
    m_memory.m_Live.m_OnBlocks = { 100 };
    m_memory.m_Live.m_OnOperands = { "M0F", "N01" };
    Add(BlockType::And, "B100", 1);
    Add(BlockType::Marker, "M0F", 1);
    Add(BlockType::Marker, "M10", 1).m_nValue = 3;   // past the fifteen the reply carries
    // Entry 15 is M10 and entry 20 the twenty-first N marker, both past the fifteen carried. Their
    // 1 must survive, since the reply says nothing about them.
    m_view->m_anMState[15] = 1;
    m_view->m_anNState[20] = 1;
    RunOlderCycle();
    EXPECT_EQ(Item("B100").m_nValue, 1);
    EXPECT_EQ(Item("M0F").m_nValue, 1);
    EXPECT_EQ(Item("M10").m_nValue, 3);
    EXPECT_EQ(m_view->m_anMState[14], 1);
    EXPECT_EQ(m_view->m_anMState[15], 1);
    EXPECT_EQ(m_view->m_anNState[0], 1);
    EXPECT_EQ(m_view->m_anNState[20], 1);
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
}

// A single BRP01 read sets the stage of both outputs. It is the digit less one with no lower
// limit, so '0' gives -1.
TEST_F(OlderPollCycle, OnePulseSettingForBothOutputs)
{
    Model().m_nPWM = 2;
    m_memory.m_Live.m_OnOperands = { "P01" };
    m_memory.m_Live.m_Pulses[0].setting = '0';
    auto& p1 = Add<CPWM>(BlockType::Pwm, "P01", 1);
    auto& p2 = Add<CPWM>(BlockType::Pwm, "P02", 1);
    p1.m_nCurPeriod = 77;
    RunOlderCycle();
    EXPECT_EQ(p1.m_nStage, -1);
    EXPECT_EQ(p2.m_nStage, -1);
    EXPECT_EQ(p1.m_nValue, 1);
    // The older cycle leaves the period alone, so the 77 set above stays.
    EXPECT_EQ(p1.m_nCurPeriod, 77);
    const std::vector<std::string> payloads = Payloads();
    const auto setting = std::find(payloads.begin(), payloads.end(), "BRP01");
    ASSERT_NE(setting, payloads.end());
    // The on states of the pulse outputs are requested both directly before and directly after the
    // setting; the order of requests is part of what is checked.
    EXPECT_EQ(*(setting - 1), "CRPFF");
    EXPECT_EQ(*(setting + 1), "CRPFF");
    EXPECT_EQ(Count("BRP02"), 0);
}

TEST_F(OlderPollCycle, OneDigitTimerAndCounterReads)
{
    auto& timer = Add<CTimer>(BlockType::Timer, "B001", 2);
    timer.m_nMode = 1;
    timer.m_nNumber = 0xB;
    timer.m_nTimeBase1 = 1;
    auto& counter = Add<CCounter>(BlockType::Counter, "B002", 5);
    counter.m_nMode = CCounter::kIntervalMode;
    counter.m_nNumber = 2;
    m_memory.m_Live.m_Timers[0xB] = 75;
    m_memory.m_Live.m_Counters[2] = 42;
    m_memory.m_Live.m_GateElapsed[2] = 150;
    m_memory.m_bRunning = true;
    m_memory.m_nPassword = 0x1234;   // no record reads: the presets stay
    RunOlderCycle();
    EXPECT_EQ(Count("BRT0B"), 1);
    // Base 1 counts tenths, so 75 is 7.5; the counter's gate time below is in hundredths, so 150
    // is 1.5.
    EXPECT_FLOAT_EQ(timer.m_fCurrent1, 7.5f);
    EXPECT_EQ(counter.m_nCurrent, 42);
    EXPECT_FLOAT_EQ(counter.m_fCurFixedTime, 1.5f);
    EXPECT_EQ(Count("HR"), 0);
    EXPECT_EQ(Count("DRB"), 0);
}

TEST_F(OlderPollCycle, UnwiredParametersComeFromTheRecordUnlessPassworded)
{
    auto& timer = Add<CTimer>(BlockType::Timer, "B001", 2);
    timer.m_nMode = 0;
    timer.m_nTimeBase1 = 0;
    timer.m_fPreset1 = 9.0f;
    auto& clock = Add<CRTC>(BlockType::Rtc, "B002", 1);
    clock.m_nMode = 2;
    // Records are kept by block number, 1 for B001. Each pair places a text at an offset: the
    // digits 0150 at 24 are the preset, 1.50 in hundredths.
    m_memory.m_Live.m_OlderRecords[1] = OlderRecord(31, { { 10, "1T" }, { 24, "0150" } });
    // Two digits each, on and off values in turn: 08 is the on year, 12 the off year, 03 the on
    // month, and the closing 06 the off day.
    m_memory.m_Live.m_OlderRecords[2] = OlderRecord(33, { { 10, "1R" }, { 18, "081203040506" } });

    m_memory.m_nPassword = 0x1234;
    RunOlderCycle();
    EXPECT_FLOAT_EQ(timer.m_fPreset1, 9.0f);
    EXPECT_EQ(Count("DRB"), 0);

    // -1 stands for no password; now the same records are read and replace the parameters.
    m_memory.m_nPassword = -1;
    RunOlderCycle();
    EXPECT_FLOAT_EQ(timer.m_fPreset1, 1.5f);
    // Years are kept as text without the leading zero, so 08 becomes "8".
    EXPECT_EQ(clock.m_strOnYear, "8");
    EXPECT_EQ(clock.m_strOffYear, "12");
    EXPECT_EQ(clock.m_nOnMonth, 3);
    EXPECT_EQ(clock.m_nOffDay, 6);
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
}

} // namespace

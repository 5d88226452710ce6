// The poll cycle of firmware above 2.5 against the test relay.
#include "MonitorFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAT.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CTimer.h"
#include "view/monitor/ElementIndex.h"

namespace {

using NewerPollCycle = MonitorFixture;

TEST(ElementNames, NumberAndHexField)
{
    EXPECT_EQ(ParseElementIndex("I0A"), 10);
    EXPECT_EQ(ParseElementIndex("M3F"), 63);
    EXPECT_EQ(ParseElementIndex("B012"), 12);
    EXPECT_EQ(ParseElementIndex("B260"), 260);
    char field[4] = { 'x', 'x', 'x', 'x' };
    // The field gets exactly the width asked for, padded with zeros on the left and without a
    // terminator: the fourth character must still be 'x'.
    CMonitorPollCycle::FormatHexField(0x1A, field, 3);
    EXPECT_EQ(std::string(field, 4), "01Ax");
    // A number too long for the field loses its high digits: 0x12F in two places leaves 2F.
    CMonitorPollCycle::FormatHexField(0x12F, field, 2);
    EXPECT_EQ(std::string(field, 2), "2F");
}

// MR is the first request, and a stopped relay ends the cycle right there. No state is asked for,
// so B001 keeps its 1 although the relay's memory lists no block as on.
TEST_F(NewerPollCycle, AStoppedRelayEndsMonitoringWithTheErrorFlag)
{
    m_memory.m_bRunning = false;
    Add(BlockType::And, "B001", 1).m_nValue = 1;
    RunNewerCycle();
    EXPECT_EQ(Payloads(), std::vector<std::string> { "MR" });
    EXPECT_EQ(m_prompts.m_nEndPosts, 1);
    // Only the end of monitoring is posted here; the failed exchange further down also leaves one
    // entry in m_Posted.
    EXPECT_TRUE(m_prompts.m_Posted.empty());
    EXPECT_EQ(m_view->m_bCommError, 1);
    EXPECT_EQ(Item("B001").m_nValue, 1);
}

// Each hexadecimal digit carries four blocks, the lowest bit being the lowest block: '1' in the
// first digit is B001, '8' is B004 and 'F' is all four.
TEST_F(NewerPollCycle, BlockStateDigitsTurnOnFourBlocksEach)
{
    const struct {
        const char* digits;
        std::vector<int> on;
    } cases[] = {
        { "1000", { 1 } },
        { "8000", { 4 } },
        { "0 10", { 5 } },   // the blank gives no blocks: '1' reaches B005, not B009
        { "F", { 1, 2, 3, 4 } },
    };
    const char* names[] = { "B001", "B002", "B003", "B004", "B005", "B009" };
    for (const char* name : names)
        Add(BlockType::And, name, 1);
    for (const auto& c : cases) {
        const std::string digits = c.digits;
        // The reply is filled up with zeros to 65 characters, four blocks each, which reaches
        // B260.
        m_relay.SetReply("CRBFF", digits + std::string(65 - digits.size(), '0'));
        // The blocks are not reset between cases, so the cycle must also turn off what the case
        // before turned on: B001 is on after "1000" and has to be off after "8000".
        RunNewerCycle();
        for (const char* name : names) {
            const bool on = std::count(c.on.begin(), c.on.end(), ParseElementIndex(name)) > 0;
            EXPECT_EQ(Item(name).m_nValue, on ? 1 : 0) << c.digits << " " << name;
        }
    }
}

// One cycle must store each state twice: in the block of that name and in the view's table that
// the panel reads.
TEST_F(NewerPollCycle, OperandStatesReachBlocksAndPanelTables)
{
    Model().m_nL = 8;
    Model().m_nShift = 1;
    m_memory.m_Live.m_OnOperands = { "I01", "Q08", "M3F", "N01", "H1F", "X0C", "Y01", "Z04", "L08", "S01" };
    m_memory.m_Live.m_OnBlocks = { 260 };
    const struct {
        int type;
        const char* name;
    } operands[] = {
        { BlockType::Input, "I01" }, { BlockType::Output, "Q08" }, { BlockType::Marker, "M3F" },
        { BlockType::NMarker, "N01" }, { BlockType::Hmi, "H1F" }, { BlockType::XInput, "X0C" },
        { BlockType::YOutput, "Y01" }, { BlockType::ZInput, "Z04" }, { BlockType::DataLink, "L08" },
        { BlockType::Shift, "S01" },
    };
    for (const auto& operand : operands)
        Add(operand.type, operand.name, 1);
    Add(BlockType::And, "B260", 1);
    Add(BlockType::Marker, "M40", 1).m_nValue = 7;   // beyond the 63 markers the reply carries
    Add(BlockType::High, "H1", 0);
    // Entry 63 belongs to M40 (0x40 is 64, less one). The 5 would be lost if the cycle wrote past
    // the last marker of the reply.
    m_view->m_anMState[63] = 5;
    RunNewerCycle();
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
    for (const char* name : { "I01", "Q08", "M3F", "N01", "H1F", "X0C", "Y01", "Z04", "L08", "S01", "B260" })
        EXPECT_EQ(Item(name).m_nValue, 1) << name;
    EXPECT_EQ(Item("M40").m_nValue, 7);
    // H1 is not among the operands that are on; a High block reads 1 regardless.
    EXPECT_EQ(Item("H1").m_nValue, 1);
    // The tables count from zero, so an operand sits at its number less one: Q08 at 7, X0C (12) at
    // 11, M3F (63) at 62.
    EXPECT_EQ(m_view->m_anInputState[0], 1);
    EXPECT_EQ(m_view->m_anQState[7], 1);
    EXPECT_EQ(m_view->m_anXState[11], 1);
    EXPECT_EQ(m_view->m_anYState[0], 1);
    EXPECT_EQ(m_view->m_anZState[3], 1);
    EXPECT_EQ(m_view->m_anMState[62], 1);
    EXPECT_EQ(m_view->m_anMState[0], 0);
    EXPECT_EQ(m_view->m_anNState[0], 1);
    EXPECT_EQ(m_view->m_anMState[63], 5);
    // The L and S states are requested because the model set above has both; the next test sees
    // neither request on a model without them.
    EXPECT_EQ(Count("CRLFF"), 1);
    EXPECT_EQ(Count("CRSFF"), 1);
}

TEST_F(NewerPollCycle, KeysAreReadOnlyAboveFirmwareText165)
{
    m_memory.m_Live.m_OnOperands = { "Z01" };
    Add(BlockType::ZInput, "Z01", 1).m_nValue = 1;
    // Entry 1 is Z02, which has no block in the diagram, so its clearing shows that the table is
    // reset independently of the blocks.
    m_view->m_anZState[1] = 1;
    m_view->m_strFirmware = "1.6";
    RunNewerCycle();
    EXPECT_EQ(Count("CRZFF"), 0);
    // Keys that are not read count as released: the old 1 goes to 0, even though the relay's
    // memory has Z01 on.
    EXPECT_EQ(Item("Z01").m_nValue, 0);
    EXPECT_EQ(m_view->m_anZState[1], 0);
    EXPECT_EQ(Count("CRLFF") + Count("CRSFF") + Count("CRPFF") + Count("BRP"), 0);   // the model has none
}

TEST_F(NewerPollCycle, PulseOutputsTakeTheirSettingsInEitherLayout)
{
    Model().m_nPWM = 2;
    m_memory.m_Live.m_OnOperands = { "P02" };
    m_memory.m_Live.m_Pulses[0] = { '2', 1000, 250 };
    m_memory.m_Live.m_Pulses[1] = { '0', 4321, 765 };
    auto& p1 = Add<CPWM>(BlockType::Pwm, "P01", 1);
    auto& p2 = Add<CPWM>(BlockType::Pwm, "P02", 1);
    RunNewerCycle();
    // The on state and the settings come from separate replies: P01 is off and still receives its
    // stage, period and width.
    EXPECT_EQ(p1.m_nValue, 0);
    EXPECT_EQ(p2.m_nValue, 1);
    // The stage is the setting digit less one, so '2' gives 1 and '3' gives 2, but '0' is held at
    // 0. The older cycle stores -1 for '0'.
    EXPECT_EQ(p1.m_nStage, 1);
    EXPECT_EQ(p1.m_nCurPeriod, 1000);
    EXPECT_EQ(p1.m_nCurWidth, 250);
    EXPECT_EQ(p2.m_nStage, 0);
    EXPECT_EQ(p2.m_nCurPeriod, 4321);

    // The longer reply: t in five digits, T in the four before the checksum.
    m_memory.m_Live.m_bLongPulseReply = true;
    // 54321 needs all five digits, so reading it whole shows that the longer layout was
    // recognised.
    m_memory.m_Live.m_Pulses[1] = { '3', 9876, 54321 };
    RunNewerCycle();
    EXPECT_EQ(p2.m_nStage, 2);
    EXPECT_EQ(p2.m_nCurWidth, 54321);
    EXPECT_EQ(p2.m_nCurPeriod, 9876);
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
}

// Elapsed times arrive as whole counts and are scaled by the time base: with base 0 a count is a
// hundredth, so 150 becomes 1.5. Counter values are stored as they come.
TEST_F(NewerPollCycle, TimerAndCounterValues)
{
    auto& gate = Add<CCounter>(BlockType::Counter, "B001", 5);
    // In this mode the counter needs two values, the elapsed gate time and the count, both found
    // under its number 3.
    gate.m_nMode = CCounter::kIntervalMode;
    gate.m_nNumber = 3;
    auto& counter = Add<CCounter>(BlockType::Counter, "B002", 4);
    counter.m_nMode = 1;
    counter.m_nNumber = 4;
    auto& timer = Add<CTimer>(BlockType::Timer, "B003", 2);
    timer.m_nMode = 0;
    timer.m_nNumber = 0x1A;
    timer.m_nTimeBase1 = 0;
    auto& twin = Add<CTimer>(BlockType::Timer, "B004", 3);
    // A twin flash timer is read through two timer numbers, here 1 and 2, one for each of its
    // current values.
    twin.m_nMode = CTimer::kTwinFlashMode;
    twin.m_nNumber = 1;
    twin.m_nNumber2 = 2;
    // Start values that differ from what the relay holds (0.05 and 0.06) make a kept value tell
    // apart from a read one.
    twin.m_fCurrent1 = 9.0f;
    twin.m_fCurrent2 = 8.0f;
    m_memory.m_Live.m_GateElapsed[3] = 150;
    m_memory.m_Live.m_Counters = { { 3, 42 }, { 4, 123456 } };
    m_memory.m_Live.m_Timers = { { 0x1A, 150 }, { 1, 5 }, { 2, 6 } };
    // Only the read of the twin's second number is spoilt. The first read succeeds with 5, yet it
    // must not be stored alone: the pair is written together or not at all.
    m_relay.InjectFault("BRT02", CTestRelay::Fault::BadChecksum);
    RunNewerCycle();
    EXPECT_FLOAT_EQ(gate.m_fCurFixedTime, 1.5f);
    EXPECT_EQ(gate.m_nCurrent, 42);
    EXPECT_EQ(counter.m_nCurrent, 123456);
    EXPECT_FLOAT_EQ(timer.m_fCurrent1, 1.5f);
    EXPECT_FLOAT_EQ(twin.m_fCurrent1, 9.0f);   // the second read failed its check: both kept
    EXPECT_FLOAT_EQ(twin.m_fCurrent2, 8.0f);
    // The number goes out in hexadecimal, 0x1A as 1A.
    EXPECT_EQ(Count("BRT1A"), 1);
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);

    // The fault is used up by now, so the next cycle stores both values: a bad checksum costs one
    // update and does not end monitoring.
    RunNewerCycle();
    EXPECT_FLOAT_EQ(twin.m_fCurrent1, 0.05f);
    EXPECT_FLOAT_EQ(twin.m_fCurrent2, 0.06f);
}

TEST_F(NewerPollCycle, ComparatorInputsAndRegisterBlocks)
{
    m_memory.m_Live.m_anAnalogIn[0] = 327;
    Add(BlockType::AnalogInput, "Ai01", 0);
    auto& wired = Add<CAnalogCompare>(BlockType::AnalogCompare, "B001", 4);
    wired.m_nMode = 0;
    // Pin 2 feeds the comparator's first value, which then follows Ai01: the count 327 is in
    // hundredths and gives 3.27. The unwired B002 shows its own constants instead.
    Link("Ai01", "B001", 2);
    auto& constant = Add<CAnalogCompare>(BlockType::AnalogCompare, "B002", 4);
    constant.m_nMode = 0;
    constant.m_fAxValue = 1.25f;
    constant.m_fAyValue = 2.5f;
    auto& pid = Add<CPID>(BlockType::Pid, "B003", 7);
    pid.m_nNumber = 16;
    auto& dr = Add<CDR>(BlockType::DataRegister, "B004", 2);
    dr.m_nNumber = 5;
    Add(BlockType::And, "B005", 1);
    Link("B005", "B004", 2);   // a source without a number
    auto& at = Add<CAT>(BlockType::AtInput, "AT02", 0);
    m_memory.m_Live.m_Registers["PI"][16] = -120;
    m_memory.m_Live.m_Registers["DR"][5] = 1234;
    m_memory.m_Live.m_Registers["AT"][2] = 253;
    RunNewerCycle();
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[0], 3.27f);
    EXPECT_FLOAT_EQ(wired.m_fCurrent1, 3.27f);
    EXPECT_FLOAT_EQ(constant.m_fCurrent1, 1.25f);
    EXPECT_FLOAT_EQ(constant.m_fCurrent2, 2.5f);
    // Register numbers are sent in hexadecimal too: block number 16 is asked for as 10, and
    // nothing is asked for as 01.
    EXPECT_EQ(Count("HRPI100F"), 1);
    EXPECT_EQ(Count("HRPI010F"), 0);
    EXPECT_EQ(Count("HRAR"), 0);
    // Register values are signed, so -120 has to survive the trip through the reply.
    EXPECT_EQ(pid.m_nOutput, -120);
    EXPECT_EQ(dr.m_nCurrent, 1234);
    // An And block has no register number to take a preset from, and the preset ends as -1.
    EXPECT_EQ(dr.m_nPreset, -1);
    EXPECT_EQ(at.m_nCurrent, 253);
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
}

// A preset wired to another block takes that block's value on each cycle, while an unwired one
// keeps its parameter.
TEST_F(NewerPollCycle, WiredPresetsReplaceParametersOnly)
{
    m_memory.m_Live.m_anAnalogIn[0] = 250;
    Add(BlockType::AnalogInput, "Ai01", 0);
    auto& timer = Add<CTimer>(BlockType::Timer, "B001", 2);
    timer.m_nMode = 0;
    timer.m_nTimeBase1 = 1;
    timer.m_fRunPreset1 = 7.0f;
    Link("Ai01", "B001", 2);
    auto& counter = Add<CCounter>(BlockType::Counter, "B002", 5);
    counter.m_nMode = CCounter::kIntervalMode;
    counter.m_nUpper = 11;
    Link("Ai01", "B002", 4);   // gate time and lower value unwired: nothing is taken
    RunNewerCycle();
    // The count 250 from Ai01 is taken in the timer's own time base: base 1 counts tenths, so it
    // becomes 25.0, not 2.5.
    EXPECT_FLOAT_EQ(timer.m_fPreset1, 25.0f);
    EXPECT_FLOAT_EQ(timer.m_fRunPreset1, 7.0f);
    EXPECT_EQ(counter.m_nUpper, 11);
    // A cycle that runs to its end sends MR twice; one cut short by a failed exchange sends it
    // once.
    EXPECT_EQ(Count("MR"), 2);
}

TEST_F(NewerPollCycle, AFailedExchangeEndsTheCycleKeepingWhatItWrote)
{
    m_memory.m_Live.m_OnBlocks = { 1 };
    m_memory.m_Live.m_OnOperands = { "I01" };
    Add(BlockType::And, "B001", 1);
    Add(BlockType::Input, "I01", 0);
    Add(BlockType::DataRegister, "B002", 2);
    Add(BlockType::DataRegister, "B003", 2);
    // The count of -1 keeps the fault in force, so repeating the request cannot get past it.
    m_relay.InjectFault("HRDR", CTestRelay::Fault::ErrorReply, -1, '9');
    RunNewerCycle();
    EXPECT_EQ(Count("HRDR"), 3);   // three attempts at the first DR, none at the second
    EXPECT_EQ(Count("MR"), 1);
    EXPECT_EQ(m_prompts.m_nEndPosts, 1);
    EXPECT_EQ(m_prompts.m_Posted.size(), 1u);
    EXPECT_EQ(m_view->m_bCommError, 1);
    // Operand and block states are read before the registers, so they are already stored when the
    // cycle breaks off and are not rolled back.
    EXPECT_EQ(m_view->m_anInputState[0], 1);
    EXPECT_EQ(Item("I01").m_nValue, 1);
    EXPECT_EQ(Item("B001").m_nValue, 1);
}

// A failed check on this reply only skips the write. Compare the error reply above, which exhausts
// its attempts and ends monitoring.
TEST_F(NewerPollCycle, AnalogInputsKeepTheirValuesWhenTheirReplyFailsItsCheck)
{
    m_view->m_fAnalogIn[2] = 4.5f;
    m_relay.InjectFault("BRG01", CTestRelay::Fault::BadChecksum);
    RunNewerCycle();
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[2], 4.5f);
    EXPECT_EQ(Count("MR"), 2);   // the cycle goes on
}

} // namespace

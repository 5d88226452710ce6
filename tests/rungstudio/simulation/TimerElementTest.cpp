// The timer element in its eight modes, over timer advances the test gives.
#include "LadderRunFixture.h"

#include <vector>

namespace {

class TimerElementTest : public LadderRunFixture {
public:
    // Timer `number`: mode, unit, four-digit preset, reset contact I02.
    void SetTimer(int number, int mode, int unit, int preset)
    {
        // Byte 1 packs mode and unit, so mode 7 with unit 1 is 0x71. The preset is split into two
        // BCD bytes, upper digits first: 20 is stored as 00 and 20.
        BYTE* record = m_grid.m_TimerTable.Record(number);
        record[1] = BYTE(mode << 4 | unit);
        record[2] = Bcd(preset / 100);
        record[3] = Bcd(preset);
        record[6] = 0;
        PutOperand(record + 4, 'I', 2);
    }
};

const int kUnitHundredths = 1;
const int kUnitTenths = 2;
const int kUnitMinutes = 4;

TEST_F(TimerElementTest, OnDelaySwitchesAtTheScanAfterFiveTicksAndOffWithTheEnable)
{
    PutRung(0, "I01", kNormal, "T01");
    SetTimer(1, 1, kUnitTenths, 20);
    m_run.m_IState[0] = 1;
    // This scan sees the enable and starts the timer. Without it the ticks would find a timer that
    // is not running and add nothing.
    Scan();
    Tick(4);
    Scan();
    EXPECT_EQ(m_run.m_TOutput[0], 0);
    // Four advances of 0.4 s make 1.6 s, shown as 16 in tenths; the fifth reaches the preset of
    // 20.
    EXPECT_EQ(m_run.m_TimerState[0].nValue, 16);
    Tick(1);
    Scan();
    EXPECT_EQ(m_run.m_TOutput[0], 1);
    EXPECT_EQ(m_run.m_TimerState[0].nValue, 20);
    EXPECT_EQ(m_run.m_TimerState[0].bRunning, 0) << "a timer at its preset stops";
    // More ticks leave the value at 20, because advances pass over a stopped timer.
    Tick(3);
    Scan();
    EXPECT_EQ(m_run.m_TimerState[0].nValue, 20);
    m_run.m_IState[0] = 0;
    Scan();
    EXPECT_EQ(m_run.m_TOutput[0], 0);
    EXPECT_EQ(m_run.m_TimerState[0].nValue, 0);
}

TEST_F(TimerElementTest, ElapsedTimeInTheUnits)
{
    struct Case {
        float tenths;
        int unit;
        float expected;
    };
    // Input is in tenths of a second. Minutes move in whole steps of 6 s, so 59 still gives 0 and
    // 60 gives 0.1; the other units give seconds, 25 becoming 2.5.
    const Case cases[] = {
        {59, kUnitMinutes, 0.0f},    // the first 6 s of a minute timer show 0
        {60, kUnitMinutes, 0.1f},
        {600, kUnitMinutes, 1.0f},
        {25, kUnitTenths, 2.5f},
        {25, kUnitHundredths, 2.5f},
        {25, 3, 2.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CLadderRunState::ElapsedToUnit(c.tenths, c.unit), c.expected, 1e-4) << c.tenths << " " << c.unit;
}

TEST_F(TimerElementTest, MinuteTimerShowsZeroForItsFirstSecondsAndSwitchesAfterItsMinutes)
{
    PutRung(0, "I01", kNormal, "T01");
    SetTimer(1, 1, kUnitMinutes, 1);
    m_run.m_IState[0] = 1;
    Scan();
    // Tick 149 stands at 596 tenths, just short of the 600 in a minute. ASSERT ends the test at
    // the first wrong tick instead of reporting each one that follows.
    for (int tick = 1; tick < 150; ++tick) {
        Tick(1);
        Scan();
        ASSERT_EQ(m_run.m_TimerState[0].nValue, 0) << tick;
        ASSERT_EQ(m_run.m_TOutput[0], 0) << tick;
    }
    Tick(1);
    Scan();
    EXPECT_EQ(m_run.m_TOutput[0], 1) << "one minute is 150 advances";
}

// One scan of a sequence: the advances before it, the enable (I01) and the
// reset (I02), and the output the timer then gives.
struct Step {
    int ticks;
    int enable;
    int reset;
    int output;
};

struct ModeCase {
    int mode;
    std::vector<Step> steps;
};

// Preset 0.8 s in tenths: two advances reach it.
TEST_F(TimerElementTest, ModesTwoToSixByTheirRules)
{
    // Mode 2 keeps its time while the enable is off: one tick before the gap and one after reach
    // 0.8 s, and the output then holds until the reset. Modes 3 and 4 time from the enable's
    // release, 3 being on from the enable and 4 from the release. Mode 5 flashes while enabled;
    // mode 6 flashes on after a single pulse until the reset.
    const ModeCase cases[] = {
        {2, {{0, 1, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 1}, {0, 0, 0, 1}, {1, 0, 1, 0}}},
        {3, {{0, 1, 0, 1}, {0, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, 0, 1}, {0, 0, 1, 0}}},
        {4, {{0, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 0}, {2, 0, 0, 0}}},
        {5, {{0, 1, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 1}, {0, 0, 0, 0}, {2, 0, 0, 0}}},
        {6, {{0, 1, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 0}, {2, 0, 0, 1}, {0, 0, 1, 0}, {2, 0, 0, 0}}},
    };
    for (const ModeCase& c : cases) {
        // Each step builds on the one before it, so every mode must start from cleared timers.
        m_run.ResetAfterLeaving();
        PutRung(0, "I01", kNormal, "T01");
        SetTimer(1, c.mode, kUnitTenths, 8);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            // Ticks come before the new inputs and so act on the timer as the previous scan left
            // it. In mode 2 the second step's tick still counts although that step drops the
            // enable.
            Tick(step.ticks);
            m_run.m_IState[0] = step.enable;
            m_run.m_IState[1] = step.reset;
            Scan();
            EXPECT_EQ(m_run.m_TOutput[0], step.output) << "mode " << c.mode << " step " << i;
        }
    }
}

TEST_F(TimerElementTest, TwoPhaseFlasherRunsOverTheNextTimer)
{
    PutRung(0, "I01", kNormal, "T01");
    SetTimer(1, 7, kUnitTenths, 8);
    // 40 hundredths are 0.4 s, one tick, against two ticks for T01. A cycle is thus on for two
    // ticks and off for one, and T02's output shows for the single scan at step 3 where the next
    // cycle begins.
    SetTimer(2, 7, kUnitHundredths, 40);
    m_run.m_IState[0] = 1;
    const Step steps[] = {{0, 1, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 0}, {1, 1, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 0}};
    const int secondOutputs[] = {0, 0, 0, 1, 0, 0};
    for (int i = 0; i < 6; ++i) {
        Tick(steps[i].ticks);
        Scan();
        EXPECT_EQ(m_run.m_TOutput[0], steps[i].output) << i;
        EXPECT_EQ(m_run.m_TOutput[1], secondOutputs[i]) << "the second timer marks a cycle's end, step " << i;
    }
    m_run.m_IState[0] = 0;
    Scan();
    EXPECT_EQ(m_run.m_TOutput[0], 0);
    EXPECT_EQ(m_run.m_TimerState[0].bRunning + m_run.m_TimerState[1].bRunning, 0);
    EXPECT_EQ(m_run.m_TimerState[1].fElapsed, 0);
}

TEST_F(TimerElementTest, LastTimerInTwoPhaseModeFlashesOnItsOwnPreset)
{
    PutRung(0, "I01", kNormal, "T1F");
    SetTimer(31, 7, kUnitTenths, 8);
    m_run.m_IState[0] = 1;
    // With no timer after it, T1F uses its 0.8 s for both phases: on for two ticks, off for two,
    // then on again.
    const int outputs[] = {1, 1, 0, 0, 1};
    for (int i = 0; i < 5; ++i) {
        Tick(i ? 1 : 0);
        Scan();
        EXPECT_EQ(m_run.m_TOutput[30], outputs[i]) << i;
    }
}

TEST_F(TimerElementTest, PresetFromACounterReference)
{
    PutRung(0, "I01", kNormal, "T01");
    SetTimer(1, 1, kUnitTenths, 0);
    // Written after SetTimer, which would otherwise overwrite this byte with preset digits. The
    // count of 4 is taken in tenths, so one tick of 0.4 s reaches it.
    m_grid.m_TimerTable.Record(1)[2] = 0xC2;    // the count of C02
    m_run.m_CounterState[1].nCount = 4;
    m_run.m_IState[0] = 1;
    Scan();
    Tick(1);
    Scan();
    EXPECT_EQ(m_run.m_TimerState[0].nPreset, 4);
    EXPECT_EQ(m_run.m_TOutput[0], 1);
}

} // namespace

// The counter in its up, down, reset, high-speed and frequency-window
// modes, and the comparator over analog inputs, constants and registers.
#include "LadderRunFixture.h"

#include <vector>

namespace {

// Runs one-rung programs through full scans and compares counts and outputs with worked-out
// values. SetCounter and SetCompare write the parameter bytes of element 1 straight into its
// record and wire row 0 to it; Run then puts three inputs into the run state and scans once.
// Counts, outputs and the last input level live in m_run and carry over from scan to scan, so the
// steps of a test depend on their order, and a mode table has to clear that state between its
// cases.
class CounterTest : public LadderRunFixture {
public:
    // Counter 1 fed by I01: mode, six-digit preset, direction I03, reset I02.
    BYTE* SetCounter(int mode, int preset)
    {
        PutRung(0, "I01", kNormal, "C01");
        BYTE* record = m_grid.m_CounterTable.Record(1);
        // The mode goes into the high nibble and the low one stays 0; the tests of modes 7 and 8
        // overwrite the whole byte afterwards.
        record[1] = BYTE(mode << 4);
        // Bcd keeps only the two lowest digits of its argument, so 123456 is stored as 0x12, 0x34
        // and 0x56. The last pair sits in byte 8 because bytes 4 to 7 hold the two operands.
        record[2] = Bcd(preset / 10000);
        record[3] = Bcd(preset / 100);
        record[8] = Bcd(preset);
        PutOperand(record + 4, 'I', 3);
        PutOperand(record + 6, 'I', 2);
        return record;
    }
    void Run(int input, int down, int reset)
    {
        // The arguments do not follow the input numbers: reset is I02 and direction is I03, as
        // SetCounter wires them.
        m_run.m_IState[0] = input;
        m_run.m_IState[1] = reset;
        m_run.m_IState[2] = down;
        Scan();
    }
};

TEST_F(CounterTest, UpCounterSwitchesAtTheScanAfterItsPresetStopsCountingAndResets)
{
    SetCounter(1, 3);
    for (int pulse = 1; pulse <= 3; ++pulse) {
        Run(1, 0, 0);
        EXPECT_EQ(m_run.m_CounterState[0].nCount, pulse);
        EXPECT_EQ(m_run.m_COutput[0], 0) << "the count before this scan's step decides";
        // The release scan gives the next pass a new rising edge. After the third pulse it is also
        // the scan that finds the count already at 3 and switches the output on.
        Run(0, 0, 0);
    }
    EXPECT_EQ(m_run.m_COutput[0], 1);
    Run(1, 0, 0);
    EXPECT_EQ(m_run.m_CounterState[0].nCount, 3) << "no counting while on";
    Run(0, 0, 1);
    EXPECT_EQ(m_run.m_CounterState[0].nCount, 0);
    EXPECT_EQ(m_run.m_COutput[0], 0);
}

// One scan: count input, direction, reset; then the count and output.
struct CountStep {
    int input, down, reset;
    int count, output;
};

TEST_F(CounterTest, UpDownAndResetModesByTheirRules)
{
    struct Case {
        int mode;
        std::vector<CountStep> steps;
    };
    // Every case uses preset 2. In mode 3 the reset loads 2, two edges lead to 1 and 0, and the
    // output follows one scan after the 0. In mode 5 the down edge from 2 to 1 still shows the
    // output on, as the count before the step decides.
    const Case cases[] = {
        // Down from the preset the reset loads, on at 0 and held there.
        {3, {{0, 1, 1, 2, 0}, {1, 1, 0, 1, 0}, {0, 1, 0, 1, 0}, {1, 1, 0, 0, 0}, {0, 1, 0, 0, 1}, {1, 1, 0, 0, 1}}},
        // Up past the preset; down only while off.
        {2, {{1, 0, 0, 1, 0}, {0, 0, 0, 1, 0}, {1, 0, 0, 2, 0}, {0, 0, 0, 2, 1}, {1, 0, 0, 3, 1},
             {1, 1, 0, 3, 0}, {0, 1, 0, 3, 0}, {1, 1, 0, 2, 0}, {0, 0, 1, 0, 0}}},
        {4, {{1, 0, 0, 1, 0}, {0, 0, 0, 1, 0}, {1, 0, 0, 2, 0}, {0, 0, 0, 2, 1}, {1, 0, 0, 3, 1}}},
        // Every edge counts; on while at or above the preset and not reset.
        {5, {{1, 0, 0, 1, 0}, {0, 0, 0, 1, 0}, {1, 0, 0, 2, 0}, {0, 0, 0, 2, 1}, {1, 1, 0, 1, 1},
             {0, 1, 0, 1, 0}, {0, 1, 1, 0, 0}}},
        {6, {{1, 0, 0, 1, 0}, {0, 0, 0, 1, 0}, {1, 0, 0, 2, 0}, {0, 0, 0, 2, 1}, {0, 0, 1, 0, 0}}},
        {0, {{1, 0, 0, 0, 1}, {0, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        // Mode 4 ends at count 3 with its input on, yet mode 5 expects its first scan to be an
        // edge that counts to 1, so neither the count nor the input level may survive.
        m_run.ResetAfterLeaving();
        SetCounter(c.mode, 2);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const CountStep& s = c.steps[i];
            Run(s.input, s.down, s.reset);
            EXPECT_EQ(m_run.m_CounterState[0].nCount, s.count) << "mode " << c.mode << " step " << i;
            EXPECT_EQ(m_run.m_COutput[0], s.output) << "mode " << c.mode << " step " << i;
        }
    }
}

TEST_F(CounterTest, NotEvaluatedInTheFirstScan)
{
    // Mode 0 follows its power without counting, so an output that stays off here can only come
    // from the first scan.
    SetCounter(0, 2);
    m_run.m_bFirstScan = 1;
    Run(1, 0, 0);
    EXPECT_EQ(m_run.m_COutput[0], 0);
    Run(1, 0, 0);
    EXPECT_EQ(m_run.m_COutput[0], 1);
}

TEST_F(CounterTest, HighSpeedModeAddsTheInputsValuePerEdgeWhileEnabled)
{
    BYTE* record = SetCounter(7, 12);
    record[1] = 0x71;
    // Replaces the rung on row 0: M01 now enables the counter, while I01 supplies the edges.
    PutRung(0, "M01", kNormal, "C01");
    m_run.m_HighSpeed[0] = 5;
    m_run.m_MState[0] = 1;
    // Edges fall in passes 0, 2 and 4 and add 5 apiece: 5, 10, then 15 held at the preset 12. The
    // output is on in that same scan, unlike mode 1.
    const int counts[] = {5, 5, 10, 10, 12};
    for (int i = 0; i < 5; ++i) {
        Run(i % 2 == 0, 0, 0);
        EXPECT_EQ(m_run.m_CounterState[0].nCount, counts[i]) << i;
    }
    EXPECT_EQ(m_run.m_COutput[0], 1);
    m_run.m_MState[0] = 0;
    // The loop left I01 on, so this scan has no edge; only the third one does.
    Run(1, 0, 0);
    Run(0, 0, 0);
    Run(1, 0, 0);
    EXPECT_EQ(m_run.m_CounterState[0].nCount, 12) << "no counting while disabled";
    Run(0, 0, 1);
    EXPECT_EQ(m_run.m_CounterState[0].nCount, 0);
    EXPECT_EQ(m_run.m_COutput[0], 0);
}

TEST_F(CounterTest, FrequencyWindowSwitchesWithHysteresisAtEachGate)
{
    BYTE* record = SetCounter(8, 0);
    record[1] = 0x81;
    // Bytes 4 to 7 hold threshold digits in this mode, so the operands that SetCounter put there
    // must be overwritten completely.
    record[2] = 0, record[3] = 0, record[6] = 0x03;          // on at 3 edges
    record[4] = 0, record[5] = 0, record[7] = 0x01;          // off below 1
    record[8] = 0x01, record[9] = 0x00;                      // gate 01.00 s
    PutRung(0, "M01", kNormal, "C01");
    m_run.m_MState[0] = 1;
    const auto edges = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Run(1, 0, 0);
            Run(0, 0, 0);
        }
    };
    edges(4);
    EXPECT_EQ(m_run.m_Timers[5], TRUE) << "the gate timer runs";
    EXPECT_EQ(m_run.m_CounterState[0].nCount, 4);
    EXPECT_EQ(m_run.m_COutput[0], 0);
    // The fixture only notes the gate timer's start and stop, so the test sets the elapsed time
    // itself. Half of the 1.00 s gate shows as 50 hundredths and decides nothing yet.
    m_run.m_fCounterGateTime = 0.5f;
    Run(0, 0, 0);
    EXPECT_EQ(m_run.m_CounterState[0].nGateElapsed, 50);
    m_run.m_fCounterGateTime = 1.0f;
    Run(0, 0, 0);
    EXPECT_EQ(m_run.m_COutput[0], 1) << "4 edges reach the on threshold";
    EXPECT_EQ(m_run.m_CounterState[0].nCount, 0);
    EXPECT_EQ(m_run.m_fCounterGateTime, 0);
    // Between the thresholds the output keeps its state: 1 edge is too few to switch on at 3, but
    // not below 1.
    edges(1);
    m_run.m_fCounterGateTime = 1.0f;
    Run(0, 0, 0);
    EXPECT_EQ(m_run.m_COutput[0], 1) << "1 edge is not below the off threshold";
    m_run.m_fCounterGateTime = 1.0f;
    Run(0, 0, 0);
    EXPECT_EQ(m_run.m_COutput[0], 0) << "none is";
    m_run.m_MState[0] = 0;
    Run(0, 0, 0);
    EXPECT_EQ(m_run.m_Timers[5], FALSE);
    EXPECT_EQ(m_run.m_bCounterGateRunning, 0);
}

class CompareTest : public LadderRunFixture {
public:
    // G01 enabled by I01: Ax A01, Ay a dd.dd constant, the reference a constant.
    BYTE* SetCompare(int mode, int ay, int reference)
    {
        PutRung(0, "I01", kNormal, "G01");
        BYTE* record = m_grid.m_CompareTable.Record(1);
        record[1] = BYTE(mode << 4);
        // Ax is a reference of kind 3, an analog input, with its number in byte 4; Ay is split
        // over bytes 7 and 5, so 500 becomes 0x05 and 0x00.
        record[6] = 0xF3, record[4] = 1;
        record[7] = Bcd(ay / 100), record[5] = Bcd(ay);
        record[2] = Bcd(reference / 100), record[3] = Bcd(reference);
        m_run.m_IState[0] = 1;
        return record;
    }
};

TEST_F(CompareTest, ModesOverAxAyAndTheReference)
{
    struct Case {
        int mode, ax, ay, reference, expected;
    };
    // Values are hundredths. Mode 1 is a window around Ay: 500 with reference 20 is on from 480 to
    // 520, and 479 and 521 are just outside.
    const Case cases[] = {
        {1, 479, 500, 20, 0}, {1, 480, 500, 20, 1}, {1, 520, 500, 20, 1}, {1, 521, 500, 20, 0},
        {2, 500, 500, 0, 1},  {2, 501, 500, 0, 0},  {3, 500, 500, 0, 1},  {3, 499, 500, 0, 0},
        {4, 30, 0, 30, 1},    {4, 31, 0, 30, 0},    {5, 30, 0, 30, 1},    {5, 29, 0, 30, 0},
        {6, 30, 0, 30, 1},    {6, 31, 0, 30, 0},    {7, 31, 0, 30, 1},    {7, 30, 0, 30, 0},
        {0, 0, 500, 0, 1},
    };
    for (const Case& c : cases) {
        SetCompare(c.mode, c.ay, c.reference);
        m_run.m_fAnalogIn[0] = c.ax / 100.0f;
        Scan();
        EXPECT_EQ(m_run.m_GOutput[0], c.expected) << "mode " << c.mode << " Ax " << c.ax;
    }
    // The last case, mode 0, left the output on, so switching off here is due to the lost power
    // alone.
    m_run.m_IState[0] = 0;
    Scan();
    EXPECT_EQ(m_run.m_GOutput[0], 0) << "disabled";
}

TEST_F(CompareTest, ReferencesToAnAnalogInputAndADataRegister)
{
    BYTE* record = SetCompare(6, 0, 0);
    record[7] = 0xF8, record[5] = 3;    // Ay: DR03
    m_run.m_fAnalogIn[0] = 5.0f;
    m_run.m_DRValues[2][0] = 500;
    Scan();
    EXPECT_EQ(m_run.m_CompareState[0].nAx, 500);
    EXPECT_EQ(m_run.m_CompareState[0].nAy, 500);
    // The register drops to 499 below, and 500 <= 499 fails; equal values would have kept the
    // output on.
    record[1] = 0x20;                   // Ax <= Ay
    m_run.m_DRValues[2][0] = 499;
    Scan();
    EXPECT_EQ(m_run.m_GOutput[0], 0);
}

} // namespace

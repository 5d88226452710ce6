// The scan around the rungs: the first-scan and blink markers, the clock
// and highest-marker registers, the timer advance, the stimulus rules, and
// what a start clears and an end resets.
#include "LadderRunFixture.h"

namespace {

// Operand names count from 1 in hex while the state arrays count from 0, so M31 is index 0x31 - 1
// = 48 and register E0 is index 223.
const int kM31 = 0x31 - 1;
const int kM32 = 0x32 - 1;
const int kE0 = 0xE0 - 1;

TEST_F(LadderRunFixture, FirstScanMarkerAndBlinkMarkerOnAnEmptyGrid)
{
    PutRung(0, "M31", kNormal, "Q01");
    m_run.ClearForEntering(FALSE);
    m_run.m_bFirstScan = 1;
    // The starting level is read rather than assumed, because entering with FALSE keeps the
    // markers; the test then needs just the flip at each scan.
    int blink = m_run.m_MState[kM32];
    for (int scan = 0; scan < 4; ++scan) {
        Scan();
        EXPECT_EQ(m_run.m_QState[0], scan == 0 ? 1 : 0) << "M31 drives Q01 in the first scan only, scan " << scan;
        EXPECT_EQ(m_run.m_MState[kM32], 1 - blink) << scan;
        blink = m_run.m_MState[kM32];
        // M31 drives the rung during the first scan yet reads 0 once that scan is over, so its
        // effect has to be seen through Q01.
        EXPECT_EQ(m_run.m_MState[kM31], 0);
    }
    // Blanks the characters of the one rung, so the next scan runs with no program text at all.
    std::memset(m_grid.m_Text, ' ', 16);
    Scan();
    EXPECT_EQ(m_run.m_MState[kM32], 1 - blink) << "the blink marker flips on an empty grid too";
}

TEST_F(LadderRunFixture, EnteringClearsMarkersOnlyWhenAskedAndNeverTheNMarkers)
{
    // The states are set again in both passes, so each pass shows what its own clear does: M05
    // survives FALSE and goes with TRUE, N05 survives both, and the output, input, timer output
    // and H history go in both.
    for (BOOL clearMarkers : {FALSE, TRUE}) {
        m_run.m_MState[4] = 1;
        m_run.m_NState[4] = 1;
        m_run.m_QState[0] = m_run.m_IState[0] = m_run.m_TOutput[0] = m_run.m_HPrevState[0] = 1;
        m_run.ClearForEntering(clearMarkers);
        EXPECT_EQ(m_run.m_MState[4], clearMarkers ? 0 : 1);
        EXPECT_EQ(m_run.m_NState[4], 1);
        EXPECT_EQ(m_run.m_QState[0] + m_run.m_IState[0] + m_run.m_TOutput[0] + m_run.m_HPrevState[0], 0);
    }
}

TEST_F(LadderRunFixture, EnteringGivesFallingEdgeCellsNeitherStateNorPower)
{
    PutRung(0, "I01", kNormal, "Q01");
    PutContact(0, 1, "d  ");
    m_grid.SetProgramFormat();
    // The state is forced on beforehand, so that a 0 afterwards can come from the clear alone.
    m_grid.m_CellState[0][1] = 1;
    m_run.ClearForEntering(FALSE);
    EXPECT_EQ(m_grid.m_CellState[0][1], 0);
    EXPECT_EQ(m_grid.m_CellPower[0][1][0], 0);
    // The wire after the falling-edge cell still gets power, which shows that the missing power
    // belongs to that cell and not to the whole row.
    EXPECT_EQ(m_grid.m_CellPower[0][2][0], 1);
}

TEST_F(LadderRunFixture, LeavingResetsEveryStateAndTheCells)
{
    PutRung(0, "I01", kNormal, "Q01");
    m_run.m_IState[0] = 1;
    Scan();
    // One value in each kind of state is made non-zero, among them the last DR output at index
    // 239, so a reset that stops short of an array's end shows up.
    m_run.m_MState[0] = m_run.m_NState[0] = m_run.m_DROutput[239] = 1;
    m_run.m_TimerState[3].fElapsed = 12;
    m_run.m_PwmState[1].nPeriod = 5;
    m_run.m_fAnalogIn[7] = 3.5f;
    m_run.m_ShiftState.nPosition = 4;
    m_run.ResetAfterLeaving();
    EXPECT_EQ(m_run.m_QState[0] + m_run.m_IState[0] + m_run.m_MState[0] + m_run.m_NState[0] + m_run.m_DROutput[239], 0);
    EXPECT_EQ(m_run.m_TimerState[3].fElapsed, 0);
    EXPECT_EQ(m_run.m_fAnalogIn[7], 0);
    for (const SPwmState& pwm : m_run.m_PwmState) {
        EXPECT_EQ(pwm.nPeriod, 0);
        // Two fields rest at values other than 0: a PWM's selected pair at -1 and, below, the
        // shift position at 1. Zeroing the structures alone would not be a full reset.
        EXPECT_EQ(pwm.nSelectedPair, -1);
    }
    EXPECT_EQ(m_run.m_ShiftState.nPosition, 1);
    EXPECT_EQ(m_grid.m_CellState[0][1], 1) << "a wire conducts";
    EXPECT_EQ(m_grid.m_CellState[0][0], 0);
    EXPECT_EQ(m_grid.m_CellState[0][3], 0);
    // Contact, wires and coil all get both power entries back as 1, although the contact and the
    // coil have state 0.
    for (int cell = 0; cell < 4; ++cell) {
        EXPECT_EQ(m_grid.m_CellPower[0][cell][0], 1);
        EXPECT_EQ(m_grid.m_CellPower[0][cell][1], 1);
    }
}

TEST_F(LadderRunFixture, ClockRegistersFromTheClockOfTheScan)
{
    FixedClock clock;
    // A leap day two seconds before midnight, so every field differs from a default and February
    // 29 has to come through intact. It is a Thursday, which the seventh register gives as 4.
    clock.m_now = CTime(2024, 2, 29, 23, 59, 58);
    Scan();
    const int expected[7] = {2024, 2, 29, 23, 59, 58, 4};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(m_run.m_DRValues[0xD9 - 1 + i][0], expected[i]) << i;
    // The saved values start at register CA, so D9 sits at 0xD9 - 0xCA = 15 there, against index
    // 216 in m_DRValues.
    EXPECT_EQ(m_grid.m_AnalogValues[0xD9 - 0xCA][0], 2024) << "the program keeps the registers from CA on";
}

TEST_F(LadderRunFixture, HighestMarkerRegisterWithinTheMarkerRange)
{
    m_grid.m_nSettingChoice = 2;     // the first 32 M markers
    m_run.m_DRValues[kE0][0] = 77;
    Scan();
    EXPECT_EQ(m_run.m_DRValues[kE0][0], 77) << "none on: unchanged";
    // Markers 5, 32 and 33 are on. The span ends at 32, so the register gets 32: the highest
    // marker inside the span, given as its number and not its index of 31.
    m_run.m_MState[0x05 - 1] = 1;
    m_run.m_MState[0x20 - 1] = 1;
    m_run.m_MState[0x21 - 1] = 1;    // beyond the span
    Scan();
    EXPECT_EQ(m_run.m_DRValues[kE0][0], 32);
    m_grid.m_nSettingChoice = 5;     // the first 16 N markers
    // The choice now looks at N markers, so the M markers still on no longer count and the result
    // falls from 32 to 15.
    m_run.m_NState[0x0F - 1] = 1;
    Scan();
    EXPECT_EQ(m_run.m_DRValues[kE0][0], 15);
}

TEST_F(LadderRunFixture, TimerAdvanceMovesRunningTimersOfTheProgram)
{
    PutRung(0, "I01", kNormal, "T01");
    PutRung(1, "I01", kNormal, "T03");
    PutRung(2, "I01", kNormal, "T1F");
    // Every timer is marked as running, those without a coil too, so the elapsed times show which
    // ones the advance picks by the program.
    for (STimerState& timer : m_run.m_TimerState)
        timer.bRunning = 1;
    m_run.m_TimerState[0x03 - 1].bRunning = 0;
    // The high digit of this byte is the mode, here 7. T02 has no coil of its own and moves
    // because T01 in this mode uses it as its second phase, while T04, also without a coil, stays
    // at 0.
    m_grid.m_TimerTable.Record(0x01)[1] = 0x71;   // two phases: T02 runs on
    m_grid.m_TimerTable.Record(0x1F)[1] = 0x71;   // the last timer has no next record
    m_run.AdvanceTimers();
    // One advance adds 4 to the elapsed time, which counts tenths of a second, so an advance
    // stands for 0.4 s.
    EXPECT_EQ(m_run.m_TimerState[0].fElapsed, 4.0f);
    EXPECT_EQ(m_run.m_TimerState[1].fElapsed, 4.0f);
    EXPECT_EQ(m_run.m_TimerState[2].fElapsed, 0.0f) << "not running";
    EXPECT_EQ(m_run.m_TimerState[3].fElapsed, 0.0f) << "no coil";
    EXPECT_EQ(m_run.m_TimerState[30].fElapsed, 4.0f);
    // T1F is the last timer and also has mode 7; the counter is read to see that its advance does
    // not reach into other state.
    EXPECT_EQ(m_run.m_CounterState[0].nCount, 0);
}

// Rules watch outputs and act on inputs. The two rungs copy I01 to Q01 and I02 to Q02, so a test
// steers the watched outputs through ScanWith.
class StimulusRules : public LadderRunFixture {
protected:
    void SetUp() override
    {
        LadderRunFixture::SetUp();
        PutRung(0, "I01", kNormal, "Q01");
        PutRung(1, "I02", kNormal, "Q02");
    }
    // Outputs and inputs are given as indexes from 0, and an "off" argument of 1 selects the off
    // level. The returned reference points into the vector and may dangle after the next AddRule,
    // so further fields must be set before another rule is added.
    CTreeTableRecord& AddRule(int outputA, int aOff, int delay, int input, int inputOff = 0)
    {
        CTreeTableRecord rule;
        rule.m_nValue1 = outputA;
        rule.m_nValue2 = aOff;
        rule.m_nValue6 = delay;
        rule.m_nValue7 = input;
        rule.m_nValue8 = inputOff;
        m_grid.m_TableRecords.push_back(rule);
        return m_grid.m_TableRecords.back();
    }
    void ScanWith(int i1, int i2)
    {
        m_run.m_IState[0] = i1;
        m_run.m_IState[1] = i2;
        Scan();
    }
    // The list holds what the last scan fired, as indexes into m_TableRecords, so it has to be
    // read before the next Scan.
    std::vector<int> FiredRules() const
    {
        std::vector<int> rules;
        for (const FiredStimulusRule& rule : m_fired)
            rules.push_back(rule.nRule);
        return rules;
    }
};

TEST_F(StimulusRules, FiresOnceWhenItsOutputSwitchesOn)
{
    AddRule(0, 0, 2000, 2);   // Q01 on: I03 on after 2 s
    ScanWith(0, 0);
    EXPECT_TRUE(m_fired.empty());
    ScanWith(1, 0);
    ASSERT_EQ(m_fired.size(), 1u);
    EXPECT_EQ(m_fired[0].nRule, 0);
    EXPECT_EQ(m_fired[0].nDelay, 2000);
    ScanWith(1, 0);
    EXPECT_TRUE(m_fired.empty()) << "not again while Q01 stays on";
    ScanWith(0, 0);
    EXPECT_TRUE(m_fired.empty()) << "Q01 off is not the rule's level";
    // Firing just reports the rule and its delay; the input changes when ApplyStimulusRule is
    // called with the rule's index.
    m_run.ApplyStimulusRule(0, 0x14);
    EXPECT_EQ(m_run.m_IState[2], 1);
}

TEST_F(StimulusRules, WithBItFiresWhenEitherOutputChangesWhileBothHold)
{
    CTreeTableRecord& rule = AddRule(0, 0, 100, 3);
    // This field brings in output B, whose index and level are in the next two. The rule then
    // needs Q01 and Q02 both on.
    rule.m_nValue3 = 1;
    rule.m_nValue4 = 1;      // Q02
    rule.m_nValue5 = 0;
    // Y02 is off from the start and stays off. The rule is missing from each list below because a
    // level that merely holds is no change.
    AddRule(9, 1, 0, 12);    // Y02 off: X01 on
    ScanWith(1, 0);
    EXPECT_EQ(FiredRules(), std::vector<int>{}) << "B does not hold";
    ScanWith(1, 1);
    EXPECT_EQ(FiredRules(), std::vector<int>{0}) << "B changed";
    // Dropping Q01 breaks the condition, so its return in the next scan is a fresh change that
    // fires the rule again.
    ScanWith(0, 1);
    ScanWith(1, 1);
    EXPECT_EQ(FiredRules(), std::vector<int>{0}) << "A changed";
    m_run.ApplyStimulusRule(1, 0x14);
    EXPECT_EQ(m_run.m_XState[0], 1);
}

TEST_F(StimulusRules, InputsThatDoubleAsAnalogChannelsByTheModel)
{
    struct ModelCase {
        int modelCode;
        int input;
        int expectedState;
        float expectedVolts;   // channel input - 8; 0: untouched
    };
    const ModelCase cases[] = {
        {0x14, 8, 1, 9.8f},    // I09 of a model with analog inputs: A01 too
        {0x00, 9, 1, 9.8f},
        {0x0A, 8, 1, 0.0f},    // shared inputs: plainly
        {0x08, 6, 1, 0.0f},    // I07 plain,
        {0x08, 10, 1, 9.8f},   // I0B with its channel
        {0x14, 6, 0, 0.0f},    // I07 of an analog model: no test takes it
        {0x02, 8, 0, 0.0f},    // no test takes it either
    };
    for (const ModelCase& c : cases) {
        m_grid.m_TableRecords.clear();
        AddRule(0, 0, 0, c.input);
        // The reset removes the input and voltage set by the case before, so an expected 0 means
        // that this case left them untouched.
        m_run.ResetAfterLeaving();
        m_run.ApplyStimulusRule(0, c.modelCode);
        EXPECT_EQ(m_run.m_IState[c.input], c.expectedState) << c.modelCode << " " << c.input;
        // Inputs below index 8 have no analog channel; the subtraction would give a negative
        // index.
        if (c.input >= 8) {
            EXPECT_EQ(m_run.m_fAnalogIn[c.input - 8], c.expectedVolts) << c.modelCode << " " << c.input;
        }
    }
    // The last case left a rule for input index 8 in the table, which is reused here with the on
    // model's code 0x14.
    m_grid.m_TableRecords.back().m_nValue8 = 1;   // the I09 rule sets its input off
    m_run.m_IState[8] = 1;
    m_run.ApplyStimulusRule(0, 0x14);
    EXPECT_EQ(m_run.m_IState[8], 0);
    EXPECT_EQ(m_run.m_fAnalogIn[0], 4.99f) << "off: the low voltage";
}

TEST_F(StimulusRules, ARuleDeletedBeforeItsActionDoesNothing)
{
    AddRule(0, 0, 0, 0);
    m_grid.m_TableRecords.clear();
    // An action runs after a delay, so its rule may be gone by then. Index 0 in an empty table and
    // index -1 must both be turned away before the table is read.
    m_run.ApplyStimulusRule(0, 0x14);
    m_run.ApplyStimulusRule(-1, 0x14);
    for (int state : m_run.m_IState)
        EXPECT_EQ(state, 0);
}

} // namespace

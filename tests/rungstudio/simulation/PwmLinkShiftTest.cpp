// The PWM channels on Q01 and Q02, the data links over the status panel's
// link words, and the shift element.
#include "LadderRunFixture.h"

namespace {

// Writes PWM, link and shift records byte by byte, enables them through rungs and checks what they
// drive: Q outputs, link words and markers. Time does not pass by itself here, since the fixture
// only notes which timers run; the PWM tests add to m_fPwmElapsed and scan, and the output follows
// from that time and the selected pair. Links exchange data through the words kept in the run
// state, so a sending rung can feed a receiving one within a scan.
class PwmLinkShiftTest : public LadderRunFixture {
public:
    // A six-digit value in a PWM pair field.
    void PutPwmValue(int number, int first, int value)
    {
        BYTE* record = m_grid.m_PwmTable.Record(number);
        record[first] = Bcd(value / 10000);
        record[first + 1] = Bcd(value / 100);
        record[first + 2] = Bcd(value);
    }
    void PutPair(int number, int pair, int period, int width)
    {
        // A pair takes six bytes starting at byte 2: pair 1 has its period in 2 to 4 and its width
        // in 5 to 7, pair 2 in 8 to 10 and 11 to 13.
        PutPwmValue(number, 6 * pair - 4, period);
        PutPwmValue(number, 6 * pair - 1, width);
    }
};

TEST_F(PwmLinkShiftTest, WidthModulationBySelectedPair)
{
    PutRung(0, "I01", kNormal, "P01");
    PutPair(1, 1, 1000, 600);
    PutPair(1, 2, 500, 800);
    // The operand that selects the pair: with I02 off pair 1 applies, with I02 on pair 2.
    PutOperand(m_grid.m_PwmTable.Record(1) + 50, 'I', 2);
    m_run.m_IState[0] = 1;
    // The time is 0, 0.4, 0.8 and 1.2 s in the first four scans. Against a width of 600 ms that
    // gives on, on, off; the scan that finds the 1000 ms period over is still off, and the next is
    // on again.
    const int outputs[] = {1, 1, 0, 0, 1};
    for (int i = 0; i < 5; ++i) {
        Scan();
        EXPECT_EQ(m_run.m_POutput[0], outputs[i]) << i;
        EXPECT_EQ(m_run.m_QState[0], outputs[i]) << "channel 1 drives Q01, step " << i;
        m_run.m_fPwmElapsed[0] += 0.4f;
    }
    EXPECT_EQ(m_run.m_Timers[14], TRUE);
    m_run.m_IState[1] = 1;
    Scan();
    EXPECT_EQ(m_run.m_PwmState[0].nSelectedPair, 2);
    EXPECT_EQ(m_run.m_fPwmElapsed[0], 0) << "a new pair restarts the time";
    for (int i = 0; i < 3; ++i) {
        m_run.m_fPwmElapsed[0] += 0.4f;
        Scan();
        EXPECT_EQ(m_run.m_POutput[0], 1) << "a width of at least the period stays on";
    }
    m_run.m_IState[0] = 0;
    Scan();
    EXPECT_EQ(m_run.m_POutput[0] + m_run.m_QState[0], 0);
    EXPECT_EQ(m_run.m_Timers[14], FALSE);
    EXPECT_EQ(m_run.m_PwmState[0].nSelectedPair, 0);
}

TEST_F(PwmLinkShiftTest, PulseTrainsOnBothChannelsAtOnceLimitedToTheirTotals)
{
    PutRung(0, "I01", kNormal, "P01");
    PutRung(1, "I01", kNormal, "P02");
    // In this mode the pair's fields change meaning: the period is a frequency and the width a
    // number of pulses, with 0 for no limit.
    m_grid.m_PwmTable.Record(1)[1] = 0x21;
    m_grid.m_PwmTable.Record(2)[1] = 0x21;
    PutPair(1, 1, 5, 3);     // 5 Hz, 3 pulses
    PutPair(2, 1, 2, 0);     // 2 Hz, no limit
    m_run.m_IState[0] = 1;
    Scan();
    EXPECT_EQ(m_run.m_Timers[14], TRUE);
    EXPECT_EQ(m_run.m_Timers[19], TRUE) << "channel 2 has its own timer";
    // One second at 5 Hz would be 5 pulses, cut to the total of 3; at 2 Hz it is 2. Together they
    // make the 5 checked below.
    m_run.m_fPwmElapsed[0] = m_run.m_fPwmElapsed[1] = 1.0f;
    int rises[2] = {};
    int before[2] = {};
    // A pulse needs a scan on and a scan off, so 3 pulses take at least 6 scans, and 12 leave room
    // to show that no more follow.
    for (int scan = 0; scan < 12; ++scan) {
        Scan();
        for (int ch = 0; ch < 2; ++ch) {
            rises[ch] += m_run.m_QState[ch] && !before[ch];
            before[ch] = m_run.m_QState[ch];
            EXPECT_EQ(m_run.m_POutput[ch], 1);
        }
    }
    EXPECT_EQ(rises[0], 3);
    EXPECT_EQ(rises[1], 2);
    EXPECT_EQ(m_run.m_QState[0] + m_run.m_QState[1], 0) << "the last pulse ends";
    EXPECT_EQ(m_run.m_nPwmPulseTotal, 5);
    m_run.m_IState[0] = 0;
    Scan();
    EXPECT_EQ(m_run.m_Timers[14], FALSE);
    EXPECT_EQ(m_run.m_Timers[19], FALSE);
    EXPECT_EQ(m_run.m_PwmState[0].nPulsesDue, 0);
}

TEST_F(PwmLinkShiftTest, LinksSendIntoTheStationsWordsAndReceiveIntoMarkers)
{
    PutRung(0, "M01", kNormal, "L01");
    PutRung(1, "M01", kNormal, "L02");
    BYTE* send = m_grid.m_LinkTable.Record(1);
    // The high nibble of byte 1 is the number of operands: 0x41 sends four from I01 on, and 0x32
    // below receives three into M05 to M07.
    send[1] = 0x41, send[2] = 'I', send[3] = 1, send[4] = 1;
    BYTE* receive = m_grid.m_LinkTable.Record(2);
    receive[1] = 0x32, receive[2] = 'M', receive[3] = 5, receive[4] = Bcd(41);
    m_run.m_nStation = 13;
    m_run.m_IState[0] = m_run.m_IState[2] = m_run.m_IState[3] = 1;
    m_run.m_MState[0] = 1;
    Scan();
    const int words[] = {1, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_run.m_Words.values[40 + i], words[i]) << "word " << 41 + i;
    // The words on either side of the four sent must stay untouched.
    EXPECT_EQ(m_run.m_Words.values[39] + m_run.m_Words.values[44], 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_run.m_MState[4 + i], words[i]) << "M0" << 5 + i;
    EXPECT_EQ(m_run.m_LOutput[0], 1);
    EXPECT_EQ(m_run.m_nOperandRefreshes, 1);
    EXPECT_EQ(m_run.m_nRefreshes, 2);
    m_run.m_MState[0] = 0;
    // The word now differs from M05, so a link that still received would change the marker.
    m_run.m_Words.values[40] = 0;
    Scan();
    EXPECT_EQ(m_run.m_LOutput[0], 0);
    EXPECT_EQ(m_run.m_MState[4], 1) << "a disabled link leaves its operands";
}

TEST_F(PwmLinkShiftTest, OnlineLinksFollowTheRelaysPowerOnlyWhileMonitoring)
{
    PutRung(0, "M01", kNormal, "L01");
    BYTE* send = m_grid.m_LinkTable.Record(1);
    send[1] = 0x21, send[2] = 'Q', send[3] = 2;
    m_run.m_QState[1] = 1;
    // No scan runs here; the power at the coil cell is set by hand, as the online update takes the
    // link's enable from it.
    m_grid.m_CellPower[0][3][0] = 1;
    m_run.UpdateLinkWordsOnline();
    EXPECT_EQ(m_run.m_Words.values[8], 0);
    m_run.m_bMonitoring = TRUE;
    m_run.UpdateLinkWordsOnline();
    EXPECT_EQ(m_run.m_Words.values[8], 1) << "station 1 sends from word 9";
}

TEST_F(PwmLinkShiftTest, ShiftStepsItsOutputsOnClockEdgesAndClearsThemWhenDisabled)
{
    PutRung(0, "I01", kNormal, "S01");
    BYTE* record = m_grid.m_ShiftRecord.Record(1);
    record[1] = 3, record[2] = 'Q', record[3] = 1;
    PutOperand(record + 4, 'I', 2);
    m_run.m_IState[0] = 1;
    // The first step has no clock edge and shows the starting output Q01; then the position moves
    // on and wraps from Q03 back to Q01.
    const int on[] = {0, 1, 2, 0, 1};
    for (int step = 0; step < 5; ++step) {
        m_run.m_IState[1] = step > 0;
        Scan();
        for (int q = 0; q < 3; ++q)
            EXPECT_EQ(m_run.m_QState[q], q == on[step] ? 1 : 0) << "step " << step << " Q0" << q + 1;
        // Takes the clock low for a scan, so that the next step brings a new edge.
        m_run.m_IState[1] = 0;
        Scan();
    }
    m_run.m_IState[0] = 0;
    Scan();
    EXPECT_EQ(m_run.m_QState[0] + m_run.m_QState[1] + m_run.m_QState[2], 0);
    EXPECT_EQ(m_run.m_ShiftState.nPosition, 1);
}

} // namespace

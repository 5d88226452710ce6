// The texts the Parameters List keeps for a block and the detail text it
// builds from them, line by line.
#include "ParamListFixture.h"

#include "dialogs/paramlist/ParamListDetails.h"
#include "dialogs/paramlist/ParamListTexts.h"

namespace {

using ParamListTextsTest = ParamListFixture;

// The row is made afresh on each call, so texts filled in for one block cannot show up in the
// expectations for the next.
CParamListRow RowOf(const CItemBase& block)
{
    CParamListRow row;
    FillParamListRow(block, 4, row);
    return row;
}

} // namespace

// Slot 3 holds the first preset with as many decimals as its base allows: two for base 0, one for
// base 1, none for bases 2 and 3. Surplus digits are cut, not rounded, so 7.9 gives "7". The case
// 0.29f guards the cut itself: the float lies just below 0.29, so cutting its exact value at two
// decimals would give "0.28".
TEST_F(ParamListTextsTest, TimerPresetsKeepTheDigitsOfTheirBase)
{
    struct Case {
        float preset;
        int base;
        const char* text;
    } const cases[] = {
        {1.5f, 1, "1.5"}, {12.5f, 1, "12.5"}, {0.29f, 0, "0.29"}, {12.34f, 0, "12.34"}, {7.9f, 2, "7"}, {7.9f, 3, "7"},
    };
    for (const Case& c : cases) {
        CTimer& timer = Make<CTimer>("B001");
        timer.m_fPreset1 = c.preset;
        timer.m_nTimeBase1 = c.base;
        EXPECT_EQ(RowOf(timer).m_strText[3], c.text) << c.preset << " base " << c.base;
    }
}

// Slots are read by fixed index, so a change to the slot layout in FillParamListRow has to be
// followed here.
TEST_F(ParamListTextsTest, SlotTextsByType)
{
    CTimer& timer = Make<CTimer>("B001");
    // The stored mode counts from 0 and the shown one from 1, so 2 becomes "3" in the text and 3
    // in m_nValue.
    timer.m_nMode = 2;
    const CParamListRow timerRow = RowOf(timer);
    EXPECT_EQ(timerRow.m_strText[0], "3");
    EXPECT_EQ(timerRow.m_nValue, 3);
    EXPECT_EQ(ParamListRowText(timer), "B001 Off delay timer mode 1 ");

    CRTC& clock = Make<CRTC>("B002");
    // Weekdays 1 and 5 become MO and FR, joined by a dash. In the time only the minutes are
    // padded: 8 and 5 give "8:05".
    clock.m_nOnWeekday = 1;
    clock.m_nOffWeekday = 5;
    clock.m_nOnHour = 8;
    clock.m_nOnMinute = 5;
    const CParamListRow clockRow = RowOf(clock);
    EXPECT_EQ(clockRow.m_strText[35], "MO-FR");
    EXPECT_EQ(clockRow.m_strText[36], "8:05");

    CMU& modbus = Make<CMU>("B003");
    // The id is shown in hexadecimal, so 10 becomes "A".
    modbus.m_nSlaveId = 10;
    EXPECT_EQ(RowOf(modbus).m_strText[57], "A");

    // The kind picks the form of the text: 0 is a plain number, 6, 2 and 5 are operand names, and
    // 1 gives nothing. The trailing spaces are part of the result and fill it to five characters;
    // -3 is padded like a one-digit number and so comes out six long.
    struct Reference {
        int kind, value;
        const char* text;
    } const references[] = {
        {0, 10, "10   "},  {0, 99, "99   "}, {0, 100, "100  "}, {0, 1000, "1000 "}, {0, 12345, "12345"},
        {0, -3, "-3    "}, {6, 7, "B007 "},  {2, 3, "V03  "},   {5, 1, "AQ01 "},   {1, 5, ""},
    };
    for (const Reference& r : references)
        EXPECT_EQ(OperandReferenceText(r.kind, r.value), r.text) << r.kind << "/" << r.value;
}

// For a timer 7 is the last mode with a text, "0", and 8 is the first without one. The compare
// block's numbers are not simply the code plus one either: 5 gives "0" and 7 gives "7".
TEST_F(ParamListTextsTest, CodesOutsideTheirRangesGiveEmptyTexts)
{
    EXPECT_EQ(ModeNumberText(BlockType::Timer, 7), "0");
    EXPECT_EQ(ModeNumberText(BlockType::Timer, 8), "");
    EXPECT_EQ(ModeNumberText(BlockType::AnalogCompare, 5), "0");
    EXPECT_EQ(ModeNumberText(BlockType::AnalogCompare, 7), "7");
    EXPECT_EQ(ModeText(BlockType::Rtc, 5), "");
    EXPECT_EQ(TimeBaseText(4), "");
    EXPECT_EQ(TimeBaseText(0), "0.01Sec");
    CRTC& clock = Make<CRTC>("B002");
    // Day 7 has no name, but the dash stays, so the text is "-SU"; Sunday is day 0.
    clock.m_nOnWeekday = 7;
    clock.m_nOffWeekday = 0;
    EXPECT_EQ(RowOf(clock).m_strText[35], "-SU");
}

// The strings are compared whole, so the uneven spacing counts: the label is indented by two
// spaces for most types, by one for a timer with a single base and not at all for a counter.
TEST_F(ParamListTextsTest, DetailTextsByType)
{
    CInput& input = Make<CInput>("I01");
    input.m_strLabel = "Start";
    EXPECT_EQ(BuildParamListDetails(RowOf(input)), "Input\nLabel:\n  Start");

    CTimer& twin = Make<CTimer>("B001");
    // Mode 6, shown as 7, is laid out with separate on and off presets, each cut by its own time
    // base.
    twin.m_nMode = 6;
    twin.m_nTimeBase1 = 1;
    twin.m_fPreset1 = 1.5f;
    twin.m_nTimeBase2 = 2;
    twin.m_fPreset2 = 30;
    EXPECT_EQ(BuildParamListDetails(RowOf(twin)),
              "Timer\nmode:  7\nTime On Base:\n  Time Base: 0.1Sec\n  Preset Value: 1.5\nTime Off Base:\n"
              "  Time Base: 1Sec\n  Preset Value: 30\nLabel:\n  ");

    CTimer& plain = Make<CTimer>("B002");
    plain.m_nTimeBase1 = 1;
    plain.m_fPreset1 = 12.5f;
    plain.m_strLabel = "Lamp";
    EXPECT_EQ(BuildParamListDetails(RowOf(plain)), "Timer\nmode:  1\nTime Base: 0.1Sec\nPreset Value: 12.5\nLabel:\n Lamp");

    CCounter& counter = Make<CCounter>("B003");
    counter.m_nPreset = 42;
    counter.m_strLabel = "Parts";
    EXPECT_EQ(BuildParamListDetails(RowOf(counter)), "Counter\nmode:  1\nPreset Value: 42\nLabel:\nParts");

    CAnalogCompare& compare = Make<CAnalogCompare>("B004");
    compare.m_fReference = 2.5f;
    EXPECT_EQ(BuildParamListDetails(RowOf(compare)), "Analog\nmode:  1\nPreset Value: 2.50v\nLabel:\n  ");

    CHSInput& fast = Make<CHSInput>("HS-I01");
    fast.m_nFrequency = 500;
    EXPECT_EQ(BuildParamListDetails(RowOf(fast)), "HSInput\nPreset Value:500\nLabel:\n  ");
}

// Each stage is one combination of the three switches, with SW1 as the highest bit: stage 5 is
// printed as 1 0 1.
TEST_F(ParamListTextsTest, PwmTableRunsFrom000To111)
{
    CPWM& pwm = Make<CPWM>("P01");
    pwm.m_nKind = 1;
    for (int c = 0; c < CPWM::kStages; ++c) {
        pwm.m_nPeriod[c] = 1000;
        pwm.m_nPeriodSource[c] = 0;
        pwm.m_nWidth[c] = 10 * c;
        pwm.m_nWidthSource[c] = 0;
    }
    // With source 6 the width is a block number instead of a time, so the last line ends in "B007
    // " where the others show 0 to 60.
    pwm.m_nWidthSource[7] = 6;
    pwm.m_nWidth[7] = 7;
    CString expected = "PWM\nmode:  1\nSW1 SW2 SW3  T(ms)  t(ms)\n";
    const char* pulses[] = {"0    ", "10   ", "20   ", "30   ", "40   ", "50   ", "60   ", "B007 "};
    for (int c = 0; c < 8; ++c) {
        CString line;
        line.Format(" %d   %d   %d   1000   %s\n", c >> 2, (c >> 1) & 1, c & 1, pulses[c]);
        expected += line;
    }
    expected += "Label:\n  ";
    EXPECT_EQ(BuildParamListDetails(RowOf(pwm)), expected);
}

// The numbers that arrive at block inputs, the data registers and the
// hexadecimal digit conversions.
#include "SimulationDiagram.h"

#include "blocks/OperandReference.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CTimer.h"

namespace {

// Checks which number an input pin gets from whatever feeds it, and what the data register and
// hexadecimal helpers return. The tests run no cycle: they set fields of source blocks or tables
// of the view, wire them up and ask GetInputPinValue, which looks the number up from the pin's
// source. The last argument is a width in decimal digits that caps the number, and -1 means that
// the pin has no number to give.
class SignalValues : public SimulationDiagram {
protected:
    // A comparator B009 whose input 2 the source feeds.
    int ValueFrom(const char* source, int output = 0, int width = 6)
    {
        // B009 is made on the first call and kept, so a second source in the same test is wired to
        // the same input.
        if (!m_view.m_Items.FindByName("B009"))
            Add(23, "B009", 4);
        Link(source, output, "B009", 2);
        return m_view.GetInputPinValue("B009", 2, width);
    }
};

TEST_F(SignalValues, SourcesGiveTheirNumbers)
{
    m_view.m_fAnalogIn[2] = 5.12f;
    Add(3, "Ai03");
    EXPECT_EQ(ValueFrom("Ai03"), 512);   // the float a little below 5.12 still gives 512

    // In hundredths, 1.00 with gain 2 less the offset 30 is 200 - 3000 = -2800; the expected value
    // lies one nearer to zero.
    m_view.m_fAnalogIn[0] = 1.00f;
    m_view.m_nAnalogGain[0] = 2;
    m_view.m_nAnalogOffset[0] = 30;
    m_view.m_nAnalogSign[0] = 0;           // "-"
    Add(33, "V01");
    EXPECT_EQ(ValueFrom("V01"), -2799);    // cut toward zero, no lower clamp
}

TEST_F(SignalValues, CountersAndTimersByWidthAndUnit)
{
    // Four digits hold at most 9999, so the count is capped there; six digits let 123456 through.
    Add<CCounter>(21, "B001").m_nCurrent = 123456;
    EXPECT_EQ(ValueFrom("B001", 0, 4), 9999);
    EXPECT_EQ(m_view.GetInputPinValue("B009", 2, 6), 123456);

    auto& timer = Add<CTimer>(20, "B002", 2);
    AddPin("B002", 2, kOut);               // second time of a two-time flash timer
    // Both times are 2.5, but the time base sets the unit of the number: base 1 gives tenths, 25,
    // and base 0 gives hundredths, 250.
    timer.m_fCurrent1 = 2.5f;
    timer.m_nTimeBase1 = 1;
    timer.m_fCurrent2 = 2.5f;
    timer.m_nTimeBase2 = 0;
    Add(23, "B008", 4);
    Link("B002", 0, "B008", 2);
    Link("B002", 2, "B008", 3);
    EXPECT_EQ(m_view.GetInputPinValue("B008", 2, 4), 25);
    EXPECT_EQ(m_view.GetInputPinValue("B008", 3, 4), 250);
}

TEST_F(SignalValues, SplitPointsReadTheirRealSource)
{
    Add<CCounter>(21, "B005").m_nCurrent = 77;
    // The split point's label names the real source. With the slash part it is followed to B005
    // and gives 77; the plain name below gives -1.
    Add(36, "1001").m_strLabel = "B005/2";
    Add(36, "1003").m_strLabel = "B005";
    Add(23, "B009", 4);
    Link("1001", "B009", 2);
    Link("1003", "B009", 3);
    EXPECT_EQ(m_view.GetInputPinValue("B009", 2, 6), 77);
    EXPECT_EQ(m_view.GetInputPinValue("B009", 3, 6), -1);
}

TEST_F(SignalValues, MissingOrUnfedPinsAndLogicSourcesHaveNoNumber)
{
    Add(2, "I01");
    Add(23, "B009", 4);
    Link("I01", "B009", 2);
    EXPECT_EQ(m_view.GetInputPinValue("B009", 2, 6), -1);   // a switch has no number
    EXPECT_EQ(m_view.GetInputPinValue("B009", 3, 6), -1);   // unwired
    EXPECT_EQ(m_view.GetInputPinValue("B009", 7, 6), -1);   // no such pin
    EXPECT_EQ(m_view.GetInputPinValue("B404", 1, 6), -1);
    // The bit tells whether the pin is fed, not the level on it: nothing here switches I01 on.
    EXPECT_TRUE(m_view.m_Evaluation.GetInputPinBit("B009", 2));
    EXPECT_FALSE(m_view.m_Evaluation.GetInputPinBit("B009", 3));
    EXPECT_FALSE(m_view.m_Evaluation.GetInputPinBit("B009", 7));
}

TEST_F(SignalValues, PwmSettingsByModeAndSourceKind)
{
    auto& pwm = Add<CPWM>(11, "P01", 6);
    // Each stage gets its own numbers, so a value read from the wrong stage would show.
    for (int s = 0; s < CPWM::kStages; ++s) {
        pwm.m_nWidth[s] = 100 + s;
        pwm.m_nPeriod[s] = 1000 + s;
    }
    pwm.m_nKind = CPWM::kPulseWidthKind;
    pwm.m_nStage = 3;
    EXPECT_EQ(m_view.GetInputPinValue("P01", 5, 6), 103);
    EXPECT_EQ(m_view.GetInputPinValue("P01", 6, 6), 1003);
    // Stage 8 gives 0, not 108: no setting is read for it.
    pwm.m_nStage = 8;
    EXPECT_EQ(m_view.GetInputPinValue("P01", 5, 6), 0);

    pwm.m_nKind = 2;                       // pulse train: stage 0, the other way round
    EXPECT_EQ(m_view.GetInputPinValue("P01", 5, 6), 1000);
    EXPECT_EQ(m_view.GetInputPinValue("P01", 6, 6), 100);

    m_view.m_fAnalogIn[1] = 3.3f;
    // With a source kind set, the setting is the number of a source: 2 means Ai02, entry 1 of the
    // analog inputs, and 3.3 reads as 330. Likewise the width 7 below leads to B007 and its count
    // of 42.
    pwm.m_nPeriod[0] = 2;
    pwm.m_nPeriodSource[0] = kSourceAnalogInput;
    EXPECT_EQ(m_view.GetInputPinValue("P01", 5, 6), 330);
    Add<CCounter>(21, "B007").m_nCurrent = 42;
    pwm.m_nWidth[0] = 7;
    pwm.m_nWidthSource[0] = kSourceFunctionBlock;
    EXPECT_EQ(m_view.GetInputPinValue("P01", 6, 6), 42);
    EXPECT_TRUE(m_view.m_Evaluation.GetInputPinBit("P01", 5));   // unfed, yet a setting
}

TEST_F(SignalValues, DataRegisters)
{
    m_view.m_nDeviceData[4] = 1234;        // DR205
    EXPECT_EQ(m_view.m_Evaluation.GetDataRegisterValue(205), 1234);
    EXPECT_EQ(m_view.m_Evaluation.GetDataRegisterValue(150), 0);
    EXPECT_EQ(m_view.m_Evaluation.GetDataRegisterValue(241), 0);
    // A block for the register goes before the table, so -5 hides the 1234 stored there.
    auto& dr = Add<CDR>(39, "B003", 2);
    dr.m_nNumber = 205;
    dr.m_nCurrent = -5;
    EXPECT_EQ(m_view.m_Evaluation.GetDataRegisterValue(205), -5);
}

TEST(HexDigits, CharactersAndValues)
{
    // Lower case letters and other characters give 0 just as '0' does, so a caller cannot tell
    // them apart.
    const struct {
        char c;
        int value;
    } values[] = {{'0', 0}, {'a', 0}, {'G', 0}, {' ', 0}, {'1', 1}, {'9', 9}, {'A', 10}, {'F', 15}};
    for (const auto& row : values)
        EXPECT_EQ(CTamblePCView::HexCharValue(row.c), row.value) << row.c;
    // Values above 9 count on from 'A' with no upper limit, so 16 gives 'G'; a negative value
    // gives 0xFF.
    EXPECT_EQ(CTamblePCView::HexDigitChar(0), '0');
    EXPECT_EQ(CTamblePCView::HexDigitChar(9), '9');
    EXPECT_EQ(CTamblePCView::HexDigitChar(11), 'B');
    EXPECT_EQ(CTamblePCView::HexDigitChar(16), 'G');
    EXPECT_EQ(CTamblePCView::HexDigitChar(-1), char(0xFF));
}

} // namespace

// The analog outputs after the coils, limited by their channel's mode.
#include "LadderRunFixture.h"

namespace {

// Runs the analog output's source through the limits of its channel's mode and checks the value,
// its 12-bit form and the figure shown. The mode is read from data register D0 and the 12-bit
// value written to D4; both numbers are hexadecimal, and the register array starts at 0. One test
// calls the output step directly, the other reaches it through a whole scan.
const int kD0 = 0xD0 - 1;
const int kD4 = 0xD4 - 1;

class AnalogOutputTest : public LadderRunFixture {
public:
    // Skips the record's first byte; the source field follows it.
    BYTE* Source() { return m_grid.m_AnalogOutTable.Record(1) + 1; }
};

TEST_F(AnalogOutputTest, SourcesByModeAndKind)
{
    struct Case {
        int mode;
        float volts;
        bool constant;
        int value;
        int twelveBit;
    };
    // The 12-bit value is the output x 4095 / 1000, cut off: 500 gives 2047 and 700 gives 2866.
    // Mode 3 stops at 500 where mode 2 lets 700 through.
    const Case cases[] = {
        {0, 5.0f, false, 500, 2047},    // A01 in voltage mode
        {1, 5.0f, false, 500, 2047},    // a current mode
        {3, 7.0f, false, 500, 2047},    // limited to 500
        {2, 7.0f, false, 700, 2866},
        {0, 0, true, 4095, -1},         // a constant 5000: the 12-bit value is the dialog's
        {1, 0, true, 2047, -1},
    };
    for (const Case& c : cases) {
        if (c.constant)
            PutSignedConstant(Source(), 5000);
        else
            PutSignedReference(Source(), 3, 1);
        m_run.m_DRValues[kD0][0] = c.mode;
        // A value no conversion gives, so a -1 afterwards proves that a constant source leaves D4
        // alone.
        m_run.m_DRValues[kD4][0] = -1;
        m_run.m_fAnalogIn[0] = c.volts;
        m_run.SimulateAnalogOutputs();
        EXPECT_EQ(m_run.m_AqValue[0], c.value) << c.mode << " " << c.volts;
        EXPECT_EQ(m_run.m_DRValues[kD4][0], c.twelveBit) << c.mode << " " << c.volts;
        EXPECT_NEAR(m_run.m_fAqShown[0], c.value * 0.01f + 0.005f, 1e-4);
    }
}

TEST_F(AnalogOutputTest, ARegisterSourceAndTheScaledInputsInTheScan)
{
    Source()[0] = 0x80, Source()[1] = 3, Source()[2] = 0;
    m_run.m_DRValues[2][0] = 700;
    BYTE* scale = m_grid.m_AnalogInTable.Record(2);
    // The gain is in BCD, so 0x01 0x00 is 100 and an input of 500 scales to 50000.
    scale[1] = 0x01, scale[2] = 0x00;
    m_run.m_fAnalogIn[0] = m_run.m_fAnalogIn[1] = 5.0f;
    Scan();
    EXPECT_EQ(m_run.m_AqValue[0], 700);
    EXPECT_EQ(m_run.m_DRValues[kD4][0], 2866);
    EXPECT_EQ(m_run.m_ScaledAnalog[0], 5000) << "the default gain 10";
    EXPECT_EQ(m_run.m_ScaledAnalog[1], 50000) << "gain 100";
    // A register can hold a negative value, but the output stops at 0.
    m_run.m_DRValues[2][0] = -40;
    Scan();
    EXPECT_EQ(m_run.m_AqValue[0], 0);
}

} // namespace

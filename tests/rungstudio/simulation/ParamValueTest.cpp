// Parameter fields as numbers: constants, references to live values, the
// family bounds of reference numbers and the fields' limits.
#include "LadderRunFixture.h"

namespace {

// Reads parameter fields back as numbers. SetUp fills the run state with values that differ from
// family to family, so a field resolved to the wrong element shows up as a wrong number.
// ParamValueSigned works from the three field bytes alone, while ParamValue is also told how many
// bytes of digits the field has and limits its result to them. The later tests change the gain,
// the sign setting or an output's source and read again.
class ParamValueTest : public LadderRunFixture {
public:
    void SetUp() override
    {
        // The base must run first: it sets the row format and initializes the element tables that
        // the scaled inputs take their default gain from.
        LadderRunFixture::SetUp();
        m_run.m_fAnalogIn[0] = 5.0f;
        m_run.m_TimerState[1].nValue = 222;
        // Element numbers are hexadecimal and indexes start at 0, so index 15 is T10, and index 30
        // of the counters is C1F.
        m_run.m_TimerState[15].nValue = 1616;
        m_run.m_CounterState[2].nCount = 333;
        m_run.m_CounterState[15].nCount = 161616;
        m_run.m_CounterState[30].nCount = 999999;
        m_run.m_anTempRaw[0] = 215;
        m_run.m_DRValues[0xD4 - 1][0] = 2047;
        // Too large for 16 bits on purpose: it reads as 65535 unsigned and as 32767 once values
        // are signed.
        m_run.m_DRValues[0][0] = 70000;
        m_run.m_AddSubState[0].nResult = 41;
        m_run.m_MulDivState[0].nResult = 51;
        m_run.m_PidState[0].nResult = 61;
        m_run.m_MuxState[0].nResult = 71;
        m_run.m_RampState[0].nResult = 81;
    }
};

TEST_F(ParamValueTest, SignedFields)
{
    struct Case {
        OperandField field;
        int expected;
        const char* what;
    };
    // The leading nibble is the kind, with 0 and 1 as the sign of a five-digit constant. A third
    // byte of 0xFF marks a four-digit constant instead, so 0x12 0x34 is 1234 and not a negative
    // number.
    const Case cases[] = {
        {{0x12, 0x34, 0xFF}, 1234, "four-digit constant"},
        {{0x11, 0x23, 0x45}, -12345, "negative constant"},
        {{0x01, 0x23, 0x45}, 12345, "positive constant"},
        {{0x20, 1, 0}, 5000, "scaled input by the default gain 10"},
        {{0x30, 1, 0}, 500, "analog input A01 at 5.00 V"},
        {{0xF3, 1, 0xFF}, 500, "a reference in the comparator's form"},
        {{0x30, 9, 0}, 0, "A09 does not exist"},
        {{0x40, 2, 0}, 222, "T02"},
        {{0x40, 32, 0}, 0, "T20 does not exist"},
        {{0x50, 3, 0}, 333, "C03"},
        {{0x60, 1, 0}, 215, "AT01"},
        {{0x60, 5, 0}, 0, "AT05 does not exist"},
        {{0x80, 1, 0}, 65535, "DR01 limited"},
        {{0x80, 241, 0}, 0, "DRF1 does not exist"},
        {{0x90, 1, 0}, 41, "AS01"},
        {{0xA0, 1, 0}, 51, "MD01"},
        {{0xB0, 1, 0}, 61, "PI01"},
        {{0xC0, 1, 0}, 71, "MX01"},
        {{0xD0, 1, 0}, 81, "AR01"},
        {{0xD0, 16, 0}, 0, "AR10 does not exist"},
        {{0xE0, 1, 0}, 0, "no such kind"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_run.ParamValueSigned(c.field), c.expected) << c.what;
}

TEST_F(ParamValueTest, UnsignedFields)
{
    struct Case {
        OperandField field;
        int digits;
        int expected;
        const char* what;
    };
    // A first nibble above 9 cannot be a decimal digit and marks a reference. After 0xA0 the
    // second byte is the kind and the third the number: {0xA0, 5, 1} is MD01. The digit bytes also
    // choose the family: 0xC0 is read as T00 with two, 0xC3 as C03 with three.
    const Case cases[] = {
        {{0x12, 0x34, 0x56}, 2, 1234, "four digits"},
        {{0x12, 0x34, 0x56}, 3, 123456, "six digits"},
        {{0xA1, 0, 0}, 2, 500, "A01 at 5.00 V"},
        {{0xA9, 0, 0}, 2, 0, "A09"},
        {{0xB0, 0, 0}, 2, 0, "A00"},
        {{0xB2, 0, 0}, 2, 222, "T02"},
        {{0xC0, 0, 0}, 2, 0, "T00"},
        {{0xE0, 0, 0}, 2, 1616, "T10"},
        {{0xC3, 0, 0}, 3, 333, "C03"},
        {{0xF0, 0, 0}, 3, 161616, "C10"},
        {{0xFF, 0, 0}, 2, 9999, "C1F limited to four digits"},
        {{0xFF, 0, 0}, 3, 999999, "C1F"},
        {{0xD1, 0, 0}, 3, 5000, "V01"},
        {{0xD9, 0, 0}, 3, 0, "V09"},
        {{0xA0, 1, 1}, 3, 215, "AT01"},
        {{0xA0, 2, 1}, 3, 500, "AQ01's 12-bit value in hundredths"},
        {{0xA0, 3, 1}, 3, 65535, "DR01"},
        {{0xA0, 4, 1}, 3, 41, "AS01"},
        {{0xA0, 5, 1}, 3, 51, "MD01"},
        {{0xA0, 6, 1}, 3, 61, "PI01"},
        {{0xA0, 7, 1}, 3, 71, "MX01"},
        {{0xA0, 8, 1}, 3, 81, "AR01"},
        {{0xA0, 9, 1}, 3, 0, "no such kind"},
        {{0xA0, 5, 0x20}, 3, 0, "MD20 does not exist"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_run.ParamValue(c.field, c.digits), c.expected) << c.what;
}

TEST_F(ParamValueTest, ScaledInputsByTheirGainAndOffset)
{
    BYTE* record = m_grid.m_AnalogInTable.Record(1);
    record[1] = 0x01, record[2] = 0x00;
    EXPECT_EQ(m_run.ParamValue({0xD1, 0, 0}, 3), 50000) << "gain 100 at 5.00 V";
    EXPECT_EQ(m_run.m_ScaledAnalog[0], 50000);
    EXPECT_EQ(m_run.ParamValue({0xD1, 0, 0}, 2), 9999);
    // 5.00 V counts as 500; times gain 10 that is 5000, and the offset of -5 takes off 500.
    record[1] = 0x00, record[2] = 0x10, record[3] = 0x10, record[4] = 0x05;
    EXPECT_EQ(m_run.ParamValueSigned({0x20, 1, 0}), 4500) << "gain 10, offset -5";
    // 1000 times 999 is 999000, still within six digits; only the offset of 99, worth 9900, pushes
    // the result over the limit.
    record[1] = 0x09, record[2] = 0x99, record[3] = 0, record[4] = 0x99;
    m_run.m_fAnalogIn[0] = 10.0f;
    EXPECT_EQ(m_run.ParamValueSigned({0x20, 1, 0}), 999999) << "limited";
}

TEST_F(ParamValueTest, DataRegistersBySignedSetting)
{
    // The register keeps -5 throughout; the setting changes only how it is read.
    m_run.m_DRValues[1][0] = -5;
    EXPECT_EQ(m_run.ParamValueSigned({0x80, 2, 0}), 0);
    m_run.m_bSignedValues = 1;
    EXPECT_EQ(m_run.ParamValueSigned({0x80, 2, 0}), -5);
    EXPECT_EQ(m_run.ParamValueSigned({0x80, 1, 0}), 32767);
}

TEST_F(ParamValueTest, AnAnalogOutputReferenceThatLoopsReadsZero)
{
    // The source of AQ01 is AQ01 itself, so following references has to end by itself.
    PutSignedReference(m_grid.m_AnalogOutTable.Record(1) + 1, 7, 1);
    EXPECT_EQ(m_run.ParamValueSigned({0x70, 1, 0}), 0);
    PutSignedConstant(m_grid.m_AnalogOutTable.Record(1) + 1, 250);
    EXPECT_EQ(m_run.ParamValueSigned({0x70, 1, 0}), 250);
}

} // namespace

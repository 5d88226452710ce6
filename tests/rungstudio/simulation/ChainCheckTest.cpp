// The reference-chain check before a run: loops and chains of more than six
// steps through data registers and analog outputs refuse it.
#include "LadderRunFixture.h"

namespace {

// Builds chains of references in the element records, then asks ValidateSimProgram whether the
// element may run; 1 refuses it and 0 passes it. Reference kind 8 names a data register and kind 7
// an analog output, each leading on to its own source. No rung or scan is involved.
class ChainCheckTest : public LadderRunFixture {
public:
    // DR `from`'s source names DR `to`.
    void Chain(int from, int to) { PutSignedReference(m_grid.m_DataRegTable.Record(from) + 1, 8, to); }
    int Check(char prefix, char letter, int number)
    {
        // The depth is kept in the run, so each check must start from 0 or it would inherit the
        // steps of the one before.
        m_run.m_nChainDepth = 0;
        return m_run.ValidateSimProgram(prefix, letter, number);
    }
};

TEST_F(ChainCheckTest, ALoopThroughDataRegistersRefusesTheElementButNotTheRegister)
{
    // AS01 leads to DR01, DR01 to DR02 and DR02 back to DR01, so the chain never ends.
    PutSignedReference(m_grid.m_AddSubTable.Record(1) + 1, 8, 1);
    Chain(1, 2);
    Chain(2, 1);
    EXPECT_EQ(Check('A', 'S', 1), 1);
    EXPECT_EQ(Check('D', 'R', 1), 0) << "a data register coil alone is not checked";
}

TEST_F(ChainCheckTest, SixStepsPassTheSeventhRefuses)
{
    PutSignedReference(m_grid.m_MulDivTable.Record(1) + 4, 8, 1);
    // Links DR01 through DR06, which makes six steps counted from MD01; the link to DR07 adds the
    // seventh.
    for (int n = 1; n < 6; ++n)
        Chain(n, n + 1);
    EXPECT_EQ(Check('M', 'D', 1), 0);
    Chain(6, 7);
    EXPECT_EQ(Check('M', 'D', 1), 1);
}

TEST_F(ChainCheckTest, UnsignedFieldsThroughAnalogOutputsAndFieldsOfEachKind)
{
    BYTE* timer = m_grid.m_TimerTable.Record(1);
    timer[2] = 0xA0, timer[3] = 2, timer[6] = 1;             // preset: AQ01
    // AQ01 names itself as its source, so any checked field that refers to it runs into a loop.
    PutSignedReference(m_grid.m_AnalogOutTable.Record(1) + 1, 7, 1);
    EXPECT_EQ(Check(7, 'T', 1), 1);
    timer[1] = 0x01;
    EXPECT_EQ(Check(7, 'T', 1), 0) << "a mode 0 timer has no preset to check";
    BYTE* compare = m_grid.m_CompareTable.Record(2);
    compare[7] = 0xF7, compare[5] = 1;                       // Ay: AQ01
    EXPECT_EQ(Check(7, 'G', 2), 1);
    PutSignedReference(m_grid.m_RampTable.Record(3) + 20, 7, 1);
    EXPECT_EQ(Check('A', 'R', 3), 1) << "the ramp's seventh field";
    PutSignedReference(m_grid.m_PidTable.Record(4) + 17, 7, 1);
    EXPECT_EQ(Check('P', 'I', 4), 1);
    PutSignedReference(m_grid.m_MuxTable.Record(5) + 11, 7, 1);
    EXPECT_EQ(Check('M', 'X', 5), 1);
    // The third field names the same looping AQ01, yet the element passes.
    PutSignedReference(m_grid.m_AddSubTable.Record(6) + 7, 7, 1);
    EXPECT_EQ(Check('A', 'S', 6), 0) << "the subtracted value is not checked";
}

} // namespace

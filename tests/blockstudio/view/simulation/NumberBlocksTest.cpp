// Comparators, data registers, arithmetic, multiplexer and AQ outputs in
// simulation, with their numbers taken from wires.
#include "SimulationDiagram.h"
#include "blockstudio/support/PlacedBlocks.h"
#include "diagram/PanelSetupSettings.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/function/CAS.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMD.h"
#include "blocks/function/CMX.h"

namespace {

// Checks how number blocks take values from wires, limit them and report the outcome. Each test
// builds its blocks on a diagram where I01 is already on as the enable, and wires in sources made
// by Number, data registers without inputs that hold a set value. Evaluate then runs a full cycle
// and returns the named block's output level, while the computed number is read from the block
// itself. State stays between cycles, so a test can change one setting or source and evaluate
// again.
class NumberBlocks : public SimulationDiagram {
protected:
    void SetUp() override
    {
        Add(2, "I01").m_nValue = 1;   // the enable
    }

    // A number source: a data register block holding the value.
    void Number(const char* name, int value) { Add<CDR>(39, name).m_nCurrent = value; }

    // Runs the whole diagram, not the named block alone. The name must exist, as Item dereferences
    // what it finds.
    int Evaluate(const char* name)
    {
        RunCycle();
        return Item(name).m_nValue;
    }
};

TEST_F(NumberBlocks, ComparatorWindowAndEnable)
{
    auto& comparator = Add<CAnalogCompare>(23, "B001", 4);
    comparator.m_nMode = 0;
    comparator.m_fAxValue = 5.0f;
    comparator.m_fAyValue = 3.0f;
    // 5.0 - 3.0 = 2.0 equals the reference and still counts as inside; 1.99 is just too small.
    comparator.m_fReference = 2.0f;
    Link("I01", "B001", 1);
    EXPECT_EQ(Evaluate("B001"), 1);
    comparator.m_fReference = 1.99f;
    EXPECT_EQ(Evaluate("B001"), 0);

    // Back to 2.0, which gave 1, so that the 0 below must come from the wired 199.
    comparator.m_fReference = 2.0f;
    Number("B090", 199);                 // the reference from a wire: 1.99
    Link("B090", "B001", 4);
    EXPECT_EQ(Evaluate("B001"), 0);
    EXPECT_FLOAT_EQ(comparator.m_fReference, 1.99f);

    Item("I01").m_nValue = 0;
    comparator.m_nMode = 7;
    EXPECT_EQ(Evaluate("B001"), 0);
}

TEST_F(NumberBlocks, AddSubtractAndMultiplyDivide)
{
    auto& as = Add<CAS>(50, "B001", 4);
    auto& md = Add<CMD>(51, "B002", 4);
    Number("B090", 30000);
    Number("B091", 10000);
    Number("B092", -7);
    Number("B093", 2);
    Link("I01", "B001", 1);
    Link("B090", "B001", 2);
    Link("B091", "B001", 3);
    Link("I01", "B002", 1);
    Link("B092", "B002", 2);
    // Input 3 stays unwired, so this setting is the factor: -7 * 1 / 2 = -3.5, cut toward zero to
    // -3.
    md.m_nV2 = 1;
    Link("B093", "B002", 4);
    RunCycle();
    // 30000 + 10000 = 40000 is past the limit: the result stops at 32767 and the output turns on
    // to tell of it.
    EXPECT_EQ(as.m_nResult, 32767);
    EXPECT_EQ(as.m_nValue, 1);
    EXPECT_EQ(md.m_nResult, -3);
    EXPECT_EQ(md.m_nValue, 0);

    // A zero divisor turns the output on and leaves the earlier result in place.
    static_cast<CDR&>(Item("B093")).m_nCurrent = 0;
    RunCycle();
    EXPECT_EQ(md.m_nValue, 1);   // no divisor
    EXPECT_EQ(md.m_nResult, -3);
}

TEST_F(NumberBlocks, MultiplexerSelects)
{
    auto& mx = Add<CMX>(53, "B001", 7);
    mx.m_nPreset1 = 11;
    mx.m_nPreset2 = 22;
    mx.m_nPreset3 = 33;
    Number("B090", 44);
    Add(2, "I02").m_nValue = 1;
    Link("I01", "B001", 1);
    Link("I02", "B001", 3);   // only s2 on
    // The wire replaces preset 4 even though that value is not selected; the last check reads it
    // back.
    Link("B090", "B001", 7);
    EXPECT_EQ(Evaluate("B001"), 1);
    EXPECT_EQ(mx.m_nCurrent, 22);
    Item("I02").m_nValue = 0;
    Item("I01").m_nValue = 0;
    EXPECT_EQ(Evaluate("B001"), 0);
    EXPECT_EQ(mx.m_nCurrent, 0);
    EXPECT_EQ(mx.m_nPreset4, 44);
}

// Placed as the palette places them, an AS block gives its sum on its
// second output, which the multiplexer takes as its first value.
TEST_F(NumberBlocks, TheSecondOutputOfAPlacedAsBlockCarriesItsResult)
{
    auto& as = static_cast<CAS&>(PlaceBlock(m_view, BlockType::AddSubtract, "B001", 100, 100));
    auto& mx = static_cast<CMX&>(PlaceBlock(m_view, BlockType::Multiplexer, "B002", 300, 100));
    Number("B090", 40);
    Number("B091", 2);
    Link("I01", "B001", 1);
    Link("B090", "B001", 2);
    Link("B091", "B001", 4);
    Link("I01", "B002", 1);
    Link("B001", 1, "B002", 4);
    // A cycle prepares the inputs of all blocks before it evaluates the first, so the second cycle
    // lets the multiplexer take a sum made in the first.
    RunCycle();
    RunCycle();
    // Input 4 is subtracted: 40 - 2 = 38, within range, so the output stays off.
    EXPECT_EQ(as.m_nResult, 38);
    EXPECT_EQ(as.m_nValue, 0);
    EXPECT_EQ(mx.m_nCurrent, 38);
}

TEST_F(NumberBlocks, DataRegisterFormats)
{
    auto& dr = Add<CDR>(39, "B001", 2);
    dr.m_nNumber = 12;
    Number("B090", 70000);
    Link("I01", "B001", 1);
    Link("B090", "B001", 2);
    // This setting picks the range: at 0 the 70000 is cut to 65535, at 1 the -40000 is cut to
    // -32768.
    m_view.m_SysSettings.m_nValues[SWM_SIGNED_VALUES] = 0;
    EXPECT_EQ(Evaluate("B001"), 1);
    EXPECT_EQ(dr.m_nCurrent, 65535);
    static_cast<CDR&>(Item("B090")).m_nCurrent = -40000;
    m_view.m_SysSettings.m_nValues[SWM_SIGNED_VALUES] = 1;
    Evaluate("B001");
    EXPECT_EQ(dr.m_nCurrent, -32768);

    Item("I01").m_nValue = 0;
    dr.m_nNumber = 205;
    // DR205 is entry 205 - 201 = 4 of the table.
    m_view.m_nDeviceData[4] = 321;
    EXPECT_EQ(Evaluate("B001"), 0);
    EXPECT_EQ(dr.m_nCurrent, 321);   // off: a register of the table shows the table
}

TEST_F(NumberBlocks, AnalogOutputIsCappedByItsMode)
{
    auto& aq = Add<CAQ>(38, "AQ01", 1);
    Number("B090", 750);
    Link("B090", "AQ01", 1);
    m_view.m_nDeviceData[7] = 1;   // AQ01 in mode 1: 0 to 5 V
    RunCycle();
    // The capped 500, not the wired 750, also goes into the view's tables.
    EXPECT_EQ(aq.m_nCurrent, 500);
    EXPECT_EQ(m_view.m_nAqValue[0], 500);
    EXPECT_EQ(m_view.m_anAqRaw[0], 2047);
    EXPECT_EQ(aq.m_nValue, 0);
}

} // namespace

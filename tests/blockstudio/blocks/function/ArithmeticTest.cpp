// The AS, MD and BL rules, and one evaluation of each block through the
// diagram's pins.
#include "ArithTestSupport.h"
#include "blocks/BlockTypes.h"
#include "blocks/function/CAS.h"
#include "blocks/function/CBL.h"
#include "blocks/CInput.h"
#include "blocks/function/CMD.h"

#include <memory>

namespace {

// The operands, the expected result field and the expected output bit of one evaluation. The same
// rows serve the disabled test, which ignores both expectations.
struct OperationCase {
    const char* what;
    bool multiply;   // MD, else AS
    int v1, v2, v3;
    int result;      // the result field after the evaluation
    int bit;
};

// The result field starts at 123, so "unchanged" shows.
const OperationCase kOperationCases[] = {
    {"AS sum", false, 1, 2, 3, 0, 0},
    {"AS above the range", false, 30000, 10000, 0, 32767, 1},
    {"AS below the range", false, -30000, -10000, 0, -32768, 1},
    {"AS at the range's ends", false, 32767, 0, 0, 32767, 0},
    {"AS beyond int", false, 2147483647, 2147483647, -2147483647, 32767, 1},
    {"MD above the range", true, 300, 300, 2, 32767, 1},
    {"MD below the range", true, -300, 300, 2, -32768, 1},
    {"MD division by zero", true, 300, 300, 0, 123, 1},
    {"MD cuts a negative quotient toward zero", true, -7, 1, 2, -3, 0},
    {"MD cuts a positive quotient toward zero", true, 7, 1, 2, 3, 0},
    {"MD with a negative divisor", true, 7, 1, -2, -3, 0},
    {"MD beyond int", true, 2147483647, 2147483647, 1, 32767, 1},
};

// Returns the block through the common base, so that the tests treat AS and MD alike. All three
// operands are set, which replaces the defaults of either class.
std::unique_ptr<CArithmeticBlock> MakeOperation(const OperationCase& c)
{
    std::unique_ptr<CArithmeticBlock> block;
    if (c.multiply)
        block = std::make_unique<CMD>();
    else
        block = std::make_unique<CAS>();
    block->m_nV1 = c.v1;
    block->m_nV2 = c.v2;
    block->m_nV3 = c.v3;
    block->m_nResult = 123;
    return block;
}

} // namespace

// AS gives V1 + V2 - V3 and MD gives V1 * V2 / V3, held within -32768 to 32767. The bit reports a
// result that had to be limited: 300 * 300 / 2 is 45000, which becomes 32767 with bit 1, while
// exactly 32767 gives bit 0. Division by zero also gives 1 but leaves the 123 in place.
TEST(ArithmeticBlocks, EnabledOperationsSaturateAndRefuseDivisionByZero)
{
    for (const OperationCase& c : kOperationCases) {
        auto block = MakeOperation(c);
        EXPECT_EQ(block->Evaluate(1), c.bit) << c.what;
        EXPECT_EQ(block->m_nResult, c.result) << c.what;
    }
}

// Runs the overflowing rows and the division by zero too: without the enable none of them may
// raise the bit or touch the result.
TEST(ArithmeticBlocks, DisabledOperationsGiveZeroAndKeepTheResult)
{
    for (const OperationCase& c : kOperationCases) {
        auto block = MakeOperation(c);
        EXPECT_EQ(block->Evaluate(0), 0) << c.what;
        EXPECT_EQ(block->m_nResult, 123) << c.what;
    }
}

TEST(ArithmeticBlocks, OperandDefaults)
{
    const CAS as;
    const CMD md;
    EXPECT_EQ(as.m_nV1 + as.m_nV2 + as.m_nV3 + as.m_nResult + as.m_nNumber, 0);
    // The operands of MD start at 1 and not at 0, so a new block doesn't begin with a division by
    // zero.
    EXPECT_EQ(md.m_nV1, 1);
    EXPECT_EQ(md.m_nV2, 1);
    EXPECT_EQ(md.m_nV3, 1);
    EXPECT_EQ(md.m_nResult, 0);
}

TEST(TruthTable, OutputIsTheTableBitOfTheInputCombination)
{
    // The four inputs form the bit number in1 + 2 * in2 + 4 * in3 + 8 * in4. For table 0x0020,
    // which has bit 5 set, inputs 1, 0, 1, 0 give 5 and so 1, while 0, 1, 1, 0 give 6 and so 0.
    struct Case {
        int table;
        int in1, in2, in3, in4;
        int bit;
    };
    const Case cases[] = {
        {0x8000, 1, 1, 1, 1, 1}, {0x8000, 1, 1, 1, 0, 0}, {0x8000, 0, 0, 0, 0, 0},
        {0x0001, 0, 0, 0, 0, 1}, {0x0001, 1, 0, 0, 0, 0}, {0x0020, 1, 0, 1, 0, 1},
        {0x0020, 0, 1, 1, 0, 0}, {0xFFFF, 0, 1, 0, 1, 1},
        // Inputs other than 0 and 1 select no bit outside the table.
        {0xFFFF, 16, 0, 0, 0, 0}, {0xFFFF, -1, 0, 0, 0, 0}, {0xFFFF, 0, 0, 0, 2, 0},
        {-1, 1, 1, 1, 1, 1},      {-1, 2147483647, 2147483647, 0, 0, 0},
        // Values that still land inside 0..15 select their bit.
        {0x0004, 2, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        CBL block;
        block.m_nTable = c.table;
        EXPECT_EQ(block.Evaluate(c.in1, c.in2, c.in3, c.in4), c.bit)
            << std::hex << c.table << std::dec << " with " << c.in1 << c.in2 << c.in3 << c.in4;
    }
}

// ---- Evaluation through the diagram -------------------------------------------

using FunctionBlockEvaluation = DiagramFixture;

TEST_F(FunctionBlockEvaluation, ArithmeticBlockReadsItsEnableThroughTheWire)
{
    Add(BlockType::Input, "I001").m_nValue = 1;
    // The cast inside Add throws if the block made for this code is not a CAS, so a wrong class
    // ends the test here.
    auto& as = Add<CAS>(50, "B001");
    as.m_nV1 = 30000;
    as.m_nV2 = 10000;
    AddInput("B001", 1, "I001");

    EXPECT_EQ(m_view.m_Evaluation.EvaluateFunctionBlock(as), 1);
    EXPECT_EQ(as.m_nValue, 1);
    EXPECT_EQ(as.m_nResult, 32767);
    EXPECT_EQ(m_view.m_Pins.m_pins[0].m_nValue, 1);   // the pin keeps what it read

    // With V2 at 0 the sum would be 30000, so a result still at 32767 proves that the switched-off
    // block computed nothing.
    m_view.m_Items.FindByName("I001")->m_nValue = 0;
    as.m_nV2 = 0;
    StartCycle();
    EXPECT_EQ(m_view.m_Evaluation.EvaluateFunctionBlock(as), 0);
    EXPECT_EQ(as.m_nResult, 32767);
}

TEST_F(FunctionBlockEvaluation, UnwiredEnableLeavesTheResult)
{
    Add(BlockType::Input, "I001").m_nValue = 1;
    auto& md = Add<CMD>(51, "B001");
    // If the wire on pin 2 were taken for the enable, 5 * 1 / 1 would replace the 42.
    md.m_nV1 = 5;
    md.m_nResult = 42;
    AddInput("B001", 1);                    // no wire
    AddInput("B001", 2, "I001");            // a wired operand is not the enable

    EXPECT_EQ(m_view.m_Evaluation.EvaluateFunctionBlock(md), 0);
    EXPECT_EQ(md.m_nResult, 42);
}

TEST_F(FunctionBlockEvaluation, TruthTableReadsFourInputsUnwiredAsZero)
{
    Add(BlockType::Input, "I001").m_nValue = 1;
    Add(BlockType::Input, "I002").m_nValue = 1;
    auto& bl = Add<CBL>(58, "B001");
    // Inputs 1 and 3 are on and the unwired ones count as 0, which selects bit 1 + 4 = 5.
    bl.m_nTable = 1 << 5;
    AddInput("B001", 1, "I001");
    AddInput("B001", 2);
    AddInput("B001", 3, "I002");
    AddInput("B001", 4);

    EXPECT_EQ(m_view.m_Evaluation.EvaluateFunctionBlock(bl), 1);
    // Bit 7 would need input 2 as well, so the same inputs now give 0, and the block's value
    // follows.
    bl.m_nTable = 1 << 7;
    EXPECT_EQ(m_view.m_Evaluation.EvaluateFunctionBlock(bl), 0);
    EXPECT_EQ(bl.m_nValue, 0);
}

TEST_F(FunctionBlockEvaluation, OtherBlocksAreLeftAlone)
{
    CItemBase& gate = Add(BlockType::And, "B001");
    // The value starts at 1 so that the two outcomes can be told apart: a block that was evaluated
    // to 0 would have its value set to 0, one that is passed over keeps its 1.
    gate.m_nValue = 1;
    EXPECT_EQ(m_view.m_Evaluation.EvaluateFunctionBlock(gate), 0);
    EXPECT_EQ(gate.m_nValue, 1);
}

// The operand allocation table: names, sizes and free counts for a model,
// and what the diagram's blocks take of it and of the relay's memory.
#include "ModelDirFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAnd.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CAS.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/CInput.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CPID.h"
#include "models/CResourceTable.h"
#include "blocks/function/CTimer.h"

namespace {
// Sets these two counts and leaves the rest as CResourceSizes starts them.
CResourceSizes Sizes(int inputs, int analogInputs)
{
    CResourceSizes sizes;
    sizes.m_nInput = inputs;
    sizes.m_nAnalogInput = analogInputs;
    return sizes;
}

std::vector<CString> Names(const CResourceTable& table, int family)
{
    return table.GetFamily(family).m_names;
}
} // namespace

TEST(ResourceTableTest, InputNamesSkipSevenAndEightOnlyForEightInputsWithAnalogInputs)
{
    struct Case {
        int inputs, analog;
        std::vector<CString> names;
    };
    // Names count in hexadecimal, so I0A follows I09. With 8 inputs and 2 analog ones the list
    // jumps from I06 to I09 and still has eight names; 12 inputs with 4 analog ones keep I07 and
    // I08. Without inputs the list is empty, yet the analog family keeps its 2.
    const Case cases[] = {
        {8, 2, {"I01", "I02", "I03", "I04", "I05", "I06", "I09", "I0A"}},
        {8, 0, {"I01", "I02", "I03", "I04", "I05", "I06", "I07", "I08"}},
        {12, 4, {"I01", "I02", "I03", "I04", "I05", "I06", "I07", "I08", "I09", "I0A", "I0B", "I0C"}},
        {0, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inputs << " inputs, " << c.analog << " analog");
        CResourceTable table(Sizes(c.inputs, c.analog));
        EXPECT_EQ(Names(table, CResourceTable::FAMILY_I), c.names);
        EXPECT_EQ(table.GetFamily(CResourceTable::FAMILY_I).m_nFree, c.inputs);
        EXPECT_EQ(table.GetFamily(CResourceTable::FAMILY_V).GetSize(), c.analog);
    }
}

TEST(ResourceTableTest, KeysAreFourWheneverTheModelHasAnyAndModbusNamesRunToFA)
{
    CResourceSizes sizes;
    sizes.m_nZ = 1;
    sizes.m_nMU = 250;
    sizes.m_nAS = 31;
    sizes.m_nTimer = 31;
    CResourceTable table(sizes);
    // A count of 1 already gives four names; the zero further down gives none.
    EXPECT_EQ(Names(table, CResourceTable::FAMILY_Z), (std::vector<CString>{"Z01", "Z02", "Z03", "Z04"}));
    const COperandFamily& modbus = table.GetFamily(CResourceTable::FAMILY_MU);
    ASSERT_EQ(modbus.GetSize(), 250);
    EXPECT_EQ(modbus.m_names.front(), "MU01");
    // The number is written as two hexadecimal digits: 250 is FA, and the 31st AS name, at index
    // 30, is 1F.
    EXPECT_EQ(modbus.m_names.back(), "MUFA");
    EXPECT_EQ(table.GetFamily(CResourceTable::FAMILY_AS).m_names[30], "AS1F");
    // Timers have numbers but no names.
    EXPECT_EQ(table.GetFamily(CResourceTable::FAMILY_TIMER).m_nFree, 31);
    EXPECT_TRUE(table.GetFamily(CResourceTable::FAMILY_TIMER).m_names.empty());

    sizes.m_nZ = 0;
    EXPECT_EQ(CResourceTable(sizes).GetFamily(CResourceTable::FAMILY_Z).GetSize(), 0);
}

class ResourceUsageTest : public ModelDirFixture {
protected:
    // Writes two records, so TakeModel(0) takes EIGHT and TakeModel(1) takes PLAIN. The files are
    // in place before the document is made and a model is taken. Families read later belong to the
    // model taken last.
    void SetUp() override
    {
        ModelDirFixture::SetUp();
        WriteModelFile("TAMBLE.spe", Descriptions(2));
        WriteModelFile("TAMBLE.typ",
                       TypeRecord("EIGHT", {{"Input", 8}, {"Analog input", 2}, {"Timer", 4}, {"Counter", 4},
                                            {"AS", 4}, {"PID", 2}, {"L", 2}})
                           + TypeRecord("PLAIN", {{"Input", 6}}));
        MakeDocument();
        TakeModel(0);
    }
};

TEST_F(ResourceUsageTest, AnEmptyDiagramLeavesEveryNumberFreeAndTakesNothing)
{
    m_view->m_Resources.RebuildResourceUsage();
    // With no blocks placed, a family's free count equals its size, whatever that size is.
    for (int family = 0; family < CResourceTable::FAMILY_COUNT; ++family)
        EXPECT_EQ(Family(family).m_nFree, Family(family).GetSize()) << family;
    // TypeRecord has no key for these 250 numbers; the table adds them for this model, while PLAIN
    // gets none.
    EXPECT_EQ(Family(CResourceTable::FAMILY_MU).GetSize(), 250);
    EXPECT_EQ(m_view->m_nFunctionBlocks, 0);
    EXPECT_EQ(m_view->m_nProgramMemory, 0);
}

TEST_F(ResourceUsageTest, TenAndGatesAndOnePidCountElevenBlocksAndNinetySevenBytes)
{
    // The gates share one name, since the block count goes by the blocks in the diagram and not by
    // distinct names.
    for (int i = 0; i < 10; ++i)
        AddBlock<CAnd>(BlockType::And, "B001");
    AddBlock<CPID>(BlockType::Pid, "B011")->m_nNumber = 2;
    m_view->m_Resources.RebuildResourceUsage();
    EXPECT_EQ(m_view->m_nFunctionBlocks, 11);
    EXPECT_EQ(m_view->m_nProgramMemory, 97);
    // The rebuild stores both totals in the view; counting afresh must give the same figures.
    EXPECT_EQ(m_view->m_Resources.CountFunctionBlocks(), 11);
    EXPECT_EQ(m_view->m_Resources.EstimateProgramMemory(), 97);
    // IsUsed takes numbers from 1, so 2 is the last of this model's two PID numbers and one stays
    // free.
    EXPECT_TRUE(Family(CResourceTable::FAMILY_PID).IsUsed(2));
    EXPECT_EQ(Family(CResourceTable::FAMILY_PID).m_nFree, 1);
}

TEST_F(ResourceUsageTest, BlocksTakeTheirNumbersAndMemoryByMode)
{
    CTimer* flash = AddBlock<CTimer>(BlockType::Timer, "B001");
    // In mode 6 one timer block takes two numbers, here 1 and 3, which leaves 2 of the 4.
    flash->m_nMode = 6;
    flash->m_nNumber = 1;
    flash->m_nNumber2 = 3;
    CCounter* counter = AddBlock<CCounter>(BlockType::Counter, "B002");
    counter->m_nMode = 8;
    counter->m_nNumber = 2;
    CCounter* fast = AddBlock<CCounter>(BlockType::Counter, "B003");
    fast->m_nMode = 7;
    fast->m_nNumber = 9;   // beyond the four counters: counted, not marked
    AddBlock<CBL>(BlockType::TruthTable, "B004");
    m_view->m_Resources.RebuildResourceUsage();
    EXPECT_EQ(Family(CResourceTable::FAMILY_TIMER).m_nFree, 2);
    EXPECT_TRUE(Family(CResourceTable::FAMILY_TIMER).IsUsed(1));
    EXPECT_TRUE(Family(CResourceTable::FAMILY_TIMER).IsUsed(3));
    // Both counters lower the free count, 4 to 2, though just number 2 has a flag to set.
    EXPECT_EQ(Family(CResourceTable::FAMILY_COUNTER).m_nFree, 2);
    EXPECT_EQ(Family(CResourceTable::FAMILY_COUNTER).m_used, (std::vector<BYTE>{0, 1, 0, 0}));
    // Of the counters in modes 8 and 7, one alone is included in this count.
    EXPECT_EQ(m_doc->m_nHighModeCounters, 1);
    EXPECT_EQ(m_view->m_nFunctionBlocks, 4);
    // One term for each of the four blocks, 45 bytes together.
    EXPECT_EQ(m_view->m_nProgramMemory, 12 + 5 + 16 + 12);
}

// An input is found by its name's place in the family's list, not by the number in the name. The
// list runs I01 to I06, I09, I0A, so I09 sets the seventh flag, at index 6. I07 is not in the list
// and takes nothing, unlike a counter numbered too high: 8 less 2 leaves 6.
TEST_F(ResourceUsageTest, OperandBlocksTakeThePositionOfTheirName)
{
    AddBlock<CInput>(BlockType::Input, "I09");
    AddBlock<CInput>(BlockType::Input, "I07");   // not an input of this model
    AddBlock<CInput>(BlockType::Input, "I01");
    m_view->m_Resources.RebuildResourceUsage();
    EXPECT_EQ(Family(CResourceTable::FAMILY_I).m_used, (std::vector<BYTE>{1, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(Family(CResourceTable::FAMILY_I).m_nFree, 6);
}

// The free count drops once per block, even for a number already marked. Here 4 becomes 2 while
// three flags are still clear, so the free count can't be worked out from the flags.
TEST_F(ResourceUsageTest, TwoBlocksOfOneNumberMarkOneFlagAndTakeTwo)
{
    AddBlock<CAS>(BlockType::AddSubtract, "B001")->m_nNumber = 3;
    AddBlock<CAS>(BlockType::AddSubtract, "B002")->m_nNumber = 3;
    m_view->m_Resources.RebuildResourceUsage();
    EXPECT_EQ(Family(CResourceTable::FAMILY_AS).m_used, (std::vector<BYTE>{0, 0, 1, 0}));
    EXPECT_EQ(Family(CResourceTable::FAMILY_AS).m_nFree, 2);
}

// After undo or a conversion the rebuild alone decides what is taken: a
// MODBUS number in the diagram must not be offered again.
TEST_F(ResourceUsageTest, ModbusBlocksKeepTheirNumbersThroughARebuild)
{
    CMU* modbus = AddBlock<CMU>(BlockType::Modbus, "B001");
    modbus->m_nNumber = 1;
    m_view->m_Resources.RebuildResourceUsage();
    EXPECT_TRUE(Family(CResourceTable::FAMILY_MU).IsUsed(1));
    EXPECT_EQ(Family(CResourceTable::FAMILY_MU).m_nFree, 249);
    // Number 1 is marked by the rebuild, so the search from the bottom yields 2, a number and not
    // an index.
    EXPECT_EQ(Family(CResourceTable::FAMILY_MU).FindLowestFree(), 2);
    EXPECT_EQ(m_view->m_nProgramMemory, 12);
}

TEST_F(ResourceUsageTest, ModbusNumbersExistOnlyWithDataLinks)
{
    // Switches from EIGHT to PLAIN, whose record sets nothing but six inputs.
    TakeModel(1);
    EXPECT_EQ(Family(CResourceTable::FAMILY_MU).GetSize(), 0);
    // The record says Z=0, yet the family has its four keys.
    EXPECT_EQ(Family(CResourceTable::FAMILY_Z).GetSize(), 4);   // the current record always has the keys
}

// What a diagram costs the relay: function blocks and memory units by type
// and mode, and the limits a new block is held against.
#include "SelectionDiagram.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "diagram/Globals.h"

namespace {

class ProgramSizeTest : public SelectionDiagram {
protected:
    CItemBase* Add(int type, int mode = 0)
    {
        CItemBase* block = Block(type, "B001", 0, 0);
        if (auto* timer = dynamic_cast<CTimer*>(block))
            timer->m_nMode = mode;
        if (auto* counter = dynamic_cast<CCounter*>(block))
            counter->m_nMode = mode;
        return block;
    }
    // A block for the armed tool, not yet placed; the next one frees it.
    const CItemBase& Pending(int type) { return *m_view->CreateBlock(type); }
    void AddMany(int type, int count)
    {
        for (int i = 0; i < count; ++i)
            Add(type);
    }
};

TEST_F(ProgramSizeTest, EachBlockCostsByItsTypeAndMode)
{
    struct Case {
        int type, mode;
        int functionBlocks, units;
    };
    const Case cases[] = {
        {BlockType::None, 0, 0, 0},   // an empty diagram
        {BlockType::Timer, 7, 1, 5},     {BlockType::Timer, 6, 1, 12},   {BlockType::Timer, 0, 1, 10},
        {BlockType::Counter, 7, 1, 16},  {BlockType::Counter, 8, 1, 5},  {BlockType::Counter, 0, 1, 14},
        {BlockType::Counter, 6, 1, 14},  {BlockType::RisingEdge, 0, 0, 0}, {BlockType::FallingEdge, 0, 0, 0},
        {BlockType::Input, 0, 0, 0},     {BlockType::SplitPoint, 0, 0, 0}, {BlockType::Ramp, 0, 1, 23},
        {99, 0, 0, 0},   // a type no table row names
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " mode " << c.mode);
        MakeDocument();
        if (c.type == 99)
            Add(BlockType::Input)->m_nType = 99;
        else if (c.type != BlockType::None)
            Add(c.type, c.mode);
        EXPECT_EQ(m_view->m_Resources.CountFunctionBlocks(), c.functionBlocks);
        EXPECT_EQ(m_view->m_Resources.EstimateProgramMemory(), c.units);
    }
}

// 259 AR blocks, a BL and an AND make 5977 units; two AS more make 5999.
TEST_F(ProgramSizeTest, ANewBlockMustFitWithItsOwnMemory)
{
    g_nBlockLimit = 300;
    AddMany(BlockType::Ramp, 259);
    Add(BlockType::TruthTable);
    Add(BlockType::And);
    ASSERT_EQ(m_view->m_Resources.EstimateProgramMemory(), 5977);
    EXPECT_TRUE(m_view->FitsProgramLimits(Pending(BlockType::Ramp)));   // ends at exactly 6000
    EXPECT_EQ(m_view->m_nProgramMemory, 5977);
    EXPECT_EQ(m_view->m_nFunctionBlocks, 261);

    AddMany(BlockType::AddSubtract, 2);
    EXPECT_FALSE(m_view->FitsProgramLimits(Pending(BlockType::Ramp)));   // 5999 + 23 is over
    EXPECT_TRUE(m_view->FitsProgramLimits(Pending(BlockType::Input)));
}

TEST_F(ProgramSizeTest, TheBlockLimitStopsEveryPaletteFunctionBlock)
{
    g_nBlockLimit = 99;
    AddMany(BlockType::And, 98);
    EXPECT_TRUE(m_view->FitsProgramLimits(Pending(BlockType::Not)));
    Add(BlockType::And);
    for (int type : {int(BlockType::Not), int(BlockType::RisingEdge), int(BlockType::TruthTable)}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(m_view->FitsProgramLimits(Pending(type)));
    }
    EXPECT_TRUE(m_view->FitsProgramLimits(Pending(BlockType::Output)));
}

} // namespace

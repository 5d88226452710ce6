// A counter edited while the diagram is simulated: the counters that stop at
// their preset are brought back to a lowered preset.
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "view/CTamblePCView.h"

#include <gtest/gtest.h>

namespace {

class CounterClamp : public ::testing::Test {
protected:
    CCounter* AddCounter(const char* name, int mode, int current, int preset)
    {
        auto* counter = new CCounter;
        counter->m_strName = name;
        counter->m_nMode = mode;
        counter->m_nCurrent = current;
        counter->m_nPreset = preset;
        Add(counter);
        return counter;
    }
    void Add(CItemBase* block)
    {
        m_view.m_Items.m_items.push_back(block);
        m_view.m_Items.m_nCount = int(m_view.m_Items.m_items.size());
    }

    CTamblePCView m_view;
};

TEST_F(CounterClamp, CountersStoppingAtThePresetAreLowered)
{
    struct Case {
        int mode, current, preset, after;
    };
    const Case cases[] = {
        {0, 12, 10, 10},   // stops at its preset
        {2, 12, 10, 10},   // stops at its preset and keeps its count
        {0, 10, 10, 10},
        {0, 9, 10, 9},     // below the preset: left alone
        {1, 12, 10, 12},   // overtakes its preset
        {3, 12, 10, 12},
        {7, 12, 10, 12},
        {8, 12, 10, 12},
    };
    m_view.m_bSimulating = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " count " << c.current);
        CCounter* counter = AddCounter("B001", c.mode, c.current, c.preset);
        counter->m_nValue = 1;
        m_view.ClampCounterAfterEdit("B001");
        EXPECT_EQ(counter->m_nCurrent, c.after);
        m_view.m_Items.m_items.clear();
        m_view.m_Items.m_nCount = 0;
        delete counter;
    }
}

TEST_F(CounterClamp, OnlyTheNamedCounterWhileSimulating)
{
    CCounter* named = AddCounter("B002", 0, 12, 10);
    CCounter* other = AddCounter("B003", 0, 12, 10);

    m_view.ClampCounterAfterEdit("B002");
    EXPECT_EQ(named->m_nCurrent, 12) << "not simulating";

    m_view.m_bSimulating = 1;
    m_view.ClampCounterAfterEdit("B002");
    EXPECT_EQ(named->m_nCurrent, 10);
    EXPECT_EQ(other->m_nCurrent, 12);
}

// A name that belongs to another kind of block changes nothing of it.
TEST_F(CounterClamp, OtherBlocksOfTheNameAreLeftAlone)
{
    auto* registerBlock = new CDR;
    registerBlock->m_strName = "B004";
    registerBlock->m_nPreset = 5;
    registerBlock->m_nCurrent = 9;
    Add(registerBlock);
    m_view.m_bSimulating = 1;
    m_view.ClampCounterAfterEdit("B004");
    EXPECT_EQ(registerBlock->m_nCurrent, 9);
    EXPECT_EQ(registerBlock->m_nPreset, 5);
}

// Only the blocks the list counts are walked.
TEST_F(CounterClamp, BlocksPastTheCountAreNotWalked)
{
    CCounter* counter = AddCounter("B005", 0, 12, 10);
    m_view.m_bSimulating = 1;
    m_view.m_Items.m_nCount = 0;
    m_view.ClampCounterAfterEdit("B005");
    EXPECT_EQ(counter->m_nCurrent, 12);
    m_view.m_Items.m_nCount = 1;
}

}  // namespace

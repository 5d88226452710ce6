// Where a click finds a block, what a rubber band selects, and which of
// overlapping blocks the item list reports.
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CItemList.h"
#include "MakeBlock.h"

#include "core/CRuntimeClass.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct HitCase {
    int type;
    int dx, dy;   // point relative to the block's corner
    BOOL hit;
};

} // namespace

TEST(ItemHitTest, ClickBoxesByType)
{
    const HitCase cases[] = {
        // Ordinary blocks: the symbol without the 6-unit pin strips.
        {BlockType::Input, 0, 0, FALSE},
        {BlockType::Input, 5, 10, FALSE},
        {BlockType::Input, 6, 0, TRUE},
        {BlockType::Input, 53, 59, TRUE},
        {BlockType::Input, 54, 10, FALSE},
        {BlockType::Input, 10, 60, FALSE},
        {BlockType::Input, 10, -1, FALSE},
        {BlockType::And, 30, 30, TRUE},
        {BlockType::And, 30, 100, FALSE},
        // Split points: 48 x 24 from the corner.
        {BlockType::SplitPoint, 0, 0, TRUE},
        {BlockType::SplitPoint, 47, 23, TRUE},
        {BlockType::SplitPoint, 48, 10, FALSE},
        {BlockType::SplitPoint, 10, 24, FALSE},
        // PID, MX and AR are 120 tall.
        {BlockType::Pid, 6, 119, TRUE},
        {BlockType::Multiplexer, 30, 100, TRUE},
        {BlockType::Ramp, 30, 120, FALSE},
        {BlockType::Ramp, 5, 50, FALSE},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at +" << c.dx << ",+" << c.dy);
        const auto block = MakeBlock(c.type, "", 200, 300);
        EXPECT_EQ(block->HitTest(200 + c.dx, 300 + c.dy), c.hit);
    }
}

TEST(ItemHitTest, RubberBandMeetsTheWholeOutline)
{
    const auto block = MakeBlock(BlockType::Input, "", 200, 300);
    // Only the leftmost 6 units: selected by a band, missed by a click.
    EXPECT_TRUE(block->IntersectsRect(CRect(150, 310, 203, 320)));
    EXPECT_FALSE(block->HitTest(202, 315));
    // The band may be dragged from any corner.
    EXPECT_TRUE(block->IntersectsRect(CRect(203, 320, 150, 310)));
    // Touching the outline's edge is not meeting it.
    EXPECT_FALSE(block->IntersectsRect(CRect(150, 310, 200, 320)));
    EXPECT_FALSE(block->IntersectsRect(CRect(260, 300, 300, 320)));
    EXPECT_TRUE(block->IntersectsRect(CRect(259, 359, 300, 400)));

    const auto split = MakeBlock(BlockType::SplitPoint, "", 200, 300);
    EXPECT_FALSE(split->IntersectsRect(CRect(210, 324, 220, 340)));
    const auto tall = MakeBlock(BlockType::Ramp, "", 200, 300);
    EXPECT_FALSE(tall->IntersectsRect(CRect(150, 310, 206, 320)));
    EXPECT_TRUE(tall->IntersectsRect(CRect(210, 410, 220, 440)));
}

TEST(ItemHitTest, ItemListReportsTheBlockOnTop)
{
    auto lower = MakeBlock(BlockType::Input, "", 100, 100);
    auto upper = MakeBlock(BlockType::And, "", 130, 120);
    auto apart = MakeBlock(BlockType::Output, "", 400, 100);
    CItemList list;
    list.m_items = {lower.get(), upper.get(), apart.get()};
    list.m_nCount = 3;

    EXPECT_EQ(list.HitTest(140, 130), 1);    // both: the later one
    EXPECT_EQ(list.HitTest(110, 110), 0);
    EXPECT_EQ(list.HitTest(420, 120), 2);
    EXPECT_EQ(list.HitTest(300, 300), -1);

    // Only the counted entries belong to the list.
    list.m_nCount = 1;
    EXPECT_EQ(list.HitTest(140, 130), 0);
    EXPECT_EQ(list.HitTest(420, 120), -1);
    EXPECT_EQ(CItemList().HitTest(0, 0), -1);
}

TEST(ItemBase, MadeByClassNameWithItsDefaults)
{
    const CRuntimeClass* record = CRuntimeClass::FromName("CItemBase");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_wSchema, 1u);
    std::unique_ptr<CObject> object(record->CreateObject());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetRuntimeClass(), RUNTIME_CLASS(CItemBase));

    const auto* block = static_cast<const CItemBase*>(object.get());
    EXPECT_EQ(block->m_fScale, 1.0f);
    EXPECT_EQ(block->m_nX, 0);
    EXPECT_EQ(block->m_nY, 20);
    EXPECT_EQ(block->m_bSelected, 0);
    EXPECT_EQ(block->m_nValue, 0);
    EXPECT_EQ(block->m_nPage, 0);
    EXPECT_TRUE(block->m_strName.IsEmpty());
    EXPECT_EQ(block->Clone(), nullptr);
}

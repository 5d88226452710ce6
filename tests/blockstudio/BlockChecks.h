#pragma once
// Checks the block class tests share: what a clone carries of the common
// fields, and what the factories give a new block.
#include "blocks/CItemBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>

// Gives every common field a value no constructor gives, the stored ones and
// the run-time ones alike.
inline void FillCommonFields(CItemBase& block)
{
    block.m_fScale = 1.5f;
    block.m_nPinCount = 7;
    block.m_nType = 41;
    block.m_nX = 130;
    block.m_nY = 250;
    block.m_strName = "B017";
    block.m_strLabel = "Pump";
    block.m_strExtra = "mode: 2\n";
    block.m_bSelected = 1;
    block.m_nValue = 1;
    block.m_nPrevValue = 1;
    block.m_bEvaluated = 1;
    block.m_bEvaluating = 1;
    block.m_nPage = 4;
    block.m_nPageBelow = 5;
    block.m_nPageRight = 6;
    block.m_nPageBelowRight = 7;
    block.m_nPrintPage = 4;
    block.m_bPrinting = 1;
    block.m_bSimShow = 1;
    block.m_bMonitorShow = 1;
}

// The clone carries the stored common fields and none of the run-time ones
// (a class that stores its value checks that on its own).
inline void ExpectCommonFieldsCloned(const CItemBase& clone, const CItemBase& original,
                                     bool valueStored = false)
{
    EXPECT_EQ(clone.m_fScale, original.m_fScale);
    EXPECT_EQ(clone.m_nPinCount, original.m_nPinCount);
    EXPECT_EQ(clone.m_nType, original.m_nType);
    EXPECT_EQ(clone.m_nX, original.m_nX);
    EXPECT_EQ(clone.m_nY, original.m_nY);
    EXPECT_EQ(clone.m_strName, original.m_strName);
    EXPECT_EQ(clone.m_strLabel, original.m_strLabel);
    EXPECT_EQ(clone.m_strExtra, original.m_strExtra);

    const CItemBase fresh;
    EXPECT_EQ(clone.m_bSelected, fresh.m_bSelected);
    if (!valueStored) {
        EXPECT_EQ(clone.m_nValue, fresh.m_nValue);
    }
    EXPECT_EQ(clone.m_nPrevValue, fresh.m_nPrevValue);
    EXPECT_EQ(clone.m_bEvaluated, fresh.m_bEvaluated);
    EXPECT_EQ(clone.m_bEvaluating, fresh.m_bEvaluating);
    EXPECT_EQ(clone.m_nPage, fresh.m_nPage);
    EXPECT_EQ(clone.m_nPageBelow, fresh.m_nPageBelow);
    EXPECT_EQ(clone.m_nPageRight, fresh.m_nPageRight);
    EXPECT_EQ(clone.m_nPageBelowRight, fresh.m_nPageBelowRight);
    EXPECT_EQ(clone.m_nPrintPage, fresh.m_nPrintPage);
    EXPECT_EQ(clone.m_bPrinting, fresh.m_bPrinting);
    EXPECT_EQ(clone.m_bSimShow, fresh.m_bSimShow);
    EXPECT_EQ(clone.m_bMonitorShow, fresh.m_bMonitorShow);
}

// A block class the factories make by its type code.
struct MadeBlock {
    int type;
    std::type_index cls;
    int pinCount;
    const char* record;   // name of the run-time class record the block reports
};

// The factory made the block of the class with its code and pins, and left
// its name and place to the caller.
inline void ExpectMadeAs(const CItemBase* block, const MadeBlock& expected)
{
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::type_index(typeid(*block)), expected.cls);
    EXPECT_EQ(block->m_nType, expected.type);
    EXPECT_EQ(block->m_nPinCount, expected.pinCount);
    EXPECT_STREQ(block->GetRuntimeClass()->m_lpszClassName, expected.record);
    EXPECT_TRUE(block->IsKindOf(RUNTIME_CLASS(CItemBase)));
    EXPECT_TRUE(block->m_strName.IsEmpty());
    EXPECT_EQ(block->m_nX, 0);
    EXPECT_EQ(block->m_nY, 20);
}

// The clone is of the block's class and carries the common fields as every
// block's clone does; its own fields are the test's to check.
template <class Block>
std::unique_ptr<Block> CloneOf(const Block& original, bool valueStored = false)
{
    std::unique_ptr<CItemBase> copy(original.Clone());
    auto* typed = dynamic_cast<Block*>(copy.get());
    const CItemBase& copied = *copy;
    EXPECT_EQ(std::type_index(typeid(copied)), std::type_index(typeid(Block)));
    if (!typed)
        return nullptr;
    copy.release();
    ExpectCommonFieldsCloned(*typed, original, valueStored);
    return std::unique_ptr<Block>(typed);
}

// Which block each type code makes, how new blocks are named, and the input
// counts by type and mode.
#include "blocks/CAQ.h"
#include "blocks/CAT.h"
#include "blocks/CAinput.h"
#include "blocks/CAnd.h"
#include "blocks/CAndEdge.h"
#include "blocks/CDdif.h"
#include "blocks/CDif.h"
#include "blocks/CHMI.h"
#include "blocks/CHSInput.h"
#include "blocks/CHighInput.h"
#include "blocks/CInput.h"
#include "blocks/function/CLink.h"
#include "blocks/CLowInput.h"
#include "blocks/CMarker.h"
#include "blocks/CNAnd.h"
#include "blocks/CNAndEdge.h"
#include "blocks/CNMarker.h"
#include "blocks/CNOR.h"
#include "blocks/CNOT.h"
#include "blocks/COR.h"
#include "blocks/COutput.h"
#include "blocks/CPulse.h"
#include "blocks/CRSTrigger.h"
#include "blocks/function/CShift.h"
#include "view/CTamblePCView.h"
#include "blocks/CV.h"
#include "blocks/CX.h"
#include "blocks/CXOR.h"
#include "blocks/CYOut.h"
#include "blocks/CZ.h"

#include "blockstudio/BlockChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>

namespace {

// The block classes both factories make. Every other block class joins this
// table as it is built.
const MadeBlock kMadeBlocks[] = {
    {2, typeid(CInput), 1, "CInput"},
    {3, typeid(CAinput), 1, "CAinput"},
    {4, typeid(CHSInput), 1, "CHSInput"},
    {5, typeid(COutput), 2, "COutput"},
    {6, typeid(CX), 1, "CX"},
    {7, typeid(CYOut), 2, "CYOut"},
    {8, typeid(CMarker), 2, "CMarker"},
    {9, typeid(CNMarker), 2, "CItemBase"},
    {10, typeid(CHMI), 1, "CHMI"},
    {12, typeid(CShift), 2, "CShift"},
    {13, typeid(CLink), 1, "CLink"},
    {14, typeid(CHighInput), 1, "CHighInput"},
    {15, typeid(CLowInput), 1, "CLowInput"},
    {16, typeid(CPulse), 2, "CPulse"},
    {17, typeid(CRSTrigger), 3, "CRSTrigger"},
    {18, typeid(CDif), 2, "CDif"},
    {19, typeid(CDdif), 2, "CDdif"},
    {24, typeid(CAnd), 4, "CAnd"},
    {25, typeid(CAndEdge), 4, "CAndEdge"},
    {26, typeid(CNAnd), 4, "CNAnd"},
    {27, typeid(CNAndEdge), 4, "CNAndEdge"},
    {28, typeid(COR), 4, "COR"},
    {29, typeid(CNOR), 4, "CNOR"},
    {30, typeid(CXOR), 3, "CXOR"},
    {31, typeid(CNOT), 2, "CNOT"},
    {32, typeid(CZ), 1, "CZ"},
    {33, typeid(CV), 1, "CV"},
    {37, typeid(CAT), 1, "CAT"},
    {38, typeid(CAQ), 2, "CAQ"},
};

struct NoBlock {
    int type;
    bool palette;   // CreateBlock makes nothing
    bool keypad;    // CreateItem makes nothing
};

// Codes that never make a block: codes that name no block, split points
// (made by cutting a wire) and the MODBUS and BL blocks, which the keypad and
// the relay upload do not make.
const NoBlock kNoBlocks[] = {
    {0, true, true},   {1, true, true},   {34, true, true}, {35, true, true},
    {36, true, true},  {40, true, true},  {41, true, true}, {42, true, true},
    {43, true, true},  {44, true, true},  {45, true, true}, {46, true, true},
    {47, true, true},  {48, true, true},  {49, true, true}, {55, true, true},
    {56, true, true},  {57, false, true}, {58, false, true}, {59, true, true},
    {-1, true, true},
};

class BlockFactories : public ::testing::Test {
protected:
    CTamblePCView m_view;
};

} // namespace

TEST_F(BlockFactories, EachCodeMakesItsClassWithItsPinsAndCode)
{
    for (const MadeBlock& expected : kMadeBlocks) {
        SCOPED_TRACE(testing::Message() << "type " << expected.type);
        std::unique_ptr<CItemBase> placed(m_view.CreateBlock(expected.type));
        ExpectMadeAs(placed.get(), expected);
        EXPECT_EQ(m_view.m_pPendingItem, placed.get());

        m_view.m_pPendingItem = nullptr;
        std::unique_ptr<CItemBase> decoded(m_view.CreateItem(expected.type));
        ExpectMadeAs(decoded.get(), expected);
        EXPECT_EQ(m_view.m_pPendingItem, nullptr);
    }
}

TEST_F(BlockFactories, CodesWithoutABlockMakeNothingAndKeepThePendingBlock)
{
    CItemBase pending;
    for (const NoBlock& code : kNoBlocks) {
        SCOPED_TRACE(testing::Message() << "type " << code.type);
        m_view.m_pPendingItem = &pending;
        if (code.palette) {
            EXPECT_EQ(m_view.CreateBlock(code.type), nullptr);
            EXPECT_EQ(m_view.m_pPendingItem, &pending);
        }
        if (code.keypad) {
            EXPECT_EQ(m_view.CreateItem(code.type), nullptr);
        }
    }
    m_view.m_pPendingItem = nullptr;
}

TEST_F(BlockFactories, NoCodeIsInBothTables)
{
    for (const MadeBlock& made : kMadeBlocks)
        for (const NoBlock& none : kNoBlocks)
            EXPECT_NE(made.type, none.type);
}

// ---- Names ------------------------------------------------------------------

namespace {

class ItemNames : public ::testing::Test {
protected:
    void Add(const CString& name)
    {
        auto* block = new CItemBase;   // the view deletes its blocks
        block->m_strName = name;
        m_view.m_Items.m_items.push_back(block);
        m_view.m_Items.m_nCount = int(m_view.m_Items.m_items.size());
    }
    void AddNumbered(const char* prefix, int first, int last)
    {
        for (int n = first; n <= last; ++n) {
            CString name;
            name.Format("%s%03d", prefix, n);
            Add(name);
        }
    }
    CTamblePCView m_view;
};

} // namespace

TEST_F(ItemNames, AnEmptyDiagramStartsAtOne)
{
    EXPECT_EQ(m_view.MakeItemName("B"), "B001");
    EXPECT_EQ(m_view.MakeItemName("1"), "1001");
    EXPECT_EQ(m_view.MakeItemName("HS-I"), "HS-I001");
}

TEST_F(ItemNames, TheLowestFreeNumberIsTaken)
{
    Add("B001");
    Add("B003");
    EXPECT_EQ(m_view.MakeItemName("B"), "B002");
    Add("B002");
    EXPECT_EQ(m_view.MakeItemName("B"), "B004");
}

TEST_F(ItemNames, EachPrefixCountsOnItsOwn)
{
    Add("B001");
    Add("B002");
    Add("I001");
    EXPECT_EQ(m_view.MakeItemName("I"), "I002");
    EXPECT_EQ(m_view.MakeItemName("B"), "B003");
    // Names compare exactly: a lower-case name takes no number.
    Add("q001");
    EXPECT_EQ(m_view.MakeItemName("Q"), "Q001");
}

TEST_F(ItemNames, NumbersGrowPastThreeDigits)
{
    AddNumbered("B", 1, 999);
    EXPECT_EQ(m_view.MakeItemName("B"), "B1000");
}

TEST_F(ItemNames, SplitPointsGoOnWithPlainNumbersAfter1099)
{
    AddNumbered("1", 1, 99);
    EXPECT_EQ(m_view.MakeItemName("1"), "201");
    Add("201");
    EXPECT_EQ(m_view.MakeItemName("1"), "202");
}

TEST_F(ItemNames, ANameIsNeverGivenTwice)
{
    // The 900th split-point number spells 1001 again; with every name up to
    // it taken the next free one is found further on.
    AddNumbered("1", 1, 99);
    for (int n = 201; n <= 999; ++n)
        Add(CString(std::to_string(n)));
    AddNumbered("1", 0, 0);   // "1000"
    EXPECT_EQ(m_view.MakeItemName("1"), "1100");
}

TEST_F(ItemNames, OnlyTheCountedBlocksTakeNames)
{
    Add("B001");
    Add("B002");
    m_view.m_Items.m_nCount = 1;
    EXPECT_EQ(m_view.MakeItemName("B"), "B002");
}

TEST(ItemNamePrefixes, OperandBlocksTakeTheirFamilyFunctionBlocksB)
{
    const struct {
        int type;
        const char* prefix;
    } cases[] = {
        {2, "I"},   {3, "Ai"},    {4, "HS-I"}, {5, "Q"},   {6, "X"},   {7, "Y"},   {8, "M"},
        {9, "N"},   {10, "H"},    {11, "P"},   {12, "S"},  {13, "L"},  {14, "High"},
        {15, "Low"}, {16, "B"},   {20, "B"},   {31, "B"},  {32, "Z"},  {33, "V"},  {36, "B"},
        {37, "AT"}, {38, "AQ"},   {39, "B"},   {50, "B"},  {57, "B"},  {58, "B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetItemNamePrefix(c.type), c.prefix) << "type " << c.type;
}

// ---- Input counts -----------------------------------------------------------

TEST(InputPinCounts, FollowTypeAndMode)
{
    const struct {
        int type, mode, inputs;
    } cases[] = {
        {11, 0, 4}, {50, 0, 4}, {51, 0, 4},
        {12, 0, 2}, {17, 0, 2}, {30, 0, 2}, {39, 0, 2},
        {20, 0, 3}, {20, 1, 2}, {20, 2, 3}, {20, 3, 3}, {20, 4, 2}, {20, 5, 3}, {20, 6, 3},
        {20, 7, 2},
        {21, 0, 4}, {21, 6, 4}, {21, 7, 5}, {21, 8, 4},
        {23, 0, 4}, {23, 2, 4}, {23, 3, 3}, {23, 4, 3}, {23, 5, 4}, {23, 6, 3}, {23, 7, 3},
        {24, 0, 3}, {25, 0, 3}, {26, 0, 3}, {27, 0, 3}, {28, 0, 3}, {29, 0, 3},
        {52, 0, 7}, {53, 0, 7}, {54, 0, 10},
        {2, 0, 1}, {31, 0, 1}, {36, 0, 1}, {58, 0, 1}, {0, 0, 1}, {99, 0, 1},
        // The mode matters only to timers, counters and comparators.
        {24, 7, 3}, {12, 7, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CTamblePCView::GetInputPinCount(c.type, c.mode), c.inputs)
            << "type " << c.type << " mode " << c.mode;
    }
}

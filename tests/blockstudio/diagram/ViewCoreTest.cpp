// A new view's diagram state and settings, what its end leaves behind, and
// the hexadecimal texts shared by the readers and the operand table.
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "view/CTamblePCView.h"
#include "diagram/Globals.h"
#include "blocks/HexText.h"

#include <gtest/gtest.h>

TEST(ViewCore, NewViewStartsWithOneEmptyPageAndDefaultSettings)
{
    CTamblePCView other;
    other.m_nPageCellWidth = 680;
    other.m_nPageCellHeight = 545;
    const CTamblePCView view;
    EXPECT_EQ(view.m_nPageCellWidth, 1090);   // another program's page size stays its own
    EXPECT_EQ(view.m_nPageCellHeight, 680);
    EXPECT_EQ(view.m_nPagesDown, 1);
    EXPECT_EQ(view.m_nPagesAcross, 1);
    EXPECT_EQ(view.m_nPageSizeOption, 1);
    EXPECT_FLOAT_EQ(view.m_fZoom, 0.8f);
    EXPECT_EQ(view.m_nCurTool, 0);
    EXPECT_EQ(view.m_pPendingItem, nullptr);
    EXPECT_EQ(view.m_Items.m_nCount, 0);
    EXPECT_TRUE(view.m_SelItems.empty());
    EXPECT_EQ(view.m_bHasSelection, 0);
    EXPECT_EQ(view.m_bSimulating, 0);
    EXPECT_EQ(view.m_bMonitoring, 0);
    EXPECT_EQ(view.m_bKeyPadMode, 0);
    EXPECT_EQ(view.m_bLinked, 0);
    EXPECT_EQ(view.m_bBitmapPrint, 1);

    // Settings the program file keeps.
    EXPECT_EQ(view.m_nProgramPassword, 0);
    EXPECT_EQ(view.m_nPanelLanguage, 1);
    EXPECT_EQ(view.m_nHsInputSetting[0], 1);
    EXPECT_EQ(view.m_nHsInputSetting[1], 1);
    const int panelSetup[9] = {1, 0, 0, 0, 1, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(view.m_nPanelSetup[i], panelSetup[i]) << "panel setup " << i;
    for (int i = 0; i < CTamblePCView::kAnalogChannels; ++i) {
        EXPECT_EQ(view.m_nAnalogGain[i], 10);
        EXPECT_EQ(view.m_nAnalogOffset[i], 0);
        EXPECT_EQ(view.m_nAnalogSign[i], 0);
    }
    EXPECT_EQ(view.m_SysSettings.m_nSummerTimeRule[0][3], 10);
    EXPECT_EQ(view.m_SysSettings.m_nSummerTimeRule[1][4], 1);
    EXPECT_EQ(view.m_SysSettings.m_nSummerTimeMode, 0);
    EXPECT_EQ(view.m_SysSettings.m_nValues[1], 3);
    for (BYTE b : view.m_CharPoints)
        ASSERT_EQ(b, 0);
    EXPECT_TRUE(view.m_strTitle[5].IsEmpty());
    EXPECT_TRUE(view.m_TableRecords.empty());
}

TEST(ViewCore, EndOfAViewFreesItsBlocksAndLeavesNoPointerToIt)
{
    auto* view = new CTamblePCView;
    g_pView = view;
    for (int i = 0; i < 3; ++i)
        view->m_Items.m_items.push_back(new CItemBase);
    view->m_Items.m_nCount = 3;
    view->m_pPendingItem = new CItemBase;   // made for the armed tool, not placed
    delete view;
    EXPECT_EQ(g_pView, nullptr);

    // A placed pending block is freed once.
    view = new CTamblePCView;
    view->m_pPendingItem = new CItemBase;
    view->m_Items.m_items.push_back(view->m_pPendingItem);
    view->m_Items.m_nCount = 1;
    delete view;
}

TEST(ViewCore, EndOfAnotherViewLeavesTheCurrentViewAlone)
{
    CTamblePCView current;
    g_pView = &current;
    delete new CTamblePCView;
    EXPECT_EQ(g_pView, &current);
    g_pView = nullptr;
}

// Arming a second palette tool before the first block was placed frees the
// first one (the sanitizer reports a leak otherwise).
TEST(ViewCore, ArmingASecondToolFreesTheFirstPendingBlock)
{
    CTamblePCView view;
    CItemBase* first = view.CreateBlock(BlockType::Timer);
    ASSERT_NE(first, nullptr);
    CItemBase* second = view.CreateBlock(BlockType::Counter);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(view.m_pPendingItem, second);

    // A placed block belongs to the list and is not freed by the next tool.
    view.m_Items.m_items.push_back(second);
    view.m_Items.m_nCount = 1;
    view.CreateBlock(BlockType::Timer);
    EXPECT_EQ(view.m_Items.m_items.front(), second);
    EXPECT_EQ(second->m_nType, BlockType::Counter);
}

TEST(HexText, FormatsAndParses)
{
    EXPECT_EQ(FormatHex2(0), "00");
    EXPECT_EQ(FormatHex2(10), "0A");
    EXPECT_EQ(FormatHex2(255), "FF");
    EXPECT_EQ(FormatHex2(0x1F3), "1F3");

    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0}, {"0A", 10}, {"1f", 31}, {"1Fx", 31}, {"x1", 0}, {" 1", 0},
        {"-1", 0}, {"7FFFFFFF", 0x7FFFFFFF}, {"FFFFFFFFF", 0x7FFFFFFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseHex(c.text), c.value) << '"' << c.text << '"';
}

// A picture of every block the factories make, and a pair of split points,
// drawn at zoom 1 for a person to look at.
#include "blocks/BlockTypes.h"
#include "view/editing/ItemNamePrefix.h"
#include "blocks/CItemBase.h"
#include "blocks/CSplitBlock.h"
#include "blockstudio/BlockDrawingFixture.h"

#include "gdi/CImageDC.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

using BlockPicture = BlockDrawingFixture;

// Builds a grid holding one block for each type code CreateItem accepts, then two split points,
// and saves it as a picture. No pixel is compared.
TEST_F(BlockPicture, EveryBlockKindAtZoomOne)
{
    CTamblePCView& view = m_view;
    view.m_fAnalogIn[0] = 5.0f;
    view.m_nAnalogGain[0] = 100;
    view.m_nAnalogOffset[0] = -20;
    view.m_nAtValue[0] = 253;
    view.m_nAqValue[0] = 1000;

    const int kColumns = 10;
    const int kCellWidth = 110;
    const int kCellHeight = 150;
    int made = 0;
    for (int type = BlockType::Input; type <= BlockType::TruthTable; ++type) {
        CItemBase* block = view.CreateItem(type);
        // Codes that give no block are skipped before made grows, so they leave no hole in the
        // grid.
        if (!block)
            continue;
        block->m_strName = view.MakeItemName(GetItemNamePrefix(type));
        const bool analog = type == BlockType::AnalogInput || type == BlockType::VInput
            || type == BlockType::AtInput || type == BlockType::AqOutput;
        // These names end in 01 so that the blocks read entry 0 of the tables filled above; the V
        // block then shows 100 * 5 - 20 = 480.00.
        if (analog || type == BlockType::HighSpeedInput)
            block->m_strName = GetItemNamePrefix(type) + "01";
        // Cells fill row by row: with made at 12 the block lands in column 2 of row 1, at x 250
        // and y 200.
        block->m_nX = 30 + (made % kColumns) * kCellWidth;
        block->m_nY = 50 + (made / kColumns) * kCellHeight;
        view.m_Items.m_items.push_back(block);
        view.m_Items.m_nCount = int(view.m_Items.m_items.size());
        ++made;
    }
    for (int kind = 0; kind < 2; ++kind) {
        auto* split = new CSplitBlock;
        split->m_nKind = kind;
        split->m_strName = view.MakeItemName("1");
        split->m_strLabel = kind == 0 ? "cut" : "";
        split->m_nX = 30 + (made % kColumns) * kCellWidth;
        // The extra 18 centres the 24-unit split symbol on the 60-unit block symbols, (60 - 24) /
        // 2.
        split->m_nY = 50 + (made / kColumns) * kCellHeight + 18;
        view.m_Items.m_items.push_back(split);
        view.m_Items.m_nCount = int(view.m_Items.m_items.size());
        ++made;
    }
    view.m_Items.m_items.front()->m_bSelected = 1;
    view.m_Items.m_items.back()->m_bSelected = 1;

    // Rounds up, so 21 blocks take 3 rows.
    const int rows = (made + kColumns - 1) / kColumns;
    CImageDC dc(kColumns * kCellWidth + 20, rows * kCellHeight + 30);
    view.m_Items.DrawAll(&dc, -1, 0, 0, 0, 0, 1.0f, m_view);
    SaveTestPicture(dc, "block-kinds-zoom-1.png");
}

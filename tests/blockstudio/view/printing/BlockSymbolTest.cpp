// The printed block symbols: the stubs each block gets by type and mode,
// and which pages a block's symbol is drawn on.
#include "blockstudio/support/DiagramBlocks.h"
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "view/printing/BlockSymbolShape.h"

#include "gdi/CImageDC.h"

#include <cairo.h>

#include <vector>

namespace {

class BlockSymbolTest : public ProgramFileFixture {
protected:
    CItemBase* Add(int type)
    {
        CItemBase* block = MakeFilledBlock(type, int(m_program.view->m_Items.m_items.size()) + 1);
        m_program.view->m_Items.m_items.push_back(block);
        ++m_program.view->m_Items.m_nCount;
        return block;
    }

    bool IsYellow(int x, int y)
    {
        cairo_surface_t* surface = m_page.GetSurface();
        cairo_surface_flush(surface);
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                            y * cairo_image_surface_get_stride(surface));
        return (row[x] & 0xFFFFFF) == 0xFFFF00;
    }

    Program m_program;
    CImageDC m_page{400, 400};
};

TEST_F(BlockSymbolTest, StubsFollowTypeAndMode)
{
    struct Case {
        int type;
        int mode;
        std::vector<int> stubs;
        bool output;
    };
    const Case cases[] = {
        {BlockType::Timer, 6, {24}, true},         {BlockType::Timer, 7, {16, 32}, true},
        {BlockType::Timer, 9, {}, true},           {BlockType::Counter, 7, {16, 32}, true},
        {BlockType::Counter, 3, {12, 24, 36}, true}, {BlockType::Pwm, 0, {10, 21, 29, 38}, false},
        {BlockType::Input, 0, {}, true},           {BlockType::Pid, 0, {}, true},
    };
    for (const Case& c : cases) {
        CItemBase* block = Add(c.type);
        if (c.type == BlockType::Timer)
            static_cast<CTimer*>(block)->m_nMode = c.mode;
        if (c.type == BlockType::Counter)
            static_cast<CCounter*>(block)->m_nMode = c.mode;
        const BlockSymbolShape shape = BlockSymbolShapeOf(*block);
        EXPECT_EQ(shape.inputStubs, c.stubs) << c.type << " mode " << c.mode;
        EXPECT_EQ(shape.outputStub, c.output) << c.type;
    }
}

// A block is drawn on its page; a page it does not reach is left alone.
TEST_F(BlockSymbolTest, SymbolsGoOnTheirOwnPageAndThePageBelow)
{
    CTamblePCView& view = *m_program.view;
    CItemBase* block = Add(BlockType::Input);
    block->m_nX = 40;
    block->m_nY = 40;
    block->m_nPage = 1;
    block->m_nPageBelow = 2;
    block->m_nPrintPage = 0;
    for (int page : {3, 1}) {
        view.PrintBlockSymbols(&m_page, page, 0, 0, 0, 0, 0.0f, 1.0f);
        // The yellow frame of the box lies 10 units in from the corner.
        EXPECT_EQ(IsYellow(40 + 12, 40 + 30), page == 1) << page;
        EXPECT_EQ(block->m_nPrintPage, page == 1 ? 1 : 0) << page;
    }
}

}  // namespace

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
#include "ui/docview/CPrintInfo.h"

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
        view.m_PrintedPages.PrintBlockSymbols(&m_page, page, 0, 0, 0, 0, 0.0f, 1.0f);
        // The yellow frame of the box lies 10 units in from the corner.
        EXPECT_EQ(IsYellow(40 + 12, 40 + 30), page == 1) << page;
        EXPECT_EQ(block->m_nPrintPage, page == 1 ? 1 : 0) << page;
    }
}

// A symbol across a page's lower edge is printed on both pages: the page
// below shows its lower part at the top. One clear of the edge stays on
// its own page.
TEST_F(BlockSymbolTest, ABlockAcrossTheLowerEdgePrintsOnBothPages)
{
    CTamblePCView& view = *m_program.view;
    view.m_nPagesAcross = 1;
    view.m_nPagesDown = 2;
    const float s = 0.5f;   // k = 0.625: the yellow frame's left side at 10 k
    struct Case {
        int y;
        bool onPageBelow;
    };
    for (const Case c : {Case{650, true}, Case{600, false}}) {
        SCOPED_TRACE(c.y);
        view.m_Items.m_items.clear();
        view.m_Items.m_nCount = 0;
        CItemBase* block = Add(BlockType::Input);
        block->m_nX = 40;
        block->m_nY = c.y;
        CImageDC scratch(1, 1);
        block->Draw(&scratch, 0, 0, 0, 0, 1.0f, view);   // its pages, as a paint sets them
        const int x = int(s * 40 + 10 * 0.625f);

        m_page.FillSolidRect(0, 0, 400, 400, RGB(255, 255, 255));
        view.m_PrintedPages.PrintBlockSymbols(&m_page, 1, 0, 0, 0, 0, 0.0f, s);
        EXPECT_TRUE(IsYellow(x, int(s * float(c.y) + 20 * 0.625f)));

        m_page.FillSolidRect(0, 0, 400, 400, RGB(255, 255, 255));
        view.m_PrintedPages.PrintBlockSymbols(&m_page, 2, 0, 0, 0, 0, 0.0f, s);
        // At the top of the page below: the frame's lower part, s x (650 - 680) + 40 k = 10.
        EXPECT_EQ(IsYellow(x, 10), c.onPageBelow);
        delete block;
    }
    view.m_Items.m_items.clear();
    view.m_Items.m_nCount = 0;
}

// Only a real print job draws the vector symbols over the bitmaps; the
// preview shows the bitmaps alone.
TEST_F(BlockSymbolTest, PaperGetsVectorSymbolsThePreviewDoesNot)
{
    CTamblePCView& view = *m_program.view;
    CItemBase* block = Add(BlockType::Input);
    block->m_nX = 100;
    block->m_nY = 100;
    CImageDC scratch(1, 1);
    block->Draw(&scratch, 0, 0, 0, 0, 1.0f, view);
    for (const int bitmap : {1, 0}) {
        SCOPED_TRACE(bitmap);
        CImageDC page(1200, 800);
        CPrintInfo info;
        info.m_rectDraw = CRect(0, 0, 1200, 800);
        info.m_nCurPage = 1;
        view.m_bBitmapPrint = bitmap;
        view.OnPrint(&page, &info);
        cairo_surface_t* surface = page.GetSurface();
        cairo_surface_flush(surface);
        int yellow = 0;
        for (int y = 0; y < 800; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                y * cairo_image_surface_get_stride(surface));
            for (int x = 0; x < 1200; ++x)
                yellow += (row[x] & 0xFFFFFF) == 0xFFFF00;
        }
        EXPECT_EQ(yellow > 0, bitmap == 0);
    }
    view.m_bBitmapPrint = 1;
}

}  // namespace

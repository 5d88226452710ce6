// Print pages of a block, the drawing offset of the page being printed, and
// which blocks the item list prints on a page.
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CItemList.h"
#include "diagram/CProgramDiagram.h"
#include "diagram/SheetPages.h"
#include "view/CTamblePCView.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A block that records its page work instead of drawing.
class PageProbe : public CItemBase {
public:
    PageProbe(const CProgramDiagram& diagram, int x, int y) : m_diagram(diagram)
    {
        m_nType = BlockType::Input;
        m_nX = x;
        m_nY = y;
    }
    void Print(CDC*, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override
    {
        ++m_nPrints;
        m_lastMap = BeginDrawing(originX, originY, scrollX, scrollY, zoom, diagram);
    }
    void UpdatePagesFor(float zoom, int originX = 0, int originY = 0)
    {
        m_lastMap = BeginDrawing(originX, originY, 0, 0, zoom, m_diagram);
    }
    const CProgramDiagram& m_diagram;
    int m_nPrints = 0;
    CDiagramMapping m_lastMap{0, 0, 0, 0, 1.0f};
};

class ItemPages : public ::testing::Test {
protected:
    CTamblePCView m_view;   // pages 1090 x 680, one page down and across
};

struct PageCase {
    int x, y, pagesDown, pagesAcross;
    float zoom;
    int page, below, right, belowRight;
    int type = BlockType::Input;
};

// A symbol is printed on every page its box reaches: its own, the one below
// when it crosses the lower edge, the one to the right when it crosses the
// right edge, and the diagonal one when it crosses both.
TEST_F(ItemPages, PagesOfABlock)
{
    const PageCase cases[] = {
        // Inside its page: no other.
        {0, 20, 1, 1, 1.0f, 1, 0, 0, 0},
        // Second row, second column of three rows: page 1 + 1 x 3 + 1.
        {1100, 700, 3, 2, 1.0f, 5, 0, 0, 0},
        // Across the lower edge (640 + 60 > 680), the right edge
        // (1050 + 60 > 1090), and both.
        {100, 640, 3, 2, 1.0f, 1, 2, 0, 0},
        {1050, 100, 3, 2, 1.0f, 1, 0, 4, 0},
        {1050, 640, 3, 2, 1.0f, 1, 2, 4, 5},
        // Touching an edge is not crossing it.
        {1030, 620, 3, 2, 1.0f, 1, 0, 0, 0},
        // The zoom does not move a block onto other pages.
        {1050, 640, 3, 2, 2.0f, 1, 2, 4, 5},
        {600, 320, 2, 2, 2.0f, 1, 0, 0, 0},
        // A tall symbol (120 units) reaches further down than an ordinary one.
        {100, 600, 3, 1, 1.0f, 1, 2, 0, 0, BlockType::Pid},
        {100, 600, 3, 1, 1.0f, 1, 0, 0, 0},
        // The sheet's last row and column have no page below or beside them.
        {100, 640, 1, 1, 1.0f, 1, 0, 0, 0},
        {1050, 640, 3, 1, 1.0f, 1, 2, 0, 0},
        // Third column of eight rows, across the edge between rows 1 and 2.
        {2200, 1340, 8, 3, 1.0f, 18, 19, 0, 0},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "block at (" << c.x << ", " << c.y << ") zoom " << c.zoom);
        m_view.m_nPagesDown = c.pagesDown;
        m_view.m_nPagesAcross = c.pagesAcross;
        PageProbe block(m_view, c.x, c.y);
        block.m_nType = c.type;
        block.UpdatePagesFor(c.zoom);
        EXPECT_EQ(block.m_nPage, c.page);
        EXPECT_EQ(block.m_nPageBelow, c.below);
        EXPECT_EQ(block.m_nPageRight, c.right);
        EXPECT_EQ(block.m_nPageBelowRight, c.belowRight);
    }
}

TEST_F(ItemPages, AMovedBlockKeepsNoPagesOfItsOldPlace)
{
    m_view.m_nPagesDown = 3;
    m_view.m_nPagesAcross = 2;
    PageProbe block(m_view, 1050, 640);
    block.UpdatePagesFor(1.0f);
    ASSERT_EQ(block.m_nPageBelowRight, 5);

    block.m_nX = 100;
    block.m_nY = 100;
    block.UpdatePagesFor(1.0f);
    EXPECT_EQ(block.m_nPage, 1);
    EXPECT_EQ(block.m_nPageBelow, 0);
    EXPECT_EQ(block.m_nPageRight, 0);
    EXPECT_EQ(block.m_nPageBelowRight, 0);
}

TEST_F(ItemPages, DeviceCornerIncludesTheOrigin)
{
    PageProbe block(m_view, 100, 50);
    block.UpdatePagesFor(0.8f, 30, 7);
    EXPECT_EQ(block.m_ptScreen, CPoint(110, 47));
}

TEST_F(ItemPages, APageCellSizeChangeMovesTheBlockToAnotherPage)
{
    m_view.m_nPagesDown = 2;
    m_view.m_nPageCellWidth = 680;
    m_view.m_nPageCellHeight = 545;
    PageProbe block(m_view, 700, 600);
    block.UpdatePagesFor(1.0f);
    EXPECT_EQ(block.m_nPage, 4);
}

TEST_F(ItemPages, PrintingDrawsRelativeToThePrintedPage)
{
    m_view.m_nPagesDown = 3;
    m_view.m_nPagesAcross = 2;
    struct Case {
        int printPage;
        float zoom;
        int deviceX, deviceY;
    };
    // The block at (1050, 640) is on page 1 and crosses onto page 2 below,
    // page 4 right and page 5 diagonally.
    const Case cases[] = {
        {1, 1.0f, 1050, 640},
        {1, 2.0f, 2100, 1280},
        {2, 1.0f, 1050, 640 - 680},
        {4, 1.0f, 1050 - 1090, 640},
        {5, 1.0f, 1050 - 1090, 640 - 680},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.printPage << " zoom " << c.zoom);
        CItemList list;
        PageProbe block(m_view, 1050, 640);
        block.UpdatePagesFor(c.zoom);
        block.m_bPrinting = 1;
        list.m_items.push_back(&block);
        list.m_nCount = 1;
        list.PrintAll(nullptr, c.printPage, 0, 0, 0, 0, c.zoom, m_view);
        ASSERT_EQ(block.m_nPrints, 1);
        EXPECT_EQ(block.m_nPrintPage, c.printPage);
        EXPECT_EQ(block.m_lastMap.X(block.m_nX), c.deviceX);
        EXPECT_EQ(block.m_lastMap.Y(block.m_nY), c.deviceY);
    }
}

TEST_F(ItemPages, OutsidePrintingTheDrawingIsNotShifted)
{
    m_view.m_nPagesDown = 3;
    PageProbe block(m_view, 1100, 700);
    block.m_nPrintPage = 5;
    block.UpdatePagesFor(1.0f);
    EXPECT_EQ(block.m_lastMap.X(block.m_nX), 1100);
    EXPECT_EQ(block.m_lastMap.Y(block.m_nY), 700);
}

TEST_F(ItemPages, PrintAllPrintsOnlyTheBlocksOfThePage)
{
    m_view.m_nPagesDown = 3;
    m_view.m_nPagesAcross = 2;
    PageProbe first(m_view, 1050, 640);     // pages 1, 2, 4, 5
    PageProbe second(m_view, 1100, 700);    // page 5 only
    PageProbe third(m_view, 100, 100);      // page 1 only
    CItemList list;
    for (PageProbe* block : {&first, &second, &third}) {
        block->UpdatePagesFor(1.0f);
        block->m_nPrintPage = 77;
        list.m_items.push_back(block);
    }
    list.m_nCount = 3;

    list.PrintAll(nullptr, 3, 0, 0, 0, 0, 1.0f, m_view);
    for (const PageProbe* block : {&first, &second, &third}) {
        EXPECT_EQ(block->m_nPrints, 0);
        EXPECT_EQ(block->m_nPrintPage, 77);
    }

    list.PrintAll(nullptr, 5, 0, 0, 0, 0, 1.0f, m_view);
    EXPECT_EQ(first.m_nPrints, 1);
    EXPECT_EQ(second.m_nPrints, 1);
    EXPECT_EQ(third.m_nPrints, 0);
    EXPECT_EQ(third.m_nPrintPage, 77);

    // Unused page fields hold 0, which is no page.
    list.PrintAll(nullptr, 0, 0, 0, 0, 0, 1.0f, m_view);
    EXPECT_EQ(third.m_nPrints, 0);
}

// A damaged file's page count cannot make the page number overflow: far
// off the sheet with a huge count of pages down, the number stays an int.
TEST(SheetPages, AHugePageCountGivesTheLargestPageNumberNotAnOverflow)
{
    CProgramDiagram diagram;
    diagram.m_nPagesDown = 1919243808;
    EXPECT_EQ(SheetPageAt(diagram, 2000 * diagram.m_nPageCellWidth, 0), INT_MAX);
    EXPECT_EQ(SheetPageAt(diagram, 0, 0), 1);
    EXPECT_EQ(SheetPageAt(diagram, -2000 * diagram.m_nPageCellWidth, 0), INT_MIN);
}

}  // namespace

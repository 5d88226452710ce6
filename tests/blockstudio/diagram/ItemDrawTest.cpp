// What a block looks like on screen and on paper, checked on image surfaces:
// where its texts stand, which symbol bitmap each state shows, and the
// selection marks. One test also leaves a picture of a few blocks for a
// person to look at.
#include "blocks/BlockTypes.h"
#include "blocks/CDib.h"
#include "blocks/CItemBase.h"
#include "diagram/CItemList.h"
#include "view/CTamblePCView.h"
#include "InkBox.h"
#include "MakeBlock.h"
#include "blockstudio/BlockDrawingFixture.h"
#include "blockstudio/DrawingDiagram.h"

#include "core/CResourceLibrary.h"
#include "gdi/CBitmap.h"
#include "gdi/CImageDC.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Draws blocks on image surfaces and checks the pixels: where the texts stand, which bitmap each
// state shows, and where the selection marks lie. Expected positions pass through a
// CDiagramMapping with the same origin and zoom as the drawing call, and expected symbols are
// drawn on a second surface for comparison. Blocks without a type or a name are used to leave just
// the part under test. The last test saves a picture and asserts nothing about it.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kMarkRed = RGB(250, 0, 0);

// Scans the whole surface, so a count that matches also shows that the colour appears nowhere
// else.
int CountPixels(const CImageDC& dc, COLORREF colour)
{
    int count = 0;
    for (int y = 0; y < dc.GetHeight(); ++y)
        for (int x = 0; x < dc.GetWidth(); ++x)
            count += dc.GetPixel(x, y) == colour;
    return count;
}

// Something is drawn, and all of it inside `area`.
bool InkOnlyIn(const CImageDC& dc, const CRect& area)
{
    // The ink must equal its overlap with the area, so a single pixel outside fails. A blank
    // surface fails as well, or a block that drew nothing would pass.
    const CRect ink = InkBox(dc, CRect(0, 0, dc.GetWidth(), dc.GetHeight()));
    CRect inside;
    return !ink.IsRectEmpty() && inside.IntersectRect(ink, area) && inside == ink;
}

using ItemDrawing = BlockDrawingFixture;

// ---- Texts ------------------------------------------------------------------

struct TextCase {
    const char* name;
    const char* label;
    float zoom;
    int originX, originY;
    // Both follow from the block's middle at 130 and characters 8 units wide: 130 less 4 per
    // character. Four characters start at 114, six at 106, eight at 98 and ten at 90. labelX is
    // not read when the label is empty.
    int nameX, labelX;   // expected left ends in diagram units
};

} // namespace

TEST_F(ItemDrawing, TextsAreCentredOverTheSymbol)
{
    const TextCase cases[] = {
        {"I001", "", 1.0f, 0, 0, 114, 0},
        {"ABCDEFGH", "PUMP", 1.0f, 0, 0, 98, 114},      // 8 characters: 2 left of the block
        {"B001234567", "", 1.0f, 0, 0, 90, 0},          // 10 characters: 10 left
        {"Q001", "MOTOR1", 2.0f, 10, 5, 114, 106},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Type 0 has no symbol: only the texts are drawn.
        const auto block = MakeBlock(BlockType::None, c.name, 100, 100);
        block->m_strLabel = c.label;
        CImageDC dc(400, 300);
        block->Draw(&dc, c.originX, c.originY, 0, 0, c.zoom, kDiagram);

        const CDiagramMapping map(c.originX, c.originY, 0, 0, c.zoom);
        // Half a character, scaled with the zoom: 4 pixels at zoom 1 and 8 at zoom 2. A letter
        // does not fill its cell, so its ink may start after the cell's edge or end before it.
        const int slack = int(4 * c.zoom);
        // The name takes the 16 units just above the block and the label the 16 units above those.
        // Looking at each band alone keeps the two texts from being measured as one.
        const CRect nameBand(0, map.Y(100 - 16), 400, map.Y(100));
        const CRect labelBand(0, map.Y(100 - 32), 400, map.Y(100 - 16));

        const CRect name = InkBox(dc, nameBand);
        ASSERT_FALSE(name.IsRectEmpty());
        EXPECT_GE(name.left, map.X(c.nameX) - 1);
        EXPECT_LE(name.left, map.X(c.nameX) + slack);
        // For I001 the end is 114 + 8 * 4 = 146 in diagram units.
        const int nameEnd = map.X(c.nameX + 8 * int(strlen(c.name)));
        EXPECT_NEAR(name.right, nameEnd, slack);

        const CRect label = InkBox(dc, labelBand);
        // Without a label its band must stay blank, and there is no left end to check.
        if (*c.label == '\0') {
            EXPECT_TRUE(label.IsRectEmpty());
            continue;
        }
        ASSERT_FALSE(label.IsRectEmpty());
        EXPECT_GE(label.left, map.X(c.labelX) - 1);
        EXPECT_LE(label.left, map.X(c.labelX) + slack);
        // Nothing above the label, nothing below the name.
        EXPECT_TRUE(InkBox(dc, CRect(0, 0, 400, labelBand.top)).IsRectEmpty());
        EXPECT_TRUE(InkBox(dc, CRect(0, nameBand.bottom, 400, 300)).IsRectEmpty());
    }
}

// ---- Symbols ----------------------------------------------------------------

namespace {

struct SymbolCase {
    int type;
    int value, simShow, monitorShow;
    // The two numbers differ in the rows for an active block with neither display flag set.
    UINT screenId, printId;
};

// The symbol as the screen shows a bitmap: stretched with AND.
void DrawBitmapReference(CDC* dc, UINT id, int x, int y, int size)
{
    ::DrawBitmapReference(dc, id, CRect(x, y, x + size, y + size));
}

// The symbol as a printer page shows the bitmap resource.
void DrawDibReference(CDC* dc, UINT id, int x, int y, int size)
{
    const std::vector<BYTE>* resource = CResourceLibrary::GetCurrent()->FindBitmap(id);
    // A failed ASSERT leaves this helper but not the test that called it, and it needs a function
    // that returns void.
    ASSERT_NE(resource, nullptr) << id;
    CDib dib;
    ASSERT_TRUE(dib.AttachMemory(resource->data(), resource->size()));
    dib.m_nDestX = x;
    dib.m_nDestY = y;
    dib.m_nDestWidth = dib.m_nDestHeight = size;
    // The source is the full 48 by 48 bitmap, stretched to the size asked for: 60 at zoom 1 and
    // 120 at zoom 2.
    dib.m_nSrcWidth = dib.m_nSrcHeight = 48;
    dib.Draw(dc);
}

} // namespace

TEST_F(ItemDrawing, SymbolFollowsTypeAndStateOnScreenAndPaper)
{
    // The rows also fix the order of the rules. At value 0 the flags do not matter, and with both
    // flags set simulation wins over monitoring. A value of 7 counts as active just as 1 does, and
    // Low shows 633 in each state listed.
    const SymbolCase cases[] = {
        {BlockType::Input, 0, 0, 0, 205, 205},
        {BlockType::Input, 1, 1, 0, 534, 534},
        {BlockType::Input, 1, 0, 1, 601, 601},
        {BlockType::Input, 1, 1, 1, 534, 534},
        {BlockType::Input, 0, 1, 1, 205, 205},
        // Active with neither flag: normal on screen, monitoring on paper.
        {BlockType::Input, 1, 0, 0, 205, 601},
        {BlockType::NMarker, 1, 0, 1, 744, 744},
        {BlockType::Low, 0, 0, 0, 633, 633},
        {BlockType::Low, 1, 1, 0, 633, 633},
        {BlockType::Low, 1, 0, 1, 633, 633},
        {BlockType::And, 1, 1, 0, 526, 526},
        {BlockType::Output, 7, 0, 1, 618, 618},
        {BlockType::TruthTable, 1, 0, 0, 937, 938},
    };
    for (const float zoom : {1.0f, 2.0f}) {
        for (const SymbolCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " value " << c.value
                                            << " sim " << c.simShow << " monitor "
                                            << c.monitorShow << " zoom " << zoom);
            // The empty name keeps text off the surface, so the symbol is the only ink and
            // InkOnlyIn can be strict.
            const auto block = MakeBlock(c.type, "", 20, 40);
            block->m_nValue = c.value;
            block->m_bSimShow = c.simShow;
            block->m_bMonitorShow = c.monitorShow;
            const int size = int(60 * zoom);
            const CRect square(int(20 * zoom), int(40 * zoom), int(20 * zoom) + size,
                               int(40 * zoom) + size);

            // Two spare pixels at the right and bottom give ink that runs over the symbol a place
            // to show up. At zoom 2 the square ends at 160, 200 and the surface is 162 by 202.
            const int width = square.right + 2, height = square.bottom + 2;

            CImageDC screen(width, height), screenReference(width, height);
            block->Draw(&screen, 0, 0, 0, 0, zoom, kDiagram);
            DrawBitmapReference(&screenReference, c.screenId, square.left, square.top, size);
            EXPECT_TRUE(InkOnlyIn(screen, square));
            EXPECT_TRUE(SamePixels(screen, screenReference, square));

            CImageDC paper(width, height), paperReference(width, height);
            block->Print(&paper, 0, 0, 0, 0, zoom, kDiagram);
            // Paper has its own reference, drawn through CDib, because Print puts the bitmap down
            // in a different way from Draw.
            DrawDibReference(&paperReference, c.printId, square.left, square.top, size);
            EXPECT_TRUE(InkOnlyIn(paper, square));
            EXPECT_TRUE(SamePixels(paper, paperReference, square));
        }
    }
}

TEST_F(ItemDrawing, TheStatesShowDifferentSymbols)
{
    // The picture of every state differs, so the checks above tell them apart.
    CImageDC normal(48, 48), simulation(48, 48), monitoring(48, 48);
    // These are the three numbers the table above expects for an input block, drawn at the
    // bitmap's own size without stretching.
    DrawBitmapReference(&normal, 205, 0, 0, 48);
    DrawBitmapReference(&simulation, 534, 0, 0, 48);
    DrawBitmapReference(&monitoring, 601, 0, 0, 48);
    const CRect all(0, 0, 48, 48);
    EXPECT_FALSE(SamePixels(normal, simulation, all));
    EXPECT_FALSE(SamePixels(normal, monitoring, all));
    EXPECT_FALSE(SamePixels(simulation, monitoring, all));
}

// ---- Selection marks --------------------------------------------------------

namespace {

struct MarkCase {
    float zoom;
    int originX, originY;
    bool print;
};

} // namespace

TEST_F(ItemDrawing, SelectionMarksAreRedSquaresOnTheCorners)
{
    const MarkCase cases[] = {
        {1.0f, 0, 0, false},
        {2.0f, 10, 20, false},
        {0.8f, 7, 3, false},
        {1.0f, 0, 0, true},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << (c.print ? " printed" : ""));
        // With no type and no name the block draws neither symbol nor text, so the marks are all
        // there is to see.
        const auto block = MakeBlock(BlockType::None, "", 100, 100);
        block->m_bSelected = 1;
        CImageDC dc(400, 400);
        if (c.print)
            block->Print(&dc, c.originX, c.originY, 0, 0, c.zoom, kDiagram);
        else
            block->Draw(&dc, c.originX, c.originY, 0, 0, c.zoom, kDiagram);

        const CDiagramMapping map(c.originX, c.originY, 0, 0, c.zoom);
        int redInside = 0;
        for (const int cornerX : {100, 160}) {
            for (const int cornerY : {100, 160}) {
                // A mark is 8 units square around its corner, 96 to 104 for the corner at 100.
                // Both edges are mapped separately, so the expected size follows the rounding at
                // zoom 0.8.
                const CRect mark(map.X(cornerX - 4), map.Y(cornerY - 4), map.X(cornerX + 4),
                                 map.Y(cornerY + 4));
                // Filled red inside an outline of the current (black) pen.
                EXPECT_EQ(dc.GetPixel(mark.left, mark.top), RGB(0, 0, 0));
                EXPECT_EQ(dc.GetPixel(mark.right - 1, mark.bottom - 1), RGB(0, 0, 0));
                // The right and bottom edges are not part of the rectangle, so the pixel there is
                // already outside the mark.
                EXPECT_EQ(dc.GetPixel(mark.right, mark.bottom), kWhite);
                EXPECT_EQ(dc.GetPixel(mark.CenterPoint()), kMarkRed);
                // The outline takes one pixel on each side. At zoom 1 a mark has 6 * 6 = 36 red
                // pixels, and the four together have 144.
                redInside += (mark.Width() - 2) * (mark.Height() - 2);
            }
        }
        // Equal totals show that the marks are filled completely and that no red lies outside
        // them.
        EXPECT_EQ(CountPixels(dc, kMarkRed), redInside);
    }

    const auto unselected = MakeBlock(BlockType::None, "", 100, 100);
    CImageDC dc(300, 300);
    unselected->Draw(&dc, 0, 0, 0, 0, 1.0f, kDiagram);
    EXPECT_EQ(CountPixels(dc, kMarkRed), 0);
}

// ---- A picture for a person -------------------------------------------------

TEST_F(ItemDrawing, PictureOfSomeBlocks)
{
    struct Sample {
        int type;
        const char* name;
        const char* label;
        int value, simShow, monitorShow, selected;
    };
    const Sample samples[] = {
        {BlockType::Input, "I01", "Start", 0, 0, 0, 0},
        {BlockType::Input, "I02", "Stop", 1, 1, 0, 0},
        {BlockType::And, "B001", "", 1, 1, 0, 1},
        {BlockType::Output, "Q01", "Motor", 1, 0, 1, 0},
        {BlockType::NMarker, "N01", "", 1, 0, 1, 1},
        {BlockType::Low, "Low", "", 0, 0, 0, 0},
        {BlockType::TruthTable, "B002", "Table", 0, 0, 0, 0},
        {BlockType::Not, "B003", "", 1, 0, 0, 0},
    };
    // This vector owns the blocks and the list below holds plain pointers to them, so it must stay
    // alive until the last drawing is done.
    std::vector<std::unique_ptr<CItemBase>> blocks;
    CItemList list;
    int x = 30;
    for (const Sample& s : samples) {
        auto block = MakeBlock(s.type, s.name, x, 50);
        block->m_strLabel = s.label;
        block->m_nValue = s.value;
        block->m_bSimShow = s.simShow;
        block->m_bMonitorShow = s.monitorShow;
        block->m_bSelected = s.selected;
        // The pointer has to be taken before the move on the next line, which leaves block empty.
        list.m_items.push_back(block.get());
        blocks.push_back(std::move(block));
        x += 100;
    }
    list.m_nCount = int(list.m_items.size());

    // Screen at zoom 1, screen at zoom 2, then paper at zoom 1 (where the
    // last block, on with no display flag, shows its monitoring symbol).
    CImageDC dc(1620, 470);
    list.DrawAll(&dc, -1, 0, 0, 0, 0, 1.0f, kDiagram);
    // At zoom 2 with an origin of 100 the symbols run from y 200 to 320, clear of the first row,
    // which ends at 110. The last block ends at x 1580 on a surface 1620 wide.
    list.DrawAll(&dc, -1, 0, 100, 0, 0, 2.0f, kDiagram);
    // Print is called on the blocks one by one, with an origin that puts the paper row at y 390 to
    // 450, below the enlarged row.
    for (int i = 0; i < list.m_nCount; ++i)
        list.m_items[i]->Print(&dc, 0, 340, 0, 0, 1.0f, kDiagram);
    SaveTestPicture(dc, "blocks-zoom-1-and-2.png");
}

// How a paint reaches the window: drawn off-screen and copied in a single
// transfer, whatever the diagram holds, in the order that decides what
// covers what: the margins over anything beyond the sheet, the rubber band
// over the margins, and the blocks over the comments only while a page fits
// the window.
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blockstudio/support/PlacedBlocks.h"

#include <cairo.h>

#include <functional>

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kMarkRed = RGB(250, 0, 0);

class PaintTransferTest : public ProgramFileFixture {
protected:
    void TearDown() override
    {
        if (m_view->GetSafeHwnd())
            m_view->DestroyWindow();   // the view goes with its window
        else
            delete m_view;
        ProgramFileFixture::TearDown();
    }

    void OpenWindow(int width, int height)
    {
        if (m_view->GetSafeHwnd()) {
            m_view->MoveWindow(0, 0, width, height);
            return;
        }
        ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_POPUP, CRect(0, 0, width, height), nullptr, 0));
        m_view->OnInitialUpdate();
    }

    void PaintNow()
    {
        m_view->Invalidate(FALSE);
        m_backend.Paint(m_view);
    }

    CComment& AddComment(int x, int y, const char* text)
    {
        CComment comment;
        comment.m_nX = x;
        comment.m_nY = y;
        comment.m_strText = text;
        m_view->m_Comments.m_comments.push_back(comment);
        m_view->m_Comments.m_nCount = int(m_view->m_Comments.m_comments.size());
        return m_view->m_Comments.m_comments.back();
    }

    COLORREF Pixel(int x, int y) const
    {
        cairo_surface_t* surface = m_backend.GetSurface(m_view);
        cairo_surface_flush(surface);
        const unsigned char* row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }

    int CountIn(const CRect& rect, const std::function<bool(COLORREF)>& counted) const
    {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                count += counted(Pixel(x, y));
        return count;
    }

    static bool IsDark(COLORREF c) { return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100; }

    CTamblePCView* m_view = new CTamblePCView;
};

// Blocks, wires, a selected comment, the hovered block's caption and a
// rubber band all land on the window as one copied picture, whether a page
// fits the window or not.
TEST_F(PaintTransferTest, EachPaintReachesTheWindowAsOneTransfer)
{
    PlaceBlock(*m_view, BlockType::Input, "I01", 100, 150);
    PlaceBlock(*m_view, BlockType::And, "B001", 300, 150);
    PlaceBlock(*m_view, BlockType::Output, "Q01", 500, 150);
    m_view->ConnectPins(PinIndexOf(*m_view, "I01", "0"), PinIndexOf(*m_view, "B001", "1"));
    m_view->ConnectPins(PinIndexOf(*m_view, "B001", "0"), PinIndexOf(*m_view, "Q01", "1"));
    AddComment(100, 60, "Start the pump").m_bSelected = 1;
    m_view->m_nHoverItem = 1;
    m_view->m_ptBandStart = CPoint(50, 50);
    m_view->m_ptBandEnd = CPoint(250, 200);

    const struct {
        int width, height;
    } windows[] = {{1200, 700}, {400, 300}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.width);
        OpenWindow(window.width, window.height);
        m_backend.CountDrawing(m_view);
        for (int paint = 0; paint < 2; ++paint) {
            PaintNow();
            const CHeadlessBackend::DrawingCounts counts = m_backend.GetDrawingCounts(m_view);
            EXPECT_EQ(counts.paints + counts.fills, 1);
            EXPECT_EQ(counts.masks + counts.strokes + counts.glyphs, 0);
        }
        EXPECT_GT(CountIn(CRect(0, 0, window.width, window.height), IsDark), 0)
            << "the transfer carried the diagram";
    }
}

// A wire running past the sheet's right edge stops at the edge: the grey
// margin is painted after the diagram. The rubber band comes after the
// margin and shows on it.
TEST_F(PaintTransferTest, TheMarginCoversWhatLiesBeyondTheSheetAndTheBandCrossesIt)
{
    OpenWindow(1200, 700);   // one page at 0.8: 872 wide from x 164
    PlaceBlock(*m_view, BlockType::And, "B001", 900, 300);
    PlaceBlock(*m_view, BlockType::Output, "Q01", 1300, 300);
    m_view->ConnectPins(PinIndexOf(*m_view, "B001", "0"), PinIndexOf(*m_view, "Q01", "1"));
    m_view->RebuildWires(0);
    PaintNow();
    const COLORREF grey = Pixel(5, 5);
    const int sheetRight = 164 + 872;
    const CRect insideSheet(sheetRight - 40, 78, sheetRight - 2, 78 + 544);
    const CRect margin(sheetRight + 1, 0, 1200, 700);
    EXPECT_GT(CountIn(insideSheet, IsDark), 0) << "the wire runs to the sheet's edge";
    EXPECT_EQ(CountIn(margin, [&](COLORREF c) { return c != grey; }), 0);

    m_view->m_ptBandStart = CPoint(600, 100);
    m_view->m_ptBandEnd = CPoint(1150, 400);
    PaintNow();
    EXPECT_GT(CountIn(CRect(1147, 110, 1152, 390), [](COLORREF c) { return c == kBlack; }), 50)
        << "the band's right side in the margin";
}

// Where a selected comment's red corner mark lies on a block's symbol, the
// block is drawn over the mark while a page fits the window; in a window
// smaller than a page the comments come after the blocks and the mark is
// all red inside its outline.
TEST_F(PaintTransferTest, BlocksCoverCommentsOnlyWhileAPageFitsTheWindow)
{
    m_view->m_fZoom = 1.0f;
    const CItemBase& block = PlaceBlock(*m_view, BlockType::And, "B001", 300, 200);
    const struct {
        int width, height;
        bool markCovered;
    } windows[] = {{1200, 800, true}, {600, 400, false}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.width);
        OpenWindow(window.width, window.height);
        m_view->m_Comments = CCommentList();
        PaintNow();
        const CPoint offset = m_view->GetSheetOffset(CSize(window.width, window.height));
        const CRect symbol(block.m_nX + offset.x, block.m_nY + offset.y, block.m_nX + offset.x + 60,
                           block.m_nY + offset.y + 60);
        CPoint ink(-1, -1);
        for (int y = symbol.top + 5; y < symbol.bottom && ink.x < 0; ++y)
            for (int x = symbol.left + 8; x < symbol.right && ink.x < 0; ++x)
                if (IsDark(Pixel(x, y)))
                    ink = CPoint(x, y);
        ASSERT_GE(ink.x, 0) << "the symbol has ink";

        // The mark is 8 units square, just above and left of the text's
        // corner: put the corner 4 units right and below the ink.
        AddComment(ink.x - offset.x + 4, ink.y - offset.y + 4, "Pump").m_bSelected = 1;
        PaintNow();
        const CRect markInside(ink.x - 3, ink.y - 3, ink.x + 3, ink.y + 3);   // within its outline
        const int notRed = CountIn(markInside, [](COLORREF c) { return c != kMarkRed; });
        EXPECT_EQ(notRed > 0, window.markCovered) << notRed;
    }
}

}  // namespace

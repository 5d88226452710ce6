// Pages drawn on an A4 page of 300 dots per inch, read at millimetre
// positions: the title block, contacts and coils of both row layouts,
// links across pages, the colours of comments, the listing's pages and the
// HMI screens' boxes; and the pictures saved for a person to look at.
#include "PrintFixture.h"

#include "view/printing/LadderListing.h"
#include "view/printing/LadderPrintTools.h"

#include "support/TestPictures.h"

#include <cstdio>
#include <cstring>

namespace {

class PageDrawingTest : public PrintFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PrintFixture::SetUp());
        OnlyLadder();
    }
    bool Dark(CImageDC& dc, double xMm, double yMm)
    {
        const LadderPageUnits u = Units(dc);
        return DarkAround(dc, u.X(xMm), u.Y(yMm), 2) > 0;
    }
    // Ink in a box given in millimetres from the content's top.
    int Ink(CImageDC& dc, double left, double top, double right, double bottom)
    {
        const LadderPageUnits u = Units(dc);
        return InkInRect(dc, CRect(u.X(left), u.Y(top), u.X(right), u.Y(bottom)));
    }
    int NearColour(CImageDC& dc, const CRect& rect, COLORREF colour)
    {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                const COLORREF p = dc.GetPixel(x, y);
                count += std::abs(GetRValue(p) - GetRValue(colour)) < 60 &&
                         std::abs(GetGValue(p) - GetGValue(colour)) < 60 &&
                         std::abs(GetBValue(p) - GetBValue(colour)) < 60 && p != RGB(255, 255, 255);
            }
        return count;
    }
    // A rung of every contact kind: I01, a negated i02, a wire, coil Q01.
    void DrawSampleRung(int row)
    {
        PutContact(row, 0, "I01");
        PutContact(row, 1, "i02");
        PutContact(row, 2, "---");
        m_view->m_Text[row * 16 + 8] = '-';
        PutCoil(row, ' ', "Q01");
    }
};

TEST_F(PageDrawingTest, TheTitleBlockCarriesThePageNumberOnlyWhenChosen)
{
    DrawSampleRung(0);
    std::strcpy(m_view->m_ProgramInfo[0], "Conveyor");
    SetRange(1, 25);
    auto page = DrawPage(2);
    const LadderPageUnits u = Units(*page);
    // The block's top line and its page number "2/3" at (170, 20.5).
    EXPECT_GT(DarkAround(*page, u.X(100), u.TitleY(10)), 0);
    EXPECT_GT(DarkAround(*page, u.X(195), u.TitleY(30)), 0);
    EXPECT_GT(InkInRect(*page, CRect(u.X(170), u.TitleY(20.5), u.X(180), u.TitleY(24))), 0);
    SaveTestPicture(*page, "ladder-print-title-block.png");
    m_view->m_bPrintTitleBlock = 0;
    auto bare = DrawPage(2);
    const LadderPageUnits v = Units(*bare);
    EXPECT_EQ(InkInRect(*bare, CRect(v.X(170), v.TitleY(20.5), v.X(180), v.TitleY(24))), 0);
    EXPECT_EQ(DarkAround(*bare, v.X(100), v.TitleY(10)), 0);
}

TEST_F(PageDrawingTest, ContactPlatesLieWhereTheLayoutPutsThem)
{
    DrawSampleRung(0);
    SetRange(1, 3);
    auto four = DrawPage(1);
    const double a = 24;  // the first line's top
    for (double x : {38.0, 42.0, 73.0, 77.0})
        EXPECT_TRUE(Dark(*four, x, a + 1)) << x;
    EXPECT_FALSE(Dark(*four, 40, a + 1));   // between the plates of I01
    EXPECT_TRUE(Dark(*four, 75, a + 3));    // the diagonal of i02
    EXPECT_FALSE(Dark(*four, 40, a + 3));   // none through I01
    EXPECT_FALSE(Dark(*four, 105, a + 1));  // the wire cell has no plates
    EXPECT_TRUE(Dark(*four, 105, a + 3));
    SaveTestPicture(*four, "ladder-print-four-cells.png");

    UseSixCells();
    for (int k = 0; k < 5; ++k)
        PutContact(0, k, k % 2 ? "i03" : "I03");
    std::memcpy(m_view->m_Text + 20, " Q02", 4);
    SetRange(1, 3);
    auto six = DrawPage(1);
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(Dark(*six, 33 + 20.0 * k, a + 1)) << k;
        EXPECT_TRUE(Dark(*six, 37 + 20.0 * k, a + 1)) << k;
        EXPECT_EQ(Dark(*six, 35 + 20.0 * k, a + 3), k % 2 == 1) << k;
    }
    SaveTestPicture(*six, "ladder-print-six-cells.png");
}

TEST_F(PageDrawingTest, CoilsShowTheirSetResetAndPulseMarks)
{
    PutCoil(0, kSet, "Q01");
    PutCoil(1, kReset, "Q02");
    PutCoil(2, 'P', "Q03");
    PutCoil(3, 'P', "I01");
    SetRange(1, 4);
    auto page = DrawPage(1);
    auto a = [](int k) { return 24 + 16.0 * k; };
    EXPECT_TRUE(Dark(*page, 135.6, a(0) + 3));    // the stroke of the set mark
    EXPECT_TRUE(Dark(*page, 133.7, a(0) + 2.8));  // its arrow head at the top
    EXPECT_FALSE(Dark(*page, 133.7, a(0) + 1.2));
    EXPECT_TRUE(Dark(*page, 135.6, a(1) + 3));
    EXPECT_TRUE(Dark(*page, 133.9, a(1) + 3.2));   // the reset arrow points down
    EXPECT_GT(Ink(*page, 134.5, a(2) + 1, 137.5, a(2) + 5), 0);   // "P"
    EXPECT_EQ(Ink(*page, 134.5, a(3) + 1.5, 137, a(3) + 5), 0);   // none for PI
}

TEST_F(PageDrawingTest, LinksStartAboveAPagesFirstLineAndContinueFromItsLastLine)
{
    for (bool titleBlock : {true, false}) {
        SCOPED_TRACE(titleBlock);
        m_view->m_bPrintTitleBlock = titleBlock;
        const int perPage = titleBlock ? 12 : 16;
        std::memset(m_view->m_Link, 0, sizeof m_view->m_Link);
        m_view->m_Link[perPage * 16 + 2] = kLinkToRowAbove;  // row perPage, boundary 0 (x 60)
        SetRange(1, 2 * perPage);
        auto first = DrawPage(1);
        const double last = 24 + 16.0 * (perPage - 1);
        EXPECT_TRUE(Dark(*first, 60, last + 8));   // the continuation below the last line
        auto second = DrawPage(2);
        EXPECT_TRUE(Dark(*second, 60, 22.5));      // from 2 mm above the first line
        EXPECT_FALSE(Dark(*second, 60, 20.8));
    }
}

TEST_F(PageDrawingTest, CommentLinesAndOperandCommentsHaveTheirColours)
{
    DrawSampleRung(0);
    PutCommentLine(0, "COMMENT LINE TEXT");
    m_view->SetOperandComment("II01", "START BUTTON");
    SetRange(1, 2);
    auto page = DrawPage(1);
    const LadderPageUnits u = Units(*page);
    const CRect commentLine(u.X(27), u.Y(21), u.X(80), u.Y(25));
    EXPECT_GT(NearColour(*page, commentLine, RGB(0x82, 0x73, 0x02)), 20);
    const CRect operandComment(u.X(35), u.Y(40 + 7), u.X(60), u.Y(40 + 11));
    EXPECT_GT(NearColour(*page, operandComment, RGB(0, 0, 255)), 20);
    m_view->m_bPrintOperandComments = 0;
    auto bare = DrawPage(1);
    EXPECT_EQ(NearColour(*bare, operandComment, RGB(0, 0, 255)), 0);
}

TEST_F(PageDrawingTest, ListingPagesSplitFortySevenLinesAndRepeatTheCutGroupsHeading)
{
    m_view->m_bPrintParameters = 1;
    ListDataRegisters(47);
    SetRange(0, 0);
    ASSERT_EQ(PreparedPages(), 2);
    auto first = DrawPage(1);
    auto second = DrawPage(2);
    const LadderPageUnits u = Units(*first);
    // Rows at y 5r + 27 from 3 mm above the content top.
    auto rowInk = [&](CImageDC& dc, int row, double left, double right) {
        const int ys = u.ContentTop() - int(3 * u.UnitsPerMmX());
        const double top = 5.0 * row + 27;
        return InkInRect(dc, CRect(u.X(left), int(ys + (top + 0.5) * u.UnitsPerMmY()), u.X(right),
                                   int(ys + (top + 3.5) * u.UnitsPerMmY())));
    };
    EXPECT_GT(rowInk(*first, 46, 40, 49), 0);     // line 45 on the last row
    EXPECT_GT(rowInk(*second, 0, 40, 49), 0);     // line 46 on row 0
    EXPECT_EQ(rowInk(*second, 1, 40, 49), 0);
    EXPECT_GT(rowInk(*second, 0, 17, 35), 0);     // the group's heading again
    EXPECT_FALSE(Dark(*first, 100, 5.0 * 46 + 27 + 4 - 3));  // no closing line where it was cut
    SaveTestPicture(*first, "ladder-print-listing.png");
}

TEST_F(PageDrawingTest, HmiPagesShowEightBoxesWithTheScreensText)
{
    m_view->m_bPrintHmiScreens = 1;
    std::memcpy(m_view->m_HmiScreens[0], "HELLO WORLD     ", 16);
    ASSERT_EQ(PreparedPages(), 4);
    auto page = DrawPage(1);
    for (double y : {20.0, 55.0, 90.0, 125.0, 160.0})
        EXPECT_TRUE(Dark(*page, 60, y)) << y;
    for (double x : {15.0, 105.0, 195.0})
        EXPECT_TRUE(Dark(*page, x, 40)) << x;
    EXPECT_GT(Ink(*page, 37, 25, 77, 30), 0);     // H01's first line
    EXPECT_EQ(Ink(*page, 127, 25, 167, 30), 0);   // H02 is empty
    EXPECT_GT(Ink(*page, 17, 25, 35, 30), 0);     // its label
    SaveTestPicture(*page, "ladder-print-hmi.png");
    m_view->m_nCapacityMode = 1;
    ASSERT_EQ(PreparedPages(), 2);
    auto last = DrawPage(2);
    EXPECT_GT(Ink(*last, 17, 130, 35, 135), 0);     // H0F, the seventh box
    EXPECT_EQ(Ink(*last, 107, 130, 125, 135), 0);   // no eighth screen
}

} // namespace

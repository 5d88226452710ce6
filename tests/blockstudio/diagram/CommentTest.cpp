// Comments: their box before and after drawing, printing by page, and the
// comment list.
#include "diagram/CProgramDiagram.h"
#include "diagram/CCommentList.h"
#include "InkBox.h"
#include "WireTestSupport.h"
#include "blockstudio/DrawingDiagram.h"

#include "gdi/CImageDC.h"

#include <algorithm>
#include <climits>

namespace {

// Builds comments by hand and checks how their text box is recorded, hit and printed. Draw stores
// the box in device units together with its zoom, and HitTest and IntersectsRect turn its size
// back into diagram units from the comment's own corner. Hit results therefore depend on the last
// drawing, or on a box and zoom set by hand. The list tests fill m_comments and m_nCount together
// and go through DrawAll and the list's HitTest.
CComment MakeComment(int x, int y, const char* text)
{
    CComment comment;
    comment.m_nX = x;
    comment.m_nY = y;
    comment.m_strText = text;
    return comment;
}

using CommentTest = DiagramTest;

} // namespace

TEST_F(CommentTest, ACommentNeverDrawnHasAnEmptyBoxAtZoomOne)
{
    const CComment comment = MakeComment(100, 50, "Pump");
    EXPECT_FLOAT_EQ(comment.m_fZoom, 1.0f);
    EXPECT_TRUE(comment.m_rcText.IsRectEmpty());
    EXPECT_FALSE(comment.HitTest(100, 50));
    EXPECT_FALSE(comment.IntersectsRect(RECT{0, 0, 1000, 1000}));

    CCommentList comments;
    comments.m_comments.push_back(comment);
    comments.m_nCount = 1;
    EXPECT_EQ(comments.HitTest(100, 50), -1);
}

TEST_F(CommentTest, ALoadedCommentIsHitBeforeItIsDrawnAgain)
{
    // As the file keeps it: drawn last at zoom 0.8 as 80 x 16 device units.
    CComment comment = MakeComment(100, 50, "Pump");
    // Divided by the zoom of 0.8, 80 by 16 becomes 100 by 20 diagram units. From the corner at
    // 100, 50 the box covers x 100 to 199 and y 50 to 69, and its right and bottom edges lie
    // outside. The stored position 30, 40 plays no part.
    comment.m_rcText = CRect(30, 40, 110, 56);
    comment.m_fZoom = 0.8f;
    const PointCase cases[] = {
        {100, 50, true}, {199, 69, true}, {150, 60, true},
        {200, 50, false}, {100, 70, false}, {99, 50, false}, {100, 49, false},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(bool(comment.HitTest(c.x, c.y)), c.hit) << c.x << ", " << c.y;

    EXPECT_TRUE(comment.IntersectsRect(RECT{190, 60, 300, 300}));
    EXPECT_TRUE(comment.IntersectsRect(RECT{300, 300, 190, 60}));   // any corner order
    // This rectangle starts at x 200, where the box ends, and touching is not overlapping.
    EXPECT_FALSE(comment.IntersectsRect(RECT{200, 60, 300, 300}));
}

TEST_F(CommentTest, ADamagedZoomGivesAnEmptyBox)
{
    // The box size is found from the zoom, so a zoom of 0 or less can give no usable box and both
    // questions must be answered with no.
    for (const float zoom : {0.0f, -1.0f}) {
        CComment comment = MakeComment(100, 50, "Pump");
        comment.m_rcText = CRect(0, 0, 80, 16);
        comment.m_fZoom = zoom;
        EXPECT_FALSE(comment.HitTest(110, 55)) << zoom;
        EXPECT_FALSE(comment.IntersectsRect(RECT{0, 0, 1000, 1000})) << zoom;
    }
}

TEST_F(CommentTest, DrawingRecordsTheTextBoxAtItsZoom)
{
    CComment comment = MakeComment(100, 50, "Pump on\nafter start");
    CImageDC dc(600, 300);
    comment.Draw(&dc, 20, 10, 40, 30, 2.0f, kDiagram);
    EXPECT_FLOAT_EQ(comment.m_fZoom, 2.0f);
    // The screen point is 100 * 2 + 20 and 50 * 2 + 10. The text box also takes off the second
    // pair of offsets, 40 and 30, which gives 180, 80.
    EXPECT_EQ(comment.m_ptScreen, CPoint(220, 110));
    EXPECT_EQ(comment.m_rcText.TopLeft(), CPoint(180, 80));
    // Two lines of Courier at 20 points: "after start" is 11 characters.
    EXPECT_GT(comment.m_rcText.Width(), 11 * 12);
    EXPECT_GT(comment.m_rcText.Height(), 2 * 20);

    const CRect ink = InkBox(dc);
    CRect inside;
    ASSERT_FALSE(ink.IsRectEmpty());
    // The overlap equals the ink only when no ink lies outside the box.
    EXPECT_TRUE(inside.IntersectRect(ink, comment.m_rcText) && inside == ink);

    // The diagram box is the device box at half size.
    EXPECT_TRUE(comment.HitTest(100, 50));
    // One unit either side of the edge leaves room for the rounding of an odd width.
    EXPECT_TRUE(comment.HitTest(100 + comment.m_rcText.Width() / 2 - 1, 50));
    EXPECT_FALSE(comment.HitTest(100 + comment.m_rcText.Width() / 2 + 1, 50));
}

TEST_F(CommentTest, AnAmpersandIsShownAsTyped)
{
    CImageDC dc(400, 100);
    CComment withAmpersand = MakeComment(0, 0, "A&B");
    CComment plain = MakeComment(0, 0, "ABC");
    withAmpersand.Draw(&dc, 0, 0, 0, 0, 1.0f, kDiagram);
    plain.Draw(&dc, 0, 0, 0, 0, 1.0f, kDiagram);
    // Both texts have three characters in a fixed-width font. An ampersand taken as a prefix mark
    // would vanish and make the first one narrower.
    EXPECT_EQ(withAmpersand.m_rcText.Width(), plain.m_rcText.Width());
}

TEST_F(CommentTest, SelectionMarksSitOutsideTheCorners)
{
    CComment comment = MakeComment(100, 100, "Valve");
    comment.m_bSelected = 1;
    CImageDC dc(300, 200);
    comment.Draw(&dc, 0, 0, 0, 0, 1.0f, kDiagram);
    const CRect& rc = comment.m_rcText;
    const COLORREF red = RGB(250, 0, 0);
    EXPECT_EQ(dc.GetPixel(rc.left - 4, rc.top - 4), red);
    EXPECT_EQ(dc.GetPixel(rc.right + 4, rc.top - 4), red);
    EXPECT_EQ(dc.GetPixel(rc.left - 4, rc.bottom + 4), red);
    EXPECT_EQ(dc.GetPixel(rc.right + 4, rc.bottom + 4), red);
}

TEST_F(CommentTest, ACommentPrintsOnlyOnItsPageFromThatPagesCorner)
{
    m_view.m_nPagesDown = 2;
    CCommentList comments;
    // A page is 680 units high, so y 780 is 100 units down on page 2.
    comments.m_comments = {MakeComment(100, 100, "page one"), MakeComment(100, 780, "page two")};
    comments.m_nCount = 2;
    for (CComment& comment : comments.m_comments)
        comment.m_bPrinting = 1;

    for (const int page : {1, 2, 3}) {
        SCOPED_TRACE(page);
        CImageDC dc(300, 200);
        // Clearing the boxes first means that a filled box afterwards can only come from this
        // pass.
        for (CComment& comment : comments.m_comments)
            comment.m_rcText = CRect();
        comments.DrawAll(&dc, page, 0, 0, 0, 0, 1.0f, kDiagram);
        const CRect ink = InkBox(dc);
        if (page == 3) {
            EXPECT_TRUE(ink.IsRectEmpty());
            continue;
        }
        const CComment& printed = comments.m_comments[page - 1];
        // With two comments, 2 - page is the index of the one on the other page: 1 for page 1 and
        // 0 for page 2.
        const CComment& other = comments.m_comments[2 - page];
        EXPECT_EQ(printed.m_nPage, page);
        EXPECT_TRUE(other.m_rcText.IsRectEmpty());   // not drawn
        // Both stand 100 units right and 100 down from their page's corner.
        EXPECT_EQ(printed.m_rcText.TopLeft(), CPoint(100, 100));
        EXPECT_GE(ink.top, 100);
        EXPECT_LT(ink.top, 110);
    }
}

TEST_F(CommentTest, OnScreenEveryCommentIsDrawnAndTheLastHitWins)
{
    CCommentList comments;
    comments.m_comments = {MakeComment(100, 100, "first"), MakeComment(110, 100, "second"),
                           MakeComment(100, 1000, "far")};
    comments.m_nCount = 3;
    CImageDC dc(300, 200);
    comments.DrawAll(&dc, -1, 0, 0, 0, 0, 1.0f, kDiagram);
    for (const CComment& comment : comments.m_comments)
        EXPECT_FALSE(comment.m_rcText.IsRectEmpty());
    // The surface is 200 high, yet the comment at y 1000 still gets its box and its page number.
    EXPECT_EQ(comments.m_comments[2].m_nPage, 2);
    // The first two comments overlap at x 115, and the later one in the list wins. At x 102 there
    // is only the first.
    EXPECT_EQ(comments.HitTest(115, 105), 1);
    EXPECT_EQ(comments.HitTest(102, 105), 0);
    EXPECT_EQ(comments.HitTest(50, 50), -1);
}

/*
 * Checks which pixels belong to a region and how a clip limits drawing. The Region tests query
 * CRgn objects directly, while the Clipping tests set a clip on a CImageDC, paint over the whole
 * picture and read pixels back on both sides of the border. A pixel outside the clip cannot be
 * read, so the clip is lifted before those pixels are checked for their colour.
 */
#include "gdi/CImageDC.h"
#include "gdi/CRgn.h"

#include "GdiTestColours.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kPureRed = RGB(255, 0, 0);

} // namespace

TEST(Region, RectangleRegionLeavesRightAndBottomEdgesOut)
{
    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(6, 20, 54, 80));
    struct Case {
        int x, y;
        BOOL inside;
    } const cases[] = {{6, 20, TRUE}, {53, 79, TRUE}, {54, 30, FALSE}, {30, 80, FALSE},
                       {5, 30, FALSE}, {30, 19, FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(region.PtInRegion(c.x, c.y), c.inside) << c.x << "," << c.y;

    // The first rectangle starts at x = 54, the first column left out; the second shares just the
    // pixel (53, 79).
    const RECT touching{54, 20, 60, 80}, overlapping{53, 79, 60, 90};
    EXPECT_FALSE(region.RectInRegion(&touching));
    EXPECT_TRUE(region.RectInRegion(&overlapping));
    CRgn empty;
    EXPECT_FALSE(empty.PtInRegion(0, 0));
}

TEST(Region, PolygonRegionTakesPixelsWhoseCentreIsInside)
{
    CRgn triangle;
    const POINT points[] = {{0, 0}, {20, 0}, {0, 20}};
    ASSERT_TRUE(triangle.CreatePolygonRgn(points, 3, ALTERNATE));
    EXPECT_TRUE(triangle.PtInRegion(0, 0));
    // The slanted side is x + y = 20. The centre of (9, 9) sums to 19 and is inside, that of (10,
    // 10) to 21 and is outside.
    EXPECT_TRUE(triangle.PtInRegion(9, 9));
    EXPECT_FALSE(triangle.PtInRegion(10, 10));
    EXPECT_FALSE(triangle.PtInRegion(19, 19));
    const RECT corner{15, 15, 30, 30}, edge{8, 8, 12, 12};
    EXPECT_FALSE(triangle.RectInRegion(&corner));
    EXPECT_TRUE(triangle.RectInRegion(&edge));
    RECT box;
    EXPECT_EQ(triangle.GetRgnBox(&box), COMPLEXREGION);
    EXPECT_EQ(CRect(box), CRect(0, 0, 20, 20));
}

TEST(Clipping, DrawingStaysInsideTheClipAndRestoreDcLiftsIt)
{
    CImageDC dc(40, 40);
    const int level = dc.SaveDC();
    dc.SetViewportOrg(5, 5);
    EXPECT_EQ(dc.IntersectClipRect(0, 0, 10, 10), SIMPLEREGION);  // device (5,5)-(15,15)
    RECT box;
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(CRect(box), CRect(0, 0, 10, 10));
    // The clip stays at its device position when the origin moves back, so the fill below reaches
    // (5,5)-(15,15) and nothing else.
    dc.SetViewportOrg(0, 0);
    dc.FillSolidRect(0, 0, 40, 40, kPureRed);
    EXPECT_EQ(dc.GetPixel(5, 5), kPureRed);
    EXPECT_EQ(dc.GetPixel(14, 14), kPureRed);
    EXPECT_EQ(dc.GetPixel(15, 15), CLR_INVALID);  // outside the clip, as the class library answers

    ASSERT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(dc.GetPixel(15, 15), kWhite);
    EXPECT_EQ(dc.GetPixel(4, 10), kWhite);
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(CRect(box), CRect(0, 0, 40, 40));
    dc.FillSolidRect(30, 30, 5, 5, kPureRed);
    EXPECT_EQ(dc.GetPixel(30, 30), kPureRed);
    // The one saved state was used up by the RestoreDC above.
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(Clipping, RegionClipAppliesToBlitsAndShapes)
{
    CImageDC dc(40, 40);
    CRgn triangle;
    const POINT points[] = {{0, 0}, {40, 0}, {0, 40}};
    triangle.CreatePolygonRgn(points, 3, ALTERNATE);
    EXPECT_EQ(dc.SelectClipRgn(&triangle), COMPLEXREGION);
    dc.PatBlt(0, 0, 40, 40, DSTINVERT);
    // The clip has to go first: (39, 39) lies outside the triangle and could be neither set nor
    // read.
    dc.SelectClipRgn(nullptr);
    dc.SetPixel(39, 39, kPureRed);
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(30, 30), kWhite);
    EXPECT_EQ(dc.GetPixel(39, 39), kPureRed);
}

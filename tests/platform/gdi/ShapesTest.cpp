/*
 * Draws small shapes on image contexts and reads single pixels back, pinning down which pixels a
 * GDI call touches and which it leaves. Each test makes its own CImageDC, selects pens or brushes
 * where it needs them, draws, and compares chosen points with expected colours, mostly through
 * ExpectPixels. Several tests rely on the context's starting state, a white surface with a black
 * pen one pixel wide.
 */
#include "gdi/CBrush.h"
#include "gdi/CImageDC.h"
#include "gdi/CPen.h"

#include "GdiTestColours.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);

struct PixelCase {
    int x;
    int y;
    COLORREF expected;
};

// A mismatch does not stop the loop, so one run reports every wrong pixel, and the coordinates in
// the message tell apart cases that share one source line.
void ExpectPixels(const CDC& dc, std::initializer_list<PixelCase> cases)
{
    for (const PixelCase& c : cases)
        EXPECT_EQ(dc.GetPixel(c.x, c.y), c.expected) << "at (" << c.x << ", " << c.y << ")";
}

} // namespace

TEST(Shapes, RectangleOutlinesWithThePenAndLeavesRightAndBottomOut)
{
    CImageDC dc(40, 40);
    CBrush red(kRed);
    CBrush* oldBrush = dc.SelectObject(&red);
    // Right and bottom are exclusive: the outline runs from 10 to 17, the fill from 11 to 16, and
    // column and row 18 stay white.
    EXPECT_TRUE(dc.Rectangle(10, 10, 18, 18));
    ExpectPixels(dc, {{10, 10, kBlack}, {17, 10, kBlack}, {10, 17, kBlack}, {17, 17, kBlack},
                      {11, 11, kRed}, {16, 16, kRed}, {18, 10, kWhite}, {10, 18, kWhite},
                      {9, 9, kWhite}});
    // The previous brush comes back for the caller to restore.
    EXPECT_EQ(dc.SelectObject(oldBrush), &red);
}

TEST(Shapes, RectangleWithNullPenFillsOnePixelLess)
{
    CImageDC dc(20, 20);
    CBrush blue(kBlue);
    dc.SelectObject(&blue);
    dc.SelectStockObject(NULL_PEN);
    // Without an outline the fill covers 2 to 4 only, so 5, where a pen would have drawn the edge,
    // stays white.
    dc.Rectangle(2, 2, 6, 6);
    ExpectPixels(dc, {{2, 2, kBlue}, {4, 4, kBlue}, {5, 4, kWhite}, {4, 5, kWhite}});
}

TEST(Shapes, HollowBrushLeavesTheInsideAlone)
{
    CImageDC dc(20, 20);
    // A blue ground tells an untouched inside from one filled with white.
    dc.FillSolidRect(0, 0, 20, 20, kBlue);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(2, 2, 10, 10);
    ExpectPixels(dc, {{2, 2, kBlack}, {5, 5, kBlue}, {9, 9, kBlack}});
}

TEST(Shapes, LinesStopBeforeTheEndPointOnWholePixels)
{
    CImageDC dc(30, 30);
    CPen red(PS_SOLID, 1, kRed);
    dc.SelectObject(&red);
    dc.MoveTo(2, 5);
    dc.LineTo(12, 5);
    dc.MoveTo(20, 2);
    dc.LineTo(20, 10);
    dc.MoveTo(0, 20);
    dc.LineTo(5, 25);
    ExpectPixels(dc, {{2, 5, kRed}, {11, 5, kRed}, {12, 5, kWhite}, {2, 4, kWhite}, {2, 6, kWhite},
                      {20, 2, kRed}, {20, 9, kRed}, {20, 10, kWhite}, {19, 5, kWhite},
                      {0, 20, kRed}, {4, 24, kRed}, {5, 25, kWhite}});
    // The position moves to the end point although that pixel was not drawn.
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(5, 25));
}

TEST(Shapes, DottedPenLeavesGapsThatOpaqueModeFills)
{
    CImageDC dc(30, 10);
    CPen dotted(PS_DOT, 1, kBlack);
    dc.SelectObject(&dotted);
    dc.SetBkMode(TRANSPARENT);
    dc.MoveTo(0, 2);
    dc.LineTo(30, 2);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(kRed);
    dc.MoveTo(0, 6);
    dc.LineTo(30, 6);
    // Pixel 3 falls in a gap: it stays white in the transparent line and takes the background
    // colour in the opaque one.
    ExpectPixels(dc, {{0, 2, kBlack}, {2, 2, kBlack}, {3, 2, kWhite}, {6, 2, kBlack},
                      {0, 6, kBlack}, {3, 6, kRed}});
}

TEST(Shapes, PolygonFillsInsideAndFillSolidRectSetsTheBackground)
{
    CImageDC dc(40, 40);
    CBrush blue(kBlue);
    dc.SelectObject(&blue);
    // The long side is x + y = 30, so (5, 5) lies inside and (20, 20) outside.
    const POINT triangle[] = {{0, 0}, {30, 0}, {0, 30}};
    dc.Polygon(triangle, 3);
    ExpectPixels(dc, {{0, 0, kBlack}, {5, 5, kBlue}, {20, 20, kWhite}});

    // The last two numbers are width and height, so the fill ends at 34.
    dc.FillSolidRect(30, 30, 5, 5, kRed);
    ExpectPixels(dc, {{30, 30, kRed}, {34, 34, kRed}, {35, 35, kWhite}});
    EXPECT_EQ(dc.GetBkColor(), kRed);
}

TEST(Shapes, MappingOriginsShiftTheDrawing)
{
    CImageDC dc(40, 40);
    dc.SetViewportOrg(10, 10);
    dc.SetWindowOrg(5, 0);
    // Device = logical - window origin + viewport origin, so (5, 0) lands on (10, 10). Resetting
    // both origins below lets GetPixel read that device pixel directly.
    dc.SetPixel(5, 0, kRed);
    EXPECT_EQ(dc.GetPixel(5, 0), kRed);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowOrg(0, 0);
    EXPECT_EQ(dc.GetPixel(10, 10), kRed);

    dc.SetViewportOrg(10, 10);
    POINT p{3, 4};
    dc.LPtoDP(&p);
    EXPECT_EQ(CPoint(p), CPoint(13, 14));
    dc.DPtoLP(&p);
    EXPECT_EQ(CPoint(p), CPoint(3, 4));
}

TEST(Shapes, StockToolsSurviveDeleteObject)
{
    CGdiObject* whiteBrush = CGdiObject::GetStockObject(WHITE_BRUSH);
    EXPECT_FALSE(whiteBrush->DeleteObject());
    CImageDC dc(10, 10);
    // On red, a white pixel can only come from the stock brush, which proves it still paints after
    // the refused delete.
    dc.FillSolidRect(0, 0, 10, 10, kRed);
    dc.SelectStockObject(WHITE_BRUSH);
    dc.SelectStockObject(NULL_PEN);
    dc.Rectangle(0, 0, 5, 5);
    EXPECT_EQ(dc.GetPixel(1, 1), kWhite);
    EXPECT_EQ(CGdiObject::GetStockObject(99), nullptr);
}

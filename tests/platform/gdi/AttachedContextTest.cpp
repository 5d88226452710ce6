// A context attached to a cairo context whose pixels cannot be read back, as
// a printer's or a window's: drawing still lands on whole pixels and the
// raster operations are drawn by their visible effect.
#include "gdi/CBrush.h"
#include "gdi/CFont.h"
#include "gdi/CImageDC.h"
#include "gdi/CPen.h"

#include "support/DibBuilder.h"

#include <cairo.h>
#include <gtest/gtest.h>

TEST(AttachedContext, DrawsOnAContextThatCannotBeReadBack)
{
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, nullptr);
    cairo_t* cr = cairo_create(recording);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(cr, 60, 40));
        dc.SetPrinting(TRUE);
        dc.SetDeviceCaps(LOGPIXELSY, 600);
        EXPECT_TRUE(dc.IsPrinting());
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);

        dc.FillSolidRect(0, 0, 60, 40, RGB(200, 230, 120));
        const auto dib = MakePackedDib(4, 4, 1, false, [](int x, int) { return x < 2 ? 0u : 1u; },
                                       {RGB(0, 0, 0), RGB(255, 255, 255)});
        const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
        EXPECT_EQ(dc.StretchDIBits(0, 0, 8, 8, 0, 0, 4, 4, dib.data() + 48, info, DIB_RGB_COLORS, SRCAND), 4);
        dc.PatBlt(20, 0, 10, 10, DSTINVERT);
        CBrush blue(RGB(0, 0, 255));
        dc.SelectObject(&blue);
        dc.Rectangle(40, 20, 50, 30);
        EXPECT_EQ(dc.GetPixel(1, 1), CLR_INVALID);
        EXPECT_EQ(dc.Detach(), cr);
    }
    cairo_destroy(cr);

    CImageDC picture(60, 40);
    cairo_set_source_surface(picture.GetCairo(), recording, 0, 0);
    cairo_paint(picture.GetCairo());
    cairo_surface_destroy(recording);

    EXPECT_EQ(picture.GetPixel(3, 3), RGB(0, 0, 0));
    EXPECT_EQ(picture.GetPixel(5, 3), RGB(200, 230, 120));
    EXPECT_EQ(picture.GetPixel(25, 5), RGB(55, 25, 135));
    EXPECT_EQ(picture.GetPixel(40, 20), RGB(0, 0, 0));
    EXPECT_EQ(picture.GetPixel(45, 25), RGB(0, 0, 255));
    EXPECT_EQ(picture.GetPixel(50, 30), RGB(200, 230, 120));
}

// A print preview draws a printer's page onto a picture a tenth of its size
// through the attached context's own transform.
class ScaledDownContext : public ::testing::Test {
protected:
    static constexpr double kScale = 0.1;
    CImageDC picture{200, 100};
    CDC dc;

    void SetUp() override
    {
        picture.FillSolidRect(0, 0, 200, 100, RGB(255, 255, 255));
        cairo_save(picture.GetCairo());
        cairo_scale(picture.GetCairo(), kScale, kScale);
        ASSERT_TRUE(dc.Attach(picture.GetCairo(), 2000, 1000));
    }
    void TearDown() override
    {
        dc.Detach();
        cairo_restore(picture.GetCairo());
    }
    int DarkPixelsInColumn(int x) const
    {
        int dark = 0;
        for (int y = 0; y < 100; ++y)
            dark += GetRValue(picture.GetPixel(x, y)) < 128;
        return dark;
    }
};

TEST_F(ScaledDownContext, FontsKeepTheirSizeInTheContextsUnits)
{
    for (int height : {200, -200}) {
        SCOPED_TRACE(height);
        CFont font;
        ASSERT_TRUE(font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_SWISS, "Courier New"));
        CFont* old = dc.SelectObject(&font);
        TEXTMETRIC scaled{};
        ASSERT_TRUE(dc.GetTextMetrics(&scaled));
        picture.FillSolidRect(0, 0, 200, 100, RGB(255, 255, 255));
        dc.TextOut(100, 100, "HHHH", 4);
        dc.SelectObject(old);

        // Measured first on the scaled context, the font has the same
        // metrics on a plain one.
        CImageDC plain(10, 10);
        old = plain.SelectObject(&font);
        TEXTMETRIC unscaled{};
        ASSERT_TRUE(plain.GetTextMetrics(&unscaled));
        plain.SelectObject(old);
        EXPECT_NEAR(scaled.tmHeight, unscaled.tmHeight, 2);
        EXPECT_GE(unscaled.tmHeight, 200);

        int inkRows = 0;
        for (int y = 0; y < 100; ++y) {
            bool ink = false;
            for (int x = 0; x < 200; ++x)
                ink = ink || GetRValue(picture.GetPixel(x, y)) < 128;
            inkRows += ink;
        }
        EXPECT_GE(inkRows, 12) << "the letters' height on the picture";
    }
}

TEST_F(ScaledDownContext, LinesThinnerThanAPixelOfThePictureStillShow)
{
    // Both lines fall between the picture's pixel centres.
    dc.MoveTo(503, 0);
    dc.LineTo(503, 1000);
    CPen wide(PS_SOLID, 5, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&wide);
    dc.MoveTo(1231, 0);
    dc.LineTo(1231, 1000);
    dc.SelectObject(old);

    EXPECT_GE(DarkPixelsInColumn(50), 99);
    EXPECT_GE(DarkPixelsInColumn(123) + DarkPixelsInColumn(122), 99);
    EXPECT_EQ(DarkPixelsInColumn(49) + DarkPixelsInColumn(51), 0);
}

// A page description (a printer's PDF) has no pixels: a thin line keeps its
// width however far the page is scaled.
TEST(AttachedContext, LinesOnAScaledPageDescriptionKeepTheirWidth)
{
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, nullptr);
    cairo_t* cr = cairo_create(recording);
    cairo_scale(cr, 0.1, 0.1);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(cr, 2000, 1000));
        dc.FillSolidRect(0, 0, 2000, 1000, RGB(255, 255, 255));
        dc.MoveTo(503, 0);
        dc.LineTo(503, 1000);
        dc.Detach();
    }
    cairo_destroy(cr);
    // The page played back at full size.
    CImageDC picture(1000, 20);
    picture.FillSolidRect(0, 0, 1000, 20, RGB(255, 255, 255));
    cairo_t* played = picture.GetCairo();
    cairo_save(played);
    cairo_scale(played, 10, 10);
    cairo_set_source_surface(played, recording, 0, 0);
    cairo_paint(played);
    cairo_restore(played);
    cairo_surface_destroy(recording);
    int dark = 0;
    for (int x = 0; x < 1000; ++x)
        dark += GetRValue(picture.GetPixel(x, 10)) < 128;
    EXPECT_EQ(dark, 1);
}

// A context attached to a cairo context whose pixels cannot be read back, as
// a printer's or a window's: drawing still lands on whole pixels and the
// raster operations are drawn by their visible effect.
#include "gdi/CBrush.h"
#include "gdi/CImageDC.h"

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

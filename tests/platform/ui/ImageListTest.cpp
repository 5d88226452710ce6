// Row icons: an image list cut from one bitmap draws its pictures without
// their mask colour, and a list with icons lays its rows out at their
// height.
#include "UiTestFixture.h"
#include "fixture_ids.h"

#include "gdi/CImageDC.h"
#include "ui/controls/CImageList.h"
#include "ui/controls/CListCtrl.h"

#include <cairo.h>

namespace {

// Checks an image list and a list control that shows its pictures as row icons. MakeStrip draws
// bitmaps whose pictures differ by the place of one red dot, so a drawn pixel tells which picture
// was used. The tests add such strips, draw into an off-screen picture, and compare pixels,
// indexes and row rectangles. The fixture supplies a host window as parent for the list control.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// `count` white pictures of w x h, picture k with one red dot at (k, 1).
void MakeStrip(CBitmap& bitmap, int count, int w, int h)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, count * w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 0, 0);
    // The second k shifts the dot inside its picture: with w = 4, picture 1 has it at 4 + 1 = 5.
    // The count must not exceed the width, and the height must be at least 2.
    for (int k = 0; k < count; ++k)
        cairo_rectangle(cr, k * w + k, 1, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    // The assertion leaves this helper but not the calling test, and it needs a void function.
    ASSERT_TRUE(bitmap.AttachSurface(surface));
}

class ImageListTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.Create("HOST", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    }
    CWnd m_host;
};

TEST_F(ImageListTest, PicturesAreDrawnWithoutTheirMaskColour)
{
    CBitmap strip;
    MakeStrip(strip, 3, 4, 3);
    CImageList images;
    ASSERT_TRUE(images.Create(4, 3, ILC_COLOR24 | ILC_MASK, 0, 0));
    // Add returns the index of the first picture it cut, so the second strip of three starts at 3.
    EXPECT_EQ(images.Add(&strip, kWhite), 0);
    EXPECT_EQ(images.Add(&strip, kWhite), 3);
    EXPECT_EQ(images.GetImageCount(), 6);
    IMAGEINFO info{};
    ASSERT_TRUE(images.GetImageInfo(4, &info));
    // Pictures lie side by side: 4 * 4 = 16 to 20.
    EXPECT_EQ(CRect(info.rcImage), CRect(16, 0, 20, 3));

    CImageDC dc(20, 10);
    dc.FillSolidRect(0, 0, 20, 10, kBlue);
    ASSERT_TRUE(images.Draw(&dc, 4, CPoint(10, 5), ILD_TRANSPARENT));
    // The dot is at (1, 1) in its picture, drawn from (10, 5).
    EXPECT_EQ(dc.GetPixel(11, 6), kRed);     // picture 4 (the second strip's 1)
    EXPECT_EQ(dc.GetPixel(10, 5), kBlue);    // left out: the background stays
    EXPECT_EQ(dc.GetPixel(10, 6), kBlue);
    // Valid indexes run from 0 to 5.
    EXPECT_FALSE(images.Draw(&dc, 6, CPoint(0, 0), ILD_TRANSPARENT));
    EXPECT_FALSE(images.Draw(&dc, -1, CPoint(0, 0), ILD_TRANSPARENT));

    // Two rows are too few for pictures three high, so nothing is added.
    CBitmap tooLow;
    MakeStrip(tooLow, 1, 4, 2);
    EXPECT_EQ(images.Add(&tooLow, kWhite), -1);
    EXPECT_EQ(images.GetImageCount(), 6);
}

TEST_F(ImageListTest, ABitmapResourceIsCutIntoImages)
{
    CImageList images;
    ASSERT_TRUE(images.Create(IDR_MAIN, 16, 0, kWhite));
    EXPECT_EQ(images.GetImageCount(), 3);
    // The width is passed in, the height comes from the bitmap.
    EXPECT_EQ(images.GetImageSize(), CSize(16, 15));
    CImageList missing;
    EXPECT_FALSE(missing.Create(4242, 16, 0, kWhite));
}

TEST_F(ImageListTest, RowsTakeTheIconsHeightAndKeepTheirImages)
{
    CBitmap strip;
    MakeStrip(strip, 2, 48, 32);
    CImageList images;
    ASSERT_TRUE(images.Create(48, 32, ILC_COLOR24 | ILC_MASK, 0, 0));
    ASSERT_EQ(images.Add(&strip, kWhite), 0);

    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER, CRect(0, 0, 200, 100),
                            &m_host, 8));
    list.InsertColumn(0, "", LVCFMT_LEFT, 200);
    EXPECT_EQ(list.GetHeaderHeight(), 0);
    EXPECT_EQ(list.GetRowHeight(), CListCtrl::kRowHeight);
    // Returns the list set before, here none.
    EXPECT_EQ(list.SetImageList(&images, LVSIL_SMALL), nullptr);
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), &images);
    // The icon height of 32 plus 1; three such rows fit whole into 100.
    EXPECT_EQ(list.GetRowHeight(), 33);
    EXPECT_EQ(list.GetCountPerPage(), 3);
    list.InsertItem(0, "B001", 1);
    list.InsertItem(1, "I01", 0);
    // Without an image argument the row reports -1.
    list.InsertItem(2, "Q01");

    CRect row;
    ASSERT_TRUE(list.GetItemRect(1, &row, LVIR_BOUNDS));
    EXPECT_EQ(row, CRect(0, 33, 200, 66));
    EXPECT_EQ(list.HitTest(CPoint(5, 40)), 1);
    // The caller owns this buffer and each call overwrites it, so the last row's text remains
    // after the loop.
    char text[8] = {};
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.pszText = text;
    item.cchTextMax = int(sizeof text);
    const int expected[] = {1, 0, -1};
    for (int i = 0; i < 3; ++i) {
        item.iItem = i;
        ASSERT_TRUE(list.GetItem(&item));
        EXPECT_EQ(item.iImage, expected[i]) << i;
    }
    EXPECT_STREQ(text, "Q01");
}

} // namespace

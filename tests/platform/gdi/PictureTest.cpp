// Draws a small sheet with text, shapes and stretched symbols for a person
// to look at, and checks that the picture file is written.
#include "gdi/CBrush.h"
#include "gdi/CFont.h"
#include "gdi/CImageDC.h"
#include "gdi/CPen.h"

#include "support/DibBuilder.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A 48 x 48 AND-gate-like symbol: a box with "&", drawn black on white.
std::vector<BYTE> GateSymbol()
{
    // The callback returns palette indices: 0 is black and 1 is white.
    return MakePackedDib(48, 48, 1, false,
                         [](int x, int y) {
                             // The frame is one pixel thick and covers columns 8 to 39 and rows 6
                             // to 41.
                             const bool box = (x >= 8 && x < 40 && (y == 6 || y == 41)) ||
                                              (y >= 6 && y < 42 && (x == 8 || x == 39));
                             const bool pins = (y == 16 || y == 32) && x < 8;
                             const bool out = y == 24 && x >= 40;
                             // The two diagonals of a 12 x 12 square, from (18, 18) to (29, 29).
                             const bool mark = x >= 18 && x < 30 && y >= 18 && y < 30 &&
                                               (x - 18 == y - 18 || x - 18 == 29 - y);
                             return box || pins || out || mark ? 0u : 1u;
                         },
                         {RGB(0, 0, 0), RGB(255, 255, 255)});
}

// Draws one symbol as a 60 x 60 block with its name above it. Position and size are in unzoomed
// units and are multiplied by zoom here, so a block at (130, 60) with zoom 2 covers (260, 120) to
// (380, 240).
void DrawBlock(CDC& dc, const std::vector<BYTE>& dib, int x, int y, float zoom, const char* name, bool selected)
{
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
    // The 8 bytes are two palette entries of 4 bytes each, so this fits two-colour bitmaps only.
    const BYTE* bits = dib.data() + sizeof(BITMAPINFOHEADER) + 8;
    CFont font;
    // The size is in tenths of a point: 10 points at zoom 1, 20 at zoom 2.
    font.CreatePointFont(int(zoom * 100), "Courier New", &dc);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    const int length = int(strlen(name));
    // Centres the name, counting 8 units per character. "B001" takes 32 of the 60 and starts 14
    // in; "B00012AB" takes 64 and starts 2 units left of the block.
    dc.TextOut(int(zoom * (x + (60 - 8 * length) / 2)), int(zoom * (y - 16)), name);
    dc.SetStretchBltMode(COLORONCOLOR);
    const int side = int(60 * zoom);
    // With SRCAND the white parts of the symbol leave the page as it is and the black parts are
    // drawn.
    dc.StretchDIBits(int(zoom * x), int(zoom * y), side, side, 0, 0, 48, 48, bits, info, DIB_RGB_COLORS, SRCAND);
    if (selected) {
        CBrush red(RGB(250, 0, 0));
        CBrush* oldBrush = dc.SelectObject(&red);
        // Four 8 x 8 handles, each centred on a corner of the block.
        for (int cx : {x - 4, x + 56})
            for (int cy : {y - 4, y + 56})
                dc.Rectangle(int(zoom * cx), int(zoom * cy), int(zoom * (cx + 8)), int(zoom * (cy + 8)));
        // The old brush goes back before the local one is destroyed.
        dc.SelectObject(oldBrush);
    }
    dc.SelectObject(oldFont);
}

} // namespace

TEST(Picture, SheetWithTextShapesAndSymbols)
{
    CImageDC dc(420, 300);
    dc.FillSolidRect(0, 0, 420, 300, RGB(192, 192, 192));
    dc.FillSolidRect(10, 10, 400, 280, RGB(255, 255, 255));
    CPen border(PS_DASH, 1, RGB(0, 0, 255));
    CPen* oldPen = dc.SelectObject(&border);
    // Without a brush the rectangle is an outline and leaves the white sheet unpainted.
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(14, 14, 406, 286);
    dc.SelectObject(oldPen);

    const std::vector<BYTE> gate = GateSymbol();
    DrawBlock(dc, gate, 40, 60, 1.0f, "B001", false);
    DrawBlock(dc, gate, 140, 60, 1.0f, "B00012AB", true);
    DrawBlock(dc, gate, 130, 60, 2.0f, "I01", false);

    CPen wire(PS_SOLID, 1, RGB(0, 0, 0));
    dc.SelectObject(&wire);
    // Spans the gap between the first block, which ends at 40 + 60 = 100, and the second at 140.
    dc.MoveTo(100, 84);
    dc.LineTo(140, 84);
    CPen thick(PS_SOLID, 3, RGB(0, 128, 0));
    dc.SelectObject(&thick);
    CBrush yellow(RGB(255, 255, 0));
    dc.SelectObject(&yellow);
    dc.Ellipse(30, 200, 90, 260);
    dc.SelectObject(&wire);

    CFont label;
    label.CreatePointFont(90, "MS Sans Serif", &dc);
    dc.SelectObject(&label);
    dc.SetTextColor(RGB(0, 0, 250));
    CRect comment(100, 200, 240, 280);
    dc.DrawText("A comment that wraps over several lines.", &comment, DT_WORDBREAK);
    dc.SelectObject(oldPen);

    const CString path = TestPicturePath("gdi_sheet.png");
    SaveTestPicture(dc, "gdi_sheet.png");
    struct stat info {};
    EXPECT_EQ(stat(path, &info), 0);
    // The size limit keeps an empty or barely started file from passing.
    EXPECT_GT(info.st_size, 1000);
}

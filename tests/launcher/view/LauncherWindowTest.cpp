// The launcher's window: a fixed frame fitted to the picture, the picture
// with its four tiles, and the tiles' frames and clicks.
#include "launcher/support/LauncherFixture.h"
#include "view/CTileButton.h"

#include "launcher_ids.h"

#include "gdi/SysColors.h"
#include "support/TestPictures.h"

#include <cairo.h>

namespace {
const int kPictureWidth = 338;
const int kPictureHeight = 184;

// Each pixel is one 32-bit word with red in bits 16 to 23, green in 8 to 15 and blue in the lowest
// byte: 0x00FF8040 gives RGB(255, 128, 64). The stride counts bytes, so the row is found on the
// byte pointer before the cast. The flush makes cairo finish pending drawing first.
COLORREF PixelOf(cairo_surface_t* surface, int x, int y)
{
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// Each coordinate keeps its low 16 bits, so -5 travels as 0xFFFB and is -5 again when read as a
// signed 16-bit value.
LPARAM At(int x, int y)
{
    return MAKELPARAM(x, y);
}

// The cast gives null for a child of another class, so each comparison adds 1 for a tile and 0 for
// anything else.
int TileCount(CWnd* view)
{
    int tiles = 0;
    for (CWnd* child : view->GetChildren())
        tiles += dynamic_cast<CTileButton*>(child) != nullptr;
    return tiles;
}
} // namespace

class LauncherWindowTest : public LauncherFixture {
protected:
    // Every test begins with a started launcher and file dialogs that are cancelled. The cancelled
    // dialogs still leave their filters in m_offeredFilters, which is how a click is noticed
    // without starting an editor.
    void SetUp() override
    {
        LauncherFixture::SetUp();
        ASSERT_TRUE(Start());
        m_tile = View()->m_pOpenLadderTile.get();
        ASSERT_NE(m_tile, nullptr);
        AnswerFileDialogsWith(CString());
    }

    // The tile's top left corner as painted now: its frame, or the picture.
    COLORREF Corner()
    {
        // Without this the paint could leave out the corner, and the pixel would show an earlier
        // state.
        m_tile->Invalidate(TRUE);
        m_backend.Paint(m_tile);
        return PixelOf(m_backend.GetSurface(m_tile), 0, 0);
    }

    void ExpectFrameBottomBelowView()
    {
        CRect frame, view;
        Main()->GetWindowRect(&frame);
        View()->GetWindowRect(&view);
        EXPECT_EQ(frame.Width(), kPictureWidth);
        // Measured from the view's top, so whatever lies above the view does not enter into it.
        EXPECT_EQ(frame.bottom, view.top + kPictureHeight);
    }

    // Owned by the view; this is only a borrowed pointer.
    CTileButton* m_tile = nullptr;
};

TEST_F(LauncherWindowTest, TheFixedFrameFitsThePictureAndFileNewAddsNoTiles)
{
    EXPECT_EQ(Main()->GetStyle() & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX), 0u);
    EXPECT_EQ(Main()->GetWindowText(), "QM5 Client");
    EXPECT_TRUE(Main()->m_wndToolBar.IsWindowVisible());
    ExpectFrameBottomBelowView();
    EXPECT_EQ(TileCount(View()), 4);

    // Gives the frame a wrong size, so the check after File New passes only if the command fits
    // the frame again.
    Main()->MoveWindow(0, 0, 500, 500);
    Main()->SendMessage(WM_COMMAND, ID_FILE_NEW);
    ExpectFrameBottomBelowView();
    EXPECT_EQ(TileCount(View()), 4);
    // The same pointer shows that the tile was kept, not replaced by a new one.
    EXPECT_EQ(View()->m_pOpenLadderTile.get(), m_tile);
}

TEST_F(LauncherWindowTest, TheViewShowsThePictureAndEachTileThePartUnderIt)
{
    View()->Invalidate(TRUE);
    m_backend.Paint(View());
    ASSERT_TRUE(m_backend.WritePNG(View(), TestPicturePath("launcher-view.png")));
    cairo_surface_t* view = m_backend.GetSurface(View());
    // The tile's corner lies at (33, 107) in the view. Two pixels further in is clear of the frame
    // that a tile draws at its edge.
    const COLORREF underTile = PixelOf(view, 33 + 2, 107 + 2);
    // Guards the comparison below: on a view painted in one colour the tile would match by chance.
    EXPECT_NE(underTile, PixelOf(view, 5, 5));
    EXPECT_EQ(Corner(), PixelOf(view, 33, 107));
    EXPECT_EQ(PixelOf(m_backend.GetSurface(m_tile), 2, 2), underTile);
}

TEST_F(LauncherWindowTest, ATileIsRaisedUnderThePointerSunkenWhilePressedAndClicksOnRelease)
{
    // Taken before any mouse message, as the colour that the corner must return to.
    const COLORREF flat = Corner();
    const COLORREF raised = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF sunken = GetSysColor(COLOR_BTNSHADOW);
    m_tile->SendMessage(WM_MOUSEMOVE, 0, At(10, 10));
    EXPECT_EQ(m_tile->m_nState, CTileButton::Hover);
    EXPECT_EQ(Corner(), raised);
    m_tile->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
    EXPECT_EQ(Corner(), sunken);
    // Dragged off while held: flat; dragged back: sunken again.
    m_tile->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(200, 10));
    EXPECT_EQ(Corner(), flat);
    m_tile->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(10, 10));
    EXPECT_EQ(Corner(), sunken);
    m_tile->SendMessage(WM_LBUTTONUP, 0, At(10, 10));
    // The pointer is still over the tile after the release, so it goes back to raised, not flat.
    EXPECT_EQ(Corner(), raised);
    // The click only posted its command, which runs when the queue is pumped.
    EXPECT_TRUE(m_offeredFilters.empty());
    m_backend.PumpMessages();
    EXPECT_EQ(m_offeredFilters, std::vector<CString>{"QEV RungStudio files (*.rng)|*.rng|"});
    m_tile->SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(m_tile->m_nState, CTileButton::Normal);
    EXPECT_EQ(Corner(), flat);
}

TEST_F(LauncherWindowTest, AReleaseOffTheTileIsNoClickAndADoubleClickCountsTwice)
{
    // Pressed inside but released 5 pixels left of the tile, so no command may reach the queue.
    m_tile->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
    m_tile->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(-5, 10));
    m_tile->SendMessage(WM_LBUTTONUP, 0, At(-5, 10));
    m_backend.PumpMessages();
    EXPECT_TRUE(m_offeredFilters.empty());

    CTileButton* newFbd = View()->m_pNewFbdTile.get();
    newFbd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
    newFbd->SendMessage(WM_LBUTTONUP, 0, At(10, 10));
    // The second press of a double click arrives as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN. A
    // tile that ignored it would start BlockStudio once, not twice.
    newFbd->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(10, 10));
    newFbd->SendMessage(WM_LBUTTONUP, 0, At(10, 10));
    m_backend.PumpMessages();
    EXPECT_EQ(m_runner.m_started, std::vector<CString>(2, m_strProgramDir + "/BlockStudio"));
}

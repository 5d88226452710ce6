// An opened program painted in its window: the grey window, the white sheet
// centred on it, the blocks where the zoom puts them, and the zoom commands'
// steps and limits.
#include "blockstudio/support/PlacedBlocks.h"
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/Globals.h"
#include "fbd_app_ids.h"

#include "support/TestPictures.h"
#include "ui/CCmdUI.h"

#include <cairo.h>

#include <cmath>
#include <memory>
#include <tuple>

namespace {

// Paints an opened program into a backend window and reads the result back pixel by pixel.
// OpenSmallProgram builds a diagram, saves it, loads it into a second Program and gives that one a
// window, so it has to run before View is used. Tests then change zoom, size, pages or scroll
// position, call PaintNow and compare pixels at places worked out from the sheet's size. The zoom
// and grid commands go through the view's command routing, and their enabled and checked states
// are read from CCmdUI.
const int kClientWidth = 1000;
const int kClientHeight = 700;
const COLORREF kWhite = RGB(255, 255, 255);

class DiagramPaintTest : public ProgramFileFixture {
protected:
    void TearDown() override
    {
        // A test that stopped before its window was created still has a Program here; its view is
        // then left for the reset below.
        if (m_opened && m_opened->view->GetSafeHwnd()) {
            m_opened->view->DestroyWindow();   // the view goes with its window
            // Cleared so that the reset does not reach a view that is already gone.
            m_opened->view = nullptr;
        }
        m_opened.reset();
        ProgramFileFixture::TearDown();
    }

    // Joins output pin "0" of one block to the named input of another. The new wire is the last
    // one, hence the index m_nCount - 1 for its route.
    static void Join(CTamblePCView& view, const char* from, const char* to, const char* input)
    {
        view.ConnectPins(PinIndexOf(view, from, "0"), PinIndexOf(view, to, input));
        view.RebuildWires(view.m_Wires.m_nCount - 1);
    }

    // Two switches into an AND gate that drives an output, with a comment,
    // saved and opened again into a view of its own window.
    void OpenSmallProgram()
    {
        // This Program ends with the method, so what is painted later comes from the saved data
        // alone.
        Program written;
        CTamblePCView& view = *written.view;
        PlaceBlock(view, BlockType::Input, "I01", 100, 150);
        PlaceBlock(view, BlockType::Input, "I02", 100, 300);
        PlaceBlock(view, BlockType::And, "B001", 300, 200);
        PlaceBlock(view, BlockType::Output, "Q01", 500, 200);
        Join(view, "I01", "B001", "1");
        Join(view, "I02", "B001", "2");
        Join(view, "B001", "Q01", "1");
        CComment comment;
        comment.m_nX = 100;
        comment.m_nY = 60;
        comment.m_strText = "Both switches start the pump";
        view.m_Comments.m_comments.push_back(comment);
        // The count is kept apart from the vector and has to be set by hand.
        view.m_Comments.m_nCount = 1;

        m_opened.reset(new Program);
        // A failed ASSERT here ends just this method; the calling test carries on after it.
        ASSERT_TRUE(Load(*m_opened, Save(written)));
        ASSERT_TRUE(View().CreateEx(0, "View", "", WS_POPUP,
                                    CRect(0, 0, kClientWidth, kClientHeight), nullptr, 0));
        CRect client;
        // The centring sums in the tests rely on a client area of exactly 1000 by 700, so a border
        // or scroll bar that takes some of it has to show up here.
        View().GetClientRect(&client);
        ASSERT_EQ(client.Width(), kClientWidth);
        ASSERT_EQ(client.Height(), kClientHeight);
    }

    CTamblePCView& View() { return *m_opened->view; }

    // Has to run after each change and before Pixel, which uses the surface without checking that
    // there is one.
    void PaintNow()
    {
        View().Invalidate(TRUE);
        m_backend.Paint(&View());
        ASSERT_NE(m_backend.GetSurface(&View()), nullptr);
    }

    COLORREF Pixel(int x, int y) const
    {
        cairo_surface_t* surface = m_backend.GetSurface(m_opened->view);
        // Cairo requires a flush before the pixel data is read directly.
        cairo_surface_flush(surface);
        // The stride is in bytes and may exceed four times the width, so the row is found on the
        // byte pointer first.
        const unsigned char* row = cairo_image_surface_get_data(surface) +
                                   y * cairo_image_surface_get_stride(surface);
        const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
        // Cairo keeps red in the higher bits and COLORREF keeps it in the lowest byte, so the
        // channels are repacked: 0x00FF8000 becomes RGB(255, 128, 0). x and y must lie inside the
        // surface.
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }

    // Pixels that are neither sheet white nor window grey in the rectangle.
    int InkIn(const CRect& rect) const
    {
        int ink = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                ink += Pixel(x, y) != kWhite && Pixel(x, y) != m_grey;
        return ink;
    }

    // Where the window shows the block's 60-unit symbol at the zoom with the
    // sheet's offsets.
    CRect SymbolOnScreen(const char* name, CPoint offset) const
    {
        const float zoom = m_opened->view->m_fZoom;
        for (const CItemBase* block : m_opened->view->m_Items.m_items) {
            if (block->m_strName == name) {
                // At zoom 0.8 with the offset (64, 78), I01 at (100, 150) gives left 80 + 64 = 144
                // and top 120 + 78 = 198, with sides of 48.
                const int left = int(float(block->m_nX) * zoom) + offset.x;
                const int top = int(float(block->m_nY) * zoom) + offset.y;
                return CRect(left, top, left + int(60 * zoom), top + int(60 * zoom));
            }
        }
        // ADD_FAILURE is used because FAIL cannot return from a method with a result. The empty
        // rectangle that follows holds no ink.
        ADD_FAILURE() << "no block " << name;
        return CRect();
    }

    std::unique_ptr<Program> m_opened;
    // A starting value; a test that counts ink first replaces it with a pixel taken from the
    // window's margin.
    COLORREF m_grey = RGB(128, 128, 128);
};

TEST_F(DiagramPaintTest, OpenedProgramShowsItsSheetCentredWithBlocksWhereTheZoomPutsThem)
{
    OpenSmallProgram();
    PaintNow();
    EXPECT_TRUE(m_backend.WritePNG(&View(), TestPicturePath("view-diagram-zoom-0.8.png")));

    // One page at 0.8 is 872 by 544: centred in 1000 by 700.
    EXPECT_EQ(View().GetTotalSize(), CSize(872, 544));
    // Works out to (64, 78), so the sample at (5, 5) below is well outside the sheet.
    const CPoint offset((kClientWidth - 872) / 2, (kClientHeight - 544) / 2);
    m_grey = Pixel(5, 5);
    EXPECT_NE(m_grey, kWhite);
    EXPECT_EQ(Pixel(kClientWidth - 5, kClientHeight - 5), m_grey);
    EXPECT_EQ(Pixel(offset.x + 3, offset.y + 3), kWhite);
    EXPECT_EQ(Pixel(offset.x + 860, offset.y + 530), kWhite);
    EXPECT_EQ(Pixel(offset.x + 880, offset.y + 300), m_grey);   // right margin
    for (const char* name : {"I01", "I02", "B001", "Q01"})
        EXPECT_GT(InkIn(SymbolOnScreen(name, offset)), 20) << name;
    // A stretch of sheet without blocks, wires or comment must hold no ink; otherwise the counts
    // above would prove little.
    EXPECT_EQ(InkIn(CRect(offset.x + 700, offset.y + 400, offset.x + 800, offset.y + 500)), 0);
    // Kept from before the zoom, to check later that the old place was repainted.
    const CRect outputBefore = SymbolOnScreen("Q01", offset);

    // One step in: the sheet (1090 by 680) is now wider than the window, so
    // it starts at the left edge and stays centred only vertically.
    View().SendMessage(WM_COMMAND, ID_ZOOM_IN);
    EXPECT_FLOAT_EQ(View().m_fZoom, 1.0f);
    PaintNow();
    EXPECT_TRUE(m_backend.WritePNG(&View(), TestPicturePath("view-diagram-zoom-1.0.png")));
    EXPECT_EQ(View().GetTotalSize(), CSize(1090, 680));
    // Leaves 10 rows of grey above the sheet, so y 3 is still window and y 15 is sheet.
    const CPoint zoomedOffset(0, (kClientHeight - 680) / 2);
    EXPECT_EQ(Pixel(500, 3), m_grey);
    EXPECT_EQ(Pixel(3, 15), kWhite);
    for (const char* name : {"I01", "I02", "B001", "Q01"})
        EXPECT_GT(InkIn(SymbolOnScreen(name, zoomedOffset)), 20) << name;
    // Below the wire into Q01, where its symbol stood at 0.8, is blank now.
    EXPECT_EQ(InkIn(CRect(outputBefore.left, outputBefore.top + 5, outputBefore.right - 10,
                          outputBefore.bottom)),
              0);

    // Scrolled, the diagram moves under the window.
    View().ScrollToPosition(CPoint(60, 0));
    PaintNow();
    const CRect scrolled = SymbolOnScreen("B001", zoomedOffset - CPoint(60, 0));
    EXPECT_GT(InkIn(scrolled), 20);
}

TEST_F(DiagramPaintTest, WindowSmallerThanOnePageIsAllSheet)
{
    OpenSmallProgram();
    // The page is 872 by 544 at the opening zoom, larger than this window both ways, so no grey
    // may show in the corners.
    View().MoveWindow(0, 0, 400, 300);
    PaintNow();
    for (const CPoint point : {CPoint(1, 1), CPoint(398, 1), CPoint(1, 298), CPoint(398, 298)})
        EXPECT_EQ(Pixel(point.x, point.y), kWhite) << point.x << "," << point.y;
}

TEST_F(DiagramPaintTest, SeveralPagesShowTheirBorders)
{
    OpenSmallProgram();
    View().m_nPagesAcross = 2;
    View().m_fZoom = 0.2f;
    PaintNow();
    EXPECT_TRUE(m_backend.WritePNG(&View(), TestPicturePath("view-diagram-two-pages.png")));
    // 2180 by 680 units at 0.2: 436 by 136, centred.
    const int left = (kClientWidth - 436) / 2;
    const int top = (kClientHeight - 136) / 2;
    // One page is 1090 * 0.2 = 218 wide, which puts the border at that column.
    EXPECT_EQ(Pixel(left + 218, top + 60), RGB(0, 0, 0));   // between the pages
    EXPECT_EQ(Pixel(left + 100, top + 130), kWhite);
}

// A row gives the zoom and mode before the command, then the expected enabled state and the zoom
// after it; for a disabled command, from and to are equal.
struct ZoomCase {
    const char* what;
    UINT command;
    float from;
    bool keyPad;
    bool enabled;
    float to;
};

TEST_F(DiagramPaintTest, ZoomStepsAndLimits)
{
    OpenSmallProgram();
    // Eight steps in from 0.8 give about 4.77, and six steps out give about 0.21.
    const float most = 0.8f * std::pow(1.25f, 8.0f);
    const float least = 0.8f * std::pow(0.8f, 6.0f);
    const ZoomCase cases[] = {
        {"in from the start", ID_ZOOM_IN, 0.8f, false, true, 1.0f},
        {"in at the last step", ID_ZOOM_IN, most / 1.25f, false, true, most},
        {"in at the top", ID_ZOOM_IN, most, false, false, most},
        {"out from the start", ID_ZOOM_OUT, 0.8f, false, true, 0.64f},
        {"out at the last step", ID_ZOOM_OUT, least / 0.8f, false, true, least},
        {"out at the bottom", ID_ZOOM_OUT, least, false, false, least},
        {"back", ID_ZOOM_BACK, 3.0f, false, true, 0.8f},
        {"in on the front panel", ID_ZOOM_IN, 0.8f, true, false, 0.8f},
        {"out on the front panel", ID_ZOOM_OUT, 0.8f, true, false, 0.8f},
        {"back on the front panel", ID_ZOOM_BACK, 2.0f, true, false, 2.0f},
    };
    for (const ZoomCase& c : cases) {
        View().m_fZoom = c.from;
        View().m_bKeyPadMode = c.keyPad;
        CCmdUI state(c.command);
        EXPECT_TRUE(state.DoUpdate(&View(), FALSE)) << c.what;
        EXPECT_EQ(bool(state.m_bEnabled), c.enabled) << c.what;
        EXPECT_EQ(state.m_nCheck, 0) << c.what;
        // The command is sent even where it was reported as disabled, so the handler itself has to
        // keep to the limits and the mode.
        View().OnCmdMsg(c.command, CN_COMMAND, nullptr, nullptr);
        EXPECT_NEAR(View().m_fZoom, c.to, 1e-4f) << c.what;
    }
    // The last row leaves this mode on, and the zoom commands below would do nothing in it.
    View().m_bKeyPadMode = 0;

    // From the start, eight steps in and six steps out reach the limits.
    for (const auto& [command, steps, limit] :
         {std::tuple<UINT, int, float>{ID_ZOOM_IN, 8, most}, {ID_ZOOM_OUT, 6, least}}) {
        View().OnCmdMsg(ID_ZOOM_BACK, CN_COMMAND, nullptr, nullptr);
        // Three steps more than needed, to show that the zoom stops at the limit and does not pass
        // it.
        for (int step = 0; step < steps + 3; ++step)
            View().OnCmdMsg(command, CN_COMMAND, nullptr, nullptr);
        // Repeated float multiplication rounds at each step, hence a tolerance and not equality.
        EXPECT_NEAR(View().m_fZoom, limit, 1e-4f) << command;
    }
}

TEST_F(DiagramPaintTest, GridDotTogglesItsCheckAndNotTheSheet)
{
    OpenSmallProgram();
    PaintNow();
    const COLORREF before = Pixel(600, 450);
    // The first toggle clears the check and the second sets it, so the grid starts out checked.
    for (int expected : {0, 1}) {
        View().OnCmdMsg(ID_GRID_DOT, CN_COMMAND, nullptr, nullptr);
        CCmdUI state(ID_GRID_DOT);
        EXPECT_TRUE(state.DoUpdate(&View(), FALSE));
        EXPECT_EQ(state.m_nCheck, expected);
        EXPECT_TRUE(state.m_bEnabled);
        PaintNow();
        EXPECT_EQ(Pixel(600, 450), before);
    }
}

}  // namespace

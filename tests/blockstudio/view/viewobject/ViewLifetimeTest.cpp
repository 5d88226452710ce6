// A view from its construction to its destruction: the menu glyphs it
// reads from the LCD font file the application keeps open, where a press
// lands in diagram units, and the link it closes when it goes.
#include "blockstudio/support/ProgramFileFixture.h"

#include "app/AppGlobals.h"
#include "hmi/MenuGlyphs.h"

#include "core/CFile.h"
#include "link/CLinkPort.h"
#include "relay/CTestRelay.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class ViewLifetimeTest : public ProgramFileFixture {
protected:
    void TearDown() override
    {
        g_pFontFile = m_pSavedFontFile;
        g_LinkPort.SetLinkedView(nullptr);
        g_LinkPort.Close();
        m_relay.Stop();
        ProgramFileFixture::TearDown();
    }

    // A font file of every GB2312 glyph: each holds its own index in its
    // first two bytes and 0x5A in the rest.
    std::string WriteFontFile()
    {
        const int glyphs = 94 * 94;
        std::string font(size_t(glyphs) * kGlyphBytes, '\x5A');
        for (int index = 0; index < glyphs; ++index) {
            font[size_t(index) * kGlyphBytes] = char(index & 0xFF);
            font[size_t(index) * kGlyphBytes + 1] = char(index >> 8);
        }
        const CString path = m_strDir + "/CHS16.FON";
        WriteBytes(path, font);
        return path.c_str();
    }

    CFile* m_pSavedFontFile = g_pFontFile;
    CTestRelay m_relay;
};

int GlyphIndexAt(int glyph)
{
    return g_MenuGlyphs[glyph * kGlyphBytes] | (g_MenuGlyphs[glyph * kGlyphBytes + 1] << 8);
}

// The first menu word starts with the GB2312 character D4CB: its glyph lies
// at ((0xD4 - 0xA1) x 94 + (0xCB - 0xA1)) x 32 in the file.
TEST_F(ViewLifetimeTest, ANewViewReadsTheMenuGlyphsFromTheOpenFontFile)
{
    std::memset(g_MenuGlyphs, 0x77, sizeof(g_MenuGlyphs));
    const std::vector<BYTE> untouched(g_MenuGlyphs, g_MenuGlyphs + kMenuGlyphBytes);
    g_pFontFile = nullptr;
    delete new CTamblePCView;
    EXPECT_TRUE(std::equal(untouched.begin(), untouched.end(), g_MenuGlyphs))
        << "without a font file the table stays as it was";

    CFile font;
    ASSERT_TRUE(font.Open(WriteFontFile().c_str(), CFile::modeRead));
    g_pFontFile = &font;
    delete new CTamblePCView;
    EXPECT_EQ(GlyphIndexAt(0), (0xD4 - 0xA1) * 94 + (0xCB - 0xA1));
    for (int glyph = 0; glyph < kMenuGlyphRows * kMenuGlyphsPerRow; ++glyph) {
        ASSERT_EQ(g_MenuGlyphs[glyph * kGlyphBytes + 2], 0x5A) << glyph;
        ASSERT_EQ(g_MenuGlyphs[glyph * kGlyphBytes + 31], 0x5A) << glyph;
        ASSERT_LT(GlyphIndexAt(glyph), 94 * 94) << glyph;
    }
}

// A press turns into diagram units through the sheet's centring and the
// scroll position: one page at 0.8 (872 wide) stands 164 from the left of
// a window 1200 wide, so a press there is at x 0.
TEST_F(ViewLifetimeTest, APressLandsInDiagramUnitsThroughTheCentringAndTheScroll)
{
    Program program;
    CTamblePCView& view = *program.view;
    ASSERT_TRUE(view.CreateEx(0, "View", "", WS_POPUP, CRect(0, 0, 1200, 700), nullptr, 0));
    view.OnInitialUpdate();
    const struct {
        float zoom;
        int width;
        int scrollX;
        CPoint client;
        CPoint diagram;
    } cases[] = {
        {0.8f, 1200, 0, CPoint(164, 78), CPoint(0, 0)},
        {0.8f, 1200, 0, CPoint(164 + 400, 78 + 200), CPoint(500, 250)},
        {0.8f, 1200, 0, CPoint(163, 78), CPoint(-1, 0)},
        // At 1.0 the sheet is wider than the window: no centring across,
        // and the scroll position counts.
        {1.0f, 800, 100, CPoint(0, 10), CPoint(100, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client.x);
        view.m_fZoom = c.zoom;
        view.MoveWindow(0, 0, c.width, 700);
        view.SetScrollSizes(MM_TEXT, view.GetSheetSize());
        view.ScrollToPosition(CPoint(c.scrollX, 0));
        m_backend.PressMouse(&view, c.client);
        m_backend.ReleaseMouse(&view, c.client);
        EXPECT_EQ(view.m_ptDownDiagram, c.diagram);
    }
    view.DestroyWindow();
    program.view = nullptr;   // the view went with its window
}

// Only the view that made the link closes it, and nothing closes it again
// afterwards: a link opened later survives what is left of the program.
TEST_F(ViewLifetimeTest, DestroyingTheLinkedViewClosesTheLinkOnceAndNoOtherViewTouchesIt)
{
    const std::string pty = m_relay.StartPty();
    ASSERT_FALSE(pty.empty());
    auto linked = std::make_unique<Program>();
    auto other = std::make_unique<Program>();
    ASSERT_EQ(g_LinkPort.Open(pty.c_str()), CSerial::LINK_OK);
    linked->view->m_bLinked = 1;
    g_LinkPort.SetLinkedView(&linked->view->m_LinkedView);

    other.reset();
    EXPECT_TRUE(g_LinkPort.IsOpen()) << "an unlinked view leaves the link alone";
    EXPECT_EQ(g_LinkPort.GetLinkedView(), &linked->view->m_LinkedView);

    delete linked->view;
    linked->view = nullptr;
    EXPECT_FALSE(g_LinkPort.IsOpen());
    EXPECT_EQ(g_LinkPort.GetLinkedView(), nullptr);

    Program later;
    ASSERT_EQ(g_LinkPort.Open(pty.c_str()), CSerial::LINK_OK);
    later.view->m_bLinked = 1;
    g_LinkPort.SetLinkedView(&later.view->m_LinkedView);
    linked.reset();   // the first program's document
    EXPECT_TRUE(g_LinkPort.IsOpen());
    EXPECT_EQ(g_LinkPort.GetLinkedView(), &later.view->m_LinkedView);
}

// The temperature tool is made with the view's window, hidden, and waits
// below the middle of the view's left edge for the first simulation.
TEST_F(ViewLifetimeTest, TheTemperatureToolWaitsHiddenBesideTheViewsLeftEdge)
{
    Program program;
    CTamblePCView& view = *program.view;
    ASSERT_TRUE(view.CreateEx(0, "View", "", WS_POPUP, CRect(100, 50, 900, 650), nullptr, 0));
    view.OnInitialUpdate();
    CAnalogTempToolDlg& tool = *view.m_pAnalogTempDlg;
    ASSERT_NE(tool.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(tool.IsWindowVisible());
    CRect placed;
    tool.GetWindowRect(&placed);
    EXPECT_EQ(placed.TopLeft(), CPoint(100 + 10, 50 + 600 / 2 + 50));
    EXPECT_GT(placed.Width(), 0);

    view.OnInitialUpdate();   // a second update keeps the window where it is
    CRect again;
    tool.GetWindowRect(&again);
    EXPECT_EQ(again, placed);
    view.DestroyWindow();
    program.view = nullptr;
}

// The LCD text entry and the HMI editor lay out for large fonts on a screen
// of more than 96 pixels to the inch.
TEST_F(ViewLifetimeTest, LargeFontsFollowTheScreensDensity)
{
    for (const auto& [dpi, large] : {std::pair<int, int>{96, 0}, {97, 1}, {120, 1}}) {
        m_backend.SetScreenSize(1024, 768, dpi);
        const CTamblePCView view;
        EXPECT_EQ(view.m_bLargeFonts, large) << dpi;
    }
    m_backend.SetScreenSize(1024, 768);
}

}  // namespace

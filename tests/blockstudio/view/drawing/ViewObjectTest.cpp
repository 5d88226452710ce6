// The view object: what a new view starts with, the menu glyphs from the
// LCD font file, client points in diagram units, the page borders, the hit
// tests, the junction dots, the refused-link tip and the time of a paint.
#include "blockstudio/support/PlacedBlocks.h"
#include "view/panel/CBlockRelayPanel.h"
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "fbd_view_ids.h"
#include "hmi/MenuGlyphs.h"

#include "core/CFile.h"
#include "gdi/CImageDC.h"

#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace {

const COLORREF kBlack = RGB(0, 0, 0);

class ViewObjectTest : public ProgramFileFixture {
protected:
    // A view with a window goes with its window.
    void TearDown() override
    {
        if (m_view->GetSafeHwnd())
            m_view->DestroyWindow();
        else
            delete m_view;
        ProgramFileFixture::TearDown();
    }

    void OpenWindow(int width, int height)
    {
        ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_POPUP, CRect(0, 0, width, height), nullptr, 0));
        m_view->OnInitialUpdate();
    }

    int AddPin(int direction, int x, int y)
    {
        CPin pin;
        pin.m_nNumber = int(m_view->m_Pins.m_pins.size()) + 1;
        pin.m_strOwner = "B001";
        pin.m_strLabel = direction ? "0" : "1";
        pin.m_nDirection = direction;
        pin.m_nX = x;
        pin.m_nY = y;
        m_view->m_Pins.m_pins.push_back(pin);
        m_view->m_Pins.m_nCount = int(m_view->m_Pins.m_pins.size());
        return pin.m_nNumber;
    }

    void AddWire(int source, int target, std::initializer_list<CPoint> route)
    {
        CWire wire;
        wire.m_nSourcePin = source;
        wire.m_nTargetPin = target;
        wire.m_points.assign(route.begin(), route.end());
        m_view->m_Wires.m_wires.push_back(wire);
        m_view->m_Wires.m_nCount = int(m_view->m_Wires.m_wires.size());
    }

    int FiledDots() const
    {
        int dots = 0;
        for (const auto& row : m_view->m_PageDots)
            dots += int(row.size());
        return dots;
    }

    CTamblePCView* m_view = new CTamblePCView;
};

TEST_F(ViewObjectTest, ANewViewShowsOnePageAtTheDefaultZoomInDiagramMode)
{
    EXPECT_EQ(m_view->m_nPagesAcross, 1);
    EXPECT_EQ(m_view->m_nPagesDown, 1);
    EXPECT_EQ(m_view->m_nPageCellWidth, 1090);
    EXPECT_EQ(m_view->m_nPageCellHeight, 680);
    EXPECT_FLOAT_EQ(m_view->m_fZoom, 0.8f);
    EXPECT_EQ(m_view->m_bGridDot, 1);
    EXPECT_EQ(m_view->m_nCurTool, BlockType::None);
    EXPECT_EQ(m_view->m_bKeyPadMode, 0);
    EXPECT_EQ(m_view->m_bSimulating, 0);
    EXPECT_EQ(m_view->m_bLinked, 0);
    EXPECT_EQ(m_view->m_nHoverPin, 0);
    EXPECT_EQ(m_view->m_bWaitFirstPin, 1);
    EXPECT_EQ(m_view->m_bPrintTitleBlock + m_view->m_bPrintDiagram + m_view->m_bPrintParamList
                  + m_view->m_bPrintHmi,
              4);
}

TEST_F(ViewObjectTest, TheKeyPadExtentFollowsTheScreen)
{
    const struct {
        int width, height, cx, cy;
    } cases[] = {{1024, 768, 1020, 612}, {800, 600, 795, 445}, {1280, 1024, 1280, 1024}};
    for (const auto& c : cases) {
        m_backend.SetScreenSize(c.width, c.height);
        const CTamblePCView view;
        EXPECT_EQ(view.Panel().m_nPanelCx, c.cx) << c.width;
        EXPECT_EQ(view.Panel().m_nPanelCy, c.cy) << c.width;
    }
}

// Each glyph of the test font holds its own index in its first two bytes.
TEST_F(ViewObjectTest, MenuGlyphsComeFromTheFontFileAtTheirCharactersOffsets)
{
    std::memset(g_MenuGlyphs, 0x77, sizeof(g_MenuGlyphs));
    const std::vector<BYTE> before(g_MenuGlyphs, g_MenuGlyphs + kMenuGlyphBytes);
    LoadMenuGlyphs(nullptr, FALSE, kMenuGlyphsPerRow, g_MenuGlyphs, kMenuGlyphBytes);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), g_MenuGlyphs)) << "no font, no change";

    const CString path = m_strDir + "/CHS16.FON";
    const int glyphs = 94 * 94;
    std::string font(size_t(glyphs) * kGlyphBytes, '\x5A');
    for (int index = 0; index < glyphs; ++index) {
        font[size_t(index) * kGlyphBytes] = char(index & 0xFF);
        font[size_t(index) * kGlyphBytes + 1] = char(index >> 8);
    }
    WriteBytes(path, font);
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    LoadMenuGlyphs(&file, FALSE, kMenuGlyphsPerRow, g_MenuGlyphs, kMenuGlyphBytes);
    file.Close();
    unlink(path);

    // The first word of the first row is the GB2312 character D4CB.
    const int expected = (0xD4 - 0xA1) * 94 + (0xCB - 0xA1);
    EXPECT_EQ(g_MenuGlyphs[0] | (g_MenuGlyphs[1] << 8), expected);
    for (int glyph = 0; glyph < kMenuGlyphRows * kMenuGlyphsPerRow; ++glyph)
        ASSERT_EQ(g_MenuGlyphs[glyph * kGlyphBytes + 31], 0x5A) << glyph;
}

// One page at 0.8 is 872 units of window wide: in a window 1200 wide it
// stands 164 from the left, where diagram x 0 begins.
TEST_F(ViewObjectTest, ClientPointsTurnIntoDiagramUnitsThroughTheCentring)
{
    OpenWindow(1200, 700);
    EXPECT_EQ(m_view->GetTotalSize(), CSize(872, 544));
    EXPECT_EQ(m_view->GetSheetOffset(CSize(1200, 700)), CPoint(164, 78));
    EXPECT_EQ(m_view->ClientToDiagram(CPoint(164, 78)), CPoint(0, 0));
    EXPECT_EQ(m_view->ClientToDiagram(CPoint(164 + 80, 78 + 41)), CPoint(100, 51));
}

TEST_F(ViewObjectTest, ThreePagesAcrossHaveTwoInnerBordersAndTheRightEdge)
{
    m_view->m_nPagesAcross = 3;
    const float zoom = 0.25f;   // a page is 272 by 170 pixels
    CImageDC dc(900, 200);
    dc.FillSolidRect(0, 0, 900, 200, RGB(255, 255, 255));
    m_view->DrawPageBorders(&dc, 0, 0, 0, 0, zoom);
    for (const int x : {272, 545, 817})
        EXPECT_EQ(dc.GetPixel(x, 85), kBlack) << x;
    EXPECT_NE(dc.GetPixel(400, 85), kBlack);
    EXPECT_NE(dc.GetPixel(400, 170), kBlack) << "no line below a single row of pages";
}

TEST_F(ViewObjectTest, HitTestsOfSegmentsAndConnectionPoints)
{
    // The horizontal segment from (20, 10) to (10, 10): its box grown by a
    // unit takes x 9 and y 9 but not x 21 or y 11; the point must also lie
    // on the ray from (20, 10), so x 9 seen from (10, 10) is behind it.
    const struct {
        int fromX, x, y;
        BOOL hit;
    } segment[] = {
        {20, 9, 10, TRUE}, {20, 15, 9, TRUE}, {20, 15, 10, TRUE}, {20, 21, 10, FALSE},
        {20, 15, 11, FALSE}, {10, 9, 10, FALSE}, {10, 15, 9, TRUE},
    };
    for (const auto& c : segment) {
        const int toX = c.fromX == 20 ? 10 : 20;
        EXPECT_EQ(CTamblePCView::PointOnSegment(c.x, c.y, c.fromX, 10, toX, 10), c.hit)
            << c.fromX << ": " << c.x << "," << c.y;
    }
    EXPECT_TRUE(CTamblePCView::PointOnSegment(5, 5, 5, 5, 5, 5)) << "a segment of no length";

    const struct {
        int x, y;
        BOOL hit;
    } pin[] = {{96, 96, TRUE}, {103, 103, TRUE}, {104, 100, FALSE}, {100, 95, FALSE}};
    for (const auto& c : pin)
        EXPECT_EQ(CTamblePCView::PointNearPin(c.x, c.y, 100, 100), c.hit) << c.x << "," << c.y;
}

// Wires from one output: one dot for every pair; a dot on the ninth page
// row or below is drawn but not filed for printing.
TEST_F(ViewObjectTest, JunctionDotsForEveryPairOfWiresFromOneOutput)
{
    CImageDC dc(600, 600);
    for (const int wires : {1, 2, 3}) {
        SCOPED_TRACE(wires);
        m_view->m_Pins = CPinList();
        m_view->m_Wires = CWireList();
        const int output = AddPin(1, 100, 100);
        for (int w = 0; w < wires; ++w) {
            const int y = 100 + 40 * w;
            AddWire(output, AddPin(0, 300, y), {{200, 100}, {200, 100}, {200, y}, {200, y}});
        }
        m_view->m_Pins.m_pins[0].m_nLinkCount = wires;
        m_view->DrawBranchDots(&dc, 0, 0, 0, 0, 1.0f);
        EXPECT_EQ(FiledDots(), wires * (wires - 1) / 2);
    }
    EXPECT_EQ(m_view->m_PageDots[0].front(), CPoint(200, 100)) << "where the wires part";

    m_view->m_Pins = CPinList();
    m_view->m_Wires = CWireList();
    const int deep = 8 * 680 + 20;
    const int output = AddPin(1, 100, deep);
    AddWire(output, AddPin(0, 300, deep), {{200, deep}, {200, deep}, {200, deep}, {200, deep}});
    AddWire(output, AddPin(0, 300, deep + 40),
            {{200, deep}, {200, deep}, {200, deep + 40}, {200, deep + 40}});
    m_view->m_Pins.m_pins[0].m_nLinkCount = 2;
    CImageDC shown(100, 100);
    shown.FillSolidRect(0, 0, 100, 100, RGB(255, 255, 255));
    m_view->DrawBranchDots(&shown, 0, 0, 150, deep - 50, 1.0f);
    EXPECT_EQ(FiledDots(), 0);
    EXPECT_EQ(shown.GetPixel(50, 50), kBlack) << "the dot is drawn";
}

// Connecting an output to a block that feeds it closes a loop; an input
// to an input is refused for another reason. The tip shows once and goes
// when the pointer leaves the connection point.
TEST_F(ViewObjectTest, ARefusedConnectionShowsItsTipOnceAndLeavingRemovesIt)
{
    OpenWindow(800, 600);
    CTamblePCView& view = *m_view;
    for (const char* name : {"B001", "B002"})
        PlaceBlock(view, BlockType::And, name, 0, 20);
    view.ConnectPins(PinIndexOf(view, "B001", "0"), PinIndexOf(view, "B002", "1"));

    CString loopText, refusedText;
    loopText.LoadString(IDS_LINK_LOOP_TIP);
    refusedText.LoadString(IDS_LINK_REFUSED_TIP);
    const struct {
        const char* from;
        const char* fromLabel;
        const char* to;
        const char* toLabel;
        const CString& tip;
    } cases[] = {{"B002", "0", "B001", "1", loopText}, {"B001", "2", "B002", "2", refusedText}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        view.m_nCurTool = 35;
        view.m_bConnecting = 1;
        view.m_nConnectFromPin = PinIndexOf(view, c.from, c.fromLabel);
        view.m_nHoverPin = view.m_Pins.m_pins[PinIndexOf(view, c.to, c.toLabel)].m_nNumber;
        for (int paint = 0; paint < 2; ++paint) {
            view.Invalidate(FALSE);
            m_backend.Paint(&view);
        }
        ASSERT_EQ(view.m_ToolTip.GetTools().size(), 1u);
        EXPECT_EQ(view.m_ToolTip.GetTools()[0].text, c.tip);
        EXPECT_EQ(view.m_bLinkTipShown, 1);

        view.m_nHoverPin = 0;
        view.Invalidate(FALSE);
        m_backend.Paint(&view);
        EXPECT_TRUE(view.m_ToolTip.GetTools().empty());
        EXPECT_EQ(view.m_bLinkTipShown, 0);
    }
}

// Not a pass/fail check: the time of one paint of a full diagram, printed
// for a person to judge (a frame at 60 Hz lasts 16 ms).
TEST_F(ViewObjectTest, PaintTimeOfAFullDiagram)
{
    OpenWindow(1200, 800);
    m_view->m_nPagesAcross = 4;
    m_view->m_nPagesDown = 2;
    m_view->m_fZoom = 0.4f;
    for (int i = 0; i < 260; ++i) {
        CItemBase* block = m_view->CreateItem(i % 2 ? BlockType::And : BlockType::Or);
        block->m_strName.Format("B%03d", i + 1);
        block->m_nX = 40 + (i % 26) * 160;
        block->m_nY = 40 + (i / 26) * 130;
        m_view->m_Items.m_items.push_back(block);
        ++m_view->m_Items.m_nCount;
    }
    // The first paint also loads the fonts and decodes the symbols once for
    // the process: it is left out of the time.
    m_view->Invalidate(FALSE);
    m_backend.Paint(m_view);
    const int paints = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < paints; ++i) {
        m_view->Invalidate(FALSE);
        m_backend.Paint(m_view);
    }
    const double ms = std::chrono::duration<double, std::milli>(
                          std::chrono::steady_clock::now() - start).count() / paints;
    std::printf("one paint of 260 blocks: %.1f ms\n", ms);
    RecordProperty("paint_ms", std::to_string(ms));
    EXPECT_GT(m_backend.GetPaintedPixels(m_view), 0);
}

// With room for a page the hovered block's caption is drawn before the
// wires, so a wire crossing it shows; in a window smaller than a page the
// caption comes last and covers the wire: there the caption looks the same
// with the wire or without it.
TEST_F(ViewObjectTest, TheHoverCaptionGoesUnderTheWiresOnlyWhenAPageFits)
{
    CItemBase* block = m_view->CreateItem(BlockType::And);
    block->m_strName = "B001";
    block->m_nX = 300;
    block->m_nY = 200;
    m_view->m_Items.m_items.push_back(block);
    m_view->m_Items.m_nCount = 1;
    m_view->m_nHoverItem = 0;
    const int source = AddPin(1, 250, 256);
    AddWire(source, AddPin(0, 400, 256), {{300, 256}, {300, 256}, {350, 256}, {350, 256}});
    m_view->m_fZoom = 1.0f;

    const auto captionPixels = [&](const CPoint& origin) {
        m_view->Invalidate(FALSE);
        m_backend.Paint(m_view);
        cairo_surface_t* surface = m_backend.GetSurface(m_view);
        cairo_surface_flush(surface);
        std::vector<uint32_t> pixels;
        for (int y = 252; y < 260; ++y) {
            const unsigned char* row = cairo_image_surface_get_data(surface)
                + size_t(origin.y + y) * size_t(cairo_image_surface_get_stride(surface));
            for (int x = 302; x < 320; ++x)
                pixels.push_back(reinterpret_cast<const uint32_t*>(row)[origin.x + x]);
        }
        return pixels;
    };
    const struct {
        int width, height;
        CPoint origin;
        bool wireShows;
    } cases[] = {{1000, 700, CPoint(0, 10), true}, {600, 400, CPoint(0, 0), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        if (m_view->GetSafeHwnd())
            m_view->MoveWindow(0, 0, c.width, c.height);
        else
            OpenWindow(c.width, c.height);
        m_view->m_Wires.m_nCount = 1;
        const std::vector<uint32_t> withWire = captionPixels(c.origin);
        m_view->m_Wires.m_nCount = 0;
        EXPECT_EQ(captionPixels(c.origin) != withWire, c.wireShows);
    }
}

}  // namespace

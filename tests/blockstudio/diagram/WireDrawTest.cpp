// What a wire looks like on screen and on paper, checked on image surfaces.
#include "diagram/CWireList.h"
#include "WireTestSupport.h"

#include "gdi/CImageDC.h"

namespace {

// Draws wires onto in-memory images and reads single pixels back, black or coloured where a run
// must pass and white where it must not. The fixture holds two pins and one routed wire, and each
// test changes its flags, bends or mapping before drawing. Draw serves the screen and Print the
// paper; the last test goes through a CWireList, which works out the pages first and then prints
// one of them.
const COLORREF kBlack = RGB(0, 0, 0);

class WireDrawing : public DiagramTest {
protected:
    void SetUp() override
    {
        DiagramTest::SetUp();
        AddPin(m_pins, MakePin(1, 100, 50, kOutput, "I001", "0"));
        AddPin(m_pins, MakePin(2, 300, 80, kInput, "Q001", "1"));
        // Four stored points give only three visible runs, because each bend is stored twice and
        // the segment between equal points has length 0.
        m_wire = MakeWire(1, 2, {{200, 50}, {200, 50}, {200, 80}, {200, 80}});
    }

    CPinList m_pins;
    CWire m_wire;
};

TEST_F(WireDrawing, ARoutedWireShowsThreeRunsRightDownRight)
{
    CImageDC dc(400, 200);
    m_wire.Draw(&dc, 0, 0, m_pins, 0, 0, 1.0f, m_view);
    EXPECT_EQ(dc.GetPixel(150, 50), kBlack);   // right
    EXPECT_EQ(dc.GetPixel(200, 65), kBlack);   // down
    EXPECT_EQ(dc.GetPixel(250, 80), kBlack);   // right
    EXPECT_TRUE(IsWhite(dc, 150, 65));
    EXPECT_TRUE(IsWhite(dc, 250, 50));
    EXPECT_TRUE(IsWhite(dc, 150, 80));
}

TEST_F(WireDrawing, TheMappingAppliesZoomScrollAndOrigin)
{
    CImageDC dc(400, 200);
    // The offset is origin minus scroll, 30 - 10 = 20 and 20 - 5 = 15, so (150, 50) lands on (95,
    // 40).
    m_wire.Draw(&dc, 30, 20, m_pins, 10, 5, 0.5f, m_view);   // x / 2 + 20, y / 2 + 15
    EXPECT_EQ(dc.GetPixel(95, 40), kBlack);
    EXPECT_EQ(dc.GetPixel(120, 47), kBlack);
    EXPECT_TRUE(IsWhite(dc, 150, 50));
}

TEST_F(WireDrawing, TheColourFollowsTheSignal)
{
    struct Case {
        int signal, simShow, monitorShow;
        COLORREF colour;
    };
    const Case cases[] = {
        {0, 1, 0, kBlack},
        {1, 1, 0, RGB(0, 250, 0)},
        {1, 0, 1, RGB(255, 0, 0)},
        {1, 0, 0, RGB(255, 0, 0)},
    };
    for (const Case& c : cases) {
        m_wire.m_bSignal = c.signal;
        m_wire.m_bSimShow = c.simShow;
        m_wire.m_bMonitorShow = c.monitorShow;
        // A fresh surface for each case keeps the previous colour from being read again.
        CImageDC dc(400, 200);
        m_wire.Draw(&dc, 0, 0, m_pins, 0, 0, 1.0f, m_view);
        EXPECT_EQ(dc.GetPixel(150, 50), c.colour) << c.signal << c.simShow << c.monitorShow;
    }
}

TEST_F(WireDrawing, SelectionMarksTheEndsBlueAndTheBendsRed)
{
    m_wire.m_bSelected = 1;
    CImageDC dc(400, 200);
    m_wire.Draw(&dc, 0, 0, m_pins, 0, 0, 1.0f, m_view);
    // Inside the 8 x 8 squares, off the line and the outline.
    EXPECT_EQ(dc.GetPixel(98, 52), RGB(0, 0, 255));
    // Each probe lies two units off its corner on both axes, on the side where no run passes.
    EXPECT_EQ(dc.GetPixel(302, 78), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(202, 52), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(198, 78), RGB(255, 0, 0));
}

TEST_F(WireDrawing, AnUnroutedWireIsInvisibleOnScreenAndPrintsWithDefaultBends)
{
    m_wire.m_points.clear();
    CImageDC screen(400, 200);
    m_wire.Draw(&screen, 0, 0, m_pins, 0, 0, 1.0f, m_view);
    for (const CPoint& p : {CPoint(150, 50), CPoint(200, 65), CPoint(250, 80), CPoint(200, 65)})
        EXPECT_TRUE(IsWhite(screen, p.x, p.y));
    EXPECT_TRUE(m_wire.m_points.empty());
    // A wire that shows nothing can still be clicked: (200, 65) is the middle of the straight line
    // between the pins.
    EXPECT_TRUE(m_wire.HitTest(200, 65, m_pins));

    // Page 1 starts at the sheet's corner, so the printed pixels need no shift.
    m_wire.m_nPrintPage = 1;
    CImageDC paper(400, 200);
    m_wire.Print(&paper, 0, 0, m_pins, 0, 0, 1.0f, m_view);
    // Printing stores the bends in the wire, with the vertical run at x 200, halfway between the
    // pins.
    ASSERT_EQ(m_wire.m_points.size(), 4u);   // kept
    EXPECT_EQ(paper.GetPixel(150, 50), kBlack);
    EXPECT_EQ(paper.GetPixel(200, 65), kBlack);
    EXPECT_EQ(paper.GetPixel(250, 80), kBlack);
}

TEST_F(WireDrawing, APrintedPageIsDrawnFromItsOwnCorner)
{
    // With two page rows page 4 is row 1 of column 1: one page height down
    // and one page width across.
    m_view.m_nPagesDown = 2;
    m_view.m_nPagesAcross = 2;
    CPinList pins;
    AddPin(pins, MakePin(1, 1200, 800, kOutput));
    AddPin(pins, MakePin(2, 1400, 850, kInput));
    CWireList wires;
    wires.m_wires.push_back(MakeWire(1, 2, {{1300, 800}, {1300, 800}, {1300, 850}, {1300, 850}}));
    wires.m_nCount = 1;
    wires.CalcPrintPages(pins, m_view);
    // Pages count down each column first: 1 column x 2 rows + row 1 + 1 = 4.
    EXPECT_EQ(wires.m_wires[0].m_nSourcePage, 4);

    CImageDC dc(400, 300);
    wires.PrintAll(&dc, 4, 0, 0, pins, 0, 0, 1.0f, m_view);
    // The page corner is (1090, 680), so 1250 - 1090 = 160 and 800 - 680 = 120.
    EXPECT_EQ(dc.GetPixel(160, 120), kBlack);   // (1250, 800) on page 4
    EXPECT_EQ(dc.GetPixel(210, 145), kBlack);   // the vertical run at x 1300
    EXPECT_EQ(dc.GetPixel(260, 170), kBlack);

    // On screen the printing flag shifts it the same way.
    CWire& wire = wires.m_wires[0];
    wire.m_bPrinting = 1;
    CImageDC screen(400, 300);
    wire.Draw(&screen, 0, 0, pins, 0, 0, 1.0f, m_view);
    EXPECT_EQ(screen.GetPixel(160, 120), kBlack);
}

}  // namespace

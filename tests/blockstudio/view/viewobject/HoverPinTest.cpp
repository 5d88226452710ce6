// The connection point under the pointer while connecting: a blue square
// around it on the sheet, and nothing at all for a number no point has.
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "blockstudio/support/PlacedBlocks.h"

#include "gdi/CImageDC.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlue = RGB(0, 0, 255);

class HoverPinTest : public ProgramFileFixture {
protected:
    void SetUp() override
    {
        ProgramFileFixture::SetUp();
        ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_POPUP, CRect(0, 0, kWidth, kHeight), nullptr, 0));
        m_view->OnInitialUpdate();
        // The zoom is pinned because the test adds these margins by hand: (1200 - 1090) / 2 = 55
        // and (800 - 680) / 2 = 60.
        m_view->m_fZoom = 1.0f;   // one page (1090 by 680) centred: 55 across, 60 down
        PlaceBlock(*m_view, BlockType::And, "B001", 300, 200);
    }

    void TearDown() override
    {
        m_view->DestroyWindow();   // the view goes with its window
        ProgramFileFixture::TearDown();
    }

    // Each comparison adds 0 or 1, so the result is the number of pixels matching exactly.
    int CountOf(const CImageDC& dc, COLORREF colour) const
    {
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                count += dc.GetPixel(x, y) == colour;
        return count;
    }

    // The margins in the test follow from this size; changing it means reworking 55 and 60.
    static const int kWidth = 1200;
    static const int kHeight = 800;
    CTamblePCView* m_view = new CTamblePCView;
};

TEST_F(HoverPinTest, TheHoveredPointGetsABlueSquareAndAnUnknownNumberDrawsNothing)
{
    const CPin& output = m_view->m_Pins.m_pins.front();
    ASSERT_EQ(output.m_nDirection, 1);
    // From sheet to window coordinates at zoom 1: a point at sheet (300, 200) is expected at (355,
    // 260).
    const CPoint centre(55 + output.m_nX, 60 + output.m_nY);

    CImageDC shown(kWidth, kHeight);
    shown.FillSolidRect(0, 0, kWidth, kHeight, kWhite);
    // The hollow brush keeps a drawn rectangle from filling its inside.
    shown.SelectStockObject(NULL_BRUSH);
    m_view->DrawHoverPin(&shown, output.m_nNumber, 0, 0, 1.0f);
    // One pixel on each side is probed. The outline spans 16 pixels, centre - 8 to centre + 7,
    // since a rectangle's right and bottom bounds are exclusive.
    for (const CPoint edge : {CPoint(centre.x - 8, centre.y), CPoint(centre.x + 7, centre.y),
                              CPoint(centre.x, centre.y - 8), CPoint(centre.x, centre.y + 7)})
        EXPECT_EQ(shown.GetPixel(edge.x, edge.y), kBlue) << edge.x << "," << edge.y;
    EXPECT_NE(shown.GetPixel(centre.x - 3, centre.y - 3), kBlue) << "only the outline";

    CImageDC nothing(kWidth, kHeight);
    nothing.FillSolidRect(0, 0, kWidth, kHeight, kWhite);
    // One above the highest number in use cannot belong to a point.
    m_view->DrawHoverPin(&nothing, m_view->m_Pins.GetMaxPinNumber() + 1, 0, 0, 1.0f);
    // All 960000 pixels must still be white, so a stray mark of another colour anywhere fails.
    EXPECT_EQ(CountOf(nothing, kWhite), kWidth * kHeight);
}

}  // namespace

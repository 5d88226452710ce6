// Where the front panel's parts lie on the canvas for the relay model, the
// run state and the screen.
#include "panel/CPanelLayout.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

const CSize kCanvas1024(1020, 612);
const CSize kCanvas800(795, 445);

// One layout of each setting, kept for the test's length.
const CPanelLayout& Laid(CSize canvas, int screenWidth, int modelCode, bool running)
{
    // A deque leaves its elements in place when one is appended, so references handed out by
    // earlier calls stay valid. A test holds two at once, such as editing and running, and a
    // vector could move them.
    static std::deque<CPanelLayout> layouts;
    layouts.emplace_back().Layout({canvas, screenWidth, modelCode, running});
    return layouts.back();
}

bool IsNull(const CRect& rect)
{
    // A part that the model or the run state lacks is expected to equal a default-built rectangle,
    // so equality with one stands for absence.
    return rect == CRect();
}

TEST(PanelLayout, SmallUnitEditingAndRunning)
{
    const CPanelLayout& editing = Laid(kCanvas1024, 1024, 0, false);
    // These are the values centring gives, rounded down: (1020 - 263) / 2 = 378 and (612 - 377) /
    // 2 = 117. In the running state below, x is 67 less.
    EXPECT_EQ(editing.m_ptPicture, CPoint(378, 117));
    EXPECT_EQ(editing.m_sizePicture, CSize(263, 377));
    ASSERT_EQ(editing.m_dqLcdCellRect.size(), 112u);
    EXPECT_EQ(editing.m_dqLcdCellRect[0], CRect(395, 264, 405, 285));
    // With 16 cells to a row, index 17 is 1 * 16 + 1. The step is 8 across and 21 down, while cell
    // 0 is 10 wide, so neighbours overlap by 2.
    EXPECT_EQ(editing.m_dqLcdCellRect[17].TopLeft(), CPoint(403, 285));   // row 1, column 1
    EXPECT_TRUE(editing.m_dqMainInputRect.empty());
    EXPECT_TRUE(editing.m_dqExpOutputRect.empty());

    const CPanelLayout& running = Laid(kCanvas1024, 1024, 0, true);
    EXPECT_EQ(running.m_ptPicture, CPoint(311, 117));
    ASSERT_EQ(running.m_dqMainInputRect.size(), 6u);
    EXPECT_EQ(running.m_dqMainInputRect[0], CRect(399, 129, 412, 158));
    // The inputs are 18 apart: 399 + 5 * 18 = 489.
    EXPECT_EQ(running.m_dqMainInputRect[5].TopLeft(), CPoint(489, 129));
    ASSERT_EQ(running.m_dqMainOutputRect.size(), 4u);
    EXPECT_EQ(running.m_dqMainOutputRect[0].TopLeft(), CPoint(360, 469));
    EXPECT_EQ(running.m_dqExpInputRect.size(), 12u);
    EXPECT_EQ(running.m_arcAnalogCell[1][3], CRect(311 + 340, 117 + 182, 311 + 350, 117 + 192));
    EXPECT_TRUE(IsNull(running.m_arcAnalogCell[2][0]));   // two channels only
}

TEST(PanelLayout, SmallScreenLiftsThePictureAndTheExpansion)
{
    // Centring would put y at (445 - 377) / 2 = 34; the picture lies 32 higher.
    EXPECT_EQ(Laid(kCanvas800, 800, 0, true).m_ptPicture, CPoint(198, 2));
    const CPanelLayout& large = Laid(kCanvas800, 800, 0x10, true);
    EXPECT_EQ(large.m_ptPicture, CPoint(172, 7));
    EXPECT_EQ(large.m_ptExpansion, CPoint(26, 384));
    EXPECT_EQ(large.m_dqExpOutputRect[11].TopLeft(), CPoint(26 + 580, 384 + 17));
}

TEST(PanelLayout, InputTerminalsByModelBits)
{
    struct Case {
        int code;
        size_t inputs;
        int firstX;   // relative to the picture
    };
    const Case cases[] = {
        {0x00, 6, 88}, {0x08, 6, 124}, {0x48, 8, 88}, {0x14, 8, 107}, {0x18, 12, 107},
    };
    for (const Case& c : cases) {
        const CPanelLayout& layout = Laid(kCanvas1024, 1024, c.code, true);
        ASSERT_EQ(layout.m_dqMainInputRect.size(), c.inputs) << c.code;
        EXPECT_EQ(layout.m_dqMainInputRect[0].left - layout.m_ptPicture.x, c.firstX) << c.code;
        // Bit 0x08 takes the analog buttons away: codes 0x00 and 0x14 keep them, 0x08, 0x48 and
        // 0x18 do not.
        const bool analog = !(c.code & 0x08);
        EXPECT_EQ(!IsNull(layout.m_arcAnalogButton[0][0]), analog) << c.code;
    }
}

TEST(PanelLayout, KeysByRegionAndVariant)
{
    const CPanelLayout& editing = Laid(kCanvas1024, 1024, 0, false);
    const CPoint p = editing.m_ptPicture;
    EXPECT_EQ(editing.KeyAt(p.x + 200, p.y + 155), 4);   // inside the diamond of key 4
    // Key numbers start at 0, so a point on no key has to give -1.
    EXPECT_EQ(editing.KeyAt(p.x + 160, p.y + 140), 0);
    EXPECT_EQ(editing.KeyAt(p.x + 5, p.y + 5), -1);
    EXPECT_EQ(editing.m_aptPanelKeyImage[7], p + CPoint(209, 159));

    const CPanelLayout& separate = Laid(kCanvas1024, 1024, 0x02, true);
    const CPoint q = separate.m_ptPicture;
    EXPECT_EQ(separate.KeyAt(q.x + 62, q.y + 195), 5);
    // The negative x places the screen cells to the left of the picture's own edge.
    EXPECT_EQ(separate.m_dqLcdCellRect[0].TopLeft(), q + CPoint(-119, 139));
}

} // namespace

// Where the relay's parts lie on the ladder view, by model, run state and
// screen, and the numeric pad's points on their own keys.
#include "RelayPanelFixture.h"

namespace {

class RelayPanelLayout : public RelayPanelFixture {};

TEST_F(RelayPanelLayout, PartsByModelAndRunState)
{
    const CRect none;
    const struct {
        int model;
        bool running;
        CPoint origin;
        CRect lcdCell0;
        CPoint key4;
        CRect firstInput;
        CRect firstOutput;
    } cases[] = {
        {8, true, {301, 161}, {319, 317, 329, 338}, {502, 327}, {425, 173, 438, 202}, {350, 513, 369, 532}},
        {8, false, {368, 161}, {386, 308, 396, 329}, {564, 319}, none, none},
        {16, true, {275, 150}, {293, 306, 303, 327}, {476, 316}, {382, 162, 395, 190}, {307, 502, 326, 521}},
        {2, true, {301, 161}, {183, 300, 193, 321}, {363, 307}, {389, 173, 402, 202}, {350, 513, 369, 532}},
    };
    for (const auto& c : cases) {
        LayOut(c.model, c.running);
        EXPECT_EQ(m_panel->Layout().m_ptPicture, c.origin) << c.model;
        EXPECT_EQ(CRect(m_view->m_LcdCellRects.at(0)), c.lcdCell0) << c.model;
        EXPECT_EQ(m_view->m_LcdCellRects.size(), 7u * 16u);
        EXPECT_EQ(KeyPoint(4), c.key4) << c.model;
        EXPECT_EQ(m_view->m_InputRects.empty() ? none : CRect(m_view->m_InputRects[0]), c.firstInput) << c.model;
        EXPECT_EQ(m_view->m_OutputRects.empty() ? none : CRect(m_view->m_OutputRects[0]), c.firstOutput) << c.model;
    }
}

TEST_F(RelayPanelLayout, SmallScreenLiftsTheRunningPictureAndAnalogDigitsFollow)
{
    m_backend.SetScreenSize(800, 600);
    LayOut(16, true);
    EXPECT_EQ(m_panel->Layout().m_ptPicture.y, 135);
    LayOut(8, true);
    EXPECT_EQ(m_panel->Layout().m_ptPicture.y, 129);
    m_backend.SetScreenSize(1024, 768);
    LayOut(16, true);
    EXPECT_EQ(CRect(m_view->m_arcAnalogDigits[0]), CRect(771, 216, 781, 226));
    // Idle, nothing but the keys and the LCD can be clicked.
    LayOut(16, false);
    EXPECT_TRUE(m_view->m_InputRects.empty());
    EXPECT_EQ(CRect(m_view->m_arcAnalogSpin[0]), CRect());
}

// Keys are tested in order 0 to 7; each key's point must land on the key
// itself in every layout, or the numeric pad presses the wrong key.
TEST_F(RelayPanelLayout, EveryKeyPointHitsItsOwnKey)
{
    for (int model : {0, 2})
        for (bool running : {false, true}) {
            LayOut(model, running);
            for (int key = 0; key < 8; ++key)
                EXPECT_EQ(m_panel->PanelKeyHitTest(KeyPoint(key).x, KeyPoint(key).y), key)
                    << "model " << model << " running " << running << " key " << key;
        }
    EXPECT_EQ(m_panel->PanelKeyHitTest(0, 0), -1);
}

TEST_F(RelayPanelLayout, ExpansionInputsCountOnlyAsFarAsTheFittedModules)
{
    LayOut(0, true);
    const std::deque<RECT>& inputs = m_view->m_ExpInputRects;
    const CPoint fifth = Centre(inputs.at(4));
    for (auto [modules, hit] : {std::pair{0, -1}, {1, -1}, {2, 4}, {3, 4}, {4, -1}}) {
        m_view->m_nExpansionModules = modules;
        EXPECT_EQ(m_panel->PanelTerminalHitTest(inputs, fifth.x, fifth.y, 1), hit) << modules;
    }
    EXPECT_EQ(m_panel->PanelTerminalHitTest(m_view->m_InputRects, fifth.x, fifth.y, 0), -1);
}

} // namespace

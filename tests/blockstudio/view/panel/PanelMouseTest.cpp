// The mouse on the emulated relay, through the view's own mouse messages at
// points of the panel's layout: the Z keys, the input terminals, the analog
// buttons, a release over a key and the right button's cursor mode.
#include "blockstudio/support/NewProgramFixture.h"
#include "view/panel/CBlockRelayPanel.h"
#include "blockstudio/support/PanelKeyPoint.h"
#include "blockstudio/support/PlacedBlocks.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAinput.h"
#include "diagram/PanelSetupSettings.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/simulation/RelayRegisters.h"

#include <cmath>

namespace {

// The Windows virtual key code of Ctrl (VK_CONTROL), handed to OnKeyDown and OnKeyUp as the
// message would carry it.
const UINT kCtrlKey = 17;

// Tests click at points taken from the panel's own layout. Here Panel() is the display state,
// m_Panel, while m_view->Panel() is the panel object that owns it.
class PanelMouse : public NewProgramFixture {
protected:
    void SetUp() override
    {
        NewProgramFixture::SetUp();
        ASSERT_NE(m_view, nullptr);
        // The size and key pad mode are set before Show, whose LayoutPanel call is what builds the
        // rectangles the tests aim at.
        m_view->Panel().m_nPanelCx = 1020;
        m_view->Panel().m_nPanelCy = 612;
        m_view->m_bKeyPadMode = 1;
        Show(0x00, false);
    }

    // The model and the simulation flag must be in place before the layout is built. Points taken
    // from an earlier layout may no longer fit, so tests fetch theirs after this call.
    void Show(int modelCode, bool simulating)
    {
        m_view->GetDocument()->m_nModuleCode = modelCode;
        m_view->m_bSimulating = simulating;
        m_view->Panel().LayoutPanel();
    }

    CPoint KeyPoint(int key) const { return PanelKeyPoint(*m_view, key); }
    // A point in the corner, off the keys, used to let a button go without releasing over a key.
    CPoint Nowhere() const { return CPoint(2, 2); }

    void Press(CPoint point) { m_backend.PressMouse(m_view, point); }
    void Release(CPoint point) { m_backend.ReleaseMouse(m_view, point); }
    void Click(CPoint point)
    {
        Press(point);
        Release(point);
    }
    // Button 0 changes the step size, 1 steps the value down and 2 steps it up.
    void ClickAnalog(int channel, int button)
    {
        Click(m_view->Panel().m_PanelLayout.m_arcAnalogButton[channel][button].CenterPoint());
    }

    CPanelState& Panel() { return m_view->Panel().m_Panel; }
};

TEST_F(PanelMouse, KeysActAsZInputsOnTheStatusDisplay)
{
    m_view->m_nPanelSetup[SETUP_KEYS_AS_INPUTS] = 1;
    for (const char* name : {"Z01", "Z02", "Z03", "Z04"})
        PlaceBlock(*m_view, BlockType::ZInput, name, 100, 100);
    CItemBase& z1 = *m_view->m_Items.FindByName("Z01");
    // Starts as evaluated so that the press can be seen to clear the flag.
    z1.m_bEvaluated = 1;

    Press(KeyPoint(4));
    EXPECT_EQ(m_view->m_anZState[0], 1);
    EXPECT_EQ(z1.m_nValue, 1);
    EXPECT_EQ(z1.m_nPrevValue, 0);
    EXPECT_EQ(z1.m_bEvaluated, 0) << "the next scan takes it as changed";
    EXPECT_EQ(Panel().KeyShownPressed(), 1);
    // Let go over the same key, the input falls back to 0 and the previous value becomes 1, so the
    // scan sees a falling edge as well.
    Release(KeyPoint(4));
    EXPECT_EQ(m_view->m_anZState[0], 0);
    EXPECT_EQ(z1.m_nValue, 0);
    EXPECT_EQ(z1.m_nPrevValue, 1);

    // Released elsewhere the key stays on; its next press turns it off.
    Press(KeyPoint(4));
    Release(Nowhere());
    EXPECT_EQ(z1.m_nValue, 1);
    Press(KeyPoint(4));
    EXPECT_EQ(z1.m_nValue, 0);
    Release(Nowhere());

    // Ctrl holds every key that goes on until it is let go.
    m_view->OnKeyDown(kCtrlKey, 1, 0);
    ASSERT_EQ(m_view->m_bCtrlHeld, 1);
    // Both clicks release over their key, which without Ctrl would turn the inputs off again. Key
    // 4 drives Z01 and key 6 drives Z02.
    Click(KeyPoint(4));
    Click(KeyPoint(6));
    EXPECT_EQ(m_view->m_Items.FindByName("Z01")->m_nValue, 1);
    EXPECT_EQ(m_view->m_Items.FindByName("Z02")->m_nValue, 1);
    m_view->OnKeyUp(kCtrlKey, 1, 0);
    EXPECT_EQ(m_view->m_Items.FindByName("Z01")->m_nValue, 0);
    EXPECT_EQ(m_view->m_Items.FindByName("Z02")->m_nValue, 0);

    // A block the scan is evaluating keeps its value; the key's state turns.
    CItemBase& z3 = *m_view->m_Items.FindByName("Z03");
    z3.m_bEvaluating = 1;
    // Key 5 belongs to Z03, hence index 2 in the state array.
    Press(KeyPoint(5));
    EXPECT_EQ(m_view->m_anZState[2], 1);
    EXPECT_EQ(z3.m_nValue, 0);
}

TEST_F(PanelMouse, KeysAreNoInputsWithoutTheOptionOrInAMenu)
{
    PlaceBlock(*m_view, BlockType::ZInput, "Z01", 100, 100);
    // The option has not been set yet, so the press leaves Z01 alone. The release off the key ends
    // this press before the second half begins.
    Press(KeyPoint(4));
    EXPECT_EQ(m_view->m_anZState[0], 0);
    Release(Nowhere());
    m_view->m_nPanelSetup[SETUP_KEYS_AS_INPUTS] = 1;
    // Display mode 2 is the menu; with the option now on, the mode alone must keep the key from
    // acting as an input.
    Panel().DisplayMode() = 2;
    Press(KeyPoint(4));
    EXPECT_EQ(m_view->m_anZState[0], 0);
}

TEST_F(PanelMouse, EightInputUnitsWireTerminalSixToI09)
{
    Show(72, true);
    PlaceBlock(*m_view, BlockType::Input, "I09", 100, 100);
    PlaceBlock(*m_view, BlockType::Input, "I01", 100, 200);
    const auto& terminals = m_view->Panel().m_PanelLayout.m_dqMainInputRect;
    ASSERT_GT(terminals.size(), 6u);
    // Terminals 0 to 5 would suggest index 6 for the next one, but on this model it is wired to
    // I09, index 8. Checking that index 6 stays 0 catches a plain one-to-one mapping.
    Click(terminals[6].CenterPoint());
    EXPECT_EQ(m_view->m_anInputState[8], 1);
    EXPECT_EQ(m_view->m_anInputState[6], 0);
    EXPECT_EQ(m_view->m_Items.FindByName("I09")->m_nValue, 1);
    // Each click toggles the terminal: the first sets I01 to 1, the second returns it to 0 and
    // leaves 1 as the previous value.
    Click(terminals[0].CenterPoint());
    Click(terminals[0].CenterPoint());
    EXPECT_EQ(m_view->m_anInputState[0], 0);
    EXPECT_EQ(m_view->m_Items.FindByName("I01")->m_nValue, 0);
    EXPECT_EQ(m_view->m_Items.FindByName("I01")->m_nPrevValue, 1);
}

TEST_F(PanelMouse, AnalogButtonsStepTheValueAndItsInput)
{
    Show(0x00, true);
    PlaceBlock(*m_view, BlockType::Input, "I09", 100, 100);
    auto& analog = dynamic_cast<CAinput&>(PlaceBlock(*m_view, BlockType::AnalogInput, "Ai01", 100, 200));
    // A reference into the view's array, so assigning v sets the analog value without a click and
    // without the work a click does, such as switching I09.
    float& v = m_view->m_fAnalogIn[0];
    // Rounds instead of truncating because values such as 9.98 have no exact float form and could
    // come out one hundredth low.
    const auto hundredths = [&v] { return int(std::lround(v * 100.0)); };

    // Units: ten presses up from 0.00 stop at 9.00.
    for (int k = 0; k < 10; ++k)
        ClickAnalog(0, 2);
    EXPECT_EQ(hundredths(), 900);
    EXPECT_EQ(m_view->m_anInputState[8], 0);

    // Hundredths: 9.98, 9.99, 10.00 and no further.
    ClickAnalog(0, 0);
    ClickAnalog(0, 0);
    ASSERT_EQ(Panel().AnalogStepMode(0), 3);
    v = 9.98f;
    std::vector<int> steps;
    for (int k = 0; k < 3; ++k) {
        ClickAnalog(0, 2);
        steps.push_back(hundredths());
    }
    EXPECT_EQ(steps, (std::vector<int>{999, 1000, 1000}));
    // The raw count register follows the value at 409.6 counts per unit, so 10.00 is about 4096.
    // The expected count is computed from v itself, which keeps float rounding out of the
    // comparison.
    EXPECT_EQ(m_view->m_nDeviceData[RelayRegisters::kAnalogRawCounts], int(v * 409.6));
    EXPECT_FLOAT_EQ(analog.m_fValue, v);
    EXPECT_TRUE(m_view->GetDocument()->IsModified());

    // The step ring turns back to units; tenths switch I09 at 9.80 and below 5.00.
    ClickAnalog(0, 0);
    EXPECT_EQ(Panel().AnalogStepMode(0), 0);
    ClickAnalog(0, 0);
    v = 9.70f;
    // Cleared by hand so that the step from 9.70 to 9.80 is what turns I09 on, whatever the clicks
    // near 10.00 left behind.
    m_view->m_anInputState[8] = 0;
    ClickAnalog(0, 2);
    EXPECT_EQ(hundredths(), 980);
    EXPECT_EQ(m_view->m_anInputState[8], 1);
    EXPECT_EQ(m_view->m_Items.FindByName("I09")->m_nValue, 1);
    // Between the two thresholds I09 keeps its state: it was still off at 9.00 on the way up, and
    // it is still on at exactly 5.00 on the way down. Only 4.90 turns it off.
    v = 5.10f;
    ClickAnalog(0, 1);
    EXPECT_EQ(hundredths(), 500);
    EXPECT_EQ(m_view->m_anInputState[8], 1);
    ClickAnalog(0, 1);
    EXPECT_EQ(hundredths(), 490);
    EXPECT_EQ(m_view->m_anInputState[8], 0);
    EXPECT_EQ(m_view->m_Items.FindByName("I09")->m_nValue, 0);

    // Down in hundredths stops at 0.01, in tenths it reaches 0.00.
    v = 0.02f;
    ClickAnalog(0, 0);
    ClickAnalog(0, 1);
    ClickAnalog(0, 1);
    EXPECT_EQ(hundredths(), 1);
    // Two clicks pass through units back to tenths, where 0.10 less one step gives 0.00.
    ClickAnalog(0, 0);
    ClickAnalog(0, 0);
    v = 0.1f;
    ClickAnalog(0, 1);
    EXPECT_EQ(hundredths(), 0);
}

TEST_F(PanelMouse, ReleaseOverTheUnusedKeyOnlyRepaints)
{
    Panel().DisplayMode() = 2;
    m_view->Panel().OpenMainMenu();
    // The cursor is put at the start of the third line, so a key that moved it or chose a menu
    // entry would show in the checks below.
    Panel().LcdCursor() = 32;
    Click(KeyPoint(0));
    EXPECT_EQ(Panel().DisplayMode(), 2);
    EXPECT_EQ(Panel().LcdCursor(), 32);
    EXPECT_EQ(Panel().KeyShownPressed(), 0);
}

TEST_F(PanelMouse, ReleaseWhileTheNoticeShowsOnlyRebuildsTheMenu)
{
    m_view->m_nProgramPassword = 0x1234;
    m_view->Panel().OpenMainMenu();
    m_view->Panel().ShowPasswordNotice(144, 0);
    ASSERT_TRUE(m_view->HasTimer(CTamblePCView::TIMER_PANEL_NOTICE));
    // The release is used up by closing the notice: it stops the timer and draws the menu again,
    // and the key's own action is not carried out, so display mode 2 remains.
    Click(KeyPoint(2));   // Escape, which would leave the menu
    EXPECT_EQ(m_view->Panel().m_bPanelNoticeShown, 0);
    EXPECT_FALSE(m_view->HasTimer(CTamblePCView::TIMER_PANEL_NOTICE));
    EXPECT_EQ(Panel().DisplayMode(), 2);
    EXPECT_EQ(Panel().LcdCell(1), CharToGlyph('P')) << "the menu's first line again";
    EXPECT_EQ(Panel().LcdCell(11), LcdGlyph::Blank);
}

TEST_F(PanelMouse, RightButtonTogglesTheCursorModeInFourSituations)
{
    struct Case {
        const char* situation;
        int display, menu, edit, hmi, cursor, cell63, zOption;
        bool toggles;
    };
    const int blank = LcdGlyph::Blank;
    // Rows are paired to single out a condition: the two with the HMI shown differ only in the Z
    // key option, and the data register rows only in the edit state. With 297 in the last cell,
    // 63, the cursor need not be at 0, but an edit in progress still blocks the toggle.
    const Case cases[] = {
        {"status display, HMI display off", 1, 0, -1, 0, 0, blank, 0, true},
        {"status display, HMI shown, Z keys", 1, 0, -1, 1, 0, blank, 1, true},
        {"status display, HMI shown", 1, 0, -1, 1, 0, blank, 0, false},
        {"parameters, cursor 0, blank page mark", 2, 2, 0, 0, 0, blank, 0, true},
        {"parameters, cursor 5, blank page mark", 2, 2, 2, 0, 5, blank, 0, false},
        {"data registers, browsing", 2, 4, 0, 0, 20, blank, 0, true},
        {"data registers, register chosen", 2, 4, 1, 0, 20, blank, 0, false},
        {"two-page block, page 2", 2, 2, 0, 0, 7, 297, 0, true},
        {"two-page block, editing", 2, 2, 10, 0, 7, 297, 0, false},
        {"clock page", 2, 9, 0, 0, 64, blank, 0, false},
    };
    for (const Case& c : cases) {
        Panel().DisplayMode() = c.display;
        Panel().MenuState() = c.menu;
        m_view->Panel().m_nPanelEditState = c.edit;
        Panel().HmiDisplay() = c.hmi;
        Panel().LcdCursor() = c.cursor;
        Panel().LcdCell(63) = c.cell63;
        m_view->m_nPanelSetup[SETUP_KEYS_AS_INPUTS] = c.zOption;
        // Every row sets all the state it depends on and starts with the mode off, so a nonzero
        // mode after the click means that this row toggled it.
        m_view->Panel().m_bPanelCursorMode = 0;
        // Clicked away from the keys, so the outcome depends on the panel's state and not on what
        // lies under the mouse.
        m_backend.RightClick(m_view, Nowhere());
        EXPECT_EQ(m_view->Panel().m_bPanelCursorMode != 0, c.toggles) << c.situation;
    }
}

} // namespace

// The analog channels tool: channel volts with the hysteresis of their
// digital inputs, the presets, the raw counts, and command 2022.
#include "SimToolsFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAinput.h"
#include "fbd_sim_tool_ids.h"

#include <cstdlib>

namespace {

// Starts each test with the tool window already open on a model whose flags are 0x10, so a test's
// first toggle hides the window instead of showing it.
class SimAnalogTool : public SimToolsFixture {
protected:
    void SetUp() override
    {
        SimToolsFixture::SetUp();
        // The flags have to be set before the toggle: flag 8 makes the command refuse, and with
        // flags 0x00 the window opens with two channels only.
        SetFlags(0x10);
        m_view->OnToggleSimAnalogTool();
        ASSERT_TRUE(Tool().GetSafeHwnd());
    }

    CSimAnalogToolDlg& Tool() { return *m_view->m_pSimAnalogTool; }
    CLampButton& Lamp(int id) { return *dynamic_cast<CLampButton*>(Tool().GetDlgItem(id)); }
};

TEST_F(SimAnalogTool, ChannelInputSwitchesOnAt980AndOffBelow500)
{
    CItemBase& input = Add(BlockType::Input, "I09");
    struct Step {
        const char* volts;
        int on;
    };
    // The order matters, because each value is judged against the state the last one left: 9.79 is
    // still off, 9.80 switches on, 5.00 lies between the thresholds and holds 1, and 4.99 switches
    // off.
    for (const Step& s : {Step{"9.79", 0}, Step{"9.80", 1}, Step{"5.00", 1}, Step{"4.99", 0}}) {
        Type(Tool(), IDC_SIMTOOL_EDIT_FIRST, s.volts);
        EXPECT_EQ(m_view->m_anInputState[8], s.on) << s.volts;
        EXPECT_EQ(input.m_nValue, s.on) << s.volts;
        EXPECT_EQ(Lamp(IDC_SIMTOOL_LAMP_FIRST).IsOn(), s.on) << s.volts;
        EXPECT_EQ(Lamp(IDC_SIMTOOL_LAMP_FIRST + 1).IsOn(), !s.on) << s.volts;
    }
}

TEST_F(SimAnalogTool, PresetsCrossBothThresholdsExactly)
{
    Add(BlockType::Input, "I0A");
    // Presets 2 and 3 act on channel 1, whose input is I0A at state index 9. Slider and spin
    // button count hundredths of a volt, so 9.80 stands at 980.
    CHeadlessBackend::ClickButton(&Tool(), IDC_SIMTOOL_PRESET_FIRST + 2);
    EXPECT_EQ(Text(Tool(), IDC_SIMTOOL_EDIT_FIRST + 1), "9.80");
    EXPECT_EQ(Position(Tool(), IDC_SIMTOOL_SLIDER_FIRST + 1), 980);
    EXPECT_EQ(Position(Tool(), IDC_SIMTOOL_SPIN_FIRST + 1), 980);
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[1], 9.8f);
    EXPECT_EQ(m_view->m_Items.FindByName("I0A")->m_nValue, 1);
    CHeadlessBackend::ClickButton(&Tool(), IDC_SIMTOOL_PRESET_FIRST + 3);
    EXPECT_EQ(Text(Tool(), IDC_SIMTOOL_EDIT_FIRST + 1), "4.99");
    EXPECT_EQ(m_view->m_anInputState[9], 0);
    EXPECT_EQ(m_view->m_Items.FindByName("I0A")->m_nValue, 0);
}

// Channel 2 feeds Ai03 and register 234. The counts tell rounding from truncation: 4.99 * 409.6 =
// 2043.904 gives 2044 and 9.99 * 409.6 = 4091.904 gives 4092, where cutting would give 2043 and
// 4091.
TEST_F(SimAnalogTool, RawCountIsVoltsTimes409Point6Rounded)
{
    CAinput& analog = Add<CAinput>(BlockType::AnalogInput, "Ai03");
    struct Case {
        const char* volts;
        int count;
    };
    for (const Case& c : {Case{"0.00", 0}, Case{"2.50", 1024}, Case{"4.99", 2044}, Case{"9.99", 4092}}) {
        Type(Tool(), IDC_SIMTOOL_EDIT_FIRST + 2, c.volts);
        EXPECT_EQ(Register(234), c.count) << c.volts;
        EXPECT_FLOAT_EQ(analog.m_fValue, float(std::atof(c.volts))) << c.volts;
    }
}

TEST_F(SimAnalogTool, SliderPagesAVoltWithinTheRangeAndSpinSetsItsChannel)
{
    // A page is 1.00 V and the result is clamped: 9.50 + 1.00 stops at 9.99, and 0.40 - 1.00 stops
    // at 0.00.
    Type(Tool(), IDC_SIMTOOL_EDIT_FIRST + 3, "9.50");
    Slide(Tool(), IDC_SIMTOOL_SLIDER_FIRST + 3, SB_PAGERIGHT);
    EXPECT_EQ(Text(Tool(), IDC_SIMTOOL_EDIT_FIRST + 3), "9.99");
    Type(Tool(), IDC_SIMTOOL_EDIT_FIRST + 3, "0.40");
    Slide(Tool(), IDC_SIMTOOL_SLIDER_FIRST + 3, SB_PAGELEFT);
    EXPECT_EQ(Text(Tool(), IDC_SIMTOOL_EDIT_FIRST + 3), "0.00");
    Slide(Tool(), IDC_SIMTOOL_SLIDER_FIRST + 3, SB_THUMBTRACK, 321);
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[3], 3.21f);
    // This spin button belongs to channel 1, so its 150 must land in that channel's edit as 1.50,
    // not in channel 3, which the slider has just moved.
    Spin(Tool(), IDC_SIMTOOL_SPIN_FIRST + 1, 150);
    EXPECT_EQ(Text(Tool(), IDC_SIMTOOL_EDIT_FIRST + 1), "1.50");
}

TEST_F(SimAnalogTool, CommandHidesKeepingValuesAndReopensWhereLeft)
{
    CRect view, window;
    m_view->GetWindowRect(&view);
    Tool().GetWindowRect(&window);
    EXPECT_EQ(window.right, view.right);
    EXPECT_EQ(window.top, view.top + (view.Height() - window.Height()) / 2);
    Type(Tool(), IDC_SIMTOOL_EDIT_FIRST, "9.90");
    Tool().MoveWindow(30, 40, window.Width(), window.Height());
    m_view->OnToggleSimAnalogTool();
    EXPECT_FALSE(Tool().IsWindowVisible());
    EXPECT_TRUE(Update(ID_SIM_ANALOG_TOOL).m_bEnabled);
    EXPECT_FALSE(Update(ID_SIM_ANALOG_TOOL).m_nCheck);
    m_view->OnToggleSimAnalogTool();
    EXPECT_TRUE(Tool().IsWindowVisible());
    EXPECT_EQ(Text(Tool(), IDC_SIMTOOL_EDIT_FIRST), "9.90");
    EXPECT_EQ(Tool().m_anIndicator[0], 1);
    Tool().GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(30, 40));
    EXPECT_EQ(m_view->m_rcToolWindow.m_nSimAnalogCreated, 1);
}

TEST_F(SimAnalogTool, CommandRefusedAndGreyedWithModelFlag8OrOutsideSimulation)
{
    m_view->OnToggleSimAnalogTool();   // hidden again
    struct Case {
        int flags, simulating, keyPad;
        BOOL enabled;
    };
    // 0x18 has both 0x10 and 8 and is refused, so flag 8 wins. The next two cases keep 0x10 and
    // fail through simulation being off and through key-pad mode.
    for (const Case& c : {Case{0x08, 1, 0, FALSE}, Case{0x18, 1, 0, FALSE}, Case{0x10, 0, 0, FALSE},
                          Case{0x10, 1, 1, FALSE}, Case{0x30, 1, 0, TRUE}}) {
        SetFlags(c.flags);
        m_view->m_bSimulating = c.simulating;
        m_view->m_bKeyPadMode = c.keyPad;
        EXPECT_EQ(Update(ID_SIM_ANALOG_TOOL).m_bEnabled, c.enabled) << c.flags;
    }
    // With the other two conditions met again, flag 8 alone must stop the toggle from showing the
    // window.
    m_view->m_bKeyPadMode = 0;
    m_view->m_bSimulating = 1;
    SetFlags(0x08);
    m_view->OnToggleSimAnalogTool();
    EXPECT_FALSE(Tool().IsWindowVisible());
}

TEST_F(SimAnalogTool, WindowShowsTwoChannelsOnlyWithoutTheSecondPair)
{
    CRect wide, wideClient;
    Tool().GetWindowRect(&wide);
    Tool().GetClientRect(&wideClient);
    CTamblePCView* other = NewProgram();
    ASSERT_NE(other, nullptr);
    other->GetDocument()->m_nModelFlags = 0x00;
    other->m_bSimulating = 1;
    other->OnToggleSimAnalogTool();
    CRect narrow;
    other->m_pSimAnalogTool->GetWindowRect(&narrow);
    EXPECT_EQ(narrow.Width(), wide.Width());
    // Only the client area is halved; the frame keeps its height, so half the client height is
    // subtracted and not half the window's.
    EXPECT_EQ(narrow.Height(), wide.Height() - wideClient.Height() / 2);
    other->m_bSimulating = 0;
}

} // namespace

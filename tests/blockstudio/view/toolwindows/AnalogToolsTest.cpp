// The analog input tool, the temperature tool and the value slider.
#include "SimToolsFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAT.h"
#include "blocks/CAinput.h"
#include "blocks/CHSInput.h"
#include "blocks/CV.h"
#include "fbd_sim_tool_ids.h"

namespace {

// Opens the analog input tool on the fixture's view and drives it by typing, sliding and spinning
// as a user would. The command is a toggle, so a test that calls it again closes the window.
// Tool() goes through the view's pointer on every call and can still be asked for its handle after
// that, since the dialog object outlives its window.
class AnalogInputTool : public SimToolsFixture {
protected:
    void SetUp() override
    {
        SimToolsFixture::SetUp();
        m_view->OnToggleAnalogTool();
        ASSERT_TRUE(Tool().GetSafeHwnd());
    }
    CAnalogInputToolDlg& Tool() { return *m_view->m_pAnalogToolDlg; }
    int Width()
    {
        CRect window;
        Tool().GetWindowRect(&window);
        return window.Width();
    }
};

TEST_F(AnalogInputTool, TypedVoltsMoveTheControlsTheSecondScaleAndTheSimulation)
{
    CAinput& input = Add<CAinput>(BlockType::AnalogInput, "Ai05");
    Type(Tool(), IDC_ATOOL_EDIT1, "2.5");
    EXPECT_EQ(Position(Tool(), IDC_ATOOL_SLIDER1), 250);
    EXPECT_EQ(Position(Tool(), IDC_ATOOL_SPIN1), 250);
    EXPECT_EQ(Text(Tool(), IDC_ATOOL_SCALE_EDIT1), "10.00");
    EXPECT_FLOAT_EQ(input.m_fValue, 2.5f);
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[4], 2.5f);
    // The register takes 409.6 per volt, rounded: 2.5 V gives 1024 and 1.2 V gives 491.52, stored
    // as 492.
    EXPECT_EQ(Register(236), 1024);
    EXPECT_EQ(Register(232), 0);   // the channels tool's register stays its own
    Type(Tool(), IDC_ATOOL_EDIT4, "1.2");
    EXPECT_EQ(Text(Tool(), IDC_ATOOL_SCALE_EDIT4), "04.80");
    EXPECT_EQ(Register(239), 492);
}

// While the second scale is open it is the one to type in, and the volts edit and slider are
// disabled. The limit follows from the volts: 9.99 is the highest value, and 4 * 9.99 is 39.96, so
// a typed 45 is cut to that in both edits and in the view's table.
TEST_F(AnalogInputTool, SecondScaleTakesTypingAndStopsAt39Point96)
{
    // Taken before the scale opens, so that the last check can show the window returning to
    // exactly this width.
    const int narrow = Width();
    CHeadlessBackend::ClickButton(&Tool(), IDC_ATOOL_SCALE_BUTTON);
    EXPECT_TRUE(m_view->m_bAnalogToolSecondScale);
    EXPECT_GT(Width(), narrow);
    EXPECT_FALSE(Tool().GetDlgItem(IDC_ATOOL_EDIT2)->IsWindowEnabled());
    EXPECT_FALSE(Tool().GetDlgItem(IDC_ATOOL_SLIDER2)->IsWindowEnabled());
    EXPECT_TRUE(Tool().GetDlgItem(IDC_ATOOL_SCALE_LABEL2)->IsWindowVisible());
    CString caption;
    caption.LoadString(IDS_SCALE_HIDE);
    EXPECT_EQ(Text(Tool(), IDC_ATOOL_SCALE_BUTTON), caption);
    Type(Tool(), IDC_ATOOL_SCALE_EDIT2, "45");
    EXPECT_EQ(Text(Tool(), IDC_ATOOL_SCALE_EDIT2), "39.96");
    EXPECT_EQ(Text(Tool(), IDC_ATOOL_EDIT2), "9.99");
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[5], 9.99f);

    // The scale is the view's: a new window opens with it.
    m_view->OnToggleAnalogTool();
    EXPECT_FALSE(Tool().GetSafeHwnd());
    m_view->OnToggleAnalogTool();
    EXPECT_FALSE(Tool().GetDlgItem(IDC_ATOOL_EDIT2)->IsWindowEnabled());
    // The reopened window fills its edits from the values the view kept, so the channel is still
    // at 9.99.
    EXPECT_EQ(Text(Tool(), IDC_ATOOL_EDIT2), "9.99");
    CHeadlessBackend::ClickButton(&Tool(), IDC_ATOOL_SCALE_BUTTON);
    EXPECT_EQ(Width(), narrow);
}

// A page is one volt. From 9.50 it would reach 10.50 and stops at 9.99, from 0.40 it would fall
// below zero and stops at 0.00, and from 3.00 it lands on 4.00 in full.
TEST_F(AnalogInputTool, SliderPagesStopAtTheRangeEnds)
{
    struct Case {
        const char* from;
        UINT code;
        const char* to;
    };
    for (const Case& c : {Case{"9.50", SB_PAGERIGHT, "9.99"}, Case{"0.40", SB_PAGELEFT, "0.00"},
                          Case{"3.00", SB_PAGERIGHT, "4.00"}}) {
        Type(Tool(), IDC_ATOOL_EDIT3, c.from);
        Slide(Tool(), IDC_ATOOL_SLIDER3, c.code);
        EXPECT_EQ(Text(Tool(), IDC_ATOOL_EDIT3), c.to) << c.from;
    }
    // The spin's position is in hundredths like the slider's, so 777 becomes 7.77 V in row 3,
    // index 6 of the table.
    Spin(Tool(), IDC_ATOOL_SPIN3, 777);
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[6], 7.77f);
}

// Alone, the tool opens at the bottom of the view, its left edge two of its own widths and 20
// pixels from the right edge. With the channels tool open it goes directly to the left of that
// one, at the height that centres the channels tool in the view.
TEST_F(AnalogInputTool, FirstPlacedBelowRightOrBesideTheChannelsTool)
{
    CRect view, window;
    m_view->GetWindowRect(&view);
    Tool().GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(view.right - 2 * window.Width() - 20, view.bottom - window.Height()));

    CTamblePCView* other = NewProgram();
    ASSERT_NE(other, nullptr);
    other->m_bSimulating = 1;
    other->GetDocument()->m_nModelFlags = 0x10;
    // The channels tool has to be opened first, because the analog tool's place is worked out from
    // it at the moment of opening.
    other->OnToggleSimAnalogTool();
    other->OnToggleAnalogTool();
    CRect channels;
    other->GetWindowRect(&view);
    other->m_pSimAnalogTool->GetWindowRect(&channels);
    other->m_pAnalogToolDlg->GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(view.right - channels.Width() - window.Width(),
                                       view.top + (view.Height() - channels.Height()) / 2));
    other->m_bSimulating = 0;
}

// Opens the temperature tool. Unlike the analog input tool, its tests follow the command by the
// window's visibility and not by its handle.
class AnalogTempTool : public SimToolsFixture {
protected:
    void SetUp() override
    {
        SimToolsFixture::SetUp();
        m_view->OnToggleAnalogTempTool();
        ASSERT_TRUE(Tool().IsWindowVisible());
    }
    CAnalogTempToolDlg& Tool() { return *m_view->m_pAnalogTempDlg; }
};

// Degrees are kept in tenths, in the view's table and in the AT block alike. The slider runs from
// -100.0 to 600.0 degrees, so its position is the tenths plus 1000: -123 gives 877. The register
// holds 320 plus 0.18 for each tenth, rounded: 250 gives 320 + 45 = 365, and -123 gives 297.86,
// stored as 298.
TEST_F(AnalogTempTool, TypedDegreesGiveTenthsAndTheRegisterForm)
{
    CAT& at = Add<CAT>(BlockType::AtInput, "AT01");
    EXPECT_EQ(Register(202), 0);   // the window's own start applied nothing
    struct Case {
        const char* degrees;
        int tenths, reg, position;
    };
    for (const Case& c : {Case{"-12.3", -123, 298, 877}, Case{"25.0", 250, 365, 1250},
                          Case{"-100.0", -1000, 140, 0}, Case{"600.0", 6000, 1400, 7000},
                          Case{"0", 0, 320, 1000}}) {
        Type(Tool(), IDC_ATOOL_EDIT1, c.degrees);
        EXPECT_EQ(m_view->m_nAtValue[0], c.tenths) << c.degrees;
        EXPECT_EQ(at.m_nCurrent, c.tenths) << c.degrees;
        EXPECT_EQ(Register(202), c.reg) << c.degrees;
        EXPECT_EQ(Position(Tool(), IDC_ATOOL_SLIDER1), c.position) << c.degrees;
    }
}

// Input beyond 600.0 is not cut to the limit as the volts are. The text goes back to the last good
// value, and the table and register keep it too.
TEST_F(AnalogTempTool, ValueOutsideTheRangeIsRefusedAndTheOldOneShown)
{
    Type(Tool(), IDC_ATOOL_EDIT2, "25.0");
    Type(Tool(), IDC_ATOOL_EDIT2, "700");
    EXPECT_EQ(Text(Tool(), IDC_ATOOL_EDIT2), "25.0");
    EXPECT_EQ(m_view->m_nAtValue[1], 250);
    EXPECT_EQ(Register(203), 365);
    // A slider page is one degree, ten positions, counted from the restored 25.0.
    Slide(Tool(), IDC_ATOOL_SLIDER2, SB_PAGERIGHT);
    EXPECT_EQ(Text(Tool(), IDC_ATOOL_EDIT2), "26.0");
    // Position 900 is 100 below the zero at 1000, hence -100 tenths or -10.0 degrees.
    Spin(Tool(), IDC_ATOOL_SPIN2, 900);
    EXPECT_EQ(m_view->m_nAtValue[1], -100);
}

// The check mark follows the window's visibility, while the command itself is enabled only by the
// simulation.
TEST_F(AnalogTempTool, CommandShowsAndHidesWhileSimulating)
{
    EXPECT_TRUE(Update(ID_ANALOG_TEMP_TOOL).m_nCheck);
    m_view->OnToggleAnalogTempTool();
    EXPECT_FALSE(Tool().IsWindowVisible());
    EXPECT_FALSE(Update(ID_ANALOG_TEMP_TOOL).m_nCheck);
    m_view->m_bSimulating = 0;
    EXPECT_FALSE(Update(ID_ANALOG_TEMP_TOOL).m_bEnabled);
}

class ValueSlider : public SimToolsFixture {
protected:
    CVSliderDlg& Slider() { return *m_view->m_pVSliderDlg; }
    // The item is the block's index in the program, so the block must be added before this is
    // called; 0 is the first one added. The mode picks the decimal or the whole number range.
    void Open(int item, int mode, float value)
    {
        m_view->OpenValueSlider(item, mode, value, CPoint(10, 10));
        ASSERT_TRUE(Slider().GetSafeHwnd());
    }
};

// The block's name picks the channel, not its index: item 0 is V02, so the value goes to index 1
// of the table.
TEST_F(ValueSlider, DecimalModeShowsTheValueWithSixDecimals)
{
    CV& v = Add<CV>(BlockType::VInput, "V02");
    Open(0, CVSliderDlg::kDecimalMode, 1.0f);
    EXPECT_EQ(Text(Slider(), IDC_VSLIDER_RANGE), "9.99");
    // Position 512 gives 5.121, a thousandth above the plain 5.12. The tolerance of 1e-5 below is
    // tight enough to tell the two apart.
    Slide(Slider(), IDC_VSLIDER_SLIDER, SB_THUMBTRACK, 512);
    EXPECT_EQ(Text(Slider(), IDC_VSLIDER_EDIT), "5.121000");
    EXPECT_NEAR(m_view->m_fAnalogIn[1], 5.121f, 1e-5);
    EXPECT_NEAR(v.m_fValue, 5.121f, 1e-5);
    // A page is 100 positions, 512 to 612, and the spin follows the slider. The end of the scroll
    // then has to leave the position as it is.
    Slide(Slider(), IDC_VSLIDER_SLIDER, SB_PAGERIGHT);
    EXPECT_EQ(Position(Slider(), IDC_VSLIDER_SPIN), 612);
    Slide(Slider(), IDC_VSLIDER_SLIDER, SB_ENDSCROLL);
    EXPECT_EQ(Position(Slider(), IDC_VSLIDER_SLIDER), 612);
}

// The slider and the typed text treat the limit differently. A page from 950 stops at 1000, but a
// typed 1500 loses a digit and becomes 150, which the edit, the block and the slider then all
// show.
TEST_F(ValueSlider, WholeModeCutsATypedValueAbove1000AndPagesTo1000)
{
    CHSInput& fast = Add<CHSInput>(BlockType::HighSpeedInput, "HS-I01");
    Open(0, CVSliderDlg::kWholeMode, 950.0f);
    EXPECT_EQ(Text(Slider(), IDC_VSLIDER_RANGE), "1000");
    Slide(Slider(), IDC_VSLIDER_SLIDER, SB_PAGERIGHT);
    EXPECT_EQ(Position(Slider(), IDC_VSLIDER_SLIDER), 1000);
    EXPECT_EQ(fast.m_nFrequency, 1000);
    Type(Slider(), IDC_VSLIDER_EDIT, "1500");
    EXPECT_EQ(Text(Slider(), IDC_VSLIDER_EDIT), "150");
    EXPECT_EQ(fast.m_nFrequency, 150);
    EXPECT_EQ(Position(Slider(), IDC_VSLIDER_SLIDER), 150);
}

// No block lies under the pressed point, and such a press destroys the slider's window rather than
// hiding it.
TEST_F(ValueSlider, PressOnEmptySheetClosesIt)
{
    Add(BlockType::HighSpeedInput, "HS-I01");
    Open(0, CVSliderDlg::kWholeMode, 5.0f);
    m_backend.PressMouse(m_view, CPoint(700, 500));
    EXPECT_FALSE(Slider().GetSafeHwnd());
}

} // namespace

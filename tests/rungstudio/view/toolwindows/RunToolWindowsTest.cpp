// The run's tool windows on a simulated program, driven by control id as a
// user clicks, types, slides and spins: the I/O status tool's lamps and
// pages, the simulation analog tool's hysteresis and buttons, the analog
// input tool's two scales and the temperature tool's range.
#include "rungstudio/view/LadderWindowFixture.h"

#include "view/toolwindows/CLadderAnalogInputToolDlg.h"
#include "view/toolwindows/CLadderAnalogTempToolDlg.h"
#include "view/toolwindows/CLadderIOStatusDlg.h"
#include "view/toolwindows/CLadderSimAnalogToolDlg.h"

#include "toolwindows/CLampButton.h"
#include "ui/controls/CComboBox.h"

#include "rungstudio_ids.h"

namespace {

// Opens the run's tools by their view commands, changes them through messages to their controls,
// and reads the outcome from the view's state arrays, analog and temperature fields and registers.
// SetUp gives a simulated program with model 0x14; a test that needs another model or mode sets it
// itself. The tools share the view's data, so a change in one can be checked in another. Sending a
// tool's command again closes it.
class RunTools : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        OpenWindow(900, 600);
        m_doc->m_nModelCode = 0x14;
        m_view->m_bSimulating = TRUE;
    }
    // The casts in these accessors are unchecked and rely on the view holding exactly these
    // classes. The reference is good for messages once the tool's command has made the window.
    CLadderIOStatusDlg& Io() { return static_cast<CLadderIOStatusDlg&>(*m_view->m_pIoStatusDlg); }
    CLadderSimAnalogToolDlg& Sim() { return static_cast<CLadderSimAnalogToolDlg&>(*m_view->m_pSimAnalogDlg); }
    CLadderAnalogInputToolDlg& Inputs() { return static_cast<CLadderAnalogInputToolDlg&>(*m_view->m_pAnalogInputDlg); }
    CLadderAnalogTempToolDlg& Temps() { return static_cast<CLadderAnalogTempToolDlg&>(*m_view->m_pTempToolDlg); }
    void Command(UINT id) { m_view->SendMessage(WM_COMMAND, id, 0); }
    void OpenIo()
    {
        Command(ID_LADDER_IO_STATUS_TOOL);
        ASSERT_TRUE(Io().GetSafeHwnd());
    }
    static void Click(CWnd& window, int id) { CHeadlessBackend::ClickButton(&window, id); }
    static CString Text(CWnd& window, int id)
    {
        CString text;
        window.GetDlgItemText(id, text);
        return text;
    }
    static void Slide(CWnd& window, int id, UINT code, int position = 0)
    {
        // Builds the message a slider sends to its parent: the scroll code in the low word, the
        // position in the high word and the slider's handle as lParam.
        window.SendMessage(WM_HSCROLL, MAKEWPARAM(code, position),
                           reinterpret_cast<LPARAM>(window.GetDlgItem(id)->GetSafeHwnd()));
    }
    static BOOL Lit(CWnd& window, int id) { return static_cast<CLampButton*>(window.GetDlgItem(id))->IsOn(); }
    // Registers are numbered from 1 but stored from 0, so Register(0xEB) reads row 0xEA.
    int Register(int number) const { return m_view->m_DRValues[number - 1][0]; }
};

// ---- I/O status ------------------------------------------------------------------

TEST_F(RunTools, MarkerPagesNameTheirButtonsAndPageZeroHasNoMarker00)
{
    OpenIo();
    // On page 0 the first button would stand for number 00, which has no state, so it is hidden
    // for both marker kinds.
    EXPECT_FALSE(Io().GetDlgItem(IDC_LIO_M_FIRST)->IsWindowVisible());
    EXPECT_FALSE(Io().GetDlgItem(IDC_LIO_N_FIRST)->IsWindowVisible());
    Click(Io(), IDC_LIO_M_FIRST + 1);
    EXPECT_EQ(m_view->m_MState[0], 1);   // M01

    auto* pages = dynamic_cast<CComboBox*>(Io().GetDlgItem(IDC_LIO_M_PAGE));
    ASSERT_NE(pages, nullptr);
    // SetCurSel changes the selection without notifying the parent, so the test sends
    // CBN_SELCHANGE itself to turn the page.
    pages->SetCurSel(1);
    Io().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LIO_M_PAGE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pages->GetSafeHwnd()));
    EXPECT_TRUE(Io().GetDlgItem(IDC_LIO_M_FIRST)->IsWindowVisible());
    Click(Io(), IDC_LIO_M_FIRST);
    // The state index is one below the marker number, and the page number is its high hex digit:
    // the first button of page 1 is marker 0x10, kept at index 15.
    EXPECT_EQ(m_view->m_MState[0x10 - 1], 1);   // M10
    EXPECT_TRUE(Lit(Io(), IDC_LIO_M_FIRST));
}

TEST_F(RunTools, PlainInputCountFollowsTheModelFlags)
{
    // Either 0x10 or 0x40 raises the count from 6 to 8. Adding 0x08 makes a difference only beside
    // 0x40, where it gives 10; with 0x10 the count stays 8 and alone it stays 6. The lower bits in
    // 0x14, 0x0A, 0x0B and 0x4A change nothing.
    const struct {
        int flags;
        int count;
    } cases[] = {{0x00, 6}, {0x10, 8}, {0x14, 8}, {0x40, 8}, {0x08, 6}, {0x0A, 6}, {0x0B, 6},
                 {0x18, 8}, {0x48, 10}, {0x4A, 10}, {0x02, 6}};
    // The function is static and needs no window, so the flags are passed directly; a failure
    // prints them in hex.
    for (const auto& c : cases)
        EXPECT_EQ(CLadderIOStatusDlg::PlainInputCount(c.flags), c.count) << std::hex << c.flags;
}

TEST_F(RunTools, EightInputSmallModelsKeepI07AndI08)
{
    // Set before the window is made, so that it opens for this model. With 0x48 the click on I07
    // leaves its state at 0, while I0A, index 9, switches on.
    m_doc->m_nModelCode = 0x48;
    OpenIo();
    Click(Io(), IDC_LIO_I_FIRST + 6);    // I07
    Click(Io(), IDC_LIO_I_FIRST + 9);    // I0A, among the ten
    EXPECT_EQ(m_view->m_IState[6], 0);
    EXPECT_EQ(m_view->m_IState[9], 1);
}

TEST_F(RunTools, SharedInputMovesItsChannelAndTheAnalogToolsButtons)
{
    OpenIo();
    // Both tools must be open, because the click in the first is checked on the lamps of the
    // second.
    Command(ID_LADDER_SIM_ANALOG_TOOL);
    ASSERT_TRUE(Sim().GetSafeHwnd());
    Click(Io(), IDC_LIO_I_FIRST + 8);    // I09
    EXPECT_EQ(m_view->m_IState[8], 1);
    // Input I09 and analog channel 0 are one signal, so the click also moves the voltage: 9.8 when
    // it goes on and 4.99 when it goes off. These are the same levels at which a typed voltage
    // switches the input.
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[0], 9.8f);
    EXPECT_TRUE(Lit(Sim(), IDC_LSA_ON_FIRST));
    // Each channel has a pair of buttons with neighbouring ids, and one lights as the other goes
    // dark.
    EXPECT_FALSE(Lit(Sim(), IDC_LSA_ON_FIRST + 1));
    EXPECT_TRUE(Lit(Io(), IDC_LIO_I_FIRST + 8));
    Click(Io(), IDC_LIO_I_FIRST + 8);
    EXPECT_EQ(m_view->m_IState[8], 0);
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[0], 4.99f);
    EXPECT_FALSE(Lit(Sim(), IDC_LSA_ON_FIRST));
    EXPECT_TRUE(Lit(Sim(), IDC_LSA_ON_FIRST + 1));
}

TEST_F(RunTools, OutsideARunInputsStayAndMarkersStillSwitch)
{
    OpenIo();
    // The window is opened during the run and the run ended afterwards, so the clicks reach live
    // buttons and the tool itself has to ignore them for the I, X and Z inputs.
    m_view->m_bSimulating = FALSE;
    for (int id : {IDC_LIO_I_FIRST, IDC_LIO_I_FIRST + 8, IDC_LIO_X_FIRST, IDC_LIO_Z_FIRST})
        Click(Io(), id);
    EXPECT_EQ(m_view->m_IState[0], 0);
    EXPECT_EQ(m_view->m_IState[8], 0);
    EXPECT_EQ(m_view->m_XState[0], 0);
    EXPECT_EQ(m_view->m_ZState[0], 0);
    Click(Io(), IDC_LIO_M_FIRST + 2);
    Click(Io(), IDC_LIO_N_FIRST + 3);
    // Button 2 of the M row is marker 02 at index 1, and button 3 of the N row is at index 2.
    EXPECT_EQ(m_view->m_MState[1], 1);
    EXPECT_EQ(m_view->m_NState[2], 1);
}

// ---- Simulation analog tool ---------------------------------------------------------------

TEST_F(RunTools, ChannelsSwitchTheirInputWithHysteresis)
{
    Command(ID_LADDER_SIM_ANALOG_TOOL);
    ASSERT_TRUE(Sim().GetSafeHwnd());
    // The steps build on each other. 9.80 switches on, 9.79 keeps it on, 4.99 switches off, 5.00
    // keeps it off and 9.80 switches on again; between the two levels the input holds its last
    // state.
    const struct {
        const char* volts;
        int input;
    } steps[] = {{"9.80", 1}, {"9.79", 1}, {"4.99", 0}, {"5.00", 0}, {"9.80", 1}};
    for (const auto& step : steps) {
        // Setting the text is enough to apply it; no button or key follows.
        Sim().SetDlgItemText(IDC_LSA_EDIT_FIRST, step.volts);
        EXPECT_EQ(m_view->m_IState[8], step.input) << step.volts;
    }
    Sim().SetDlgItemText(IDC_LSA_EDIT_FIRST + 3, "9.99");
    // Ten volts would be 4096 steps, so 9.99 gives 9.99 * 409.6 = 4091.9, rounded to 4092.
    EXPECT_EQ(Register(0xEB), 4092);
}

TEST_F(RunTools, OnButtonSetsTheChannelAndLightsOnlyItself)
{
    Command(ID_LADDER_SIM_ANALOG_TOOL);
    // Two button ids to a channel put channel 2 at offset 4. Its register is 0xEA and its input is
    // index 8 + 2 = 10; 9.8 * 409.6 = 4014.08 is stored as 4014.
    Click(Sim(), IDC_LSA_ON_FIRST + 4);   // channel 2's ON
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[2], 9.8f);
    EXPECT_EQ(Register(0xEA), 4014);
    EXPECT_EQ(m_view->m_IState[10], 1);
    EXPECT_TRUE(Lit(Sim(), IDC_LSA_ON_FIRST + 4));
    EXPECT_FALSE(Lit(Sim(), IDC_LSA_ON_FIRST + 5));
}

TEST_F(RunTools, WithoutTheLargeUnitTheToolIsHalfAsHigh)
{
    // Opens the tool for a model, measures it and closes it again, so that the next call makes a
    // new window for its own model.
    auto height = [this](int model) {
        m_doc->m_nModelCode = model;
        Command(ID_LADDER_SIM_ANALOG_TOOL);
        CRect window, client;
        Sim().GetWindowRect(&window);
        Sim().GetClientRect(&client);
        const int full = window.Height();
        Command(ID_LADDER_SIM_ANALOG_TOOL);
        return std::make_pair(full, client.Height());
    };
    const auto large = height(0x14);
    const auto small = height(0x00);
    // Only the client area is halved while the frame keeps its height: a window 240 high with a
    // client area of 200 would shrink to 140.
    EXPECT_EQ(small.first, large.first - large.second / 2);
}

// ---- Analog input tool ------------------------------------------------------------------

TEST_F(RunTools, SlidingWritesRawAndScaledRegistersTypingOnlyTheRaw)
{
    Command(ID_LADDER_ANALOG_INPUT_TOOL);
    ASSERT_TRUE(Inputs().GetSafeHwnd());
    // Positions are hundredths of a volt. The raw value is rounded, 700 giving 7.00 * 409.6 =
    // 2867.2 and so 2867. The scaled value is four times the position, held at 2000: 250 gives
    // 1000, and 700 would give 2800.
    const struct {
        int position;
        int raw;
        int scaled;
    } cases[] = {{500, 2048, 2000}, {250, 1024, 1000}, {700, 2867, 2000}};
    for (const auto& c : cases) {
        Slide(Inputs(), IDC_ATOOL_SLIDER1, SB_THUMBTRACK, c.position);
        EXPECT_EQ(Register(0xEC), c.raw) << c.position;
        EXPECT_EQ(Register(0xE4), c.scaled) << c.position;
    }
    Inputs().SetDlgItemText(IDC_ATOOL_EDIT1, "1.00");
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[4], 1.0f);
    // 1.00 gives 409.6, rounded to 410. The scaled register still holds the 2000 left by the last
    // slide, where sliding to 100 would have made it 400.
    EXPECT_EQ(Register(0xEC), 410);
    EXPECT_EQ(Register(0xE4), 2000);   // only a shown value writes it
}

TEST_F(RunTools, TheSecondScaleStopsAt39Point96AndOutlivesTheWindow)
{
    Command(ID_LADDER_ANALOG_INPUT_TOOL);
    Click(Inputs(), IDC_ATOOL_SCALE_BUTTON);
    EXPECT_TRUE(m_view->m_bAnalogAltScale);
    CString caption;
    caption.LoadString(IDS_LADDER_SCALE_HIDE);
    EXPECT_EQ(Text(Inputs(), IDC_ATOOL_SCALE_BUTTON), caption);
    // The second scale runs at four times the voltage. 40 is cut to 39.96 and the edit rewritten,
    // and 39.96 / 4 = 9.99 goes to the view. The tool's inputs start at index 4, so its second
    // edit is index 5.
    Inputs().SetDlgItemText(IDC_ATOOL_SCALE_EDIT2, "40");
    EXPECT_EQ(Text(Inputs(), IDC_ATOOL_SCALE_EDIT2), "39.96");
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[5], 9.99f);

    // The first command closes the window and the second makes it again. The choice of scale lives
    // in the view, so the new window opens with the plain edit disabled and the scale's label
    // visible.
    Command(ID_LADDER_ANALOG_INPUT_TOOL);
    Command(ID_LADDER_ANALOG_INPUT_TOOL);
    ASSERT_TRUE(Inputs().GetSafeHwnd());
    EXPECT_FALSE(Inputs().GetDlgItem(IDC_ATOOL_EDIT2)->IsWindowEnabled());
    EXPECT_TRUE(Inputs().GetDlgItem(IDC_ATOOL_SCALE_LABEL2)->IsWindowVisible());
}

TEST_F(RunTools, MonitoringDisablesTheAnalogInputTool)
{
    m_view->m_bSimulating = FALSE;
    m_view->m_bMonitoring = TRUE;
    m_view->m_fAnalogIn[6] = 3.5f;
    Command(ID_LADDER_ANALOG_INPUT_TOOL);
    ASSERT_TRUE(Inputs().GetSafeHwnd());
    // One control of each kind, taken from four different inputs, stands for the rest.
    for (int id : {IDC_ATOOL_EDIT1, IDC_ATOOL_SLIDER2, IDC_ATOOL_SPIN3, IDC_ATOOL_SCALE_EDIT4})
        EXPECT_FALSE(Inputs().GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_EQ(Text(Inputs(), IDC_ATOOL_EDIT3), "3.50");
    m_view->m_fAnalogIn[6] = 1.25f;
    // The refresh brings the changed field into the edit, which goes on showing values while it is
    // disabled.
    m_view->RefreshRunToolWindows();
    EXPECT_EQ(Text(Inputs(), IDC_ATOOL_EDIT3), "1.25");
    m_view->m_bMonitoring = FALSE;
}

// ---- Temperature tool -------------------------------------------------------------------

TEST_F(RunTools, TemperaturesGiveTenthsAndTheUnsignedRegister)
{
    Command(ID_LADDER_TEMPERATURE_TOOL);
    ASSERT_TRUE(Temps().GetSafeHwnd());
    // The register holds tenths * 1.8 + 320, without its fraction and not below 0. 25.3 is 253
    // tenths, 455.4 + 320 = 775.4, so 775; -20.0 gives -360 + 320 = -40, so 0. The tenths
    // themselves keep their sign.
    const struct {
        const char* typed;
        int tenths;
        int reg;
    } cases[] = {{"25.3", 253, 775}, {"0.0", 0, 320}, {"-20.0", -200, 0}, {"-100.0", -1000, 0}, {"600.0", 6000, 11120}};
    for (const auto& c : cases) {
        Temps().SetDlgItemText(IDC_ATOOL_EDIT1, c.typed);
        EXPECT_EQ(m_view->m_anTempRaw[0], c.tenths) << c.typed;
        EXPECT_EQ(Register(0xCA), c.reg) << c.typed;
    }
    Temps().SetDlgItemText(IDC_ATOOL_EDIT1, "650");
    // A value above the range is cut to its end, and the edit is rewritten to match what the view
    // took.
    EXPECT_EQ(Text(Temps(), IDC_ATOOL_EDIT1), "600.0");
    EXPECT_FLOAT_EQ(m_view->m_fTempIn[0], 600.0f);

    m_view->m_bSignedValues = 1;
    Temps().SetDlgItemText(IDC_ATOOL_EDIT2, "25.3");
    EXPECT_EQ(m_view->m_anTempRaw[1], 253);
    // With signed values on, the tenths are still stored but this register keeps its 0; unsigned,
    // 25.3 would have put 775 there.
    EXPECT_EQ(Register(0xCB), 0);
}

TEST_F(RunTools, TemperatureSliderPagesStopAtTheRangeEnds)
{
    Command(ID_LADDER_TEMPERATURE_TOOL);
    // Half a degree from the end is less than a page, so the page step has to stop at 600.0 and
    // not pass it. The same is done at -100.0 below.
    Temps().SetDlgItemText(IDC_ATOOL_EDIT1, "599.5");
    Slide(Temps(), IDC_ATOOL_SLIDER1, SB_PAGERIGHT);
    EXPECT_EQ(Text(Temps(), IDC_ATOOL_EDIT1), "600.0");
    Temps().SetDlgItemText(IDC_ATOOL_EDIT1, "-99.5");
    Slide(Temps(), IDC_ATOOL_SLIDER1, SB_PAGELEFT);
    EXPECT_EQ(Text(Temps(), IDC_ATOOL_EDIT1), "-100.0");
    EXPECT_EQ(m_view->m_anTempRaw[0], -1000);
}

} // namespace

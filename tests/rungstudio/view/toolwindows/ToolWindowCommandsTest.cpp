// The view's tool window commands on a real view window: each window's
// first place, destroyed by the next toggle keeping its place and made
// again there, the shown flags, when each command is offered, the windows
// a model or a mode keeps shut, and the run's windows around the panel.
// The windows whose classes the view does not have yet are stand-ins of
// their templates.
#include "rungstudio/view/LadderWindowFixture.h"

#include "ui/CCmdUI.h"

#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <functional>

namespace {

// Sends the view's tool commands and checks what becomes of each window: its handle, visibility,
// place on the screen, command state and remembered place. Four of the view's tools are replaced
// by this class, which brings no behaviour of its own beyond counting refreshes, so what is tested
// is the view's handling. Their templates come from a separate resource library that must be
// current whenever one of these windows is made. The tool table further down lets one test run the
// same sequence on six windows.
class StandInTool : public CLadderToolDlg {
public:
    using CLadderToolDlg::CLadderToolDlg;
    // Counts the calls, so a test can tell that the view asked for new contents.
    void RefreshFromView() override { ++refreshes; }
    int refreshes = 0;
};

// What the view's update handler left in the command object: whether the command is offered and
// whether it carries a check mark.
struct CommandState {
    BOOL enabled;
    int checked;
};

CRect ScreenRect(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect;
}

BOOL IsShown(const CWnd* window)
{
    // The order matters: a null pointer or a window not yet made ends the test before visibility
    // is asked.
    return window && window->GetSafeHwnd() && window->IsWindowVisible();
}

class ToolWindows : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        ASSERT_TRUE(m_standIns.Load(LADDER_TOOL_STANDINS_RES));
        OpenWindow(900, 600);
        // Moves the view off the origin, so a place reckoned from the view's edges differs from
        // one reckoned from zero.
        m_view->MoveWindow(100, 50, 900, 600);
        // The number is the id of the window's template. The status panel and the high-speed
        // window are not replaced and stay as the view made them.
        m_view->m_pIoStatusDlg = std::make_unique<StandInTool>(555);
        m_view->m_pSimAnalogDlg = std::make_unique<StandInTool>(2000);
        m_view->m_pAnalogInputDlg = std::make_unique<StandInTool>(846);
        m_view->m_pTempToolDlg = std::make_unique<StandInTool>(892);
        // 0x30 is 48, a model for which the status panel is offered along with the other tools, so
        // one setting serves the whole table.
        m_doc->m_nModelCode = 0x30;
        m_view->m_bSimulating = TRUE;
    }
    // A command as the user gives it; the templates of the stand-ins are
    // found while it runs.
    void Command(UINT id)
    {
        CResourceLibrary* previous = CResourceLibrary::GetCurrent();
        CResourceLibrary::SetCurrent(&m_standIns);
        m_view->SendMessage(WM_COMMAND, id, 0);
        CResourceLibrary::SetCurrent(previous);
    }
    // Asks the view for the command's state without running the command, so no window is opened or
    // closed.
    CommandState Update(UINT id)
    {
        CCmdUI state(id);
        state.DoUpdate(m_view, TRUE);
        return {state.m_bEnabled, state.m_nCheck};
    }
    // Where a parentless window of the template opens by itself.
    CRect TemplatePlace(UINT id)
    {
        CResourceLibrary* previous = CResourceLibrary::GetCurrent();
        CResourceLibrary::SetCurrent(&m_standIns);
        StandInTool window(id);
        window.Create(id, nullptr);
        CResourceLibrary::SetCurrent(previous);
        // Measured while the window exists; it is destroyed right after and leaves nothing on the
        // screen.
        const CRect place = ScreenRect(window);
        window.DestroyWindow();
        return place;
    }
    CRect ClientOnScreen() const { return m_view->ClientRectOnScreen(); }
    CRect ViewOnScreen() const { return ScreenRect(*m_view); }

    CResourceLibrary m_standIns;
};

// A window, its command, its shown flag (or none) and where it first goes.
struct Tool {
    const char* name;
    UINT command;
    // A function and not a pointer, because the table outlives the single test and each test has a
    // view of its own.
    std::function<CWnd*(CQM5LADDERView&)> window;
    // Gives null for a window without a shown flag, and the test then skips the flag checks.
    std::function<BOOL*(CQM5LADDERView&)> shownFlag;
    // Takes both rectangles in screen coordinates and the window's own size, for places counted
    // from a right or lower edge.
    std::function<CPoint(const CRect& client, const CRect& view, CSize size)> first;
};

// The order counts, since each window is left open when the next one starts. By the time the
// analog input window opens, the simulation analog tool has been made twice, and the input window
// goes to its own place and not beside that tool.
const Tool kTools[] = {
    {"I/O status", ID_LADDER_IO_STATUS_TOOL, [](CQM5LADDERView& v) { return v.m_pIoStatusDlg.get(); },
     [](CQM5LADDERView&) { return static_cast<BOOL*>(nullptr); },
     [](const CRect& client, const CRect&, CSize) { return CPoint(2, client.top + 200); }},
    {"status panel", ID_LADDER_STATUS_PANEL, [](CQM5LADDERView& v) { return v.m_pStatusPanelDlg.get(); },
     [](CQM5LADDERView&) { return static_cast<BOOL*>(nullptr); },
     [](const CRect& client, const CRect&, CSize size) { return CPoint(client.right - size.cx, client.top + 200); }},
    {"simulation analog", ID_LADDER_SIM_ANALOG_TOOL, [](CQM5LADDERView& v) { return v.m_pSimAnalogDlg.get(); },
     [](CQM5LADDERView& v) { return &v.m_bShowSimAnalogDlg; },
     [](const CRect&, const CRect& view, CSize size) {
         // Against the right edge and centred in height: in a view from 100 to 1000 across and 50
         // to 650 down, a window of 200 by 100 goes to 800, 300.
         return CPoint(view.right - size.cx, view.top + (view.Height() - size.cy) / 2);
     }},
    {"analog input", ID_LADDER_ANALOG_INPUT_TOOL, [](CQM5LADDERView& v) { return v.m_pAnalogInputDlg.get(); },
     [](CQM5LADDERView& v) { return &v.m_bShowAnalogInputDlg; },
     [](const CRect&, const CRect& view, CSize size) {
         // Leaves room at the right for a second window of the same width and a gap of 20. With
         // the view's right edge at 1000 and a width of 200, the left edge is 1000 - 400 - 20 =
         // 580.
         return CPoint(view.right - 2 * size.cx - 20, view.bottom - size.cy);
     }},
    {"high-speed", ID_LADDER_HIGH_SPEED_TOOL, [](CQM5LADDERView& v) { return v.m_pHsInputDlg.get(); },
     [](CQM5LADDERView& v) { return &v.m_bShowHighSpeedDlg; },
     [](const CRect&, const CRect&, CSize) { return CPoint(2, 200); }},
    {"temperature", ID_LADDER_TEMPERATURE_TOOL, [](CQM5LADDERView& v) { return v.m_pTempToolDlg.get(); },
     [](CQM5LADDERView& v) { return &v.m_bShowTempToolDlg; },
     [](const CRect& client, const CRect&, CSize) { return CPoint(2, client.top + 300); }},
};

TEST_F(ToolWindows, EachToggleShowsDestroysAndReopensWhereTheWindowWasLeft)
{
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.name);
        // The reference stays good through the toggles: they destroy the window but keep the
        // object, so its handle can still be asked for.
        CWnd& window = *tool.window(*m_view);
        BOOL* shown = tool.shownFlag(*m_view);
        Command(tool.command);
        ASSERT_TRUE(IsShown(&window));
        const CRect made = ScreenRect(window);
        EXPECT_EQ(made.TopLeft(), tool.first(ClientOnScreen(), ViewOnScreen(), made.Size()));
        EXPECT_EQ(Update(tool.command).checked, 1);
        if (shown) {
            EXPECT_TRUE(*shown);
        }

        // The user moves it; the toggle destroys it and keeps that place.
        const CRect moved(CPoint(333, 222), made.Size());
        window.MoveWindow(&moved);
        Command(tool.command);
        EXPECT_FALSE(window.GetSafeHwnd());
        EXPECT_EQ(Update(tool.command).checked, 0);
        if (shown) {
            EXPECT_FALSE(*shown);
        }

        Command(tool.command);
        ASSERT_TRUE(IsShown(&window));
        if (shown) {
            EXPECT_TRUE(*shown);
        }
        // This tool is the exception: made a second time, it ignores the place it was left at and
        // opens where its template puts it.
        if (tool.command == ID_LADDER_SIM_ANALOG_TOOL)
            EXPECT_EQ(ScreenRect(window), TemplatePlace(2000)) << "made again at its template's place";
        else
            EXPECT_EQ(ScreenRect(window), moved);
    }
}

TEST_F(ToolWindows, TheAnalogInputWindowOpensBesideTheSimulationAnalogToolMadeOnce)
{
    // The order is needed: the input window lines up with a simulation analog tool that is already
    // open and has been made once, its right edge on that tool's left edge and both tops level.
    Command(ID_LADDER_SIM_ANALOG_TOOL);
    Command(ID_LADDER_ANALOG_INPUT_TOOL);
    const CRect channels = ScreenRect(*m_view->m_pSimAnalogDlg);
    const CRect inputs = ScreenRect(*m_view->m_pAnalogInputDlg);
    EXPECT_EQ(inputs.right, channels.left);
    EXPECT_EQ(inputs.top, channels.top);
}

TEST_F(ToolWindows, EachCommandIsOfferedInItsModesAndModels)
{
    struct Case {
        const char* named;
        int modelCode;
        BOOL simulating, monitoring, panel;
        UINT command;
        BOOL enabled;
    };
    // The status panel goes by whole model codes: 48, 52, 112 and 116 are offered, while 49 is
    // not, though it differs from 48 by one bit. The simulation analog command goes by the bit
    // 0x08, which is why 0x0C is refused. Panel mode greys the simulation analog tool but not the
    // high-speed window.
    const Case cases[] = {
        {"run tools idle", 0x30, FALSE, FALSE, FALSE, ID_LADDER_IO_STATUS_TOOL, FALSE},
        {"I/O status monitoring", 0x14, FALSE, TRUE, FALSE, ID_LADDER_IO_STATUS_TOOL, TRUE},
        {"analog input simulating", 0x14, TRUE, FALSE, FALSE, ID_LADDER_ANALOG_INPUT_TOOL, TRUE},
        {"analog input idle", 0x14, FALSE, FALSE, FALSE, ID_LADDER_ANALOG_INPUT_TOOL, FALSE},
        {"temperature monitoring", 0x14, FALSE, TRUE, FALSE, ID_LADDER_TEMPERATURE_TOOL, TRUE},
        {"temperature idle", 0x14, FALSE, FALSE, FALSE, ID_LADDER_TEMPERATURE_TOOL, FALSE},
        {"status panel 48 simulating", 48, TRUE, FALSE, FALSE, ID_LADDER_STATUS_PANEL, TRUE},
        {"status panel 52 monitoring", 52, FALSE, TRUE, FALSE, ID_LADDER_STATUS_PANEL, TRUE},
        {"status panel 112", 112, TRUE, FALSE, FALSE, ID_LADDER_STATUS_PANEL, TRUE},
        {"status panel 116", 116, TRUE, FALSE, FALSE, ID_LADDER_STATUS_PANEL, TRUE},
        {"status panel other model", 0x14, TRUE, FALSE, FALSE, ID_LADDER_STATUS_PANEL, FALSE},
        {"status panel 49", 49, TRUE, FALSE, FALSE, ID_LADDER_STATUS_PANEL, FALSE},
        {"status panel idle", 48, FALSE, FALSE, FALSE, ID_LADDER_STATUS_PANEL, FALSE},
        {"sim analog simulating", 0x14, TRUE, FALSE, FALSE, ID_LADDER_SIM_ANALOG_TOOL, TRUE},
        {"sim analog on the panel", 0x14, TRUE, FALSE, TRUE, ID_LADDER_SIM_ANALOG_TOOL, FALSE},
        {"sim analog monitoring", 0x14, FALSE, TRUE, FALSE, ID_LADDER_SIM_ANALOG_TOOL, FALSE},
        {"sim analog model 0x08", 0x0C, TRUE, FALSE, FALSE, ID_LADDER_SIM_ANALOG_TOOL, FALSE},
        {"high-speed simulating on the panel", 0x14, TRUE, FALSE, TRUE, ID_LADDER_HIGH_SPEED_TOOL, TRUE},
        {"high-speed model 0x08", 0x08, TRUE, FALSE, FALSE, ID_LADDER_HIGH_SPEED_TOOL, FALSE},
        {"high-speed monitoring", 0x14, FALSE, TRUE, FALSE, ID_LADDER_HIGH_SPEED_TOOL, FALSE},
    };
    for (const Case& c : cases) {
        // Sets the model and all three modes for each case, so nothing carries over from the one
        // before.
        m_doc->m_nModelCode = c.modelCode;
        m_view->m_bSimulating = c.simulating;
        m_view->m_bMonitoring = c.monitoring;
        m_view->m_bPanelMode = c.panel;
        EXPECT_EQ(Update(c.command).enabled, c.enabled) << c.named;
    }
}

TEST_F(ToolWindows, AWindowWithoutItsClassIsGreyAndItsCommandDoesNothing)
{
    // An empty pointer stands for a tool the view has no class for; both the update and the
    // command have to cope with it.
    m_view->m_pTempToolDlg.reset();
    EXPECT_FALSE(Update(ID_LADDER_TEMPERATURE_TOOL).enabled);
    Command(ID_LADDER_TEMPERATURE_TOOL);
    // No place was stored either, so the command stopped before it dealt with any window.
    EXPECT_FALSE(m_view->m_rcToolWindow.IsRemembered(CToolWindowRects::TempTool));
}

TEST_F(ToolWindows, ModelsWithoutAnalogToolsLeaveBothAnalogCommandsWithoutEffect)
{
    // 0x38 is 0x30 with the bit 0x08 added, the bit that shuts both tools.
    m_doc->m_nModelCode = 0x38;
    // The command is sent directly, past its grey state, so the handler itself has to refuse.
    Command(ID_LADDER_SIM_ANALOG_TOOL);
    Command(ID_LADDER_HIGH_SPEED_TOOL);
    EXPECT_FALSE(m_view->m_pSimAnalogDlg->GetSafeHwnd());
    EXPECT_FALSE(m_view->m_pHsInputDlg->GetSafeHwnd());
    // The count of times this tool was made steers where windows open later, so a refused command
    // must not raise it.
    EXPECT_EQ(m_view->m_rcToolWindow.m_nSimAnalogCreated, 0);
}

TEST_F(ToolWindows, AWindowMadeWhereItMayNotShowWaitsHiddenForTheNextToggle)
{
    struct Case {
        const char* named;
        UINT command;
        std::function<CWnd*(CQM5LADDERView&)> window;
        CToolWindowRects::Window which;
        std::function<void(CQM5LADDERView&)> mode;
    };
    const Case cases[] = {
        {"temperature while monitoring", ID_LADDER_TEMPERATURE_TOOL,
         [](CQM5LADDERView& v) { return v.m_pTempToolDlg.get(); }, CToolWindowRects::TempTool,
         [](CQM5LADDERView& v) {
             v.m_bSimulating = FALSE;
             v.m_bMonitoring = TRUE;
         }},
        {"I/O status on the panel", ID_LADDER_IO_STATUS_TOOL,
         [](CQM5LADDERView& v) { return v.m_pIoStatusDlg.get(); }, CToolWindowRects::IoStatus,
         [](CQM5LADDERView& v) { v.m_bPanelMode = TRUE; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // Brings back the plain simulation before the case sets its own mode, as the previous case
        // changed these fields.
        m_view->m_bSimulating = TRUE;
        m_view->m_bMonitoring = m_view->m_bPanelMode = FALSE;
        c.mode(*m_view);
        CWnd& window = *c.window(*m_view);
        // The first command makes the window but leaves it hidden, and the second shows it in the
        // same mode. The place is remembered with the showing, not with the making.
        Command(c.command);
        ASSERT_TRUE(window.GetSafeHwnd());
        EXPECT_FALSE(window.IsWindowVisible());
        EXPECT_FALSE(m_view->m_rcToolWindow.IsRemembered(c.which)) << "not placed before it was shown";
        Command(c.command);
        EXPECT_TRUE(IsShown(&window));
        EXPECT_TRUE(m_view->m_rcToolWindow.IsRemembered(c.which));
        // Destroyed and made again, it comes back where it was shown.
        const CRect place = ScreenRect(window);
        // The third command destroys the window. The run is then set back to simulating off the
        // panel, so the fourth both makes and shows it, at the place measured before.
        Command(c.command);
        m_view->m_bSimulating = TRUE;
        m_view->m_bPanelMode = FALSE;
        Command(c.command);
        EXPECT_EQ(ScreenRect(window), place);
    }
}

TEST_F(ToolWindows, ThePanelHidesTheRunToolsAndTheGridBringsThemBackRefreshed)
{
    Command(ID_LADDER_IO_STATUS_TOOL);
    Command(ID_LADDER_SIM_ANALOG_TOOL);
    auto& io = static_cast<StandInTool&>(*m_view->m_pIoStatusDlg);
    auto& analog = static_cast<StandInTool&>(*m_view->m_pSimAnalogDlg);
    // Opening may already have refreshed the windows, so the counts are taken here and only a rise
    // after them is asked for.
    const int ioRefreshes = io.refreshes;
    const int analogRefreshes = analog.refreshes;
    Command(ID_LADDER_PANEL_MODE);
    ASSERT_TRUE(m_view->m_bPanelMode);
    // The windows were open before the panel came, so being invisible now is the panel's doing.
    EXPECT_FALSE(io.IsWindowVisible());
    EXPECT_FALSE(analog.IsWindowVisible());
    Command(ID_LADDER_SHOW_GRID);
    // No tool command is sent in between: going back to the grid alone has to show both windows
    // again and renew their contents.
    EXPECT_TRUE(IsShown(&io));
    EXPECT_TRUE(IsShown(&analog));
    EXPECT_GT(io.refreshes, ioRefreshes);
    EXPECT_GT(analog.refreshes, analogRefreshes);
}

}  // namespace

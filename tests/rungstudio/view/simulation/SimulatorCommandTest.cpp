// The Simulator command and the view's timers on a real view window: start
// and stop with their timers, status pane and cleared states, the scan
// timer running the program, the stimulus actions' one-shot timers, the
// frozen timers while an element is edited, the refusals, and the run's
// tool windows closed with the run and coming back with the next one.
#include "rungstudio/view/LadderWindowFixture.h"
#include "grid/LadderRelaySettings.h"
#include "view/toolwindows/CLadderSimAnalogToolDlg.h"

#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <functional>
#include <iterator>
#include <vector>

namespace {

// Runs the simulator by sending commands to the view and firing its timers by hand, so a test
// decides when a scan or a delayed action happens. A test lays out the rungs, calls Toggle to
// start, writes inputs into m_IState, calls Scan and reads coils, timers and windows back. Timer 1
// scans, timer 2 advances the program's timers, and stimulus rule n acts on timer 1000 + n. The
// ids listed here must be gone after a stop. LoopingView replaces the view to force a refusal, and
// SimulatorPanel adds a panel that records its calls.
const UINT_PTR kRunTimers[] = {1, 2, 5, 14, 19};

// A signed field naming data register `number`.
void PutSignedRef(BYTE* field, int number)
{
    field[0] = 0x80;
    // The number is cut to one byte, so only registers up to 255 can be named.
    field[1] = BYTE(number);
    field[2] = 0;
}

// Each test starts with an open window, model code 0x14 and no run. Tests about other models
// overwrite the code before they call Toggle.
class Simulator : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        OpenWindow(900, 600);
        m_doc->m_nModelCode = 0x14;
    }
    void Command(UINT id) { m_view->SendMessage(WM_COMMAND, id, 0); }
    // One command both starts and stops, so the meaning of a call depends on m_bSimulating at that
    // moment.
    void Toggle() { Command(ID_LADDER_SIMULATOR); }
    // The backend reports an interval of 0 for a timer that is not set.
    BOOL Running(UINT_PTR id) const { return m_backend.GetTimerInterval(m_view, id) != 0; }
    // A failed ASSERT leaves only this helper, not the calling test, which carries on with its
    // next line.
    void Scan() { ASSERT_TRUE(m_backend.FireTimer(m_view, 1)); }
    // I01 switches Q01; the rule: Q01 on sets I03 after 2 s.
    void UseStimulusProgram()
    {
        PutContact(0, 0, "I01");
        PutContact(0, 1, "-  ");
        PutContact(0, 2, "-  ");
        PutCoil(0, kNormal, "Q01");
        // The fields left at their defaults count too: m_nValue2 then watches for Q01 coming on,
        // and m_nValue8 switches the input on. The analog tool test sets both to 1 for the
        // opposite rule.
        CTreeTableRecord rule;
        // The delay in milliseconds, which becomes the interval of the action's timer.
        rule.m_nValue6 = 2000;
        // The input counted from 0, so 2 is I03 and m_IState[2].
        rule.m_nValue7 = 2;
        m_view->m_TableRecords.push_back(rule);
    }
};

TEST_F(Simulator, StartScansEveryTickAndStopResetsEverything)
{
    // M32 drives Q01, Q01 drives M01: the two alternate scan by scan.
    PutContact(0, 0, "M32");
    PutContact(0, 1, "-  ");
    PutContact(0, 2, "-  ");
    PutCoil(0, kNormal, "Q01");
    PutContact(1, 0, "Q01");
    PutContact(1, 1, "-  ");
    PutContact(1, 2, "-  ");
    PutCoil(1, kNormal, "M01");
    Toggle();
    ASSERT_TRUE(m_view->m_bSimulating);
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, 1), 400u);
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, 2), 400u);
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneRunState], CString("Simulating"));
    // Neither 0 nor 1, so the first scan passes with Q01 in either state.
    int previousQ = -1;
    for (int scan = 0; scan < 4; ++scan) {
        Scan();
        // Q01 changes with every scan and M01 repeats what Q01 was one scan earlier, so the two
        // differ each time: Q01 1, 0, 1, 0 goes with M01 0, 1, 0, 1, or the reverse.
        EXPECT_NE(m_view->m_QState[0], m_view->m_MState[0]) << scan;
        EXPECT_NE(m_view->m_QState[0], previousQ) << scan;
        previousQ = m_view->m_QState[0];
    }
    // No rung uses this bit. It is set by hand to show that a stop clears more than the program's
    // own coils.
    m_view->m_NState[3] = 1;
    Command(ID_LADDER_SIMULATOR_MENU);
    EXPECT_FALSE(m_view->m_bSimulating);
    for (UINT_PTR id : kRunTimers)
        EXPECT_FALSE(Running(id)) << id;
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneRunState], CString("Stopped"));
    // Operand digits are hexadecimal and indexes start at 0, so M32 is found at 0x31. The states
    // are 0 or 1, so the sum is 0 only if each of them is.
    EXPECT_EQ(m_view->m_QState[0] + m_view->m_MState[0] + m_view->m_MState[0x31] + m_view->m_NState[3], 0);
    EXPECT_EQ(m_view->m_PwmState[0].nSelectedPair, -1);
    // Cell states and cell power rest at 1, not at 0, when no run is on.
    EXPECT_EQ(m_view->m_CellState[0][1], 1);
    EXPECT_EQ(m_view->m_CellPower[1][3][0], 1);
    // Set again so that the next run begins with a first scan.
    EXPECT_EQ(m_view->m_bFirstScan, 1);
}

TEST_F(Simulator, MarkersClearedOnStartOnlyByTheSetting)
{
    for (int clear : {0, 1}) {
        // MarkerClear returns a reference into the view's settings, so writing through this
        // temporary object lasts beyond the line.
        CLadderRelaySettings(*m_view).MarkerClear() = clear;
        // Set anew in each turn, before the start, because the stop that ends the turn before
        // clears these states.
        m_view->m_MState[4] = 1;
        m_view->m_NState[4] = 1;
        Toggle();
        EXPECT_EQ(m_view->m_MState[4], clear ? 0 : 1);
        // The setting covers the M bits only; the N bit survives the start either way.
        EXPECT_EQ(m_view->m_NState[4], 1);
        Toggle();
    }
}

TEST_F(Simulator, StimulusActionRunsOnceOnItsOwnTimer)
{
    UseStimulusProgram();
    Toggle();
    m_view->m_IState[0] = 1;
    Scan();
    // The scan found Q01 newly on and set the timer of rule 0. The input itself must wait for that
    // timer.
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, 1000), 2000u);
    EXPECT_EQ(m_view->m_IState[2], 0);
    ASSERT_TRUE(m_backend.FireTimer(m_view, 1000));
    EXPECT_EQ(m_view->m_IState[2], 1);
    EXPECT_FALSE(Running(1000)) << "one-shot";
    // Q01 is still on in this scan. The rule answers the change to on, not the state, so no second
    // timer may appear.
    Scan();
    EXPECT_FALSE(Running(1000)) << "not again while Q01 stays on";
}

// I09 doubles as the first channel of the simulation analog tool: rules
// that switch it on and off move the tool's voltage and lamps with it, and
// the input keeps the rule's state.
TEST_F(Simulator, AStimulusRuleOnASharedInputMovesTheSimulationAnalogTool)
{
    UseStimulusProgram();
    m_view->m_TableRecords[0].m_nValue7 = 8;     // Q01 on: I09 on
    // Copied after the input was changed, so the second rule shares both I09 and the delay with
    // the first.
    CTreeTableRecord off = m_view->m_TableRecords[0];
    off.m_nValue2 = 1;                           // Q01 off: I09 off
    off.m_nValue8 = 1;
    m_view->m_TableRecords.push_back(off);
    Toggle();
    Command(ID_LADDER_SIM_ANALOG_TOOL);
    auto& tool = static_cast<CLadderSimAnalogToolDlg&>(*m_view->m_pSimAnalogDlg);
    ASSERT_TRUE(tool.GetSafeHwnd() && tool.IsWindowVisible());
    const struct {
        int input;
        UINT_PTR action;
        const char* volts;
        int state;
    } steps[] = {{1, 1000, "9.80", 1}, {0, 1001, "4.99", 0}};
    for (const auto& step : steps) {
        m_view->m_IState[0] = step.input;
        Scan();
        ASSERT_TRUE(m_backend.FireTimer(m_view, step.action));
        EXPECT_EQ(m_view->m_IState[8], step.state) << step.volts;
        EXPECT_EQ(tool.m_abDigital[0], step.state) << step.volts;
        CString shown;
        tool.GetDlgItemText(IDC_LSA_EDIT_FIRST, shown);
        EXPECT_EQ(shown, CString(step.volts));
        // The register holds the voltage at 409.6 counts per volt, rounded: 9.80 V gives 4014.08,
        // so 4014, and 4.99 V gives 2043.9, so 2044.
        EXPECT_EQ(m_view->m_DRValues[0xE8 - 1][0], step.state ? 4014 : 2044) << step.volts;
    }
}

TEST_F(Simulator, AStimulusTimerWhoseRuleWasDeletedOnlyGoes)
{
    UseStimulusProgram();
    Toggle();
    m_view->m_IState[0] = 1;
    Scan();
    // The pending timer 1000 now points at rule 0 of an empty list. Firing it must change no input
    // and still remove the timer.
    m_view->m_TableRecords.clear();
    ASSERT_TRUE(m_backend.FireTimer(m_view, 1000));
    EXPECT_EQ(m_view->m_IState[2], 0);
    EXPECT_FALSE(Running(1000));
}

TEST_F(Simulator, LeavingKillsTheRunTimersAndEveryPendingAction)
{
    UseStimulusProgram();
    Toggle();
    // Timers 5, 14 and 19 are set by hand so that the stop has every id in kRunTimers to kill,
    // whatever the program starts by itself.
    m_view->SetTimer(5, 500, nullptr);
    m_view->SetTimer(14, 400, nullptr);
    m_view->SetTimer(19, 400, nullptr);
    m_view->m_IState[0] = 1;
    Scan();
    ASSERT_TRUE(Running(1000));
    Toggle();
    for (UINT_PTR id : kRunTimers)
        EXPECT_FALSE(Running(id)) << id;
    EXPECT_FALSE(Running(1000)) << "no input changes after the run";
}

TEST_F(Simulator, NoTimerMovesAnythingWhileAnElementIsEdited)
{
    UseStimulusProgram();
    PutCoil(1, kNormal, "T01");
    Toggle();
    m_view->m_IState[0] = 1;
    Scan();
    m_view->SetTimer(5, 500, nullptr);
    m_view->SetTimer(14, 400, nullptr);
    // Marks T01 as running, since otherwise its elapsed time would stay 0 even if timer 2 were
    // handled.
    m_view->m_TimerState[0].bRunning = 1;
    m_view->m_bElementDialogOpen = TRUE;
    // A scan that got through would flip M32, so its state before the ticks is kept for
    // comparison.
    const int blink = m_view->m_MState[0x31];
    for (UINT_PTR id : {UINT_PTR(1), UINT_PTR(2), UINT_PTR(5), UINT_PTR(14), UINT_PTR(1000)})
        m_backend.FireTimer(m_view, id);
    EXPECT_EQ(m_view->m_MState[0x31], blink);
    EXPECT_EQ(m_view->m_TimerState[0].fElapsed, 0.0f);
    EXPECT_EQ(m_view->m_fCounterGateTime, 0.0f);
    EXPECT_EQ(m_view->m_fPwmElapsed[0], 0.0f);
    EXPECT_EQ(m_view->m_IState[2], 0);
    EXPECT_TRUE(Running(1000)) << "the action waits for the dialog";
    m_view->m_bElementDialogOpen = FALSE;
    m_backend.FireTimer(m_view, 2);
    m_backend.FireTimer(m_view, 5);
    m_backend.FireTimer(m_view, 14);
    // One 400 ms tick adds 4, so this time counts in tenths of a second. The two below count in
    // seconds: 500 ms adds 0.5 and 400 ms adds 0.4, which has no exact binary form and needs the
    // tolerant compare.
    EXPECT_EQ(m_view->m_TimerState[0].fElapsed, 4.0f);
    EXPECT_EQ(m_view->m_fCounterGateTime, 0.5f);
    EXPECT_FLOAT_EQ(m_view->m_fPwmElapsed[0], 0.4f);
}

TEST_F(Simulator, AProgramTheCheckRefusesStaysOff)
{
    m_doc->m_nModelCode = 0x00;    // no PWM outputs
    PutCoil(0, kNormal, "P02");
    // The usage is gathered from the program text, so it is rebuilt after the coil is placed and
    // before the start checks it.
    m_view->RebuildAddressUsage();
    Toggle();
    EXPECT_FALSE(m_view->m_bSimulating);
    EXPECT_FALSE(Running(1));
    EXPECT_FALSE(m_backend.GetMessageBoxes().empty());
}

TEST_F(Simulator, AReferenceLoopOfTheProgramRefusesTheRun)
{
    PutSignedRef(m_view->m_AddSubTable.Record(1) + 1, 1);
    PutSignedRef(m_view->m_DataRegTable.Record(1) + 1, 2);
    // Closes the loop: AS01 reads register 1, register 1 refers to 2, and 2 refers back to 1.
    PutSignedRef(m_view->m_DataRegTable.Record(2) + 1, 1);
    PutCoil(0, 'A', "S01");
    m_view->RebuildAddressUsage();
    // Counted beforehand, so that only the box shown by the next Toggle is judged.
    const size_t shown = m_backend.GetMessageBoxes().size();
    Toggle();
    EXPECT_FALSE(m_view->m_bSimulating);
    ASSERT_EQ(m_backend.GetMessageBoxes().size(), shown + 1);
    EXPECT_NE(m_backend.GetMessageBoxes().back().text.Find("AS01"), -1);
    // The chain now goes from 1 to 2 to 3 and stops there, as the test gives register 3 no
    // reference.
    PutSignedRef(m_view->m_DataRegTable.Record(2) + 1, 3);
    Toggle();
    EXPECT_TRUE(m_view->m_bSimulating) << "a chain that ends runs";
}

TEST_F(Simulator, ElementsStartAndStopTheirOwnTimers)
{
    for (int row = 0; row < 2; ++row) {
        PutContact(row, 0, "I01");
        PutContact(row, 1, "-  ");
        PutContact(row, 2, "-  ");
    }
    PutCoil(0, kNormal, "P02");
    PutCoil(1, kNormal, "C01");
    m_view->m_CounterTable.Record(1)[1] = 0x81;
    m_view->m_nHighSpeedValue2 = 7;
    m_view->RebuildAddressUsage();
    Toggle();
    ASSERT_TRUE(m_view->m_bSimulating);
    m_view->m_IState[0] = 1;
    Scan();
    Scan();
    // Both coils follow I01, so their timers run together while it is on. Timer 5 is the one that
    // advances the counter's gate time.
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, 19), 400u);
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, 5), 500u);
    EXPECT_EQ(m_view->HighSpeedValue(2), 7);
    m_view->m_IState[0] = 0;
    Scan();
    // A single scan with I01 off is enough to end both timers, although the run itself goes on.
    EXPECT_FALSE(Running(19));
    EXPECT_FALSE(Running(5));
}

// A stand-in for an element whose references never end.
class LoopingView : public CQM5LADDERView {
public:
    char refusedPrefix = 'A';
    char refusedLetter = 'S';
    int calls = 0;
    int ValidateSimProgram(char prefix, char letter, int) override
    {
        ++calls;
        // Leaves the depth as a walk broken off midway would, so the test can check that the
        // caller puts it back to 0.
        m_nChainDepth = 5;
        // A nonzero result refuses the coil. Prefix and letter must both match.
        return prefix == refusedPrefix && letter == refusedLetter;
    }
};

TEST_F(Simulator, AnEndlessReferenceChainIsNamedAndTheRunStaysOff)
{
    struct Refusal {
        char prefix;
        char letter;
        const char* digits;
        const char* named;
    };
    // An 'A' prefix belongs to the name in the message, but kSet does not. The blanks around Q02
    // make sure that it stands alone there, without the prefix character.
    const Refusal refusals[] = {{'A', 'S', "S05", "AS05"}, {kSet, 'Q', "Q02", " Q02 "}};
    for (const Refusal& refusal : refusals) {
        CloseWindow();
        m_doc.reset();
        m_doc = std::make_unique<OwnedDoc>();
        // The test's smart pointer owns the document, so the document must not delete itself when
        // its last view goes.
        m_doc->m_bAutoDelete = FALSE;
        auto* view = new LoopingView;
        view->refusedPrefix = refusal.prefix;
        view->refusedLetter = refusal.letter;
        m_view = view;
        m_doc->AddView(m_view);
        m_doc->m_nModelCode = 0x14;
        ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_POPUP, CRect(0, 0, 600, 400), nullptr, 0));
        // Passes in both cases: the second one refuses the letter Q too, but only with the prefix
        // kSet.
        PutCoil(0, kNormal, "Q01");
        // The last cell of row 1. Rows are 16 characters long, so row 1 ends at 32 and its coil
        // starts kCellWidth before that.
        char* coil = m_view->m_Text + 2 * 16 - kCellWidth;
        coil[0] = refusal.prefix;
        std::memcpy(coil + 1, refusal.digits, 3);
        const size_t shown = m_backend.GetMessageBoxes().size();
        Toggle();
        EXPECT_FALSE(m_view->m_bSimulating) << refusal.named;
        // One call for Q01 in row 0 and one for the refused coil in row 1.
        EXPECT_EQ(view->calls, 2) << "the coils before the refused one pass";
        EXPECT_EQ(m_view->m_nChainDepth, 0);
        ASSERT_EQ(m_backend.GetMessageBoxes().size(), shown + 1);
        // The added blanks let a name at the very start or end of the message match a search that
        // includes blanks.
        const CString text = " " + m_backend.GetMessageBoxes().back().text + " ";
        EXPECT_NE(text.Find(refusal.named), -1) << text.c_str();
    }
}

TEST_F(Simulator, TheFastInputWindowShownAtTheEndComesBackWithTheNextRun)
{
    Toggle();
    Command(ID_LADDER_HIGH_SPEED_TOOL);
    ASSERT_TRUE(m_view->m_pHsInputDlg->GetSafeHwnd());
    // A place chosen by the test, so finding the window there later means that its position was
    // kept over the stop.
    m_view->m_pHsInputDlg->MoveWindow(40, 300, 200, 120);
    Toggle();
    EXPECT_FALSE(m_view->m_pHsInputDlg->GetSafeHwnd()) << "closed with the run";
    Toggle();
    ASSERT_TRUE(m_view->m_pHsInputDlg->GetSafeHwnd());
    EXPECT_TRUE(m_view->m_pHsInputDlg->IsWindowVisible());
    CRect place;
    m_view->m_pHsInputDlg->GetWindowRect(&place);
    EXPECT_EQ(place.TopLeft(), CPoint(40, 300));
    // The second use of the command hides the window while the run goes on, so the stop finds
    // nothing to bring back.
    Command(ID_LADDER_HIGH_SPEED_TOOL);   // hidden by the user
    Toggle();
    Toggle();
    EXPECT_FALSE(m_view->m_pHsInputDlg->GetSafeHwnd()) << "not shown at the end: not reopened";
}

// The run's windows, each by its command and its window.
struct RunWindow {
    const char* name;
    UINT command;
    // Looks the window up at each call, so the table can be built before there is a view.
    std::function<CWnd*(CQM5LADDERView&)> window;
};

const RunWindow kRunWindows[] = {
    {"I/O status", ID_LADDER_IO_STATUS_TOOL, [](CQM5LADDERView& v) { return v.m_pIoStatusDlg.get(); }},
    {"simulation analog", ID_LADDER_SIM_ANALOG_TOOL, [](CQM5LADDERView& v) { return v.m_pSimAnalogDlg.get(); }},
    {"analog input", ID_LADDER_ANALOG_INPUT_TOOL, [](CQM5LADDERView& v) { return v.m_pAnalogInputDlg.get(); }},
    {"temperature", ID_LADDER_TEMPERATURE_TOOL, [](CQM5LADDERView& v) { return v.m_pTempToolDlg.get(); }},
};

BOOL IsShown(const CWnd* window)
{
    // A dialog object can outlive its window. The handle is checked first, so such a dialog counts
    // as not shown.
    return window->GetSafeHwnd() && window->IsWindowVisible();
}

TEST_F(Simulator, TheRunWindowsShownAtTheEndComeBackWithTheNextRunWhereTheyWereLeft)
{
    Toggle();
    std::vector<CRect> places;
    for (const RunWindow& w : kRunWindows) {
        Command(w.command);
        CWnd& window = *w.window(*m_view);
        ASSERT_TRUE(IsShown(&window)) << w.name;
        CRect made;
        window.GetWindowRect(&made);
        // Each window gets its own corner, at x = 30, 70, 110 and 150, and keeps its size, so a
        // mix-up between the windows would show.
        const CRect place(CPoint(30 + 40 * int(places.size()), 250), made.Size());
        window.MoveWindow(&place);
        places.push_back(place);
    }
    Toggle();
    for (const RunWindow& w : kRunWindows)
        EXPECT_FALSE(w.window(*m_view)->GetSafeHwnd()) << w.name << " closed with the run";

    Toggle();
    for (size_t i = 0; i < std::size(kRunWindows); ++i) {
        const RunWindow& w = kRunWindows[i];
        CWnd& window = *w.window(*m_view);
        ASSERT_TRUE(IsShown(&window)) << w.name << " back with the run";
        CRect place;
        window.GetWindowRect(&place);
        EXPECT_EQ(place, places[i]) << w.name;
    }

    // Closed by the user before the end, a window stays closed next time.
    Command(ID_LADDER_IO_STATUS_TOOL);
    Command(ID_LADDER_TEMPERATURE_TOOL);
    Toggle();
    Toggle();
    EXPECT_FALSE(m_view->m_pIoStatusDlg->GetSafeHwnd());
    EXPECT_FALSE(m_view->m_pTempToolDlg->GetSafeHwnd());
    // These two were left open at the stop, so they return although the other two were closed:
    // each window is remembered separately.
    EXPECT_TRUE(IsShown(m_view->m_pSimAnalogDlg.get()));
    EXPECT_TRUE(IsShown(m_view->m_pAnalogInputDlg.get()));
}

TEST_F(Simulator, OnThePanelARunBringsTheFastInputWindowAndLeavesTheGridsToolsHidden)
{
    Toggle();
    Command(ID_LADDER_IO_STATUS_TOOL);
    Command(ID_LADDER_SIM_ANALOG_TOOL);
    // This stop leaves two of the grid's tools marked as shown, which gives the start on the panel
    // something to hold back.
    Toggle();
    Command(ID_LADDER_PANEL_MODE);
    ASSERT_TRUE(m_view->m_bPanelMode);
    Toggle();
    EXPECT_TRUE(IsShown(m_view->m_pHsInputDlg.get())) << "shown on the panel though never opened";
    ASSERT_TRUE(m_view->m_pIoStatusDlg->GetSafeHwnd()) << "made, for the grid to show";
    EXPECT_FALSE(m_view->m_pIoStatusDlg->IsWindowVisible());
    EXPECT_FALSE(m_view->m_pSimAnalogDlg->GetSafeHwnd());
    // Going back to the grid in the middle of the run shows the window that was made hidden.
    Command(ID_LADDER_SHOW_GRID);
    EXPECT_TRUE(IsShown(m_view->m_pIoStatusDlg.get()));
}

TEST_F(Simulator, ModelsWithoutTheFastInputsHaveNoFastInputWindow)
{
    m_doc->m_nModelCode = 0x08;
    Toggle();
    Command(ID_LADDER_HIGH_SPEED_TOOL);
    EXPECT_FALSE(m_view->m_pHsInputDlg->GetSafeHwnd());
}

} // namespace

namespace {

// A panel that notes what the view asks of it.
struct RecordingPanel : CLadderPanelStandIn {
    std::vector<std::string> calls;
    void ShowStatusScreen() override { calls.push_back("status"); }
    void SelectHmiMessage(int n, int direction) override
    {
        // Recorded as the screen number followed by the direction, so "hmi 5 1" is screen 5 with
        // direction 1.
        calls.push_back("hmi " + std::to_string(n) + " " + std::to_string(direction));
    }
};

class SimulatorPanel : public Simulator {
protected:
    void SetUp() override
    {
        Simulator::SetUp();
        auto panel = std::make_unique<RecordingPanel>();
        // The view takes ownership of the panel below, so this plain pointer is good only as long
        // as the view keeps that panel.
        m_panel = panel.get();
        m_view->SetPanel(std::move(panel));
        m_view->m_bPanelMode = TRUE;
        m_view->m_nPanelMode = 1;
        // Page 3 is what the screen numbers in the first test are worked out from.
        m_view->m_nStatusPage = 3;
    }
    std::vector<std::string> Calls()
    {
        std::vector<std::string> calls;
        // The swap empties the panel's list, so each check sees only the calls made since the one
        // before.
        calls.swap(m_panel->calls);
        return calls;
    }
    RecordingPanel* m_panel = nullptr;
};

TEST_F(SimulatorPanel, StartAndStopRewriteTheStatusScreen)
{
    Toggle();
    EXPECT_EQ(Calls(), std::vector<std::string>{"status"});
    // The status screen number is 45 less the page during a run and 46 less the page when stopped:
    // 42 and 43 for page 3.
    EXPECT_EQ(m_view->m_nHmiScreen, 45 - 3);
    Toggle();
    EXPECT_EQ(Calls(), std::vector<std::string>{"status"});
    EXPECT_EQ(m_view->m_nHmiScreen, 46 - 3);
}

// The highest HMI screen whose coil is on shows; with none on, the status
// screen comes back.
TEST_F(SimulatorPanel, TheHighestActiveHmiScreenShows)
{
    PutContact(0, 0, "I01");
    PutContact(0, 1, "-  ");
    PutContact(0, 2, "-  ");
    PutCoil(0, kNormal, "H02");
    PutContact(1, 0, "I02");
    PutContact(1, 1, "-  ");
    PutContact(1, 2, "-  ");
    PutCoil(1, kNormal, "H05");
    Toggle();
    // Drops the status call made by the start.
    Calls();
    m_view->m_IState[0] = m_view->m_IState[1] = 1;
    Scan();                     // the coils come on in this scan
    EXPECT_EQ(Calls(), std::vector<std::string>{});
    Scan();                     // two screens active now: the highest shows
    EXPECT_EQ(Calls(), std::vector<std::string>{"hmi 5 1"});
    // The recording panel only notes the call, so the test itself enters the screen that is now
    // up.
    m_view->m_nHmiScreen = 5;
    m_view->m_IState[1] = 0;
    Scan();                     // the choice comes before the coils: still two
    Scan();                     // one left: the highest is 2
    // The first of these scans still sees both coils on from the scan before and asks for 5 again.
    // It then turns H05 off, and the second scan finds only H02.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"hmi 5 1", "hmi 2 1"}));
    m_view->m_nHmiScreen = 2;
    Scan();                     // no change: the screen stays
    // The panel is asked again in each scan that finds an active screen, even when that screen is
    // already up.
    EXPECT_EQ(Calls(), std::vector<std::string>{"hmi 2 1"});
    m_view->m_IState[0] = 0;
    Scan();
    Scan();
    // The first scan acts on H02 as the scan before left it; the second finds no coil on and
    // returns to the status screen.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"hmi 2 1", "status"}));
    // This fits the rule for a running program with the page now at 13: 45 - 13 = 32.
    EXPECT_EQ(m_view->m_nHmiScreen, 32);
    EXPECT_EQ(m_view->m_nStatusPage, 13);
}

} // namespace

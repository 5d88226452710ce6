// The mouse, the numeric pad and the right button on the relay's picture:
// key presses and their handlers, the key inputs, the terminals, the
// analog buttons and the pointer shapes.
#include "RelayPanelFixture.h"

#include "view/LadderViewTimers.h"

#include "rungstudio_edit_ids.h"

#include "ui/MouseCapture.h"

#include <cmath>

namespace {

using Calls = std::vector<std::string>;

// The tests send mouse and key events to the panel and check the simulated inputs, the recorded
// handler names, the timers and the pointer. A press marks the key and may set a key input; the
// release runs the handler, so most checks stand between the two. SetUp starts the simulation with
// the arrow keys acting as inputs, on the layout of model 0. The panel's handlers just record
// their names, so state seen after a click comes from the mouse code itself.
class RelayPanelInput : public RelayPanelFixture {
protected:
    void SetUp() override
    {
        RelayPanelFixture::SetUp();
        m_view->m_bSimulating = TRUE;
        m_view->m_bKeysAsInputs = 1;
        LayOut(0, true);
    }
    void Press(CPoint point) { m_view->PanelLButtonDown(MK_LBUTTON, point); }
    void Release(CPoint point) { m_view->PanelLButtonUp(0, point); }
    void Click(CPoint point)
    {
        Press(point);
        Release(point);
    }
    void ClickKey(int key) { Click(KeyPoint(key)); }
    // Gives 0 for a timer that is not running, which is how the tests see that one was stopped.
    UINT Timer(UINT_PTR id) const { return m_backend.GetTimerInterval(m_view, id); }
    HCURSOR Shown() const { return m_backend.GetShownCursor(); }
    static HCURSOR Library(UINT id) { return ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id)); }
};

TEST_F(RelayPanelInput, ArrowKeysPressTheKeyInputsAndStillRunTheirHandlers)
{
    // The keys do not map to the inputs in order: 4 is input 0, 6 is input 1, 5 is input 2 and 7
    // is input 3.
    Press(KeyPoint(4));
    EXPECT_EQ(m_view->m_ZState[0], 1);
    // The input reacts on the press already; the handler waits for the release.
    EXPECT_TRUE(m_panel->m_Calls.empty());
    Release(KeyPoint(4));
    EXPECT_EQ(m_view->m_ZState[0], 0);
    EXPECT_EQ(m_panel->m_Calls, Calls{"Up"});

    // With Ctrl latched the input stays on; the next click turns it off.
    m_view->m_bCtrlLatch = 1;
    ClickKey(6);
    EXPECT_EQ(m_view->m_ZState[1], 1);
    ClickKey(6);
    EXPECT_EQ(m_view->m_ZState[1], 0);
    ClickKey(6);
    ClickKey(7);
    EXPECT_EQ(m_view->m_ZState[3], 1);
    // Two inputs are on by now. Letting go of Ctrl must switch off all of them and the latch, not
    // just the one clicked last.
    m_view->OnKeyUp(VK_CONTROL, 1, 0);
    for (int z : m_view->m_ZState)
        EXPECT_EQ(z, 0);
    EXPECT_EQ(m_view->m_bCtrlLatch, 0);

    // Off the first status page, and while monitoring, the keys are no inputs.
    for (auto [page, monitoring] : {std::pair{1, FALSE}, {0, TRUE}}) {
        m_view->m_nStatusPage = page;
        m_view->m_bMonitoring = monitoring;
        Press(KeyPoint(5));
        EXPECT_EQ(m_view->m_ZState[2], 0) << page;
        Release(KeyPoint(5));
    }
}

TEST_F(RelayPanelInput, EachKeyRunsItsHandlerOnceOnRelease)
{
    // The position in the list is the key number, the same one KeyPoint takes.
    const char* handlers[] = {"Delete", "Select", "Escape", "Ok", "Up", "Down", "Left", "Right"};
    // Off the first status page the arrow keys set no inputs, so this test sees the handlers
    // alone.
    m_view->m_nStatusPage = 1;
    for (int key = 0; key < 8; ++key) {
        m_panel->m_Calls.clear();
        ClickKey(key);
        EXPECT_EQ(m_panel->m_Calls, Calls{handlers[key]}) << key;
    }
    // Released off every key: unmarked, nothing runs.
    m_panel->m_Calls.clear();
    Press(KeyPoint(3));
    EXPECT_EQ(m_view->m_bKeyHeld, 1);
    Release(CPoint(5, 5));
    EXPECT_EQ(m_view->m_bKeyHeld, 0);
    EXPECT_TRUE(m_panel->m_Calls.empty());
    // A notice eats the press that removes it.
    m_view->m_bNoticeShown = 1;
    m_view->m_nNoticeTicks = 1;
    // The press takes the notice away and refreshes the page. The release that follows must not
    // run Ok, so RefreshLcdPage is the one call recorded.
    ClickKey(3);
    EXPECT_EQ(m_panel->m_Calls, Calls{"RefreshLcdPage"});
    EXPECT_EQ(m_view->m_bNoticeShown, 0);
    EXPECT_EQ(m_view->m_nNoticeTicks, 0);
}

TEST_F(RelayPanelInput, NumericPadPressesTheKeyItNames)
{
    const struct {
        UINT code;
        const char* handler;
        int key;
    } cases[] = {
        {VK_NUMPAD7, "Delete", 0}, {VK_NUMPAD9, "Select", 1}, {VK_NUMPAD1, "Escape", 2}, {VK_NUMPAD3, "Ok", 3},
        {VK_NUMPAD8, "Up", 4},     {VK_NUMPAD2, "Down", 5},   {VK_NUMPAD4, "Left", 6},   {VK_NUMPAD6, "Right", 7},
    };
    m_view->m_nStatusPage = 1;
    for (const auto& c : cases) {
        m_panel->m_Calls.clear();
        // The key goes through the view's key handler, which marks the panel key and moves the
        // pointer onto it. The matching OnKeyUp runs the handler, like a mouse release.
        m_view->OnKeyDown(c.code, 1, 0);
        EXPECT_EQ(m_view->m_nHotKey, c.key) << c.handler;
        EXPECT_EQ(m_view->m_bKeyHeld, 1) << c.handler;
        EXPECT_TRUE(m_panel->m_Calls.empty()) << c.handler;
        CPoint screen = KeyPoint(c.key);
        // The backend reports the pointer in screen coordinates, so the key's point is converted
        // before the comparison.
        m_view->ClientToScreen(&screen);
        EXPECT_EQ(CPoint(m_backend.GetPointerPosition()), screen) << c.handler;
        // The window reports the pointer's move; the key stays shown pressed
        // until the user moves the mouse.
        m_view->PanelMouseMove(0, KeyPoint(c.key));
        EXPECT_EQ(m_view->m_bKeyHeld, 1) << c.handler;
        m_view->OnKeyUp(c.code, 1, 0);
        EXPECT_EQ(m_panel->m_Calls, Calls{c.handler});
    }
    m_view->OnKeyDown(VK_NUMPAD8, 1, 0);
    // One pixel away from the point the pointer was sent to counts as a move by the user, even
    // though it still lies on the key.
    m_view->PanelMouseMove(0, KeyPoint(4) + CPoint(1, 0));
    EXPECT_EQ(m_view->m_bKeyHeld, 0);
    // Numeric 5 and other keys only repaint.
    m_panel->m_Calls.clear();
    for (UINT other : {UINT(VK_NUMPAD5), UINT(VK_NUMPAD0), UINT('A')})
        m_view->PanelKeyFromNumpad(other, 1, 0);
    EXPECT_TRUE(m_panel->m_Calls.empty());
}

TEST_F(RelayPanelInput, HoldingKeyOneWhileMonitoringPausesThePoll)
{
    m_view->m_bSimulating = FALSE;
    m_view->m_bMonitoring = TRUE;
    // Nothing in the fixture starts the poll, so the test starts it in order to see it stop.
    m_view->SetTimer(kLadderLinkPollTimer, kLadderLinkPollPeriod, nullptr);
    Press(KeyPoint(1));
    // The press swaps the timers: the link poll ends, the key timer starts, and edit state 99
    // marks the waiting time.
    EXPECT_EQ(Timer(kLadderLinkPollTimer), 0u);
    EXPECT_EQ(Timer(kLadderPanelKeyTimer), 20u);
    EXPECT_EQ(m_view->m_nPanelEdit, 99);
    // Released before the timer ends: the poll goes on, no key timer.
    Release(KeyPoint(1));
    EXPECT_EQ(Timer(kLadderLinkPollTimer), 400u);
    EXPECT_EQ(Timer(kLadderPanelKeyTimer), 0u);
    // An early release undoes all three parts of the press. An edit state left at 99 would keep
    // the panel out of its normal state.
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    m_view->m_bMonitoring = FALSE;
    m_view->m_bSimulating = TRUE;
    Press(KeyPoint(1));
    // While simulating, the same key uses an interval of 25 and not 20.
    EXPECT_EQ(Timer(kLadderPanelKeyTimer), 25u);
    Release(KeyPoint(1));
}

TEST_F(RelayPanelInput, TerminalsToggleTheirInputsWhileSimulating)
{
    LayOut(72, true);
    ASSERT_EQ(m_view->m_InputRects.size(), 8u);
    // The input number is not the terminal number throughout: the first six match, but terminals 6
    // and 7 are inputs 8 and 9.
    const struct {
        int terminal;
        int input;
    } cases[] = {{0, 0}, {5, 5}, {6, 8}, {7, 9}};
    for (const auto& c : cases) {
        Click(Centre(m_view->m_InputRects[size_t(c.terminal)]));
        EXPECT_EQ(m_view->m_IState[c.input], 1) << c.terminal;
        // A second click on the same terminal switches the input off again, so a click toggles and
        // does not just hold.
        Click(Centre(m_view->m_InputRects[size_t(c.terminal)]));
        EXPECT_EQ(m_view->m_IState[c.input], 0) << c.terminal;
    }
    // With one module, terminal 3 works and terminal 4 is still dead.
    m_view->m_nExpansionModules = 1;
    Click(Centre(m_view->m_ExpInputRects[3]));
    EXPECT_EQ(m_view->m_XState[3], 1);
    Click(Centre(m_view->m_ExpInputRects[4]));
    EXPECT_EQ(m_view->m_XState[4], 0);
    // While monitoring the relay's own inputs count.
    m_view->m_bMonitoring = TRUE;
    Click(Centre(m_view->m_InputRects[0]));
    EXPECT_EQ(m_view->m_IState[0], 0);
}

TEST_F(RelayPanelInput, AnalogButtonsStepTheValueWithinItsRange)
{
    // Three buttons belong to one channel: 3, 4 and 5 are the step, down and up buttons of channel
    // 1.
    const CPoint step = Centre(m_view->m_arcAnalogSpin[3]);
    const CPoint down = Centre(m_view->m_arcAnalogSpin[4]);
    const CPoint up = Centre(m_view->m_arcAnalogSpin[5]);
    // Step setting 0 moves by 1, setting 2 by 0.1 and setting 3 by 0.01. A move that would leave
    // the range 0 to 9.99 is dropped and not cut to the limit: 9.95 plus 0.1 would be 10.05, so
    // 9.95 stays, while 8.99 plus 1 gives 9.99 and is taken.
    const struct {
        float value;
        int stepSize;
        CPoint button;
        float expected;
    } cases[] = {
        {0.05f, 2, down, 0.05f}, {0.15f, 2, down, 0.05f}, {9.95f, 3, up, 9.96f}, {9.99f, 3, up, 9.99f},
        {9.5f, 0, up, 9.5f},     {8.5f, 0, up, 9.5f},     {0.5f, 0, down, 0.5f}, {9.85f, 2, up, 9.95f},
        {9.95f, 2, up, 9.95f},   {8.99f, 0, up, 9.99f},
        {9.85f, 2, down, 9.75f}, {0.01f, 3, down, 0.0f},
    };
    for (const auto& c : cases) {
        m_view->m_afAnalogInput[1] = c.value;
        m_view->m_anAnalogStep[1] = c.stepSize;
        Click(c.button);
        // Compared with a tolerance, since steps such as 0.1 have no exact float value.
        EXPECT_NEAR(m_view->m_afAnalogInput[1], c.expected, 0.0001) << c.value << " step " << c.stepSize;
        EXPECT_NEAR(m_view->m_fAnalogIn[1], c.expected, 0.0001) << c.value;
    }
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(CLadderRelayPanel::AnalogRawValue(999), 4091);
    EXPECT_EQ(CLadderRelayPanel::AnalogRawValue(500), 2048);
    EXPECT_EQ(CLadderRelayPanel::AnalogRawValue(0), 0);

    // The step cycles 0, 2, 3, 0.
    m_view->m_anAnalogStep[1] = 0;
    for (int expected : {2, 3, 0}) {
        Click(step);
        EXPECT_EQ(m_view->m_anAnalogStep[1], expected);
    }
    // On from 9.80, still on at 5.00, off at 4.99.
    const struct {
        float value;
        int high;
    } levels[] = {{9.79f, 0}, {9.80f, 1}, {5.00f, 1}, {4.99f, 0}, {5.00f, 0}};
    // The rows depend on their order, because the level has a memory: 5.00 reads 1 after 9.80 but
    // 0 after 4.99.
    for (const auto& l : levels) {
        m_view->m_afAnalogInput[1] = l.value;
        // A click on the step button leaves the value alone but has the level worked out again for
        // the value set above.
        Click(step);
        EXPECT_EQ(m_view->m_abAnalogHigh[1], l.high) << l.value;
    }
    // The held button is drawn until release.
    Press(down);
    // The number is that of the button and not of the channel, and -1 stands for none.
    EXPECT_EQ(m_view->m_nPressedSpin, 4);
    Release(down);
    EXPECT_EQ(m_view->m_nPressedSpin, -1);
}

TEST_F(RelayPanelInput, RightButtonTogglesTheSecondFunctionByPage)
{
    // Whether the button works depends on page and edit state together: page 5 allows it outside
    // editing, page 3 in edit state 3 but not in 0. On page 1 in edit state 1 the edit is left
    // through Escape first.
    const struct {
        int mode, page, edit;
        BOOL toggles;
        bool escapeFirst;
    } cases[] = {
        {1, 0, 0, TRUE, false},  {2, 1, 0, TRUE, false}, {2, 1, 1, TRUE, true},  {2, 2, 4, TRUE, false},
        {2, 8, 1, TRUE, false},  {2, 5, 0, TRUE, false}, {2, 5, 1, FALSE, false}, {2, 3, 3, TRUE, false},
        {2, 3, 0, FALSE, false}, {2, 0, 0, FALSE, false},
    };
    for (const auto& c : cases) {
        m_view->m_nPanelMode = c.mode;
        m_view->m_nPanelPage = c.page;
        m_view->m_nPanelEdit = c.edit;
        // Started from 0 in each round, so that one toggle gives 1 and the flag can be compared
        // with the expected value directly.
        m_view->m_bPanelShift = 0;
        m_panel->m_Calls.clear();
        m_view->OnRButtonDown(0, CPoint(10, 10));
        EXPECT_EQ(m_view->m_bPanelShift, c.toggles) << c.mode << " " << c.page << " " << c.edit;
        EXPECT_EQ(m_panel->m_Calls == Calls{"Escape"}, c.escapeFirst) << c.page;
    }
}

TEST_F(RelayPanelInput, PointerShapeByWhatLiesUnderIt)
{
    // If the resource were not found, both sides of the later comparisons could be null and agree
    // for nothing.
    ASSERT_NE(Library(IDC_LADDER_PANEL_PRESS), nullptr);
    const HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    const CPoint terminal = Centre(m_view->m_InputRects[0]);
    const CPoint button = Centre(m_view->m_arcAnalogSpin[2]);
    // The mark on the key survives in one case alone: left button down, pointer on a key, second
    // function off. With the second function on, the pointer takes the shift shape and the mark
    // goes. A terminal gets the press shape just while simulating.
    const struct {
        CPoint point;
        BOOL simulating, shift;
        UINT flags;
        HCURSOR shape;
        int held;
    } cases[] = {
        {KeyPoint(3), TRUE, FALSE, 0, Library(IDC_LADDER_PANEL_PRESS), 0},
        {KeyPoint(3), TRUE, FALSE, MK_LBUTTON, Library(IDC_LADDER_PANEL_PRESS), 1},
        {KeyPoint(3), TRUE, TRUE, MK_LBUTTON, Library(IDC_LADDER_PANEL_SHIFT), 0},
        {terminal, TRUE, FALSE, 0, Library(IDC_LADDER_PANEL_PRESS), 0},
        {button, TRUE, FALSE, 0, Library(IDC_LADDER_PANEL_PRESS), 0},
        {terminal, FALSE, FALSE, 0, arrow, 0},
        {CPoint(5, 5), TRUE, FALSE, 0, arrow, 0},
    };
    for (const auto& c : cases) {
        m_view->m_bSimulating = c.simulating;
        m_view->m_bPanelShift = c.shift;
        // Marked again before each move, so a 0 afterwards was set by this move.
        m_view->m_bKeyHeld = 1;
        m_view->PanelMouseMove(c.flags, c.point);
        EXPECT_EQ(Shown(), c.shape) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(m_view->m_bKeyHeld, c.held) << c.point.x << ", " << c.point.y;
    }
}

} // namespace

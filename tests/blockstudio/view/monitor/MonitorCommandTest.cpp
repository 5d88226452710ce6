// The Monitor command: entering against the test relay's memory, the
// failures that end the entry, leaving and its "ST", and the update rule.
#include "MonitorFixture.h"
#include "view/panel/CBlockRelayPanel.h"
#include "blockstudio/support/PanelKeyPoint.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CTimer.h"
#include "dialogs/CConfirmDlg.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/texts/PanelTexts.h"

#include "fbd_app_ids.h"

#include "ui/CCmdUI.h"
#include "ui/CMenu.h"

#include <algorithm>

namespace {

// Runs the Monitor command against a relay that is ready for it, with a plain menu bar whose
// greying can be read back. The tests call OnMonitor once to enter and once more to leave.
class MonitorCommand : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        StartFromRunningRelay();
        // The handler looks at m_bAnswerOk when the dialog opens, so a test can still choose OK
        // after SetUp. Cancel means monitoring without reading the relay's program.
        m_backend.OnDialog(CConfirmDlg::IDD, [this](CDialog& dialog) {
            ++m_nQuestions;
            CHeadlessBackend::ClickButton(&dialog, m_bAnswerOk ? IDOK : IDCANCEL);
        });
        UseMenuBar(6);
    }
    void TearDown() override
    {
        // The worker uses the link and the view, so it has to end before the base class closes
        // both.
        if (m_view)
            m_view->m_PollCycle.StopMonitorWorker();
        // m_bar dies with the test object while the main window lives on, so the window gets its
        // former menu back first.
        Main()->SetMenu(m_pOldMenu);
        MonitorFixture::TearDown();
    }

    // Builds a fresh bar on every call, so nothing stays greyed from an earlier run. The window's
    // former menu is kept from the first call and not overwritten by m_bar on a second one.
    void UseMenuBar(int entries)
    {
        m_bar.DestroyMenu();
        m_bar.CreateMenu();
        for (int i = 0; i < entries; ++i)
            m_bar.AppendMenu(MF_STRING, UINT_PTR(100 + i), "m");
        if (!m_pOldMenu)
            m_pOldMenu = Main()->GetMenu();
        Main()->SetMenu(&m_bar);
    }
    // Zero-based positions in ascending order, so a test can compare the whole list at once.
    std::vector<UINT> GreyedPositions()
    {
        std::vector<UINT> greyed;
        for (UINT position = 0; position < m_bar.GetMenuItemCount(); ++position) {
            if (m_bar.GetMenuState(position, MF_BYPOSITION) & MF_GRAYED)
                greyed.push_back(position);
        }
        return greyed;
    }
    // The backend reports interval 0 for a timer that is not set.
    BOOL TimerArmed(UINT_PTR id) { return m_backend.GetTimerInterval(m_view, id) != 0; }

    CMenu m_bar;
    CMenu* m_pOldMenu = nullptr;
    int m_nQuestions = 0;
    bool m_bAnswerOk = false;
};

// The refusal comes before any "MR" request and before the menus are touched, which is why both
// are checked besides the message.
TEST_F(MonitorCommand, LadderRelayIsRefusedAndNothingIsGreyed)
{
    m_memory.m_bFbdMode = false;
    m_relay.UseMemory(m_memory);
    m_view->OnMonitor();
    EXPECT_FALSE(m_view->m_bMonitoring);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].Find("Ladder mode"), -1);
    EXPECT_TRUE(GreyedPositions().empty());
    EXPECT_EQ(Count("MR"), 0);
}

TEST_F(MonitorCommand, EnteringShowsTheRelayRunningOnTheUnchangedDiagram)
{
    // displayReads is the number of "SRU" requests expected: one from firmware 3.1, none from 3.0,
    // where the language stays 0. It also picks the input's name, as I01 of the first case is
    // still in the diagram during the second.
    struct Case {
        float firmware;
        int displayReads;
        int language;
    };
    // The "SR" reply's byte 7 is '0'; "SR" 'U' gives language 3, set 5.
    for (const Case& c : {Case{3.1f, 1, 3}, Case{3.0f, 0, 0}}) {
        m_view->m_fFirmwareVersion = c.firmware;
        CItemBase& input = Add(BlockType::Input, c.displayReads ? "I01" : "I02");
        // The relay counts requests over the whole test, so each case compares with the count
        // before its own entry.
        const int before = Count("SRU");
        m_view->OnMonitor();
        ASSERT_TRUE(m_view->m_bMonitoring) << c.firmware;
        EXPECT_EQ(m_nQuestions, 1);
        EXPECT_EQ(Count("SRU") - before, c.displayReads);
        EXPECT_EQ(m_view->m_nPanelLanguage, c.language);
        EXPECT_TRUE(input.m_bMonitorShow);
        EXPECT_TRUE(m_relay.Memory().m_bRunning);
        EXPECT_EQ(Count("PA"), 0);   // the relay has no password
        EXPECT_EQ(GreyedPositions(), (std::vector<UINT>{0, 4}));
        EXPECT_TRUE(TimerArmed(CTamblePCView::TIMER_MONITOR_START));
        EXPECT_FALSE(TimerArmed(CTamblePCView::TIMER_MONITOR_POLL));
        m_backend.FireTimer(m_view, CTamblePCView::TIMER_MONITOR_START);
        m_view->OnMonitor();
        EXPECT_FALSE(m_view->m_bMonitoring);
        EXPECT_TRUE(GreyedPositions().empty());
        EXPECT_TRUE(TimerArmed(CTamblePCView::TIMER_MONITOR_POLL));   // the link's poll goes on
        EXPECT_FALSE(TimerArmed(CTamblePCView::TIMER_MONITOR_PAINT));
        // Each case expects exactly one question, so the count starts again.
        m_nQuestions = 0;
    }
}

// Reading first: the diagram emptied, the relay's password passed, the
// upload armed; the relay runs only after it (timer 13).
TEST_F(MonitorCommand, ReadFirstEmptiesTheDiagramAndRunsTheRelayAfterTheUpload)
{
    Add(BlockType::Input, "I01");
    // The relay and the view hold the same password, so the single "PA" exchange passes.
    m_memory.m_nPassword = 0x1234;
    m_memory.m_bRunning = false;
    m_relay.UseMemory(m_memory);
    m_view->m_nProgramPassword = 0x1234;
    m_bAnswerOk = true;
    m_view->OnMonitor();
    ASSERT_TRUE(m_view->m_bMonitoring);
    EXPECT_EQ(m_view->m_Items.m_nCount, 0);
    EXPECT_TRUE(m_view->m_bReading);
    EXPECT_EQ(Count("PA"), 1);
    EXPECT_EQ(Count("SRU"), 1);
    // No run request may go out while the upload is pending; firing TIMER_RUN_COMMAND by hand
    // below stands for the time that passes until it is due.
    EXPECT_EQ(Count("RU"), 0);
    EXPECT_TRUE(TimerArmed(CTamblePCView::TIMER_RUN_COMMAND));
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, 11), 200u);
    m_backend.FireTimer(m_view, CTamblePCView::TIMER_RUN_COMMAND);
    EXPECT_TRUE(m_relay.Memory().m_bRunning);
}

// The user chose to save first and the save did not happen: the command
// ends with the program untouched and the menus back.
TEST_F(MonitorCommand, ReadFirstWithACancelledSaveKeepsTheProgram)
{
    Add(BlockType::Input, "I01");
    // The modified flag brings up the offer to save. The answer is Yes, and the file dialog then
    // returns FALSE as if cancelled.
    m_view->GetDocument()->SetModifiedFlag();
    m_bAnswerOk = true;
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDYES; });
    m_backend.SetFileDialogAnswer([](CFileDialog&) { return FALSE; });
    m_view->OnMonitor();
    EXPECT_FALSE(m_view->m_bMonitoring);
    EXPECT_EQ(m_view->m_Items.m_nCount, 1);
    EXPECT_FALSE(m_view->m_bReading);
    EXPECT_TRUE(GreyedPositions().empty());
    EXPECT_EQ(Count("RU"), 0);
}

// The diagram is checked before the link is used, so the relay must not have received a single
// request.
TEST_F(MonitorCommand, OlderRelayRefusesADiagramItCannotRun)
{
    UseOlderFirmware();
    m_relay.UseMemory(m_memory);
    Add(BlockType::And, "B100", 2);
    int boxes = 0;
    m_backend.SetMessageBoxAnswer([&boxes](const CString&, UINT) {
        ++boxes;
        return IDOK;
    });
    m_view->OnMonitor();
    EXPECT_FALSE(m_view->m_bMonitoring);
    // The notice may arrive at the handler above or in the recorded texts; the sum accepts either
    // way but only one notice.
    EXPECT_EQ(boxes + int(MessageTexts().size()), 1);
    EXPECT_EQ(m_relay.RequestCount(), 0);
}

TEST_F(MonitorCommand, AfterWriteStoppedTheRelayNothingIsAsked)
{
    // The flag set here replaces the question and is used up by the entry, so a later entry would
    // not find it set.
    m_view->m_bStoppedForWrite = 1;
    m_view->OnMonitor();
    EXPECT_TRUE(m_view->m_bMonitoring);
    EXPECT_EQ(m_nQuestions, 0);
    EXPECT_FALSE(m_view->m_bStoppedForWrite);
}

// An entry that fails after the menus were greyed gives them back, and the
// link's poll runs again.
TEST_F(MonitorCommand, FailedExchangeAfterGreyingEnablesTheMenusAgain)
{
    // Both bar sizes are tried because the greyed positions differ, 0 and 4 with six entries but 1
    // and 5 with seven, and the same ones have to be enabled again.
    for (int entries : {6, 7}) {
        for (const char* failing : {"MR", "SRU", "RU"}) {
            UseMenuBar(entries);
            m_relay.InjectFault(failing, CTestRelay::Fault::ErrorReply, 3);
            m_view->OnMonitor();
            EXPECT_FALSE(m_view->m_bMonitoring) << failing;
            EXPECT_TRUE(GreyedPositions().empty()) << entries << " " << failing;
            EXPECT_TRUE(TimerArmed(CTamblePCView::TIMER_MONITOR_POLL)) << failing;
        }
    }
    // Two bar sizes times three failing requests make six refusals.
    EXPECT_EQ(m_prompts.m_Shown.size(), 6u);   // each refusal told once
}

// Windows puts a maximised child's system menu at the front of the bar, which moves the other
// menus up by one. The test only adds a seventh entry; no window is maximised.
TEST_F(MonitorCommand, MaximisedWindowGreysTheMenusOneFurther)
{
    UseMenuBar(7);
    m_view->OnMonitor();
    EXPECT_EQ(GreyedPositions(), (std::vector<UINT>{1, 5}));
}

TEST_F(MonitorCommand, LeavingClearsEveryLiveValueAndStopsTheRelay)
{
    auto& timer = Add<CTimer>(BlockType::Timer, "B001", 1);
    Add(BlockType::Input, "I01");
    Link("I01", "B001", 1);
    m_view->OnMonitor();
    ASSERT_TRUE(m_view->m_bMonitoring);
    m_memory.m_bRunning = true;
    m_memory.m_Live.m_OnBlocks = {1};
    m_memory.m_Live.m_OnOperands = {"I01", "Q01", "M01"};
    m_memory.m_Live.m_Timers[timer.m_nNumber] = 250;
    // The cycle stores the relay's state in the blocks and operands; the tick after it carries the
    // state on to the wires. That tick may also start a worker, so it is stopped before the values
    // are read.
    RunNewerCycle();
    m_view->RunMonitorTick();
    m_view->m_PollCycle.StopMonitorWorker();
    // These values must be set first, or the zeros expected after leaving would prove nothing.
    ASSERT_EQ(timer.m_nValue, 1);
    ASSERT_EQ(m_view->m_anQState[0], 1);
    ASSERT_EQ(m_view->m_Wires.m_wires.front().m_bSignal, 1);

    m_view->OnMonitor();
    EXPECT_FALSE(m_view->m_bMonitoring);
    for (const CItemBase* item : m_view->m_Items.m_items) {
        EXPECT_EQ(item->m_nValue, 0) << item->m_strName.c_str();
        EXPECT_FALSE(item->m_bMonitorShow);
    }
    EXPECT_EQ(timer.m_fCurrent1, 0.0f);
    EXPECT_EQ(m_view->m_Wires.m_wires.front().m_bSignal, 0);
    EXPECT_EQ(m_view->m_anQState[0], 0);
    EXPECT_EQ(m_view->m_anInputState[0], 0);
    EXPECT_EQ(m_view->m_anMState[0], 0);
    EXPECT_FALSE(m_relay.Memory().m_bRunning);
    // "ST" has to be the last request, with no poll read following it.
    EXPECT_EQ(Payloads().back(), "ST");
}

// On the relay's panel: the menu turns to the run mode's lines and back,
// and Select on the status display pauses the poll only until it is
// released, also when the release comes before the HMI display opens.
TEST_F(MonitorCommand, PanelMenuFollowsTheRunAndSelectPausesThePollOnlyWhileHeld)
{
    m_view->Panel().m_nPanelCx = 1020;
    m_view->Panel().m_nPanelCy = 612;
    m_view->m_bKeyPadMode = 1;
    m_view->Panel().LayoutPanel();
    m_view->Panel().OpenMainMenu();
    // A cursor away from 0 makes the reset by the menu change visible.
    m_view->Panel().m_Panel.LcdCursor() = 112;
    m_view->OnMonitor();
    ASSERT_TRUE(m_view->m_bMonitoring);
    EXPECT_EQ(m_view->Panel().m_Panel.RunMode(), 1);
    EXPECT_EQ(m_view->Panel().m_Panel.LcdCursor(), 0);
    const int language = m_view->m_nPanelLanguage;   // as the relay told
    // Cell 33 holds the first letter of the word that changes: the stop word while monitoring, the
    // run word after leaving, both in the language read from the relay.
    EXPECT_EQ(GlyphToChar(m_view->Panel().m_Panel.LcdCell(33)), PanelTexts::Words(PanelTexts::StopWord, language)[0]);
    // Right after entry only the start timer is armed, not the poll, so it is fired here before
    // the pause is tested.
    m_backend.FireTimer(m_view, CTamblePCView::TIMER_MONITOR_START);
    m_view->m_PollCycle.StopMonitorWorker();

    m_view->Panel().m_Panel.DisplayMode() = 1;
    const CPoint select = PanelKeyPoint(*m_view, 1);
    m_backend.PressMouse(m_view, select);
    EXPECT_FALSE(TimerArmed(CTamblePCView::TIMER_MONITOR_POLL));
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, CTamblePCView::TIMER_PANEL_HMI), 20u);
    // The release comes before the 20 ms HMI timer has fired. It must cancel that timer and arm
    // the 400 ms poll again, or the display would open late or polling would stay off.
    m_backend.ReleaseMouse(m_view, select);
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, CTamblePCView::TIMER_MONITOR_POLL), 400u);
    EXPECT_FALSE(TimerArmed(CTamblePCView::TIMER_PANEL_HMI));
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);

    m_view->Panel().OpenMainMenu();
    m_view->OnMonitor();
    EXPECT_EQ(m_view->Panel().m_Panel.RunMode(), 0);
    EXPECT_EQ(GlyphToChar(m_view->Panel().m_Panel.LcdCell(33)), PanelTexts::Words(PanelTexts::RunWord, language)[0]);
}

// A relay found stopped by the newer cycle has ended monitoring itself;
// the older cycle leaves the relay to be stopped as after a normal leave.
TEST_F(MonitorCommand, LeavingAfterTheRelayStoppedSendsStOnlyAfterTheOlderCycle)
{
    struct Case {
        bool older;
        int stops;
    };
    // The newer case goes first because UseOlderFirmware is not undone within the test.
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        if (c.older)
            UseOlderFirmware();
        m_relay.UseMemory(m_memory);
        m_view->OnMonitor();
        ASSERT_TRUE(m_view->m_bMonitoring);
        // The relay stops only after the entry, so it is the cycle that finds it stopped.
        m_memory.m_bRunning = false;
        const int endPosts = m_prompts.m_nEndPosts;
        c.older ? RunOlderCycle() : RunNewerCycle();
        EXPECT_EQ(m_prompts.m_nEndPosts, endPosts + 1);
        const int stops = Count("ST");
        // The test's prompts only count the request to leave, so the test leaves by calling the
        // command itself.
        m_view->OnMonitor();
        EXPECT_EQ(Count("ST") - stops, c.stops) << c.older;
        // The next case hands this memory to the relay again and needs it running to enter.
        m_memory.m_bRunning = true;
    }
}

TEST_F(MonitorCommand, EnabledWhileLinkedAndNoTransferRunsCheckedWhileMonitoring)
{
    struct Case {
        BYTE linked;
        int reading, writing, monitoring;
        BOOL enabled;
    };
    // The columns are linked, reading, writing, monitoring and the expected enabled state. The
    // third case is disabled by the running read and still checked, as the check mark follows
    // monitoring alone.
    for (const Case& c : {Case{1, 0, 0, 0, TRUE}, Case{0, 0, 0, 0, FALSE}, Case{1, 1, 0, 1, FALSE},
                          Case{1, 0, 1, 0, FALSE}, Case{1, 0, 0, 1, TRUE}}) {
        m_view->m_bLinked = c.linked;
        m_view->m_bReading = c.reading;
        m_view->m_bWriting = c.writing;
        m_view->m_bMonitoring = c.monitoring;
        CCmdUI state;
        state.m_nID = ID_MONITOR;
        state.DoUpdate(m_view, FALSE);
        EXPECT_EQ(state.m_bEnabled, c.enabled);
        EXPECT_EQ(state.m_nCheck, c.monitoring);
    }
    // The last case leaves monitoring switched on by hand, so the flags are cleared before
    // TearDown.
    m_view->m_bReading = m_view->m_bWriting = m_view->m_bMonitoring = 0;
}

} // namespace

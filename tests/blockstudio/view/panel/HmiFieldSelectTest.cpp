// The Select key on the status or HMI display: the field cursor, the
// field's block, the candidate sources and the steps through a field's
// source forms; with no message shown, the one-shot that opens the HMI
// display and the poll it pauses while monitoring.
#include "HmiScreenBench.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"

#include <algorithm>
#include <string>

namespace {

// Puts one message with a timer's preset on the simulated display and presses Select through the
// view's panel. The first press shows the field cursor, the second opens the field for editing and
// collects the blocks that may feed it, and further presses go through its source forms. Tests
// that start later in this sequence set the cursor state by hand. Some rewrite the message or link
// blocks first, and the last one switches the message off.
class HmiFieldSelect : public HmiScreenBench, public testing::Test {
protected:
    // The blocks are added out of number order so that the sorted candidate list is a real result.
    // The screen is made active and counted before it is rendered.
    HmiFieldSelect()
    {
        m_timer = &Timer("B001", 1, 0);
        Add(BlockType::And, "B010", 2);
        Timer("B002", 2, CTimer::kTwinFlashMode).m_nNumber2 = 3;
        Add(BlockType::Or, "B007", 2);
        m_hmi = &Screen(1, {"AB", RowField(kParameter, "T01")});
        m_hmi->m_nValue = 1;
        m_view.Panel().CountActiveHmi();
        m_view.Panel().RenderHmiScreen(1);
    }

    // With base 2 the preset of 15 shows as 0015 and a blank, the field's first text.
    CTimer& Timer(const char* name, int number, int mode)
    {
        CTimer& timer = Add<CTimer>(BlockType::Timer, name, 3);
        timer.m_nNumber = number;
        timer.m_nMode = mode;
        timer.m_nTimeBase1 = 2;
        timer.m_fPreset1 = 15;
        return timer;
    }

    void Select() { m_view.Panel().SelectOnPanelDisplay(MK_LBUTTON); }
    // Cells 21-25, the preset's field on line 1.
    std::string Field()
    {
        std::string text;
        for (int c = 21; c < 26; ++c)
            text += GlyphToChar(Panel().LcdCell(c));
        return text;
    }
    CPanelState& Panel() { return m_view.Panel().m_Panel; }
    bool TimerArmed(UINT_PTR id) { return m_backend.GetTimerInterval(&m_view, id) != 0; }

    // H01 shows these rows instead.
    void Rewrite(const std::vector<std::string>& rows)
    {
        std::fill(std::begin(m_hmi->m_chText), std::end(m_hmi->m_chText), ' ');
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size() && c < 16; ++c)
                m_hmi->m_chText[16 * r + c] = rows[r][c];
    }

    CTimer* m_timer = nullptr;
    CHMI* m_hmi = nullptr;
};

TEST_F(HmiFieldSelect, SelectsTheFieldThenStepsItsSource)
{
    ASSERT_EQ(Panel().HmiCellFlag(21), 1);
    Select();
    EXPECT_EQ(Panel().HmiCursorShown(), 1);
    EXPECT_EQ(Panel().HmiDisplay(), 1);
    EXPECT_EQ(Panel().LcdCursor(), 21);
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, CharToGlyph('0'));

    Select();
    EXPECT_EQ(Panel().HmiValueEditing(), 1);
    EXPECT_EQ(m_view.Panel().m_pPanelItem, m_timer);
    // The timer itself, B001, is left out, and the rest is in number order. The list of dual
    // timers holds only B002, the one in twin flash mode.
    EXPECT_EQ(m_view.Panel().m_astrPanelSourceBlocks, (std::deque<CString>{"B002", "B007", "B010"}));
    EXPECT_EQ(m_view.Panel().m_astrPanelDualTimers, std::deque<CString>{"B002"});
    EXPECT_EQ(Field(), "0015 ");

    struct Step {
        const char* field;
        int cursor;
    };
    // Each press moves on to the next form and puts the cursor on the last digit of a name, cell
    // 24, or on the first digit of a number, cell 21. The form b002 follows B002, which is in the
    // list of dual timers. The number starts from zero, not from the old preset, and after it the
    // forms begin again.
    const Step steps[] = {
        {" V01 ", 24}, {" A01 ", 24}, {"AT01 ", 24}, {"AQ01 ", 24},
        {"B002 ", 24}, {"b002 ", 24}, {"00.00", 21}, {" V01 ", 24},
    };
    for (const Step& step : steps) {
        Select();
        EXPECT_EQ(Field(), step.field);
        EXPECT_EQ(Panel().LcdCursor(), step.cursor) << step.field;
        EXPECT_EQ(Panel().m_nCursorSavedGlyph, Panel().LcdCell(step.cursor)) << step.field;
    }
}

TEST_F(HmiFieldSelect, FieldOfAnotherBlockShowsItsSource)
{
    // Input 2 feeds the timer's preset, so the field opens with the name B007 instead of the
    // number.
    Link("B007", "B001", 2);
    Panel().HmiCursorShown() = 1;
    Panel().LcdCursor() = 21;
    Panel().m_nCursorSavedGlyph = CharToGlyph('0');
    Select();
    EXPECT_EQ(Field().substr(0, 4), "B007");
    EXPECT_EQ(Panel().LcdCursor(), 24);
    EXPECT_EQ(Panel().LcdCell(26), CharToGlyph('S')) << "the unit stays";
}

TEST_F(HmiFieldSelect, AnAtFieldLeavesThePanelBlock)
{
    Rewrite({"AB", RowField(kParameter, "W01")});
    CItemBase* before = &Item("B010");
    // Any block will do here, as long as it is not the field's own: the test checks that opening
    // this field leaves the pointer alone.
    m_view.Panel().m_pPanelItem = before;
    Panel().HmiCursorShown() = 1;
    Panel().LcdCursor() = 21;
    Select();
    EXPECT_EQ(Panel().HmiValueEditing(), 1);
    EXPECT_EQ(m_view.Panel().m_pPanelItem, before);
}

// Two counters numbered 1: the field names the first, as OK applies it,
// and its parameter by the selector the screen shows.
TEST_F(HmiFieldSelect, TheFieldsBlockAndParameterAreTheOnesTheScreenShowsAndOkApplies)
{
    for (const char* name : {"B003", "B004"}) {
        auto& counter = Add<CCounter>(BlockType::Counter, name, 4);
        counter.m_nNumber = 1;
        counter.m_nMode = 7;
    }
    // Each link marks one possible mistake. The selector 2 means input 4 of the first counter,
    // which is B007; B002 would be the wrong parameter and B010 the wrong counter.
    Link("B002", "B003", 3);   // the first counter's parameters 1 and 2
    Link("B007", "B003", 4);
    Link("B010", "B004", 4);   // the second's parameter 2
    Rewrite({"AB", RowField(kParameter, "C01", '2')});
    m_view.Panel().RenderHmiScreen(1);
    // Two presses are needed, one for the cursor and one to open the field.
    Select();
    Select();
    ASSERT_EQ(Panel().HmiValueEditing(), 1);
    EXPECT_EQ(m_view.Panel().m_pPanelItem, &Item("B003"));
    EXPECT_EQ(Field().substr(0, 4), "B007");
}

TEST_F(HmiFieldSelect, CandidatesLeaveOutThePanelBlockAndKeepNumberOrder)
{
    m_view.Panel().m_pPanelItem = &Item("B007");
    m_view.Panel().BuildSourceBlockLists();
    EXPECT_EQ(m_view.Panel().m_astrPanelSourceBlocks, (std::deque<CString>{"B001", "B002", "B010"}));
    // With no panel block nothing is left out, so all four blocks are candidates. The message
    // block H01 is not one of them.
    m_view.Panel().m_pPanelItem = nullptr;
    m_view.Panel().BuildSourceBlockLists();
    EXPECT_EQ(m_view.Panel().m_astrPanelSourceBlocks.size(), 4u);
}

TEST_F(HmiFieldSelect, MarkerFieldsTellTheMarkersState)
{
    Add(BlockType::Marker, "M05").m_nValue = 1;
    Rewrite({"\xF1M05 1", "ON:" + kField + "M05"});
    // The cursor may stand inside the field, here on the 0 of M05, or at its start, as with cell
    // 19 right behind ON: on the second row.
    Panel().LcdCursor() = 2;
    m_view.Panel().ReadHmiMarkerField();
    EXPECT_EQ(Panel().HmiMarkerValue(), 1);
    // Cleared in between, so the second read has to find the marker by itself.
    Panel().HmiMarkerValue() = 0;
    Panel().LcdCursor() = 19;
    m_view.Panel().ReadHmiMarkerField();
    EXPECT_EQ(Panel().HmiMarkerValue(), 1);
}

// With no message shown Select opens the HMI display after a short wait;
// while monitoring it pauses the poll, and a release before the wait ends
// lets the poll run on.
TEST_F(HmiFieldSelect, SelectWithoutAMessageArmsTheOneShot)
{
    Item("H01").m_nValue = 0;
    // The count decides whether Select sees a message, so it must be taken again after the value
    // is cleared.
    m_view.Panel().CountActiveHmi();
    Select();
    EXPECT_EQ(m_backend.GetTimerInterval(&m_view, CTamblePCView::TIMER_PANEL_HMI), 25u);
    m_view.KillTimer(CTamblePCView::TIMER_PANEL_HMI);

    m_view.m_bMonitoring = 1;
    // Setting the flag does not start the poll, so it is armed by hand to give Select something to
    // pause.
    m_view.SetTimer(CTamblePCView::TIMER_MONITOR_POLL, 400);
    Select();
    EXPECT_EQ(m_backend.GetTimerInterval(&m_view, CTamblePCView::TIMER_PANEL_HMI), 20u);
    EXPECT_FALSE(TimerArmed(CTamblePCView::TIMER_MONITOR_POLL));
    EXPECT_EQ(m_view.Panel().m_nPanelEditState, 9999);
    // The release comes before the one-shot has fired: it is cancelled, the poll gets its 400 back
    // and the edit state returns from 9999 to 0.
    m_view.Panel().PanelLButtonUp(0, CPoint(0, 0));
    EXPECT_FALSE(TimerArmed(CTamblePCView::TIMER_PANEL_HMI));
    EXPECT_EQ(m_backend.GetTimerInterval(&m_view, CTamblePCView::TIMER_MONITOR_POLL), 400u);
    EXPECT_EQ(m_view.Panel().m_nPanelEditState, 0);
    m_view.m_bMonitoring = 0;
}

} // namespace

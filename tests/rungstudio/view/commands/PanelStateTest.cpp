// The panel's timers, its pages when a run starts or stops, what leaving
// the panel clears, and the grid strips repainted after an edit.
#include "ViewCommandFixture.h"

#include "view/LadderViewTimers.h"

#include "hmi/LcdGlyphCodes.h"

#include <algorithm>

#include <string>
#include <vector>

namespace {

// A panel that notes what the view asks of it.
struct RecordingPanel : CLadderPanelStandIn {
    // One entry for each call, with its arguments in the text, so a single comparison covers which
    // calls came, with what values and in what order.
    std::vector<std::string> calls;
    void ShowStatusScreen() override { calls.push_back("status"); }
    void RefreshLcdPage() override { calls.push_back("menu"); }
    void PanelEscapeKey() override { calls.push_back("escape"); }
    void ShowLcdModeMessage(int mode) override { calls.push_back("editor " + std::to_string(mode)); }
    void SelectHmiMessage(int n, int direction) override
    {
        calls.push_back("hmi " + std::to_string(n) + " " + std::to_string(direction));
    }
    void BuildBlockParamPage(char prefix, char letter, int number) override
    {
        calls.push_back(std::string("page ") + prefix + letter + " " + std::to_string(number));
    }
};

// Sets the view's panel fields directly, then fires a timer, reports a run change or sends a
// command, and reads back the fields, the timers and the calls the panel received. The
// RecordingPanel belongs to the view; m_panel only points at it and is good for as long as the
// view keeps that panel.
class PanelState : public ViewCommandFixture {
protected:
    void SetUp() override
    {
        ViewCommandFixture::SetUp();
        auto panel = std::make_unique<RecordingPanel>();
        // The pointer has to be taken before the move, which leaves the local unique_ptr empty.
        m_panel = panel.get();
        m_view->SetPanel(std::move(panel));
        PaintNow();
    }
    std::vector<std::string> Calls()
    {
        std::vector<std::string> calls;
        // Swapping empties the panel's list, so each check sees only the calls made since the
        // previous one.
        calls.swap(m_panel->calls);
        return calls;
    }
    UINT Timer(UINT_PTR id) const { return m_backend.GetTimerInterval(m_view, id); }
    void Fire(UINT_PTR id)
    {
        // Sets the timer first so that the handler's effect on it can be read: 0 afterwards means
        // the handler stopped it, 1000 means it left the timer alone.
        m_view->SetTimer(id, 1000, nullptr);
        m_backend.FireTimer(m_view, id);
    }
    // Cells 0-4999 all 1, the shadow half its own index: a notice's end
    // must bring back exactly the shadow.
    void CoverWithNotice(int cursor)
    {
        // The array holds two halves of kLcdCells each, the shown cells first and their shadow
        // after them. Cell 20 shows 1 and has 1020 in its shadow.
        for (int cell = 0; cell < CLadderPanelState::kLcdCells; ++cell) {
            m_view->m_anLcdGlyph[cell] = 1;
            m_view->m_anLcdGlyph[CLadderPanelState::kLcdCells + cell] = 1000 + cell;
        }
        m_view->m_nLcdCursor = cursor;
        // Neither a covering 1 nor a shadow value from 1000 up, so a cursor glyph that was not
        // refreshed stands out.
        m_view->m_nCursorGlyph = 77;
        m_view->m_bLcdShadow = 1;
        m_view->m_nPanelEdit = 4;
    }
    bool ShadowRestored() const
    {
        for (int cell = 0; cell < CLadderPanelState::kLcdCells; ++cell)
            if (m_view->m_anLcdGlyph[cell] != 1000 + cell)
                return false;
        return true;
    }
    RecordingPanel* m_panel = nullptr;
};

TEST_F(PanelState, TheNoticesEndWithTheLcdAsItWas)
{
    CoverWithNotice(20);
    m_view->m_bBlinkPhase = 1;
    Fire(kLadderPanelRestoreTimer);
    EXPECT_TRUE(ShadowRestored());
    EXPECT_EQ(m_view->m_bLcdShadow, 0);
    // The glyph under the cursor is taken again from the restored cells: the cursor stays at 20,
    // whose shadow is 1000 + 20.
    EXPECT_EQ(m_view->m_nCursorGlyph, 1020);
    EXPECT_EQ(m_view->m_nLcdCursor, 20);
    EXPECT_EQ(m_view->m_bBlinkPhase, 0);
    // Nothing in this test set the blink timer, so the handler must have started it.
    EXPECT_EQ(Timer(kLadderPanelBlinkTimer), 400u);
    EXPECT_EQ(Timer(kLadderPanelRestoreTimer), 0u);

    // The editor's notice ends on the editor's first cell.
    CoverWithNotice(20);
    Fire(kLadderPanelEditorNoticeTimer);
    EXPECT_TRUE(ShadowRestored());
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    // Unlike the first notice, this one moves the cursor, from 20 to 0, so the glyph under it
    // becomes 1000 and not 1020.
    EXPECT_EQ(m_view->m_nLcdCursor, 0);
    EXPECT_EQ(m_view->m_nCursorGlyph, 1000);
    EXPECT_EQ(Timer(kLadderPanelEditorNoticeTimer), 0u);
    // Covers both notices: the cells come back from the shadow, without asking the panel to draw a
    // page.
    EXPECT_EQ(Calls(), std::vector<std::string>{});
}

TEST_F(PanelState, TheRefusedCoilComesBackIntoItsGroup)
{
    m_view->m_nLcdCursor = 22;
    const int kept[4] = {401, 402, 403, 404};
    std::copy(kept, kept + 4, m_view->m_anDupCoil);
    Fire(kLadderPanelDuplicateTimer);
    EXPECT_EQ(Calls(), std::vector<std::string>{"editor 2"});
    // Cursor 22 lies inside the group of cells 20 to 23, and the four kept glyphs go to the
    // group's start, not to the cursor. The range read is one cell wider on each side, to show
    // that 19 and 24 stay untouched.
    EXPECT_EQ(std::vector<int>(m_view->m_anLcdGlyph + 19, m_view->m_anLcdGlyph + 25),
              (std::vector<int>{0, 401, 402, 403, 404, 0}));
    // Cell 22 is the group's third, so the cursor now stands on the third kept glyph.
    EXPECT_EQ(m_view->m_nCursorGlyph, 403);
    EXPECT_EQ(Timer(kLadderPanelDuplicateTimer), 0u);
}

TEST_F(PanelState, TheMenuNoticeGoesAfterOneTick)
{
    m_view->m_bNoticeShown = 1;
    m_view->m_nPanelEdit = 5;
    Fire(kLadderPanelNoticeTimer);
    EXPECT_EQ(m_view->m_bNoticeShown, 0);
    EXPECT_EQ(m_view->m_nNoticeTicks, 0);
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    EXPECT_EQ(Timer(kLadderPanelNoticeTimer), 0u);
    EXPECT_EQ(Calls(), std::vector<std::string>{"menu"});
}

TEST_F(PanelState, TheKeyTimerShowsTheFirstHmiScreenAndPollsAgain)
{
    // A value the handler has to replace; the edit state must be 0 once the screen is up.
    m_view->m_nPanelEdit = 99;
    Fire(kLadderPanelKeyTimer);
    EXPECT_EQ(Timer(kLadderPanelKeyTimer), 0u);
    EXPECT_EQ(m_view->m_bHmiShown, 1);
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    EXPECT_EQ(Timer(kLadderLinkPollTimer), 400u);
    EXPECT_EQ(Calls(), std::vector<std::string>{"hmi 1 1"});
}

TEST_F(PanelState, TheBlinkInvertsItsPhaseAndRepaints)
{
    // Uses up the waiting repaint first, so the area found after the timer comes from the blink
    // alone.
    PaintWaiting();
    Fire(kLadderPanelBlinkTimer);
    EXPECT_EQ(m_view->m_bBlinkPhase, 1);
    EXPECT_FALSE(Waiting().IsRectEmpty());
    Fire(kLadderPanelBlinkTimer);
    EXPECT_EQ(m_view->m_bBlinkPhase, 0);
    // Still the interval that Fire gave it: this handler neither stops its timer nor sets a new
    // interval.
    EXPECT_EQ(Timer(kLadderPanelBlinkTimer), 1000u);
}

TEST_F(PanelState, ARunSendsTheMenuPagesItChangesBackToTheMainMenu)
{
    // Each field starts at something other than its main menu value, so none of the checks below
    // can pass without being written.
    m_view->m_nPanelMode = 2;
    m_view->m_nPanelPage = 5;
    m_view->m_nPanelEdit = 10;
    m_view->m_nLcdTopLine = 3;
    m_view->m_nLcdCursor = 40;
    m_view->PanelRunStateChanged(TRUE);
    EXPECT_EQ(m_view->m_bRunMenu, 1);
    EXPECT_EQ(m_view->m_nPanelPage, 0);
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    EXPECT_EQ(m_view->m_nLcdTopLine, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 0);
    EXPECT_EQ(m_view->m_nCursorGlyph, 309);
    EXPECT_EQ(Timer(kLadderPanelBlinkTimer), 700u);
    EXPECT_EQ(Calls(), std::vector<std::string>{"menu"});

    // The editor browsing stays; the editor without an edit state goes.
    m_view->KillTimer(kLadderPanelBlinkTimer);
    // The blink timer was stopped just before, so that the last check can tell whether either of
    // the next two calls starts it.
    m_view->m_nPanelPage = 1;
    m_view->m_nPanelEdit = 0;
    m_view->PanelRunStateChanged(TRUE);
    EXPECT_EQ(m_view->m_nPanelPage, 1);
    m_view->m_nPanelEdit = -1;
    m_view->PanelRunStateChanged(TRUE);
    EXPECT_EQ(m_view->m_nPanelPage, 0);
    // Going back from page 1 redraws the menu but starts no blink timer, whereas leaving page 5
    // above set it to 700.
    EXPECT_EQ(Timer(kLadderPanelBlinkTimer), 0u);
    // Two run changes and a single redraw: the one with edit state 0 left page 1 alone and drew
    // nothing.
    EXPECT_EQ(Calls(), std::vector<std::string>{"menu"});
}

TEST_F(PanelState, AnElementPageShowsTheNewRunStatesValues)
{
    m_view->m_nPanelMode = 2;
    m_view->m_nPanelPage = 2;
    m_view->m_nPanelEdit = 3;
    m_view->m_nLcdCursor = 0;
    const char name[] = "CT05";
    // Puts the element's name on the LCD, in cells 44 to 47, since the view reads from there which
    // element the page shows. The loop stops at 4 to leave out the terminator.
    for (int i = 0; i < 4; ++i)
        m_view->m_anLcdGlyph[44 + i] = name[i] + LcdGlyph::AsciiOffset;
    m_view->PanelRunStateChanged(TRUE);
    // The name is split into the prefix C, the letter T and the number, where 05 becomes 5.
    EXPECT_EQ(Calls(), std::vector<std::string>{"page CT 5"});
    EXPECT_EQ(m_view->m_nPanelPage, 2);
}

TEST_F(PanelState, StoppingClearsTheHmiAndEditState)
{
    m_view->m_bRunMenu = 1;
    // All of these start at other than 0, so a single field left out of the clearing fails the
    // loop below.
    m_view->m_bHmiShown = m_view->m_bHmiCursor = m_view->m_bHmiValueEdit = 1;
    m_view->m_nActiveHmiCount = 2;
    m_view->m_nHmiHighest = 7;
    m_view->m_nHmiLowest = 3;
    m_view->m_nHmiHighestPlain = 7;
    m_view->m_nPanelEdit = 99;
    m_view->PanelRunStateChanged(FALSE);
    EXPECT_EQ(m_view->m_bRunMenu, 0);
    for (int value : {m_view->m_bHmiShown, m_view->m_bHmiCursor, m_view->m_bHmiValueEdit, m_view->m_nActiveHmiCount,
                      m_view->m_nHmiHighest, m_view->m_nHmiLowest, m_view->m_nHmiHighestPlain, m_view->m_nPanelEdit})
        EXPECT_EQ(value, 0);
    // Stopping only clears fields here; the panel is asked for no redraw and no escape.
    EXPECT_EQ(Calls(), std::vector<std::string>{});
}

TEST_F(PanelState, MonitoringStartsOnTheMainMenusFirstLine)
{
    m_view->m_nPanelMode = 1;
    m_view->m_nPanelPage = 2;
    m_view->m_nPanelEdit = 3;
    m_view->m_nLcdCursor = 33;
    // The second argument marks the start of monitoring. With it, page 2 is left for the main
    // menu, while the element page test above, which passes TRUE alone, stays on page 2.
    m_view->PanelRunStateChanged(TRUE, TRUE);
    EXPECT_EQ(m_view->m_nPanelPage, 0);
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 0);
    EXPECT_EQ(m_view->m_nCursorGlyph, 309);
}

TEST_F(PanelState, LeavingThePanelEndsAnEditAndForgetsTheHmiAndPrompt)
{
    Command(ID_LADDER_PANEL_MODE);
    ASSERT_TRUE(m_view->m_bPanelMode);
    // Drops the calls made while the panel opened, so that the list checked below belongs to
    // leaving it.
    Calls();
    m_view->m_nPanelMode = 2;
    m_view->m_nPanelEdit = 2;
    m_view->m_bPasswordPrompt = 1;
    m_view->m_bHmiShown = m_view->m_bHmiCursor = m_view->m_bHmiValueEdit = 1;
    m_view->m_nStatusPage = 6;
    m_view->m_nActiveHmiCount = 2;
    m_view->m_nHmiHighest = m_view->m_nHmiLowest = m_view->m_nHmiHighestPlain = 4;
    Command(ID_LADDER_SHOW_GRID);
    // The open edit is ended through the panel's own escape key, called once, and no page is drawn
    // on the way out.
    EXPECT_EQ(Calls(), std::vector<std::string>{"escape"});
    EXPECT_EQ(m_view->m_nPanelMode, 1);
    for (int value : {m_view->m_bPasswordPrompt, m_view->m_bHmiShown, m_view->m_bHmiCursor, m_view->m_bHmiValueEdit,
                      m_view->m_nStatusPage, m_view->m_nActiveHmiCount, m_view->m_nHmiHighest, m_view->m_nHmiLowest,
                      m_view->m_nHmiHighestPlain})
        EXPECT_EQ(value, 0);
}

// File New: the panel as a new view has it, whatever the old program left.
TEST_F(PanelState, FileNewPutsThePanelBackAsANewViewHasIt)
{
    Command(ID_LADDER_PANEL_MODE);
    m_view->m_nPanelMode = 2;
    m_view->m_nPanelEdit = 3;
    m_view->m_nHotKey = 4;
    m_view->m_nPressedSpin = 2;
    // The last cell of the shadow half, as the last entry of m_anDupCoil is used next: a reset
    // that stops short of an array's end is noticed.
    m_view->m_anLcdGlyph[9999] = 506;
    m_view->m_anDupCoil[3] = 300;
    m_view->m_bRunMenu = m_view->m_bHmiShown = m_view->m_bLcdShadow = 1;
    m_view->m_ptGridScroll = {0, 620};
    m_view->m_afAnalogInput[2] = 4.5f;

    m_view->ResetForNewDocument();

    EXPECT_FALSE(m_view->m_bPanelMode);
    EXPECT_EQ(m_view->m_nPanelMode, 1);
    // The edit state, the hot key and the pressed spin go back to -1, not 0, so a reset that
    // simply zeroed everything would fail here.
    EXPECT_EQ(m_view->m_nPanelEdit, -1);
    EXPECT_EQ(m_view->m_nHotKey, -1);
    EXPECT_EQ(m_view->m_nPressedSpin, -1);
    // The cast is needed because the braced list must have a single element type, and a point's y
    // is not an int in Windows' types.
    for (int value : {m_view->m_anLcdGlyph[9999], m_view->m_anDupCoil[3], m_view->m_bRunMenu, m_view->m_bHmiShown,
                      m_view->m_bLcdShadow, int(m_view->m_ptGridScroll.y)})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(m_view->m_afAnalogInput[2], 0.0f);
}

TEST_F(PanelState, TheGridsScrollWidthIsTheWindowsLessTwentyAtLeast1150)
{
    // Width 900 less 20 is 880 and 1160 less 20 is 1140, both raised to 1150; 1400 gives 1380 and
    // is kept.
    const int widths[][2] = {{900, 1150}, {1160, 1150}, {1400, 1380}};
    for (const auto& width : widths) {
        Resize(width[0], 600);
        m_view->m_rcWidestClient = CRect(0, 0, width[0], 600);
        // The trip to the panel and back is what makes the view work out its grid size again for
        // the new width.
        Command(ID_LADDER_PANEL_MODE);
        Command(ID_LADDER_SHOW_GRID);
        EXPECT_EQ(m_view->GetTotalSize(), CSize(width[1], m_view->m_nLineCount * 62 + 20)) << width[0];
    }
}

// The strips after an edit, by window width, row layout and horizontal
// scroll: rung strip x ranges from just left of the grid's edge, clipped
// to the window.
struct StripCase {
    int width;
    int rowFormat;
    int scrollX;
    int lcdLeft, lcdRight;
    int stripLeft, stripRight;
    // Equal left and right edges stand for no row end area at all, in which case no rectangle may
    // be invalidated.
    int rowEndLeft, rowEndRight;
};

TEST_F(PanelState, TheGridStripsFollowTheGridsEdge)
{
    // Row format 0 ends the strip at 813 and starts the row end at 816; format 1 lets the strip
    // run as far as the LCD area. The LCD area is 680 wide unless the window cuts it off. Widths
    // 799 and 800 hold both sides of the step where the left edge goes from 248 to 182. The last
    // row is the first one moved left by its scroll of 100: 382 becomes 282.
    const StripCase cases[] = {
        {1200, 0, 0, 382, 1062, 382, 813, 816, 1125},
        {1200, 1, 0, 282, 962, 282, 962, 964, 1200},
        {799, 1, 0, 248, 799, 248, 799, 799, 799},
        {800, 1, 0, 182, 800, 182, 800, 800, 800},
        {1200, 0, 100, 282, 962, 282, 713, 716, 1025},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.rowFormat << " " << c.scrollX);
        Resize(c.width, 600);
        m_view->m_rcWidestClient = CRect(0, 0, c.width, 600);
        m_view->m_nRowFormat = c.rowFormat;
        // The range has to be larger than the window, or the view could not be scrolled by 100.
        m_view->SetScrollSizes(MM_TEXT, CSize(3000, 20000));
        m_view->ScrollToPosition(CPoint(c.scrollX, 0));
        CQM5LADDERView* view = m_view;
        const auto strips = [this, view](auto invalidate) {
            // Empties the list of waiting rectangles, so the result holds only those of the call
            // under test.
            PaintWaiting();
            invalidate(view);
            return m_backend.GetInvalidatedRects(view);
        };
        const std::vector<CRect> lcd = strips([](CQM5LADDERView* v) { v->InvalidateLcd(); });
        ASSERT_EQ(lcd.size(), 3u);
        EXPECT_EQ(lcd[0], CRect(c.lcdLeft, 20, c.lcdRight, 600));
        EXPECT_EQ(lcd[1], CRect(50, 0, 250, 15));
        // The left edge follows the scroll but not past the window: 50 - 100 is raised to 0. The
        // right edge stays at 250, and the rectangle before this one does not move at all.
        EXPECT_EQ(lcd[2], CRect(std::max(50 - c.scrollX, 0), 16, 250, 35));
        const std::vector<CRect> strip = strips([](CQM5LADDERView* v) { v->InvalidatePanelStrip(); });
        ASSERT_EQ(strip.size(), 3u);
        EXPECT_EQ(strip[0], CRect(c.stripLeft, 20, c.stripRight, 600));
        EXPECT_EQ(strip[1], lcd[1]);
        EXPECT_EQ(strip[2], lcd[2]);
        const std::vector<CRect> rowEnd = strips([](CQM5LADDERView* v) { v->InvalidateRowEndArea(); });
        if (c.rowEndLeft < c.rowEndRight) {
            ASSERT_EQ(rowEnd.size(), 1u);
            EXPECT_EQ(rowEnd[0], CRect(c.rowEndLeft, 20, c.rowEndRight, 600));
        } else {
            EXPECT_TRUE(rowEnd.empty());
        }
    }
}

} // namespace

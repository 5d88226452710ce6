// The view's commands: which are greyed or checked in which state, the
// display toggles, Ctrl+F4, the strip buttons, the run's pause, comment
// line removal, Select Model, and the scroll bar and the wheel.
#include "ViewCommandFixture.h"

#include "dialogs/CLadderSelectModelDlg.h"
#include "view/LadderViewTimers.h"

#include "rungstudio_ids.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_sim_tool_ids.h"
#include "rungstudio_view_ids.h"
#include "ui/KeyState.h"
#include "ui/controls/CComboBox.h"

#include <functional>

namespace {

using ViewCommands = ViewCommandFixture;

// Each case puts the view into one state by writing its fields directly, asks the update route for
// the command's state and compares greying and check mark. No command is executed here, so a new
// case needs just a setter and the expected result.
TEST_F(ViewCommands, EachCommandIsGreyedAndCheckedByTheViewsState)
{
    using Set = std::function<void(CQM5LADDERView&)>;
    // Used by the cases that want the state the loop below restores: idle, unlinked, firmware
    // version 3.0 and no comment lines.
    const Set none = [](CQM5LADDERView&) {};
    struct Case {
        const char* name;
        UINT id;
        Set set;
        BOOL enabled;
        int checked;  // -1: not looked at
    };
    // Many commands come in groups: a state that enables the command, then the same state with one
    // more flag that greys it. A line count of 301 means 300 program rows and one comment line. No
    // comment line is really placed, so the handler has to judge by the count.
    const Case cases[] = {
        {"panel mode off", ID_LADDER_PANEL_MODE, none, TRUE, 0},
        {"panel mode on", ID_LADDER_PANEL_MODE, [](CQM5LADDERView& v) { v.m_bPanelMode = TRUE; }, TRUE, 1},
        {"grid shown", ID_LADDER_SHOW_GRID, none, TRUE, 1},
        {"grid under the panel", ID_LADDER_SHOW_GRID, [](CQM5LADDERView& v) { v.m_bPanelMode = TRUE; }, TRUE, 0},
        {"no comment lines", ID_LADDER_REMOVE_COMMENTS, none, FALSE, -1},
        {"comment lines", ID_LADDER_REMOVE_COMMENTS, [](CQM5LADDERView& v) { v.m_nLineCount = 301; }, TRUE, -1},
        {"comment lines, panel", ID_LADDER_REMOVE_COMMENTS,
         [](CQM5LADDERView& v) { v.m_nLineCount = 301; v.m_bPanelMode = TRUE; }, FALSE, -1},
        {"comment lines, monitoring", ID_LADDER_REMOVE_COMMENTS,
         [](CQM5LADDERView& v) { v.m_nLineCount = 301; v.m_bMonitoring = TRUE; }, FALSE, -1},
        {"comment lines, simulating", ID_LADDER_REMOVE_COMMENTS,
         [](CQM5LADDERView& v) { v.m_nLineCount = 301; v.m_bSimulating = TRUE; }, FALSE, -1},
        {"model unlinked", ID_LADDER_SELECT_MODEL, none, TRUE, -1},
        {"model linked", ID_LADDER_SELECT_MODEL, [](CQM5LADDERView& v) { v.m_bLinked = TRUE; }, FALSE, -1},
        {"link while monitoring", ID_LADDER_LINK_COM_PORT, [](CQM5LADDERView& v) { v.m_bMonitoring = TRUE; },
         FALSE, -1},
        {"compare unlinked", ID_LADDER_COMPARE, none, FALSE, -1},
        {"compare linked 3.0", ID_LADDER_COMPARE, [](CQM5LADDERView& v) { v.m_bLinked = TRUE; }, TRUE, -1},
        {"compare linked 2.0", ID_LADDER_COMPARE,
         [](CQM5LADDERView& v) { v.m_bLinked = TRUE; v.m_fFirmwareVersion = 2.0f; }, FALSE, -1},
        {"compare while reading", ID_LADDER_COMPARE,
         [](CQM5LADDERView& v) { v.m_bLinked = TRUE; v.m_bReading = TRUE; }, FALSE, -1},
        {"compare while writing", ID_LADDER_COMPARE,
         [](CQM5LADDERView& v) { v.m_bLinked = TRUE; v.m_bWriting = TRUE; }, FALSE, -1},
        {"compare while monitoring", ID_LADDER_COMPARE,
         [](CQM5LADDERView& v) { v.m_bLinked = TRUE; v.m_bMonitoring = TRUE; }, FALSE, -1},
        {"error state unlinked", ID_LADDER_READ_ERROR, none, FALSE, -1},
        {"error state linked", ID_LADDER_READ_ERROR, [](CQM5LADDERView& v) { v.m_bLinked = TRUE; }, TRUE, -1},
        {"print idle", ID_LADDER_PRINT, none, TRUE, -1},
        {"print simulating", ID_LADDER_PRINT, [](CQM5LADDERView& v) { v.m_bSimulating = TRUE; }, FALSE, -1},
        {"preview monitoring", ID_LADDER_PRINT_PREVIEW, [](CQM5LADDERView& v) { v.m_bMonitoring = TRUE; }, FALSE,
         -1},
        {"pause idle", ID_LADDER_PAUSE_SIM, none, FALSE, 0},
        {"pause simulating", ID_LADDER_PAUSE_SIM, [](CQM5LADDERView& v) { v.m_bSimulating = TRUE; }, TRUE, 0},
        {"paused", ID_LADDER_PAUSE_SIM,
         [](CQM5LADDERView& v) { v.m_bSimulating = TRUE; v.m_bSimPaused = TRUE; }, TRUE, 1},
        {"legend", ID_LADDER_SHOW_LEGEND, none, TRUE, 1},
        {"labels off", ID_LADDER_SHOW_LABELS, [](CQM5LADDERView& v) { v.m_bShowLabels = FALSE; }, TRUE, 0},
        {"capacity", ID_LADDER_SHOW_CAPACITY, none, TRUE, 1},
        {"hexadecimal", ID_LADDER_HEX_DISPLAY, [](CQM5LADDERView& v) { v.m_bHexDisplay = TRUE; }, TRUE, 1},
        {"four cells", ID_LADDER_FOUR_CELLS, none, TRUE, 1},
        {"six cells from four", ID_LADDER_SIX_CELLS, none, TRUE, 0},
        {"six cells, small capacity", ID_LADDER_SIX_CELLS, [](CQM5LADDERView& v) { v.m_nCapacityMode = 1; },
         FALSE, -1},
        {"four cells simulating", ID_LADDER_FOUR_CELLS, [](CQM5LADDERView& v) { v.m_bSimulating = TRUE; }, FALSE,
         -1},
        {"six cells monitoring", ID_LADDER_SIX_CELLS, [](CQM5LADDERView& v) { v.m_bMonitoring = TRUE; }, FALSE,
         -1},
        {"copy without marks", ID_LADDER_BLOCK_COPY, none, FALSE, -1},
        {"cut with an end mark", ID_LADDER_BLOCK_CUT, [](CQM5LADDERView& v) { v.m_bBlockEndSet = TRUE; }, TRUE,
         -1},
        {"copy marked, panel", ID_LADDER_BLOCK_COPY,
         [](CQM5LADDERView& v) { v.m_bBlockStartSet = TRUE; v.m_bPanelMode = TRUE; }, FALSE, -1},
        {"paste empty", ID_LADDER_BLOCK_PASTE, none, FALSE, -1},
        {"paste after a copy", ID_LADDER_BLOCK_PASTE, [](CQM5LADDERView& v) { v.m_bClipboardFull = TRUE; }, TRUE,
         -1},
        {"mark while simulating", ID_LADDER_MARK_BLOCK_START, [](CQM5LADDERView& v) { v.m_bSimulating = TRUE; },
         FALSE, -1},
        {"analog outputs", ID_LADDER_ANALOG_OUTPUT, none, TRUE, -1},
        {"analog outputs while monitoring", ID_LADDER_ANALOG_OUTPUT,
         [](CQM5LADDERView& v) { v.m_bMonitoring = TRUE; }, FALSE, -1},
        {"HMI texts", ID_LADDER_HMI_TEXT, none, TRUE, -1},
        {"HMI texts while monitoring", ID_LADDER_HMI_TEXT, [](CQM5LADDERView& v) { v.m_bMonitoring = TRUE; },
         FALSE, -1},
        {"set analog", ID_LADDER_SET_ANALOG, none, TRUE, -1},
        {"set analog while monitoring", ID_LADDER_SET_ANALOG, [](CQM5LADDERView& v) { v.m_bMonitoring = TRUE; },
         FALSE, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQM5LADDERView& v = *m_view;
        // One view serves the whole table, so every field a case may set is put back first.
        // Otherwise the panel mode left by "panel mode on" would still be set in "grid shown",
        // which expects the check mark that panel mode takes away. A case that sets a further
        // field needs it reset here too.
        v.m_bPanelMode = v.m_bMonitoring = v.m_bSimulating = v.m_bSimPaused = v.m_bLinked = FALSE;
        v.m_bReading = v.m_bWriting = v.m_bHexDisplay = v.m_bClipboardFull = FALSE;
        v.m_bShowLabels = TRUE;
        v.m_bBlockStartSet = v.m_bBlockEndSet = FALSE;
        // "compare linked 2.0" lowers the version, which greys the command even when linked; the
        // compare cases after it are meant to be grey for their own flag instead.
        v.m_fFirmwareVersion = 3.0f;
        v.m_nCapacityMode = 0;
        // As many lines as rows means no comment lines, the state in which removing them is
        // greyed.
        v.m_nLineCount = g_RowCount;
        // The setter runs after the resets, or they would wipe out what the case asks for.
        c.set(v);
        const CCmdUI state = StateOf(c.id);
        EXPECT_EQ(state.m_bEnabled, c.enabled);
        // Cases with -1 make no statement about the check mark; 0 and 1 are compared exactly.
        if (c.checked >= 0)
            EXPECT_EQ(state.m_nCheck, c.checked);
    }
}

TEST_F(ViewCommands, DisplayTogglesInvertTheirFlagAndTheLegendTakesItsButtonsAlong)
{
    // Pointers to members let one loop drive four commands, each paired with the flag it has to
    // invert.
    const struct {
        UINT id;
        BOOL CQM5LADDERView::*flag;
    } toggles[] = {
        {ID_LADDER_SHOW_LEGEND, &CQM5LADDERView::m_bShowLegend},
        {ID_LADDER_SHOW_LABELS, &CQM5LADDERView::m_bShowLabels},
        {ID_LADDER_SHOW_CAPACITY, &CQM5LADDERView::m_bShowCapacity},
        {ID_LADDER_HEX_DISPLAY, &CQM5LADDERView::m_bHexDisplay},
    };
    // Each command is sent twice, so every flag ends with the value it had before. The legend part
    // below relies on this: the legend is shown again when the loop ends.
    for (const auto& toggle : toggles) {
        const BOOL before = m_view->*toggle.flag;
        Command(toggle.id);
        // The expected value is the inverse of the value read before, so the loop does not depend
        // on which toggles start out on.
        EXPECT_EQ(m_view->*toggle.flag, !before) << toggle.id;
        EXPECT_FALSE(Waiting().IsRectEmpty()) << toggle.id;
        PaintWaiting();
        Command(toggle.id);
        EXPECT_EQ(m_view->*toggle.flag, before) << toggle.id;
    }
    PaintNow();
    // An assertion that ends the test, because the next line dereferences the button.
    ASSERT_TRUE(m_view->m_pListButtons[0]);
    EXPECT_TRUE(m_view->m_pListButtons[0]->IsWindowVisible());
    // The legend is on at this point, so this single command turns it off. After the paint both
    // the operand list button and the text button must be hidden with it.
    Command(ID_LADDER_SHOW_LEGEND);
    PaintNow();
    EXPECT_FALSE(m_view->m_pListButtons[0]->IsWindowVisible());
    EXPECT_FALSE(m_view->m_pTextButton->IsWindowVisible());
}

TEST_F(ViewCommands, CtrlF4IsSwallowedAndF4AloneIsNot)
{
    // A key message as the message loop would hand it over, with 1 in lParam for a repeat count of
    // one. A TRUE result from PreTranslateMessage means the message is consumed and not
    // dispatched.
    MSG f4{m_view->m_hWnd, WM_KEYDOWN, VK_F4, 1};
    EXPECT_FALSE(m_view->PreTranslateMessage(&f4));
    AfxSetKeyState(VK_CONTROL, TRUE);
    // Ctrl+F4 is the usual Windows shortcut for closing a document window, so it must not travel
    // on from the view. The same message passed a moment ago without Ctrl.
    EXPECT_TRUE(m_view->PreTranslateMessage(&f4));
    // Ctrl with another function key still goes through, which shows that the filter tests the key
    // as well as Ctrl.
    MSG f5{m_view->m_hWnd, WM_KEYDOWN, VK_F5, 1};
    EXPECT_FALSE(m_view->PreTranslateMessage(&f5));
    // The key state is not a member of the view, so Ctrl is released by hand before the test ends.
    AfxSetKeyState(VK_CONTROL, FALSE);
}

// The strip button 32878 opens its operand list (message 1059) and, being
// the six-cell command too, switches a program whose rows 200-299 are empty.
TEST_F(ViewCommands, TheSixCellStripButtonSwitchesTheLayout)
{
    // Row 5 lies below the 200 rows the six-cell layout has, so the switch is allowed and the
    // contact has to survive it.
    PutContact(5, 0, "I01");
    PaintNow();
    ASSERT_TRUE(m_view->m_pListButtons[5]);
    ASSERT_EQ(m_view->m_pListButtons[5]->GetDlgCtrlID(), ID_GRID_LIST_G);
    // The message has the form of a real button click: the control ID in the low word, BN_CLICKED
    // in the high word and the button's window in lParam.
    m_view->SendMessage(WM_COMMAND, MAKEWPARAM(ID_GRID_LIST_G, BN_CLICKED),
                        LPARAM(m_view->m_pListButtons[5]->m_hWnd));
    EXPECT_EQ(m_view->m_nRowFormat, 1);
    // The cell is read back through the new layout, so the contact must have moved with its row
    // and kept its connector, the "-" in the fourth byte.
    EXPECT_EQ(Cell(5, 0), "I01-");
}

TEST_F(ViewCommands, PauseStopsAndRestartsTheRunsTimersOnlyWhileSimulating)
{
    // Without a simulation the command must leave the pause flag alone.
    Command(ID_LADDER_PAUSE_SIM);
    EXPECT_FALSE(m_view->m_bSimPaused);
    // The run is set up by hand, with the flag and both timers, because pausing needs nothing else
    // of a simulation here.
    m_view->m_bSimulating = TRUE;
    m_view->SetTimer(kLadderScanTimer, kLadderRunTimerPeriod, nullptr);
    m_view->SetTimer(kLadderTimerAdvanceTimer, kLadderRunTimerPeriod, nullptr);
    Command(ID_LADDER_PAUSE_SIM);
    EXPECT_TRUE(m_view->m_bSimPaused);
    // Pausing removes both timers rather than ignoring their ticks, so resuming has to set them
    // again.
    EXPECT_FALSE(m_view->HasTimer(kLadderScanTimer));
    EXPECT_FALSE(m_view->HasTimer(kLadderTimerAdvanceTimer));
    Command(ID_LADDER_PAUSE_SIM);
    EXPECT_FALSE(m_view->m_bSimPaused);
    // The interval is compared with the literal 400 ms and not with kLadderRunTimerPeriod, so a
    // change of that constant shows up here.
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, kLadderScanTimer), 400u);
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, kLadderTimerAdvanceTimer), 400u);
    // Ends the run that was set up by hand before the fixture is torn down.
    m_view->m_bSimulating = FALSE;
}

TEST_F(ViewCommands, RemovingCommentLinesKeepsTheRowsAndMarksTheProgramChanged)
{
    PutContact(0, 0, "I01");
    PutCommentLine(0, "first");
    PutCommentLine(3, "second");
    // The count is written by hand to match the two comment lines placed above.
    m_view->m_nCommentLineCount = 2;
    // Cleared right before the command, so the modified flag found afterwards can come from the
    // removal alone.
    m_doc->SetModifiedFlag(FALSE);

    Command(ID_LADDER_REMOVE_COMMENTS);

    // Two comment lines are gone and the 300 program rows remain, one line for each.
    EXPECT_EQ(m_view->m_nLineCount, 300);
    EXPECT_EQ(m_view->CountCommentLines(), 0);
    // Of the two comments one is checked in its first text and the other in its second, since a
    // comment holds two texts and both must be emptied.
    EXPECT_EQ(m_view->m_CommentText[0][0][0], 0);
    EXPECT_EQ(m_view->m_CommentText[3][1][0], 0);
    EXPECT_EQ(Cell(0, 0), "I01-");
    EXPECT_TRUE(m_doc->IsModified());
    // With no comment lines left the command greys itself.
    EXPECT_FALSE(StateOf(ID_LADDER_REMOVE_COMMENTS).m_bEnabled);
}

// Answers the Select Model dialog with a chosen model and capacity and notes whether the small
// capacity was offered. The tests set the choice in the members, send the command and then look at
// the document and the view.
class SelectModel : public ViewCommandFixture {
protected:
    void SetUp() override
    {
        ViewCommandFixture::SetUp();
        UseSuiteModelFiles();
        // The handler reads m_nModel and m_nCapacity when the dialog is shown, not here, so a test
        // can change them before each command.
        m_backend.OnDialog(CLadderSelectModelDlg::IDD, [this](CDialog& shown) {
            auto& dialog = static_cast<CLadderSelectModelDlg&>(shown);
            // Noted before any selection is made, so it is the state in which the view opened the
            // dialog.
            m_bCapacityOffered = dialog.m_bCapacityEnabled;
            CWnd* models = dialog.GetDlgItem(IDC_LSM_MODEL_LIST);
            static_cast<CComboBox*>(models)->SetCurSel(m_nModel);
            // Setting a combo box selection from code sends no CBN_SELCHANGE on Windows, so the
            // notification is sent by hand to let the dialog react to the new model.
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LSM_MODEL_LIST, CBN_SELCHANGE), LPARAM(models->m_hWnd));
            // Capacity and expansion are picked after the model's notification, so that nothing
            // the dialog does in answer to it can replace them.
            static_cast<CComboBox*>(dialog.GetDlgItem(IDC_LSM_CAPACITY))->SetCurSel(m_nCapacity);
            static_cast<CComboBox*>(dialog.GetDlgItem(IDC_LSM_EXPANSION))->SetCurSel(2);
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
    }
    int m_nModel = 7;
    int m_nCapacity = 0;
    // Starts as TRUE, so a FALSE found by a test was written by a dialog that was really shown.
    BOOL m_bCapacityOffered = TRUE;
};

TEST_F(SelectModel, TheChosenModelComesWithItsCodeAndTheLinesOfTheLayout)
{
    // The lines are the rows plus the two comment lines: 300 + 2 = 302, or 200 + 2 = 202. The
    // cells are rows times cells per row: 300 x 4 and 200 x 6 both give 1200, while the small
    // capacity gives 200 x 4 = 800.
    const struct {
        const char* name;
        BOOL sixCells;
        int capacityMode;
        int lines;
        int cells;
        BOOL offered;   // the small capacity, for the program to fit it
    } cases[] = {
        {"four cells", FALSE, 0, 302, 1200, TRUE},
        {"six cells", TRUE, 0, 202, 1200, FALSE},
        {"four cells, small capacity", FALSE, 1, 202, 800, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_view->m_nRowFormat = c.sixCells;
        // Applies the row format just written, so it has to come after the assignment and before
        // the line count is taken from g_RowCount.
        m_view->SetProgramFormat();
        m_view->m_nLineCount = g_RowCount;
        // Removes the comment marks of the case before, so that each case has exactly the two
        // comment lines placed next.
        std::memset(m_view->m_LineFlags, 0, sizeof m_view->m_LineFlags);
        PutCommentLine(1, "one");
        PutCommentLine(4, "two");
        m_view->m_nCapacityMode = c.capacityMode;
        // The dialog answers with the capacity the view already has, so the counts follow from the
        // layout and not from a change of capacity.
        m_nCapacity = c.capacityMode;
        m_doc->SetModifiedFlag(FALSE);

        Command(ID_LADDER_SELECT_MODEL);

        EXPECT_EQ(m_doc->m_nModelIndex, 7);
        // The document holds both the index picked in the list and the code belonging to it; index
        // 7 must bring code 0x34.
        EXPECT_EQ(m_doc->m_nModelCode, 0x34);
        EXPECT_EQ(m_view->m_RelaySettings[CLadderGrid::kExpansionSetting], 2);
        EXPECT_EQ(m_view->m_nLineCount, c.lines);
        EXPECT_EQ(m_view->m_nCellCount, c.cells);
        EXPECT_EQ(m_view->m_nCapacityMode, c.capacityMode);
        EXPECT_TRUE(m_doc->IsModified());
        EXPECT_NE(m_frame.panes[CLadderStatusPanes::kPaneModel].Find("TR-12D-N"), -1);
        EXPECT_EQ(m_bCapacityOffered, c.offered);
    }
}

// The small capacity is offered only to a program that fits it.
TEST_F(SelectModel, AProgramBeyondTheSmallCapacityIsNotOfferedIt)
{
    // Two separate reasons against the small capacity: the first contact is in row 0, so its
    // operand alone must rule it out, while the second is in row 250, beyond the 200 rows.
    const struct {
        int row;
        const char* contact;
    } cases[] = {{0, "M10"}, {250, "I01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contact);
        // Clears the contact of the case before; M10 left in row 0 would rule out the capacity in
        // the second case too.
        m_view->ResetForNewDocument();
        PutContact(c.row, 0, c.contact);
        Command(ID_LADDER_SELECT_MODEL);
        EXPECT_FALSE(m_bCapacityOffered);
    }
    // The dialog is answered with the full capacity, which these programs fit, so no refusal may
    // appear.
    EXPECT_TRUE(BoxTexts().empty());
}

// Rows beyond 200 would be lost in the small capacity.
TEST_F(SelectModel, TheSmallCapacityIsRefusedWhileRowsBeyond200AreUsed)
{
    // The view is already in small capacity mode and the dialog asks for it again, so the used row
    // 250 is what has to stop the command.
    m_view->m_nCapacityMode = 1;
    m_nCapacity = 1;
    PutContact(250, 0, "I01");
    m_doc->SetModifiedFlag(FALSE);
    const int modelCode = m_doc->m_nModelCode;

    Command(ID_LADDER_SELECT_MODEL);

    // Comparing the whole list also proves that exactly one box was shown.
    EXPECT_EQ(BoxTexts(), std::vector<CString>{Text(IDS_LADDER_SIX_CELLS_USED)});
    // The refusal has to come before anything is stored: model code, line count and modified flag
    // are as they were.
    EXPECT_EQ(m_doc->m_nModelCode, modelCode);
    EXPECT_EQ(m_view->m_nLineCount, 300);
    EXPECT_FALSE(m_doc->IsModified());
}

class Scrolling : public ViewCommandFixture {
protected:
    void SetUp() override
    {
        ViewCommandFixture::SetUp();
        // At 62 pixels a line, a height of 400 shows between six and seven lines, so the program
        // is far taller than the window and can scroll.
        Resize(1200, 400);
    }
    int Top() const { return m_view->GetScrollPosition().y; }
    // WM_VSCROLL carries the scroll code in the low word and the thumb position in the high word;
    // the position matters for thumb codes only.
    void Scroll(UINT code, UINT pos = 0) { m_view->SendMessage(WM_VSCROLL, MAKEWPARAM(code, pos), 0); }
};

TEST_F(Scrolling, TheScrollBarMovesByWholeLines)
{
    // Positions snap to multiples of the 62 pixel line height: 130 lies between 124 and 186 and
    // becomes 2 x 62 = 124.
    Scroll(SB_THUMBTRACK, 130);
    EXPECT_EQ(Top(), 124);
    Scroll(SB_LINEDOWN);
    EXPECT_EQ(Top(), 186);
    // A page step moves by one line here as well: 186 + 62 = 248.
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(Top(), 248);
    Scroll(SB_PAGEUP);
    EXPECT_EQ(Top(), 186);
    Scroll(SB_TOP);
    EXPECT_EQ(Top(), 0);
    // Already at the top, a further step up must not give a negative position.
    Scroll(SB_LINEUP);
    EXPECT_EQ(Top(), 0);
    Scroll(SB_BOTTOM);
    EXPECT_EQ(Top(), m_view->GetTotalSize().cy - 400);
}

TEST_F(Scrolling, TheWheelScrollsAndMarksTheLabelOfTheLineUnderTheCoilColumn)
{
    PutCommentLine(3, "remark");
    // A mark left from an earlier pointer position, which the next wheel turn has to clear.
    m_view->m_LabelHover[9] = 1;
    m_backend.TurnWheel(m_view, At(6, 1), -120);
    EXPECT_EQ(Top(), 62);
    EXPECT_EQ(m_view->m_LabelHover[9], 0);
    EXPECT_EQ(m_view->m_LabelHover[2], 1);

    // Over a comment line, or off the coil column, no label.
    m_backend.TurnWheel(m_view, At(6, 3), 120);
    EXPECT_EQ(Top(), 0);
    EXPECT_EQ(std::count(std::begin(m_view->m_LabelHover), std::end(m_view->m_LabelHover), 1), 0);
    // The view scrolls down here too, but column 4 is not the coil column, so no mark is set.
    m_backend.TurnWheel(m_view, At(4, 1), -120);
    EXPECT_EQ(std::count(std::begin(m_view->m_LabelHover), std::end(m_view->m_LabelHover), 1), 0);

    // The six-cell layout's coil column is 10.
    m_backend.TurnWheel(m_view, At(0, 0), 120);
    UseSixCells();
    m_view->OnInitialUpdate();
    // Read after the switch, because the origin has to be that of the new layout.
    const int x0 = m_view->GridOriginX();
    m_backend.TurnWheel(m_view, CPoint(x0 - 20 + 62 * 10 + 10, 51 + 62 * 5), -120);
    EXPECT_EQ(m_view->m_LabelHover[6], 1);

    // Nothing over the panel, nor with Ctrl held.
    m_view->m_bPanelMode = TRUE;
    // The position stays at 62, left by the turn before; a scroll would have given 124.
    m_backend.TurnWheel(m_view, At(6, 1), -120);
    EXPECT_EQ(Top(), 62);
    m_view->m_bPanelMode = FALSE;
    m_backend.TurnWheel(m_view, At(6, 1), -120, MK_CONTROL);
    EXPECT_EQ(Top(), 62);
}

} // namespace

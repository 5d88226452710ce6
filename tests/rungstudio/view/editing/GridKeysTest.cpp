// The grid edited with the keyboard: the cursor keys, the editing keys and
// the letter keys with the dialogs they open, and the keys in panel mode.
#include "CellEditFixture.h"

#include "document/CQM5LADDERDoc.h"
#include "operands/OperandKinds.h"
#include "view/panel/CLadderPanel.h"

#include "ui/KeyState.h"

namespace {

// Drives the grid through key messages and checks the result in the view's own state. A test puts
// the cursor with SetCursor, sends keys with Press, or with Key and KeyUp where the moment of
// release matters, then compares the cursor position, the program bytes and what the dialogs
// recorded in m_seen. How a dialog is answered has to be set in m_answers before the key that
// opens it. Cell n of a row starts at column 2n, so column 6 is the coil, and odd columns are the
// gaps between cells.
class GridKeys : public CellEditFixture {
protected:
    void TearDown() override
    {
        // The modifier state is set through a free function and not held by the fixture, so both
        // keys are put up here to keep a held one from reaching the next test.
        AfxSetKeyState(VK_SHIFT, FALSE);
        AfxSetKeyState(VK_CONTROL, FALSE);
        CellEditFixture::TearDown();
    }
    // Holds the modifier only around this one key. The modifier gets a key-up but no key-down of
    // its own, so a test of what pressing Ctrl itself does has to call Key(VK_CONTROL).
    void Press(UINT key, UINT modifier = 0)
    {
        if (modifier)
            AfxSetKeyState(modifier, TRUE);
        Key(key);
        if (modifier) {
            AfxSetKeyState(modifier, FALSE);
            KeyUp(modifier);
        }
    }
    // Blanks the program without going through an edit, so no undo step or modified mark results.
    // It assumes the 16-byte rows of the 4-cell layout and no comment lines, since the line count
    // serves as the row count.
    void EmptyProgram()
    {
        std::memset(m_view->m_Text, ' ', kGridCellBytes);
        std::memset(m_view->m_Link, 0, kGridCellBytes);
        // Bytes 3, 7 and 11 are the connectors of the three contact cells; the coil cell's last
        // byte, 15, stays blank.
        for (int row = 0; row < m_view->m_nLineCount; ++row)
            for (int connector = 3; connector < 12; connector += 4)
                m_view->m_Text[row * 16 + connector] = kConnectorNone;
    }
};

TEST_F(GridKeys, TheCursorKeysMoveTheCursorWithinTheGrid)
{
    const int last = m_view->m_nLineCount - 1;
    struct Case {
        const char* what;
        int column, line;
        UINT key, modifier;
        int toColumn, toLine;
    };
    const Case cases[] = {
        {"Left at the first cell", 0, 0, VK_LEFT, 0, 0, 0},
        {"Left from column 0 of line 3", 0, 3, VK_LEFT, 0, 6, 2},
        {"Right on a coil", 6, 2, VK_RIGHT, 0, 0, 3},
        {"Right at the very end", 6, last, VK_RIGHT, 0, 6, last},
        {"Up on line 0", 2, 0, VK_UP, 0, 2, 0},
        {"Down on the last line", 2, last, VK_DOWN, 0, 2, last},
        {"Home", 4, 5, VK_HOME, 0, 0, 5},
        {"End", 2, 5, VK_END, 0, 6, 5},
        {"Page Down near the end", 2, last - 3, VK_NEXT, 0, 2, last},
        {"Page Up near the start", 2, 3, VK_PRIOR, 0, 2, 0},
        {"Page Down", 2, 0, VK_NEXT, 0, 2, 800 / 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_view->SetCursor(c.column, c.line);
        Press(c.key, c.modifier);
        EXPECT_EQ(CursorColumn(), c.toColumn);
        EXPECT_EQ(CursorLine(), c.toLine);
    }
    // The new line is scrolled into view.
    m_view->SetCursor(6, 20);
    Press(VK_RIGHT);
    EXPECT_GT(m_view->GetScrollPosition().y, 0);
}

TEST_F(GridKeys, CtrlHomeAndCtrlEndFindTheLinesInUse)
{
    EmptyProgram();
    const int last = m_view->m_nLineCount - 1;
    m_view->SetCursor(2, 7);
    Press(VK_END, VK_CONTROL);
    EXPECT_EQ(CursorLine(), 0);
    EXPECT_EQ(CursorColumn(), 6);
    PutContact(last, 0, "I01");
    m_view->SetCursor(2, 7);
    Press(VK_HOME, VK_CONTROL);
    EXPECT_EQ(CursorLine(), 0);
    EXPECT_EQ(CursorColumn(), 0);
    PutContact(4, 0, "I01");
    PutContact(9, 0, "I01");
    Press(VK_HOME, VK_CONTROL);
    EXPECT_EQ(CursorLine(), 4);
    Press(VK_END, VK_CONTROL);
    EXPECT_EQ(CursorLine(), last);
}

TEST_F(GridKeys, WithoutACursorOnlyEscActs)
{
    // An all-zero cursor map means that no cell holds the cursor.
    std::memset(m_view->m_CursorMap, 0, sizeof m_view->m_CursorMap);
    const std::string before(m_view->m_Text, kGridCellBytes);
    for (UINT key : {UINT(VK_RIGHT), UINT(VK_SPACE), UINT(VK_RETURN), UINT(VK_DELETE), UINT('Q'), UINT('A')})
        Press(key);
    EXPECT_EQ(std::string(m_view->m_Text, kGridCellBytes), before);
    EXPECT_EQ(m_seen.contactOpened + m_seen.elementOpened, 0);
    EXPECT_FALSE(m_doc->IsModified());
    Arm(ID_TOOL_WIRE);
    Move(At(2, 1));
    // No move follows, so Esc itself has to bring back the select pointer. It leaves m_nTool at 0,
    // while an editing key such as Enter leaves it at -1.
    Press(VK_ESCAPE);
    EXPECT_EQ(m_view->m_nTool, 0);
    EXPECT_TRUE(m_view->m_bSelectMode);
    EXPECT_EQ(Shown(), Resource(IDC_LADDER_SELECT));
}

TEST_F(GridKeys, EnterInsertsARowBelowUnlessTheLastLineIsInUse)
{
    PutContact(3, 0, "I01");
    m_view->SetCursor(2, 2);
    // The new row goes in below the cursor, at row 3, so the contact there moves to row 4 and the
    // cursor steps onto the new row.
    Press(VK_RETURN);
    EXPECT_EQ(CursorLine(), 3);
    EXPECT_EQ(Cell(4, 0).substr(0, 3), "I01");
    EXPECT_EQ(m_view->m_nTool, -1);
    EXPECT_TRUE(m_view->m_bSelectMode);

    const int last = m_view->m_nLineCount - 1;
    // One contact anywhere in the last line is enough to refuse the insert, because the shift
    // would push that line off the end.
    PutContact(last, 1, "X01");
    m_view->SetCursor(2, last);
    const std::string before(m_view->m_Text, kGridCellBytes);
    Press(VK_RETURN);
    EXPECT_EQ(CursorLine(), last);
    EXPECT_EQ(std::string(m_view->m_Text, kGridCellBytes), before);
}

TEST_F(GridKeys, LetterKeysOpenTheDialogOfTheirElement)
{
    struct Case {
        const char* what;
        UINT key;
        UINT modifier;
        int column;
        int capacityMode;
        int contacts, elements;
        const char* contactCell;   // what the contact dialog is given
        int kind;                  // what the element dialog starts on
    };
    // On a contact the letter becomes the start of the operand, so Q hands "Q01-" to the contact
    // dialog; on the coil it picks the kind the element dialog starts on. With capacity mode 1 the
    // coil opens nothing for the letters listed, and N and S open nothing on a contact either.
    const Case cases[] = {
        {"Q on a contact", 'Q', 0, 2, 0, 1, 0, "Q01-", 0},
        {"Q on the coil", 'Q', 0, 6, 0, 0, 1, nullptr, kKindOutput},
        {"I on the coil", 'I', 0, 6, 0, 0, 1, nullptr, kKindPid},
        {"D on the coil", 'D', 0, 6, 0, 0, 1, nullptr, kKindMulDiv},
        {"Shift+S on the coil", 'S', VK_SHIFT, 6, 0, 0, 1, nullptr, kKindShift},
        {"S on the coil", 'S', 0, 6, 0, 0, 1, nullptr, kKindAddSub},
        {"D on a contact", 'D', 0, 0, 0, 1, 0, "D01-", 0},
        {"capacity 1: I on a contact", 'I', 0, 2, 1, 1, 0, "I01-", 0},
        {"capacity 1: I on the coil", 'I', 0, 6, 1, 0, 0, nullptr, 0},
        {"capacity 1: X on the coil", 'X', 0, 6, 1, 0, 0, nullptr, 0},
        {"capacity 1: D on the coil", 'D', 0, 6, 1, 0, 0, nullptr, 0},
        {"capacity 1: A on the coil", 'A', 0, 6, 1, 0, 0, nullptr, 0},
        {"capacity 1: N on a contact", 'N', 0, 2, 1, 0, 0, nullptr, 0},
        {"capacity 1: N on the coil", 'N', 0, 6, 1, 0, 0, nullptr, 0},
        {"capacity 1: E on the coil", 'E', 0, 6, 1, 0, 0, nullptr, 0},
        {"capacity 1: S on a contact", 'S', 0, 2, 1, 0, 0, nullptr, 0},
    };
    // Each dialog is cancelled, so no case leaves an element behind for the next one.
    m_answers.ok = FALSE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_seen = Seen();
        m_view->m_nCapacityMode = c.capacityMode;
        m_view->SetCursor(c.column, 1);
        Press(c.key, c.modifier);
        EXPECT_EQ(m_seen.contactOpened, c.contacts);
        EXPECT_EQ(m_seen.elementOpened, c.elements);
        if (c.contactCell)
            EXPECT_EQ(std::string(m_seen.contact.cell, kCellWidth), c.contactCell);
        if (c.elements)
            EXPECT_EQ(m_seen.element.nKind, c.kind);
        // Only a case that opens a dialog requires -1; for the others the value is compared with
        // itself.
        EXPECT_EQ(m_view->m_nTool, c.contacts + c.elements ? -1 : m_view->m_nTool);
    }
}

TEST_F(GridKeys, LetterKeysThatDrawOrDoNothing)
{
    m_view->SetCursor(2, 1);
    Press('A');
    EXPECT_EQ(Cell(1, 1), "----");
    EXPECT_EQ(CursorColumn(), 4);

    m_view->SetCursor(3, 2);
    Press('L');
    EXPECT_EQ(LinkByte(2, 1), kLinkToRowAbove);

    const std::string before(m_view->m_Text, kGridCellBytes);
    // L has no link to draw at column 0, so it must not even set the modified mark. H leaves the
    // program alone there too, but does set the mark.
    m_view->SetCursor(0, 4);
    m_doc->SetModifiedFlag(FALSE);
    Press('L');
    EXPECT_EQ(std::string(m_view->m_Text, kGridCellBytes), before);
    EXPECT_FALSE(m_doc->IsModified());
    Press('H');
    EXPECT_EQ(std::string(m_view->m_Text, kGridCellBytes), before);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_view->m_nTool, -1);
    EXPECT_TRUE(m_view->m_bSelectMode);
}

TEST_F(GridKeys, WhileSimulatingOnlyArrowsAndSpaceAct)
{
    PutCoil(2, kNormal, "T01");
    m_view->m_bSimulating = TRUE;
    m_answers.ok = FALSE;
    m_view->SetCursor(2, 2);
    const std::string before(m_view->m_Text, kGridCellBytes);
    // The cursor stands on a contact cell, where even Space opens nothing.
    for (UINT key : {UINT('A'), UINT('Q'), UINT(VK_DELETE), UINT(VK_RETURN), UINT(VK_SPACE)})
        Press(key);
    EXPECT_EQ(std::string(m_view->m_Text, kGridCellBytes), before);
    EXPECT_EQ(m_seen.contactOpened + m_seen.elementOpened, 0);
    Press(VK_END);
    EXPECT_EQ(CursorColumn(), 2);
    // Each press moves one column, gaps included, so four of them lead from 2 to 6. End had no
    // effect before that.
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    EXPECT_EQ(CursorColumn(), 6);
    // On the coil Space opens the element dialog, and the T01 found there makes it start on the
    // timer kind.
    Press(VK_SPACE);
    EXPECT_EQ(m_seen.elementOpened, 1);
    EXPECT_EQ(m_seen.element.nKind, kKindTimer);
}

TEST_F(GridKeys, InPanelModeTheKeypadGoesToThePanel)
{
    struct Panel : CLadderPanelStandIn {
        void PanelKeyFromKeyDown(UINT key, UINT, UINT) override { keys->push_back(key); }
        std::vector<UINT>* keys;
    };
    std::vector<UINT> keys;
    auto panel = std::make_unique<Panel>();
    // The view takes over the panel, but the list stays in this test body, so keys may reach the
    // panel only while the body runs.
    panel->keys = &keys;
    m_view->SetPanel(std::move(panel));
    m_view->m_bPanelMode = TRUE;
    m_view->SetCursor(2, 1);
    // 0x65 is sent but not passed on. A and the right arrow do not reach the panel either, nor may
    // they edit the cell or move the cursor.
    for (UINT key : {0x68u, 0x65u, 0x61u, 0x69u, UINT('A'), UINT(VK_RIGHT)})
        Press(key);
    EXPECT_EQ(keys, (std::vector<UINT> {0x68, 0x61, 0x69}));
    EXPECT_EQ(CursorColumn(), 2);
    EXPECT_EQ(Cell(1, 1).substr(0, 3), "   ");
}

TEST_F(GridKeys, CtrlLatchesThePanelKeyInputsUntilItIsReleased)
{
    m_view->m_bPanelMode = TRUE;
    struct Case {
        const char* what;
        int keysAsInputs;
        BOOL monitoring;
        int keyInput;
        BYTE latched;
    };
    // The latch needs all three conditions at once: keys used as inputs, no monitoring, and
    // m_ZState[2] at 0. Each later case breaks just one of them.
    const Case cases[] = {
        {"keys as inputs", 1, FALSE, 0, 1},
        {"keys not inputs", 0, FALSE, 0, 0},
        {"monitoring", 1, TRUE, 0, 0},
        {"a key input on", 1, FALSE, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_view->m_bKeysAsInputs = c.keysAsInputs;
        m_view->m_bMonitoring = c.monitoring;
        m_view->m_ZState[2] = c.keyInput;
        m_view->m_bCtrlLatch = 0;
        // Key leaves Ctrl unreleased, as Press would send the key-up before the latch could be
        // read. That is also why the latch is reset by hand for each case.
        Key(VK_CONTROL);
        EXPECT_EQ(m_view->m_bCtrlLatch, c.latched);
    }
    m_view->m_bMonitoring = FALSE;
    m_view->m_bKeysAsInputs = 1;
    m_view->m_ZState[2] = 0;
    Key(VK_CONTROL);
    // Set by hand to show that the release clears this input together with the latch.
    m_view->m_ZState[1] = 1;
    KeyUp(VK_CONTROL);
    EXPECT_EQ(m_view->m_bCtrlLatch, 0);
    EXPECT_EQ(m_view->m_ZState[1], 0);
}

} // namespace

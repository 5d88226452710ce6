// Double-click editing and the contact and element editors: where a double
// click opens which dialog, what the view hands each dialog and what it
// makes of the answer.
#include "CellEditFixture.h"

#include "document/CQM5LADDERDoc.h"
#include "grid/ElementParamArea.h"
#include "operands/OperandKinds.h"

namespace {

using CellEditors = CellEditFixture;

// Counts the dialogs opened by one double click per case. Even columns 0 to 4 hold contacts, odd
// ones the gaps between them, and column 6 the coil.
TEST_F(CellEditors, ADoubleClickOpensTheDialogOfTheCellOnlyWhereItMay)
{
    PutContact(0, 0, "I01");
    PutCoil(1, kNormal, "Q01");
    struct Case {
        const char* what;
        CPoint point;
        int tool;
        BOOL panel, simulating;
        int contacts, elements;
    };
    // The pixel cases probe the grid's bounds with an origin x0 of 400. Columns are 62 pixels wide
    // from 380, so the seven of them end at 380 + 7 x 62 = 814: 813 still hits the coil and 815
    // misses. In a simulation only a coil in use opens its dialog.
    const Case cases[] = {
        {"a contact", At(0, 0), 0, FALSE, FALSE, 1, 0},
        {"a gap", At(1, 0), 0, FALSE, FALSE, 0, 0},
        {"a tool armed", At(0, 0), 4, FALSE, FALSE, 0, 0},
        {"panel mode", At(0, 0), 0, TRUE, FALSE, 0, 0},
        {"simulating: a contact", At(0, 0), 0, FALSE, TRUE, 0, 0},
        {"simulating: an empty coil", At(6, 0), 0, FALSE, TRUE, 0, 0},
        {"simulating: a used coil", At(6, 1), 0, FALSE, TRUE, 0, 1},
        {"left bound x0 - 20", CPoint(380, 30), 0, FALSE, FALSE, 1, 0},
        {"left of it", CPoint(379, 30), 0, FALSE, FALSE, 0, 0},
        {"top bound y 20", CPoint(420, 20), 0, FALSE, FALSE, 1, 0},
        {"above it", CPoint(420, 19), 0, FALSE, FALSE, 0, 0},
        {"the coil at the right edge", CPoint(813, 30), 0, FALSE, FALSE, 0, 1},
        {"right of the grid", CPoint(815, 30), 0, FALSE, FALSE, 0, 0},
    };
    // Every dialog is cancelled, so no case alters the cells the next one starts from.
    m_answers.ok = FALSE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_seen = Seen();
        m_view->m_nTool = c.tool;
        m_view->m_bPanelMode = c.panel;
        m_view->m_bSimulating = c.simulating;
        DoubleClick(c.point);
        EXPECT_EQ(m_seen.contactOpened, c.contacts);
        EXPECT_EQ(m_seen.elementOpened, c.elements);
    }
}

TEST_F(CellEditors, TheTimerWaitsWhileTheElementDialogIsOpen)
{
    PutCoil(1, kNormal, "T03");
    m_view->m_bSimulating = TRUE;
    BOOL flagAfterTick = FALSE;
    m_answers.ok = FALSE;
    // Sends a timer message at the moment when the real dialog would be waiting for input, since a
    // modal dialog's message loop goes on delivering timer messages to the view.
    m_answers.duringElement = [&](ElementExchange&) {
        m_view->SendMessage(WM_TIMER, 1);
        flagAfterTick = m_view->m_bElementDialogOpen;
    };
    DoubleClick(6, 1);
    EXPECT_TRUE(m_seen.dialogOpenFlag);
    // The tick must not reset the flag; the view does that itself once the dialog has returned.
    EXPECT_TRUE(flagAfterTick);
    EXPECT_FALSE(m_view->m_bElementDialogOpen);
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(CellEditors, TheElementDialogStartsFromTheToolOrTheCell)
{
    PutCoil(1, 'P', "T03");
    PutCoil(2, 'A', "S01");
    m_answers.ok = FALSE;
    Arm(ID_TOOL_Q);
    // Row 0 has an empty coil, so kind, function character 7 and number 1 come from the armed
    // tool, while nCellKind describes the cell.
    Click(6, 0);
    EXPECT_EQ(m_seen.element.nKind, kKindOutput);
    EXPECT_EQ(m_seen.element.nFunctionChar, 7);
    EXPECT_EQ(m_seen.element.nNumber, 1);
    EXPECT_EQ(m_seen.element.nCellKind, 25);
    EXPECT_EQ(m_seen.element.pDoc, m_view->GetDocument());
    // A double click opens nothing while a tool is armed, so the tool is put away first.
    m_view->m_nTool = 0;
    DoubleClick(6, 1);
    EXPECT_EQ(m_seen.element.nKind, kKindTimer);
    EXPECT_EQ(m_seen.element.nFunctionChar, 'P');
    EXPECT_EQ(m_seen.element.nNumber, 3);
    EXPECT_EQ(m_seen.element.chCellLetter, 'T');
    EXPECT_EQ(m_seen.element.nRow, 1);
    DoubleClick(6, 2);
    // The leading character belongs to the kind here: 'A' followed by "S01" is read as an
    // add-subtract element, whereas 'P' before "T03" above is the function character of a timer.
    EXPECT_EQ(m_seen.element.nKind, kKindAddSub);
    EXPECT_EQ(m_seen.element.nFunctionChar, 'A');
    EXPECT_EQ(m_seen.element.nNumber, 1);
}

TEST_F(CellEditors, ATooledElementTheModelLacksShowsNoDialog)
{
    struct Case {
        UINT command;
        int modelCode;
        int opened;
    };
    // Each tool is tried with a model code that lacks its bit and one that has it. 0x34 without
    // 0x04 is 0x30, which refuses P; 0x14 and 0x34 differ in 0x20 alone, which decides L and MU.
    const Case cases[] = {
        {ID_TOOL_P, 0x34 & ~0x04, 0}, {ID_TOOL_P, 0x04, 1},
        {ID_TOOL_L, 0x14, 0},         {ID_TOOL_L, 0x34, 1},
        {ID_TOOL_MU, 0x14, 0},        {ID_TOOL_MU, 0x34, 1},
    };
    m_answers.ok = FALSE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        m_seen = Seen();
        m_doc->m_nModelCode = c.modelCode;
        Arm(c.command);
        Click(6, 0);
        EXPECT_EQ(m_seen.elementOpened, c.opened);
    }
}

TEST_F(CellEditors, TheAnswerOfTheElementDialogIsWrittenIntoTheCoil)
{
    struct Case {
        int kind, functionChar, number;
        const char* cell;
    };
    // Numbers are written as two hexadecimal digits, so 0xF0 gives "F0". Kinds with a two-letter
    // name use the first byte for it and drop function character 7. The shift element keeps its
    // 'F' but is always number 1, although 9 was answered. Kind 25 leaves the coil as it was.
    const Case cases[] = {
        {kKindOutput, 0xE2, 1, "\xE2Q01"}, {kKindDataReg, 7, 0xF0, "DRF0"}, {kKindMulDiv, 7, 5, "MD05"},
        {kKindPid, 7, 2, "PI02"},          {kKindShift, 'F', 9, "FS01"},    {25, 7, 3, "\x07Q01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Restores the same coil for every case, which the kind 25 case needs to show that nothing
        // was written.
        PutCoil(1, kNormal, "Q01");
        m_answers.kind = c.kind;
        m_answers.functionChar = c.functionChar;
        m_answers.number = c.number;
        DoubleClick(6, 1);
        EXPECT_EQ(Cell(1, 3), c.cell);
    }
}

TEST_F(CellEditors, ARunningProgramKeepsItsCoilWhateverTheElementDialogAnswers)
{
    // The dialog answers OK with an element unlike the one in the cell, so any write would show.
    m_answers.kind = kKindCounter;
    m_answers.functionChar = 7;
    m_answers.number = 9;
    for (bool monitoring : {false, true}) {
        SCOPED_TRACE(monitoring ? "monitoring" : "simulating");
        PutCoil(1, kNormal, "T03");
        // Exactly one of the two flags is set in each round, so both are shown to protect the coil
        // on their own.
        m_view->m_bSimulating = !monitoring;
        m_view->m_bMonitoring = monitoring;
        DoubleClick(6, 1);
        EXPECT_EQ(Cell(1, 3), "\x07T03");
    }
}

TEST_F(CellEditors, AfterTheElementDialogTheCursorGoesToTheNextLine)
{
    PutCoil(1, kNormal, "Q01");
    const int slot = m_view->m_nUndoSlot;
    m_view->m_nTool = 0;
    m_view->SetCursor(6, 1);
    DoubleClick(6, 1);
    EXPECT_EQ(CursorColumn(), 0);
    EXPECT_EQ(CursorLine(), 2);
    // One edit takes one undo slot, however many bytes of the coil it writes.
    EXPECT_EQ(m_view->m_nUndoSlot, slot + 1);
    EXPECT_TRUE(m_doc->IsModified());

    for (bool six : {false, true}) {
        SCOPED_TRACE(six ? "6 cells" : "4 cells");
        if (six)
            UseSixCells();
        const int last = m_view->m_nLineCount - 1;
        const int coil = six ? 10 : 6;
        // Puts a letter into the last row's coil. The coil is the row's last four bytes, so its
        // second byte is three before the end of the row: with 300 rows of 16 bytes that is 4800 -
        // 3 = 4797.
        m_view->m_Text[(last + 1) * RowWidth() - 3] = 'Q';
        m_view->SetCursor(coil, last);
        // Calls the editor directly, as the last line is far below the visible part of the view.
        // The point is 10 pixels into the coil column, because the grid begins at x0 - 20.
        m_view->EditCellAt(CPoint(m_view->GridOriginX() + 62 * coil - 10, 62 * last + 30));
        EXPECT_EQ(m_seen.element.nRow, last);
        EXPECT_EQ(CursorColumn(), coil);
        // There is no next line, so the cursor has to stay on the coil.
        EXPECT_EQ(CursorLine(), last);
    }
}

TEST_F(CellEditors, TheElementDialogSeesEveryTableAtItsPlaceInTheArea)
{
    struct Case {
        int offset;
        BYTE* bytes;
    };
    // The offset at which each table starts within the parameter area handed to the dialog. The
    // gaps between them are the room each table takes, so a table that grows moves all those after
    // it.
    const Case cases[] = {
        {0, m_view->m_TimerTable.Bytes()},      {400, m_view->m_CounterTable.Bytes()},
        {800, m_view->m_CompareTable.Bytes()},  {1200, m_view->m_RtcTable.Bytes()},
        {1600, m_view->m_HmiTable.Bytes()},     {2000, m_view->m_LinkTable.Bytes()},
        {2400, m_view->m_AnalogInTable.Bytes()}, {2600, m_view->m_PwmTable.Bytes()},
        {3000, m_view->m_AddSubTable.Bytes()},  {3800, m_view->m_MulDivTable.Bytes()},
        {4600, m_view->m_MuxTable.Bytes()},     {5000, m_view->m_RampTable.Bytes()},
        {5600, m_view->m_PidTable.Bytes()},     {6100, m_view->m_ShiftRecord.Bytes()},
        {6120, m_view->m_DataRegTable.Bytes()}, {8620, m_view->m_ModbusTable.Bytes()},
    };
    // Every table gets its own first byte, 0x40 to 0x4F, so two swapped tables would be noticed.
    BYTE mark = 0x40;
    for (const Case& c : cases)
        c.bytes[0] = mark++;
    PutCoil(1, kNormal, "T01");
    m_answers.ok = FALSE;
    DoubleClick(6, 1);
    mark = 0x40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // The tables start one byte into the area: the counter table at offset 400 is found at
        // index 401 with mark 0x41.
        EXPECT_EQ(m_seen.element.abParamArea[c.offset + 1], mark++);
    }
}

TEST_F(CellEditors, AContactToolPresetsItsLetterAndADoubleClickTheCell)
{
    PutContact(2, 1, "i0A", kConnectorLinkUp);
    m_answers.ok = FALSE;
    Arm(ID_TOOL_D);
    Click(0, 1);
    // An armed tool presets its letter with number 01 and a plain connector, whereas the double
    // click below hands over the cell as it stands, link connector included.
    EXPECT_EQ(std::string(m_seen.contact.cell, kCellWidth), "D01-");
    m_view->m_nTool = 0;
    m_view->m_bSelectMode = TRUE;
    m_doc->SetModifiedFlag(FALSE);
    DoubleClick(2, 2);
    EXPECT_EQ(std::string(m_seen.contact.cell, kCellWidth), std::string("i0A") + char(kConnectorLinkUp));
    EXPECT_EQ(Cell(2, 1), std::string("i0A") + char(kConnectorLinkUp));
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(CellEditors, TheContactDialogsAnswerIsWrittenIntoTheCell)
{
    m_view->SetCursor(2, 1);
    // Stale link bytes at the cell that is about to be written. Row 1 starts at byte 16 and its
    // cell 1 four bytes later; writing the contact must clear them.
    m_view->m_Link[1 * 16 + 4] = 7;
    m_view->m_Link[1 * 16 + 5] = 7;
    m_answers.cell = "T05-";
    m_answers.comment = "pump delay";
    const int slot = m_view->m_nUndoSlot;
    DoubleClick(2, 1);
    EXPECT_EQ(Cell(1, 1), "T05-");
    EXPECT_EQ(LinkByte(1, 1), 0);
    EXPECT_EQ(m_view->m_Link[1 * 16 + 4], 0);
    // Comments are stored per operand kind from index 0, so T05 is entry 4 of the timers. The
    // counter with the same number must not get the text.
    EXPECT_EQ(m_view->GetOperandComment(kKindCounter, 4), "");
    EXPECT_EQ(m_view->GetOperandComment(kKindTimer, 4), "pump delay");
    EXPECT_EQ(m_view->m_nUndoSlot, slot + 1);
    // The cursor moves from contact column 2 to the next contact column, skipping the gap.
    EXPECT_EQ(CursorColumn(), 4);
    EXPECT_TRUE(m_doc->IsModified());

    // Beside a vertical link the connector keeps its junction.
    m_view->m_Text[1 * 16 + 7] = kConnectorLinkUp;
    // Byte 7 of the row is the connector of cell 1, and the link byte before it says that the
    // junction goes to the row above. The answer ends in a plain "-", which must not cut that
    // link.
    m_view->m_Link[1 * 16 + 6] = kLinkToRowAbove;
    m_answers.cell = "z03-";
    m_answers.zSetting = 1;
    m_answers.comment = "";
    DoubleClick(2, 1);
    EXPECT_EQ(Cell(1, 1), std::string("z03") + char(kConnectorLinkUp));
    EXPECT_EQ(m_view->m_bKeysAsInputs, 1);

    // The comment answered is still empty, so writing T05 again has to delete the stored "pump
    // delay".
    m_answers.cell = "T05-";
    DoubleClick(2, 1);
    EXPECT_EQ(m_view->GetOperandComment(kKindTimer, 4), "");
}

TEST_F(CellEditors, ACancelledContactDialogChangesNothing)
{
    PutContact(1, 1, "I01");
    const std::string before(m_view->m_Text, kGridCellBytes);
    m_view->SetCursor(2, 1);
    const int slot = m_view->m_nUndoSlot;
    m_answers.ok = FALSE;
    m_answers.zSetting = 1;
    DoubleClick(2, 1);
    // Compares the whole grid, not just the clicked cell.
    EXPECT_EQ(std::string(m_view->m_Text, kGridCellBytes), before);
    EXPECT_EQ(m_view->m_nUndoSlot, slot);
    EXPECT_EQ(CursorColumn(), 2);
    EXPECT_EQ(m_view->m_bKeysAsInputs, 0);
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(CellEditors, ACommentLineChangedByADoubleClickIsOneUndoStepAndModified)
{
    PutCommentLine(1, "pump start");
    m_view->SetCursor(2, 1);
    const int slot = m_view->m_nUndoSlot;
    DoubleClick(2, 1);
    EXPECT_EQ(m_seen.comment.lines[0], "pump start");
    EXPECT_EQ(m_seen.comment.lines[1], "second text");
    // The dialog was closed with OK but the texts are the same, so no undo step is taken. The
    // cursor still moves down a line and keeps its column.
    EXPECT_EQ(m_view->m_nUndoSlot, slot);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(CursorLine(), 2);
    EXPECT_EQ(CursorColumn(), 2);

    m_answers.keepTexts = false;
    // Starts from the texts the view handed over, so that just the first line differs and the
    // second must come through untouched.
    m_answers.texts = m_seen.comment;
    m_answers.texts.lines[0] = "pump stop";
    DoubleClick(2, 1);
    EXPECT_STREQ(m_view->m_CommentText[1][0], "pump stop");
    EXPECT_STREQ(m_view->m_CommentText[1][1], "second text");
    EXPECT_EQ(m_view->m_nUndoSlot, slot + 1);
    EXPECT_TRUE(m_doc->IsModified());
}

} // namespace

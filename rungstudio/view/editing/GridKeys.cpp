// The grid edited with the keyboard: the cursor keys move the grid cursor,
// letter keys place the operand or element of their letter at it with the
// same tool logic as a click, and a few keys insert, delete and open the
// cell's editor. While the relay panel is shown the keys go to the panel.
#include "view/CQM5LADDERView.h"

#include "operands/OperandKinds.h"
#include "view/editing/GridTools.h"

#include "rungstudio_edit_ids.h"
#include "ui/KeyState.h"

#include <algorithm>

namespace {


// Where a letter key places: its tool on a contact and on the coil cell,
// and whether capacity mode 1 refuses it there.
struct LetterTools {
    char letter;
    int contactTool;     // 0: default procedure
    int coilTool;
    bool refusedOnContact;
    bool refusedOnCoil;
};

const LetterTools kLetterTools[] = {
    {'I', 1, 22, false, true},   {'X', 2, 23, false, true},   {'Z', 3, 3, false, false},
    {'Q', 4, 4, false, false},   {'Y', 5, 5, false, false},   {'M', 6, 6, false, false},
    {'N', 26, 26, true, true},   {'T', 7, 7, false, false},   {'C', 8, 8, false, false},
    {'R', 9, 9, false, false},   {'G', 10, 10, false, false}, {'D', 11, 21, false, true},
    {'H', 12, 12, false, false}, {'P', 13, 13, false, false}, {'U', 34, 34, false, false},
    {'E', 31, 31, true, true},   {'S', 20, 20, true, true},   {'A', 15, 24, false, true},
    {'L', 0, 14, false, false},
};

const LetterTools* LetterToolsOf(UINT key)
{
    for (const LetterTools& entry : kLetterTools)
        if (UINT(entry.letter) == key)
            return &entry;
    return nullptr;
}

bool IsMovementKey(UINT key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN || key == VK_HOME
        || key == VK_END || key == VK_PRIOR || key == VK_NEXT;
}

bool IsArrowOrSpace(UINT key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN || key == VK_SPACE;
}

// The numeric pad's 1 to 9 but 5 work the panel's keys.
bool IsPanelNumpadKey(UINT nChar)
{
    return nChar >= VK_NUMPAD1 && nChar <= VK_NUMPAD9 && nChar != VK_NUMPAD5;
}

bool IsControlDown()
{
    return GetKeyState(VK_CONTROL) < 0;
}

// The tool of a letter key at the cursor; 0 where the letter does not fit
// (the default procedure takes the key), -1 where capacity mode 1 refuses it.
int LetterTool(const CQM5LADDERView& view, const LetterTools& letter, int column, int line)
{
    const int coilColumn = view.m_nRowFormat == 0 ? 6 : 10;
    if (view.IsCommentLine(line))
        return 0;
    if (column % 2 == 1)
        return letter.letter == 'L' ? GridTool::kVerticalLink : 0;
    const bool onCoil = column == coilColumn;
    if (view.m_nCapacityMode == 1 && (onCoil ? letter.refusedOnCoil : letter.refusedOnContact))
        return -1;
    if (!onCoil)
        return letter.contactTool;
    if (letter.letter == 'S' && view.m_bShiftHeld)
        return kKindShift;
    return letter.coilTool;
}

} // namespace

void CQM5LADDERView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_bPanelMode)
        PanelKeyDown(nChar, nRepCnt, nFlags);
    else
        GridKeyDown(nChar);
}

// The numeric pad's release presses the panel's key.
void CQM5LADDERView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_bShiftHeld = FALSE;
    if (m_bPanelMode && IsPanelNumpadKey(nChar)) {
        PanelKeyFromNumpad(nChar, nRepCnt, nFlags);
        return;
    }
    if (m_bPanelMode && nChar == VK_CONTROL && PanelTakesCtrl()) {
        if (m_bCtrlLatch)
            std::fill(std::begin(m_ZState), std::end(m_ZState), 0);
        m_bCtrlLatch = 0;
    }
}

// Ctrl latches the panel's key inputs only on the run display with the
// keys acting as inputs, off line.
BOOL CQM5LADDERView::PanelTakesCtrl() const
{
    return m_nStatusPage == 0 && m_nPanelMode == 1 && m_bKeysAsInputs == 1 && !m_bMonitoring;
}

void CQM5LADDERView::PanelKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsPanelNumpadKey(nChar)) {
        PanelKeyFromKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    const bool keysOff = std::all_of(std::begin(m_ZState), std::end(m_ZState), [](int z) { return z == 0; });
    if (nChar == VK_CONTROL && PanelTakesCtrl() && keysOff)
        m_bCtrlLatch = 1;
}

void CQM5LADDERView::GridKeyDown(UINT nChar)
{
    if (GetKeyState(VK_SHIFT) < 0)
        m_bShiftHeld = TRUE;
    if (nChar == VK_ESCAPE) {
        DropToolByKey();
        return;
    }
    const BOOL running = m_bSimulating || m_bMonitoring;
    if (running && !IsArrowOrSpace(nChar))
        return;
    int column = 0;
    int line = 0;
    if (!FindCursor(&column, &line))
        return;
    const CPoint reference(GridOriginX() + 62 * column - 10, 62 * line + 30);
    int tool = 0;
    if (IsMovementKey(nChar)) {
        MoveCursorByKey(nChar, column, line);
    } else if (nChar == VK_SPACE) {
        EditCellAt(reference);
    } else if (nChar == VK_RETURN) {
        tool = GridTool::kInsertRowBelow;
        if (line < m_nLineCount - 1)
            SetCursor(column, line + 1);
        ScrollCursorIntoView();
    } else if (nChar == VK_INSERT) {
        tool = GridTool::kInsertRow;
    } else if (nChar == VK_DELETE) {
        tool = GridTool::kDelete;
    } else if (nChar == 'W') {
        tool = GridTool::kCommentLine;
    } else if (const LetterTools* letter = LetterToolsOf(nChar)) {
        tool = LetterTool(*this, *letter, column, line);
        if (tool <= 0) {
            if (tool == 0)
                Default();
            return;
        }
    } else {
        return;
    }
    if (tool > 0) {
        m_bSelectMode = FALSE;
        m_nTool = tool;
        ApplyToolAt(reference.x, reference.y);
        m_bSelectMode = TRUE;
        m_nTool = -1;
    }
    RebuildAddressUsage();
    RebuildUsageTables();
    RefreshScrollSizes();
    Invalidate();
}

void CQM5LADDERView::MoveCursorByKey(UINT nChar, int column, int line)
{
    const int lastColumn = m_nRowFormat == 0 ? 6 : 10;
    const int lastLine = std::max(m_nLineCount - 1, 0);
    CRect client;
    GetClientRect(&client);
    const int page = client.Height() / 62;
    int newColumn = column;
    int newLine = line;
    switch (nChar) {
    case VK_LEFT:
        if (column > 0)
            newColumn = column - 1;
        else if (line > 0)
            newColumn = lastColumn, newLine = line - 1;
        break;
    case VK_RIGHT:
        if (column < lastColumn)
            newColumn = column + 1;
        else if (line < lastLine)
            newColumn = 0, newLine = line + 1;
        break;
    case VK_UP:
        newLine = std::max(line - 1, 0);
        break;
    case VK_DOWN:
        newLine = std::min(line + 1, lastLine);
        break;
    case VK_HOME:
        newColumn = 0;
        if (IsControlDown())
            newLine = FirstUsedLine(lastLine);
        break;
    case VK_END:
        newColumn = lastColumn;
        if (IsControlDown())
            newLine = LastUsedLine(lastLine);
        break;
    case VK_PRIOR:
        newLine = std::max(line - page, 0);
        break;
    case VK_NEXT:
        newLine = std::min(line + page, lastLine);
        break;
    default:
        break;
    }
    SetCursor(newColumn, newLine);
    if (newLine != line || (nChar != VK_LEFT && nChar != VK_RIGHT))
        ScrollLineIntoView(newLine);
}

// The first line in use, searching down; line 0 when the search reaches
// the last line.
int CQM5LADDERView::FirstUsedLine(int lastLine) const
{
    for (int line = 0; line < lastLine; ++line)
        if (!IsLineEmpty(line))
            return line;
    return 0;
}

int CQM5LADDERView::LastUsedLine(int lastLine) const
{
    for (int line = lastLine; line >= 0; --line)
        if (!IsLineEmpty(line))
            return line;
    return 0;
}

void CQM5LADDERView::DropToolByKey()
{
    if (m_nTool <= 0)
        return;
    m_nTool = 0;
    m_bSelectMode = TRUE;
    ShowCursorResource(IsInGridArea(m_ptPointer) ? IDC_LADDER_SELECT : 0);
}

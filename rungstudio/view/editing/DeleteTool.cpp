// The delete tool: a contact or coil cell is cleared, a vertical link at a
// gap removed; an empty cell, a gap without a link or a comment line asks
// whether to delete the whole display line.
#include "view/CQM5LADDERView.h"

#include "rungstudio_edit_ids.h"
#include "ui/WinDefs.h"

namespace {

BOOL IsBlankOrZero(char c)
{
    return c == ' ' || c == 0;
}

} // namespace

BOOL CQM5LADDERView::ApplyDeleteTool(int column, int line, int cell)
{
    if (IsCommentLine(line))
        AskDeleteLine(line);
    else if (column % 2 == 0)
        DeleteCellAt(cell, line);
    else
        DeleteLinkAt(cell, line);
    return TRUE;
}

void CQM5LADDERView::DeleteCellAt(int pos, int line)
{
    char* cell = m_Text + pos;
    if (IsBlankOrZero(cell[0]) || (cell[0] == kConnectorWire && cell[1] != kConnectorWire)) {
        AskDeleteLine(line);
        return;
    }
    m_Link[pos] = 0;
    if (pos > 0)
        m_Link[pos - 1] = 0;
    cell[0] = cell[1] = cell[2] = ' ';
    const BOOL coilCell = (pos + kCellWidth) % g_RowWidth == 0;
    if (coilCell)
        cell[3] = ' ';
    else if (cell[3] == kConnectorWire)
        cell[3] = kConnectorNone;
}

// The link joins this row to the row above at the right end of the cell;
// the other junction of a both-ways connector stays.
void CQM5LADDERView::DeleteLinkAt(int pos, int line)
{
    const BOOL firstRow = pos < g_RowWidth;
    if (firstRow || m_Link[pos + 2] == 0) {
        AskDeleteLine(line);
        return;
    }
    m_Link[pos] = m_Link[pos + 1] = m_Link[pos + 2] = 0;
    char& connector = m_Text[pos + 3];
    if (connector == kConnectorLinkUp)
        connector = m_Text[pos + 2] != ' ' ? kConnectorWire : kConnectorNone;
    else if (connector == kConnectorLinkBoth)
        connector = kConnectorLinkDown;
    char& above = m_Text[pos + 3 - g_RowWidth];
    if (above == kConnectorLinkDown)
        above = IsBlankOrZero(m_Text[pos - g_RowWidth]) ? kConnectorNone : kConnectorWire;
    else if (above == kConnectorLinkBoth)
        above = kConnectorLinkUp;
}

// No leaves the program as it was; the caller's undo step and modified mark
// are taken either way.
void CQM5LADDERView::AskDeleteLine(int line)
{
    CString format;
    format.LoadString(IDS_LADDER_DELETE_LINE);
    CString text;
    text.Format(format, line + 1);
    CString caption;
    caption.LoadString(IDS_LADDER_DELETE_CAPTION);
    if (MessageBox(text, caption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (IsCommentLine(line))
        DeleteCommentLine(line);
    else
        DeleteProgramLine(line);
}

void CQM5LADDERView::DeleteCommentLine(int line)
{
    RemoveDisplayLines(line, 1);
    --m_nLineCount;
    --m_nCommentLineCount;
    RefreshScrollSizes();
}

// The program keeps its number of rows: the rows below move up and an
// empty row comes at the end.
void CQM5LADDERView::DeleteProgramLine(int line)
{
    const int row = ProgramRowOfLine(line);
    RemoveDisplayLines(line, 1);
    RemoveRows(row, 1);
    ClearFirstRowLinks();
}

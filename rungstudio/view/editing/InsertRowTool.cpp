// The insert-row tools put an empty program row at the clicked line (or
// after it, from the keyboard); the last row, which must be empty, drops
// off the end of the program.
#include "view/CQM5LADDERView.h"

BOOL CQM5LADDERView::ApplyInsertRow(int line, BOOL below)
{
    if (!IsLineEmpty(m_nLineCount - 1))
        return FALSE;
    int row = ProgramRowOfLine(line);
    if (below && !IsCommentLine(line))
        ++row;
    InsertEmptyRow(row);
    InsertDisplayLine(below ? line + 1 : line);
    return TRUE;
}

// Deleting a marked block of display lines, by the delete tool or the
// delete command: its program rows leave the program (empty rows come at
// the end, the program keeps its number of rows) and its comment lines
// leave the display.
#include "view/CQM5LADDERView.h"

#include "view/drawing/LadderGridGeometry.h"

#include <algorithm>

// One mark alone marks one line; the marks may come in either order and
// never reach past the lines in use.
BOOL CQM5LADDERView::MarkedBlockLines(int& first, int& last) const
{
    int start = m_bBlockStartSet ? m_nBlockStart : -1;
    int end = m_bBlockEndSet ? m_nBlockEnd : -1;
    if (start < 0)
        start = end;
    if (end < 0)
        end = start;
    first = std::min(start, end);
    last = std::min(std::max(start, end), m_nLineCount - 1);
    return first >= 0 && first <= last;
}

void CQM5LADDERView::DeleteMarkedBlock()
{
    int first = 0;
    int last = 0;
    if (!MarkedBlockLines(first, last))
        return;
    const int lines = last - first + 1;
    int rows = 0;
    for (int line = first; line <= last; ++line)
        rows += !IsCommentLine(line);
    if (rows > 0)
        RemoveRows(ProgramRowOfLine(first), rows);
    RemoveDisplayLines(first, lines);
    m_nLineCount -= lines - rows;
    m_nCommentLineCount -= lines - rows;
    ClearFirstRowLinks();
    ClearBlockMarks();
    m_bBlockCopied = FALSE;
    RebuildAddressUsage();
    RebuildUsageTables();
    PushUndoSnapshot();
    // The program changed like any other edit, also through the command.
    MarkDocumentModified();
    RefreshScrollSizes();
    ScrollAfterBlockDelete(lines);
    InvalidatePanelStrip();
    InvalidateRowEndArea();
}

// Keeps the line so many lines below the cursor within the window.
void CQM5LADDERView::ScrollAfterBlockDelete(int removedLines)
{
    int cursorLine = 0;
    for (const auto& column : m_CursorMap)
        for (int line = 0; line < kMaxDisplayLines; ++line)
            if (column[line] == 1)
                cursorLine = std::max(cursorLine, line);
    ScrollToBlockTarget(cursorLine + removedLines);
}

void CQM5LADDERView::ScrollToBlockTarget(int target)
{
    const CPoint scroll = GetScrollPosition();
    CRect client;
    GetClientRect(&client);
    const int top = scroll.y / kGridPitch;
    const int bottom = top + client.Height() / kGridPitch;
    if (target > bottom - 2)
        ScrollToPosition(CPoint(scroll.x, scroll.y + (target - bottom + 2) * kGridPitch));
    else if (target < top)
        ScrollToPosition(CPoint(scroll.x, scroll.y - (top - target) * kGridPitch));
}

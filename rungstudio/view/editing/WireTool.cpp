// The wire tool draws a wire through a contact cell and moves the cursor to
// the next cell, so a rung is wired with a row of clicks.
#include "view/CQM5LADDERView.h"

BOOL CQM5LADDERView::ApplyWireTool(int pos, int row)
{
    char* cell = m_Text + pos;
    cell[0] = cell[1] = cell[2] = kConnectorWire;
    // A vertical link at the cell's right end keeps its junction.
    const BOOL linkHere = m_Link[pos + 2] != 0;
    const BOOL linkBelow = row + 1 < g_RowCount && m_Link[pos + g_RowWidth + 2] != 0;
    if (!linkHere && !linkBelow)
        cell[3] = kConnectorWire;
    MoveCursorEntry(2, 0, FALSE);
    return TRUE;
}

void CQM5LADDERView::MoveCursorEntry(int columnStep, int lineStep, BOOL toColumnZero)
{
    int column = 0;
    int line = 0;
    if (!FindCursor(&column, &line))
        return;
    m_CursorMap[column][line] = 0;
    const int newColumn = toColumnZero ? 0 : column + columnStep;
    const int newLine = line + lineStep;
    if (newColumn < kGridColumns && newLine < kMaxDisplayLines)
        m_CursorMap[newColumn][newLine] = 1;
}

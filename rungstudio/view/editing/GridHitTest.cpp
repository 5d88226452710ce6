// Where a logical point lies on the ladder grid: its grid column and
// display line, and the text-plane index of the cell or gap under it.
#include "view/CQM5LADDERView.h"

#include "view/drawing/LadderGridGeometry.h"
#include "view/editing/GridTools.h"

int CQM5LADDERView::GridColumnAt(int x) const
{
    return (x - GridOriginX() + kGridTop) / kGridPitch;
}

int CQM5LADDERView::GridLineAt(int y) const
{
    return (y - kGridTop) / kGridPitch;
}

BOOL CQM5LADDERView::IsCommentLine(int line) const
{
    return line >= 0 && line < kMaxDisplayLines && m_LineFlags[line] == kCommentLineFlag;
}

BOOL CQM5LADDERView::IsProgramLine(int line) const
{
    return line >= 0 && line < m_nLineCount && line < kMaxDisplayLines && m_LineFlags[line] != kCommentLineFlag;
}

// Lines past the last one in use hold no program row, so they are outside:
// a tool applied there would reach past the program's rows.
BOOL CQM5LADDERView::IsInGridArea(CPoint logical) const
{
    const LadderGridGeometry geometry = GridGeometryOf(m_nRowFormat, m_rcWidestClient.Width());
    const int left = geometry.ColumnLeft(0);
    return logical.x > left && logical.x < geometry.ColumnLeft(geometry.columns) && logical.y > kGridTop
        && GridLineAt(logical.y) < m_nLineCount;
}

int CQM5LADDERView::HitTestCell(int x, int y) const
{
    const int column = GridColumnAt(x);
    const int line = GridLineAt(y);
    if (column % 2 == 1 && !GridTool::IsLineTool(m_nTool))
        return -1;
    const int cells = m_nRowFormat == 0 ? 4 : 6;
    int commentLinesAbove = 0;
    for (int i = 0; i < line && i < kMaxDisplayLines; ++i)
        commentLinesAbove += m_LineFlags[i] == kCommentLineFlag;
    return ((column / 2) + line * cells) * kCellWidth - cells * kCellWidth * commentLinesAbove;
}

int CQM5LADDERView::HitTestGap(int x, int y) const
{
    const int line = GridLineAt(y);
    if (line < 0 || line >= kMaxDisplayLines || IsCommentLine(line))
        return -1;
    const int column = GridColumnAt(x);
    const int columns = m_nRowFormat == 0 ? 7 : 11;
    if (column < 0 || column >= columns || column % 2 == 0)
        return -1;
    const int cells = m_nRowFormat == 0 ? 4 : 6;
    return ((column + 1) / 2 + ProgramRowOfLine(line) * cells) * kCellWidth - 1;
}

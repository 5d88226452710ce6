// The mouse over the grid: a press puts the cursor cell and applies the
// armed tool, a drag with the left button marks a block of display lines,
// and resting on a coil cell shows that rung's element label (a click
// without a tool pins it). While the relay panel is shown every mouse
// message goes to the panel instead.
#include "view/CQM5LADDERView.h"

#include "view/drawing/LadderGridGeometry.h"
#include "view/editing/GridTools.h"

#include "ui/WinDefs.h"

void CQM5LADDERView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bPanelMode)
        PanelMouseMove(nFlags, point);
    else
        GridMouseMove(nFlags, point);
}

void CQM5LADDERView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_bPanelMode)
        PanelLButtonDown(nFlags, point);
    else
        GridLButtonDown(nFlags, point);
}

void CQM5LADDERView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bPanelMode)
        PanelLButtonUp(nFlags, point);
    else
        GridLButtonUp(nFlags, point);
}

void CQM5LADDERView::GridMouseMove(UINT nFlags, CPoint point)
{
    const CPoint logical = point + GetScrollPosition();
    m_ptPointer = logical;
    const int column = GridColumnAt(logical.x);
    const int line = GridLineAt(logical.y);
    m_nClickLine = line;
    const int columns = m_nRowFormat == 0 ? 7 : 11;
    if ((nFlags & MK_LBUTTON) && !m_bSimulating && !m_bMonitoring && column >= 0 && column < columns) {
        // The block starts on the pressed line, also when the pointer left
        // it straight downwards or upwards.
        if (!m_bBlockStartSet) {
            const BOOL pressed = m_nDownColumn >= 0 && m_nDownLine >= 0;
            if (pressed && (column != m_nDownColumn || line != m_nDownLine)) {
                MarkBlockStartAt(m_nDownLine);
                MarkBlockEndAt(line);
            }
        } else {
            MarkBlockEndAt(line);
            m_nDownColumn = m_nDownLine = -1;
        }
    }
    FollowLabelHover(column, line);
    ChooseGridCursor(logical);
}

// The label of the line under the pointer shows while the pointer rests on
// its coil cell, unless a click has just unpinned it: then this move only
// lifts the block. The labels are repainted when the shown one changes,
// also when the pointer leaves a coil cell for another line.
void CQM5LADDERView::FollowLabelHover(int column, int line)
{
    int previous = -1;
    for (int i = 0; i < kMaxDisplayLines && previous < 0; ++i)
        if (m_LabelHover[i])
            previous = i;
    ClearLabelHover();
    int now = -1;
    if (column == (m_nRowFormat == 0 ? 6 : 10) && IsProgramLine(line)) {
        if (m_LabelHoverBlocked[line] == 1) {
            m_LabelHoverBlocked[line] = 0;
            InvalidateRowEndArea();
        } else {
            m_LabelHover[line] = 1;
            now = line;
        }
    }
    if (now != previous)
        InvalidateRowEndArea();
}

void CQM5LADDERView::GridLButtonDown(UINT nFlags, CPoint point)
{
    (void)nFlags;
    ClearBlockMarks();
    m_nClickLine = -1;
    const CPoint logical = point + GetScrollPosition();
    const int column = GridColumnAt(logical.x);
    const int line = GridLineAt(logical.y);
    const BOOL inGrid = IsInGridArea(logical);
    if (inGrid) {
        SetCursor(column, line);
        m_nDownColumn = column;
        m_nDownLine = line;
    }
    ChooseGridCursor(logical);
    if (!m_bSelectMode && IsCommentLine(line) && inGrid && !GridTool::IsLineTool(m_nTool)) {
        RefreshScrollSizes();
        return;
    }
    if (m_nTool > GridTool::kNone) {
        const BOOL placesOnCells = GridTool::IsContactTool(m_nTool) || m_nTool == GridTool::kWire;
        if (placesOnCells && inGrid && column % 2 == 1)
            return;
        ApplyToolAt(logical.x, logical.y);
        RefreshScrollSizes();
    }
    if (inGrid) {
        InvalidatePanelStrip();
        TogglePinnedLabel(column, line);
    }
    InvalidatePanelStrip();
}

// A click without a tool on a coil cell that holds an element pins its
// label, or unpins it and keeps it hidden until the pointer moves again.
void CQM5LADDERView::TogglePinnedLabel(int column, int line)
{
    if (column != (m_nRowFormat == 0 ? 6 : 10) || m_nTool >= 1 || !IsProgramLine(line))
        return;
    const int row = ProgramRowOfLine(line);
    const char kind = m_Text[(row + 1) * g_RowWidth - kCellWidth + 1];
    if (kind != ' ' && kind != 0) {
        m_LabelPinned[line] = !m_LabelPinned[line];
        if (!m_LabelPinned[line]) {
            m_LabelHoverBlocked[line] = 1;
            m_LabelHover[line] = 0;
        }
    }
    InvalidateRowEndArea();
}

void CQM5LADDERView::GridLButtonUp(UINT nFlags, CPoint point)
{
    (void)nFlags;
    ChooseGridCursor(point + GetScrollPosition());
}

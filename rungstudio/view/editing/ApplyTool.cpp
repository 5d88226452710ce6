// A click with a tool armed: where the tool acts, and the steps that end
// every edit of the grid. Tools that do not fit the clicked place refuse
// silently, and so does every tool while the program runs: a tool armed
// before the run stays armed but changes nothing until the run ends.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "view/editing/GridTools.h"

void CQM5LADDERView::ApplyToolAt(int x, int y)
{
    using namespace GridTool;
    const CPoint logical(x, y);
    if (IsProgramRunning() || !IsInGridArea(logical))
        return;
    const int column = GridColumnAt(x);
    const int line = GridLineAt(y);
    const int row = ProgramRowOfLine(line);
    const int cell = HitTestCell(x, y);
    const BOOL onCoil = column == (m_nRowFormat == 0 ? 6 : 10);
    if (onCoil && IsCoilTool(m_nTool)) {
        // The element editor ends the edit its own way.
        OnEditElement(cell);
        return;
    }
    if (onCoil && !IsLineTool(m_nTool) && m_nTool != kInsertRowBelow) {
        RebuildAddressUsage();
        RebuildUsageTables();
        RefreshScrollSizes();
        return;
    }
    if (m_nTool == kDelete && IsBlockMarked()) {
        DeleteMarkedBlock();
        return;
    }
    BOOL undoStep = FALSE;
    if (IsContactTool(m_nTool)) {
        if (column % 2 == 0)
            EditContact(cell);
    } else if (m_nTool == kWire) {
        if (!IsCommentLine(line) && cell >= 0)
            undoStep = ApplyWireTool(cell, row);
    } else if (m_nTool == kVerticalLink) {
        const int gap = HitTestGap(x, y);
        if (gap >= g_RowWidth)
            undoStep = ApplyLinkTool(gap);
    } else if (m_nTool == kDelete) {
        undoStep = ApplyDeleteTool(column, line, cell);
    } else if (m_nTool == kInsertRow || m_nTool == kInsertRowBelow) {
        undoStep = ApplyInsertRow(line, m_nTool == kInsertRowBelow);
    } else if (m_nTool == kCommentLine) {
        undoStep = ApplyCommentLine(line);
    }
    FinishGridEdit(undoStep);
    // A new comment line moved the cursor a line down.
    if (m_nTool == kCommentLine && undoStep)
        ScrollCursorIntoView();
}

// Also a click that changed nothing marks the document modified.
void CQM5LADDERView::FinishGridEdit(BOOL undoStep)
{
    if (undoStep)
        PushUndoSnapshot();
    MarkDocumentModified();
    RebuildAddressUsage();
    RebuildUsageTables();
    RefreshScrollSizes();
}

void CQM5LADDERView::MarkDocumentModified()
{
    if (CQM5LADDERDoc* doc = GetDocument())
        doc->SetModifiedFlag(TRUE);
}

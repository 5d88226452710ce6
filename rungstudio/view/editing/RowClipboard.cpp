// Copying, cutting and pasting blocks of whole display lines through the
// view's own clipboard. A cut block leaves the program as a deleted block
// does; a pasted one goes in above the cursor's line, its program rows
// taking empty rows from the program's end.
#include "view/CQM5LADDERView.h"

#include "rungstudio_edit_ids.h"
#include "ui/CCmdUI.h"

#include <cstring>

namespace {

const int kMaxCommentLines = 500;

} // namespace

// The marked lines into the clipboard, program rows packed at the row
// width in force.
BOOL CQM5LADDERView::TakeBlock()
{
    int first = 0;
    int last = 0;
    if (!MarkedBlockLines(first, last))
        return FALSE;
    const int rowsBefore = ProgramRowOfLine(first);
    m_nClipLineCount = last - first + 1;
    m_nClipRowWidth = g_RowWidth;
    for (int offset = 0; offset + g_RowWidth <= kGridPlaneSize; offset += g_RowWidth)
        EmptyProgramRow(m_ClipText + offset, m_ClipLink + offset);
    int rows = 0;
    for (int line = first; line <= last; ++line) {
        const int at = line - first;
        m_ClipLineFlags[at] = m_LineFlags[line];
        std::memcpy(m_ClipCommentText[at], m_CommentText[line], sizeof m_CommentText[line]);
        if (IsCommentLine(line))
            continue;
        const int source = (rowsBefore + rows) * g_RowWidth;
        std::memcpy(m_ClipText + rows * g_RowWidth, m_Text + source, size_t(g_RowWidth));
        std::memcpy(m_ClipLink + rows * g_RowWidth, m_Link + source, size_t(g_RowWidth));
        ++rows;
    }
    m_nClipRowCount = rows;
    m_bClipboardFull = TRUE;
    return TRUE;
}

void CQM5LADDERView::OnBlockCopy()
{
    if (IsProgramRunning() || !TakeBlock())
        return;
    ClearBlockMarks();
    m_bBlockCopied = TRUE;
    m_bBlockCut = FALSE;
    InvalidatePanelStrip();
}

// The cut lines leave as a deleted block does: the program keeps its
// rows (empty ones come at its end) and the document is changed.
void CQM5LADDERView::OnBlockCut()
{
    if (IsProgramRunning() || !TakeBlock())
        return;
    DeleteMarkedBlock();
    m_bBlockCut = TRUE;
    m_bBlockCopied = FALSE;
}

void CQM5LADDERView::OnBlockPaste()
{
    if ((!m_bClipboardFull && !m_bBlockCut) || m_nClipRowWidth != g_RowWidth || IsProgramRunning())
        return;
    int column = 0;
    int line = 0;
    if (!FindCursor(&column, &line))
        column = line = 0;
    if (!PasteFits(line)) {
        CString text;
        text.LoadString(IDS_LADDER_PASTE_NO_ROOM);
        // The text names the 4-cell layout's rows; the program's own count
        // stands in it.
        CString rows;
        rows.Format("%d", g_RowCount);
        text.Replace("300", rows);
        CString caption;
        caption.LoadString(IDS_LADDER_CAPTION);
        MessageBox(text, caption, MB_OK);
        return;
    }
    const int lines = m_nClipLineCount;
    const int rows = m_nClipRowCount;
    const int insertAt = ProgramRowOfLine(line);
    for (int k = 0; k < rows; ++k)
        InsertEmptyRow(insertAt);
    std::memcpy(m_Text + insertAt * g_RowWidth, m_ClipText, size_t(rows * g_RowWidth));
    std::memcpy(m_Link + insertAt * g_RowWidth, m_ClipLink, size_t(rows * g_RowWidth));
    ClearFirstRowLinks();
    for (int k = 0; k < lines; ++k)
        InsertDisplayLine(line);
    for (int k = 0; k < lines; ++k) {
        m_LineFlags[line + k] = m_ClipLineFlags[k];
        if (m_ClipLineFlags[k] == kCommentLineFlag)
            std::memcpy(m_CommentText[line + k], m_ClipCommentText[k], sizeof m_CommentText[line + k]);
    }
    m_nLineCount += lines - rows;
    m_nCommentLineCount += lines - rows;
    FinishGridEdit(TRUE);
    ScrollToBlockTarget(line + lines);
    const int cursorLine = line + lines < m_nLineCount ? line + lines : m_nLineCount - 1;
    SetCursor(column, cursorLine);
    InvalidatePanelStrip();
}

// The block's program rows need as many empty rows at the program's end,
// below the cursor's line, and its comment lines room among the 500.
BOOL CQM5LADDERView::PasteFits(int line) const
{
    int freeRows = 0;
    for (int at = m_nLineCount - 1; at >= line && IsLineEmpty(at); --at)
        ++freeRows;
    const int commentLines = CountCommentLines();
    return freeRows >= m_nClipRowCount && commentLines + (m_nClipLineCount - m_nClipRowCount) <= kMaxCommentLines;
}

void CQM5LADDERView::OnUpdateBlockCopyCut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bPanelMode && !IsProgramRunning() && (m_bBlockStartSet || m_bBlockEndSet));
}

void CQM5LADDERView::OnUpdateBlockPaste(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bPanelMode && !IsProgramRunning() && (m_bClipboardFull || m_bBlockCut));
}

// Marking the ends of a block of display lines. A mark beyond the last
// line in use lands on that line.
#include "view/CQM5LADDERView.h"

#include "ui/CCmdUI.h"

#include <algorithm>

namespace {

int MarkLine(int line, int lineCount)
{
    return std::clamp(line, 0, std::max(lineCount - 1, 0));
}

} // namespace

void CQM5LADDERView::OnMarkBlockStart()
{
    MarkBlockStartAt(MarkCommandLine());
}

void CQM5LADDERView::OnMarkBlockEnd()
{
    MarkBlockEndAt(MarkCommandLine());
}

// The grid's menu marks the line it was opened on; the Edit menu the line
// of the grid cursor, wherever the pointer went on its way to the menu.
int CQM5LADDERView::MarkCommandLine() const
{
    if (m_bGridMenuOpen)
        return m_nClickLine;
    int column = 0;
    int line = 0;
    return FindCursor(&column, &line) ? line : 0;
}

void CQM5LADDERView::MarkBlockStartAt(int line)
{
    line = MarkLine(line, m_nLineCount);
    const BOOL moved = !m_bBlockStartSet || line != m_nBlockStart;
    m_nBlockStart = line;
    m_bBlockStartSet = TRUE;
    if (moved)
        InvalidatePanelStrip();
}

void CQM5LADDERView::MarkBlockEndAt(int line)
{
    line = MarkLine(line, m_nLineCount);
    const BOOL moved = !m_bBlockEndSet || line != m_nBlockEnd;
    m_nBlockEnd = line;
    m_bBlockEndSet = TRUE;
    if (moved)
        InvalidatePanelStrip();
}

void CQM5LADDERView::OnUpdateMarkBlock(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring && !m_bSimulating);
}

// Marking the ends of a block of display lines at the line under the
// pointer. A mark beyond the last line in use lands on that line.
#include "view/CQM5LADDERView.h"

#include "ui/CCmdUI.h"

#include <algorithm>

namespace {

int MarkLine(int clickLine, int lineCount)
{
    return std::clamp(clickLine, 0, std::max(lineCount - 1, 0));
}

} // namespace

void CQM5LADDERView::OnMarkBlockStart()
{
    const int line = MarkLine(m_nClickLine, m_nLineCount);
    const BOOL moved = !m_bBlockStartSet || line != m_nBlockStart;
    m_nBlockStart = line;
    m_bBlockStartSet = TRUE;
    if (moved)
        InvalidatePanelStrip();
}

void CQM5LADDERView::OnMarkBlockEnd()
{
    const int line = MarkLine(m_nClickLine, m_nLineCount);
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

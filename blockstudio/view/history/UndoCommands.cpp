// The Undo and Redo commands and when they can be chosen: never while the
// front panel is shown, a simulation runs or a relay is monitored.
#include "view/CTamblePCView.h"

#include "ui/CCmdUI.h"

void CTamblePCView::OnEditUndo()
{
    m_History.RestoreUndoState(-1);
}

void CTamblePCView::OnEditRedo()
{
    m_History.RestoreUndoState(1);
}

// The comment history stands for all five: they move together.
void CTamblePCView::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsDiagramEditable() && m_History.m_nCommentUndoPos > 0);
}

void CTamblePCView::OnUpdateEditRedo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsDiagramEditable() && m_History.m_nCommentUndoPos < m_History.m_nCommentUndoCount);
}

// Undo and Redo of the ladder view: a step is taken after every edit, and
// the two commands bring back the step before or after the present one.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"

#include "ui/CCmdUI.h"

void CQM5LADDERView::PushUndoSnapshot()
{
    AdvanceForNewStep().Take(*this);
}

void CQM5LADDERView::OnEditUndo()
{
    StepBack().RestoreInto(*this);
    ShowRestoredStep();
}

void CQM5LADDERView::OnEditRedo()
{
    StepForward().RestoreInto(*this);
    ShowRestoredStep();
}

// The restored program differs from the saved file as much as the edit did,
// so the document is marked modified: a save, an Undo and a close would
// otherwise lose the undone state. The line count may have changed either
// way, so both directions refresh the scroll sizes.
void CQM5LADDERView::ShowRestoredStep()
{
    MarkDocumentModified();
    RebuildAddressUsage();
    RebuildUsageTables();
    RefreshScrollSizes();
    ScrollCursorIntoView();
    Invalidate(TRUE);
}

void CQM5LADDERView::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanUndo() && !m_bPanelMode && !m_bSimulating && !m_bMonitoring);
}

void CQM5LADDERView::OnUpdateEditRedo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanRedo() && !m_bPanelMode && !m_bSimulating && !m_bMonitoring);
}

// Sets the state both ways: an item keeps the state the last update gave it.
void CQM5LADDERView::OnUpdateMonitorLocked(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring);
}

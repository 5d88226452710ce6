// The ring of undo steps: which slot a new step, Undo and Redo use.
#include "view/history/CLadderUndoHistory.h"

void CLadderUndoHistory::ClearUndoStore()
{
    m_nUndoCount = -1;
    m_nRedoCount = 0;
    m_nUndoSlot = -1;
}

void CLadderUndoHistory::EmptyUndoHistory()
{
    m_nUndoCount = -1;
    m_nRedoCount = 0;
}

CGridSnapshot& CLadderUndoHistory::AdvanceForNewStep()
{
    m_nRedoCount = 0;
    if (m_nUndoCount < kMostSteps)
        ++m_nUndoCount;
    // The fourth step after the base overwrites the oldest one.
    m_nUndoSlot = m_nUndoSlot < kSlots - 1 ? m_nUndoSlot + 1 : 0;
    return m_Snapshots[m_nUndoSlot];
}

const CGridSnapshot& CLadderUndoHistory::StepBack()
{
    --m_nUndoCount;
    if (m_nRedoCount < kMostSteps)
        ++m_nRedoCount;
    m_nUndoSlot = m_nUndoSlot > 0 ? m_nUndoSlot - 1 : kSlots - 1;
    return m_Snapshots[m_nUndoSlot];
}

const CGridSnapshot& CLadderUndoHistory::StepForward()
{
    --m_nRedoCount;
    ++m_nUndoCount;
    m_nUndoSlot = m_nUndoSlot < kSlots - 1 ? m_nUndoSlot + 1 : 0;
    return m_Snapshots[m_nUndoSlot];
}

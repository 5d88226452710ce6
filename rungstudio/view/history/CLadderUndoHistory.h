#pragma once
// The view's short history of the program: a ring of four steps holding the
// present state and up to three earlier ones. A step is taken after every
// edit; Undo moves back one step and Redo forward again. This part keeps
// the ring and its counters; the view copies the steps in and out.
#include "view/history/CGridSnapshot.h"

class CLadderUndoHistory {
public:
    static constexpr int kSlots = 4;
    static constexpr int kMostSteps = kSlots - 1;

    // No step at all (a new view, File New).
    void ClearUndoStore();
    // The next step taken becomes the base again; the slot number goes on.
    void EmptyUndoHistory();

    BOOL CanUndo() const { return m_nUndoCount >= 1 && m_nUndoCount <= kMostSteps && m_nUndoSlot >= 0; }
    BOOL CanRedo() const { return m_nRedoCount >= 1 && m_nRedoCount <= kMostSteps; }

    CGridSnapshot m_Snapshots[kSlots];
    // Slot of the present state; -1 while the store is empty.
    int m_nUndoSlot = -1;
    // Earlier states that Undo can bring back; -1 until the base is taken.
    int m_nUndoCount = -1;
    // Later states that Redo can bring back.
    int m_nRedoCount = 0;

protected:
    // Moves to the slot that takes the next step, dropping every later state.
    CGridSnapshot& AdvanceForNewStep();
    // Moves back or forward one step; the slot to restore.
    const CGridSnapshot& StepBack();
    const CGridSnapshot& StepForward();
};

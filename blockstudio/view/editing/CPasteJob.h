#pragma once
// One paste of the clipboard into a view: the checks, new names and
// numbers from the program's own allocation table, connection points
// numbered above every number in use, the wires and split pairs that come
// back with their blocks, the new selection and one undo step. The buffer
// has already been moved to where the copy goes and the selection cleared.
#include "diagram/CWire.h"

#include "core/CString.h"

#include <deque>
#include <memory>

class CItemBase;
class CTamblePCView;

class CPasteJob {
public:
    explicit CPasteJob(CTamblePCView& view);
    CPasteJob(const CPasteJob&) = delete;
    CPasteJob& operator=(const CPasteJob&) = delete;
    ~CPasteJob();

    // A plain paste also gives the program the clipboard's user characters
    // where it has none of its own.
    void Run(bool mergeCharacters);

private:
    // Shows the refusal when the program has no room for the buffer's
    // blocks; the view's totals are those before the paste either way.
    bool CheckRoom();
    void MergeCharacters();
    void PasteBlock(int index);
    // The new name of a pasted block, its operand or numbers taken.
    CString TakeOperands(CItemBase& clone);
    int TakeLowestFree(int family);
    void RenameSplitLabels(const CString& oldName, const CString& newName);
    // Appends the buffer's pins of the block renamed and renumbered.
    void PastePinsOfItem(const CString& oldName, const CString& newName);
    void RetargetPasteWires(int oldNumber, int newNumber, const CString& newName);
    void PasteSplitPairs();
    void AppendSelected(CItemBase* clone);
    void PasteComments();
    void PasteWires();
    void LinkPastedWire(const CWire& wire);
    void GrowSheet();

    CTamblePCView& m_view;
    // Working copies: the buffer's blocks, whose split-point labels and
    // wires' ends take the new names as blocks are pasted.
    std::deque<std::unique_ptr<CItemBase>> m_PasteItems;
    std::deque<CWire> m_PasteWires;
    std::deque<bool> m_SplitLabelDone;   // per g_ClipSplitKeep entry
};

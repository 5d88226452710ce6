// Deleting the selection, and every comment at once. A deleted block takes
// its pins and wires with it and gives its operands back; a split point
// never goes without its partner.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"
#include "document/CTamblePCDoc.h"
#include "ui/CCmdUI.h"

#include <algorithm>

namespace {
// Turns the lists of selected indexes into removals from the wire, item, pin and comment lists,
// which are addressed by position. DeleteSelection does the removing but records no undo step, so
// its callers save the state once their whole change is made. Wires leave through
// RemoveWireUnlinkingPins, which settles the pins at both ends first. The update handlers keep the
// commands disabled while monitoring or simulating.
const int kHmiScreens = 31;
} // namespace

// Wires go first, while the block indexes still hold; then blocks and
// comments, each from the highest index down.
void CTamblePCView::DeleteSelection()
{
    m_nHoverItem = -1;
    SelectSplitPointsOfLinks();
    // Descending order keeps the remaining indexes valid: with 5 and 2 selected, erasing 5 leaves
    // 2 in place, whereas erasing 2 first would turn 5 into 4.
    SortSelectionDescending();
    if (m_bHasSelection) {
        RemoveSelectedWires();
        RemoveSelectedItems();
        RemoveSelectedComments();
        ClearSelection();
    }
    for (int n = 1; n <= kHmiScreens; ++n)
        Panel().UpdateHmiTexts(n);
}

void CTamblePCView::RemoveSelectedWires()
{
    for (int index : m_SelWires)
        RemoveWireUnlinkingPins(index);
}

void CTamblePCView::RemoveSelectedItems()
{
    for (int index : m_SelItems) {
        if (index < 0 || index >= WalkCount(m_Items))
            continue;
        // The name is copied because wires and pins are found by it, and the operands are released
        // while the block still exists, so DeleteItemAt comes last.
        const CString name = m_Items.m_items[size_t(index)]->m_strName;
        m_Resources.ReleaseBlockOperands(*m_Items.m_items[size_t(index)]);
        RemoveWiresOf(name);
        RemovePinsOf(name);
        DeleteItemAt(index);
    }
}

void CTamblePCView::RemoveSelectedComments()
{
    for (int index : m_SelComments) {
        if (index < 0 || index >= m_Comments.m_nCount || index >= int(m_Comments.m_comments.size()))
            continue;
        m_Comments.m_comments.erase(m_Comments.m_comments.begin() + index);
        --m_Comments.m_nCount;
    }
}

void CTamblePCView::RemoveWiresOf(const CString& name)
{
    int w = 0;
    while (w < WalkCount(m_Wires)) {
        const CWire& wire = m_Wires.m_wires[size_t(w)];
        // After a removal the next wire slides into position w, so w advances only when the wire
        // stays.
        if (wire.m_strSource == name || wire.m_strTarget == name)
            RemoveWireUnlinkingPins(w);
        else
            ++w;
    }
}

void CTamblePCView::RemoveWireUnlinkingPins(int wireIndex)
{
    if (wireIndex < 0 || wireIndex >= WalkCount(m_Wires))
        return;
    const CWire& wire = m_Wires.m_wires[size_t(wireIndex)];
    // An output can feed several wires, so its count drops by one, say from 3 to 2, and stops at
    // 0; an input is simply marked unconnected. The wire is held by reference, so it is erased
    // only after this loop.
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        CPin& pin = m_Pins.m_pins[size_t(i)];
        if (pin.m_nNumber == wire.m_nSourcePin) {
            pin.m_nLinkCount = std::max(0, pin.m_nLinkCount - 1);
        } else if (pin.m_nNumber == wire.m_nTargetPin) {
            pin.m_bConnected = 0;
            pin.m_strSource.Empty();
        }
    }
    RemoveWireAt(m_Wires, wireIndex);
}

void CTamblePCView::OnEditDelete()
{
    DeleteSelection();
    SaveUndoState();
    MarkModifiedAndRedraw();
}

// The menu entry stays enabled in Key Pad mode; the key does not.
void CTamblePCView::OnUpdateEditDelete(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bHasSelection && !m_bMonitoring && !m_bSimulating);
}

void CTamblePCView::OnUpdateEditDeleteKey(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bHasSelection && IsDiagramEditable());
}

void CTamblePCView::OnDeleteAllComments()
{
    // Selected comment indexes would point into an emptied list, so they are dropped too; the
    // selection flag stays set if a block or wire is still selected.
    m_SelComments.clear();
    m_nSelCommentCount = 0;
    m_Comments.m_comments.clear();
    m_Comments.m_nCount = 0;
    if (m_nSelItemCount == 0 && m_nSelWireCount == 0)
        m_bHasSelection = 0;
    SaveUndoState();
    MarkModifiedAndRedraw();
}

void CTamblePCView::OnUpdateDeleteAllComments(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsDiagramEditable() && m_Comments.m_nCount > 0);
}

BOOL CTamblePCView::IsDiagramEditable() const
{
    return !m_bKeyPadMode && !m_bSimulating && !m_bMonitoring;
}

void CTamblePCView::MarkModifiedAndRedraw()
{
    if (CTamblePCDoc* document = GetDocument())
        document->SetModifiedFlag(TRUE);
    Invalidate();
}

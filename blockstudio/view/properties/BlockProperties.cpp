// The way into every block's parameters: one dispatcher on the block type,
// and the closing step that makes the edit one undo step.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"
#include "view/properties/PropertySteps.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/HexText.h"
#include "diagram/DiagramLookup.h"
#include "document/CTamblePCDoc.h"
#include "models/COperandFamily.h"

namespace BlockProperties {

namespace {

const int kHmiScreens = 31;

// Wire values of a snapshot are simulation state, not part of the edit.
void ClearWireValues(CWireList& wires)
{
    for (CWire& wire : wires.m_wires)
        wire.m_bSignal = 0;
}

} // namespace

void RecordEdit(CTamblePCView& view)
{
    view.SaveUndoState();
    CDiagramHistory& history = view.m_History;
    if (history.m_nWireUndoPos >= 0 && history.m_nWireUndoPos < int(history.m_WireUndo.size()))
        ClearWireValues(history.m_WireUndo[size_t(history.m_nWireUndoPos)]);
    view.Redraw(TRUE);
    if (CTamblePCDoc* document = view.GetDocument())
        document->SetModifiedFlag(TRUE);
}

int Renumber(COperandFamily& family, int oldNumber, const CString& text)
{
    family.SetUsed(oldNumber, FALSE);
    const int number = ParseHex(text);
    const bool takeable = number >= 1 && number <= family.GetSize() && !family.IsUsed(number);
    const int kept = takeable ? number : oldNumber;
    family.SetUsed(kept, TRUE);
    return kept;
}

void RefreshHmiTexts(CTamblePCView& view)
{
    for (int screen = 1; screen <= kHmiScreens; ++screen)
        view.Panel().UpdateHmiTexts(screen);
}

} // namespace BlockProperties

void CTamblePCView::EditBlockProperties(int nItem)
{
    using namespace BlockProperties;
    if (nItem < 0 || nItem >= WalkCount(m_Items))
        return;
    CItemBase& block = *m_Items.m_items[size_t(nItem)];
    if (block.m_nType == BlockType::SplitPoint)
        return;
    const End end = IsNumberedBlock(block.m_nType) ? EditNumberedBlock(*this, block)
                                                   : EditOperandBlock(*this, block);
    if (end == End::Record)
        RecordEdit(*this);
}

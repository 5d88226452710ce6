// Questions about the links of a block, and widening a selection to the
// split points its wires run through before the selection is deleted.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"

#include <algorithm>

void CTamblePCView::SelectItemForDeletion(int index)
{
    CItemBase* item = m_Items.m_items[index];
    if (item->m_bSelected)
        return;
    item->m_bSelected = 1;
    ++m_nSelItemCount;
    m_SelItems.push_back(index);
}

void CTamblePCView::SelectItemsNamed(const CString& name)
{
    for (int i = 0; i < WalkCount(m_Items); ++i) {
        if (m_Items.m_items[i]->m_strName == name)
            SelectItemForDeletion(i);
    }
}

void CTamblePCView::SelectSplitPointNamed(const CString& name)
{
    if (IsSplitPointName(name))
        SelectItemsNamed(name);
}

// A split pair goes with either of its points, and split points go with the
// wires and blocks they are linked to.
int CTamblePCView::SelectSplitPointsOfLinks()
{
    const int selectedWires = std::clamp(m_nSelWireCount, 0, int(m_SelWires.size()));
    for (int s = 0; s < selectedWires; ++s) {
        const int w = m_SelWires[s];
        if (w < 0 || w >= WalkCount(m_Wires))
            continue;
        SelectSplitPointNamed(m_Wires.m_wires[w].m_strSource);
        SelectSplitPointNamed(m_Wires.m_wires[w].m_strTarget);
    }

    // Entries appended during the walk are walked too.
    for (size_t s = 0; s < m_SelItems.size(); ++s) {
        const int index = m_SelItems[s];
        if (index < 0 || index >= WalkCount(m_Items))
            continue;
        const CString name = m_Items.m_items[index]->m_strName;
        if (m_Items.m_items[index]->m_nType == BlockType::SplitPoint) {
            SelectItemsNamed(SplitPartnerName(name));
            continue;
        }
        for (int w = 0; w < WalkCount(m_Wires); ++w) {
            const CWire& wire = m_Wires.m_wires[w];
            if (wire.m_strSource == name)
                SelectSplitPointNamed(wire.m_strTarget);
            else if (wire.m_strTarget == name)
                SelectSplitPointNamed(wire.m_strSource);
        }
    }
    return m_nSelItemCount;
}

// An output that feeds an input of its own block does not count: such a
// block has no output in the diagram.
BOOL CTamblePCView::IsPinConnected(CString name, int output)
{
    const CString label = LabelText(output);
    const CPin* linked = nullptr;
    for (int i = 0; i < WalkCount(m_Pins) && !linked; ++i) {
        const CPin& pin = m_Pins.m_pins[i];
        if (pin.m_strOwner == name && pin.m_nDirection == 1 && pin.m_nLinkCount != 0
            && pin.m_strLabel == label) {
            linked = &pin;
        }
    }
    if (!linked)
        return FALSE;
    if (label == "0")
        return TRUE;
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        const CPin& pin = m_Pins.m_pins[i];
        if (pin.m_strOwner == name && pin.m_strSource == name)
            return FALSE;
    }
    return TRUE;
}

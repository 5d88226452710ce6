// Removing blocks from the diagram: split pairs with the wire that belongs
// to them, and split pairs that no longer feed anything.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/CSplitBlock.h"
#include "diagram/DiagramLookup.h"

// The view owns its blocks: a block taken out of the list is freed.
void CTamblePCView::DeleteItemAt(int index)
{
    if (index < 0 || index >= WalkCount(m_Items))
        return;
    CItemBase* block = m_Items.m_items[index];
    RemoveItemAt(m_Items, index);
    if (m_pPendingItem == block)
        m_pPendingItem = nullptr;
    // The panel may still show the block; it is freed with the panel's own.
    if (Panel().m_pPanelItem == block)
        Panel().m_panelBlocks.emplace_back(block);
    else
        delete block;
}

void CTamblePCView::DeleteFirstItemNamed(const CString& name)
{
    for (int i = 0; i < WalkCount(m_Items); ++i) {
        if (m_Items.m_items[i]->m_strName == name) {
            DeleteItemAt(i);
            return;
        }
    }
}

void CTamblePCView::RemovePinsOf(const CString& owner)
{
    for (int i = WalkCount(m_Pins) - 1; i >= 0; --i) {
        if (m_Pins.m_pins[i].m_strOwner == owner)
            RemovePinAt(m_Pins, i);
    }
}

// Only the first wire at the partner goes here; other wires whose pins are
// gone wait for RepairLinks.
void CTamblePCView::DeleteItemByName(CString name)
{
    if (!IsSplitPointName(name))
        return;
    DeleteFirstItemNamed(name);
    RemovePinsOf(name);

    const CString partner = SplitPartnerName(name);
    DeleteFirstItemNamed(partner);
    int wireIndex = -1;
    for (int w = 0; w < WalkCount(m_Wires) && wireIndex < 0; ++w) {
        const CWire& wire = m_Wires.m_wires[w];
        if (wire.m_strSource == partner || wire.m_strTarget == partner)
            wireIndex = w;
    }
    RemoveWireUnlinkingPins(wireIndex);
    RemovePinsOf(partner);
}

// A pair leaves the list when its second point feeds no input; the scan
// goes on from the entry that moved into the freed place.
void CTamblePCView::RemoveUnusedSplitPoints()
{
    int i = 0;
    while (i < WalkCount(m_Items)) {
        const auto* split = dynamic_cast<const CSplitBlock*>(m_Items.m_items[i]);
        if (split && split->m_nType == BlockType::SplitPoint && split->m_nKind == 1
            && !FeedsAnInput(split->m_strName)) {
            DeleteItemByName(split->m_strName);
            i = i > 0 ? i - 1 : 0;
        } else {
            ++i;
        }
    }
}

bool CTamblePCView::FeedsAnInput(const CString& name) const
{
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        if (m_Pins.m_pins[i].m_strSource == name)
            return true;
    }
    return false;
}

// A block's new name carried into everything that refers to it by name:
// its pins, the wire ends at them, the sources of the inputs it feeds and
// the labels of the split points that stand for it.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"

namespace {

void RenameWireEndsAt(CWireList& wires, int pinNumber, const CString& newName)
{
    for (CWire& wire : wires.m_wires) {
        if (wire.m_nSourcePin == pinNumber)
            wire.m_strSource = newName;
        else if (wire.m_nTargetPin == pinNumber)
            wire.m_strTarget = newName;
    }
}

// A split point's label names the block at the other end, alone or
// followed by "/" and a pin; the whole name before the "/" must match, so
// that I01 does not rename I010 and names of any length are found.
void RenameSplitLabel(CItemBase& point, const CString& oldName, const CString& newName)
{
    const int slash = point.m_strLabel.Find('/');
    const CString named = slash < 0 ? point.m_strLabel : point.m_strLabel.Left(slash);
    if (named != oldName)
        return;
    point.m_strLabel = newName + (slash < 0 ? CString() : point.m_strLabel.Mid(slash));
}

} // namespace

void CTamblePCView::RenameInWires(CString oldName, CString newName)
{
    for (CPin& pin : m_Pins.m_pins) {
        if (pin.m_strOwner == oldName) {
            RenameWireEndsAt(m_Wires, pin.m_nNumber, newName);
            pin.m_strOwner = newName;
        } else if (pin.m_strSource == oldName) {
            pin.m_strSource = newName;
        }
    }
    for (CItemBase* item : m_Items.m_items) {
        if (item->m_nType == BlockType::SplitPoint)
            RenameSplitLabel(*item, oldName, newName);
    }
    // Whatever found blocks and pins by the old name must look again.
    m_Items.MarkChanged();
    m_Pins.MarkChanged();
}

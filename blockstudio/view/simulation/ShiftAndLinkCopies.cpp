// The operands that the shift register and the data links set outside the
// evaluation, and the split points' values while monitoring.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CShift.h"
#include "diagram/CPin.h"
#include "view/simulation/OperandStates.h"
#include "view/simulation/SimulationLookup.h"

#include <cstdlib>

namespace {

// Shift register families: 0 Q, 1 Y, 2 M, any other N.
OperandFamily ShiftFamily(CTamblePCView& view, int family)
{
    // LinkFamily numbers these four families 2 to 5, so Y, which is 1 here, is passed as 3.
    return LinkFamily(view, family >= 0 && family <= 2 ? family + 2 : 5);
}

CShift* FirstShiftRegister(const CItemList& items)
{
    // Only the first shift block in list order drives outputs; later ones are not looked at.
    for (CItemBase* item : items.m_items) {
        if (item->m_nType == BlockType::Shift)
            return dynamic_cast<CShift*>(item);
    }
    return nullptr;
}

const CPin* FirstPinOf(const CPinList& pins, const CString& owner)
{
    for (const CPin& pin : pins.m_pins) {
        if (pin.m_strOwner == owner)
            return &pin;
    }
    return nullptr;
}

// The link table holds entries 1 to 64; a range past it copies what fits.
bool InLinkTable(int entry)
{
    return entry >= 1 && entry <= CStatusBits::kCount;
}

} // namespace

void CSimulationCycle::ApplyShiftOutputs()
{
    // Without a shift block, or while its value is 0, the operands keep what they hold.
    CShift* shift = FirstShiftRegister(m_View.m_Items);
    if (!shift || !shift->m_nValue)
        return;
    const OperandFamily family = ShiftFamily(m_View, shift->m_nFamily);
    // Positions count from 1. With first operand 3, 4 bits and position 2, operand 4 is the one
    // that is on.
    const int current = shift->m_nFirst + m_View.m_nShiftPosition - 1;
    // The whole range is written, not just the current bit, so that the bit left behind by the
    // last step goes off.
    for (int j = shift->m_nFirst; j < shift->m_nFirst + shift->m_nBits; ++j)
        SetOperand(m_View, family, j, j == current ? 1 : 0);
}

void CSimulationCycle::CopyDataLinks()
{
    for (CItemBase* item : m_View.m_Items.m_items) {
        // A link whose own value is 0 copies nothing, in either direction.
        if (item->m_nType != BlockType::DataLink || !item->m_nValue)
            continue;
        const auto* link = dynamic_cast<const CLink*>(item);
        if (!link)
            continue;
        // Mode 0 copies operands into the link table and every other mode copies the table into
        // operands. Receiving is skipped while monitoring, so the simulation does not overwrite
        // operands then.
        if (link->m_nMode == 0)
            SendLinkBits(link->m_nLinkBit, link->m_nFamily, link->m_nFirst, link->m_nCount);
        else if (!m_View.m_bMonitoring)
            ReceiveLinkBits(link->m_nLinkBit, link->m_nFamily, link->m_nFirst, link->m_nCount);
    }
}

void CSimulationCycle::SendLinkBits(int tableStart, int family, int first, int count)
{
    const StateTable states = LinkFamily(m_View, family).table;
    for (int k = 0; k < count; ++k) {
        // An operand number without an entry in the state table is skipped, and its link entry
        // keeps the old value.
        const int* state = states.Entry(first + k);
        // Link entries count from 1 and the array from 0. A start of 62 with a count of 5 copies
        // entries 62 to 64 and drops the last two.
        if (InLinkTable(tableStart + k) && state)
            m_View.m_pStatusBits->values[tableStart + k - 1] = *state;
    }
}

void CSimulationCycle::ReceiveLinkBits(int tableStart, int family, int first, int count)
{
    const OperandFamily operands = LinkFamily(m_View, family);
    for (int k = 0; k < count; ++k) {
        if (InLinkTable(tableStart + k))
            SetOperand(m_View, operands, first + k, m_View.m_pStatusBits->values[tableStart + k - 1]);
    }
}

void CSimulationCycle::CopyConnectorValues()
{
    for (CItemBase* item : m_View.m_Items.m_items) {
        if (item->m_nType != BlockType::SplitPoint)
            continue;
        const int number = std::atoi(item->m_strName);
        CString source;
        // An even split point takes its value from the block numbered one lower, so 12 reads 11.
        // An odd one follows the source of its first pin in the list.
        if (number % 2 == 0) {
            source.Format("%d", number - 1);
        } else if (const CPin* pin = FirstPinOf(m_View.m_Pins, item->m_strName)) {
            source = pin->m_strSource;
        }
        // With no source, or a source name that no block has, the split point keeps its value.
        if (const CItemBase* feeding = source.IsEmpty() ? nullptr : FindItem(m_View, source))
            item->m_nValue = feeding->m_nValue;
    }
}

// Program editing puts what the panel made or changed into the diagram:
// a block with its pins, an input's new source, and the names the panel
// uses for inputs and operands.
#include "view/panel/CBlockRelayPanel.h"
#include "view/editing/ItemNamePrefix.h"

#include "diagram/CProgramDiagram.h"

#include "blocks/CItemBase.h"
#include "blocks/HexText.h"
#include "blocks/function/CTimer.h"
#include "diagram/DiagramLookup.h"
#include "document/CTamblePCDoc.h"
#include "fbd_view_ids.h"
#include "models/CResourceTable.h"
#include "view/editing/NumberedBlocks.h"
#include "view/panel/keys/ProgramInputCells.h"

#include <algorithm>
#include <iterator>

namespace {

// The block types whose name prefixes the operand families 0-7 take.
const int kFamilyTypes[] = {2, 6, 5, 7, 8, 9, 14, 15};

int FirstItemIndexNamed(const CItemList& items, const CString& name)
{
    for (int i = 0; i < WalkCount(items); ++i)
        if (items.m_items[i]->m_strName == name)
            return i;
    return -1;
}

// The diagram's output pin a block feeds others from: its output "0", else
// its first output; -1 when the diagram has none of it (yet).
int SourceOutputPin(const CPinList& pins, const CString& source)
{
    int first = -1;
    for (int i = 0; i < WalkCount(pins); ++i) {
        const CPin& pin = pins.m_pins[i];
        if (pin.m_strOwner != source || pin.m_nDirection != 1)
            continue;
        if (pin.m_strLabel == "0")
            return pin.m_nNumber;
        if (first < 0)
            first = pin.m_nNumber;
    }
    return first;
}

// The input names its source and the source's output pin, so that the
// link repair draws the wire; the old source's pin number must not stay.
void SetSource(CPin& pin, const CString& source, const CPinList& diagramPins)
{
    pin.m_strSource = source;
    pin.m_bConnected = source.IsEmpty() ? 0 : 1;
    pin.m_nSourcePin = source.IsEmpty() ? -1 : SourceOutputPin(diagramPins, source);
}

CPin* FirstInputPin(CPinList& pins, const CString& owner, const CString& label)
{
    const int index = FirstPinIndexOf(pins, owner, label, 0);
    return index < 0 ? nullptr : &pins.m_pins[index];
}

// A numbered block made on the panel takes the lowest free number of its
// family when it enters the diagram, as the palette gives it; a timer in
// its twin mode two.
void TakeFreeNumbers(CItemBase& block, CTamblePCDoc* document)
{
    int* number = NumberFieldOf(block);
    const int family = NumberFamilyOf(block.m_nType);
    if (!number || family < 0 || !document || !document->m_pResourceTable)
        return;
    COperandFamily& numbers = document->m_pResourceTable->GetFamily(family);
    if (*number < 1)
        *number = TakeLowestFreeNumber(numbers);
    auto* timer = dynamic_cast<CTimer*>(&block);
    if (timer && timer->m_nMode == CTimer::kTwinFlashMode && timer->m_nNumber2 < 1)
        timer->m_nNumber2 = TakeLowestFreeNumber(numbers);
}

} // namespace

void CBlockRelayPanel::CommitPanelItem(CItemBase* block, int replace)
{
    if (!block)
        return;
    const int found = FirstItemIndexNamed(m_program.m_Items, block->m_strName);
    const bool replacing = found >= 0 && replace == 1 && m_program.m_Items.m_items[found] != block;
    if (found < 0 || replacing) {
        if (replacing) {
            for (int i = WalkCount(m_program.m_Pins) - 1; i >= 0; --i)
                if (m_program.m_Pins.m_pins[i].m_strOwner == block->m_strName)
                    RemovePinAt(m_program.m_Pins, i);
            // The undo history and the panel's copy hold clones of their own.
            m_host.DeleteItemAt(found);
        }
        const auto owned = std::find_if(m_panelBlocks.begin(), m_panelBlocks.end(),
                                        [block](const std::unique_ptr<CItemBase>& b) { return b.get() == block; });
        if (owned != m_panelBlocks.end()) {
            owned->release();
            m_panelBlocks.erase(owned);
        }
        TakeFreeNumbers(*block, m_host.GetDocument());
        m_program.m_Items.Append(block);
        for (const CPin& panelPin : m_host.PanelPins().m_pins) {
            if (panelPin.m_strOwner != block->m_strName)
                continue;
            CPin pin = panelPin;
            // The panel numbered its pins when it made them; another block
            // may have taken those numbers since.
            if (FirstPinIndexNumbered(m_program.m_Pins, pin.m_nNumber) >= 0)
                pin.m_nNumber = m_program.m_Pins.GetMaxPinNumber() + 1;
            m_program.m_Pins.Append(pin);
        }
        m_host.LayoutItemPins(block);
    }
    if (CTamblePCDoc* document = m_host.GetDocument())
        document->SetModifiedFlag(TRUE);
}

void CBlockRelayPanel::SetPanelPinSource(const CString& owner, const CString& label, const CString& source)
{
    if (CPin* pin = FirstInputPin(m_host.PanelPins(), owner, label))
        SetSource(*pin, source, m_program.m_Pins);
}

void CBlockRelayPanel::SettoItemlabel(CString owner, CString label, CString source)
{
    SetPanelPinSource(owner, label, source);
    if (!ItemExists(owner)) {
        CMessageDlg notice(m_host.PanelWindow());
        notice.m_strText.LoadString(IDS_PANEL_OWNER_MISSING);
        notice.DoModal();
        return;
    }
    if (CPin* pin = FirstInputPin(m_program.m_Pins, owner, label))
        SetSource(*pin, source, m_program.m_Pins);
}

int CBlockRelayPanel::ItemExists(CString name)
{
    return FirstItemIndexNamed(m_program.m_Items, name) >= 0 ? 1 : 0;
}

CString CBlockRelayPanel::PinLabelAtCursor(CItemBase* block, int cell)
{
    if (!block || !ProgramInputCells::IsInputCell(block->m_nType, cell))
        return CString();
    return LabelText(ProgramInputCells::InputAtCell(block->m_nType, cell));
}

CString CBlockRelayPanel::OperandName(int family, int number)
{
    if (family < 0 || family >= int(std::size(kFamilyTypes)))
        return CString();
    return GetItemNamePrefix(kFamilyTypes[family]) + FormatHex2(number);
}

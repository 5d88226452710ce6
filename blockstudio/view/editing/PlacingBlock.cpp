// Placing a block with the armed palette tool: its operand number or its
// place among the function blocks, its name, its pins, one undo step.
#include "view/CTamblePCView.h"
#include "view/editing/ItemNamePrefix.h"
#include "view/editing/PlacingDialogs.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAinput.h"
#include "blocks/CHSInput.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "models/CResourceTable.h"

namespace {

bool IsOperandType(int type)
{
    return (type >= BlockType::Input && type <= BlockType::DataLink) || type == BlockType::ZInput
        || type == BlockType::VInput || type == BlockType::AtInput || type == BlockType::AqOutput;
}

bool IsFunctionType(int type)
{
    return (type >= BlockType::High && type <= BlockType::Not) || type == BlockType::DataRegister
        || (type >= BlockType::AddSubtract && type <= BlockType::Ramp) || type == BlockType::Modbus
        || type == BlockType::TruthTable;
}

bool IsPlaceableType(int type)
{
    return IsOperandType(type) || IsFunctionType(type);
}

// The values the settings windows keep per operand go with a new operand
// of that number.
void CopyOperandSetting(CItemBase& block, int index, const CProgramDiagram& diagram)
{
    if (block.m_nType == BlockType::AnalogInput && index < CProgramDiagram::kAnalogChannels)
        static_cast<CAinput&>(block).m_fValue = diagram.m_fAnalogIn[index];
    if (block.m_nType == BlockType::HighSpeedInput && index < CProgramDiagram::kHsInputSettings)
        static_cast<CHSInput&>(block).m_nFrequency = diagram.m_nHsInputSetting[index];
}

// The lowest free number of the operand's family becomes the block's name;
// FALSE when the family has none left.
bool TakeOperandNumber(CItemBase& block, CResourceTable& table, const CProgramDiagram& diagram)
{
    const int family = CResourceTable::FamilyOfOperandType(block.m_nType);
    if (family < 0)
        return false;
    COperandFamily& operands = table.GetFamily(family);
    const int number = operands.m_nFree < 1 ? 0 : operands.FindLowestFree();
    if (number == 0 || size_t(number) > operands.m_names.size())
        return false;
    operands.SetUsed(number, TRUE);
    --operands.m_nFree;
    block.m_strName = operands.m_names[size_t(number - 1)];
    CopyOperandSetting(block, number - 1, diagram);
    return true;
}

} // namespace

BOOL CTamblePCView::PlaceBlock(int x, int y)
{
    const int type = m_nCurTool;
    CTamblePCDoc* document = GetDocument();
    if (!IsPlaceableType(type) || !document || !document->m_pResourceTable)
        return FALSE;
    CItemBase* block = CreateBlock(type);
    if (!block)
        return FALSE;
    bool taken = false;
    if (IsOperandType(type)) {
        taken = TakeOperandNumber(*block, *document->m_pResourceTable, *this);
    } else {
        taken = FitsProgramLimits(*block) && RunPlacingDialog(*document, m_SysSettings, *block);
        if (taken)
            block->m_strName = MakeItemName(GetItemNamePrefix(type));
    }
    if (!taken) {
        DiscardPendingItem();
        return FALSE;
    }
    block->m_nX = x;
    block->m_nY = y;
    RebuildBlockPins(block);
    for (const CPin& pin : m_lstPanelPins.m_pins)
        m_Pins.Append(pin);
    m_lstPanelPins.m_pins.clear();
    m_lstPanelPins.m_nCount = 0;
    LayoutItemPins(block);
    m_Items.Append(block);
    // The list owns the block now; the pointer must not outlive the claim.
    m_pPendingItem = nullptr;
    SaveUndoState();
    Redraw(TRUE);
    document->SetModifiedFlag(TRUE);
    return TRUE;
}

// Old programs, and relays with firmware 2.5 or lower, name function blocks
// with two digits ("B12"); the current program uses three ("B012").
#include "document/CTamblePCDoc.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CProgramDiagram.h"
#include "document/legacy/OldBlockRecords.h"

namespace {

// A split point's label names its partner block, with the pair's part after
// a '/': only the name before the first '/' changes.
CString ConvertSplitLabel(const CString& label)
{
    const int slash = label.Find('/');
    if (slash < 0)
        return CTamblePCDoc::ConvertOldBlockName(label);
    return CTamblePCDoc::ConvertOldBlockName(label.Left(slash)) + label.Mid(slash);
}

}  // namespace

CString CTamblePCDoc::ConvertOldBlockName(CString name)
{
    if (name.GetLength() > 2 && name[0] == 'B')
        return CString("B0") + name.Mid(1);
    return name;
}

void CTamblePCDoc::ConvertOldProgram(CProgramDiagram* view)
{
    for (CWire& wire : view->m_Wires.m_wires) {
        wire.m_strSource = ConvertOldBlockName(wire.m_strSource);
        wire.m_strTarget = ConvertOldBlockName(wire.m_strTarget);
    }
    for (CItemBase* block : view->m_Items.m_items) {
        block->m_strName = ConvertOldBlockName(block->m_strName);
        if (block->m_nType == BlockType::SplitPoint)
            block->m_strLabel = ConvertSplitLabel(block->m_strLabel);
    }
    for (CPin& pin : view->m_Pins.m_pins) {
        pin.m_strOwner = ConvertOldBlockName(pin.m_strOwner);
        pin.m_strSource = ConvertOldBlockName(pin.m_strSource);
    }
}

void CTamblePCDoc::FinishOldProgram(CProgramDiagram* view)
{
    if (m_pResourceTable)
        MarkOldRegisterNames(*m_pResourceTable, view->m_Items);
    ConvertOldProgram(view);
}

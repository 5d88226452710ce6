// Relays with firmware 2.5 or lower know function blocks by "B" and two
// digits: the download shortens the names for the time it runs, and the
// document's conversion of old programs turns them back.
#include "view/transfer/CDownloadRecordBuilder.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"

CString CDownloadRecordBuilder::NormalizeOldName(const CString& name)
{
    if (name.GetLength() > 3 && name[0] == 'B')
        return "B" + name.Right(2);
    return name;
}

void CDownloadRecordBuilder::NormalizeNamesForOldFirmware()
{
    for (CWire& wire : m_Wires.m_wires) {
        wire.m_strSource = NormalizeOldName(wire.m_strSource);
        wire.m_strTarget = NormalizeOldName(wire.m_strTarget);
    }
    for (CItemBase* item : m_Items.m_items) {
        item->m_strName = NormalizeOldName(item->m_strName);
        if (item->m_nType != BlockType::SplitPoint)
            continue;
        const int slash = item->m_strLabel.Find('/');
        item->m_strLabel = slash < 0 ? NormalizeOldName(item->m_strLabel)
                                     : NormalizeOldName(item->m_strLabel.Left(slash))
                                         + item->m_strLabel.Mid(slash);
    }
    for (CPin& pin : m_Pins.m_pins) {
        pin.m_strOwner = NormalizeOldName(pin.m_strOwner);
        pin.m_strSource = NormalizeOldName(pin.m_strSource);
    }
}

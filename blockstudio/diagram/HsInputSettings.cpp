// The set values of the two 1 kHz inputs, kept by the program and by each
// 1 kHz input block.
#include "diagram/CProgramDiagram.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHSInput.h"

void CProgramDiagram::SetHsInputSettings(int first, int second)
{
    SetHsInputSetting(0, first);
    SetHsInputSetting(1, second);
    for (CItemBase* item : m_Items.m_items) {
        if (!item || item->m_nType != BlockType::HighSpeedInput)
            continue;
        const CString& name = item->m_strName;
        const bool isFirst = !name.IsEmpty() && name[name.GetLength() - 1] == '1';
        static_cast<CHSInput*>(item)->m_nFrequency = isFirst ? first : second;
    }
}

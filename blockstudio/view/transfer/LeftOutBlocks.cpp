/*
 * Walks the item list once and joins the names of the edge blocks, adding the separator only when
 * earlier text is already there.
 */
#include "view/transfer/LeftOutBlocks.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CItemList.h"

CString BlocksLeftOutOfWrite(const CItemList& items)
{
    CString names;
    for (int i = 0; i < items.m_nCount; ++i) {
        const CItemBase& item = *items.m_items[size_t(i)];
        if (item.m_nType != BlockType::RisingEdge && item.m_nType != BlockType::FallingEdge)
            continue;
        if (!names.IsEmpty())
            names += ", ";
        names += item.m_strName;
    }
    return names;
}

#include "diagram/CItemList.h"

#include "blocks/CItemBase.h"

#include <algorithm>

namespace {

bool FallsOnPage(const CItemBase& item, int page)
{
    return item.m_nPage == page || item.m_nPageBelow == page || item.m_nPageRight == page
        || item.m_nPageBelowRight == page;
}

} // namespace

int CItemList::WalkCount() const
{
    return std::clamp(m_nCount, 0, int(m_items.size()));
}

void CItemList::DrawAll(CDC* dc, int /*page*/, int originX, int originY, int scrollX,
                        int scrollY, float zoom, const CProgramDiagram& diagram)
{
    for (int i = 0; i < WalkCount(); ++i)
        m_items[i]->Draw(dc, originX, originY, scrollX, scrollY, zoom, diagram);
}

void CItemList::PrintAll(CDC* dc, int page, int originX, int originY, int scrollX,
                         int scrollY, float zoom, const CProgramDiagram& diagram)
{
    if (page < 1)
        return;
    for (int i = 0; i < WalkCount(); ++i) {
        CItemBase* item = m_items[i];
        if (!FallsOnPage(*item, page))
            continue;
        item->m_nPrintPage = page;
        item->Print(dc, originX, originY, scrollX, scrollY, zoom, diagram);
    }
}

int CItemList::HitTest(int x, int y) const
{
    int hit = -1;
    for (int i = 0; i < WalkCount(); ++i) {
        if (m_items[i]->HitTest(x, y))
            hit = i;
    }
    return hit;
}

CItemBase* CItemList::FindByName(const CString& name) const
{
    for (int i = 0; i < WalkCount(); ++i) {
        if (m_items[i]->m_strName == name)
            return m_items[i];
    }
    return nullptr;
}

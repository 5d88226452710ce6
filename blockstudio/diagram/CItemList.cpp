/*
 * Keeps the diagram's blocks as an ordered list of pointers beside a separate count, and draws,
 * prints and searches them in that order. Walks take their bound from WalkCount, and each change
 * to the list ends in MarkChanged. Removing or clearing entries deletes no block, and a copied
 * list points to the same blocks as its source.
 */
#include "diagram/CItemList.h"

#include "blocks/CItemBase.h"

#include <algorithm>
#include <utility>

namespace {

bool FallsOnPage(const CItemBase& item, int page)
{
    return item.m_nPage == page || item.m_nPageBelow == page || item.m_nPageRight == page
        || item.m_nPageBelowRight == page;
}

} // namespace

CItemList::CItemList(const CItemList& other) : m_nCount(other.m_nCount), m_items(other.m_items) {}

CItemList::CItemList(CItemList&& other) noexcept : m_nCount(other.m_nCount), m_items(std::move(other.m_items))
{
    // Moving a plain integer leaves it unchanged, so the source's count has to be reset along with
    // its entries.
    other.Clear();
}

CItemList& CItemList::operator=(const CItemList& other)
{
    m_nCount = other.m_nCount;
    m_items = other.m_items;
    MarkChanged();
    return *this;
}

CItemList& CItemList::operator=(CItemList&& other) noexcept
{
    m_nCount = other.m_nCount;
    m_items = std::move(other.m_items);
    MarkChanged();
    other.Clear();
    return *this;
}

void CItemList::Append(CItemBase* block)
{
    // The new block goes right behind the counted entries: with a count of 2 and 5 entries it
    // lands at index 2 and the count becomes 3.
    const int at = WalkCount();
    m_items.insert(m_items.begin() + at, block);
    m_nCount = at + 1;
    MarkChanged();
}

void CItemList::RemoveAt(int index)
{
    if (index < 0 || index >= int(m_items.size()))
        return;
    m_items.erase(m_items.begin() + index);
    --m_nCount;
    MarkChanged();
}

void CItemList::Clear()
{
    m_items.clear();
    m_nCount = 0;
    MarkChanged();
}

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
        // A block crossing a page edge is printed once for each page it touches, for example on 1
        // and 2 when m_nPage is 1 and m_nPageRight is 2.
        if (!FallsOnPage(*item, page))
            continue;
        // Set before Print, so that the block can tell which of its pages is being printed.
        item->m_nPrintPage = page;
        item->Print(dc, originX, originY, scrollX, scrollY, zoom, diagram);
    }
}

int CItemList::HitTest(int x, int y) const
{
    int hit = -1;
    for (int i = 0; i < WalkCount(); ++i) {
        // No early exit: the last hit wins, which is the block drawn on top.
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

#pragma once
// An ordered list of pointers walked with a POSITION, the way callers walk
// documents, views and templates:
//
//   POSITION pos = list.GetHeadPosition();
//   while (pos) { T* item = list.GetNext(pos); ... }
//
// A position names the item itself, so removing the item just returned
// keeps the walk going with the next one.
#include "ui/WinDefs.h"

#include <algorithm>
#include <vector>

template <typename T>
class PositionList {
public:
    POSITION GetHeadPosition() const { return m_items.empty() ? nullptr : ToPosition(m_items.front()); }
    T* GetNext(POSITION& pos) const
    {
        T* item = reinterpret_cast<T*>(pos);
        const auto found = std::find(m_items.begin(), m_items.end(), item);
        pos = (found != m_items.end() && found + 1 != m_items.end()) ? ToPosition(*(found + 1)) : nullptr;
        return item;
    }
    void Add(T* item) { m_items.push_back(item); }
    void Remove(T* item) { m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end()); }
    BOOL Contains(const T* item) const { return std::find(m_items.begin(), m_items.end(), item) != m_items.end(); }
    int GetCount() const { return int(m_items.size()); }
    BOOL IsEmpty() const { return m_items.empty(); }
    T* GetHead() const { return m_items.empty() ? nullptr : m_items.front(); }
    const std::vector<T*>& Items() const { return m_items; }

private:
    static POSITION ToPosition(T* item) { return reinterpret_cast<POSITION>(item); }
    std::vector<T*> m_items;
};

#pragma once
// The diagram's blocks in list order, with drawing, printing and hit testing
// over all of them. The list holds pointers: copying it copies the pointers,
// and destroying it leaves the blocks to their owner (the view). Entries are
// added and removed only through the list's own operations, so that its
// generation follows every change.
#include "diagram/ListGeneration.h"

#include <deque>

class CDC;
class CProgramDiagram;
class CString;
class CItemBase;

class CItemList {
public:
    CItemList() = default;
    CItemList(const CItemList& other);
    CItemList(CItemList&& other) noexcept;
    CItemList& operator=(const CItemList& other);
    CItemList& operator=(CItemList&& other) noexcept;
    virtual ~CItemList() = default;

    // The block goes after the first m_nCount entries; the list does not
    // own it.
    void Append(CItemBase* block);
    // The entry leaves the list; the block is not freed. An index outside
    // the list changes nothing.
    void RemoveAt(int index);
    // Every entry leaves the list; no block is freed.
    void Clear();
    // A block of the list was renamed in place: lookups by name kept
    // elsewhere are out of date.
    void MarkChanged() { m_nGeneration = NewListGeneration(); }
    ListGeneration Generation() const { return m_nGeneration; }

    // Draws every block in list order; the view passes page -1.
    void DrawAll(CDC* dc, int page, int originX, int originY, int scrollX, int scrollY,
                 float zoom, const CProgramDiagram& diagram);
    // Prints the blocks that fall on the page (numbered from 1), each drawn
    // relative to that page.
    void PrintAll(CDC* dc, int page, int originX, int originY, int scrollX, int scrollY,
                  float zoom, const CProgramDiagram& diagram);
    // Index of the block under the diagram point, the last in list order
    // (drawn on top) when several are; -1 when none.
    int HitTest(int x, int y) const;
    // The first block in the walk with the name, nullptr when none.
    CItemBase* FindByName(const CString& name) const;

    int m_nCount = 0;                // number of blocks; the view keeps it equal to the entries
    std::deque<CItemBase*> m_items;

private:
    // The entries every walk covers: the first m_nCount, never past the end.
    int WalkCount() const;

    ListGeneration m_nGeneration = NewListGeneration();
};

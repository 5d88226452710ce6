/*
 * Runs drawing, printing, paging and hit testing over the first m_nCount wires, passing each the
 * pin list in which it finds its ends. PrintAll picks wires by the pages stored in them, so
 * CalcPrintPages has to run after the last change to pins, bends or sheet and before the first
 * page is printed.
 */
#include "diagram/CWireList.h"

#include <algorithm>

namespace {

bool PrintsOnPage(const CWire& wire, int page)
{
    if (wire.m_nSourcePage == page || wire.m_nTargetPage == page)
        return true;
    // The range is tested before the array is indexed, as page n is held at entry n - 1.
    return page >= 1 && page <= CWire::kMaxPages && wire.m_bPageUsed[page - 1];
}

} // namespace

int CWireList::WalkCount() const
{
    return std::clamp(m_nCount, 0, int(m_wires.size()));
}

void CWireList::DrawAll(CDC* dc, int /*page*/, int originX, int originY, const CPinList& pins,
                        int scrollX, int scrollY, float zoom, const CProgramDiagram& diagram)
{
    for (int i = 0; i < WalkCount(); ++i)
        m_wires[i].Draw(dc, originX, originY, pins, scrollX, scrollY, zoom, diagram);
}

void CWireList::PrintAll(CDC* dc, int page, int originX, int originY, const CPinList& pins,
                         int scrollX, int scrollY, float zoom, const CProgramDiagram& diagram)
{
    // Wires not yet paged hold 0 as their end pages and would match page 0.
    if (page < 1)
        return;
    for (int i = 0; i < WalkCount(); ++i) {
        CWire& wire = m_wires[i];
        if (!PrintsOnPage(wire, page))
            continue;
        wire.m_nPrintPage = page;
        wire.Print(dc, originX, originY, pins, scrollX, scrollY, zoom, diagram);
    }
}

int CWireList::HitTest(int x, int y, const CPinList& pins) const
{
    int hit = -1;
    for (int i = 0; i < WalkCount(); ++i) {
        // The walk goes on after a hit, so a wire drawn later, on top, wins.
        if (m_wires[i].HitTest(x, y, pins))
            hit = i;
    }
    return hit;
}

void CWireList::CalcPrintPages(const CPinList& pins, const CProgramDiagram& diagram)
{
    for (int i = 0; i < WalkCount(); ++i)
        m_wires[i].CalcPrintPages(pins, diagram);
}

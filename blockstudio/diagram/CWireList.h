#pragma once
// The diagram's wires in list order, held by value, with drawing, printing,
// paging and hit testing over all of them. The view adds and removes wires
// and keeps m_nCount equal to the number of entries; every operation walks
// the first m_nCount wires.
#include "diagram/CWire.h"

#include <deque>

class CDC;
class CPinList;
class CProgramDiagram;

class CWireList {
public:
    CWireList() = default;
    CWireList(const CWireList&) = default;
    CWireList& operator=(const CWireList&) = default;
    virtual ~CWireList() = default;

    // Draws every wire; the view passes page -1.
    void DrawAll(CDC* dc, int page, int originX, int originY, const CPinList& pins, int scrollX,
                 int scrollY, float zoom, const CProgramDiagram& diagram);
    // Prints the wires that start, end or run on the page (numbered from 1),
    // each relative to that page.
    void PrintAll(CDC* dc, int page, int originX, int originY, const CPinList& pins, int scrollX,
                  int scrollY, float zoom, const CProgramDiagram& diagram);
    // Index of the wire under the diagram point, the last in list order when
    // several are; -1 when none.
    int HitTest(int x, int y, const CPinList& pins) const;
    // The pages of every wire, once before a print job.
    void CalcPrintPages(const CPinList& pins, const CProgramDiagram& diagram);

    int m_nCount = 0;
    std::deque<CWire> m_wires;

private:
    // The entries every walk covers: the first m_nCount, never past the end.
    int WalkCount() const;
};

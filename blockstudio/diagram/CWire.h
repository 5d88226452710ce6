#pragma once
// A wire joins an output pin of one block to an input pin of another and
// carries the bends of the polyline along which it is drawn. It names its
// blocks and its pins by number and finds the pins in the pin list that the
// caller passes; a wire whose pins are not both in that list is neither drawn
// nor hit. Copying a wire copies every field, the bends included.
#include "diagram/CDiagramMapping.h"

#include "core/CPoint.h"
#include "core/CString.h"
#include "core/Types.h"

#include <deque>

class CDC;
class CPin;
class CPinList;
class CProgramDiagram;

class CWire {
public:
    static constexpr int kMaxPages = 64;     // pages of the largest sheet, 8 x 8
    static constexpr int kRoutePoints = 4;   // bends of a routed wire

    CWire() = default;
    virtual ~CWire() = default;
    CWire(const CWire&) = default;
    CWire& operator=(const CWire&) = default;

    // Screen drawing; a wire without bends shows nothing.
    void Draw(CDC* dc, int originX, int originY, const CPinList& pins, int scrollX, int scrollY,
              float zoom, const CProgramDiagram& diagram);
    // Printer drawing on page m_nPrintPage; a wire without bends gets its
    // default bends first and keeps them.
    void Print(CDC* dc, int originX, int originY, const CPinList& pins, int scrollX, int scrollY,
               float zoom, const CProgramDiagram& diagram);

    // The diagram point lies on the wire. A wire without bends is hit on the
    // straight line between its pins.
    BOOL HitTest(int x, int y, const CPinList& pins) const;
    // The point lies within a unit of the segment, inside the segment's box
    // grown by 3 units (right and bottom edges excluded). A segment of length
    // 0 is hit anywhere in its box.
    static BOOL HitSegment(int x, int y, int x1, int y1, int x2, int y2);
    // The pins and every bend lie inside the rectangle (rubber band).
    BOOL IsInRect(RECT rc, const CPinList& pins) const;

    // Back to an unselected wire without bends and pin numbers 0, for reuse.
    void Reset();
    // Marks the pages a horizontal or vertical segment crosses; a segment
    // that changes both row and column marks nothing.
    void MarkPageCells(int x1, int y1, int x2, int y2, const CProgramDiagram& diagram);
    // Works out the source and target pages and the pages the route crosses,
    // giving a wire without bends its default bends first. A wire whose pins
    // are missing is left unchanged. The diagram gives the sheet and the
    // blocks whose input counts set the default bends.
    void CalcPrintPages(const CPinList& pins, const CProgramDiagram& diagram);

    CString m_strSource;           // block of the source pin
    CString m_strTarget;           // block of the target pin
    int m_bSelected = 0;
    int m_nSourcePin = 0;          // number of the source pin, an output
    int m_nTargetPin = 0;          // number of the target pin, an input
    // Bends of the polyline in diagram units, listed from the source pin's
    // side: none, or four.
    std::deque<CPoint> m_points;
    int m_nPrintPage = 0;          // the page being printed
    int m_nSourcePage = 0;         // page of the source pin, from the last drawing
    int m_nTargetPage = 0;         // page of the target pin
    int m_bPrinting = 0;           // drawing is shifted to the page being printed
    int m_nPageWidth = 0;          // copies of the page size stored by the view
    int m_nPageHeight = 0;
    int m_bPageUsed[kMaxPages] = {};  // page n - 1: the route crosses page n
    int m_bSignal = 0;             // the signal on the wire is on
    int m_bSimShow = 0;            // simulation runs
    int m_bMonitorShow = 0;        // monitoring runs

private:
    struct Ends {
        const CPin* source;
        const CPin* target;
    };
    // Both pins, or nullptrs when either is missing.
    Ends FindEnds(const CPinList& pins) const;
    void UpdateEndPages(const Ends& ends, const CProgramDiagram& diagram);
    // Source pin, bends, target pin.
    std::deque<CPoint> Polyline(const Ends& ends) const;
    void AddDefaultPoints(const Ends& ends, const CProgramDiagram& diagram);
    // The ends with their pages worked out and the default bends given to a
    // wire without bends; nullptrs (and nothing changed) when a pin is
    // missing.
    Ends PrepareForPrinting(const CPinList& pins, const CProgramDiagram& diagram);
    CDiagramMapping MappingOnPrintPage(const CDiagramMapping& map,
                                       const CProgramDiagram& diagram) const;
    void DrawOnMapping(CDC* dc, const CDiagramMapping& map, const Ends& ends) const;
    void DrawSelectionMarks(CDC* dc, const CDiagramMapping& map, const Ends& ends) const;
};

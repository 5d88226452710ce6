// Drawing a wire on screen and on paper: the polyline in the colour of its
// signal and, while it is selected, the marks on its ends and bends.
#include "diagram/CWire.h"

#include "diagram/CPinList.h"

#include "gdi/CBrush.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"

namespace {

const int kMarkHalf = 4;   // marks are 8 x 8 units
const COLORREF kEndMarkColour = RGB(0, 0, 255);
const COLORREF kBendMarkColour = RGB(255, 0, 0);

COLORREF WireColour(int signal, int simShow)
{
    // A wire without signal is black in every mode. With a signal it is green in simulation and
    // red otherwise, monitoring included.
    if (!signal)
        return RGB(0, 0, 0);
    return simShow ? RGB(0, 250, 0) : RGB(255, 0, 0);
}

void DrawMarks(CDC* dc, const CDiagramMapping& map, const std::deque<CPoint>& points,
               COLORREF colour)
{
    CBrush brush;
    brush.CreateSolidBrush(colour);
    CBrush* oldBrush = dc->SelectObject(&brush);
    // The half size is applied in diagram units before mapping: a mark on (100, 50) spans 96 to
    // 104 and 46 to 54.
    for (const CPoint& p : points) {
        dc->Rectangle(map.X(p.x - kMarkHalf), map.Y(p.y - kMarkHalf), map.X(p.x + kMarkHalf),
                      map.Y(p.y + kMarkHalf));
    }
    // The old brush goes back first, because GDI must not delete an object that is still selected
    // into a device context.
    dc->SelectObject(oldBrush);
    brush.DeleteObject();
}

} // namespace

void CWire::DrawSelectionMarks(CDC* dc, const CDiagramMapping& map, const Ends& ends) const
{
    if (!m_bSelected)
        return;
    const std::deque<CPoint> pinEnds = {CPoint(ends.source->m_nX, ends.source->m_nY),
                                        CPoint(ends.target->m_nX, ends.target->m_nY)};
    DrawMarks(dc, map, pinEnds, kEndMarkColour);
    DrawMarks(dc, map, m_points, kBendMarkColour);
}

// Without bends there is no line to draw: an unrouted wire shows only its
// marks.
void CWire::DrawOnMapping(CDC* dc, const CDiagramMapping& map, const Ends& ends) const
{
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, WireColour(m_bSignal, m_bSimShow));
    CPen* oldPen = dc->SelectObject(&pen);
    if (!m_points.empty()) {
        const std::deque<CPoint> line = Polyline(ends);
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            dc->MoveTo(map.X(line[i].x), map.Y(line[i].y));
            dc->LineTo(map.X(line[i + 1].x), map.Y(line[i + 1].y));
        }
    }
    // Drawn while the wire's pen is still selected, so the marks are outlined in the signal colour
    // and filled with their own.
    DrawSelectionMarks(dc, map, ends);
    dc->SelectObject(oldPen);
    pen.DeleteObject();
}

void CWire::Draw(CDC* dc, int originX, int originY, const CPinList& pins, int scrollX,
                 int scrollY, float zoom, const CProgramDiagram& diagram)
{
    const Ends ends = FindEnds(pins);
    if (!ends.source)
        return;
    // Drawing also refreshes the end pages, which CWireList::PrintAll compares with the page it
    // prints.
    UpdateEndPages(ends, diagram);
    const CDiagramMapping map(originX, originY, scrollX, scrollY, zoom);
    // Unlike Print, this adds no default bends, and it shifts the drawing to m_nPrintPage only
    // while m_bPrinting is set.
    DrawOnMapping(dc, m_bPrinting ? MappingOnPrintPage(map, diagram) : map, ends);
}

void CWire::Print(CDC* dc, int originX, int originY, const CPinList& pins, int scrollX,
                  int scrollY, float zoom, const CProgramDiagram& diagram)
{
    // Bends added here are stored in the wire, so later screen drawing shows the line too.
    const Ends ends = PrepareForPrinting(pins, diagram);
    if (!ends.source)
        return;
    const CDiagramMapping map(originX, originY, scrollX, scrollY, zoom);
    // The shift follows m_nPrintPage, which the caller must set before the call.
    DrawOnMapping(dc, MappingOnPrintPage(map, diagram), ends);
}

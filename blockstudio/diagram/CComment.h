#pragma once
// A free text placed on the sheet. Its size on the sheet is known from the
// rectangle of its last drawing and the zoom of that drawing, both of which
// the program file keeps, so a loaded comment can be hit before it is drawn
// again. A comment never drawn nor loaded has an empty box at zoom 1.
// Copying a comment copies every field.
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CString.h"
#include "core/Types.h"

class CDC;
class CProgramDiagram;

class CComment {
public:
    CComment() = default;
    virtual ~CComment() = default;
    CComment(const CComment&) = default;
    CComment& operator=(const CComment&) = default;

    // Draws the text (and the selection marks) and records its rectangle,
    // the zoom and the page of the corner. While printing, the text is drawn
    // relative to its own page.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram);
    // The diagram point lies in the text's box (right and bottom edges
    // excluded).
    BOOL HitTest(int x, int y) const;
    // The diagram rectangle, in any corner order, shares area with the box.
    BOOL IntersectsRect(RECT rc) const;
    // The page that holds the text's corner.
    int PageOfCorner(const CProgramDiagram& diagram) const;

    int m_bSelected = 0;
    int m_nX = 0;              // top-left corner of the text, diagram units
    int m_nY = 0;
    CString m_strText;         // line breaks start new lines
    CRect m_rcText;            // device rectangle of the text in the last drawing
    int m_nReserved1 = 0;      // kept and stored with the comment; unused
    int m_nReserved2 = 0;
    int m_nPage = 0;           // page of the corner in the last drawing
    float m_fZoom = 1.0f;      // zoom of the last drawing: turns m_rcText into units
    CPoint m_ptScreen;         // device position of the corner, before scrolling
    int m_bPrinting = 0;       // drawing is shifted to the comment's page
    int m_nPageWidth = 0;      // copies of the page size stored by the view
    int m_nPageHeight = 0;

private:
    CRect SheetBox() const;
    void DrawSelectionMarks(CDC* dc) const;
};

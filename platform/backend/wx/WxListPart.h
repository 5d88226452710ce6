#pragma once
// A report list drawn from the layer's CListCtrl at the layer's own
// geometry (a header row, then rows of a fixed height), so what a program
// computes with GetItemRect, GetSubItemRect and HitTest is where the user
// sees the cells, and an editor it opens over a cell covers that cell.
// Clicks go to the layer object first; a plain list then selects the row
// under the click and tells its parent, as the list's own handling would.
#include "backend/wx/WxCanvasPart.h"

class CDC;
class CRect;
class CListCtrl;

class WxListPart : public WxCanvasPart {
public:
    COLORREF Background(HWND hWnd) const override;
    void Paint(cairo_t* cr, HWND hWnd, const CRect& window, const CRect& insets) override;
    BOOL OnMouse(WxCanvas& canvas, HWND hWnd, const wxMouseEvent& event) override;
    void AfterMouse(WxCanvas& canvas, HWND hWnd, const wxMouseEvent& event) override;

private:
    static void PaintHeader(CDC& dc, const CListCtrl& list, int width);
    static void PaintRows(CDC& dc, const CListCtrl& list, const CRect& client);
    static void PaintIcon(CDC& dc, const CListCtrl& list, int image, CRect& cell);

    int m_nSelectedBefore = -1;
};

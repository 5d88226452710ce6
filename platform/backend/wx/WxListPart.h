#pragma once
// A report list the layer's CListCtrl paints itself at its own geometry (a
// header row, then rows of a fixed height), so what a program computes with
// GetItemRect, GetSubItemRect and HitTest is where the user sees the cells,
// an editor it opens over a cell covers that cell, and a list that paints
// more draws over the rows.
// Clicks go to the layer object first; a plain list then selects the row
// under the click and tells its parent, as the list's own handling would.
#include "backend/wx/WxCanvasPart.h"


class WxListPart : public WxCanvasPart {
public:
    COLORREF Background(HWND hWnd) const override;
    BOOL OnMouse(WxCanvas& canvas, HWND hWnd, const wxMouseEvent& event) override;
    void AfterMouse(WxCanvas& canvas, HWND hWnd, const wxMouseEvent& event) override;

private:
    int m_nSelectedBefore = -1;
};

#pragma once
// A tile of the launcher's picture: a button that shows the part of the
// picture under it, a raised frame while the pointer is over it and a
// sunken frame while it is pressed.
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "ui/controls/CButton.h"

#include <memory>

class CTileButton : public CButton {
public:
    enum State {
        Normal = 1,
        Hover = 2,
        Pressed = 3,
    };

    // Keeps the picture in a drawing context of its own for the tile's life.
    void LoadBackground();
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Copies the part of the picture that lies under the tile.
    void DrawParentBackground(CDC* pDC);

    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);

    BOOL m_bSelected = FALSE;
    std::unique_ptr<CDC> m_hBackgroundDC;
    int m_nState = Normal;
    COLORREF m_crTextNormal = RGB(255, 255, 255);
    COLORREF m_crTextHover = RGB(255, 255, 255);
    BOOL m_bTrackLeave = TRUE;

private:
    void EnterState(State state);
    void DrawCaption(CDC* pDC, CRect rect, COLORREF color);

    CBitmap m_background;

    DECLARE_MESSAGE_MAP()
};

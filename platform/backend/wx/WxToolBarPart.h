#pragma once
// A toolbar drawn from the layer's CToolBar: flat picture buttons from the
// toolbar's bitmap (its light grey shows the bar through), raised under the
// pointer, sunken while pressed or checked, faded while disabled. A click
// runs the button's command through the frame; the button under the
// pointer is the bar's hot item, whose tip and prompt the layer shows.
#include "backend/wx/WxCanvasPart.h"

#include <memory>

typedef struct _cairo_surface cairo_surface_t;
class CToolBar;
class wxTimer;

class WxToolBarPart : public WxCanvasPart {
public:
    WxToolBarPart();
    ~WxToolBarPart() override;
    void Paint(cairo_t* cr, HWND hWnd, const CRect& window, const CRect& insets) override;
    BOOL OnMouse(WxCanvas& canvas, HWND hWnd, const wxMouseEvent& event) override;

private:
    cairo_surface_t* Pictures(const CToolBar& bar);
    void DrawButton(cairo_t* cr, const CToolBar& bar, int index);
    void SetHot(WxCanvas& canvas, CToolBar& bar, int index);
    // The pointer may leave without the bar hearing of it (a window opening
    // over it): while a button is hot, the bar looks where the pointer is.
    void WatchPointer(WxCanvas& canvas, HWND hWnd);

    cairo_surface_t* m_pictures = nullptr;
    UINT m_nPicturesId = 0;
    int m_nPressed = -1;
    std::unique_ptr<wxTimer> m_pPointerWatch;
};

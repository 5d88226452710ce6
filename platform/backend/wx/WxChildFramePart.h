#pragma once
// An MDI child frame: a raised frame with a caption we draw (title, restore
// or maximise, close), active or inactive as the MDI frame says. A click
// activates the child, the caption drags it, its buttons send the window's
// system commands.
#include "backend/wx/WxCanvasPart.h"
#include "core/CPoint.h"

class WxChildFramePart : public WxCanvasPart {
public:
    void Paint(cairo_t* cr, HWND hWnd, const CRect& window, const CRect& insets) override;
    BOOL OnMouse(WxCanvas& canvas, HWND hWnd, const wxMouseEvent& event) override;

private:
    enum class Hit { None, Caption, Maximize, Close };
    static CRect CaptionRect(const CRect& window, const CRect& insets);
    static CRect ButtonRect(const CRect& caption, int indexFromRight);
    static Hit HitTest(const CRect& window, const CRect& insets, const CPoint& point);
    static void DrawCaptionButton(cairo_t* cr, const CRect& rect, Hit which, BOOL maximized);

    Hit m_pressed = Hit::None;
    CPoint m_dragStartMouse;
    CRect m_dragStartRect;
};

#pragma once
// Up and down arrows sized to the dialog's rectangle (the toolkit's own
// spin button needs more room than a dialog template gives it): a press
// steps the layer's CSpinButtonCtrl towards the upper or lower end of its
// range, and keeps stepping while held.
#include "backend/wx/WxCanvasPart.h"

#include <memory>

class wxTimer;

class WxSpinPart : public WxCanvasPart {
public:
    WxSpinPart();
    ~WxSpinPart() override;
    void Paint(cairo_t* cr, HWND hWnd, const CRect& window, const CRect& insets) override;
    BOOL OnMouse(WxCanvas& canvas, HWND hWnd, const wxMouseEvent& event) override;

private:
    enum class Arrow { None, Up, Down };
    static BOOL IsHorizontal(HWND hWnd);
    static CRect ArrowRect(HWND hWnd, const CRect& window, Arrow arrow);
    static void DrawArrow(cairo_t* cr, const CRect& rect, Arrow arrow, BOOL horizontal, BOOL pressed);
    static void Step(HWND hWnd, Arrow arrow);

    Arrow m_pressed = Arrow::None;
    HWND m_hPressed = nullptr;
    std::unique_ptr<wxTimer> m_pRepeat;
};

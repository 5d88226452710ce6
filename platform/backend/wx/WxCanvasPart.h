#pragma once
// What a canvas shows besides the layer's own painting, by kind: its
// background, borders and caption, a bar's buttons or panes, and the mouse
// handling that goes with them.
#include "backend/wx/WxWindowKind.h"
#include "core/CRect.h"

#include <memory>

typedef struct _cairo cairo_t;
class WxCanvas;
class wxMouseEvent;

class WxCanvasPart {
public:
    virtual ~WxCanvasPart() = default;
    // The colour the client area is erased with.
    virtual COLORREF Background(HWND hWnd) const;
    // Draws over the whole window (origin at its top left) after the
    // layer painted the client area.
    virtual void Paint(cairo_t* cr, HWND hWnd, const CRect& window, const CRect& insets);
    // TRUE when the part took the mouse event itself.
    virtual BOOL OnMouse(WxCanvas& canvas, HWND hWnd, const wxMouseEvent& event);
    // After a mouse event the part did not take reached the layer window.
    virtual void AfterMouse(WxCanvas& canvas, HWND hWnd, const wxMouseEvent& event);
};

std::unique_ptr<WxCanvasPart> MakeCanvasPart(WxWindowKind kind);

// Helpers the parts share: a filled rectangle and a raised or sunken edge.
void FillCairoRect(cairo_t* cr, const CRect& rect, COLORREF color);
void DrawCairoEdge(cairo_t* cr, const CRect& rect, COLORREF topLeft, COLORREF bottomRight);

/*
 * Supplies what a canvas shows around the layer's painting: MakeCanvasPart picks a part by window
 * kind, and WxCanvas asks it for an erase colour, border drawing and first say on the mouse. The
 * base class draws a standard frame and leaves mouse events to the layer, so a part overrides only
 * what differs. The drawing helpers at file level work on whole pixels and are shared by the
 * parts.
 */
#include "backend/wx/WxCanvasPart.h"
#include "backend/wx/WxCanvas.h"
#include "backend/wx/WxChildFramePart.h"
#include "backend/wx/WxListPart.h"
#include "backend/wx/WxSpinPart.h"
#include "backend/wx/WxStatusBarPart.h"
#include "backend/wx/WxToolBarPart.h"
#include "gdi/SysColors.h"
#include "ui/CWnd.h"

#include <wx/event.h>

#include <cairo.h>

namespace {
// Two pixels, for the two nested one-pixel rings that Paint draws.
const int kClientEdge = 2;

// Scales each channel from 0..255 to cairo's 0..1, so 255 becomes 1.0.
void SetCairoColor(cairo_t* cr, COLORREF color)
{
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

// A plain canvas: the layer paints the client area; we draw the border its
// style asks for.
class WxPlainPart : public WxCanvasPart {
public:
    explicit WxPlainPart(WxWindowKind kind) : m_kind(kind) {}

    COLORREF Background(HWND hWnd) const override
    {
        if (m_kind == WxWindowKind::MdiClient)
            return GetSysColor(COLOR_APPWORKSPACE);
        // Dialogs, known by their class name "#32770", and a null window fall through to the
        // button face; other plain canvases get the window colour.
        if (m_kind == WxWindowKind::Canvas && hWnd && hWnd->className != "#32770")
            return GetSysColor(COLOR_WINDOW);
        return GetSysColor(COLOR_BTNFACE);
    }

private:
    WxWindowKind m_kind;
};

}

void FillCairoRect(cairo_t* cr, const CRect& rect, COLORREF color)
{
    SetCairoColor(cr, color);
    cairo_rectangle(cr, rect.left, rect.top, rect.Width(), rect.Height());
    cairo_fill(cr);
}

// Draws a ring one pixel wide just inside the rectangle. The top and left lines stop one pixel
// short, so the top right and bottom left corners take the second colour. For (0,0)-(10,10) the
// top line covers x 0 to 8 and the right line is column 9. Swapping the colours turns a raised
// edge into a sunken one.
void DrawCairoEdge(cairo_t* cr, const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    FillCairoRect(cr, CRect(rect.left, rect.top, rect.right - 1, rect.top + 1), topLeft);
    FillCairoRect(cr, CRect(rect.left, rect.top, rect.left + 1, rect.bottom - 1), topLeft);
    FillCairoRect(cr, CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), bottomRight);
    FillCairoRect(cr, CRect(rect.right - 1, rect.top, rect.right, rect.bottom), bottomRight);
}

COLORREF WxCanvasPart::Background(HWND) const
{
    return GetSysColor(COLOR_BTNFACE);
}

// The frame around a child window's client area: the face colour, a raised
// edge for a dialog or sizing frame, a line for a border, and a sunken
// edge inside it for a client edge.
void WxCanvasPart::Paint(cairo_t* cr, HWND hWnd, const CRect& window, const CRect& insets)
{
    // Without insets the layer owns every pixel, and a border drawn here would cover its painting.
    if (insets == CRect())
        return;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Four strips as wide as the insets; the client area between them must stay as the layer left
    // it.
    FillCairoRect(cr, CRect(window.left, window.top, window.right, window.top + insets.top), face);
    FillCairoRect(cr, CRect(window.left, window.bottom - insets.bottom, window.right, window.bottom), face);
    FillCairoRect(cr, CRect(window.left, window.top, window.left + insets.left, window.bottom), face);
    FillCairoRect(cr, CRect(window.right - insets.right, window.top, window.right, window.bottom), face);
    CRect edge = window;
    // A sizing or dialog frame takes the place of the plain border line, even if the style asks
    // for both.
    if (hWnd->style & (WS_THICKFRAME | WS_DLGFRAME)) {
        DrawCairoEdge(cr, edge, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    } else if (hWnd->style & WS_BORDER) {
        DrawCairoEdge(cr, edge, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
    }
    if (hWnd->exStyle & WS_EX_CLIENTEDGE) {
        // Measured outwards from the client area, not inwards from the window. In a 100x80 window
        // with insets of 3 the client area is (3,3)-(97,77) and the edge (1,1)-(99,79), which
        // leaves the outermost pixel for the line drawn above.
        edge = CRect(window.left + insets.left - kClientEdge, window.top + insets.top - kClientEdge,
                     window.right - insets.right + kClientEdge, window.bottom - insets.bottom + kClientEdge);
        DrawCairoEdge(cr, edge, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        edge.DeflateRect(1, 1);
        DrawCairoEdge(cr, edge, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    }
}

BOOL WxCanvasPart::OnMouse(WxCanvas&, HWND, const wxMouseEvent&)
{
    // FALSE lets WxCanvas deliver the event to the layer.
    return FALSE;
}

void WxCanvasPart::AfterMouse(WxCanvas&, HWND, const wxMouseEvent&)
{
}

std::unique_ptr<WxCanvasPart> MakeCanvasPart(WxWindowKind kind)
{
    switch (kind) {
    case WxWindowKind::ChildFrame:
        return std::make_unique<WxChildFramePart>();
    case WxWindowKind::ToolBar:
        return std::make_unique<WxToolBarPart>();
    case WxWindowKind::StatusBar:
        return std::make_unique<WxStatusBarPart>();
    case WxWindowKind::SpinButton:
        return std::make_unique<WxSpinPart>();
    case WxWindowKind::ListView:
        return std::make_unique<WxListPart>();
    default:
        // Only the plain part is given the kind, because it serves several and its background
        // depends on which.
        return std::make_unique<WxPlainPart>(kind);
    }
}

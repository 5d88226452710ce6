#include "backend/wx/WxCanvas.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxInput.h"
#include "backend/wx/WxText.h"
#include "ui/CWnd.h"

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <cairo.h>

#include <algorithm>

namespace {
const int kWheelStep = 120;

long CanvasStyle(WxWindowKind kind)
{
    long style = wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE;
    if (kind == WxWindowKind::Canvas)
        style |= wxWANTS_CHARS;
    return style;
}
}

WxCanvas::WxCanvas(wxWindow* parent, HWND hWnd, WxWindowKind kind, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, wxID_ANY, pos, size, CanvasStyle(kind)), m_hWnd(hWnd), m_kind(kind),
      m_part(MakeCanvasPart(kind))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &WxCanvas::OnPaint, this);
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK,
          wxEVT_MOTION, wxEVT_MOUSEWHEEL, wxEVT_LEAVE_WINDOW})
        Bind(type, [this](wxMouseEvent& event) { OnMouse(event); });
    Bind(wxEVT_CHAR, &WxCanvas::OnChar, this);
    Bind(wxEVT_KEY_UP, &WxCanvas::OnKeyUp, this);
    Bind(wxEVT_SET_FOCUS, &WxCanvas::OnFocus, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &WxCanvas::OnCaptureLost, this);
}

WxCanvas::~WxCanvas()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

void WxCanvas::Forget()
{
    m_hWnd = nullptr;
    if (HasCapture())
        ReleaseMouse();
}

CRect WxCanvas::GetInsets() const
{
    if (!m_hWnd || !(m_hWnd->style & WS_CHILD))
        return CRect();
    return CWxBackend::Get()->GetFrameInsets(m_hWnd->style, m_hWnd->exStyle);
}

// --- the backing picture ------------------------------------------------------

void WxCanvas::EnsureSurface()
{
    const wxSize size = GetClientSize();
    const int width = std::max(1, size.GetWidth());
    const int height = std::max(1, size.GetHeight());
    if (m_surface && cairo_image_surface_get_width(m_surface) == width
        && cairo_image_surface_get_height(m_surface) == height)
        return;
    if (m_surface)
        cairo_surface_destroy(m_surface);
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    m_bErasePending = TRUE;
    m_bPaintPending = TRUE;
}

cairo_t* WxCanvas::BeginDrawing()
{
    EnsureSurface();
    const CRect insets = GetInsets();
    cairo_t* cr = cairo_create(m_surface);
    const int width = cairo_image_surface_get_width(m_surface) - insets.left - insets.right;
    const int height = cairo_image_surface_get_height(m_surface) - insets.top - insets.bottom;
    cairo_rectangle(cr, insets.left, insets.top, std::max(0, width), std::max(0, height));
    cairo_clip(cr);
    cairo_translate(cr, insets.left, insets.top);
    return cr;
}

void WxCanvas::EndDrawing(cairo_t* cr)
{
    cairo_destroy(cr);
    if (!m_bPainting)
        Refresh(false);
}

void WxCanvas::RequestPaint(BOOL erase)
{
    m_bPaintPending = TRUE;
    if (erase)
        m_bErasePending = TRUE;
    Refresh(false);
}

void WxCanvas::EraseClientArea()
{
    m_bErasePending = FALSE;
    cairo_t* cr = BeginDrawing();
    const CRect insets = GetInsets();
    const int width = cairo_image_surface_get_width(m_surface);
    const int height = cairo_image_surface_get_height(m_surface);
    FillCairoRect(cr, CRect(0, 0, width - insets.left - insets.right, height - insets.top - insets.bottom),
                  m_part->Background(m_hWnd));
    cairo_destroy(cr);
}

void WxCanvas::PaintNow()
{
    if (!m_hWnd || !IsWindow(m_hWnd))
        return;
    EnsureSurface();
    m_bPainting = TRUE;
    if (m_bErasePending)
        EraseClientArea();
    m_bPaintPending = FALSE;
    HWND hWnd = m_hWnd;
    CWnd::FromHandle(hWnd)->SendMessage(WM_PAINT);
    if (m_hWnd && IsWindow(hWnd)) {
        cairo_t* cr = cairo_create(m_surface);
        const CRect window(0, 0, cairo_image_surface_get_width(m_surface), cairo_image_surface_get_height(m_surface));
        m_part->Paint(cr, hWnd, window, GetInsets());
        cairo_destroy(cr);
    }
    m_bPainting = FALSE;
}

void WxCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC paintDC(this);
    if (m_hWnd && IsWindow(m_hWnd) && (m_bPaintPending || m_bErasePending || m_hWnd->needsPaint))
        PaintNow();
    if (!m_surface)
        return;
    wxGCDC gcdc(paintDC);
    wxGraphicsContext* graphics = gcdc.GetGraphicsContext();
    cairo_t* cr = graphics ? static_cast<cairo_t*>(graphics->GetNativeContext()) : nullptr;
    if (!cr)
        return;
    cairo_save(cr);
    cairo_set_source_surface(cr, m_surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void WxCanvas::LayerStateChanged()
{
    RequestPaint(FALSE);
    if ((m_kind == WxWindowKind::Canvas || m_kind == WxWindowKind::ListView) && m_hWnd) {
        const CRect insets = GetInsets();
        m_scrollBars.Show(m_hWnd, insets.left, insets.top);
    }
}

// --- input ------------------------------------------------------------------------

void WxCanvas::CaptureLayerMouse()
{
    if (!HasCapture())
        CaptureMouse();
}

void WxCanvas::OnMouse(wxMouseEvent& event)
{
    if (!m_hWnd || !IsWindow(m_hWnd))
        return;
    ReportModifierKeys(event);
    if (event.ButtonDown() || event.ButtonDClick()) {
        if (AcceptsFocus() && FindFocus() != this)
            SetFocus();
        CWxBackend::Get()->ActivateChildFrameOf(m_hWnd);
        if (!m_hWnd)
            return;
    }
    if (event.ButtonUp() && HasCapture())
        ReleaseMouse();
    if (m_part->OnMouse(*this, m_hWnd, event))
        return;
    if (event.ButtonDown())
        CaptureLayerMouse();
    HWND hWnd = m_hWnd;
    DeliverMouse(event);
    if (m_hWnd == hWnd && IsWindow(hWnd))
        m_part->AfterMouse(*this, hWnd, event);
}

UINT WxCanvas::MouseMessage(const wxMouseEvent& event) const
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) return WM_LBUTTONDOWN;
    if (type == wxEVT_LEFT_UP) return WM_LBUTTONUP;
    if (type == wxEVT_LEFT_DCLICK) return WM_LBUTTONDBLCLK;
    if (type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_DCLICK) return WM_RBUTTONDOWN;
    if (type == wxEVT_RIGHT_UP) return WM_RBUTTONUP;
    if (type == wxEVT_MOTION) return WM_MOUSEMOVE;
    if (type == wxEVT_MOUSEWHEEL) return WM_MOUSEWHEEL;
    // While the mouse is held by this window, the pointer has not left it.
    if (type == wxEVT_LEAVE_WINDOW) return HasCapture() ? UINT(0) : UINT(WM_MOUSELEAVE);
    return 0;
}

void WxCanvas::DeliverMouse(const wxMouseEvent& event)
{
    const UINT message = MouseMessage(event);
    if (message == 0)
        return;
    const CRect insets = GetInsets();
    const int x = event.GetX() - insets.left;
    const int y = event.GetY() - insets.top;
    MSG msg{m_hWnd, message, MouseKeyFlags(event), MAKELPARAM(x, y)};
    if (message == WM_MOUSEWHEEL) {
        const int delta = event.GetWheelRotation() > 0 ? kWheelStep : -kWheelStep;
        const wxPoint screen = ClientToScreen(event.GetPosition());
        msg.wParam = MAKEWPARAM(int(MouseKeyFlags(event)), delta);
        msg.lParam = MAKELPARAM(screen.x, screen.y);
    }
    CWnd::DeliverInput(msg);
}

void WxCanvas::OnChar(wxKeyEvent& event)
{
    if (!m_hWnd || !IsWindow(m_hWnd))
        return;
    if (event.AltDown() && !event.ControlDown()) {
        event.Skip();
        return;
    }
    const wxChar32 ch = event.GetUnicodeKey();
    if (ch == WXK_NONE)
        return;
    const UINT byte = CharacterByte(ch);
    if (byte == 0)
        return;
    MSG msg{m_hWnd, WM_CHAR, byte, 1};
    CWnd::DeliverInput(msg);
}

void WxCanvas::OnKeyUp(wxKeyEvent& event)
{
    ReportModifierKeys(event);
    const UINT key = VirtualKeyFromWx(event);
    if (!m_hWnd || !IsWindow(m_hWnd) || key == 0)
        return;
    MSG msg{m_hWnd, WM_KEYUP, key, 1};
    CWnd::DeliverInput(msg);
}

void WxCanvas::OnFocus(wxFocusEvent& event)
{
    if (m_hWnd)
        CWxBackend::Get()->NativeFocusChanged(this);
    event.Skip();
}

void WxCanvas::OnCaptureLost(wxMouseCaptureLostEvent&)
{
}

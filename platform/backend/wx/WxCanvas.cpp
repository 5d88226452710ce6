/*
 * Keeps an off-screen cairo picture of one native window and turns toolkit events into messages
 * for the layer window it stands for. Layer drawing goes into the picture between BeginDrawing and
 * EndDrawing. A paint event first lets PaintNow bring the picture up to date (erase, WM_PAINT,
 * then the part's borders) and then copies it to the screen. Mouse events go to the canvas's part
 * first, and what it declines goes to the layer in client coordinates. The pending flags carry
 * requests from one paint to the next, and m_hWnd turns null once the layer window is gone, so
 * handlers test it again after calls that can run layer code.
 */
#include "backend/wx/WxCanvas.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxInput.h"
#include "backend/wx/WxText.h"
#include "ui/CWnd.h"
#include "ui/MouseCapture.h"
#include "ui/detail/CursorShape.h"

#include <wx/cursor.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <cairo.h>

#include <algorithm>

namespace {
const int kWheelStep = 120;

// An id outside this list gets the arrow.
wxStockCursor StockCursorOf(WORD id)
{
    switch (id) {
    case 32513: return wxCURSOR_IBEAM;
    case 32514: return wxCURSOR_WAIT;
    case 32515: return wxCURSOR_CROSS;
    case 32646: return wxCURSOR_SIZING;
    case 32644: return wxCURSOR_SIZEWE;
    case 32645: return wxCURSOR_SIZENS;
    case 32648: return wxCURSOR_NO_ENTRY;
    case 32649: return wxCURSOR_HAND;
    default: return wxCURSOR_ARROW;
    }
}

long CanvasStyle(WxWindowKind kind)
{
    // A resize must repaint the whole window, because EnsureSurface then starts a new picture with
    // nothing in it.
    long style = wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE;
    // Without wxWANTS_CHARS the toolkit may use Tab, Enter and the arrow keys for dialog
    // navigation, and OnChar would miss them.
    if (kind == WxWindowKind::Canvas)
        style |= wxWANTS_CHARS;
    return style;
}
}

WxCanvas::WxCanvas(wxWindow* parent, HWND hWnd, WxWindowKind kind, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, wxID_ANY, pos, size, CanvasStyle(kind)), m_hWnd(hWnd), m_kind(kind),
      m_part(MakeCanvasPart(kind))
{
    // The toolkit must not clear the background itself: OnPaint covers the window with the
    // picture, and an erase before it would flicker.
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
    // The backend may be gone already when the last windows are destroyed, hence the test.
    if (CWxBackend* backend = CWxBackend::Get())
        backend->CanvasGone(this);
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

void WxCanvas::Forget()
{
    // Cleared before the mouse is released, so an event that arrives from here on finds no layer
    // window and ends at the null check.
    m_hWnd = nullptr;
    if (HasCapture())
        ReleaseMouse();
}

CRect WxCanvas::GetInsets() const
{
    // Only child windows have a frame drawn by us. For others the insets are empty, and client and
    // window coordinates are the same.
    if (!m_hWnd || !(m_hWnd->style & WS_CHILD))
        return CRect();
    return CWxBackend::Get()->GetFrameInsets(m_hWnd->style, m_hWnd->exStyle);
}

// --- the backing picture ------------------------------------------------------

void WxCanvas::EnsureSurface()
{
    const wxSize size = GetClientSize();
    // A window of no size still gets a picture of one pixel, so the drawing code has a valid
    // surface to work on.
    const int width = std::max(1, size.GetWidth());
    const int height = std::max(1, size.GetHeight());
    if (m_surface && cairo_image_surface_get_width(m_surface) == width
        && cairo_image_surface_get_height(m_surface) == height)
        return;
    if (m_surface)
        cairo_surface_destroy(m_surface);
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // The old contents are not carried over, so erase, paint and whole area all become due.
    // Growing from 200x100 to 200x120 repaints all 120 rows, not just the 20 new ones.
    m_bErasePending = TRUE;
    m_bPaintPending = TRUE;
    m_bWholePending = TRUE;
}

// Gives a context whose origin is the client area's corner and whose clip keeps drawing off the
// borders. With insets of 4 on each side of a 100x80 picture, (0,0) is pixel (4,4) and the clip is
// 92x72. The caller hands the context back to EndDrawing, which destroys it.
cairo_t* WxCanvas::BeginDrawing()
{
    EnsureSurface();
    const CRect insets = GetInsets();
    cairo_t* cr = cairo_create(m_surface);
    const int width = cairo_image_surface_get_width(m_surface) - insets.left - insets.right;
    const int height = cairo_image_surface_get_height(m_surface) - insets.top - insets.bottom;
    // Insets larger than a very small window would give a negative size; clamped to 0, the clip is
    // empty and nothing is drawn.
    cairo_rectangle(cr, insets.left, insets.top, std::max(0, width), std::max(0, height));
    cairo_clip(cr);
    cairo_translate(cr, insets.left, insets.top);
    return cr;
}

// Drawing through a client context shows at once; only the part of the
// picture the context could reach is copied to the screen.
void WxCanvas::EndDrawing(cairo_t* cr)
{
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    // The extents come in the context's own coordinates, while RefreshRect wants window pixels.
    // They must be converted before the context is destroyed.
    cairo_user_to_device(cr, &left, &top);
    cairo_user_to_device(cr, &right, &bottom);
    cairo_destroy(cr);
    // While PaintNow runs nothing is invalidated: OnPaint copies the picture right after it, and a
    // refresh from inside a paint would ask for yet another paint.
    if (!m_bPainting)
        RefreshRect(wxRect(wxPoint(int(left), int(top)), wxPoint(int(right), int(bottom))), false);
}

void WxCanvas::RequestPaint(BOOL erase)
{
    m_bPaintPending = TRUE;
    m_bWholePending = TRUE;
    // The flag is only raised here, never lowered: a later request without erase must not cancel
    // an erase still waiting.
    if (erase)
        m_bErasePending = TRUE;
    Refresh(false);
}

void WxCanvas::RequestPaint(const CRect& rect, BOOL erase)
{
    // The whole-window flag stays as it is, so PaintNow keeps to the layer's updateRect unless
    // that is empty or a whole repaint is due as well.
    m_bPaintPending = TRUE;
    if (erase)
        m_bErasePending = TRUE;
    const CRect insets = GetInsets();
    RefreshRect(wxRect(rect.left + insets.left, rect.top + insets.top, rect.Width(), rect.Height()),
                false);
}

void WxCanvas::EraseUpdateArea()
{
    // Lowered before BeginDrawing, which can raise it again if it has to create a new picture.
    m_bErasePending = FALSE;
    cairo_t* cr = BeginDrawing();
    FillCairoRect(cr, m_hWnd->updateRect, m_part->Background(m_hWnd));
    cairo_destroy(cr);
}

// Runs one full paint cycle into the picture, without touching the screen. The order matters: the
// update area is settled first, the erase fills it, the layer paints over that, and the part draws
// its borders last.
void WxCanvas::PaintNow()
{
    if (!m_hWnd || !IsWindow(m_hWnd))
        return;
    EnsureSurface();
    m_bPainting = TRUE;
    // An empty update rectangle counts as the whole client area, so a paint that was asked for
    // without a rectangle still draws something.
    if (m_bWholePending || m_hWnd->updateRect.IsRectEmpty())
        CWnd::FromHandle(m_hWnd)->GetClientRect(&m_hWnd->updateRect);
    m_bWholePending = FALSE;
    m_nPaintedPixels += (long long)m_hWnd->updateRect.Width() * m_hWnd->updateRect.Height();
    if (m_bErasePending)
        EraseUpdateArea();
    // Both flags are lowered before WM_PAINT goes out, so that a request made by the handler
    // survives for the next paint.
    m_bPaintPending = FALSE;
    // The handler may destroy its window, and Forget then clears m_hWnd. The copy lets the test
    // below ask about the window that was painted.
    HWND hWnd = m_hWnd;
    CWnd::FromHandle(hWnd)->SendMessage(WM_PAINT);
    if (m_hWnd && IsWindow(hWnd)) {
        // A plain context instead of BeginDrawing: the part draws in window coordinates and must
        // reach the borders that BeginDrawing clips away.
        cairo_t* cr = cairo_create(m_surface);
        const CRect window(0, 0, cairo_image_surface_get_width(m_surface), cairo_image_surface_get_height(m_surface));
        m_part->Paint(cr, hWnd, window, GetInsets());
        cairo_destroy(cr);
    }
    m_bPainting = FALSE;
}

void WxCanvas::OnPaint(wxPaintEvent&)
{
    // The paint DC has to be created in a paint handler even if nothing is drawn; on some
    // platforms the area would otherwise stay invalid and the event come again.
    wxPaintDC paintDC(this);
    // When a window is merely uncovered nothing is pending, and the existing picture is copied
    // without troubling the layer.
    if (m_hWnd && IsWindow(m_hWnd) && (m_bPaintPending || m_bErasePending || m_hWnd->needsPaint))
        PaintNow();
    if (!m_surface)
        return;
    wxGCDC gcdc(paintDC);
    wxGraphicsContext* graphics = gcdc.GetGraphicsContext();
    // The cast relies on the toolkit's graphics context being a cairo one, as it is on GTK.
    cairo_t* cr = graphics ? static_cast<cairo_t*>(graphics->GetNativeContext()) : nullptr;
    if (!cr)
        return;
    // The context belongs to the toolkit, so its source and state are put back after the copy.
    cairo_save(cr);
    cairo_set_source_surface(cr, m_surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void WxCanvas::LayerStateChanged()
{
    RequestPaint(FALSE);
    // Only these two kinds have scroll bars laid over them; the insets tell where the client area
    // begins.
    if ((m_kind == WxWindowKind::Canvas || m_kind == WxWindowKind::ListView) && m_hWnd) {
        const CRect insets = GetInsets();
        m_scrollBars.Show(m_hWnd, insets.left, insets.top);
    }
}

// --- input ------------------------------------------------------------------------

void WxCanvas::CaptureLayerMouse()
{
    // The toolkit counts captures, so a second one by the same window would be an error or need a
    // second release.
    if (!HasCapture())
        CaptureMouse();
}

void WxCanvas::HoldLayerCapture(BOOL hold)
{
    // The flag outlives button releases: while it is set, OnMouse does not let go of the mouse on
    // a button up.
    m_bLayerCapture = hold;
    if (hold)
        CaptureLayerMouse();
    else if (HasCapture())
        ReleaseMouse();
}

void WxCanvas::ShowLayerCursor(const CursorShape* cursor)
{
    if (!cursor) {
        SetCursor(wxNullCursor);
        return;
    }
    if (cursor->stockId) {
        SetCursor(wxCursor(StockCursorOf(cursor->stockId)));
        return;
    }
    wxImage image(cursor->width, cursor->height);
    image.InitAlpha();
    for (int y = 0; y < cursor->height; ++y) {
        for (int x = 0; x < cursor->width; ++x) {
            // Each pixel holds alpha, red, green and blue from the top byte down: 0x80FF0000
            // becomes red 255 with alpha 128.
            const uint32_t pixel = cursor->argb[size_t(y) * size_t(cursor->width) + size_t(x)];
            image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
            image.SetAlpha(x, y, (pixel >> 24) & 0xFF);
        }
    }
    // The hot spot must be on the image before the cursor is made from it, as the cursor reads it
    // then.
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, cursor->hotX);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, cursor->hotY);
    SetCursor(wxCursor(image));
}

void WxCanvas::ConfinePointer(const wxMouseEvent& event)
{
    const wxPoint screen = ClientToScreen(event.GetPosition());
    const POINT confined = ConfinedScreenPoint(POINT{screen.x, screen.y});
    // Warped only when the point really changed, since a warp can itself cause another motion
    // event. WarpPointer takes client coordinates, hence the way back from the screen.
    if (confined.x != screen.x || confined.y != screen.y)
        WarpPointer(ScreenToClient(wxPoint(confined.x, confined.y)).x,
                    ScreenToClient(wxPoint(confined.x, confined.y)).y);
}

void WxCanvas::OnMouse(wxMouseEvent& event)
{
    if (!m_hWnd || !IsWindow(m_hWnd))
        return;
    ReportModifierKeys(event);
    if (event.ButtonDown() || event.ButtonDClick()) {
        if (AcceptsFocus() && FindFocus() != this)
            SetFocus();
        // Focus and frame activation come before the click is delivered, so the layer handles it
        // in a window already active. Activation can run layer code that ends this window, which
        // is why m_hWnd is tested again.
        CWxBackend::Get()->ActivateChildFrameOf(m_hWnd);
        if (!m_hWnd)
            return;
    }
    // Ends a capture a part took for its own press. This happens before the part sees the button
    // up, so parts need not release it themselves.
    if (event.ButtonUp() && HasCapture() && !m_bLayerCapture)
        ReleaseMouse();
    if (m_part->OnMouse(*this, m_hWnd, event))
        return;
    CWxBackend::Get()->PointerOver(this);
    if (event.Moving() || event.Dragging())
        ConfinePointer(event);
    // Delivery may destroy the window; AfterMouse runs only if the canvas still stands for the
    // same one.
    HWND hWnd = m_hWnd;
    DeliverMouse(event);
    if (m_hWnd == hWnd && IsWindow(hWnd))
        m_part->AfterMouse(*this, hWnd, event);
}

// A result of 0 means the layer gets no message for this event.
UINT WxCanvas::MouseMessage(const wxMouseEvent& event) const
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) return WM_LBUTTONDOWN;
    if (type == wxEVT_LEFT_UP) return WM_LBUTTONUP;
    if (type == wxEVT_LEFT_DCLICK) return WM_LBUTTONDBLCLK;
    // A right double click reaches the layer as a second press, unlike the left one, which has its
    // own message.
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
    // While the mouse is captured, or over a border, these can be negative: x 2 with a left inset
    // of 4 gives -2.
    const int x = event.GetX() - insets.left;
    const int y = event.GetY() - insets.top;
    MSG msg{m_hWnd, message, MouseKeyFlags(event), MAKELPARAM(x, y)};
    if (message == WM_MOUSEWHEEL) {
        // Only the direction of the turn counts; each event is one full step however far the wheel
        // moved. Unlike the other messages, this one carries the screen position.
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
    // Alt combinations are left to the toolkit for menus. Alt together with Ctrl goes on, since
    // AltGr, which types characters on many keyboards, can be reported that way.
    if (event.AltDown() && !event.ControlDown()) {
        event.Skip();
        return;
    }
    const wxChar32 ch = event.GetUnicodeKey();
    if (ch == WXK_NONE)
        return;
    // The input method's text of no key press came typed already.
    if (IsCharacterOfNoKey(event))
        return;
    const UINT byte = CharacterByte(ch);
    // Zero means the character has no byte to send, and it is dropped.
    if (byte == 0)
        return;
    MSG msg{m_hWnd, WM_CHAR, byte, 1};
    CWnd::DeliverInput(msg);
}

void WxCanvas::OnKeyUp(wxKeyEvent& event)
{
    // Modifier state is reported before the window test, so a key released after the window is
    // gone is still noticed.
    ReportModifierKeys(event);
    const UINT key = VirtualKeyFromWx(event);
    if (!m_hWnd || !IsWindow(m_hWnd) || key == 0)
        return;
    MSG msg{m_hWnd, WM_KEYUP, key, 1};
    CWnd::DeliverInput(msg);
}

BOOL WxCanvas::TakesKeyboardItself() const
{
    return m_kind == WxWindowKind::Canvas || m_kind == WxWindowKind::ListView;
}

// A toolbar, a status bar and the area behind the child frames have no use
// for keys: a click there, as a user makes to come back to the window,
// leaves the keys where they were, with the window's commands.
BOOL WxCanvas::TakesNoFocus() const
{
    return m_kind == WxWindowKind::ToolBar || m_kind == WxWindowKind::StatusBar
        || m_kind == WxWindowKind::MdiClient;
}

bool WxCanvas::AcceptsFocus() const
{
    return TakesKeyboardItself() || (!TakesNoFocus() && wxPanel::AcceptsFocus());
}

void WxCanvas::SetFocus()
{
    // The base class call goes past wxPanel, which would hand the focus to a child.
    if (TakesKeyboardItself())
        wxWindow::SetFocus();
    else
        wxPanel::SetFocus();
}

void WxCanvas::SetCanFocus(bool canFocus)
{
    // A request to refuse focus is overruled for the kinds that take the keyboard themselves.
    wxPanel::SetCanFocus(canFocus || TakesKeyboardItself());
}

void WxCanvas::OnFocus(wxFocusEvent& event)
{
    KeepInputMethodFocusWith(this);
    if (m_hWnd)
        CWxBackend::Get()->NativeFocusChanged(this);
    // The toolkit's own focus handling still has to run after ours.
    event.Skip();
}

// Another program took the mouse: the layer's capture ends with it.
void WxCanvas::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // A capture held by a part needs no word to the layer, so only the layer's own capture is
    // ended here.
    if (m_bLayerCapture) {
        m_bLayerCapture = FALSE;
        ::ReleaseCapture();
    }
}

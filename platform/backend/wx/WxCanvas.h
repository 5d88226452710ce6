#pragma once
// A native window we draw: the layer paints its client area through CDC
// onto a backing picture (so drawing outside a paint request, rubber bands
// and raster operations all work), the canvas's part adds borders, caption
// or bar contents, and a paint request copies the picture to the screen
// through the window's cairo context. Mouse input goes to the layer as
// mouse messages in client coordinates; characters as WM_CHAR.
#include "backend/wx/WxCanvasPart.h"
#include "backend/wx/WxViewScrollBars.h"
#include "core/CRect.h"

#include <wx/panel.h>

#include <memory>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class WxCanvas : public wxPanel {
public:
    WxCanvas(wxWindow* parent, HWND hWnd, WxWindowKind kind, const wxPoint& pos, const wxSize& size);
    ~WxCanvas() override;

    HWND GetLayerWindow() const { return m_hWnd; }
    // The layer window is gone: nothing more is reported or painted.
    void Forget();
    // A drawing context of the client area of the backing picture.
    cairo_t* BeginDrawing();
    void EndDrawing(cairo_t* cr);
    // The whole window, or a client rectangle (the layer keeps which),
    // waits for painting.
    void RequestPaint(BOOL erase);
    void RequestPaint(const CRect& rect, BOOL erase);
    // Brings the backing picture up to date now.
    void PaintNow();
    // Frame, caption and borders around the client area.
    CRect GetInsets() const;
    // The canvas's own parts (caption, toolbar, spin) hold the mouse while a
    // button is down on them; the layer holds it from SetCapture to
    // ReleaseCapture.
    void CaptureLayerMouse();
    void HoldLayerCapture(BOOL hold);
    // The pointer shape SetCursor gave, nullptr for the canvas's own.
    void ShowLayerCursor(const struct CursorShape* cursor);
    // Client area the layer painted so far, in pixels.
    long long GetPaintedPixels() const { return m_nPaintedPixels; }
    // The layer window's contents or size changed: bars and scroll bars follow.
    void LayerStateChanged();

    // A view or a list takes the keyboard itself, also when child windows
    // (buttons over a view's client area, a list's scroll bars) lie on it;
    // the toolkit would pass the focus on to its first child, where the
    // layer's Tab loses its place. The bars take no focus; other panels
    // keep the toolkit's way.
    bool AcceptsFocus() const override;
    void SetFocus() override;
    void SetCanFocus(bool canFocus) override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    BOOL TakesKeyboardItself() const;
    BOOL TakesNoFocus() const;
    void EnsureSurface();
    void EraseUpdateArea();
    // Keeps the real pointer inside the rectangle the layer confines it to.
    void ConfinePointer(const wxMouseEvent& event);
    void DeliverMouse(const wxMouseEvent& event);
    UINT MouseMessage(const wxMouseEvent& event) const;

    HWND m_hWnd;
    WxWindowKind m_kind;
    std::unique_ptr<WxCanvasPart> m_part;
    cairo_surface_t* m_surface = nullptr;
    BOOL m_bErasePending = TRUE;
    BOOL m_bPaintPending = TRUE;
    BOOL m_bPainting = FALSE;
    BOOL m_bWholePending = TRUE;   // a new backing picture: the layer paints all of it
    BOOL m_bLayerCapture = FALSE;
    long long m_nPaintedPixels = 0;
    WxViewScrollBars m_scrollBars{this};
};

/*
 * Paints a toolbar from its CToolBar and turns mouse events on the canvas into hot and pressed
 * states and commands. Painting reads the hot item from the bar and the pressed index from the
 * part, so a change to either is followed by a repaint request. Pressing an enabled button records
 * it and captures the mouse; releasing over the same button runs its command. A timer also clears
 * the hot button once the pointer is off the canvas.
 */
#include "backend/wx/WxToolBarPart.h"
#include "backend/wx/WxCanvas.h"
#include "gdi/CBitmap.h"
#include "gdi/SysColors.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/docview/CToolBar.h"

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <cairo.h>

namespace {
const double kDisabledAlpha = 0.35;
const int kPointerWatchMs = 250;
const COLORREF kPictureBackground = RGB(192, 192, 192);

// The bitmap with its background colour made transparent.
cairo_surface_t* TransparentCopy(cairo_surface_t* source)
{
    // Cairo may hold pending drawing: flushing before the direct reads, and marking the copy dirty
    // after the direct writes, keeps its view and the memory in step.
    cairo_surface_flush(source);
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const unsigned char* from = cairo_image_surface_get_data(source);
    unsigned char* to = cairo_image_surface_get_data(copy);
    const int fromStride = cairo_image_surface_get_stride(source);
    const int toStride = cairo_image_surface_get_stride(copy);
    // The background in ARGB32 layout with full alpha: 192 is 0xC0, so the key is 0xFFC0C0C0.
    const uint32_t key = 0xFF000000u | (GetRValue(kPictureBackground) << 16) | (GetGValue(kPictureBackground) << 8)
        | GetBValue(kPictureBackground);
    for (int y = 0; y < height; ++y) {
        const uint32_t* fromRow = reinterpret_cast<const uint32_t*>(from + y * fromStride);
        uint32_t* toRow = reinterpret_cast<uint32_t*>(to + y * toStride);
        for (int x = 0; x < width; ++x) {
            // The top byte is forced to opaque, since a format without alpha leaves it undefined;
            // the comparison then rests on colour alone.
            const uint32_t pixel = fromRow[x] | 0xFF000000u;
            toRow[x] = pixel == key ? 0 : pixel;
        }
    }
    cairo_surface_mark_dirty(copy);
    return copy;
}

CFrameWnd* CommandFrameOf(CToolBar& bar)
{
    CFrameWnd* frame = bar.GetDockingFrame() ? bar.GetDockingFrame() : bar.GetParentFrame();
    return frame ? frame->GetTopLevelFrame() : nullptr;
}
}

// Defined here, where wxTimer is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
WxToolBarPart::WxToolBarPart() = default;

WxToolBarPart::~WxToolBarPart()
{
    if (m_pictures)
        cairo_surface_destroy(m_pictures);
}

// Keeps the converted strip until the bar's bitmap ID changes. The part owns the surface, so
// callers must not destroy it; a failed load gives null and is tried again at the next call.
cairo_surface_t* WxToolBarPart::Pictures(const CToolBar& bar)
{
    if (m_pictures && m_nPicturesId == bar.GetBitmapID())
        return m_pictures;
    if (m_pictures)
        cairo_surface_destroy(m_pictures);
    m_pictures = nullptr;
    m_nPicturesId = bar.GetBitmapID();
    CBitmap bitmap;
    if (m_nPicturesId && bitmap.LoadBitmap(m_nPicturesId) && bitmap.GetSurface())
        m_pictures = TransparentCopy(bitmap.GetSurface());
    return m_pictures;
}

void WxToolBarPart::DrawButton(cairo_t* cr, const CToolBar& bar, int index)
{
    CRect rect;
    bar.GetItemRect(index, &rect);
    const UINT style = bar.GetButtonStyle(index);
    if (style & TBBS_SEPARATOR) {
        const int x = rect.CenterPoint().x;
        FillCairoRect(cr, CRect(x - 1, rect.top + 2, x, rect.bottom - 2), GetSysColor(COLOR_BTNSHADOW));
        FillCairoRect(cr, CRect(x, rect.top + 2, x + 1, rect.bottom - 2), GetSysColor(COLOR_BTNHIGHLIGHT));
        return;
    }
    const BOOL enabled = !(style & TBBS_DISABLED);
    // A pressed button rises while the pointer is off it and sinks again on its return, as the hot
    // item follows the pointer.
    const BOOL sunken = (style & TBBS_CHECKED) || (index == m_nPressed && index == bar.GetHotItem());
    if (sunken) {
        if (style & TBBS_CHECKED)
            FillCairoRect(cr, rect, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawCairoEdge(cr, rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    } else if (index == bar.GetHotItem() && enabled) {
        DrawCairoEdge(cr, rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    }
    cairo_surface_t* pictures = Pictures(bar);
    int image = 0;
    UINT id = 0, buttonStyle = 0;
    bar.GetButtonInfo(index, id, buttonStyle, image);
    if (!pictures || image < 0)
        return;
    const CSize imageSize = bar.GetImageSize();
    const int offset = sunken ? 1 : 0;
    const int x = rect.left + (rect.Width() - imageSize.cx) / 2 + offset;
    const int y = rect.top + (rect.Height() - imageSize.cy) / 2 + offset;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, imageSize.cx, imageSize.cy);
    cairo_clip(cr);
    // The strip is shifted left so that the wanted picture lands at x: with 16-pixel pictures,
    // image 3 and x = 10, its origin is -38 and its columns 48 to 63 fall on 10 to 25. The clip
    // hides the neighbours.
    cairo_set_source_surface(cr, pictures, x - image * imageSize.cx, y);
    cairo_paint_with_alpha(cr, enabled ? 1.0 : kDisabledAlpha);
    cairo_restore(cr);
}

void WxToolBarPart::Paint(cairo_t* cr, HWND hWnd, const CRect& window, const CRect&)
{
    FillCairoRect(cr, window, GetSysColor(COLOR_BTNFACE));
    FillCairoRect(cr, CRect(window.left, window.top, window.right, window.top + 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    const CToolBar* bar = dynamic_cast<const CToolBar*>(CWnd::FromHandle(hWnd));
    if (!bar)
        return;
    for (int i = 0; i < bar->GetCount(); ++i)
        DrawButton(cr, *bar, i);
}

void WxToolBarPart::WatchPointer(WxCanvas& canvas, HWND hWnd)
{
    m_pPointerWatch = std::make_unique<wxTimer>();
    m_pPointerWatch->Bind(wxEVT_TIMER, [this, &canvas, hWnd](wxTimerEvent&) {
        if (canvas.GetScreenRect().Contains(wxGetMousePosition()) || !IsWindow(hWnd)
            || canvas.GetLayerWindow() != hWnd)
            return;
        m_pPointerWatch->Stop();
        // Index -1 starts no new watch in SetHot, so the timer is not replaced, and thereby
        // destroyed, inside its own handler.
        if (CToolBar* bar = dynamic_cast<CToolBar*>(CWnd::FromHandle(hWnd)))
            SetHot(canvas, *bar, -1);
    });
    m_pPointerWatch->Start(kPointerWatchMs);
}

// The layer shows the hot button's prompt and tip; the bar repaints it.
void WxToolBarPart::SetHot(WxCanvas& canvas, CToolBar& bar, int index)
{
    if (index == bar.GetHotItem())
        return;
    if (index >= 0 && !(m_pPointerWatch && m_pPointerWatch->IsRunning()))
        WatchPointer(canvas, bar.m_hWnd);
    bar.SetHotItem(index);
    canvas.RequestPaint(FALSE);
}

BOOL WxToolBarPart::OnMouse(WxCanvas& canvas, HWND hWnd, const wxMouseEvent& event)
{
    CToolBar* bar = dynamic_cast<CToolBar*>(CWnd::FromHandle(hWnd));
    if (!bar)
        return TRUE;
    const int hit = event.Leaving() ? -1 : bar->HitTest(CPoint(event.GetX(), event.GetY()));
    SetHot(canvas, *bar, hit);
    // The second press of a quick pair arrives as a double click, so it must count as a press too.
    if ((event.LeftDown() || event.LeftDClick()) && hit >= 0 && !(bar->GetButtonStyle(hit) & TBBS_DISABLED)) {
        m_nPressed = hit;
        canvas.CaptureLayerMouse();
        canvas.RequestPaint(FALSE);
    } else if (event.LeftUp() && m_nPressed >= 0) {
        const int pressed = m_nPressed;
        // Cleared before the command runs, so that events handled during it find no button
        // pressed; a release elsewhere clears it without a command.
        m_nPressed = -1;
        canvas.RequestPaint(FALSE);
        CFrameWnd* frame = CommandFrameOf(*bar);
        if (pressed == hit && frame)
            frame->ExecuteCommand(bar->GetItemID(pressed));
    }
    return TRUE;
}

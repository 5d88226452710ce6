/*
 * Draws the frame, caption and two caption buttons of a child frame window and handles the mouse
 * on them. Paint and OnMouse derive their rectangles from the same window size and insets through
 * CaptionRect and ButtonRect, so a change to the layout reaches both. A left press records what
 * was hit, the mouse position and the window's rectangle; dragging and the release then work from
 * that record. Commands go to the frame as WM_SYSCOMMAND messages, and a drag moves it directly.
 */
#include "backend/wx/WxChildFramePart.h"
#include "backend/wx/WxCanvas.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"
#include "gdi/SysColors.h"
#include "ui/docview/CMDIChildWnd.h"
#include "ui/docview/CMDIFrameWnd.h"

#include <wx/event.h>
#include <wx/utils.h>

#include <cairo.h>

namespace {
// Gap between a button and the caption's edge, and between the two buttons.
const int kButtonMargin = 2;

BOOL IsActiveChild(HWND hWnd)
{
    // A window that is no CMDIChildWnd, or has no MDI frame, counts as inactive.
    CMDIChildWnd* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(hWnd));
    CMDIFrameWnd* frame = child ? child->GetMDIFrame() : nullptr;
    return frame && frame->MDIGetActive() == child;
}

// The width and height are those of the whole window, as the context covers all of it; rect alone
// places the text.
void DrawCaptionText(cairo_t* cr, const CRect& rect, const CString& text, COLORREF color, int width, int height)
{
    CDC dc;
    dc.Attach(cr, width, height);
    CFont font;
    font.CreateFont(-11, 0, 0, 0, 700, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "MS Sans Serif");
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    CRect place = rect;
    dc.DrawText(text, &place, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_WINDOWTEXT);
    // The old font goes back before the local one is destroyed, and Detach gives up the context,
    // which the caller still needs for the buttons.
    dc.SelectObject(old);
    dc.Detach();
}
}

CRect WxChildFramePart::CaptionRect(const CRect& window, const CRect& insets)
{
    // The left inset serves as the frame's thickness on the top and right too; what remains of the
    // top inset is the caption. Insets of 4 left and 22 top in a window 200 wide give
    // (4,4)-(196,22).
    const int frame = insets.left;
    return CRect(window.left + frame, window.top + frame, window.right - frame, window.top + insets.top);
}

// Buttons are squares sized by the caption's height and counted from the right, 0 being the close
// button. For a caption of (4,4)-(196,22) the size is 18 - 4 = 14: button 0 spans x 180 to 194,
// and button 1, moved left by 14 + 2, spans 164 to 178.
CRect WxChildFramePart::ButtonRect(const CRect& caption, int indexFromRight)
{
    const int size = caption.Height() - 2 * kButtonMargin;
    const int right = caption.right - kButtonMargin - indexFromRight * (size + kButtonMargin);
    return CRect(right - size, caption.top + kButtonMargin, right, caption.top + kButtonMargin + size);
}

WxChildFramePart::Hit WxChildFramePart::HitTest(const CRect& window, const CRect& insets, const CPoint& point)
{
    const CRect caption = CaptionRect(window, insets);
    // The buttons lie inside the caption, so they are tested first; otherwise a click on them
    // would count as a caption hit.
    if (ButtonRect(caption, 0).PtInRect(point))
        return Hit::Close;
    if (ButtonRect(caption, 1).PtInRect(point))
        return Hit::Maximize;
    return caption.PtInRect(point) ? Hit::Caption : Hit::None;
}

void WxChildFramePart::DrawCaptionButton(cairo_t* cr, const CRect& rect, Hit which, BOOL maximized)
{
    FillCairoRect(cr, rect, GetSysColor(COLOR_BTNFACE));
    DrawCairoEdge(cr, rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    // Each branch below only builds a path; the single stroke at the end draws it in this colour
    // and width.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.5);
    const double left = rect.left + 4, top = rect.top + 4, right = rect.right - 4, bottom = rect.bottom - 4;
    if (which == Hit::Close) {
        cairo_move_to(cr, left, top);
        cairo_line_to(cr, right, bottom);
        cairo_move_to(cr, right, top);
        cairo_line_to(cr, left, bottom);
    } else if (maximized) {
        // The restore sign: a full box at the lower left, and the part of a second box that shows
        // from behind it.
        cairo_rectangle(cr, left, top + 3, right - left - 3, bottom - top - 3);
        cairo_move_to(cr, left + 3, top + 2);
        cairo_line_to(cr, left + 3, top);
        cairo_line_to(cr, right, top);
        cairo_line_to(cr, right, bottom - 3);
        cairo_line_to(cr, right - 2, bottom - 3);
    } else {
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        // A second line just under the top edge thickens it into a small title bar.
        cairo_move_to(cr, left, top + 1.5);
        cairo_line_to(cr, right, top + 1.5);
    }
    cairo_stroke(cr);
}

// Replaces the base class's frame entirely: here the two raised rings are drawn whatever the style
// bits say.
void WxChildFramePart::Paint(cairo_t* cr, HWND hWnd, const CRect& window, const CRect& insets)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    FillCairoRect(cr, CRect(window.left, window.top, window.right, window.top + insets.top), face);
    FillCairoRect(cr, CRect(window.left, window.bottom - insets.bottom, window.right, window.bottom), face);
    FillCairoRect(cr, CRect(window.left, window.top, window.left + insets.left, window.bottom), face);
    FillCairoRect(cr, CRect(window.right - insets.right, window.top, window.right, window.bottom), face);
    DrawCairoEdge(cr, window, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    CRect inner = window;
    inner.DeflateRect(1, 1);
    DrawCairoEdge(cr, inner, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));

    const BOOL active = IsActiveChild(hWnd);
    CRect caption = CaptionRect(window, insets);
    // Leaves one row of the face colour between the caption and the client area.
    caption.bottom -= 1;
    FillCairoRect(cr, caption, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    CRect text = caption;
    text.left += 4;
    // The text ends two pixels before the leftmost button, so a long title does not run under it.
    text.right = ButtonRect(caption, 1).left - 2;
    DrawCaptionText(cr, text, hWnd->text, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT),
                    window.Width(), window.Height());
    DrawCaptionButton(cr, ButtonRect(caption, 0), Hit::Close, FALSE);
    DrawCaptionButton(cr, ButtonRect(caption, 1), Hit::Maximize, hWnd->maximized);
}

// Returns TRUE on every path, so WxCanvas passes no mouse event of a child frame on to the layer
// window.
BOOL WxChildFramePart::OnMouse(WxCanvas& canvas, HWND hWnd, const wxMouseEvent& event)
{
    const wxSize size = canvas.GetClientSize();
    const CRect window(0, 0, size.x, size.y);
    const CPoint point(event.GetX(), event.GetY());
    const Hit hit = HitTest(window, canvas.GetInsets(), point);
    CWnd* frame = CWnd::FromHandle(hWnd);
    // Screen coordinates, because the window moves with the drag: a position relative to it would
    // shift under the pointer.
    const wxPoint mouse = wxGetMousePosition();
    // The release after a double click finds m_pressed still at None from the first click's
    // release, so it triggers nothing more.
    if (event.LeftDClick() && hit == Hit::Caption) {
        frame->SendMessage(WM_SYSCOMMAND, hWnd->maximized ? SC_RESTORE : SC_MAXIMIZE);
        return TRUE;
    }
    if (event.LeftDown()) {
        m_pressed = hit;
        m_dragStartMouse = CPoint(mouse.x, mouse.y);
        m_dragStartRect = hWnd->rect;
        // Capture keeps the drag and the release coming when the pointer leaves the window. It is
        // not marked as the layer's, so WxCanvas drops it on button up.
        if (hit != Hit::None)
            canvas.CaptureLayerMouse();
        return TRUE;
    }
    if (event.Dragging() && m_pressed == Hit::Caption && !hWnd->maximized) {
        // Measured from the start of the drag, not from the last event, so rounding or skipped
        // events do not add up. If the mouse went from x 300 to 320 and the window began at 50, it
        // goes to 70.
        const CSize moved(mouse.x - m_dragStartMouse.x, mouse.y - m_dragStartMouse.y);
        frame->MoveWindow(m_dragStartRect.left + moved.cx, m_dragStartRect.top + moved.cy,
                          m_dragStartRect.Width(), m_dragStartRect.Height(), TRUE);
        return TRUE;
    }
    if (event.LeftUp()) {
        const Hit pressed = m_pressed;
        // Reset before a message is sent, since closing can end the window; nothing after the send
        // touches the part's fields.
        m_pressed = Hit::None;
        // A button acts only if press and release both fall on it, so sliding off before letting
        // go cancels the click.
        if (pressed == Hit::Close && hit == Hit::Close)
            frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
        else if (pressed == Hit::Maximize && hit == Hit::Maximize)
            frame->SendMessage(WM_SYSCOMMAND, hWnd->maximized ? SC_RESTORE : SC_MAXIMIZE);
        return TRUE;
    }
    return TRUE;
}

/*
 * Draws a spin control as two arrow halves and turns mouse presses into steps of its position. A
 * press records the arrow and the window, steps once and starts a timer, whose handler steps the
 * same window again until the release clears the arrow. Each step changes the control and then
 * tells its parent through a scroll message. Painting reads the same pressed arrow to show that
 * half sunken.
 */
#include "backend/wx/WxSpinPart.h"
#include "backend/wx/WxCanvas.h"
#include "gdi/SysColors.h"
#include "ui/controls/CSpinButtonCtrl.h"

#include <wx/event.h>
#include <wx/timer.h>

#include <cairo.h>

#include <algorithm>

namespace {
const DWORD kHorizontalSpin = 0x40;  // UDS_HORZ
// Longer than the repeat interval, so that a short click gives a single step.
const int kFirstRepeatMs = 400;
const int kRepeatMs = 80;
}

WxSpinPart::WxSpinPart() : m_pRepeat(std::make_unique<wxTimer>())
{
    m_pRepeat->Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        // The window can be gone while the button is still held, so it is checked at every tick
        // before it is used.
        if (m_pressed == Arrow::None || !IsWindow(m_hPressed)) {
            m_pRepeat->Stop();
            return;
        }
        // A one-shot timer no longer runs when it fires, so the first tick starts the steady
        // repeat and later ticks leave it alone. A held press steps at about 0, 400, 480 and 560
        // ms.
        if (!m_pRepeat->IsRunning())
            m_pRepeat->Start(kRepeatMs);
        Step(m_hPressed, m_pressed);
    });
}

// Defined here because the header only declares wxTimer, and the unique_ptr needs the full type to
// delete it.
WxSpinPart::~WxSpinPart() = default;

BOOL WxSpinPart::IsHorizontal(HWND hWnd)
{
    return (hWnd->style & kHorizontalSpin) != 0;
}

// Up gets the top half, or the right half of a horizontal control. With a height of 21 the middle
// is 10: Up covers 0 to 10 and Down 10 to 21, so the odd pixel goes to Down.
CRect WxSpinPart::ArrowRect(HWND hWnd, const CRect& window, Arrow arrow)
{
    CRect rect = window;
    if (IsHorizontal(hWnd)) {
        const int middle = window.left + window.Width() / 2;
        (arrow == Arrow::Down ? rect.right : rect.left) = middle;
    } else {
        const int middle = window.top + window.Height() / 2;
        (arrow == Arrow::Up ? rect.bottom : rect.top) = middle;
    }
    return rect;
}

void WxSpinPart::DrawArrow(cairo_t* cr, const CRect& rect, Arrow arrow, BOOL horizontal, BOOL pressed)
{
    FillCairoRect(cr, rect, GetSysColor(COLOR_BTNFACE));
    // Swapping the light and dark edges makes the pressed half look sunken.
    if (pressed)
        DrawCairoEdge(cr, rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    else
        DrawCairoEdge(cr, rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    const double cx = rect.left + rect.Width() / 2.0;
    const double cy = rect.top + rect.Height() / 2.0;
    // A quarter of the shorter side, but at least 2 so the arrow stays visible in a tiny control.
    const double size = std::max(2.0, std::min(rect.Width(), rect.Height()) / 4.0);
    const double sign = arrow == Arrow::Up ? -1.0 : 1.0;
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    cairo_set_source_rgb(cr, GetRValue(text) / 255.0, GetGValue(text) / 255.0, GetBValue(text) / 255.0);
    if (horizontal) {
        cairo_move_to(cr, cx + sign * size, cy);
        cairo_line_to(cr, cx - sign * size, cy - size);
        cairo_line_to(cr, cx - sign * size, cy + size);
    } else {
        cairo_move_to(cr, cx, cy + sign * size);
        cairo_line_to(cr, cx - size, cy - sign * size);
        cairo_line_to(cr, cx + size, cy - sign * size);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

void WxSpinPart::Paint(cairo_t* cr, HWND hWnd, const CRect& window, const CRect&)
{
    for (const Arrow arrow : {Arrow::Up, Arrow::Down})
        DrawArrow(cr, ArrowRect(hWnd, window, arrow), arrow, IsHorizontal(hWnd), m_pressed == arrow);
}

// Up moves towards the upper end of the range, whichever way it lies.
void WxSpinPart::Step(HWND hWnd, Arrow arrow)
{
    CSpinButtonCtrl* spin = dynamic_cast<CSpinButtonCtrl*>(CWnd::FromHandle(hWnd));
    if (!spin || !spin->IsWindowEnabled())
        return;
    int lower = 0, upper = 0;
    spin->GetRange32(lower, upper);
    // With a range from 100 down to 0 this is -1, so Up takes 5 to 4.
    const int towardsUpper = upper >= lower ? 1 : -1;
    spin->SetPos(spin->GetPos() + (arrow == Arrow::Up ? towardsUpper : -towardsUpper));
    // The position is read back from the control, so the parent hears what it holds rather than
    // what was asked for.
    if (IsWindow(hWnd) && hWnd->parent)
        CWnd::FromHandle(hWnd->parent)->SendMessage(IsHorizontal(hWnd) ? WM_HSCROLL : WM_VSCROLL,
                                                    MAKEWPARAM(SB_THUMBPOSITION, spin->GetPos()),
                                                    reinterpret_cast<LPARAM>(hWnd));
}

BOOL WxSpinPart::OnMouse(WxCanvas& canvas, HWND hWnd, const wxMouseEvent& event)
{
    // The second press of a quick pair arrives as a double click; without it, fast clicking would
    // lose steps.
    if (event.LeftDown() || event.LeftDClick()) {
        const wxSize size = canvas.GetClientSize();
        const CRect window(0, 0, size.x, size.y);
        m_pressed = ArrowRect(hWnd, window, Arrow::Up).PtInRect(CPoint(event.GetX(), event.GetY())) ? Arrow::Up
                                                                                                  : Arrow::Down;
        m_hPressed = hWnd;
        canvas.CaptureLayerMouse();
        canvas.RequestPaint(FALSE);
        Step(hWnd, m_pressed);
        m_pRepeat->StartOnce(kFirstRepeatMs);
    } else if (event.LeftUp()) {
        // Clearing the arrow also makes a tick that still arrives stop without stepping.
        m_pressed = Arrow::None;
        m_pRepeat->Stop();
        canvas.RequestPaint(FALSE);
    }
    return TRUE;
}

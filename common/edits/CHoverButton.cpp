/*
 * Draws a push button from state that its message handlers keep up to date. The button type is
 * read from the style before the window is made owner-drawn. Mouse, focus, activation and enable
 * messages set or clear the hover flag and invalidate the window; clicks, reflected by the parent,
 * toggle the checked flag or run the popup menu. DrawItem then works out the pressed and focused
 * flags afresh and paints background, frame, caption and focus rectangle in that order.
 */
#include "edits/CHoverButton.h"

#include "gdi/CBrush.h"
#include "gdi/CPen.h"
#include "gdi/SysColors.h"
#include "ui/CMenu.h"

IMPLEMENT_DYNAMIC(CHoverButton, CButton)

BEGIN_MESSAGE_MAP(CHoverButton, CButton)
    ON_WM_CREATE()
    ON_WM_GETDLGCODE()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_MESSAGE(WM_ENABLE, OnEnable)
    ON_WM_KILLFOCUS()
    ON_WM_ACTIVATE()
    ON_MESSAGE(WM_CANCELMODE, OnCancelMode)
    ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
END_MESSAGE_MAP()

namespace {
const UINT kButtonTypeBits = 31;
const UINT kCheckBoxBit = 2;
const int kFocusInset = 3;

void DrawPolyline(CDC* pDC, COLORREF color, std::initializer_list<POINT> points)
{
    CPen pen(PS_SOLID, 1, color);
    CPen* oldPen = pDC->SelectObject(&pen);
    pDC->Polyline(points.begin(), int(points.size()));
    pDC->SelectObject(oldPen);
}
}  // namespace

CHoverButton::CHoverButton()
{
    ResetColors(FALSE);
}

CHoverButton::~CHoverButton()
{
    // The button owns the menu in m_hMenu, so whoever sets it must not destroy it too;
    // m_hMenuOwner only receives the menu's commands.
    if (m_hMenu)
        CMenu::FromHandle(m_hMenu)->DestroyMenu();
    if (m_ToolTip.m_hWnd)
        m_ToolTip.DestroyWindow();
}

DWORD CHoverButton::SetHoverTracking(BOOL bOn, BOOL bRepaint)
{
    m_bHoverTracking = bOn;
    if (bRepaint)
        Invalidate();
    return 0;
}

DWORD CHoverButton::ResetColors(BOOL bRepaint)
{
    // Steps over pairs: an even index is a background and the odd one after it its text, so new
    // colours have to be added as such a pair.
    for (int i = 0; i < kColorCount; i += 2) {
        m_crColors[i] = GetSysColor(COLOR_BTNFACE);
        m_crColors[i + 1] = GetSysColor(COLOR_BTNTEXT);
    }
    if (bRepaint)
        Invalidate();
    return 0;
}

// --- set-up -----------------------------------------------------------------------

void CHoverButton::PreSubclassWindow()
{
    TakeButtonType();
    CButton::PreSubclassWindow();
}

int CHoverButton::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CButton::OnCreate(lpCreateStruct) == -1)
        return -1;
    TakeButtonType();
    return 0;
}

void CHoverButton::TakeButtonType()
{
    m_nTypeStyle = GetStyle() & kButtonTypeBits;
    if (m_nTypeStyle & kCheckBoxBit)
        m_bCheckBox = TRUE;
    if (m_nTypeStyle == BS_DEFPUSHBUTTON) {
        m_bDefault = TRUE;
        m_nTypeStyle = BS_PUSHBUTTON;
    }
    // BS_OWNERDRAW is itself a value within the type bits, so setting it wipes the requested type;
    // the members above have to be filled first.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

LRESULT CHoverButton::OnSetStyle(WPARAM wParam, LPARAM)
{
    // Dialogs send BM_SETSTYLE to move the default-button mark. Only that mark is taken over;
    // passing the message on would replace BS_OWNERDRAW and end the painting through DrawItem.
    // Other types leave m_bDefault as it was.
    const UINT type = UINT(wParam) & BS_TYPEMASK;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)
        m_bDefault = type == BS_DEFPUSHBUTTON;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    Invalidate();
    return 0;
}

UINT CHoverButton::OnGetDlgCode()
{
    return CButton::OnGetDlgCode() | (m_bDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

// --- tool tip ------------------------------------------------------------------------

BOOL CHoverButton::PreTranslateMessage(MSG* pMsg)
{
    InitToolTip();
    m_ToolTip.RelayEvent(pMsg);
    return CButton::PreTranslateMessage(pMsg);
}

void CHoverButton::InitToolTip()
{
    if (m_ToolTip.m_hWnd)
        return;
    m_ToolTip.Create(this);
    // The tip starts inactive and shows nothing until code that uses the button activates
    // m_ToolTip.
    m_ToolTip.Activate(FALSE);
}

// --- mouse tracking --------------------------------------------------------------------

// The backend reports every leaving of the pointer as WM_MOUSELEAVE, so no
// leave notification has to be asked for. The application counts as active
// while one of its windows has the keyboard focus.
void CHoverButton::OnMouseMove(UINT nFlags, CPoint point)
{
    CButton::OnMouseMove(nFlags, point);
    // With the left button down, a move counts only if the pointer was already over the button: a
    // drag begun elsewhere does not light it up, while a press begun on it can still lose the
    // highlight by moving off.
    if (!m_bHoverTracking || ((nFlags & MK_LBUTTON) && !m_bMouseOver))
        return;
    CRect client;
    GetClientRect(&client);
    const BOOL underCursor = client.PtInRect(point);
    if (underCursor && (m_bAlwaysTrack || GetFocus() != nullptr)) {
        if (!m_bMouseOver) {
            m_bMouseOver = TRUE;
            Invalidate();
        }
    } else {
        CancelHover();
    }
}

void CHoverButton::CancelHover()
{
    // Leaving, losing the focus and disabling may follow one another; with this test the first one
    // repaints and the rest do nothing.
    if (m_bHoverTracking && m_bMouseOver) {
        m_bMouseOver = FALSE;
        Invalidate();
    }
}

LRESULT CHoverButton::OnMouseLeave(WPARAM, LPARAM)
{
    CancelHover();
    return 0;
}

void CHoverButton::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    CancelHover();
}

void CHoverButton::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CButton::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE)
        CancelHover();
}

LRESULT CHoverButton::OnCancelMode(WPARAM, LPARAM)
{
    Default();
    CancelHover();
    return 0;
}

LRESULT CHoverButton::OnEnable(WPARAM wParam, LPARAM)
{
    Default();
    if (!wParam) {
        // A disabled window takes no keyboard input, so the focus must not stay here.
        if (GetFocus() == this)
            FocusNextControl();
        CancelHover();
    }
    return 0;
}

// The next control of the parent's tab order that can take the focus, or
// the parent when there is none.
void CHoverButton::FocusNextControl()
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    const std::vector<CWnd*> siblings = parent->GetChildren();
    size_t self = 0;
    while (self < siblings.size() && siblings[self] != this)
        ++self;
    // Starts behind this button and wraps round without coming back to it: from index 2 of 4
    // children the order tried is 3, 0, 1.
    for (size_t step = 1; step < siblings.size(); ++step) {
        CWnd* candidate = siblings[(self + step) % siblings.size()];
        if ((candidate->GetStyle() & WS_TABSTOP) && candidate->IsWindowEnabled() && candidate->IsWindowVisible()) {
            candidate->SetFocus();
            return;
        }
    }
    parent->SetFocus();
}

// A press of a button is BM_CLICK in this layer, so the second click of a
// double click presses the button again.
LRESULT CHoverButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDBLCLK)
        return CButton::DefWindowProc(BM_CLICK, 0, 0);
    // The tip window belongs to the button's window, not to the object,
    // which may outlive it and make a new window: the tip goes with it.
    if (message == WM_DESTROY && m_ToolTip.m_hWnd)
        m_ToolTip.DestroyWindow();
    return CButton::DefWindowProc(message, wParam, lParam);
}

// --- clicks ----------------------------------------------------------------------------

BOOL CHoverButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(DWORD(wParam)) == BN_CLICKED) {
        OnClicked();
        return FALSE;
    }
    if (message == WM_CTLCOLORBTN) {
        // The hollow brush keeps a background from being filled in behind the button, which would
        // show when m_bTransparent is set.
        if (pResult)
            *pResult = reinterpret_cast<LRESULT>(CGdiObject::GetStockObject(NULL_BRUSH));
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}

void CHoverButton::OnClicked()
{
    if (m_bCheckBox) {
        m_bChecked = !m_bChecked;
        Invalidate();
    } else if (m_hMenu) {
        ShowMenu();
    }
}

// The menu's first popup opens at the button's lower left corner.
void CHoverButton::ShowMenu()
{
    CMenu* popup = CMenu::FromHandle(m_hMenu)->GetSubMenu(0);
    if (!popup)
        return;
    CRect rect;
    GetWindowRect(&rect);
    m_bMenuShown = TRUE;
    Invalidate();
    // TrackPopupMenu returns only when the menu has closed, so the pressed look is painted before
    // it opens instead of waiting for the next paint message.
    UpdateWindow();
    popup->TrackPopupMenu(TPM_LEFTBUTTON, rect.left, rect.bottom, CWnd::FromHandle(m_hMenuOwner));
    m_bMenuShown = FALSE;
    Invalidate();
    UpdateWindow();
}

// --- drawing ---------------------------------------------------------------------------

void CHoverButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = lpDrawItemStruct->pDC;
    CRect rect(lpDrawItemStruct->rcItem);
    // Both flags are set anew at each paint and read by the drawing methods, so they must be set
    // before those are called.
    m_bPressed = (lpDrawItemStruct->itemState & ODS_SELECTED) || (m_hMenu && m_bMenuShown);
    m_bFocused = (lpDrawItemStruct->itemState & ODS_FOCUS) != 0;
    pDC->SetBkMode(TRANSPARENT);
    if (!m_bTransparent || m_bLatched)
        DrawBackground(pDC, &rect);
    DrawFrame(pDC, rect, m_bPressed || m_bLatched);
    DrawCaption(pDC, rect);
    // Hover tracking is on by default, so the focus rectangle appears only if tracking is switched
    // off or m_bFocusWhenHover is set.
    if (m_bFocused && (!m_bHoverTracking || m_bFocusWhenHover)) {
        CRect focus = rect;
        focus.DeflateRect(kFocusInset, kFocusInset);
        pDC->SetTextColor(GetSysColor(COLOR_BTNTEXT));
        pDC->DrawFocusRect(&focus);
    }
}

DWORD CHoverButton::DrawBackground(CDC* pDC, RECT* pRect)
{
    COLORREF color = m_crColors[kColorNormalBack];
    // Hover and press outrank the focus: a focused button under the mouse takes the hover colour.
    if (m_bMouseOver || m_bPressed)
        color = m_crColors[kColorHoverBack];
    else if (m_bFocused)
        color = m_crColors[kColorFocusBack];
    // Latched buttons are tinted: the colour value raised by 3 (its red part).
    if (m_bLatched)
        color += 3;
    CBrush brush(color);
    pDC->FillRect(pRect, &brush);
    return 0;
}

// Two pixels wide: light top left and dark bottom right when raised, the
// other way round (inside a shadow outline) when sunken.
void CHoverButton::DrawFrame(CDC* pDC, const CRect& rect, BOOL bSunken)
{
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    COLORREF outerLight = GetSysColor(COLOR_BTNHIGHLIGHT), innerLight = GetSysColor(COLOR_3DLIGHT);
    COLORREF outerDark = GetSysColor(COLOR_3DDKSHADOW), innerDark = GetSysColor(COLOR_BTNSHADOW);
    if (bSunken) {
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        pDC->Draw3dRect(&rect, shadow, shadow);
        std::swap(outerLight, outerDark);
        std::swap(innerLight, innerDark);
    }
    // The order matters at shared corners: the dark lines come last and win there. In a 75 by 23
    // button at 0,0 both outer lines start at (0, 22), which ends up in the outerDark colour.
    DrawPolyline(pDC, outerLight, {{l, b - 1}, {l, t}, {r, t}});
    DrawPolyline(pDC, innerLight, {{l + 1, b - 1}, {l + 1, t + 1}, {r, t + 1}});
    DrawPolyline(pDC, outerDark, {{l, b - 1}, {r - 1, b - 1}, {r - 1, t - 1}});
    DrawPolyline(pDC, innerDark, {{l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t}});
}

void CHoverButton::DrawCaption(CDC* pDC, const CRect& rect)
{
    const CString caption = GetWindowText();
    if (caption.IsEmpty())
        return;
    CRect area = rect;
    if (m_bPressed && !m_bCheckBox)
        area.OffsetRect(1, 1);
    CFont* font = GetFont();
    CFont* oldFont = font ? pDC->SelectObject(font) : nullptr;
    CRect text = area;
    // DrawText centres vertically only for single lines, so the wrapped text is measured first and
    // its rectangle moved: 40 wide in an area of 100 shifts by 30.
    pDC->DrawText(caption, &text, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    text.OffsetRect((area.Width() - text.Width()) / 2, (area.Height() - text.Height()) / 2);
    const BOOL hot = m_bMouseOver || m_bPressed;
    pDC->SetTextColor(m_crColors[hot ? kColorHoverText : kColorNormalText]);
    pDC->DrawText(caption, &text, DT_WORDBREAK | DT_CENTER);
    if (oldFont)
        pDC->SelectObject(oldFont);
}

DWORD CHoverButton::DrawBorder(CDC* pDC, RECT* pRect)
{
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    // The first colour goes to the top and left edges, so swapping the two makes the outline look
    // sunken.
    if (m_bPressed)
        pDC->Draw3dRect(pRect, shadow, highlight);
    else
        pDC->Draw3dRect(pRect, highlight, shadow);
    return 0;
}

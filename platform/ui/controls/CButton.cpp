/*
 * Turns messages into button behaviour, with check, pushed and pressing kept in the window state
 * behind m_hWnd. SetCheck and SetState send messages, so check and pushed change in DefWindowProc.
 * For an owner-drawn button the mouse runs Press, FollowPointer and Release, which ends in Click
 * when the button still shows pushed; for other styles mouse messages go on to CWnd. Click updates
 * the check before it tells the parent.
 */
#include "ui/controls/CButton.h"
#include "ui/CPaintDC.h"
#include "ui/detail/DialogGroup.h"
#include "ui/detail/UiBackend.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const
{
    return m_hWnd ? m_hWnd->check : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
    SendMessage(BM_SETCHECK, WPARAM(nCheck));
}

UINT CButton::GetButtonStyle() const
{
    return GetStyle() & BS_TYPEMASK;
}

void CButton::SetButtonStyle(UINT nStyle, BOOL)
{
    ModifyStyle(BS_TYPEMASK, nStyle & BS_TYPEMASK);
}

UINT CButton::GetState() const
{
    return UINT(const_cast<CButton*>(this)->SendMessage(BM_GETSTATE));
}

void CButton::SetState(BOOL bHighlight)
{
    SendMessage(BM_SETSTATE, WPARAM(bHighlight));
}

// Draws nothing by itself; a derived class overrides it to give an owner-drawn button its look.
void CButton::DrawItem(LPDRAWITEMSTRUCT)
{
}

void CButton::PaintOwnerDrawn()
{
    CPaintDC dc(this);
    // The braces zero itemID and itemData, which are not filled in below.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = UINT(GetDlgCtrlID());
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (m_hWnd->pushed ? UINT(ODS_SELECTED) : 0) | (IsWindowEnabled() ? 0 : UINT(ODS_DISABLED))
        | (GetFocus() == this ? UINT(ODS_FOCUS) : 0);
    item.hwndItem = m_hWnd;
    item.hDC = dc.GetSafeHdc();
    GetClientRect(&item.rcItem);
    item.pDC = &dc;
    DrawItem(&item);
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        if (IsOwnerDraw()) {
            PaintOwnerDrawn();
            return 0;
        }
        return CWnd::DefWindowProc(message, wParam, lParam);
    case BM_GETSTATE:
        return LRESULT(m_hWnd->check) | (m_hWnd->pushed ? LRESULT(BST_PUSHED) : 0)
            | (GetFocus() == this ? LRESULT(BST_FOCUS) : 0);
    case BM_SETSTATE:
        // FollowPointer asks for this on each mouse move of a press, so only a real change
        // repaints.
        if (m_hWnd->pushed != BOOL(wParam != 0)) {
            m_hWnd->pushed = wParam != 0;
            Invalidate();
        }
        return 0;
    case BM_GETCHECK:
        return m_hWnd ? m_hWnd->check : 0;
    case BM_SETCHECK:
        // Setting the check reports WC_CONTENT but sends no BN_CLICKED; that comes from Click.
        if (m_hWnd && m_hWnd->check != int(wParam)) {
            m_hWnd->check = int(wParam);
            NotifyChanged(WC_CONTENT);
        }
        return 0;
    case BM_CLICK:
        Click();
        return 0;
    case WM_LBUTTONDOWN:
    // The second press of a quick double click arrives as this message and counts as a press too.
    case WM_LBUTTONDBLCLK:
        if (!IsOwnerDraw())
            return CWnd::DefWindowProc(message, wParam, lParam);
        Press();
        return 0;
    case WM_MOUSEMOVE:
        if (!IsOwnerDraw())
            return CWnd::DefWindowProc(message, wParam, lParam);
        FollowPointer(lParam);
        return 0;
    case WM_LBUTTONUP:
        if (!IsOwnerDraw())
            return CWnd::DefWindowProc(message, wParam, lParam);
        Release();
        return 0;
    case WM_GETDLGCODE:
        return KindCode();
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// A push button (owner-drawn ones too) says whether it is the default;
// check boxes and radio buttons say what they are.
UINT CButton::KindCode() const
{
    switch (GetButtonStyle()) {
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW: return DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON: return DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_RADIOBUTTON | DLGC_BUTTON;
    default: return DLGC_BUTTON;
    }
}

void CButton::Press()
{
    m_hWnd->pressing = TRUE;
    SetState(TRUE);
}

// While held, the button shows itself pushed only with the pointer over it.
void CButton::FollowPointer(LPARAM lParam)
{
    if (!m_hWnd->pressing)
        return;
    CRect client;
    GetClientRect(&client);
    // PtInRect leaves out the right and bottom edges: in a client 80 wide, x = 79 is over the
    // button and x = 80 is not.
    SetState(client.PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))));
}

void CButton::Release()
{
    if (!m_hWnd->pressing)
        return;
    m_hWnd->pressing = FALSE;
    // Read before SetState(FALSE) clears it.
    const BOOL overButton = m_hWnd->pushed;
    SetState(FALSE);
    // Handling the message above may have destroyed the window, so the handle is checked again.
    if (overButton && m_hWnd)
        Click();
}

void CButton::Click()
{
    if (!IsWindowEnabled())
        return;
    switch (GetButtonStyle()) {
    case BS_AUTOCHECKBOX:
        // An indeterminate box becomes checked.
        SetCheck(GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        // Cycles 0, 1, 2, 0: unchecked, checked, indeterminate.
        SetCheck((GetCheck() + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        CheckInRadioGroup();
        break;
    case BS_GROUPBOX:
        return;
    default:
        break;
    }
    // Comes last because the parent's handler may destroy this window; nothing after it touches
    // the state.
    NotifyParent(BN_CLICKED);
}

// Checks this radio button and clears the automatic radio buttons of its
// group.
void CButton::CheckInRadioGroup()
{
    for (CWnd* member : ControlsOfGroup(*this)) {
        // The group may hold controls of other kinds; the cast gives null for those.
        CButton* button = dynamic_cast<CButton*>(member);
        if (button && (button == this || button->GetButtonStyle() == BS_AUTORADIOBUTTON))
            button->SetCheck(button == this ? BST_CHECKED : BST_UNCHECKED);
    }
}

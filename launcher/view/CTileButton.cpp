/*
 * Draws a tile that seems to lie in the launcher picture: its own patch of the picture, then a
 * caption, if there is one, and an edge that follows the mouse. The mouse handlers set m_nState
 * and invalidate the tile, and DrawItem reads the state at the next paint. m_bTrackLeave is TRUE
 * while the next move counts as an entry, so moving within the tile causes no repaints.
 */
#include "view/CTileButton.h"
#include "view/LauncherPicture.h"

#include "gdi/SysColors.h"

BEGIN_MESSAGE_MAP(CTileButton, CWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

void CTileButton::LoadBackground()
{
    // Without the picture m_hBackgroundDC stays null, and DrawItem then leaves the background out.
    if (!LoadLauncherPicture(m_background))
        return;
    m_hBackgroundDC = std::make_unique<CDC>();
    m_hBackgroundDC->CreateCompatibleDC(nullptr);
    // The bitmap stays selected for later paints, so it has to be a member that lives on with the
    // DC.
    m_hBackgroundDC->SelectObject(&m_background);
}

void CTileButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = lpDrawItemStruct->pDC;
    CRect item(lpDrawItemStruct->rcItem);
    dc->SetBkMode(TRANSPARENT);
    m_bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    if (m_hBackgroundDC)
        DrawParentBackground(dc);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    switch (m_nState) {
    case Hover:
        DrawCaption(dc, item, m_crTextHover);
        dc->Draw3dRect(&item, highlight, shadow);
        break;
    case Pressed:
        // A selected tile looks sunken: the caption shifts by one pixel and the edge colours swap.
        // Without ODS_SELECTED no edge is drawn.
        if (m_bSelected) {
            CRect moved = item;
            moved.OffsetRect(1, 1);
            DrawCaption(dc, moved, m_crTextHover);
            dc->Draw3dRect(&item, shadow, highlight);
        } else {
            DrawCaption(dc, item, m_crTextHover);
        }
        break;
    default:
        DrawCaption(dc, item, m_crTextNormal);
        break;
    }
}

void CTileButton::DrawCaption(CDC* pDC, CRect rect, COLORREF color)
{
    const CString caption = GetWindowText();
    if (caption.IsEmpty())
        return;
    pDC->SetTextColor(color);
    pDC->DrawText(caption, &rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

void CTileButton::DrawParentBackground(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    // The tile's place in its parent is also its place in the picture, because the view draws that
    // from its own origin: a tile at (33, 37) copies from (33, 37).
    CRect place;
    GetWindowRect(&place);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&place);
    pDC->BitBlt(0, 0, client.Width(), client.Height(), m_hBackgroundDC.get(), place.left, place.top, SRCCOPY);
}

void CTileButton::EnterState(State state)
{
    m_nState = state;
    Invalidate(TRUE);
}

// The window layer reports every leaving of the pointer (WM_MOUSELEAVE), so
// no leave notification has to be asked for on each move.
void CTileButton::OnMouseMove(UINT nFlags, CPoint point)
{
    // Once the flag is cleared, moves with the button held leave Pressed as it is.
    if (m_bTrackLeave) {
        EnterState(Hover);
        m_bTrackLeave = FALSE;
    }
    CButton::OnMouseMove(nFlags, point);
}

void CTileButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    EnterState(Pressed);
    CButton::OnLButtonDown(nFlags, point);
}

// A release over the tile is its click.
void CTileButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    EnterState(Hover);
    CButton::OnLButtonUp(nFlags, point);
}

// The second press of a double click is an ordinary press, so a double
// click counts as two clicks.
void CTileButton::OnLButtonDblClk(UINT, CPoint)
{
    // Sent as a message so that it runs through OnLButtonDown like a first press; the position
    // passed is the tile's corner (0, 0).
    SendMessage(WM_LBUTTONDOWN, 0, 0);
}

LRESULT CTileButton::OnMouseLeave(WPARAM, LPARAM)
{
    m_nState = Normal;
    // Arms the next move to count as an entry again.
    m_bTrackLeave = TRUE;
    Invalidate(TRUE);
    return 0;
}

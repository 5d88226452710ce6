// Window objects: text, style, visibility, family and geometry.
#include "ui/CWnd.h"
#include "ui/CUiDataLock.h"
#include "ui/ScreenArea.h"
#include "ui/detail/UiBackend.h"

// Const so that read-only methods can report too; the cast is there because the backend takes a
// plain pointer. Without a backend the change is kept in the window state and nobody is told.
void CWnd::NotifyChanged(UINT changes) const
{
    if (CUiBackend* backend = AfxGetBackend())
        backend->WindowChanged(const_cast<CWnd*>(this), changes);
}

// Sends WM_COMMAND with the control id in the low word and the code in the high word: id 5 with
// code 2 gives 0x00020005. It goes to the parent alone; an owner is not told.
void CWnd::NotifyParent(UINT code)
{
    if (m_hWnd && m_hWnd->parent)
        FromHandle(m_hWnd->parent)->SendMessage(WM_COMMAND, MAKEWPARAM(int(m_hWnd->id), int(code)),
                                                reinterpret_cast<LPARAM>(m_hWnd));
}

void* CWnd::SetPicture(void* picture)
{
    if (!m_hWnd)
        return nullptr;
    void* old = m_hWnd->picture;
    m_hWnd->picture = picture;
    NotifyChanged(WC_CONTENT);
    return old;
}

void* CWnd::GetPicture() const
{
    return m_hWnd ? m_hWnd->picture : nullptr;
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    // The text goes through WM_SETTEXT instead of being stored here, so that a window which
    // handles that message sees the change.
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString ? lpszString : ""));
}

void CWnd::GetWindowText(CString& rString) const
{
    rString = m_hWnd ? m_hWnd->text : CString();
}

CString CWnd::GetWindowText() const
{
    return m_hWnd ? m_hWnd->text : CString();
}

int CWnd::GetWindowTextLength() const
{
    return m_hWnd ? m_hWnd->text.GetLength() : 0;
}

DWORD CWnd::GetStyle() const
{
    return m_hWnd ? m_hWnd->style : 0;
}

DWORD CWnd::GetExStyle() const
{
    return m_hWnd ? m_hWnd->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT)
{
    if (!m_hWnd)
        return FALSE;
    // Bits are removed before others are added, so a bit named in both ends up set: 0x5 with 0x1
    // removed and 0x3 added gives 0x7. A call that changes nothing returns FALSE and reports
    // nothing.
    const DWORD style = (m_hWnd->style & ~dwRemove) | dwAdd;
    if (style == m_hWnd->style)
        return FALSE;
    m_hWnd->style = style;
    NotifyChanged(WC_STYLE);
    return TRUE;
}

int CWnd::GetDlgCtrlID() const
{
    return m_hWnd ? int(m_hWnd->id) : 0;
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (!m_hWnd)
        return FALSE;
    const BOOL wasDisabled = (m_hWnd->style & WS_DISABLED) != 0;
    // The window is already in the wanted state. Disabling a disabled window compares TRUE with
    // TRUE and returns TRUE, with no WM_ENABLE sent. The result tells whether the window was
    // disabled before, not whether the call worked.
    if (wasDisabled == !bEnable)
        return wasDisabled;
    if (bEnable)
        m_hWnd->style &= ~WS_DISABLED;
    else
        m_hWnd->style |= WS_DISABLED;
    NotifyChanged(WC_ENABLED);
    SendMessage(WM_ENABLE, WPARAM(bEnable));
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_hWnd && !(m_hWnd->style & WS_DISABLED);
}

namespace {
BOOL ActivatesWhenShown(int nCmdShow)
{
    return nCmdShow == SW_SHOW || nCmdShow == SW_SHOWNORMAL || nCmdShow == SW_RESTORE;
}
} // namespace

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_hWnd)
        return FALSE;
    const BOOL wasVisible = (m_hWnd->style & WS_VISIBLE) != 0;
    const BOOL show = nCmdShow != SW_HIDE;
    if (show) {
        m_hWnd->style |= WS_VISIBLE;
        // Recorded for the backend before any notice goes out, so that it can tell a quiet showing
        // from one that activates.
        m_hWnd->showWithoutActivating = nCmdShow == SW_SHOWNOACTIVATE || nCmdShow == SW_SHOWNA;
    } else {
        m_hWnd->style &= ~WS_VISIBLE;
    }
    // Worked out before the maximized and minimized flags change below, because SW_RESTORE counts
    // as a size change only if one of them is still set.
    const BOOL sizeChanges = nCmdShow == SW_SHOWMAXIMIZED || nCmdShow == SW_MINIMIZE
        || nCmdShow == SW_SHOWMINIMIZED || (nCmdShow == SW_RESTORE && (IsZoomed() || IsIconic()));
    // Sent after the style bit has changed, so a handler that reads the style sees the new state.
    if (wasVisible != show)
        SendMessage(WM_SHOWWINDOW, WPARAM(show));
    if (sizeChanges) {
        m_hWnd->maximized = nCmdShow == SW_SHOWMAXIMIZED;
        m_hWnd->minimized = nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED;
        if (m_hWnd->maximized) {
            // A maximized child fills its parent's client area, which starts at 0,0 in the
            // coordinates its rectangle uses; a window without a parent takes the screen area.
            CRect area;
            if (m_hWnd->parent)
                FromHandle(m_hWnd->parent)->GetClientRect(&area);
            else
                area = GetScreenArea();
            m_hWnd->rect = area;
        }
        // Measured after the flags and rectangle are set, so that WM_SIZE carries the new client
        // size.
        CRect client;
        GetClientRect(&client);
        const UINT kind = m_hWnd->maximized ? SIZE_MAXIMIZED : m_hWnd->minimized ? SIZE_MINIMIZED : SIZE_RESTORED;
        NotifyChanged(WC_RECT | WC_VISIBLE);
        SendMessage(WM_SIZE, kind, MAKELPARAM(client.Width(), client.Height()));
    } else if (wasVisible != show) {
        NotifyChanged(WC_VISIBLE);
    } else if (show && !m_hWnd->parent && ActivatesWhenShown(nCmdShow)) {
        // Shown again while it is on the screen, a window of its own comes
        // to the front, as the desktop brings it: it may lie behind another.
        BringWindowToTop();
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    // A window counts as visible only if its own style and that of each parent above it has
    // WS_VISIBLE, so hiding a dialog hides its controls without touching their styles. Owners are
    // not looked at.
    for (HWND hWnd = m_hWnd; hWnd; hWnd = hWnd->parent) {
        if (!(hWnd->style & WS_VISIBLE))
            return FALSE;
    }
    return m_hWnd != nullptr;
}

BOOL CWnd::IsIconic() const
{
    return m_hWnd && m_hWnd->minimized;
}

BOOL CWnd::IsZoomed() const
{
    return m_hWnd && m_hWnd->maximized;
}

CFont* CWnd::GetFont() const
{
    return m_hWnd ? m_hWnd->font : nullptr;
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont), bRedraw);
}

CWnd* CWnd::GetParent() const
{
    if (!m_hWnd)
        return nullptr;
    // The parent comes first and the owner stands in for it, which lets a control or a dialog
    // report to whoever opened it. GetOwner prefers them the other way round.
    return FromHandle(m_hWnd->parent ? m_hWnd->parent : m_hWnd->owner);
}

CWnd* CWnd::GetOwner() const
{
    if (!m_hWnd)
        return nullptr;
    return FromHandle(m_hWnd->owner ? m_hWnd->owner : m_hWnd->parent);
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    if (m_hWnd)
        m_hWnd->owner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND hWnd = m_hWnd;
    // Follows parents and not owners, so an owned dialog is its own top level.
    while (hWnd && hWnd->parent)
        hWnd = hWnd->parent;
    return FromHandle(hWnd);
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    if (!pWnd || !m_hWnd)
        return FALSE;
    // Starts at the parent, so a window is not its own child, while grandchildren and deeper
    // windows do count.
    for (HWND hWnd = pWnd->m_hWnd ? pWnd->m_hWnd->parent : nullptr; hWnd; hWnd = hWnd->parent) {
        if (hWnd == m_hWnd)
            return TRUE;
    }
    return FALSE;
}

std::vector<CWnd*> CWnd::GetChildren() const
{
    std::vector<CWnd*> children;
    if (m_hWnd) {
        for (HWND child : m_hWnd->children)
            children.push_back(FromHandle(child));
    }
    return children;
}

CRect CWnd::FrameInsets() const
{
    CUiBackend* backend = AfxGetBackend();
    if (!backend || !m_hWnd)
        return CRect();
    return backend->GetFrameInsets(m_hWnd->style, m_hWnd->exStyle);
}

// Adds up positions from this window to its top-level parent, since each rectangle is relative to
// the parent's client area. With a top-level window at 100,100 and insets of 4 and 24, its origin
// is 104,124; a frameless child at 10,10 then has 114,134. The window must exist, as m_hWnd is
// read at once.
CPoint CWnd::ClientOriginOnScreen() const
{
    CPoint origin = m_hWnd->rect.TopLeft();
    if (m_hWnd->parent)
        origin += FromHandle(m_hWnd->parent)->ClientOriginOnScreen();
    const CRect insets = FrameInsets();
    origin.Offset(insets.left, insets.top);
    return origin;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    if (!m_hWnd)
        return;
    const CRect old = m_hWnd->rect;
    m_hWnd->rect = CRect(x, y, x + nWidth, y + nHeight);
    // An unchanged rectangle ends the call here, even when bRepaint is set.
    if (old == m_hWnd->rect)
        return;
    NotifyChanged(WC_RECT);
    // A pure move sends no WM_SIZE. The backend has already been told of the new rectangle by the
    // time a handler lays out its children.
    if (old.Size() != m_hWnd->rect.Size()) {
        CRect client;
        GetClientRect(&client);
        SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    }
    if (bRepaint)
        Invalidate();
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    if (!m_hWnd)
        return FALSE;
    const CRect current = m_hWnd->rect;
    // With SWP_NOMOVE or SWP_NOSIZE the current value is put in, so one MoveWindow call covers all
    // the cases.
    const CPoint place = (nFlags & SWP_NOMOVE) ? current.TopLeft() : CPoint(x, y);
    const CSize size = (nFlags & SWP_NOSIZE) ? current.Size() : CSize(cx, cy);
    MoveWindow(place.x, place.y, size.cx, size.cy, TRUE);
    // The marker windows are recognised by their address, so a copy of wndTop would not match.
    if (!(nFlags & SWP_NOZORDER) && (pWndInsertAfter == &wndTop || pWndInsertAfter == &wndTopMost))
        BringWindowToTop();
    // SW_SHOWNA shows the window without activating it. Should both flags be given, hiding runs
    // last and wins.
    if (nFlags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOWNA);
    if (nFlags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    if (!m_hWnd) {
        *lpRect = CRect();
        return;
    }
    // A copy, because the stored rectangle has to stay relative to the parent while this one is
    // moved to screen coordinates.
    CRect rect = m_hWnd->rect;
    if (m_hWnd->parent) {
        const CPoint origin = FromHandle(m_hWnd->parent)->ClientOriginOnScreen();
        rect.OffsetRect(origin.x, origin.y);
    }
    *lpRect = rect;
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    if (!m_hWnd) {
        *lpRect = CRect();
        return;
    }
    const CRect insets = FrameInsets();
    // The client area is what the frame leaves over, and is held at zero below: a width of 6 with
    // insets of 4 on both sides gives -2, reported as 0.
    const int width = m_hWnd->rect.Width() - insets.left - insets.right;
    const int height = m_hWnd->rect.Height() - insets.top - insets.bottom;
    *lpRect = CRect(0, 0, width > 0 ? width : 0, height > 0 ? height : 0);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    const CPoint origin = ClientOriginOnScreen();
    lpPoint->x += origin.x;
    lpPoint->y += origin.y;
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    const CPoint origin = ClientOriginOnScreen();
    static_cast<CRect*>(lpRect)->OffsetRect(origin.x, origin.y);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    const CPoint origin = ClientOriginOnScreen();
    lpPoint->x -= origin.x;
    lpPoint->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    const CPoint origin = ClientOriginOnScreen();
    lpRect->left -= origin.x;
    lpRect->right -= origin.x;
    lpRect->top -= origin.y;
    lpRect->bottom -= origin.y;
}

namespace {
// A window owned by a child window (a dialog opened from a view) belongs to
// the top-level window that holds the child, as the desktop sees it.
CWnd* TopLevelOwnerOf(const CWnd& window)
{
    CWnd* owner = window.GetOwner();
    return owner && owner->m_hWnd && owner->m_hWnd->parent ? owner->GetTopLevelParent() : owner;
}
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    if (!m_hWnd)
        return;
    CRect area;
    // The reference matters only to a window without a parent; a child is centred in its parent's
    // client area even if another owner is passed.
    CWnd* reference = pAlternateOwner ? pAlternateOwner : TopLevelOwnerOf(*this);
    if (m_hWnd->parent) {
        FromHandle(m_hWnd->parent)->GetClientRect(&area);
    } else if (reference && reference->m_hWnd) {
        reference->GetWindowRect(&area);
        area = WithFrame(area, GetScreenFrame(*reference));
    } else {
        area = GetScreenArea();
    }
    // A top-level window's frame is centred, the window in it.
    const CRect& rect = m_hWnd->rect;
    const CRect frame = m_hWnd->parent ? CRect() : GetScreenFrame(*this);
    const CRect outer = WithFrame(rect, frame);
    // Half of the spare room goes before the frame, and the window starts behind its frame's left
    // and top edges. In an area 800 wide from 0, an outer width of 300 with a left frame of 5
    // gives 0 + 250 + 5 = 255.
    CPoint place(area.left + (area.Width() - outer.Width()) / 2 + frame.left,
                 area.top + (area.Height() - outer.Height()) / 2 + frame.top);
    // Centring over a window near the edge could leave part of this one off the screen. Children
    // are placed in their parent's coordinates, so this step does not apply to them.
    if (!m_hWnd->parent)
        place = KeptOnScreen(CRect(place, rect.Size()), frame).TopLeft();
    MoveWindow(place.x, place.y, rect.Width(), rect.Height(), TRUE);
}

const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

BOOL CWnd::BringWindowToTop()
{
    if (!m_hWnd)
        return FALSE;
    NotifyChanged(WC_ZORDER);
    return TRUE;
}

// One handle shared by all windows, returned by reference so that SetFocus can assign to it.
HWND& CWnd::FocusHandle()
{
    static HWND focus = nullptr;
    return focus;
}

CWnd* CWnd::SetFocus()
{
    HWND old = FocusHandle();
    if (!m_hWnd || old == m_hWnd)
        return FromHandle(old);
    // Changed before WM_KILLFOCUS is sent, so that the handler of the losing window already finds
    // the new focus through GetFocus.
    FocusHandle() = m_hWnd;
    if (old && IsWindow(old))
        FromHandle(old)->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(m_hWnd));
    // The WM_KILLFOCUS handler may have destroyed this window or moved the focus elsewhere; then
    // WM_SETFOCUS and the backend notice are left out.
    if (IsWindow(m_hWnd) && FocusHandle() == m_hWnd) {
        SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(old));
        if (CUiBackend* backend = AfxGetBackend())
            backend->FocusChanged(this);
    }
    // Tested again because the old window may have been destroyed by a handler during the messages
    // above.
    return IsWindow(old) ? FromHandle(old) : nullptr;
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(FocusHandle());
}

void CWnd::Invalidate(BOOL bErase)
{
    InvalidateRect(nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    CRect rect = client;
    // A null rectangle leaves rect as the whole client area. Otherwise it is cut to the client
    // area: 90,40 to 120,80 in a client of 100 by 50 becomes 90,40 to 100,50. If nothing is left,
    // no paint is asked for.
    if (lpRect && !rect.IntersectRect(client, CRect(*lpRect)))
        return;
    m_hWnd->needsPaint = TRUE;
    // Areas add up into one bounding rectangle until the pending paint is dealt with.
    m_hWnd->updateRect.UnionRect(m_hWnd->updateRect, rect);
    if (CUiBackend* backend = AfxGetBackend())
        backend->Invalidate(this, rect, bErase);
}

void CWnd::UpdateWindow()
{
    // Without pending paint this does nothing, so repeated calls cost little.
    if (m_hWnd && m_hWnd->needsPaint) {
        if (CUiBackend* backend = AfxGetBackend())
            backend->UpdateWindow(this);
    }
}

BOOL CWnd::NeedsPaint() const
{
    return m_hWnd && m_hWnd->needsPaint;
}

CMenu* CWnd::GetMenu() const
{
    return m_hWnd ? m_hWnd->menu : nullptr;
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    if (!m_hWnd)
        return FALSE;
    m_hWnd->menu = pMenu;
    NotifyChanged(WC_MENU);
    return TRUE;
}

void CWnd::DrawMenuBar()
{
    NotifyChanged(WC_MENU);
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    if (!m_hWnd)
        return;
    if (bAccept)
        m_hWnd->exStyle |= WS_EX_ACCEPTFILES;
    else
        m_hWnd->exStyle &= ~DWORD(WS_EX_ACCEPTFILES);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    CUiBackend* backend = AfxGetBackend();
    // With nobody to show the box, callers get the answer of a cancelled one, so code that asks
    // before acting must treat IDCANCEL as "no".
    if (!backend)
        return IDCANCEL;
    // A named object, so that it lives until the return and spans the whole wait; an unnamed
    // temporary would end before the box opens.
    const CUiDataLock::Suspend waitForTheUser;
    return backend->MessageBox(this, lpszText, lpszCaption ? lpszCaption : "", nType);
}

// Window objects: sending, posting and dispatching messages, timers, and the
// default processing every window has.
#include "ui/CWnd.h"
#include "ui/CUiDataLock.h"
#include "ui/MouseCapture.h"
#include "ui/detail/InputPreTranslation.h"
#include "ui/detail/MessageQueue.h"
#include "ui/detail/UiBackend.h"

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Held for the whole dispatch, so handlers run under the lock. A handler that sends another
    // message takes a second hold inside this one, so the lock has to allow nesting on one thread.
    const CUiDataLock::Hold hold;
    HWND hWnd = m_hWnd;
    if (!hWnd)
        return 0;
    // The message goes to the object that handles the window now, which need not be the one this
    // was called on.
    CWnd* target = FromHandle(hWnd);
    // Default() replays m_currentMsg. A message sent from inside a handler overwrites it, so the
    // outer message is put back afterwards; otherwise the outer handler's later call to Default()
    // would process the inner message.
    const MSG saved = target->m_currentMsg;
    target->m_currentMsg = MSG{hWnd, message, wParam, lParam};
    const LRESULT result = target->WindowProc(message, wParam, lParam);
    // The handler may have destroyed the window and deleted its object.
    if (IsWindow(hWnd) && hWnd->wnd == target)
        target->m_currentMsg = saved;
    return result;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam, POSTED_RELEASE release)
{
    return CMessageQueue::Post(m_hWnd, message, wParam, lParam, release);
}

// Goes depth first: a child gets the message before its own children do. The results are dropped.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    for (CWnd* child : GetChildren()) {
        child->SendMessage(message, wParam, lParam);
        if (bDeep && IsWindow(child->m_hWnd))
            child->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

// The default processing runs only when no handler took the message. A handler that wants it as
// well calls its base handler, which gets there through Default().
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// Commands and notifications are looked up by code and id, so they take their own routes; other
// messages are looked up by number alone. On FALSE, *pResult is left as it was.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        // Starts at 0 because an override of OnNotify may return TRUE without setting a result.
        LRESULT result = 0;
        if (!OnNotify(wParam, lParam, &result))
            return FALSE;
        *pResult = result;
        return TRUE;
    }
    const MessageMapEntry* entry = FindMessageEntry(message, 0, 0);
    if (!entry)
        return FALSE;
    *pResult = CallMessageEntry(*entry, message, wParam, lParam);
    // Finding an entry is what counts as handled; a handler that returns 0 still keeps
    // DefWindowProc from running.
    return TRUE;
}

LRESULT CWnd::Default()
{
    // Uses the parameters as they were sent, so a handler that changes its decoded arguments does
    // not change what the default processing sees. Calling DefWindowProc directly, not WindowProc,
    // keeps the handler from being entered again.
    return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Must come before the test of m_hWnd, which is already null for this message. PostNcDestroy
    // may delete the object, so no member may be touched after it.
    if (message == WM_NCDESTROY) {
        // The window is gone: a window object that owns itself goes too.
        PostNcDestroy();
        return 0;
    }
    if (!m_hWnd)
        return 0;
    switch (message) {
    case WM_SETTEXT:
        m_hWnd->text = reinterpret_cast<LPCTSTR>(lParam);
        NotifyChanged(WC_TEXT);
        // The text is already stored here, so a parent that measures its children in
        // OnChildTextSet sees the new one.
        if (CWnd* parent = m_hWnd->parent ? FromHandlePermanent(m_hWnd->parent) : nullptr)
            parent->OnChildTextSet(*this);
        return TRUE;
    case WM_GETTEXTLENGTH:
        return m_hWnd->text.GetLength();
    case WM_SETFONT:
        // Only the pointer is kept, so the font object must live as long as the window uses it.
        m_hWnd->font = reinterpret_cast<CFont*>(wParam);
        if (lParam)
            Invalidate();
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_hWnd->font);
    case WM_PAINT:
        // Draws nothing; it only ends the wait for painting by clearing the flag and the update
        // rectangle together.
        m_hWnd->needsPaint = FALSE;
        m_hWnd->updateRect.SetRectEmpty();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits are not part of the command and are masked off: 0xF012 becomes 0xF010.
        switch (wParam & 0xFFF0) {
        case SC_MINIMIZE: ShowWindow(SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(SW_SHOWMAXIMIZED); break;
        case SC_RESTORE: ShowWindow(SW_RESTORE); break;
        // Sent as a message rather than destroying the window here, so that a WM_CLOSE handler can
        // still keep the window open.
        case SC_CLOSE: SendMessage(WM_CLOSE); break;
        default: break;
        }
        return 0;
    case WM_MOUSEWHEEL:
        // An untaken wheel message climbs from parent to parent until a handler takes it or a
        // window without a parent returns 0. The parameters pass unchanged because the wheel's
        // point is in screen coordinates.
        if (m_hWnd->parent)
            return FromHandle(m_hWnd->parent)->SendMessage(message, wParam, lParam);
        return 0;
    default:
        return 0;
    }
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the id and the high word the notification code: 0x030003E9 gives id 1001 and
    // code 0x0300.
    const UINT id = LOWORD(DWORD(wParam));
    HWND control = reinterpret_cast<HWND>(lParam);
    // Menus and accelerators carry no control; their code is a plain command.
    const int code = control ? int(HIWORD(DWORD(wParam))) : CN_COMMAND;
    // The control has the first say; if it takes the notification, this window's own command
    // handlers do not run.
    if (control && IsWindow(control) && FromHandle(control)->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
        return TRUE;
    return OnCmdMsg(id, code, nullptr, nullptr);
}

// Sender, code and id all come from the header in lParam; wParam is not used.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header)
        return FALSE;
    HWND control = header->hwndFrom;
    if (control && IsWindow(control) && FromHandle(control)->OnChildNotify(WM_NOTIFY, 0, lParam, pResult))
        return TRUE;
    const MessageMapEntry* entry = FindMessageEntry(WM_NOTIFY, header->code, UINT(header->idFrom));
    if (!entry)
        return FALSE;
    *pResult = CallMessageEntry(*entry, WM_NOTIFY, header->idFrom, lParam);
    return TRUE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        // The id is 0 because a control's reflected entries are matched by code alone. A reflected
        // command counts as taken only if its handler returns nonzero, so with 0 the parent
        // handles it too; a reflected notification below counts as taken whatever its handler
        // returns.
        const MessageMapEntry* entry = FindMessageEntry(MM_REFLECTED_COMMAND, HIWORD(DWORD(wParam)), 0);
        return entry && CallMessageEntry(*entry, MM_REFLECTED_COMMAND, wParam, lParam) != 0;
    }
    if (message != WM_NOTIFY)
        return FALSE;
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    const MessageMapEntry* entry = FindMessageEntry(MM_REFLECTED_NOTIFY, header->code, 0);
    if (!entry)
        return FALSE;
    const LRESULT result = CallMessageEntry(*entry, MM_REFLECTED_NOTIFY, wParam, lParam);
    if (pResult)
        *pResult = result;
    return TRUE;
}

void CWnd::OnChildTextSet(CWnd&)
{
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

namespace {

// Mouse messages whose point is in client coordinates of their window.
bool IsClientMouseMessage(UINT message)
{
    // Relies on the consecutive message numbers from the move through the left button to the right
    // button's release. Wheel messages lie outside the range.
    return message >= WM_MOUSEMOVE && message <= WM_RBUTTONUP;
}

}  // namespace

// While a window holds the mouse it gets every mouse message, and no point
// lies outside the rectangle the pointer is confined to.
void CWnd::RouteMouseMessage(MSG& msg)
{
    if (!IsClientMouseMessage(msg.message) || !IsWindow(msg.hwnd))
        return;
    // The coordinates are read as signed words, since a captured pointer can be left of or above
    // the window.
    CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
    FromHandle(msg.hwnd)->ClientToScreen(&point);
    point = ConfinedScreenPoint(point);
    // The point is in screen coordinates at this stage, so it can be confined and then handed to a
    // window with another origin. Client point (10, 20) in a window at (100, 50) is (110, 70) on
    // screen, and becomes (-90, 10) in a capturing window at (200, 60).
    if (CWnd* capture = GetCapture())
        msg.hwnd = capture->m_hWnd;
    FromHandle(msg.hwnd)->ScreenToClient(&point);
    msg.lParam = MAKELPARAM(point.x, point.y);
}

void CWnd::DeliverInput(MSG& msg)
{
    const CUiDataLock::Hold hold;
    // Comes first, so that pre-translation already sees the capturing window and its coordinates.
    RouteMouseMessage(msg);
    if (PreTranslateInput(msg))
        return;
    // Pre-translation may have destroyed the target; its input is then dropped.
    if (IsWindow(msg.hwnd))
        FromHandle(msg.hwnd)->SendMessage(msg.message, msg.wParam, msg.lParam);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    if (!m_hWnd)
        return 0;
    // Setting an id again replaces its interval. The record is kept even without a backend, so
    // HasTimer still answers.
    m_hWnd->timers[nIDEvent] = nElapse;
    if (CUiBackend* backend = AfxGetBackend())
        backend->StartTimer(this, nIDEvent, nElapse);
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    // An id that is not set returns FALSE and never reaches the backend.
    if (!m_hWnd || m_hWnd->timers.erase(nIDEvent) == 0)
        return FALSE;
    if (CUiBackend* backend = AfxGetBackend())
        backend->StopTimer(this, nIDEvent);
    return TRUE;
}

BOOL CWnd::HasTimer(UINT_PTR nIDEvent) const
{
    return m_hWnd && m_hWnd->timers.count(nIDEvent) != 0;
}

// The base handlers ignore their arguments and process the message being handled, so call one only
// from the handler of the same message. Calling OnClose() from a WM_TIMER handler, for instance,
// would run the default for WM_TIMER and close nothing.
int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return BOOL(Default()); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
UINT CWnd::OnGetDlgCode() { return UINT(Default()); }

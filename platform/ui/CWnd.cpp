// Window objects: handles, creation, subclassing and destruction.
#include "ui/CWnd.h"
#include "ui/MouseCapture.h"
#include "ui/docview/CWinApp.h"
#include "ui/detail/ControlFactory.h"
#include "ui/detail/UiBackend.h"
#include "ui/detail/WindowRegistry.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

CWnd::CWnd() = default;

// Only the object the window currently points to destroys it; one replaced by subclassing just
// drops its handle. The derived part is already gone here, so overrides in derived classes take no
// part in this teardown.
CWnd::~CWnd()
{
    if (m_hWnd && m_hWnd->wnd == this)
        DestroyWindow();
    else if (m_hWnd && m_hWnd->wnd != this)
        m_hWnd = nullptr;
}

BOOL IsWindow(HWND hWnd)
{
    return WindowRegistry::Contains(hWnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    return hWnd ? hWnd->wnd : nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    if (!hWnd->wnd) {
        // The wrapper is made once from the class name and kept with the window, so it can stand
        // in again after a subclassing object has let go.
        if (!hWnd->wrapper) {
            hWnd->wrapper = MakeControlObject(hWnd->className);
            hWnd->wrapper->m_hWnd = hWnd;
        }
        hWnd->wnd = hWnd->wrapper.get();
    }
    return hWnd->wnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (m_hWnd || !IsWindow(hWnd))
        return FALSE;
    m_hWnd = hWnd;
    hWnd->wnd = this;
    // Called once the handle is set, so an override can already use the window.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    CWnd* control = pParent ? pParent->GetDlgItem(int(nID)) : nullptr;
    return control && SubclassWindow(control->m_hWnd);
}

HWND CWnd::UnsubclassWindow()
{
    HWND hWnd = m_hWnd;
    if (!hWnd)
        return nullptr;
    m_hWnd = nullptr;
    // FromHandle puts the wrapper back only when wnd is null, so this must be cleared first.
    hWnd->wnd = nullptr;
    FromHandle(hWnd);
    return hWnd;
}

void CWnd::PreSubclassWindow()
{
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, void* pContext)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT cs{};
    cs.lpCreateParams = pContext;
    cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = LONG(dwStyle);
    cs.lpszName = lpszWindowName;
    cs.lpszClass = lpszClassName;
    cs.dwExStyle = dwExStyle;
    // The id travels in hMenu, and CreateWindowState turns it back into a number.
    cs.hMenu = reinterpret_cast<HMENU>(uintptr_t(nID));
    // An override may change cs, which is why the window is built from cs and no longer from the
    // parameters.
    if (!PreCreateWindow(cs))
        return FALSE;
    // Handle and registry entry exist, and the backend knows the window, before WM_CREATE is sent,
    // so its handler can use the window.
    CreateWindowState(cs);
    if (CUiBackend* backend = AfxGetBackend())
        backend->WindowCreated(this);
    // A handler refuses the window with -1. The full teardown follows, in which PostNcDestroy may
    // delete the object, so no member is used after it.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    CRect client;
    GetClientRect(&client);
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    return TRUE;
}

HWND CWnd::CreateWindowState(const CREATESTRUCT& cs)
{
    HWND hWnd = new WindowState;
    hWnd->className = cs.lpszClass ? cs.lpszClass : "";
    hWnd->className.MakeUpper();
    hWnd->text = cs.lpszName ? cs.lpszName : "";
    hWnd->style = DWORD(cs.style);
    // The system gives every overlapped window (neither child nor pop-up) a caption.
    if (!(cs.style & (WS_CHILD | WS_POPUP)))
        hWnd->style |= WS_CAPTION;
    hWnd->exStyle = cs.dwExStyle;
    hWnd->id = UINT(reinterpret_cast<uintptr_t>(cs.hMenu));
    hWnd->rect = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    // Only a WS_CHILD window joins its parent's child list; any other keeps the given window as
    // its owner. DestroyChildren ends the first kind, DestroyOwnedWindows the second.
    if (cs.hwndParent && (cs.style & WS_CHILD)) {
        hWnd->parent = cs.hwndParent;
        cs.hwndParent->children.push_back(hWnd);
    } else {
        hWnd->owner = cs.hwndParent;
    }
    hWnd->wnd = this;
    m_hWnd = hWnd;
    WindowRegistry::Add(hWnd);
    return hWnd;
}

// The order matters: WM_DESTROY arrives while the children still exist, then children and owned
// windows go, then focus, capture and the backend's side, and the handle is released just before
// WM_NCDESTROY.
BOOL CWnd::DestroyWindow()
{
    HWND hWnd = m_hWnd;
    if (!hWnd)
        return FALSE;
    CUiBackend* backend = AfxGetBackend();
    for (const auto& timer : hWnd->timers) {
        if (backend)
            backend->StopTimer(this, timer.first);
    }
    hWnd->timers.clear();
    SendMessage(WM_DESTROY);
    DestroyChildren();
    DestroyOwnedWindows();
    // Focus and capture are given up while the handle is still valid, so neither is left on a
    // freed window.
    if (FocusHandle() == hWnd)
        FocusHandle() = nullptr;
    if (GetCapture() == this)
        ReleaseCapture();
    if (backend)
        backend->WindowDestroyed(this);
    // The end of the main window ends the program's event loop.
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        AfxPostQuitMessage(0);
    }
    // Another object may have subclassed the window, and then it gets the last message instead of
    // this one. It has to be looked up before ReleaseWindowState cuts the links.
    CWnd* handler = FromHandle(hWnd);
    ReleaseWindowState();
    // Frees the window state at the return and not earlier, because the handler can be the wrapper
    // kept inside it.
    std::unique_ptr<WindowState> state(hWnd);
    // WM_NCDESTROY comes last, when the window is gone; its default
    // processing (PostNcDestroy) may delete the object, which is not
    // touched afterwards.
    handler->m_currentMsg = MSG{nullptr, WM_NCDESTROY, 0, 0};
    handler->WindowProc(WM_NCDESTROY, 0, 0);
    return TRUE;
}

void CWnd::DestroyChildren()
{
    // Each DestroyWindow takes the child out of this list through ReleaseWindowState, which is
    // what ends the loop; the child added last goes first.
    while (!m_hWnd->children.empty()) {
        HWND child = m_hWnd->children.back();
        FromHandle(child)->DestroyWindow();
    }
}

// The windows it owns end with it, as the desktop ends them: none is left
// with an owner that is gone.
void CWnd::DestroyOwnedWindows()
{
    // Asked afresh each round, since destroying one owned window can end others with it.
    while (HWND owned = WindowRegistry::AnyOwnedBy(m_hWnd))
        FromHandle(owned)->DestroyWindow();
}

void CWnd::ReleaseWindowState()
{
    HWND hWnd = m_hWnd;
    if (hWnd->parent) {
        std::vector<HWND>& siblings = hWnd->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), hWnd), siblings.end());
    }
    WindowRegistry::Remove(hWnd);
    // Wrapper and subclassing object can both hold the handle. Both are cleared, or the destructor
    // of the one left out would reach into freed memory.
    if (hWnd->wrapper)
        hWnd->wrapper->m_hWnd = nullptr;
    if (hWnd->wnd)
        hWnd->wnd->m_hWnd = nullptr;
    m_hWnd = nullptr;
}

void CWnd::PostNcDestroy()
{
}

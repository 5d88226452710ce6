#pragma once
// A window object. Its state (text, style, rectangle, children, control
// contents) lives in the window handle it is attached to; the object runs
// the window's messages through its message map and its DefWindowProc.
// Everything runs on the user-interface thread, except PostMessage, which
// any thread may call.
#include "core/CRect.h"
#include "core/CString.h"
#include "ui/CCmdTarget.h"
#include "ui/CCmdUI.h"
#include "ui/detail/WindowState.h"

class CMenu;
class CFont;
class CFrameWnd;
class CScrollBar;

// What a window is created with; PreCreateWindow may change it.
struct CREATESTRUCT {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCTSTR lpszName;
    LPCTSTR lpszClass;
    DWORD dwExStyle;
};

// A message on its way to a window, as PreTranslateMessage sees it.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    // --- handles -----------------------------------------------------------
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    // The object handling a window's messages (a plain one made on demand).
    static CWnd* FromHandle(HWND hWnd);
    // The object handling a window's messages, or nullptr for no window.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // Makes this object handle an existing window (a control of a dialog
    // template, for instance); the window keeps all its state.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();
    BOOL Attach(HWND hWnd) { return SubclassWindow(hWnd); }
    HWND Detach() { return UnsubclassWindow(); }

    // --- creation and destruction -------------------------------------------
    // `lpszClassName` is a control class ("BUTTON", "EDIT", ...) or any name
    // of a plain window. A WS_CHILD window lives in `pParentWnd`'s client
    // area; any other window is top-level and `pParentWnd` is its owner.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL DestroyWindow();
    // Called by the default processing of WM_NCDESTROY, the last message a
    // window gets, when the window is gone (m_hWnd is null); windows that
    // own themselves delete themselves here. A handler of WM_NCDESTROY may
    // also delete the object after calling the base handler.
    virtual void PostNcDestroy();
    virtual void PreSubclassWindow();

    // --- text, style, state ----------------------------------------------------
    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    CString GetWindowText() const;
    int GetWindowTextLength() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    int GetDlgCtrlID() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    CFont* GetFont() const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);

    // --- family ---------------------------------------------------------------
    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetTopLevelParent() const;
    CFrameWnd* GetParentFrame() const;
    BOOL IsChild(const CWnd* pWnd) const;
    // The children in creation order.
    std::vector<CWnd*> GetChildren() const;

    // --- geometry (pixels) -----------------------------------------------------
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetWindowRect(LPRECT lpRect) const;   // screen coordinates
    void GetClientRect(LPRECT lpRect) const;   // origin 0, 0
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    BOOL BringWindowToTop();
    BOOL SetForegroundWindow() { return BringWindowToTop(); }

    // Places for SetWindowPos's pWndInsertAfter.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // --- focus and painting ----------------------------------------------------
    CWnd* SetFocus();
    static CWnd* GetFocus();
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void UpdateWindow();
    // TRUE while the window waits for painting.
    BOOL NeedsPaint() const;
    // A drawing context of the client area; give it back with ReleaseDC.
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);

    // --- dialog items ------------------------------------------------------------
    CWnd* GetDlgItem(int nID) const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The next (or previous) child after pWndCtl in tab order that is a tab
    // stop, visible and enabled, wrapping round; the first one for nullptr.
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    // Runs the update handlers of every child control through `pTarget`.
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    // --- messages ------------------------------------------------------------------
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues the message for the user-interface thread; any thread may call
    // it. FALSE when the window is gone. A message reaches only the window it
    // was posted to, never a later one that happens to get the same handle.
    // A message that carries something of its own (a text allocated for the
    // receiver) gives `release`: the queue calls it whenever the message does
    // not reach its window (refused here, the window gone meanwhile, or the
    // queue cleared), so the receiver frees only what it received.
    typedef void (*POSTED_RELEASE)(WPARAM wParam, LPARAM lParam);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, POSTED_RELEASE release = nullptr);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // What the window does with a message no handler took.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled.
    LRESULT Default();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification the control sent to its parent, offered back to the
    // control first (reflection); TRUE when the control took it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // A child window was given a new text (an edit: a new form of its
    // values); a window that lays its children out by their texts (a
    // dialog) lays them out again.
    virtual void OnChildTextSet(CWnd& child);
    // Delivers user input (keys, mouse) the way the event loop does: the
    // windows from the target up to its top-level window may take it in
    // PreTranslateMessage, else the target handles it.
    static void DeliverInput(MSG& msg);

    // --- the mouse (ReleaseCapture, ClipCursor and SetCursor: ui/MouseCapture.h)
    // The window takes every mouse message until ReleaseCapture, also with
    // the pointer outside it; the window that held the mouse before, or
    // nullptr.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // --- timers ---------------------------------------------------------------
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    BOOL HasTimer(UINT_PTR nIDEvent) const;

    // --- menus and outside services ---------------------------------------------------
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    void DrawMenuBar();
    void DragAcceptFiles(BOOL bAccept = TRUE);
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

    // --- base handlers: the window's default processing ----------------------------
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnNcDestroy();
    void OnClose();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    UINT OnGetDlgCode();

protected:
    // Makes the window state and attaches this object; no messages yet.
    HWND CreateWindowState(const CREATESTRUCT& cs);
    // Tells the backend about a change of the window's state.
    void NotifyChanged(UINT changes) const;
    // Sends a notification (WM_COMMAND with `code`) to the parent.
    void NotifyParent(UINT code);
    // The picture of a picture control or button (a bitmap handle of the
    // drawing layer); SetPicture returns the previous one.
    void* SetPicture(void* picture);
    void* GetPicture() const;

private:
    static HWND& FocusHandle();
    static void RouteMouseMessage(MSG& msg);
    void DestroyChildren();
    void DestroyOwnedWindows();
    void ReleaseWindowState();
    CPoint ClientOriginOnScreen() const;
    CRect FrameInsets() const;
    MSG m_currentMsg{};
};

// TRUE while `hWnd` is a live window; any thread may ask.
BOOL IsWindow(HWND hWnd);

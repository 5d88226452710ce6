#pragma once
// Message maps: each class that handles messages or commands lists its
// handlers in a table, and a message walks the tables of the class and its
// bases until one handles it.
//
//   class CMyDlg : public CDialog {
//       ...
//       void OnApply();
//       void OnUpdateApply(CCmdUI* pCmdUI);
//       void OnTimer(UINT_PTR nIDEvent);
//       LRESULT OnDone(WPARAM wParam, LPARAM lParam);
//       DECLARE_MESSAGE_MAP()
//   };
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_BN_CLICKED(IDC_APPLY, OnApply)       // handlers by their bare name
//       ON_UPDATE_COMMAND_UI(IDC_APPLY, OnUpdateApply)
//       ON_WM_TIMER()                           // calls OnTimer
//       ON_MESSAGE(WM_USER + 1, OnDone)
//   END_MESSAGE_MAP()
//
// Handlers are named without the class (OnApply, not &CMyDlg::OnApply); a
// handler may be private. ON_WM_xxx entries call the handler of the fixed
// name and signature given beside each macro below.
#include "core/CPoint.h"
#include "ui/WinDefs.h"

class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
class CScrollBar;
struct CREATESTRUCT;
typedef CREATESTRUCT* LPCREATESTRUCT;

// One message as a handler entry sees it; the entry stores its result.
struct MessageCall {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
};

typedef void (*MessageThunk)(CCmdTarget* target, MessageCall& call);

// Entry kinds beyond the window messages themselves.
enum : UINT {
    MM_UPDATE_COMMAND_UI = 0x7FFF0001,  // an update handler for a command id
    MM_REFLECTED_NOTIFY = 0x7FFF0002,   // a WM_NOTIFY handled by its sender
    MM_REFLECTED_COMMAND = 0x7FFF0003,  // a control notification handled by its sender
};

struct MessageMapEntry {
    UINT message;    // WM_xxx, WM_COMMAND, WM_NOTIFY or an MM_ kind; 0 ends a table
    int code;        // notification code (WM_COMMAND, WM_NOTIFY)
    UINT idFirst;    // command or control id range
    UINT idLast;
    MessageThunk thunk;
};

struct MessageMap {
    const MessageMap* (*baseMap)();
    const MessageMapEntry* entries;
};

// Codes of CCmdTarget::OnCmdMsg beyond control notification codes.
enum : int {
    CN_COMMAND = 0,
    CN_UPDATE_COMMAND_UI = -1,
};

#define DECLARE_MESSAGE_MAP() \
public: \
    static const MessageMap* GetThisMessageMap(); \
    const MessageMap* GetMessageMap() const override; \
protected:

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const MessageMap* theClass::GetThisMessageMap() \
    { \
        typedef theClass ThisClass; \
        typedef baseClass TheBaseClass; \
        static_assert(sizeof(ThisClass*) != 0, "message map class"); \
        static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP() \
            {0, 0, 0, 0, nullptr}}; \
        static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map; \
    }

#define SUITE_MSG_THUNK(body) \
    [](CCmdTarget* target, MessageCall& call) { \
        ThisClass* self = static_cast<ThisClass*>(target); \
        (void)call; \
        body; \
    }

// Commands: void fn(); ranges: void fn(UINT id); updates: void fn(CCmdUI*).
#define ON_COMMAND(id, fn) \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(id), SUITE_MSG_THUNK(self->fn())},
#define ON_COMMAND_RANGE(idFirst, idLast, fn) \
    {WM_COMMAND, CN_COMMAND, UINT(idFirst), UINT(idLast), SUITE_MSG_THUNK(self->fn(UINT(call.wParam)))},
#define ON_UPDATE_COMMAND_UI(id, fn) \
    {MM_UPDATE_COMMAND_UI, 0, UINT(id), UINT(id), SUITE_MSG_THUNK(self->fn(reinterpret_cast<CCmdUI*>(call.lParam)))},
#define ON_UPDATE_COMMAND_UI_RANGE(idFirst, idLast, fn) \
    {MM_UPDATE_COMMAND_UI, 0, UINT(idFirst), UINT(idLast), SUITE_MSG_THUNK(self->fn(reinterpret_cast<CCmdUI*>(call.lParam)))},

// Control notifications carried by WM_COMMAND: void fn().
#define ON_CONTROL(code, id, fn) \
    {WM_COMMAND, int(code), UINT(id), UINT(id), SUITE_MSG_THUNK(self->fn())},
// The same from a range of controls: void fn(UINT id).
#define ON_CONTROL_RANGE(code, idFirst, idLast, fn) \
    {WM_COMMAND, int(code), UINT(idFirst), UINT(idLast), SUITE_MSG_THUNK(self->fn(UINT(call.wParam)))},
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)

// A control's own notification, handled by the control before its parent:
// ON_CONTROL_REFLECT with void fn() keeps it from the parent;
// ON_CONTROL_REFLECT_EX with BOOL fn() passes it on when fn returns FALSE.
#define ON_CONTROL_REFLECT(code, fn) \
    {MM_REFLECTED_COMMAND, int(code), 0, 0, SUITE_MSG_THUNK(self->fn(); call.result = TRUE)},
#define ON_CONTROL_REFLECT_EX(code, fn) \
    {MM_REFLECTED_COMMAND, int(code), 0, 0, SUITE_MSG_THUNK(call.result = self->fn())},

// WM_NOTIFY: void fn(NMHDR* pNMHDR, LRESULT* pResult).
#define ON_NOTIFY(code, id, fn) \
    {WM_NOTIFY, int(code), UINT(id), UINT(id), SUITE_MSG_THUNK( \
        LRESULT result = 0; self->fn(reinterpret_cast<NMHDR*>(call.lParam), &result); call.result = result)},
#define ON_NOTIFY_REFLECT(code, fn) \
    {MM_REFLECTED_NOTIFY, int(code), 0, 0, SUITE_MSG_THUNK( \
        LRESULT result = 0; self->fn(reinterpret_cast<NMHDR*>(call.lParam), &result); call.result = result)},

// Any message: LRESULT fn(WPARAM wParam, LPARAM lParam).
#define ON_MESSAGE(message, fn) \
    {UINT(message), 0, 0, 0, SUITE_MSG_THUNK(call.result = self->fn(call.wParam, call.lParam))},

#define SUITE_ON_WM(message, body) {UINT(message), 0, 0, 0, SUITE_MSG_THUNK(body)},
#define SUITE_MOUSE_POINT CPoint(GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam))

// int OnCreate(LPCREATESTRUCT)
#define ON_WM_CREATE() SUITE_ON_WM(WM_CREATE, call.result = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(call.lParam)))
// void OnDestroy()
#define ON_WM_DESTROY() SUITE_ON_WM(WM_DESTROY, self->OnDestroy())
// void OnNcDestroy()
#define ON_WM_NCDESTROY() SUITE_ON_WM(WM_NCDESTROY, self->OnNcDestroy())
// void OnClose()
#define ON_WM_CLOSE() SUITE_ON_WM(WM_CLOSE, self->OnClose())
// void OnPaint()
#define ON_WM_PAINT() SUITE_ON_WM(WM_PAINT, self->OnPaint())
// BOOL OnEraseBkgnd(CDC*)
#define ON_WM_ERASEBKGND() SUITE_ON_WM(WM_ERASEBKGND, call.result = self->OnEraseBkgnd(reinterpret_cast<CDC*>(call.wParam)))
// void OnTimer(UINT_PTR nIDEvent)
#define ON_WM_TIMER() SUITE_ON_WM(WM_TIMER, self->OnTimer(UINT_PTR(call.wParam)))
// void OnSize(UINT nType, int cx, int cy)
#define ON_WM_SIZE() SUITE_ON_WM(WM_SIZE, self->OnSize(UINT(call.wParam), GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam)))
// void OnSetFocus(CWnd* pOldWnd), void OnKillFocus(CWnd* pNewWnd)
#define ON_WM_SETFOCUS() SUITE_ON_WM(WM_SETFOCUS, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam))))
#define ON_WM_KILLFOCUS() SUITE_ON_WM(WM_KILLFOCUS, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam))))
// void OnKeyDown/OnKeyUp/OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
#define ON_WM_KEYDOWN() SUITE_ON_WM(WM_KEYDOWN, self->OnKeyDown(UINT(call.wParam), UINT(LOWORD(DWORD(call.lParam))), UINT(HIWORD(DWORD(call.lParam)))))
#define ON_WM_KEYUP() SUITE_ON_WM(WM_KEYUP, self->OnKeyUp(UINT(call.wParam), UINT(LOWORD(DWORD(call.lParam))), UINT(HIWORD(DWORD(call.lParam)))))
#define ON_WM_CHAR() SUITE_ON_WM(WM_CHAR, self->OnChar(UINT(call.wParam), UINT(LOWORD(DWORD(call.lParam))), UINT(HIWORD(DWORD(call.lParam)))))
// void OnXButtonYyy(UINT nFlags, CPoint point)
#define ON_WM_MOUSEMOVE() SUITE_ON_WM(WM_MOUSEMOVE, self->OnMouseMove(UINT(call.wParam), SUITE_MOUSE_POINT))
#define ON_WM_LBUTTONDOWN() SUITE_ON_WM(WM_LBUTTONDOWN, self->OnLButtonDown(UINT(call.wParam), SUITE_MOUSE_POINT))
#define ON_WM_LBUTTONUP() SUITE_ON_WM(WM_LBUTTONUP, self->OnLButtonUp(UINT(call.wParam), SUITE_MOUSE_POINT))
#define ON_WM_LBUTTONDBLCLK() SUITE_ON_WM(WM_LBUTTONDBLCLK, self->OnLButtonDblClk(UINT(call.wParam), SUITE_MOUSE_POINT))
#define ON_WM_RBUTTONDOWN() SUITE_ON_WM(WM_RBUTTONDOWN, self->OnRButtonDown(UINT(call.wParam), SUITE_MOUSE_POINT))
#define ON_WM_RBUTTONUP() SUITE_ON_WM(WM_RBUTTONUP, self->OnRButtonUp(UINT(call.wParam), SUITE_MOUSE_POINT))
// BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
#define ON_WM_MOUSEWHEEL() SUITE_ON_WM(WM_MOUSEWHEEL, call.result = self->OnMouseWheel(UINT(LOWORD(DWORD(call.wParam))), short(HIWORD(DWORD(call.wParam))), SUITE_MOUSE_POINT))
// void OnHScroll/OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
#define ON_WM_HSCROLL() SUITE_ON_WM(WM_HSCROLL, self->OnHScroll(UINT(LOWORD(DWORD(call.wParam))), UINT(HIWORD(DWORD(call.wParam))), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)))))
#define ON_WM_VSCROLL() SUITE_ON_WM(WM_VSCROLL, self->OnVScroll(UINT(LOWORD(DWORD(call.wParam))), UINT(HIWORD(DWORD(call.wParam))), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)))))
// void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND() SUITE_ON_WM(WM_SYSCOMMAND, self->OnSysCommand(UINT(call.wParam), call.lParam))
// void OnShowWindow(BOOL bShow, UINT nStatus)
#define ON_WM_SHOWWINDOW() SUITE_ON_WM(WM_SHOWWINDOW, self->OnShowWindow(BOOL(call.wParam), UINT(call.lParam)))
// void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
#define ON_WM_ACTIVATE() SUITE_ON_WM(WM_ACTIVATE, self->OnActivate(UINT(LOWORD(DWORD(call.wParam))), CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)), BOOL(HIWORD(DWORD(call.wParam)))))
// UINT OnGetDlgCode()
#define ON_WM_GETDLGCODE() SUITE_ON_WM(WM_GETDLGCODE, call.result = LRESULT(self->OnGetDlgCode()))

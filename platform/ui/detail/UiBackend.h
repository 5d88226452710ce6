#pragma once
// The backend interface: what the toolkit-free window layer asks of whatever
// shows its windows. The layer keeps all window state and runs all handlers;
// a backend only shows that state, reports what the user did, and supplies
// loops, timers, standard dialogs and screen facts.
//
// Two backends implement it: the wxWidgets backend (platform/backend/wx) for
// the programs, and the headless backend (platform/backend/headless) for the
// tests. A program installs one with AfxSetBackend before its application
// object starts.
//
// Calls come on the user-interface thread, except MessagesPosted, which any
// thread may make.
//
// How a backend reports the user's actions to the layer:
// - a key press, character or mouse event on a window: CWnd::DeliverInput
//   with WM_KEYDOWN/WM_KEYUP/WM_CHAR/WM_LBUTTONDOWN... (the layer runs
//   PreTranslateMessage, the accelerators and the window's handlers);
// - a click on a button: SendMessage(BM_CLICK) to the button; a menu item,
//   toolbar button or accelerator: CFrameWnd::ExecuteCommand(id) (or
//   SendMessage(WM_COMMAND, id) to the frame);
// - text typed into an edit or a choice in a list: WM_CHAR/WM_KEYDOWN to the
//   edit, or the control's own setters followed by NotifyParent-style
//   notifications (CListBox::SetCurSel then LBN_SELCHANGE);
// - the close box: SendMessage(WM_CLOSE); a resize: MoveWindow on the
//   window object (which sends WM_SIZE);
// - a due timer: SendMessage(WM_TIMER, id) to its window, only while
//   CWnd::HasTimer(id);
// - a paint request: SendMessage(WM_PAINT) with the client area's drawing
//   context available through BeginDrawing;
// - posted messages: CMessageQueue::PumpPostedMessages on the UI thread after
//   MessagesPosted was called;
// - idle time: CFrameWnd::OnIdleUpdateCmdUI on each frame (toolbar buttons
//   and status panes follow the update handlers); before a menu opens:
//   CFrameWnd::UpdateMenuItems on it; a menu item highlighted and the menu
//   closed: CFrameWnd::OnMenuSelect;
// - the modifier keys: AfxSetKeyState(VK_SHIFT/VK_CONTROL/VK_MENU, down).
//
// What a backend reads: the window objects it was told about, and through
// their handle (CWnd::m_hWnd, a WindowState) everything they show: class,
// style, text, rectangle, children, menu, control contents. At start-up it
// also gives the drawing layer the screen's size and resolution
// (CDC::SetScreenCaps).
#include "core/CRect.h"
#include "core/CString.h"
#include "core/ProgramText.h"
#include "ui/WinDefs.h"
#include "ui/docview/CPrintInfo.h"

#include <functional>

typedef struct _cairo cairo_t;
class CWnd;
class CDialog;
class CFileDialog;
class CView;
class CPrintInfo;
class CMenu;
struct CursorShape;

// What changed about a window (WindowChanged).
enum : UINT {
    WC_TEXT = 0x001,      // window text
    WC_RECT = 0x002,      // position or size
    WC_VISIBLE = 0x004,   // shown or hidden
    WC_ENABLED = 0x008,   // enabled or disabled
    WC_STYLE = 0x010,     // style bits
    WC_CONTENT = 0x020,   // control contents: check, items, selection, range, cells
    WC_MENU = 0x040,      // the window's menu or its item states
    WC_ZORDER = 0x080,    // brought to the top
    WC_BARS = 0x100,      // a frame's bars changed (shown, hidden, button states, panes)
};

class CUiBackend {
public:
    virtual ~CUiBackend() = default;

    // --- windows ------------------------------------------------------------
    // A window object got its state (after WM_CREATE) and may be shown.
    virtual void WindowCreated(CWnd* wnd) = 0;
    // The window is being destroyed; forget it (its timers are gone too).
    virtual void WindowDestroyed(CWnd* wnd) = 0;
    // Some of the window's state changed (WC_ flags).
    virtual void WindowChanged(CWnd* wnd, UINT changes) = 0;
    // Part of the client area needs painting.
    virtual void Invalidate(CWnd* wnd, const CRect& rect, BOOL erase) = 0;
    // Paint now what waits for painting.
    virtual void UpdateWindow(CWnd* wnd) = 0;
    // The layer moved the keyboard focus to the window.
    virtual void FocusChanged(CWnd* wnd) = 0;
    // Where a toolkit shows the edit's text in a field of its own, the
    // selection and caret the user sees there are the field's: the backend
    // gives them to the window's state (EditState) as the layer is about to
    // act on them. A backend that shows no field keeps the layer's.
    virtual void TakeShownSelection(HWND /*hWnd*/) {}

    // --- drawing --------------------------------------------------------------
    // A drawing context of the client area (origin at its top left), or
    // nullptr when the window cannot be drawn now; EndDrawing gives it back.
    virtual cairo_t* BeginDrawing(CWnd* wnd) = 0;
    virtual void EndDrawing(CWnd* wnd, cairo_t* cr) = 0;

    // --- loops ---------------------------------------------------------------
    // Shows a dialog whose window and controls exist and whose OnInitDialog
    // ran, and returns once the dialog ended (CDialog::EndDialog calls
    // EndModalLoop).
    virtual void RunModalDialog(CDialog* dialog) = 0;
    virtual void EndModalLoop(CDialog* dialog) = 0;
    // The program's event loop; returns the exit code given to QuitEventLoop.
    virtual int RunEventLoop() = 0;
    virtual void QuitEventLoop(int exitCode) = 0;
    // Messages wait in the posted queue; any thread calls this.
    virtual void MessagesPosted() = 0;
    // Returns once `finished` says so, asking it again and again. Windows
    // that change meanwhile are drawn, but no input, timer or posted message
    // is handled until the wait ends.
    virtual void WaitUntil(const std::function<BOOL()>& finished) = 0;

    // --- the mouse -------------------------------------------------------------
    // The window holds the mouse: the native window takes every pointer
    // event, also outside it, until ReleaseCapture.
    virtual void SetCapture(CWnd* wnd) = 0;
    virtual void ReleaseCapture() = 0;
    // Shows the pointer shape over the window that last had mouse input;
    // nullptr gives back the window's own pointer.
    virtual void SetCursor(const CursorShape* cursor) = 0;
    // Moves the pointer to a screen point.
    virtual void MovePointer(POINT screen) = 0;
    // Shows a tool tip beside the pointer while it rests on the window
    // (an empty text: none).
    virtual void ShowToolTip(CWnd* wnd, const CString& tip) = 0;

    // --- timers ----------------------------------------------------------------
    virtual void StartTimer(CWnd* wnd, UINT_PTR id, UINT elapseMs) = 0;
    virtual void StopTimer(CWnd* wnd, UINT_PTR id) = 0;

    // --- standard dialogs and outside services ---------------------------------
    // Shows a pop-up menu at a screen point for `owner`; returns the command
    // id chosen, 0 for none. The layer runs the command.
    virtual UINT TrackPopupMenu(CMenu* menu, UINT flags, CPoint screenPoint, CWnd* owner) = 0;
    // A message box; returns IDOK, IDCANCEL, IDYES, IDNO...
    virtual int MessageBox(CWnd* owner, const CString& text, const CString& caption, UINT type) = 0;
    // Lets the user choose a file; TRUE with CFileDialog::SetChosenPath done.
    virtual BOOL RunFileDialog(CFileDialog& dialog) = 0;
    // Opens a help book at a topic ("" for its start page); FALSE when the
    // book cannot be opened.
    virtual BOOL ShowHelp(const CString& helpFile, const CString& topic) = 0;
    // Runs a print job (or a preview when info.m_bPreview) over the view's
    // printing hooks; FALSE when cancelled or failed.
    virtual BOOL RunPrintJob(CView* view, CPrintInfo& info) = 0;
    virtual PrinterState GetPrinterState() = 0;
    // The toolkit's page setup (printer, paper, orientation) over `owner`;
    // what the user chose stays for the print jobs after it. FALSE when
    // cancelled.
    virtual BOOL RunPrintSetup(CWnd* owner) = 0;

    // --- screen and metrics ---------------------------------------------------------
    virtual CSize GetScreenSize() = 0;
    // The part of the screen windows are placed on, without the desktop's
    // panels; the whole screen where the desktop keeps none.
    virtual CRect GetWorkArea() { return CRect(CPoint(0, 0), GetScreenSize()); }
    virtual int GetScreenDpi() = 0;
    // Average character width and height of a dialog font in pixels: a dialog
    // unit is a quarter of the width across and an eighth of the height down.
    virtual CSize GetDialogBaseUnits(const CString& faceName, int pointSize) = 0;
    // The thickness of the frame, caption and borders a window of this style
    // has around its client area (left, top, right, bottom).
    virtual CRect GetFrameInsets(DWORD style, DWORD exStyle) = 0;
    // How far a top-level window reaches on the screen beyond its rectangle
    // (its client area) on each side (left, top, right, bottom): the frame a
    // window manager put around it and what the toolkit lays above its
    // client area (a menu bar); nothing where the screen shows no more.
    virtual CRect GetScreenFrameInsets(HWND /*hWnd*/) { return CRect(); }
    // The least size in pixels at which a control shows its whole text as
    // drawn with its font (a label wrapped onto the lines its height holds,
    // a combo box its longest item); (0, 0) where the backend cannot tell
    // or the control has no text to show.
    virtual CSize GetFittingSize(HWND hWnd) = 0;

    // The warning sound of a message-box type (MessageBeep).
    virtual void Beep(UINT type) = 0;

    // --- clipboard (text) ---------------------------------------------------------
    // The clipboard holds text as the system's programs share it; a field
    // takes it in, and gives it, in the character set of its own text.
    virtual CString GetClipboardText(TextKind kind = TextKind::Program) = 0;
    virtual void SetClipboardText(const CString& text, TextKind kind = TextKind::Program) = 0;
};

// The frame, caption and border thicknesses of the classic window look, for
// a backend whose windows have them or that draws them itself.
CRect ClassicFrameInsets(DWORD style, DWORD exStyle);

// The backend in use; nullptr before a program or test installs one.
CUiBackend* AfxGetBackend();
void AfxSetBackend(CUiBackend* backend);

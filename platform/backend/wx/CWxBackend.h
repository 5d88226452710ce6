#pragma once
// The wxWidgets backend: native windows for the window layer's objects.
//
// The layer keeps every window's state and runs every handler; this backend
// makes one native window per layer window and keeps it showing that state:
// - top-level windows are wxFrame/wxDialog objects, each with a client
//   canvas that holds the child windows;
// - controls are native wx controls placed at the layer's rectangles;
// - views, plain windows, MDI child frames, toolbars and status bars are
//   canvases of ours, drawn through the layer's CDC onto a backing picture
//   that is copied to the screen through the window's cairo context.
// What the user does goes back to the layer as messages (DeliverInput,
// BM_CLICK, notifications, ExecuteCommand). Geometry of child windows is
// the layer's (its layout decides); the size of a top-level window is the
// user's, and is reported to the layer as a move of the window.
//
// The rectangle the layer keeps for a top-level window is its client area
// on the screen: the window manager draws the frame, so the layer counts no
// frame insets for top-level windows.
#include "core/AfxMessageBox.h"
#include "ui/detail/UiBackend.h"
#include "backend/wx/WxWindowKind.h"

#include <wx/gdicmn.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class CFont;
class CFrameWnd;
class wxEventLoopBase;
class wxFrame;
class wxHtmlHelpController;
class wxMenu;
class wxPageSetupDialogData;
class wxWindow;
class wxTimer;
class wxTopLevelWindow;
class WxCanvas;
class WxMenuBarBuilder;

class CWxBackend : public CUiBackend {
public:
    // Installs itself as the layer's backend (wxWidgets must be running).
    CWxBackend();
    ~CWxBackend() override;
    CWxBackend(const CWxBackend&) = delete;
    CWxBackend& operator=(const CWxBackend&) = delete;

    static CWxBackend* Get();

    // --- for the native windows' event handlers ------------------------------
    // The layer window a native window shows; nullptr when it is not one of
    // ours or its layer window is gone.
    HWND FindHandle(const wxWindow* window) const;
    wxWindow* FindWindow(HWND hWnd) const;
    // Where the layer window's child windows go (a top-level window's canvas).
    wxWindow* FindClientArea(HWND hWnd) const;
    WxCanvas* FindCanvas(HWND hWnd) const;
    // TRUE while the backend itself changes native windows, so the events
    // that causes are not reported back to the layer.
    BOOL IsApplyingState() const { return m_nApplying > 0; }
    // A native top-level window was moved or resized by the user.
    void TopLevelGeometryChanged(wxTopLevelWindow* window);
    // A menu item of a frame's menu bar was chosen.
    void MenuCommand(wxTopLevelWindow* frame, int wxId);
    void MenuOpening(wxTopLevelWindow* frame, class wxMenu* menu);
    // The pointer on an item of a frame's menu bar (wxID_NONE: on none),
    // and the menu closed.
    void MenuHighlighted(wxTopLevelWindow* frame, int wxId);
    void MenuClosed(wxTopLevelWindow* frame);
    // A click inside an MDI child frame makes it the active one.
    void ActivateChildFrameOf(HWND hWnd);
    // The keyboard focus moved to a native window.
    void NativeFocusChanged(wxWindow* window);
    // Runs the layer's idle work: bars updated from the update handlers, and
    // menus given the items those handlers add or take away.
    void Idle();
    // The pointer is over the canvas: SetCursor's shape shows there.
    void PointerOver(WxCanvas* canvas);
    void CanvasGone(WxCanvas* canvas);
    // The message box open now, nullptr when none is; its text, and its
    // number: how many boxes the program had opened when it opened (0 while
    // none is open), which tells a box from the next one of the same text.
    wxWindow* OpenMessageBox() const { return m_openMessageBox.window; }
    const CString& OpenMessageBoxText() const { return m_openMessageBox.text; }
    long OpenMessageBoxNumber() const { return m_openMessageBox.number; }
    // The pop-up menu open now (TrackPopupMenu), nullptr when none is.
    wxMenu* OpenPopupMenu() const { return m_pOpenPopupMenu; }

    // --- CUiBackend ------------------------------------------------------------
    void WindowCreated(CWnd* wnd) override;
    void WindowDestroyed(CWnd* wnd) override;
    void WindowChanged(CWnd* wnd, UINT changes) override;
    void Invalidate(CWnd* wnd, const CRect& rect, BOOL erase) override;
    void UpdateWindow(CWnd* wnd) override;
    void FocusChanged(CWnd* wnd) override;
    void TakeShownSelection(HWND hWnd) override;
    cairo_t* BeginDrawing(CWnd* wnd) override;
    void EndDrawing(CWnd* wnd, cairo_t* cr) override;
    void RunModalDialog(CDialog* dialog) override;
    void EndModalLoop(CDialog* dialog) override;
    int RunEventLoop() override;
    void QuitEventLoop(int exitCode) override;
    void MessagesPosted() override;
    void WaitUntil(const std::function<BOOL()>& finished) override;
    void StartTimer(CWnd* wnd, UINT_PTR id, UINT elapseMs) override;
    void StopTimer(CWnd* wnd, UINT_PTR id) override;
    void SetCapture(CWnd* wnd) override;
    void ReleaseCapture() override;
    void SetCursor(const CursorShape* cursor) override;
    void MovePointer(POINT screen) override;
    void ShowToolTip(CWnd* wnd, const CString& tip) override;
    UINT TrackPopupMenu(CMenu* menu, UINT flags, CPoint screenPoint, CWnd* owner) override;
    int MessageBox(CWnd* owner, const CString& text, const CString& caption, UINT type) override;
    BOOL RunFileDialog(CFileDialog& dialog) override;
    BOOL ShowHelp(const CString& helpFile, const CString& topic) override;
    BOOL RunPrintJob(CView* view, CPrintInfo& info) override;
    PrinterState GetPrinterState() override;
    BOOL RunPrintSetup(CWnd* owner) override;
    CSize GetScreenSize() override;
    CRect GetWorkArea() override;
    int GetScreenDpi() override;
    CSize GetDialogBaseUnits(const CString& faceName, int pointSize) override;
    CRect GetFrameInsets(DWORD style, DWORD exStyle) override;
    CRect GetScreenFrameInsets(HWND hWnd) override;
    CSize GetFittingSize(HWND hWnd) override;
    void Beep(UINT type) override;
    CString GetClipboardText(TextKind kind = TextKind::Program) override;
    void SetClipboardText(const CString& text, TextKind kind = TextKind::Program) override;

private:
    struct Entry {
        WxWindowKind kind;
        wxWindow* window;      // the native window showing the layer window
        wxWindow* clientArea;  // where its child windows go
        std::unique_ptr<WxMenuBarBuilder> menus;
        const CFont* font = nullptr;  // the layer font shown
    };
    class ApplyingScope;

    wxWindow* CreateNativeWindow(HWND hWnd, WxWindowKind kind, wxWindow*& clientArea);
    wxWindow* CreateTopLevel(HWND hWnd, WxWindowKind kind, wxWindow*& clientArea);
    wxWindow* NativeParentOf(HWND hWnd) const;
    wxTopLevelWindow* TopLevelOf(HWND hWnd) const;
    CPoint ClientOffsetOf(HWND parent) const;
    void ApplyGeometry(HWND hWnd, const Entry& entry);
    int RoomBeside(HWND hWnd, const wxRect& own) const;
    void ApplyTopLevelGeometry(HWND hWnd, wxTopLevelWindow* window);
    void PlaceByFrame(HWND hWnd, wxTopLevelWindow* window, BOOL awaitFrame);
    void PlaceBeforeShowing(HWND hWnd, wxTopLevelWindow* window);
    void ApplyVisibility(HWND hWnd, const Entry& entry);
    void KeepPopupsAbove(wxTopLevelWindow* owner);
    void BringBackOwnedWindows(wxTopLevelWindow* owner);
    void TopLevelActivated(wxTopLevelWindow* window, BOOL active);
    void CameToFront(HWND hWnd);
    void ApplyText(HWND hWnd, const Entry& entry);
    void ApplyMenu(HWND hWnd, Entry& entry);
    void FillChangedMenus(CFrameWnd* frame);
    void ApplyFont(HWND hWnd, Entry& entry);
    void ApplyFontsOfFamily(HWND hWnd);
    void ApplyAll(HWND hWnd, Entry& entry);
    void ScheduleDestruction(wxWindow* window);
    void DiscardTimer(std::map<std::pair<HWND, UINT_PTR>, std::unique_ptr<wxTimer>>::iterator timer);
    void InstallServices();
    void UninstallServices();
    static int AnswerCoreMessageBox(UINT nIDPrompt, const CString& text, UINT nType);
    static CSize MeasureDialogBaseUnits(const CString& faceName, int pointSize);
    void ForgetPreview(wxFrame* frame);
    void ClosePreviewsOf(HWND hWnd);

    std::map<HWND, Entry> m_entries;
    std::map<const wxWindow*, HWND> m_handles;
    // The top-level windows in the order they last came to the front (shown,
    // raised, activated), the nearest last.
    std::vector<HWND> m_frontOrder;
    std::map<std::pair<HWND, UINT_PTR>, std::unique_ptr<wxTimer>> m_timers;
    std::vector<std::pair<HWND, wxFrame*>> m_previews;  // open print previews by view
    std::unique_ptr<wxPageSetupDialogData> m_pPageSetup;  // the user's last page setup
    std::unique_ptr<wxHtmlHelpController> m_pHelp;
    CString m_strHelpBook;
    // A dialog font's base units by its face, points and the screen's
    // resolution.
    using DialogFontKey = std::tuple<std::string, int, int>;
    std::map<DialogFontKey, CSize> m_dialogBaseUnits;
    CUiBackend* m_pPrevious;
    AfxMessageBoxHandler m_pPreviousCoreHandler = nullptr;
    wxEventLoopBase* m_pLoop = nullptr;
    int m_nApplying = 0;
    WxCanvas* m_pCaptureCanvas = nullptr;
    WxCanvas* m_pPointerCanvas = nullptr;
    const CursorShape* m_pCursor = nullptr;
    BOOL m_bReportingGeometry = FALSE;
    struct OpenMessageBoxState {
        wxWindow* window = nullptr;
        CString text;
        long number = 0;
    };
    OpenMessageBoxState m_openMessageBox;
    wxMenu* m_pOpenPopupMenu = nullptr;
    long m_nMessageBoxesOpened = 0;
    BOOL m_bQuitRequested = FALSE;
    // Posted messages wait while a wait runs (WaitUntil).
    BOOL m_bWaiting = FALSE;
    int m_nExitCode = 0;
};

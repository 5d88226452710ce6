#pragma once
// The test backend: no display. Windows exist only as the layer's objects;
// a test drives them by id and looks at what they would show.
//
// - Modal dialogs are answered by handlers the test installs (per template
//   id, or for any dialog): the handler sees the dialog after OnInitDialog,
//   sets controls and presses buttons; a dialog its handler left open ends
//   with IDCANCEL, as if closed.
// - Message boxes (both AfxMessageBox forms and CWnd::MessageBox) are
//   recorded and answered by the test's answer function.
// - A dialog or message box the test installed no answer for throws
//   CUnexpectedPrompt naming it: the test fails there, with the text in its
//   failure message, rather than going on with a made-up answer.
// - The mouse is driven by the test (PressMouse, MoveMouse, ...), with the
//   capture and the pointer confinement of the window layer applied.
// - File dialogs are answered by the test's function (cancelled by default).
// - Timers fire only when the test says so (FireTimer).
// - Posted messages wait until the test pumps them (PumpMessages).
// - Drawing goes to one cairo image surface per window, which a test can
//   write as PNG; painting happens when the test asks (Paint).
// - Help requests and beeps are recorded; print jobs run the view's printing hooks
//   onto page pictures (or go to the test's answer function).
//
// Constructing one installs it as the backend; destroying it restores the
// previous one.
#include "core/AfxMessageBox.h"
#include "core/CString.h"
#include "ui/detail/UiBackend.h"

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

// A modal dialog or message box came up that the test gave no answer for.
class CFrameWnd;

class CUnexpectedPrompt : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class CHeadlessBackend : public CUiBackend {
public:
    using DialogHandler = std::function<void(CDialog& dialog)>;
    using MessageBoxAnswer = std::function<int(const CString& text, UINT type)>;
    using FileDialogAnswer = std::function<BOOL(CFileDialog& dialog)>;
    using PrintJobAnswer = std::function<BOOL(CView* view, CPrintInfo& info)>;
    using PopupMenuAnswer = std::function<UINT(CMenu& menu, CWnd* owner)>;

    struct MessageBoxRecord {
        CString text;
        CString caption;
        UINT type;
        int answer;
    };
    struct HelpRecord {
        CString file;
        CString topic;
    };

    CHeadlessBackend();
    ~CHeadlessBackend() override;
    CHeadlessBackend(const CHeadlessBackend&) = delete;
    CHeadlessBackend& operator=(const CHeadlessBackend&) = delete;

    // --- what the test sets up -------------------------------------------------
    void OnDialog(UINT templateId, DialogHandler handler);
    void OnAnyDialog(DialogHandler handler);
    void SetMessageBoxAnswer(MessageBoxAnswer answer);
    void SetFileDialogAnswer(FileDialogAnswer answer);
    void SetPrintJobAnswer(PrintJobAnswer answer);
    void SetPrinterState(PrinterState state) { m_printerState = state; }
    // The paper and orientation the user settles on in the print dialog
    // (DMPAPER_..., DMORIENT_...), which a print job then prints on in
    // place of what the view asked for; 0 keeps the view's. A preview has
    // no print dialog.
    void SetPrintDialogPaper(int paperSize, int orientation = 0)
    {
        m_nDialogPaperSize = paperSize;
        m_nDialogOrientation = orientation;
    }
    void SetPopupMenuAnswer(PopupMenuAnswer answer);
    void SetScreenSize(int width, int height, int dpi = 96);
    void SetHelpAvailable(BOOL available) { m_bHelpAvailable = available; }

    // --- what the test drives ------------------------------------------------------
    // Sends WM_TIMER when the window has that timer running; FALSE otherwise.
    BOOL FireTimer(CWnd* wnd, UINT_PTR id);
    // Delivers posted messages until none wait (at most `maxRounds` rounds);
    // returns how many were delivered.
    int PumpMessages(int maxRounds = 100);
    // Paints the window now when it waits for painting: the background is
    // cleared to white when the request asked for erasing, then WM_PAINT.
    void Paint(CWnd* wnd);
    // The window's last painted picture as a PNG file; FALSE when none.
    BOOL WritePNG(CWnd* wnd, const char* path) const;
    cairo_surface_t* GetSurface(CWnd* wnd) const;
    // Keyboard input as the event loop delivers it (PreTranslateMessage,
    // then the window's handlers). A key press is the key going down, the
    // character it types when no PreTranslateMessage took it (Backspace,
    // Tab, Enter and Escape type theirs), and the key coming up.
    static void TypeText(CWnd* wnd, const char* text);
    static void PressKey(CWnd* wnd, UINT virtualKey);
    // Caps Lock on or off, as the user's keyboard has it: the key presses
    // after it type their letters in its case (GetKeyState sees it too).
    static void SetCapsLock(BOOL on);
    // A click on the button `id` of `parent`; FALSE when there is none.
    static BOOL ClickButton(CWnd* parent, int id);
    // Mouse input at a point of the window's client area as the event loop
    // delivers it: to the window holding the mouse if one does, confined by
    // ClipCursor. `keys` holds MK_SHIFT and MK_CONTROL for the modifier keys
    // held (GetKeyState sees them too); a held left button adds MK_LBUTTON.
    void PressMouse(CWnd* wnd, CPoint point, UINT keys = 0);
    void MoveMouse(CWnd* wnd, CPoint point, UINT keys = 0);
    void ReleaseMouse(CWnd* wnd, CPoint point, UINT keys = 0);
    void DoubleClick(CWnd* wnd, CPoint point, UINT keys = 0);
    void RightClick(CWnd* wnd, CPoint point, UINT keys = 0);
    // The pointer on a menu item of the frame's menu bar: the item is
    // highlighted (FALSE when the menu bar has no such command). CloseMenu:
    // the menu closed.
    static BOOL HighlightMenuItem(CFrameWnd* frame, UINT nID);
    static void CloseMenu(CFrameWnd* frame);
    // A turn of the wheel by `delta` (120 a notch, positive away from the
    // user) with the pointer at a point of the window's client area.
    void TurnWheel(CWnd* wnd, CPoint point, short delta, UINT keys = 0);

    // --- what the test reads --------------------------------------------------------
    const std::vector<UINT>& GetShownDialogs() const { return m_shownDialogs; }
    const std::vector<MessageBoxRecord>& GetMessageBoxes() const { return m_messageBoxes; }
    const std::vector<HelpRecord>& GetHelpRequests() const { return m_helpRequests; }
    int GetPrintJobCount() const { return m_nPrintJobs; }
    int GetPrintSetupCount() const { return m_nPrintSetups; }
    int GetPrintedPageCount() const { return m_nPrintedPages; }
    int GetBeepCount() const { return m_nBeeps; }
    BOOL IsQuitRequested() const { return m_bQuit; }
    int GetExitCode() const { return m_nExitCode; }
    UINT GetTimerInterval(CWnd* wnd, UINT_PTR id) const;
    // The pointer shape SetCursor showed last (nullptr: the window's own).
    const CursorShape* GetShownCursor() const { return m_pCursor; }
    // The tool tip shown last and the window it was shown for (an empty
    // text: none is shown).
    const CString& GetShownToolTip() const { return m_strToolTip; }
    HWND GetToolTipWindow() const { return m_hToolTipWnd; }
    // Where SetCursorPos put the pointer last.
    POINT GetPointerPosition() const { return m_ptPointer; }
    // Client area painted by the layer so far, in pixels, for each window.
    long long GetPaintedPixels(CWnd* wnd) const;
    // How many times the layer told of a change to the window's content,
    // which asks the toolkit for a paint.
    int GetContentChanges(CWnd* wnd) const;
    // The rectangles (clipped to the client area) the window was told to
    // repaint since its last paint, in order.
    std::vector<CRect> GetInvalidatedRects(CWnd* wnd) const;
    // What the window's last paint drew on its picture (erasing aside), by
    // kind of drawing operation, once CountDrawing was asked for that window.
    // A paint drawn off-screen and copied in one transfer shows as a single
    // fill, or a single paint when it covers the whole picture.
    struct DrawingCounts {
        int paints = 0;
        int masks = 0;
        int fills = 0;
        int strokes = 0;
        int glyphs = 0;
    };
    void CountDrawing(CWnd* wnd);
    DrawingCounts GetDrawingCounts(CWnd* wnd) const;

    // --- CUiBackend -------------------------------------------------------------------
    void WindowCreated(CWnd* wnd) override;
    void WindowDestroyed(CWnd* wnd) override;
    void WindowChanged(CWnd* wnd, UINT changes) override;
    void Invalidate(CWnd* wnd, const CRect& rect, BOOL erase) override;
    void UpdateWindow(CWnd* wnd) override;
    void FocusChanged(CWnd* wnd) override;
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
    void MovePointer(POINT screen) override { m_ptPointer = screen; }
    void ShowToolTip(CWnd* wnd, const CString& tip) override;
    int MessageBox(CWnd* owner, const CString& text, const CString& caption, UINT type) override;
    UINT TrackPopupMenu(CMenu* menu, UINT flags, CPoint screenPoint, CWnd* owner) override;
    BOOL RunFileDialog(CFileDialog& dialog) override;
    BOOL ShowHelp(const CString& helpFile, const CString& topic) override;
    BOOL RunPrintJob(CView* view, CPrintInfo& info) override;
    PrinterState GetPrinterState() override { return m_printerState; }
    BOOL RunPrintSetup(CWnd*) override
    {
        ++m_nPrintSetups;
        return FALSE;
    }
    CSize GetScreenSize() override;
    int GetScreenDpi() override;
    CSize GetDialogBaseUnits(const CString& faceName, int pointSize) override;
    CSize GetFittingSize(HWND hWnd) override;
    CRect GetFrameInsets(DWORD style, DWORD exStyle) override;
    void Beep(UINT type) override;
    CString GetClipboardText(TextKind kind = TextKind::Program) override;
    void SetClipboardText(const CString& text, TextKind kind = TextKind::Program) override;

private:
    static int AnswerCoreMessageBox(UINT nIDPrompt, const CString& text, UINT nType);
    void DropSurface(HWND hWnd);
    // Paints white where the window waits for erasing.
    void EraseUpdateArea(CWnd* wnd);
    void SendMouse(CWnd* wnd, UINT message, CPoint point, UINT keys);
    static void HoldModifierKeys(UINT keys);

    CUiBackend* m_pPrevious;
    AfxMessageBoxHandler m_pPreviousCoreHandler;
    std::map<UINT, DialogHandler> m_dialogHandlers;
    DialogHandler m_anyDialogHandler;
    MessageBoxAnswer m_messageBoxAnswer;
    FileDialogAnswer m_fileDialogAnswer;
    PrintJobAnswer m_printJobAnswer;
    PrinterState m_printerState = PrinterState::Ready;
    int m_nDialogPaperSize = 0;
    int m_nDialogOrientation = 0;
    PopupMenuAnswer m_popupMenuAnswer;
    std::vector<UINT> m_shownDialogs;
    std::vector<MessageBoxRecord> m_messageBoxes;
    std::vector<HelpRecord> m_helpRequests;
    std::map<HWND, cairo_surface_t*> m_surfaces;
    std::set<HWND> m_pendingErase;
    std::map<HWND, long long> m_paintedPixels;
    std::map<HWND, std::vector<CRect>> m_invalidatedRects;
    std::map<HWND, int> m_contentChanges;
    std::map<HWND, DrawingCounts> m_drawingCounts;
    const CursorShape* m_pCursor = nullptr;
    POINT m_ptPointer = {};
    CString m_strToolTip;
    HWND m_hToolTipWnd = nullptr;
    BOOL m_bLeftButtonDown = FALSE;
    std::string m_strClipboard;   // UTF-8, as the system's programs share it
    CSize m_screenSize{1024, 768};
    int m_nScreenDpi = 96;
    int m_nPrintJobs = 0;
    int m_nPrintSetups = 0;
    int m_nPrintedPages = 0;
    int m_nBeeps = 0;
    BOOL m_bHelpAvailable = TRUE;
    BOOL m_bQuit = FALSE;
    int m_nExitCode = 0;
};

/*
 * Stands in for a display: calls from a test go down into the window layer as input, timers and
 * paints, and the layer's calls for dialogs, message boxes, menus and printing come back to
 * functions the test installed. Most state per window lives in maps keyed by window handle.
 * Invalidate notes what waits, Paint erases and sends WM_PAINT, and drawing runs between
 * BeginDrawing, which makes or replaces the window's picture, and EndDrawing. The backend, the
 * message box handler, the message queue and the key state are shared by the whole program, so the
 * constructor and destructor must frame a test's use of them.
 */
#include "backend/headless/CHeadlessBackend.h"
#include "core/ProgramText.h"
#include "ui/CDialog.h"
#include "ui/CUiDataLock.h"
#include "ui/KeyState.h"
#include "ui/detail/InputPreTranslation.h"
#include "ui/detail/MessageQueue.h"
#include "gdi/CImageDC.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/docview/CView.h"

#include <cairo.h>

#include <chrono>
#include <thread>

namespace {
// The core's message box handler gets no object argument, so AnswerCoreMessageBox finds the
// backend through this pointer.
CHeadlessBackend* g_instance = nullptr;
// A4 at 96 dots per inch: 210 mm * 96 / 25.4 is 794 and 297 mm is 1123, rounded.
const int kPageWidth = 794;
const int kPageHeight = 1123;
// Ends the page loop of a job whose last page number is huge and whose view never refuses a page.
const int kMaxPages = 1000;

void CountOperation(cairo_surface_t*, cairo_surface_t*, void* counter)
{
    // The counter is one int inside a DrawingCounts entry of m_drawingCounts. Map entries keep
    // their address, but the entry must not be erased while a counting context is still in use.
    ++*static_cast<int*>(counter);
}

// A context on the window's picture that counts each operation drawn on it.
cairo_t* CreateCountingContext(cairo_surface_t* surface, CHeadlessBackend::DrawingCounts& counts)
{
    // The observer passes the drawing on to the window's picture, so counting does not change what
    // is drawn.
    cairo_surface_t* observer = cairo_surface_create_observer(surface, CAIRO_SURFACE_OBSERVER_NORMAL);
    cairo_surface_observer_add_paint_callback(observer, CountOperation, &counts.paints);
    cairo_surface_observer_add_mask_callback(observer, CountOperation, &counts.masks);
    cairo_surface_observer_add_fill_callback(observer, CountOperation, &counts.fills);
    cairo_surface_observer_add_stroke_callback(observer, CountOperation, &counts.strokes);
    cairo_surface_observer_add_glyphs_callback(observer, CountOperation, &counts.glyphs);
    cairo_t* cr = cairo_create(observer);
    cairo_surface_destroy(observer);   // the context holds it
    return cr;
}
}

// The previous backend is read before the body replaces it, while the handler is swapped and its
// predecessor kept in one call. The screen size and resolution already hold their defaults when
// the body passes them to CDC.
CHeadlessBackend::CHeadlessBackend()
    : m_pPrevious(AfxGetBackend()), m_pPreviousCoreHandler(AfxSetMessageBoxHandler(&AnswerCoreMessageBox))
{
    g_instance = this;
    AfxSetBackend(this);
    CDC::SetScreenCaps(m_screenSize.cx, m_screenSize.cy, m_nScreenDpi);
}

CHeadlessBackend::~CHeadlessBackend()
{
    // The map holds plain pointers, and each one stands for a reference this object owns.
    for (auto& entry : m_surfaces)
        cairo_surface_destroy(entry.second);
    // The queue is shared, so messages left waiting here would otherwise be delivered during the
    // next test.
    CMessageQueue::Clear();
    // Caps Lock was the test's: the next one starts with it off.
    AfxSetCapsLock(FALSE);
    AfxSetBackend(m_pPrevious);
    AfxSetMessageBoxHandler(m_pPreviousCoreHandler);
    g_instance = nullptr;
}

// --- set-up -------------------------------------------------------------------

void CHeadlessBackend::OnDialog(UINT templateId, DialogHandler handler)
{
    // A second handler for the same template replaces the first.
    m_dialogHandlers[templateId] = std::move(handler);
}

void CHeadlessBackend::OnAnyDialog(DialogHandler handler)
{
    m_anyDialogHandler = std::move(handler);
}

void CHeadlessBackend::SetMessageBoxAnswer(MessageBoxAnswer answer)
{
    m_messageBoxAnswer = std::move(answer);
}

void CHeadlessBackend::SetFileDialogAnswer(FileDialogAnswer answer)
{
    m_fileDialogAnswer = std::move(answer);
}

void CHeadlessBackend::SetPrintJobAnswer(PrintJobAnswer answer)
{
    m_printJobAnswer = std::move(answer);
}

void CHeadlessBackend::SetPopupMenuAnswer(PopupMenuAnswer answer)
{
    m_popupMenuAnswer = std::move(answer);
}

void CHeadlessBackend::SetScreenSize(int width, int height, int dpi)
{
    m_screenSize = CSize(width, height);
    m_nScreenDpi = dpi;
    // CDC keeps screen values of its own; they are set together with the members so that both give
    // the same answer.
    CDC::SetScreenCaps(width, height, dpi);
}

// --- driving ------------------------------------------------------------------------

BOOL CHeadlessBackend::FireTimer(CWnd* wnd, UINT_PTR id)
{
    // StartTimer and StopTimer do nothing here, so the window's own list of timers decides whether
    // this one is running.
    if (!wnd || !wnd->HasTimer(id))
        return FALSE;
    wnd->SendMessage(WM_TIMER, id);
    return TRUE;
}

int CHeadlessBackend::PumpMessages(int maxRounds)
{
    int delivered = 0;
    // A handler may post again while it runs, which is why this goes in rounds. The limit ends a
    // chain of messages that keeps renewing itself; messages may then still be waiting.
    for (int round = 0; round < maxRounds && CMessageQueue::HasPostedMessages(); ++round)
        delivered += CMessageQueue::PumpPostedMessages();
    return delivered;
}

// A window drawn for the first time, or at a new size, is painted whole.
void CHeadlessBackend::Paint(CWnd* wnd)
{
    if (!wnd || !wnd->NeedsPaint())
        return;
    CRect client;
    wnd->GetClientRect(&client);
    cairo_surface_t* surface = GetSurface(wnd);
    // BeginDrawing replaces a picture of the wrong size with a blank white one, so a smaller
    // update area would leave the rest of the window empty.
    if (!surface || cairo_image_surface_get_width(surface) != client.Width()
        || cairo_image_surface_get_height(surface) != client.Height())
        wnd->m_hWnd->updateRect = client;
    const CRect& update = wnd->m_hWnd->updateRect;
    // Adds the area of the update rectangle, so a 10 x 20 update adds 200 even if the window draws
    // less. The cast makes the product 64 bits wide.
    m_paintedPixels[wnd->m_hWnd] += (long long)update.Width() * update.Height();
    // Cleared before WM_PAINT goes out, so that requests made by the paint handler itself stay
    // listed for the next paint.
    m_invalidatedRects.erase(wnd->m_hWnd);
    // Erasing the entry both asks whether the background must be cleared and takes the request
    // back.
    if (m_pendingErase.erase(wnd->m_hWnd))
        EraseUpdateArea(wnd);
    // Only what the window's own paint draws is counted, not the erasing.
    const auto counted = m_drawingCounts.find(wnd->m_hWnd);
    // The entry is reset in place and not removed, because its presence is what switches counting
    // on for the window.
    if (counted != m_drawingCounts.end())
        counted->second = DrawingCounts();
    wnd->SendMessage(WM_PAINT);
}

void CHeadlessBackend::EraseUpdateArea(CWnd* wnd)
{
    const CRect update = wnd->m_hWnd->updateRect;
    cairo_t* cr = BeginDrawing(wnd);
    cairo_rectangle(cr, update.left, update.top, update.Width(), update.Height());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    EndDrawing(wnd, cr);
}

std::vector<CRect> CHeadlessBackend::GetInvalidatedRects(CWnd* wnd) const
{
    const auto found = m_invalidatedRects.find(wnd ? wnd->m_hWnd : nullptr);
    return found == m_invalidatedRects.end() ? std::vector<CRect>() : found->second;
}

long long CHeadlessBackend::GetPaintedPixels(CWnd* wnd) const
{
    const auto found = m_paintedPixels.find(wnd ? wnd->m_hWnd : nullptr);
    return found == m_paintedPixels.end() ? 0 : found->second;
}

void CHeadlessBackend::CountDrawing(CWnd* wnd)
{
    // Creates the entry that BeginDrawing looks for; counting then lasts until the window is
    // destroyed. A repeated call sets the counts to zero.
    m_drawingCounts[wnd->m_hWnd] = DrawingCounts();
}

CHeadlessBackend::DrawingCounts CHeadlessBackend::GetDrawingCounts(CWnd* wnd) const
{
    const auto found = m_drawingCounts.find(wnd ? wnd->m_hWnd : nullptr);
    return found == m_drawingCounts.end() ? DrawingCounts() : found->second;
}

cairo_surface_t* CHeadlessBackend::GetSurface(CWnd* wnd) const
{
    // The map keeps ownership: callers must not destroy the surface, and it may be replaced when
    // the window is next drawn at another size.
    const auto found = m_surfaces.find(wnd ? wnd->m_hWnd : nullptr);
    return found == m_surfaces.end() ? nullptr : found->second;
}

BOOL CHeadlessBackend::WritePNG(CWnd* wnd, const char* path) const
{
    cairo_surface_t* surface = GetSurface(wnd);
    return surface && cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
}

void CHeadlessBackend::TypeText(CWnd* wnd, const char* text)
{
    for (const char* ch = text; *ch; ++ch) {
        // Each byte becomes a message of its own, so a character of several bytes arrives in
        // parts. Through unsigned char, byte 0xE9 arrives as 233; a signed char would turn it into
        // a huge WPARAM.
        MSG msg{wnd->m_hWnd, WM_CHAR, WPARAM(static_cast<unsigned char>(*ch)), 1};
        CWnd::DeliverInput(msg);
    }
}

void CHeadlessBackend::PressKey(CWnd* wnd, UINT virtualKey)
{
    // The window, and with it its object, may be gone after any step.
    HWND hWnd = wnd->m_hWnd;
    const CUiDataLock::Hold hold;
    MSG down{hWnd, WM_KEYDOWN, virtualKey, 1};
    // Pre-translation is called here directly because its result also decides about the
    // characters: a key it takes sends neither WM_KEYDOWN nor WM_CHAR, but still comes up below.
    if (!PreTranslateInput(down) && IsWindow(hWnd)) {
        // The object is looked up again from the handle, since pre-translation may have replaced
        // or removed it.
        CWnd::FromHandle(hWnd)->SendMessage(WM_KEYDOWN, virtualKey, 1);
        const CString typedCharacters = TypedCharactersOfKey(virtualKey);
        for (const char typed : typedCharacters.str()) {
            if (!IsWindow(hWnd))
                break;
            MSG character{hWnd, WM_CHAR, WPARAM(static_cast<unsigned char>(typed)), 1};
            CWnd::DeliverInput(character);
        }
    }
    if (IsWindow(hWnd)) {
        MSG up{hWnd, WM_KEYUP, virtualKey, 1};
        CWnd::DeliverInput(up);
    }
}

void CHeadlessBackend::SetCapsLock(BOOL on)
{
    AfxSetCapsLock(on);
}

BOOL CHeadlessBackend::ClickButton(CWnd* parent, int id)
{
    CWnd* button = parent ? parent->GetDlgItem(id) : nullptr;
    if (!button)
        return FALSE;
    button->SendMessage(BM_CLICK);
    return TRUE;
}

// ---- the mouse ----------------------------------------------------------------

void CHeadlessBackend::HoldModifierKeys(UINT keys)
{
    // Both keys are set each time, so one missing from the mask is released. Passing 0 lets go of
    // both.
    AfxSetKeyState(VK_SHIFT, (keys & MK_SHIFT) != 0);
    AfxSetKeyState(VK_CONTROL, (keys & MK_CONTROL) != 0);
}

void CHeadlessBackend::SendMouse(CWnd* wnd, UINT message, CPoint point, UINT keys)
{
    HoldModifierKeys(keys);
    // The callers change the flag before they send, so WM_LBUTTONDOWN carries MK_LBUTTON and
    // WM_LBUTTONUP does not, as on Windows.
    if (m_bLeftButtonDown)
        keys |= MK_LBUTTON;
    // Each coordinate is packed into 16 bits: the point (-3, 10) becomes 0x000AFFFD, and the
    // receiver must read the halves as signed to get -3 back.
    MSG msg{wnd->m_hWnd, message, keys, MAKELPARAM(point.x, point.y)};
    CWnd::DeliverInput(msg);
    // The modifiers count as held for this one message only.
    HoldModifierKeys(0);
}

void CHeadlessBackend::PressMouse(CWnd* wnd, CPoint point, UINT keys)
{
    m_bLeftButtonDown = TRUE;
    SendMouse(wnd, WM_LBUTTONDOWN, point, keys);
}

void CHeadlessBackend::MoveMouse(CWnd* wnd, CPoint point, UINT keys)
{
    SendMouse(wnd, WM_MOUSEMOVE, point, keys);
}

void CHeadlessBackend::ReleaseMouse(CWnd* wnd, CPoint point, UINT keys)
{
    m_bLeftButtonDown = FALSE;
    SendMouse(wnd, WM_LBUTTONUP, point, keys);
}

// The system reports a double click as press, release, double-click
// message, release.
void CHeadlessBackend::DoubleClick(CWnd* wnd, CPoint point, UINT keys)
{
    PressMouse(wnd, point, keys);
    ReleaseMouse(wnd, point, keys);
    // The second press arrives as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN, so PressMouse can't
    // be used and the flag is set by hand.
    m_bLeftButtonDown = TRUE;
    SendMouse(wnd, WM_LBUTTONDBLCLK, point, keys);
    ReleaseMouse(wnd, point, keys);
}

void CHeadlessBackend::RightClick(CWnd* wnd, CPoint point, UINT keys)
{
    SendMouse(wnd, WM_RBUTTONDOWN, point, keys | MK_RBUTTON);
    SendMouse(wnd, WM_RBUTTONUP, point, keys);
}

// The wheel message carries the pointer in screen coordinates.
void CHeadlessBackend::TurnWheel(CWnd* wnd, CPoint point, short delta, UINT keys)
{
    HoldModifierKeys(keys);
    wnd->ClientToScreen(&point);
    // The keys go into the low word and the turn into the high word: a delta of -120 is 0xFF88 as
    // a WORD, which with MK_CONTROL gives 0xFF880008.
    MSG msg{wnd->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(int(keys), WORD(delta)),
            MAKELPARAM(point.x, point.y)};
    CWnd::DeliverInput(msg);
    HoldModifierKeys(0);
}

void CHeadlessBackend::SetCapture(CWnd*)
{
}

void CHeadlessBackend::ReleaseCapture()
{
}

BOOL CHeadlessBackend::HighlightMenuItem(CFrameWnd* frame, UINT nID)
{
    CMenu* menu = frame ? frame->GetMenu() : nullptr;
    // GetMenuState answers 0xFFFFFFFF for a command it does not find; a frame without a menu is
    // given the same value, so one test covers both.
    const UINT state = menu ? menu->GetMenuState(nID, MF_BYCOMMAND) : 0xFFFFFFFF;
    if (state == 0xFFFFFFFF)
        return FALSE;
    frame->OnMenuSelect(nID, state, nullptr);
    return TRUE;
}

void CHeadlessBackend::CloseMenu(CFrameWnd* frame)
{
    // Flags of 0xFFFF with no menu are the Windows sign that the menu was closed.
    frame->OnMenuSelect(0, 0xFFFF, nullptr);
}

void CHeadlessBackend::ShowToolTip(CWnd* wnd, const CString& tip)
{
    m_strToolTip = tip;
    m_hToolTipWnd = wnd ? wnd->m_hWnd : nullptr;
}

void CHeadlessBackend::SetCursor(const CursorShape* cursor)
{
    // Only the pointer is kept, so the shape must live as long as a test may look at it.
    m_pCursor = cursor;
}

UINT CHeadlessBackend::GetTimerInterval(CWnd* wnd, UINT_PTR id) const
{
    if (!wnd || !wnd->m_hWnd)
        return 0;
    const auto found = wnd->m_hWnd->timers.find(id);
    return found == wnd->m_hWnd->timers.end() ? 0 : found->second;
}

// --- windows -------------------------------------------------------------------------------

void CHeadlessBackend::WindowCreated(CWnd*)
{
}

void CHeadlessBackend::WindowDestroyed(CWnd* wnd)
{
    // A handle is a pointer, and a later window may get the same value; without this it would
    // inherit the old picture and counts.
    DropSurface(wnd->m_hWnd);
    m_drawingCounts.erase(wnd->m_hWnd);
    m_contentChanges.erase(wnd->m_hWnd);
}

void CHeadlessBackend::DropSurface(HWND hWnd)
{
    // A new picture starts out white, so requests to erase or repaint the old one are dropped with
    // it.
    m_pendingErase.erase(hWnd);
    m_invalidatedRects.erase(hWnd);
    const auto found = m_surfaces.find(hWnd);
    if (found != m_surfaces.end()) {
        cairo_surface_destroy(found->second);
        m_surfaces.erase(found);
    }
}

void CHeadlessBackend::WindowChanged(CWnd* wnd, UINT changes)
{
    if (changes & WC_CONTENT)
        ++m_contentChanges[wnd->m_hWnd];
}

int CHeadlessBackend::GetContentChanges(CWnd* wnd) const
{
    const auto found = m_contentChanges.find(wnd ? wnd->m_hWnd : nullptr);
    return found == m_contentChanges.end() ? 0 : found->second;
}

void CHeadlessBackend::Invalidate(CWnd* wnd, const CRect& rect, BOOL erase)
{
    m_invalidatedRects[wnd->m_hWnd].push_back(rect);
    // One request with erasing is enough: later ones without it do not take it back, and the next
    // Paint clears the whole update area.
    if (erase)
        m_pendingErase.insert(wnd->m_hWnd);
}

void CHeadlessBackend::UpdateWindow(CWnd* wnd)
{
    Paint(wnd);
}

void CHeadlessBackend::FocusChanged(CWnd*)
{
}

cairo_t* CHeadlessBackend::BeginDrawing(CWnd* wnd)
{
    CRect client;
    wnd->GetClientRect(&client);
    // An empty client area still gets a picture of 1 x 1, so there is always something to draw on.
    const int width = std::max(1, int(client.Width()));
    const int height = std::max(1, int(client.Height()));
    cairo_surface_t* surface = GetSurface(wnd);
    if (surface && (cairo_image_surface_get_width(surface) != width
                    || cairo_image_surface_get_height(surface) != height)) {
        DropSurface(wnd->m_hWnd);
        surface = nullptr;
    }
    if (!surface) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t* clear = cairo_create(surface);
        // A new cairo image starts with all bits zero, which is black in this format, so it is
        // painted white first.
        cairo_set_source_rgb(clear, 1, 1, 1);
        cairo_paint(clear);
        cairo_destroy(clear);
        m_surfaces[wnd->m_hWnd] = surface;
    }
    const auto counted = m_drawingCounts.find(wnd->m_hWnd);
    // The switch is read at each call, so a context opened before CountDrawing goes uncounted.
    if (counted != m_drawingCounts.end())
        return CreateCountingContext(surface, counted->second);
    return cairo_create(surface);
}

void CHeadlessBackend::EndDrawing(CWnd*, cairo_t* cr)
{
    // Gives up the context and its hold on the picture; the map's own reference keeps the picture
    // for GetSurface and WritePNG.
    cairo_destroy(cr);
}

// --- loops -------------------------------------------------------------------------------------

void CHeadlessBackend::RunModalDialog(CDialog* dialog)
{
    const UINT templateId = dialog->GetTemplateID();
    // Recorded before a handler is looked for, so a dialog that ends in the exception below is
    // listed too.
    m_shownDialogs.push_back(templateId);
    const auto found = m_dialogHandlers.find(templateId);
    // A handler for the template goes before the general one, and an empty one stored for the
    // template throws without trying the general one. This is a reference to the stored function,
    // so a handler must not replace itself while it runs.
    const DialogHandler& handler = found != m_dialogHandlers.end() ? found->second : m_anyDialogHandler;
    if (!handler) {
        CString title;
        dialog->GetWindowText(title);
        throw CUnexpectedPrompt("unexpected dialog " + std::to_string(templateId) + " \""
                                + std::string(title.c_str()) + "\"");
    }
    handler(*dialog);
    // The handler may have destroyed the window or ended the dialog already; only one still
    // running is cancelled.
    if (IsWindow(dialog->m_hWnd) && dialog->ContinueModal())
        dialog->EndDialog(IDCANCEL);
}

void CHeadlessBackend::EndModalLoop(CDialog*)
{
}

int CHeadlessBackend::RunEventLoop()
{
    // Returns once the waiting messages are delivered or the round limit is reached, without
    // waiting for a quit request. The exit code is 0 unless QuitEventLoop set another.
    PumpMessages();
    return m_nExitCode;
}

void CHeadlessBackend::QuitEventLoop(int exitCode)
{
    // Only recorded: a PumpMessages call already under way goes on delivering.
    m_bQuit = TRUE;
    m_nExitCode = exitCode;
}

void CHeadlessBackend::MessagesPosted()
{
}

// Nothing is drawn without a display; only the condition is asked, with a
// short rest between the questions.
void CHeadlessBackend::WaitUntil(const std::function<BOOL()>& finished)
{
    // No messages are pumped here, so the condition must come true through another thread or
    // through the function itself; otherwise this never returns.
    while (!finished())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void CHeadlessBackend::StartTimer(CWnd*, UINT_PTR, UINT)
{
}

void CHeadlessBackend::StopTimer(CWnd*, UINT_PTR)
{
}

// --- standard dialogs ----------------------------------------------------------------------------

int CHeadlessBackend::MessageBox(CWnd*, const CString& text, const CString& caption, UINT type)
{
    if (!m_messageBoxAnswer)
        throw CUnexpectedPrompt("unexpected message box \"" + std::string(text.c_str()) + "\"");
    // The record is added after the answer, so the function sees only earlier boxes in
    // GetMessageBoxes, and one that throws leaves no record.
    const int answer = m_messageBoxAnswer(text, type);
    m_messageBoxes.push_back(MessageBoxRecord{text, caption, type, answer});
    return answer;
}

int CHeadlessBackend::AnswerCoreMessageBox(UINT, const CString& text, UINT nType)
{
    if (!g_instance)
        throw CUnexpectedPrompt("message box without a backend \"" + std::string(text.c_str()) + "\"");
    return g_instance->MessageBox(nullptr, text, "", nType);
}

UINT CHeadlessBackend::TrackPopupMenu(CMenu* menu, UINT, CPoint, CWnd* owner)
{
    // 0 means that no command was chosen.
    return m_popupMenuAnswer ? m_popupMenuAnswer(*menu, owner) : 0;
}

BOOL CHeadlessBackend::RunFileDialog(CFileDialog& dialog)
{
    return m_fileDialogAnswer ? m_fileDialogAnswer(dialog) : FALSE;
}

BOOL CHeadlessBackend::ShowHelp(const CString& helpFile, const CString& topic)
{
    // The request is recorded even when help is set as unavailable.
    m_helpRequests.push_back(HelpRecord{helpFile, topic});
    return m_bHelpAvailable;
}

namespace {
const int kPageDpi = 96;
// Letter paper is 8.5 x 11 inches, which is 816 x 1056 at 96 dots per inch.
const int kLetterWidth = 816;
const int kLetterHeight = 1056;

// The page picture of the paper (A4 unless Letter, A3 or A5), at 96 dots
// per inch, turned for landscape.
CSize HeadlessPageSize(int paperSize, int orientation)
{
    // The other A sizes are built from A4: A3 is 1123 x 1588 and A5 is 561 x 794. Landscape swaps
    // the sides, so A4 becomes 1123 x 794.
    CSize size(kPageWidth, kPageHeight);
    if (paperSize == DMPAPER_LETTER)
        size = CSize(kLetterWidth, kLetterHeight);
    else if (paperSize == DMPAPER_A3)
        size = CSize(kPageHeight, kPageWidth * 2);
    else if (paperSize == DMPAPER_A5)
        size = CSize(kPageHeight / 2, kPageWidth);
    if (orientation == DMORIENT_LANDSCAPE)
        size = CSize(size.cy, size.cx);
    return size;
}
}

// Without an answer from the test, the job prints every page onto a white
// page picture at 96 dots per inch, as a printer would be driven: the view
// prepared the job before (its count on the paper it asked for), the print
// dialog settles the paper, and the job starts on a page of that paper.
BOOL CHeadlessBackend::RunPrintJob(CView* view, CPrintInfo& info)
{
    // Counted first, so jobs that go to the test's answer function are included.
    ++m_nPrintJobs;
    if (m_printJobAnswer)
        return m_printJobAnswer(view, info);
    const bool dialog = !info.m_bPreview && !info.m_bDirect;
    // The dialog's choice counts only for a job that shows one, neither a preview nor a direct
    // print, and 0 leaves the view's own setting. Orientation follows the same rule.
    const int paper = dialog && m_nDialogPaperSize ? m_nDialogPaperSize : info.m_nPaperSize;
    const int orientation = dialog && m_nDialogOrientation ? m_nDialogOrientation : info.m_nOrientation;
    const CSize size = HeadlessPageSize(paper, orientation);
    CImageDC page(size.cx, size.cy);
    page.SetPrinting(TRUE);
    // The page tells its size in millimetres, as a printer does.
    page.SetDeviceCaps(HORZRES, size.cx);
    page.SetDeviceCaps(VERTRES, size.cy);
    page.SetDeviceCaps(LOGPIXELSX, kPageDpi);
    page.SetDeviceCaps(LOGPIXELSY, kPageDpi);
    // Pixels to millimetres in whole numbers, multiplying before dividing: 794 * 254 / 960 gives
    // 210 and 1123 gives 297, the sides of A4.
    page.SetDeviceCaps(HORZSIZE, int(size.cx * 254 / (10 * kPageDpi)));
    page.SetDeviceCaps(VERTSIZE, int(size.cy * 254 / (10 * kPageDpi)));
    info.m_rectDraw = CRect(0, 0, size.cx, size.cy);
    view->BeginPrintJob(&page, &info);
    int printed = 0;
    // The last page is asked for again on each round, so a view may change the range while it
    // prints. Pages 3 to 5 count as 3; a page the view refuses ends the loop uncounted, and
    // EndPrintJob still follows.
    for (UINT number = info.GetFromPage(); number <= info.GetToPage() && printed < kMaxPages; ++number, ++printed) {
        if (!view->PrintPage(&page, &info, number))
            break;
    }
    view->EndPrintJob(&page, &info);
    m_nPrintedPages += printed;
    return TRUE;
}

// --- screen and metrics ---------------------------------------------------------------------------

CSize CHeadlessBackend::GetScreenSize()
{
    return m_screenSize;
}

int CHeadlessBackend::GetScreenDpi()
{
    return m_nScreenDpi;
}

CSize CHeadlessBackend::GetDialogBaseUnits(const CString&, int pointSize)
{
    // Scales from 6 x 13 at 8 points, the size used when none is given. 12 points give 9 x 19, as
    // 19.5 is cut down.
    const int points = pointSize > 0 ? pointSize : 8;
    return CSize(6 * points / 8, 13 * points / 8);
}

// Without a toolkit's fonts the templates' sizes stand.
CSize CHeadlessBackend::GetFittingSize(HWND)
{
    return CSize(0, 0);
}

CRect CHeadlessBackend::GetFrameInsets(DWORD style, DWORD exStyle)
{
    return ClassicFrameInsets(style, exStyle);
}

void CHeadlessBackend::Beep(UINT)
{
    ++m_nBeeps;
}

CString CHeadlessBackend::GetClipboardText(TextKind kind)
{
    // The text stays in this object as UTF-8 and is converted on the way in and out, so the
    // desktop's clipboard is not touched.
    return Utf8ToText(m_strClipboard, kind);
}

void CHeadlessBackend::SetClipboardText(const CString& text, TextKind kind)
{
    m_strClipboard = ProgramTextToUtf8(text.c_str(), text.GetLength(), kind);
}

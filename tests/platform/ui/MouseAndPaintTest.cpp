// The mouse as the window layer keeps it (capture, confinement, modifier
// keys, pointer shapes), partial repainting of invalidated rectangles, and
// prompts a test did not expect.
#include "UiTestFixture.h"
#include "fixture_ids.h"

#include "gdi/CBrush.h"
#include "gdi/SysColors.h"
#include "ui/CPaintDC.h"
#include "ui/controls/CListCtrl.h"
#include "ui/CWnd.h"
#include "ui/KeyState.h"
#include "ui/MouseCapture.h"
#include "ui/detail/CursorShape.h"
#include "ui/Afx.h"
#include "ui/CDialog.h"

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct MouseRecord {
    UINT message;
    CPoint point;
    UINT keys;
    bool shiftHeld;
};

// A window that takes the mouse on a press and gives it back on the
// release, as a drag does, and records what reaches it.
class CDragWnd : public CWnd {
public:
    BOOL CreateAt(const CRect& rect)
    {
        return Create("DRAG", "", WS_POPUP | WS_VISIBLE, rect, nullptr, 0);
    }

    std::vector<MouseRecord> m_seen;
    CWnd* m_pCaptureOnMove = nullptr;

    void Record(UINT message, UINT keys, CPoint point)
    {
        m_seen.push_back({message, point, keys, GetKeyState(VK_SHIFT) < 0});
    }
    void OnLButtonDown(UINT keys, CPoint point)
    {
        SetCapture();
        Record(WM_LBUTTONDOWN, keys, point);
    }
    void OnMouseMove(UINT keys, CPoint point)
    {
        m_pCaptureOnMove = GetCapture();
        Record(WM_MOUSEMOVE, keys, point);
    }
    void OnLButtonUp(UINT keys, CPoint point)
    {
        ReleaseCapture();
        Record(WM_LBUTTONUP, keys, point);
    }
    void OnLButtonDblClk(UINT keys, CPoint point) { Record(WM_LBUTTONDBLCLK, keys, point); }
    BOOL OnMouseWheel(UINT keys, short delta, CPoint point)
    {
        Record(WM_MOUSEWHEEL, keys, point);
        m_nWheel += delta;
        return TRUE;
    }
    int m_nWheel = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDragWnd, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

// A window that paints itself red and remembers what each paint covered.
class CRedWnd : public CWnd {
public:
    std::vector<CRect> m_painted;

    void OnPaint()
    {
        CPaintDC dc(this);
        m_painted.push_back(dc.m_ps.rcPaint);
        CRect client;
        GetClientRect(&client);
        CBrush red;
        red.CreateSolidBrush(RGB(255, 0, 0));
        dc.FillRect(&client, &red);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRedWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// A list that marks a corner of its client area after its own painting.
class CMarkedList : public CListCtrl {
public:
    void OnPaint()
    {
        Default();
        CClientDC dc(this);
        dc.FillSolidRect(0, 0, 4, 4, RGB(255, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMarkedList, CListCtrl)
    ON_WM_PAINT()
END_MESSAGE_MAP()

uint32_t ColorValue(COLORREF color)
{
    return uint32_t(GetRValue(color)) << 16 | uint32_t(GetGValue(color)) << 8 | GetBValue(color);
}

uint32_t PixelRgbAt(cairo_surface_t* surface, int x, int y)
{
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface)
        + size_t(y) * size_t(cairo_image_surface_get_stride(surface));
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

}  // namespace

using MouseTest = UiTest;

// A drag that leaves the window stays with it: the move over another
// window and the release there reach the window holding the mouse, in its
// own coordinates.
TEST_F(MouseTest, ADragKeepsTheMouseFromPressToRelease)
{
    CDragWnd dragged, other;
    ASSERT_TRUE(dragged.CreateAt(CRect(100, 100, 300, 300)));
    ASSERT_TRUE(other.CreateAt(CRect(400, 100, 500, 200)));

    m_backend.PressMouse(&dragged, CPoint(10, 20));
    EXPECT_EQ(CWnd::GetCapture(), &dragged);
    m_backend.MoveMouse(&other, CPoint(5, 5), MK_SHIFT);
    m_backend.ReleaseMouse(&other, CPoint(6, 7));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    ASSERT_EQ(dragged.m_seen.size(), 3u);
    EXPECT_TRUE(other.m_seen.empty());
    EXPECT_EQ(dragged.m_pCaptureOnMove, &dragged);
    const MouseRecord& move = dragged.m_seen[1];
    EXPECT_EQ(move.point, CPoint(305, 5));
    EXPECT_EQ(move.keys, UINT(MK_SHIFT | MK_LBUTTON));
    EXPECT_TRUE(move.shiftHeld);
    EXPECT_EQ(dragged.m_seen[2].point, CPoint(306, 7));
    EXPECT_EQ(dragged.m_seen[2].keys, 0u);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "the Shift key is let go after the message";

    // Without the capture the other window gets its own input again.
    m_backend.MoveMouse(&other, CPoint(1, 2), MK_CONTROL);
    ASSERT_EQ(other.m_seen.size(), 1u);
    EXPECT_EQ(other.m_seen[0].keys, UINT(MK_CONTROL));
}

TEST_F(MouseTest, TheEndOfTheWindowHoldingTheMouseEndsTheCapture)
{
    auto* dragged = new CDragWnd;
    ASSERT_TRUE(dragged->CreateAt(CRect(0, 0, 50, 50)));
    m_backend.PressMouse(dragged, CPoint(1, 1));
    ASSERT_EQ(CWnd::GetCapture(), dragged);
    dragged->DestroyWindow();
    delete dragged;
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_FALSE(ReleaseCapture());
}

TEST_F(MouseTest, DoubleClickAndWheelArriveAsTheSystemSendsThem)
{
    CDragWnd window;
    ASSERT_TRUE(window.CreateAt(CRect(10, 10, 110, 110)));
    m_backend.DoubleClick(&window, CPoint(4, 4));
    std::vector<UINT> messages;
    for (const MouseRecord& seen : window.m_seen)
        messages.push_back(seen.message);
    EXPECT_EQ(messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                                           WM_LBUTTONUP}));
    EXPECT_EQ(window.m_seen[2].keys, UINT(MK_LBUTTON));

    m_backend.TurnWheel(&window, CPoint(4, 4), -120, MK_CONTROL);
    EXPECT_EQ(window.m_nWheel, -120);
    EXPECT_EQ(window.m_seen.back().point, CPoint(14, 14)) << "the wheel reports screen points";
    EXPECT_EQ(window.m_seen.back().keys, UINT(MK_CONTROL));
}

// A confined pointer never reports a point outside the rectangle, whichever
// window it is over.
TEST_F(MouseTest, AConfinedPointerStaysInItsRectangle)
{
    CDragWnd window;
    ASSERT_TRUE(window.CreateAt(CRect(100, 100, 300, 300)));
    const CRect confine(120, 130, 200, 180);
    ASSERT_TRUE(ClipCursor(&confine));
    m_backend.MoveMouse(&window, CPoint(150, 5));
    m_backend.MoveMouse(&window, CPoint(50, 50));
    ASSERT_TRUE(ClipCursor(nullptr));
    m_backend.MoveMouse(&window, CPoint(150, 5));
    ASSERT_EQ(window.m_seen.size(), 3u);
    EXPECT_EQ(window.m_seen[0].point, CPoint(99, 30));   // right and bottom edges excluded
    EXPECT_EQ(window.m_seen[1].point, CPoint(50, 50));
    EXPECT_EQ(window.m_seen[2].point, CPoint(150, 5));
    RECT none;
    EXPECT_FALSE(GetClipCursor(&none));
}

TEST_F(MouseTest, PointerShapesComeFromTheStockAndTheResourceLibrary)
{
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), arrow) << "one shape per id";
    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(IDR_POINTER)), nullptr) << "not a stock shape";

    const HCURSOR pointer = LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_POINTER));
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->width, 32);
    EXPECT_EQ(pointer->hotX, 3);
    EXPECT_EQ(pointer->hotY, 5);
    EXPECT_EQ(pointer->argb[0], 0xFF000000u) << "the square is opaque black";
    EXPECT_EQ(pointer->argb[8] >> 24, 0u) << "beside it the mask makes the pointer clear";
    EXPECT_EQ(pointer->argb[32 * 8] >> 24, 0u);
    EXPECT_EQ(LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_MAIN)), nullptr);

    EXPECT_EQ(SetCursor(pointer), nullptr);
    EXPECT_EQ(m_backend.GetShownCursor(), pointer);
    EXPECT_EQ(SetCursor(arrow), pointer);
    EXPECT_EQ(GetCursor(), arrow);
    SetCursor(nullptr);
}

// Only the invalidated rectangle is painted again; the rest of the window
// keeps its pixels and the painting count shows the saving.
TEST_F(MouseTest, AnInvalidatedRectangleIsAllThatIsPainted)
{
    CRedWnd window;
    ASSERT_TRUE(window.Create("RED", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 80), nullptr, 0));
    window.Invalidate(FALSE);
    m_backend.Paint(&window);
    ASSERT_EQ(window.m_painted.size(), 1u);
    EXPECT_EQ(window.m_painted[0], CRect(0, 0, 100, 80));
    EXPECT_EQ(m_backend.GetPaintedPixels(&window), 8000);

    // Paint white over everything without telling the window, then ask for
    // two small parts: only their union is painted red again.
    cairo_t* cr = cairo_create(m_backend.GetSurface(&window));
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    const CRect first(10, 10, 20, 20), second(15, 30, 25, 35);
    window.InvalidateRect(&first, FALSE);
    window.InvalidateRect(&second, FALSE);
    m_backend.Paint(&window);
    ASSERT_EQ(window.m_painted.size(), 2u);
    EXPECT_EQ(window.m_painted[1], CRect(10, 10, 25, 35));
    EXPECT_EQ(m_backend.GetPaintedPixels(&window), 8000 + 15 * 25);

    cairo_surface_t* surface = m_backend.GetSurface(&window);
    EXPECT_EQ(PixelRgbAt(surface, 12, 12), 0xFF0000u);
    EXPECT_EQ(PixelRgbAt(surface, 24, 34), 0xFF0000u);
    EXPECT_EQ(PixelRgbAt(surface, 25, 34), 0xFFFFFFu);
    EXPECT_EQ(PixelRgbAt(surface, 50, 50), 0xFFFFFFu);

    // A rectangle outside the client area asks for nothing.
    const CRect outside(200, 200, 210, 210);
    window.InvalidateRect(&outside, FALSE);
    EXPECT_FALSE(window.NeedsPaint());
}

// A list paints its heading and rows itself, so what a derived list draws
// after that painting stays on top.
TEST_F(MouseTest, AListPaintsItselfUnderWhatItsDerivedClassDraws)
{
    CMarkedList list;
    ASSERT_TRUE(list.Create(WS_POPUP | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 200, 100), nullptr, 0));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertItem(0, "first");
    list.InsertItem(1, "second");
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.Invalidate();
    m_backend.Paint(&list);
    cairo_surface_t* surface = m_backend.GetSurface(&list);
    ASSERT_NE(surface, nullptr);
    CRect selected;
    list.GetItemRect(1, &selected, LVIR_BOUNDS);
    EXPECT_EQ(PixelRgbAt(surface, 1, 1), 0xFF0000u);
    EXPECT_EQ(PixelRgbAt(surface, 150, 10), ColorValue(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(PixelRgbAt(surface, 90, selected.top + 1), ColorValue(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(PixelRgbAt(surface, 150, 90), ColorValue(GetSysColor(COLOR_WINDOW)));
    list.DestroyWindow();
}

// While the list has the focus, a dotted frame marks the row the keyboard
// is on (the focused row, else the selected one, else the top row) in the
// row's text colour; the frame goes with the focus.
TEST_F(MouseTest, AListMarksTheRowTheKeyboardIsOnWhileItHasTheFocus)
{
    struct Case {
        UINT focusedRowState;  // the state of row 1; row 0 is plain
        int markedRow;
        int textColor;
        int background;
    };
    const Case cases[] = {
        {LVIS_FOCUSED, 1, COLOR_WINDOWTEXT, COLOR_WINDOW},
        {LVIS_SELECTED, 1, COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT},
        {0, 0, COLOR_WINDOWTEXT, COLOR_WINDOW},
    };
    for (const Case& c : cases) {
        CWnd other;
        ASSERT_TRUE(other.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, CRect(300, 0, 310, 10), nullptr, 0));
        CListCtrl list;
        ASSERT_TRUE(list.Create(WS_POPUP | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 200, 100), nullptr, 0));
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
        list.InsertItem(0, "first");
        list.InsertItem(1, "second");
        list.SetItemState(1, c.focusedRowState, LVIS_FOCUSED | LVIS_SELECTED);
        CRect row;
        list.GetItemRect(c.markedRow, &row, LVIR_BOUNDS);
        const auto cornerAfterPaint = [&] {
            m_backend.Paint(&list);
            cairo_surface_t* surface = m_backend.GetSurface(&list);
            return surface ? std::make_pair(PixelRgbAt(surface, row.left, row.top), PixelRgbAt(surface, row.left + 1, row.top))
                           : std::make_pair(0u, 0u);
        };
        const auto plain = std::make_pair(ColorValue(GetSysColor(c.background)), ColorValue(GetSysColor(c.background)));
        const auto marked = std::make_pair(ColorValue(GetSysColor(c.textColor)), ColorValue(GetSysColor(c.background)));
        list.Invalidate();
        EXPECT_EQ(cornerAfterPaint(), plain) << "row " << c.markedRow << " without the focus";
        list.SetFocus();
        EXPECT_EQ(cornerAfterPaint(), marked) << "row " << c.markedRow << " with the focus";
        other.SetFocus();
        EXPECT_EQ(cornerAfterPaint(), plain) << "row " << c.markedRow << " once the focus left";
        list.DestroyWindow();
        other.DestroyWindow();
    }
}

// A prompt the test gave no answer for stops the test, naming the prompt.
TEST_F(MouseTest, AnUnexpectedPromptFailsWithItsText)
{
    try {
        AfxMessageBox("The disk is full.", MB_OK);
        ADD_FAILURE() << "no failure for an unanswered message box";
    } catch (const CUnexpectedPrompt& prompt) {
        EXPECT_NE(std::string(prompt.what()).find("The disk is full."), std::string::npos);
    }

    CDialog dialog(IDD_SETTINGS);
    try {
        dialog.DoModal();
        ADD_FAILURE() << "no failure for an unanswered dialog";
    } catch (const CUnexpectedPrompt& prompt) {
        EXPECT_NE(std::string(prompt.what()).find(std::to_string(IDD_SETTINGS)), std::string::npos);
    }

    // Answered prompts go on as the test said.
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDNO; });
    EXPECT_EQ(AfxMessageBox("Save the changes?", MB_YESNO), IDNO);
    m_backend.OnDialog(IDD_SETTINGS, [](CDialog&) {});
    CDialog answered(IDD_SETTINGS);
    EXPECT_EQ(answered.DoModal(), IDCANCEL);
}

// Partial repainting on the real backend under a private X server: a window
// that marks the square under the pointer invalidates only the squares the
// pointer leaves and enters, and the backend repaints only those, however
// large the window is. Pointer moves go through the X server.
#include "smoke/support/XvfbDisplay.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "gdi/CBrush.h"
#include "ui/CPaintDC.h"
#include "ui/CWnd.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

namespace {

const UINT_PTR kStepTimer = 1;
const UINT_PTR kWatchdogTimer = 2;
const UINT kStepMs = 200;
const UINT kWatchdogMs = 30000;
const int kSquare = 10;
const CRect kWindowRect(40, 40, 640, 440);
// A pointer moved by hand goes a few pixels at a time.
const CPoint kPointerPath[] = {{100, 100}, {110, 100}, {120, 105}, {125, 115}, {130, 125}, {140, 130}};

struct Observed {
    long long paintedBeforeMoves = 0;
    long long paintedByMoves = 0;
    int movesSeen = 0;
    BOOL allSimulated = TRUE;
    BOOL timedOut = FALSE;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CRect SquareAt(CPoint point)
{
    return CRect(point.x - kSquare / 2, point.y - kSquare / 2, point.x + kSquare / 2,
                 point.y + kSquare / 2);
}

// A white window with a black square under the pointer. Each move
// invalidates the old square and the new one, nothing else.
class CHoverWnd : public CWnd {
public:
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        CBrush white, black;
        white.CreateSolidBrush(RGB(255, 255, 255));
        black.CreateSolidBrush(RGB(0, 0, 0));
        dc.FillRect(&client, &white);
        if (m_bHovering) {
            const CRect square = SquareAt(m_ptPointer);
            dc.FillRect(&square, &black);
        }
    }

    void OnMouseMove(UINT, CPoint point)
    {
        if (m_bHovering && point == m_ptPointer)
            return;
        ++Seen().movesSeen;
        if (m_bHovering) {
            const CRect old = SquareAt(m_ptPointer);
            InvalidateRect(&old, FALSE);
        }
        m_bHovering = TRUE;
        m_ptPointer = point;
        const CRect now = SquareAt(point);
        InvalidateRect(&now, FALSE);
    }

    void OnTimer(UINT_PTR nIDEvent)
    {
        if (nIDEvent == kWatchdogTimer) {
            Seen().timedOut = TRUE;
            DestroyWindow();
            return;
        }
        SetTimer(kWatchdogTimer, kWatchdogMs);
        if (m_nStep == 0)
            Seen().paintedBeforeMoves = WxPaintedPixels(this);
        if (m_nStep < int(std::size(kPointerPath))) {
            Seen().allSimulated = WxMoveMouseTo(this, kPointerPath[m_nStep++]) && Seen().allSimulated;
            return;
        }
        KillTimer(kStepTimer);
        WxSettle();
        Seen().paintedByMoves = WxPaintedPixels(this) - Seen().paintedBeforeMoves;
        DestroyWindow();
    }

    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bHovering = FALSE;
    CPoint m_ptPointer;
    int m_nStep = 0;
};

BEGIN_MESSAGE_MAP(CHoverWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CRepaintSmokeApp : public CWinApp {
public:
    CRepaintSmokeApp() : CWinApp("RepaintSmoke") {}

    BOOL InitInstance() override
    {
        auto* window = new CHoverWnd;
        if (!window->Create("HOVER", "Hover", WS_POPUP | WS_VISIBLE, kWindowRect, nullptr, 0)) {
            delete window;
            return FALSE;
        }
        m_window.reset(window);
        m_pMainWnd = window;
        window->UpdateWindow();
        window->SetTimer(kStepTimer, kStepMs);
        window->SetTimer(kWatchdogTimer, kWatchdogMs);
        return TRUE;
    }

private:
    std::unique_ptr<CHoverWnd> m_window;
};

}  // namespace

TEST(PartialRepaintSmokeTest, MovingThePointerRepaintsOnlyTheSquaresItTouches)
{
    XvfbDisplay display;
    if (!display.Start())
        GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    char program[] = "smoke-repaint";
    char* argv[] = {program, nullptr};
    int exitCode = -1;
    {
        CRepaintSmokeApp app;
        exitCode = RunWxApplication(1, argv);
    }
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(seen.timedOut);
    EXPECT_EQ(WxAssertionCount(), 0);
    ASSERT_TRUE(seen.allSimulated) << "the pointer moves through the X server";
    const long long client = (long long)kWindowRect.Width() * kWindowRect.Height();
    EXPECT_GE(seen.paintedBeforeMoves, client) << "the first paint covers the whole window";
    EXPECT_GE(seen.movesSeen, int(std::size(kPointerPath)) - 1);
    EXPECT_GT(seen.paintedByMoves, 0);
    // Each move repaints the box around the square left and the one
    // entered, a few pixels apart.
    const long long boxes = 30LL * 30 * seen.movesSeen;
    EXPECT_LE(seen.paintedByMoves, boxes) << "only what changed is painted again";
    EXPECT_LT(seen.paintedByMoves, client / 10);
}

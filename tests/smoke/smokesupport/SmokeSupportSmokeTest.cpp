// The smoke support itself, on a small program of its own under a private
// X server: a step that answers a message box fails, naming the text, when
// the program shows another box after it that the step does not expect
// (the same message twice, or another one), or shows the same message
// again later in the step; a click the program did not get is sent again,
// which the standard error says, as is a recent-file item clicked again;
// and every kind of click and key the walks send is pressed and released
// as a person does, with the program's events run between, so a button
// that drops a press released at once takes each. Each run is a process of
// its own, whose exit code and standard error are checked. The stopwatch
// of a window's showing stops on a window of its title that shows after it
// was armed, in a window manager's frame, and not on one shown before.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CMessageBoxAnswer.h"
#include "smoke/support/COtherProgramWindow.h"
#include "smoke/support/CWindowStopwatch.h"
#include "smoke/support/DrivenProgram.h"
#include "smoke/support/RecentFileEntries.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "backend/wx/WxAutomation.h"
#include "ui/CMenu.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/docview/CToolBar.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window that counts the clicks it takes.
class CClickArea : public CWnd {
public:
    void OnLButtonDown(UINT, CPoint) { ++m_nClicks; }
    int m_nClicks = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClickArea, CWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

const UINT ID_SUPPORT_TAKE = 40001;
const UINT WM_SUPPORT_EVENTS_RAN = WM_USER + 1;

// A button that takes a press only once the program ran its events after
// it: the press posts a message to the button, and a release that comes
// before that message was handled drops the press. A person's click always
// lets it through; a press released at once, with nothing run between,
// never does.
class CPersonOnlyButton : public CWnd {
public:
    struct Taken {
        int clicks = 0;
        int rightClicks = 0;
        int doubleClicks = 0;
        int keys = 0;
        int dropped = 0;
    };

    void OnLButtonDown(UINT, CPoint)
    {
        SetFocus();
        Press(FALSE);
    }
    void OnLButtonDblClk(UINT, CPoint) { Press(TRUE); }
    void OnLButtonUp(UINT, CPoint) { Release(m_bDouble ? m_taken.doubleClicks : m_taken.clicks); }
    void OnRButtonDown(UINT, CPoint) { Press(FALSE); }
    void OnRButtonUp(UINT, CPoint) { Release(m_taken.rightClicks); }
    void OnKeyDown(UINT nChar, UINT, UINT)
    {
        m_nKey = nChar;
        Press(FALSE);
    }
    void OnKeyUp(UINT nChar, UINT, UINT)
    {
        // A modifier comes up after the key it modified, which took the
        // press.
        if (nChar == m_nKey)
            Release(m_taken.keys);
    }
    LRESULT OnEventsRan(WPARAM, LPARAM)
    {
        m_bEventsRan = TRUE;
        return 0;
    }

    Taken m_taken;

private:
    void Press(BOOL doubleClick)
    {
        m_bDouble = doubleClick;
        m_bEventsRan = FALSE;
        PostMessage(WM_SUPPORT_EVENTS_RAN);
    }
    void Release(int& taken)
    {
        ++(m_bEventsRan ? taken : m_taken.dropped);
        m_bDouble = FALSE;
    }

    BOOL m_bEventsRan = FALSE;
    BOOL m_bDouble = FALSE;
    UINT m_nKey = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPersonOnlyButton, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_MESSAGE(WM_SUPPORT_EVENTS_RAN, OnEventsRan)
END_MESSAGE_MAP()

// The frame: a menu "Support" with the item "Take", and a tool bar with
// one button for the same command.
class CSupportFrame : public CFrameWnd {
public:
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        CMenu popup;
        popup.CreatePopupMenu();
        popup.AppendMenu(MF_STRING, ID_SUPPORT_TAKE, "&Take");
        m_menu.CreateMenu();
        m_menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.GetSafeHmenu()), "&Support");
        SetMenu(&m_menu);
        static const UINT buttons[] = {ID_SUPPORT_TAKE};
        return m_toolBar.CreateEx(this) && m_toolBar.SetButtons(buttons, 1) ? 0 : -1;
    }
    void OnTake() { ++m_nTaken; }

    CMenu m_menu;
    CToolBar m_toolBar;
    int m_nTaken = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSupportFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_SUPPORT_TAKE, OnTake)
END_MESSAGE_MAP()

class CSupportApp : public CWinApp {
public:
    CSupportApp() : CWinApp("SmokeSupport") {}

    BOOL InitInstance() override
    {
        auto* frame = new CSupportFrame;
        if (!frame->Create(nullptr, "Smoke support", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)))
            return FALSE;
        m_pMainWnd = frame;
        m_area.CreateEx(0, "SMOKECLICKAREA", "", WS_CHILD | WS_VISIBLE, CRect(0, 40, 300, 140), frame, 1);
        m_button.CreateEx(0, "SMOKEPERSONBUTTON", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 150, 300, 230),
                          frame, 2);
        frame->ShowWindow(SW_SHOW);
        return TRUE;
    }

    CSupportFrame& Frame() { return *static_cast<CSupportFrame*>(m_pMainWnd); }

    CClickArea m_area;
    CPersonOnlyButton m_button;
};

CSupportApp& App()
{
    return *static_cast<CSupportApp*>(AfxGetApp());
}

// A recent-file item of the File menu that takes no click: greyed, as an
// item whose click comes before the menu takes clicks acts.
const UINT kRecentItem = 0x8100;   // no handler: the frame greys it
const char kRecentText[] = "&1 /.../first.rng";

class CRecentMenuApp : public CSupportApp {
public:
    BOOL InitInstance() override
    {
        if (!CSupportApp::InitInstance())
            return FALSE;
        CMenu file;
        file.CreatePopupMenu();
        file.AppendMenu(MF_STRING | MF_GRAYED, kRecentItem, kRecentText);
        m_menu.CreateMenu();
        m_menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.GetSafeHmenu()), "&File");
        m_pMainWnd->SetMenu(&m_menu);
        return TRUE;
    }

    CMenu m_menu;
};

// The messages the program shows one after another, and the box the walk's
// answer expects to follow the first ("" none).
struct BoxCase {
    std::vector<const char*> shown;
    const char* follower;
    int exitCode;
    const char* said;    // on the standard error
};

BoxCase g_boxCase;

// Step 0 has the program show its messages from a timer of its own; step 1
// answers the first, step 2 the one it expects to follow.
class CBoxesDriver : public CSmokeStepDriver {
public:
    CBoxesDriver() : CSmokeStepDriver("smoke support boxes") { m_first.FollowedBy(g_boxCase.follower); }

protected:
    BOOL RunStep(int step) override
    {
        switch (step) {
        case 0:
            m_shower.Arm([] {
                for (const char* text : g_boxCase.shown)
                    AfxGetMainWnd()->MessageBox(text);
            });
            return TRUE;
        case 1:
            return m_first.Done() ? TRUE : StayOnStep();
        case 2:
            return !*g_boxCase.follower || m_next.Done() ? TRUE : StayOnStep();
        default:
            DestroyWindow();
            AfxGetMainWnd()->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    std::vector<std::string> m_pictures;
    CLaterAction m_shower;
    CMessageBoxAnswer m_first{VK_RETURN, nullptr, m_pictures};
    CMessageBoxAnswer m_next{VK_RETURN, nullptr, m_pictures};
};

const char kRepeated[] = "The relay is linked.";

// Step 1 answers the message, then stays on for a few ticks; after the
// first that found no box open, the program shows the message again.
class CShownAgainDriver : public CSmokeStepDriver {
public:
    CShownAgainDriver() : CSmokeStepDriver("smoke support repeat") {}

protected:
    BOOL RunStep(int step) override
    {
        switch (step) {
        case 0:
            m_shower.Arm([] { AfxGetMainWnd()->MessageBox(kRepeated); });
            return TRUE;
        case 1:
            if (!m_answer.Done())
                return StayOnStep();
            if (++m_nIdleTicks == 2)
                m_shower.Arm([] { AfxGetMainWnd()->MessageBox(kRepeated); });
            return m_nIdleTicks < kIdleTicks ? StayOnStep() : TRUE;
        default:
            // A box the walk let pass unseen would hang the end.
            if (WxIsMessageBoxOpen()) {
                std::fprintf(stderr, "smoke support repeat: the box \"%s\" passed unseen\n", WxMessageBoxText().c_str());
                std::_Exit(3);
            }
            DestroyWindow();
            AfxGetMainWnd()->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    static constexpr int kIdleTicks = 6;

    std::vector<std::string> m_pictures;
    CLaterAction m_shower;
    CMessageBoxAnswer m_answer{VK_RETURN, nullptr, m_pictures};
    int m_nIdleTicks = 0;
};

BOOL g_recentChosen = TRUE;
std::vector<std::string> g_recentShown;

// Step 1 chooses the recent-file item, which never takes the click.
class CRecentRetryDriver : public CSmokeStepDriver {
public:
    CRecentRetryDriver() : CSmokeStepDriver("smoke support recent file") {}

protected:
    BOOL RunStep(int step) override
    {
        switch (step) {
        case 0:
            return WxIsShownOnScreen(AfxGetMainWnd()) ? TRUE : StayOnStep();
        case 1:
            g_recentChosen = ChooseRecentFile(*AfxGetMainWnd(), kRecentItem, kRecentItem, 0, g_recentShown, m_notes,
                                              "smokesupport-recent-file.png", [] { return false; });
            WxPressKey(VK_ESCAPE);   // the menu closed
            return TRUE;
        default:
            DestroyWindow();
            AfxGetMainWnd()->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    SmokeWalkNotes m_notes;
};

// An X window of another client over the click area, gone once it took a
// click: the program loses the first click aimed at the area.
class CClickThief : public CWnd {
public:
    void Cover(CWnd& area)
    {
        CRect rect;
        area.GetWindowRect(&rect);
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return;
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        m_cover = XCreateWindow(m_display, DefaultRootWindow(m_display), rect.left, rect.top, unsigned(rect.Width()),
                                unsigned(rect.Height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                                CWOverrideRedirect, &attributes);
        XSelectInput(m_display, m_cover, ButtonPressMask);
        XMapRaised(m_display, m_cover);
        XSync(m_display, False);
        CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(1, 10);
    }

    void OnTimer(UINT_PTR)
    {
        XEvent event;
        if (!XCheckWindowEvent(m_display, m_cover, ButtonPressMask, &event))
            return;
        KillTimer(1);
        XDestroyWindow(m_display, m_cover);
        XCloseDisplay(m_display);
        m_display = nullptr;
        m_bStolen = TRUE;
    }

    BOOL m_bStolen = FALSE;

private:
    Display* m_display = nullptr;
    Window m_cover = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClickThief, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL g_clicked = FALSE;
BOOL g_stolen = FALSE;

class CLostClickDriver : public CSmokeStepDriver {
public:
    CLostClickDriver() : CSmokeStepDriver("smoke support click") {}

protected:
    BOOL RunStep(int step) override
    {
        CClickArea& area = App().m_area;
        switch (step) {
        case 0:
            if (!WxIsShownOnScreen(&area))
                return StayOnStep();
            m_thief.Cover(area);
            return TRUE;
        case 1:
            g_clicked = ActOnShownWindow(WindowTarget(area, "the click area"),
                                         [&area] { return WxClickAt(&area, CPoint(20, 20)); },
                                         [&area] { return area.m_nClicks > 0; });
            return TRUE;
        default:
            g_stolen = m_thief.m_bStolen;
            DestroyWindow();
            AfxGetMainWnd()->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    CClickThief m_thief;
};

// One kind of input the walks send, and what the program takes of it:
// the person-only button's share, the runs of the Take command, whether
// the Support menu is open after it.
struct PersonInputCase {
    const char* kind;
    BOOL (*send)();
    CPersonOnlyButton::Taken taken;
    int commands;
    BOOL menuShown;
};

const PersonInputCase kPersonInputCases[] = {
    {"a click", [] { return WxClickAt(&App().m_button, CPoint(20, 20)); }, {1, 0, 0, 0, 0}, 0, FALSE},
    {"a right click", [] { return WxRightClickAt(&App().m_button, CPoint(20, 20)); }, {0, 1, 0, 0, 0}, 0, FALSE},
    // The first click of a double click is a click of its own.
    {"a double click", [] { return WxDoubleClickAt(&App().m_button, CPoint(20, 20)); }, {1, 0, 1, 0, 0}, 0, FALSE},
    {"a click and typing", [] { return WxClickAndType(&App().m_button, "aZ"); }, {1, 0, 0, 2, 0}, 0, FALSE},
    {"a key", [] { return WxPressKey(VK_RETURN); }, {0, 0, 0, 1, 0}, 0, FALSE},
    {"a key with Control", [] { return WxPressKey('A', WX_KEY_CONTROL); }, {0, 0, 0, 1, 0}, 0, FALSE},
    {"typed text", [] { return WxTypeText("x_Y"); }, {0, 0, 0, 3, 0}, 0, FALSE},
    {"a tool bar button", [] { return ClickToolBarButton(App().Frame().m_toolBar, ID_SUPPORT_TAKE); }, {}, 1, FALSE},
    {"a menu title", [] { return WxClickMenuTitle(&App().Frame(), "Support"); }, {}, 0, TRUE},
    {"a menu item", [] { return WxClickMenuItem(&App().Frame(), "Support", "Take"); }, {}, 1, FALSE},
};

BOOL g_allTaken = FALSE;

// Sends each kind of input in a step of its own and says on the standard
// error what the program took of any that went otherwise.
class CPersonInputDriver : public CSmokeStepDriver {
public:
    CPersonInputDriver() : CSmokeStepDriver("smoke support person input") {}

protected:
    BOOL RunStep(int step) override
    {
        const int count = int(sizeof kPersonInputCases / sizeof kPersonInputCases[0]);
        if (step == 0) {
            g_allTaken = TRUE;
            return WxIsShownOnScreen(&App().m_button) ? TRUE : StayOnStep();
        }
        if (step <= count) {
            Send(kPersonInputCases[step - 1]);
            return TRUE;
        }
        DestroyWindow();
        AfxGetMainWnd()->PostMessage(WM_CLOSE);
        return FALSE;
    }

private:
    static void Send(const PersonInputCase& input)
    {
        CPersonOnlyButton& button = App().m_button;
        CSupportFrame& frame = App().Frame();
        const CPersonOnlyButton::Taken before = button.m_taken;
        const int commandsBefore = frame.m_nTaken;
        const long atOnceBefore = WxPressesReleasedAtOnce();
        const BOOL sent = input.send();
        const auto took = [&](const int CPersonOnlyButton::Taken::*count) {
            return button.m_taken.*count - before.*count == input.taken.*count;
        };
        const auto allTaken = [&] {
            return took(&CPersonOnlyButton::Taken::clicks) && took(&CPersonOnlyButton::Taken::rightClicks)
                && took(&CPersonOnlyButton::Taken::doubleClicks) && took(&CPersonOnlyButton::Taken::keys)
                && frame.m_nTaken - commandsBefore == input.commands
                && WxIsMenuShown(&frame, "Support") == input.menuShown;
        };
        const bool taken = WaitForProgram(allTaken);
        const long atOnce = WxPressesReleasedAtOnce() - atOnceBefore;
        if (sent && taken && atOnce == 0 && button.m_taken.dropped == before.dropped)
            return;
        g_allTaken = FALSE;
        std::fprintf(stderr,
                     "%s: sent %d; the button took %d clicks, %d right, %d double, %d keys and dropped %d; "
                     "%d commands ran; %ld presses were released at once\n",
                     input.kind, sent, button.m_taken.clicks - before.clicks,
                     button.m_taken.rightClicks - before.rightClicks,
                     button.m_taken.doubleClicks - before.doubleClicks, button.m_taken.keys - before.keys,
                     button.m_taken.dropped - before.dropped, frame.m_nTaken - commandsBefore, atOnce);
    }
};

[[noreturn]] void RunBoxes()
{
    const int code = RunDrivenProgram<CSupportApp, CBoxesDriver>("SmokeSupport", "smokesupport-smoke");
    std::_Exit(code == 0 ? 0 : 1);
}

[[noreturn]] void RunShownAgain()
{
    const int code = RunDrivenProgram<CSupportApp, CShownAgainDriver>("SmokeSupport", "smokesupport-smoke");
    std::_Exit(code == 0 ? 0 : 1);
}

[[noreturn]] void RunRecentRetry()
{
    const int code = RunDrivenProgram<CRecentMenuApp, CRecentRetryDriver>("SmokeSupport", "smokesupport-smoke");
    std::_Exit(code == 0 && !g_recentChosen && g_recentShown.size() == 1 ? 0 : 1);
}

[[noreturn]] void RunLostClick()
{
    const int code = RunDrivenProgram<CSupportApp, CLostClickDriver>("SmokeSupport", "smokesupport-smoke");
    std::_Exit(code == 0 && g_clicked && g_stolen ? 0 : 1);
}

[[noreturn]] void RunPersonInput()
{
    const int code = RunDrivenProgram<CSupportApp, CPersonInputDriver>("SmokeSupport", "smokesupport-smoke");
    std::_Exit(code == 0 && g_allTaken ? 0 : 1);
}

const BoxCase kBoxCases[] = {
    {{"The relay is linked.", "The relay is linked."}, "", 2,
     "step 1: the message box \"The relay is linked\\.\" followed \"The relay is linked\\.\", which was answered"},
    {{"Linked.", "Checked."}, "", 2, "step 1: the message box \"Checked\\.\" followed \"Linked\\.\""},
    {{"Linked.", "Oops."}, "Checked.", 2,
     "the message box \"Oops\\.\" followed \"Linked\\.\", where the step expects \"Checked\\.\""},
    {{"Linked.", "Checked."}, "Checked.", 0, "answering the message box \"Checked\\.\""},
    {{"Linked."}, "", 0, "answering the message box \"Linked\\.\""},
};

} // namespace

using SmokeSupportSmokeTest = XvfbSmokeTest;

TEST_F(SmokeSupportSmokeTest, AMessageBoxThatFollowsAnAnsweredOneFailsTheStepUnlessExpected)
{
    for (const BoxCase& boxCase : kBoxCases) {
        g_boxCase = boxCase;
        EXPECT_EXIT(RunBoxes(), testing::ExitedWithCode(boxCase.exitCode), boxCase.said)
            << boxCase.shown.size() << " boxes, the last \"" << boxCase.shown.back() << "\"";
    }
}

TEST_F(SmokeSupportSmokeTest, AMessageShownAgainAfterAnIdleTickFailsTheStepNamingIt)
{
    EXPECT_EXIT(RunShownAgain(), testing::ExitedWithCode(2),
                "step 1: the message \"The relay is linked\\.\" was shown again after the step answered it");
}

TEST_F(SmokeSupportSmokeTest, ARecentFileClickSentAgainIsSaidAndFailsWithoutEffect)
{
    EXPECT_EXIT(RunRecentRetry(), testing::ExitedWithCode(0),
                "the File menu stayed open 1500 ms after the click on \"1 /\\.\\.\\./first\\.rng\"; clicked again"
                ".*the File menu stayed open after 5 clicks");
}

TEST_F(SmokeSupportSmokeTest, AClickTheProgramLostIsSentAgainAndSaidSo)
{
    EXPECT_EXIT(RunLostClick(), testing::ExitedWithCode(0), "the click area took none of the input in 1500 ms; sent again");
}

TEST_F(SmokeSupportSmokeTest, EveryKindOfInputIsHeldWhileTheProgramRunsItsEventsSoAButtonThatDropsAtOnceTakesIt)
{
    EXPECT_EXIT(RunPersonInput(), testing::ExitedWithCode(0), "");
}

namespace {

const char kOtherProgramTitle[] = "Other program";
// A window that shows stops the stopwatch within this even on a loaded
// machine.
const std::chrono::seconds kStopsWithin(20);
// A stopwatch that stops on a window shown before it was armed does so at
// its first look, far within this.
const std::chrono::milliseconds kStaysRunningFor(300);

class FramedStopwatchSmokeTest : public XvfbSmokeTest {
protected:
    FramedStopwatchSmokeTest() : XvfbSmokeTest("1024x768x24", XvfbDisplay::Desktop::WindowManaged) {}
};

} // namespace

TEST_F(FramedStopwatchSmokeTest, TheWindowStopwatchStopsOnAWindowShownAfterItWasArmedNotOnOneShownBefore)
{
    CWindowStopwatch stopwatch;
    stopwatch.Arm(kOtherProgramTitle);
    const COtherProgramWindow first(CRect(10, 10, 210, 110));
    ASSERT_TRUE(stopwatch.AwaitStop(kStopsWithin));
    EXPECT_TRUE(stopwatch.Elapsed()) << "the first window was not seen shown";

    stopwatch.Arm(kOtherProgramTitle);
    EXPECT_FALSE(stopwatch.AwaitStop(kStaysRunningFor)) << "stopped on the window shown before it was armed";
    const COtherProgramWindow second(CRect(300, 10, 500, 110));
    ASSERT_TRUE(stopwatch.AwaitStop(kStopsWithin));
    EXPECT_TRUE(stopwatch.Elapsed()) << "the second window was not seen shown";
}

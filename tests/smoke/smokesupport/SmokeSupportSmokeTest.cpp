// The smoke support itself, on a small program of its own under a private
// X server: a step that answers a message box fails, naming the text, when
// the program shows another box after it that the step does not expect
// (the same message twice, or another one), or shows the same message
// again later in the step; and a click the program did not get is sent
// again, which the standard error says, as is a recent-file item clicked
// again. Each run is a
// process of its own, whose exit code and standard error are checked.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CMessageBoxAnswer.h"
#include "smoke/support/DrivenProgram.h"
#include "smoke/support/RecentFileEntries.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "backend/wx/WxAutomation.h"
#include "ui/CMenu.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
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

class CSupportApp : public CWinApp {
public:
    CSupportApp() : CWinApp("SmokeSupport") {}

    BOOL InitInstance() override
    {
        auto* frame = new CFrameWnd;
        if (!frame->Create(nullptr, "Smoke support", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)))
            return FALSE;
        m_pMainWnd = frame;
        m_area.CreateEx(0, "SMOKECLICKAREA", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame, 1);
        frame->ShowWindow(SW_SHOW);
        return TRUE;
    }

    CClickArea m_area;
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

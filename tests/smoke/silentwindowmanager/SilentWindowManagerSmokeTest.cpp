// RungStudio on a desktop whose window manager cannot tell a window's frame:
// first one that ended abruptly and left what it said of itself on the root
// window (File New's Select Model dialog and Help > About open), then one
// that says it runs and gives frames on request and answers none (About
// twice, and Find by Ctrl+F). Every window opens; none waits for the ended
// window manager's answer, and only the first waits for the silent one's:
// it is not asked again. The work area is the whole screen while the ended
// one's properties stay, and the silent one's for the desktop it shows.
// The windows are opened by their keys, as a person at the keyboard opens
// them, and each shows within a second of its key by the test's own clock,
// read off the X server: a wait for the silent window manager's answer
// that outlasts a person's patience fails the walk even where the program
// counts it as run out.
#include "smoke/support/CSilentWindowManager.h"
#include "smoke/support/CWindowStopwatch.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/CLadderAboutDlg.h"
#include "dialogs/find/CLadderFindDlg.h"
#include "view/CQM5LADDERView.h"

#include "ui/ScreenArea.h"

#include "backend/wx/WxAutomation.h"
#include "backend/wx/xserver/WxWindowManagerFrame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Milliseconds = CWindowStopwatch::Milliseconds;

const char kAboutTitle[] = "About RungStudio";
const char kFindTitle[] = "Find";
// A window shows within this of its key even on a loaded machine; one
// that sat out a long wait for a window manager's answer first does not.
const Milliseconds kShowsWithin(1000);

// A window opened, and how long after its key the X server showed it;
// none where the stopwatch never saw it shown.
struct Opening {
    std::string what;
    std::optional<Milliseconds> took;
};

struct Observed {
    BOOL clicks = TRUE;
    int aboutShown = 0;
    BOOL findShown = FALSE;
    BOOL silentClaims = FALSE;
    // The requests for frames that ran out, once the ended window
    // manager's windows were open, and once the silent one's were.
    int runOutEnded = -1;
    int runOutSilent = -1;
    CRect workAreaEnded;
    CRect workAreaSilent;
    std::vector<Opening> openings;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void Click(BOOL simulated)
{
    Seen().clicks = Seen().clicks && simulated;
}

class CSilentWindowManagerDriver : public CNewLadderProgramDriver {
public:
    CSilentWindowManagerDriver() : CNewLadderProgramDriver("RungStudio under a silent window manager") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
        case 4:
        case 6:
            OpenHelpMenu(main, view);
            return TRUE;
        case 2:
            OpenAbout("About, the window manager ended");
            return TRUE;
        case 3:
            Seen().runOutEnded = WindowManagerFrameRequestsRunOut();
            Seen().workAreaEnded = GetScreenArea();
            // Two desktops; the one shown has a panel 30 pixels high along
            // the top of the screen.
            m_silent = std::make_unique<CSilentWindowManager>(
                std::vector<long>{0, 0, 1024, 768, 0, 30, 1024, 738}, 1);
            Seen().silentClaims = m_silent->Claims();
            return TRUE;
        case 5:
            OpenAbout("About, first under the silent window manager");
            return TRUE;
        case 7:
            OpenAbout("About, again under the silent window manager");
            return TRUE;
        case 8:
            OpenFind(view);
            return TRUE;
        case 9:
            NoteOpening("Find under the silent window manager");
            Seen().findShown = TRUE;
            Seen().runOutSilent = WindowManagerFrameRequestsRunOut();
            Seen().workAreaSilent = GetScreenArea();
            return TRUE;
        default:
            return FALSE;
        }
    }

    void FinishSteps() override { m_silent.reset(); }

private:
    // Alt+H, the keyboard given to the program's window by a click first;
    // the next step comes once the Help menu shows.
    static void OpenHelpMenu(CMainFrame& main, CQM5LADDERView* view)
    {
        Click(WxClickAt(view, GridPoint(view, 0, 0)));
        Click(ActOnShownWindow(
            WindowTarget(main, "the main window"), [] { return WxPressKey('H', WX_KEY_ALT); },
            [&main] { return WxIsMenuShown(&main, "Help") != FALSE; }));
    }

    // About RungStudio chosen in the open Help menu by its key, and timed
    // from the key to the X server showing it; ended by Escape once the
    // X server shows it and the stopwatch stopped. The next step comes
    // once it has ended.
    void OpenAbout(const char* what)
    {
        const int shown = Seen().aboutShown + 1;
        AnswerModalDialogOnceShown<CLadderAboutDlg>(
            m_later, [this](CLadderAboutDlg& dialog) { return WxIsShownOnScreen(&dialog) && m_stopwatch.HasStopped(); },
            [this, what](CLadderAboutDlg&) {
                ++Seen().aboutShown;
                NoteOpening(what);
            },
            VK_ESCAPE, nullptr, Seen().pictures, [](BOOL ended) { Click(ended); });
        m_stopwatch.Arm(kAboutTitle);
        Click(WxPressKey('A'));
        AwaitBeforeNextStep([shown] { return Seen().aboutShown == shown && !FocusedModalDialog(); });
    }

    // Find by Ctrl+F in the grid, timed from the key; the next step comes
    // once the X server shows it and the stopwatch stopped.
    void OpenFind(CQM5LADDERView* view)
    {
        Click(WxClickAt(view, GridPoint(view, 0, 0)));
        m_stopwatch.Arm(kFindTitle);
        Click(WxPressKey('F', WX_KEY_CONTROL));
        AwaitBeforeNextStep([this, view] {
            return view->m_pFindDlg && WxIsShownOnScreen(view->m_pFindDlg.get()) && m_stopwatch.HasStopped();
        });
    }

    void NoteOpening(const char* what) { Seen().openings.push_back({what, m_stopwatch.Elapsed()}); }

    CWindowStopwatch m_stopwatch;
    CLaterAction m_later;
    std::unique_ptr<CSilentWindowManager> m_silent;
};

} // namespace

// jwm took the screen and was killed before the program started.
class SilentWindowManagerSmokeTest : public XvfbSmokeTest {
protected:
    SilentWindowManagerSmokeTest() : XvfbSmokeTest("1024x768x24", XvfbDisplay::Desktop::WindowManagerEnded) {}
};

TEST_F(SilentWindowManagerSmokeTest, WindowsOpenWithoutWaitingForAWindowManagerThatCannotAnswer)
{
    ExpectCleanDrivenRungStudioRun<CSilentWindowManagerDriver>("silentwm-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.clicks) << WhyInputFailed();
    EXPECT_TRUE(seen.silentClaims);
    EXPECT_EQ(seen.aboutShown, 3);
    EXPECT_TRUE(seen.findShown);
    EXPECT_EQ(seen.runOutEnded, 0) << "requests for a frame to a window manager that has ended";
    EXPECT_EQ(seen.runOutSilent - seen.runOutEnded, 1)
        << "requests for a frame to a window manager that answers none: the first runs out, no other is sent";
    EXPECT_EQ(seen.workAreaEnded, CRect(0, 0, 1024, 768)) << "a work area left by a window manager that has ended";
    EXPECT_EQ(seen.workAreaSilent, CRect(0, 30, 1024, 768)) << "the work area of the desktop shown";
    EXPECT_EQ(seen.openings.size(), 4u);
    for (const Opening& opening : seen.openings) {
        if (!opening.took) {
            ADD_FAILURE() << opening.what << ": the X server never showed it";
            continue;
        }
        std::printf("smoke note: %s shown %.1f ms after its key\n", opening.what.c_str(), opening.took->count());
        EXPECT_LT(opening.took->count(), kShowsWithin.count())
            << opening.what << ": ms from its key to the X server showing it";
    }
}

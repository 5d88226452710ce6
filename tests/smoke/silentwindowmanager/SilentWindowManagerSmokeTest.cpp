// RungStudio on a desktop whose window manager cannot tell a window's frame:
// first one that ended abruptly and left what it said of itself on the root
// window (File New's Select Model dialog and Help > About open), then one
// that says it runs and gives frames on request and answers none (About
// twice, and Find by Ctrl+F). Every window opens; none waits for the ended
// window manager's answer, and only the first waits for the silent one's:
// it is not asked again. The work area is the whole screen while the ended
// one's properties stay, and the silent one's for the desktop it shows.
#include "smoke/support/CSilentWindowManager.h"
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

#include <memory>
#include <string>
#include <vector>

namespace {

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
            Click(WxClickMenuTitle(&main, "Help"));
            return TRUE;
        case 2:
        case 5:
        case 7:
            OpenAbout(main);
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
        case 8:
            Click(WxClickAt(view, GridPoint(view, 0, 0)) && WxPressKey('F', WX_KEY_CONTROL));
            AwaitBeforeNextStep([view] { return view->m_pFindDlg && WxIsShownOnScreen(view->m_pFindDlg.get()); });
            return TRUE;
        case 9:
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
    // Help > About, ended by Escape once the X server shows it; the next
    // step comes once it has ended.
    void OpenAbout(CMainFrame& main)
    {
        const int shown = Seen().aboutShown + 1;
        AnswerModalDialogOnceShown<CLadderAboutDlg>(
            m_later, [](CLadderAboutDlg& dialog) { return WxIsShownOnScreen(&dialog); },
            [](CLadderAboutDlg&) { ++Seen().aboutShown; }, VK_ESCAPE, nullptr, Seen().pictures,
            [](BOOL ended) { Click(ended); });
        Click(WxClickMenuItem(&main, "Help", "About RungStudio..."));
        AwaitBeforeNextStep([shown] { return Seen().aboutShown == shown && !FocusedModalDialog(); });
    }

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
}

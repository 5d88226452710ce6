// RungStudio under a private X server: the pointer, moved through the X
// server onto the Sim button of the run toolbar and left there, brings up
// the button's tool tip and its prompt in the status bar; moved off, the
// status bar shows its own text again. The File menu opened and its first
// item highlighted with the Down key shows that item's prompt; Escape ends
// it. A picture of the screen with the tip lands in the test-picture folder.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kSimPrompt[] = "Simulate the program on this computer, or end the simulation";
const char kNewPrompt[] = "Start a new ladder program for a relay model";
// Ticks of half a second the toolkit gets to bring the tip up.
const int kTipTicks = 20;

struct Observed {
    BOOL moved = FALSE;
    BOOL tipShown = FALSE;
    CString tip;
    CString promptOnButton;
    CString paneBefore;
    CString paneAfter;
    BOOL tipGone = FALSE;
    BOOL menuOpened = FALSE;
    CString promptOnMenuItem;
    CString paneAfterMenu;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CTipsDriver : public CSmokeStepDriver {
public:
    CTipsDriver() : CSmokeStepDriver("RungStudio tool tips") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CToolBar& run = main->m_wndToolBar4;
        CStatusBar& status = main->m_wndStatusBar;
        if (step == 0) {
            Seen().paneBefore = status.GetShownText(0);
            CRect sim;
            run.GetItemRect(run.CommandToIndex(ID_LADDER_SIMULATOR), &sim);
            Seen().moved = WxMoveMouseTo(&run, sim.CenterPoint());
            return TRUE;
        }
        if (m_nTipTicks < kTipTicks && !Seen().tipShown) {
            ++m_nTipTicks;
            Seen().tipShown = WxToolTipShown();
            Seen().tip = WxToolTipOf(&run);
            Seen().promptOnButton = status.GetShownText(0);
            if (Seen().tipShown)
                SaveScreen("rungstudio-sim-tip.png", Seen().pictures);
            return TRUE;
        }
        if (!m_bLeft) {
            m_bLeft = TRUE;
            CRect pane;
            status.GetClientRect(&pane);
            WxMoveMouseTo(&status, pane.CenterPoint());
            return TRUE;
        }
        if (!m_bChecked) {
            m_bChecked = TRUE;
            Seen().paneAfter = status.GetShownText(0);
            Seen().tipGone = WxToolTipOf(&run).IsEmpty();
            Seen().menuOpened = WxClickMenuTitle(main, "File");
            return TRUE;
        }
        if (!m_bDown) {
            m_bDown = TRUE;
            WxPressKey(VK_DOWN);
            return TRUE;
        }
        if (!m_bEscaped) {
            m_bEscaped = TRUE;
            Seen().promptOnMenuItem = status.GetShownText(0);
            SaveScreen("rungstudio-menu-prompt.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        }
        Seen().paneAfterMenu = status.GetShownText(0);
        DestroyWindow();
        main->PostMessage(WM_CLOSE);
        return FALSE;
    }

private:
    int m_nTipTicks = 0;
    BOOL m_bLeft = FALSE;
    BOOL m_bChecked = FALSE;
    BOOL m_bDown = FALSE;
    BOOL m_bEscaped = FALSE;
};

} // namespace

using LadderTipsSmokeTest = XvfbSmokeTest;

TEST_F(LadderTipsSmokeTest, TheSimButtonAndAMenuItemShowTheirTipAndPrompt)
{
    ExpectCleanDrivenRungStudioRun<CTipsDriver>("laddertips-smoke");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.moved) << WhyInputFailed();
    EXPECT_TRUE(seen.tipShown);
    EXPECT_EQ(seen.tip, "Simulate");
    EXPECT_EQ(seen.promptOnButton, kSimPrompt);
    EXPECT_EQ(seen.paneAfter, seen.paneBefore);
    EXPECT_TRUE(seen.tipGone);
    EXPECT_TRUE(seen.menuOpened);
    EXPECT_EQ(seen.promptOnMenuItem, kNewPrompt);
    EXPECT_EQ(seen.paneAfterMenu, seen.paneBefore);
    EXPECT_EQ(seen.pictures.size(), 2u);
}

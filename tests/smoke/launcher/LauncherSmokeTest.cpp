// SuiteLauncher itself on the real backend under a private X server: its
// window comes up fitted to the picture; a real click on the New FBD tile
// starts the editor (a stand-in of the test's) with the hand-over file and
// no arguments, and the window is back once the editor has ended; How to
// opens the help book; closing the window ends the program cleanly.
// Pictures of the screen land in the test-picture folder.
#include "smoke/support/LauncherStandIns.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/XvfbDisplay.h"

#include "app/CMainFrame.h"
#include "view/CQM5ClientView.h"
#include "view/CTileButton.h"

#include "launcher_ids.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Observed {
    int frameWidth = 0;
    BOOL shownAtStart = FALSE;
    BOOL clicked = FALSE;
    BOOL shownAfterEditor = FALSE;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CMainFrame* MainFrame()
{
    return static_cast<CMainFrame*>(AfxGetMainWnd());
}

// Walks the launcher through a user's first steps.
class CLauncherSteps : public CSmokeStepDriver {
public:
    CLauncherSteps() : CSmokeStepDriver("SuiteLauncher") {}

protected:
    BOOL RunStep(int step) override
    {
        CMainFrame* main = MainFrame();
        CQM5ClientView* view = static_cast<CQM5ClientView*>(main->GetActiveView());
        switch (step) {
        case 0: {
            CRect frame;
            main->GetWindowRect(&frame);
            Seen().frameWidth = frame.Width();
            Seen().shownAtStart = main->IsWindowVisible();
            SaveScreen("launcher-start.png", Seen().pictures);
            return TRUE;
        }
        case 1:
            // The editor runs and ends within the click's processing.
            Seen().clicked = WxClickAt(view->m_pNewFbdTile.get(), CPoint(64, 29));
            return TRUE;
        case 2:
            Seen().shownAfterEditor = main->IsWindowVisible();
            SaveScreen("launcher-after-editor.png", Seen().pictures);
            main->SendMessage(WM_COMMAND, ID_HELP_HOW_TO);
            return TRUE;
        case 3:
            SaveScreen("launcher-help.png", Seen().pictures);
            return TRUE;
        default:
            DestroyWindow();
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }
};

} // namespace

TEST(LauncherSmokeTest, ShowsItsTilesStartsAnEditorAndComesBack)
{
    XvfbDisplay display;
    if (!display.Start())
        GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    char pattern[] = "/tmp/launcher-smoke-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string run = dir + "/run";
    ASSERT_EQ(mkdir(run.c_str(), 0700), 0);
    setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    ASSERT_TRUE(WriteStandInEditor(dir, "BlockStudio"));
    ASSERT_EQ(symlink(SUITE_BIN_DIR "/SuiteLauncher.htb", (dir + "/SuiteLauncher.htb").c_str()), 0);

    char name[] = "SuiteLauncher";
    char* argv[] = {name, nullptr};
    int exitCode = -1;
    {
        CStandInLauncher<CLauncherSteps> app(dir);
        exitCode = RunWxApplication(1, argv);
    }
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
    EXPECT_EQ(seen.frameWidth, 338);
    EXPECT_TRUE(seen.shownAtStart);
    EXPECT_TRUE(seen.clicked);
    EXPECT_EQ(StandInEditorLog(run), "BlockStudio 0\n0\r\n") << "no arguments, a new program";
    EXPECT_TRUE(seen.shownAfterEditor);
    EXPECT_EQ(seen.pictures.size(), 3u);
    std::system(("rm -rf '" + dir + "'").c_str());
}

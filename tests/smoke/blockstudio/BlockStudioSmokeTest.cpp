// BlockStudio itself on the real backend under a private X server: it comes
// up maximised with its menus and start bar, shows a program window with the
// program's bars and status bar, opens About centred (twice, leaving one),
// opens its help book at the contents and at a selected block's page, and
// ends cleanly when its main window is closed. Its bars show pictures, and a
// button under the pointer says what it does in the status bar. Pictures of
// the screen land in the test-picture folder.
#include "blocks/BlockTypes.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/XvfbDisplay.h"

#include "app/AppGlobals.h"
#include "blocks/CItemBase.h"
#include "app/CMainFrame.h"
#include "app/CTamblePCApp.h"
#include "view/CTamblePCView.h"
#include "fbd_app_ids.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "ui/docview/CDocument.h"
#include "ui/docview/CMultiDocTemplate.h"
#include "ui/detail/UiBackend.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const UINT_PTR kStepTimer = 1;
const UINT_PTR kWatchdogTimer = 2;
const UINT kStepMs = 500;
const UINT kWatchdogMs = 30000;

struct Observed {
    BOOL maximised = FALSE;
    BOOL startBarOnly = FALSE;
    BOOL programBars = FALSE;
    int aboutWindows = 0;
    BOOL aboutCentred = FALSE;
    std::string readPrompt;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CPoint ButtonCentre(CToolBar& bar, UINT command)
{
    CRect button;
    bar.GetItemRect(bar.CommandToIndex(command), &button);
    return button.CenterPoint();
}

// Walks the program through a user's first steps, one step per tick.
class CSmokeDriver : public CWnd {
public:

    void Start()
    {
        CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kStepTimer, kStepMs);
        SetTimer(kWatchdogTimer, kWatchdogMs);
    }

    void OnTimer(UINT_PTR nIDEvent)
    {
        if (nIDEvent == kWatchdogTimer) {
            // A step that never came back (a dialog nobody answers, say)
            // fails the run at once instead of hanging it.
            std::fprintf(stderr, "BlockStudio smoke test: step %d did not end\n", m_nStep);
            std::_Exit(2);
        }
        KillTimer(kStepTimer);
        // Every step gets the whole watchdog time: a slow machine slows all
        // steps, and only one that hangs should fail the run.
        SetTimer(kWatchdogTimer, kWatchdogMs);
        if (RunStep(m_nStep++))
            SetTimer(kStepTimer, kStepMs);
    }

private:
    BOOL RunStep(int step)
    {
        CMainFrame* main = GetMainFrame();
        switch (step) {
        case 0:
            Seen().maximised = main->IsZoomed();
            Seen().startBarOnly = main->m_wndToolBar128.IsWindowVisible() && !main->m_wndStatusBar.IsWindowVisible();
            SaveScreen("blockstudio-start.png", Seen().pictures);
            return TRUE;
        case 1:
            // A new program on the first relay model, as after linking.
            g_bDirectNew = TRUE;
            g_pDocTemplate->OpenDocumentFile(nullptr);
            return TRUE;
        case 2:
            Seen().programBars = main->m_wndStatusBar.IsWindowVisible() && main->m_wndToolBar131.IsWindowVisible()
                && !main->m_wndToolBar128.IsWindowVisible();
            main->SetStatusText(4, "QM5-M1");
            SaveScreen("blockstudio-program.png", Seen().pictures);
            // Every bar up, and the pointer resting on Read.
            main->SendMessage(WM_COMMAND, ID_BAR_ALL);
            WxMoveMouseTo(&main->m_wndToolBar131, ButtonCentre(main->m_wndToolBar131, ID_READ));
            return TRUE;
        case 3:
            SaveScreen("blockstudio-toolbars.png", Seen().pictures);
            Seen().readPrompt = main->m_wndStatusBar.GetShownText(0).c_str();
            main->SendMessage(WM_COMMAND, ID_BAR_ALL);
            main->SendMessage(WM_COMMAND, ID_APP_ABOUT);
            m_firstAbout = g_AboutDlg.m_hWnd;
            main->SendMessage(WM_COMMAND, ID_APP_ABOUT);
            return TRUE;
        case 4: {
            // The first box is gone (its handle may live on in the second).
            Seen().aboutWindows = (IsWindow(m_firstAbout) && m_firstAbout != g_AboutDlg.m_hWnd)
                + (g_AboutDlg.m_hWnd && g_AboutDlg.IsWindowVisible());
            CRect box;
            g_AboutDlg.GetWindowRect(&box);
            const CSize screen = AfxGetBackend()->GetScreenSize();
            Seen().aboutCentred = std::abs(box.CenterPoint().x - screen.cx / 2) <= 1
                && std::abs(box.CenterPoint().y - screen.cy / 2) <= 1;
            SaveScreen("blockstudio-about.png", Seen().pictures);
            g_AboutDlg.DestroyWindow();
            // The help book opens at its contents (nothing is selected).
            main->SendMessage(WM_COMMAND, ID_HELP_TOPICS);
            return TRUE;
        }
        case 5: {
            SaveScreen("blockstudio-help.png", Seen().pictures);
            // F1 on a selected timer opens the timer's page.
            CTamblePCView* view = main->GetActiveProgramView();
            CItemBase* timer = view->CreateItem(BlockType::Timer);
            view->m_Items.m_items.push_back(timer);
            view->m_Items.m_nCount = int(view->m_Items.m_items.size());
            view->m_SelItems.assign(1, view->m_Items.m_nCount - 1);
            view->m_nSelItemCount = 1;
            main->SendMessage(WM_COMMAND, ID_HELP_TOPICS);
            return TRUE;
        }
        case 6:
            SaveScreen("blockstudio-help-timer.png", Seen().pictures);
            return TRUE;
        default:
            DestroyWindow();
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

    int m_nStep = 0;
    HWND m_firstAbout = nullptr;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSmokeDriver, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CSmokeBlockStudio : public CTamblePCApp {
public:
    BOOL InitInstance() override
    {
        if (!CTamblePCApp::InitInstance())
            return FALSE;
        m_driver.Start();
        return TRUE;
    }

    CSmokeDriver m_driver;
};

} // namespace

TEST(BlockStudioSmokeTest, StartsShowsItsFramesAndAboutAndEndsCleanly)
{
    XvfbDisplay display;
    if (!display.Start())
        GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    // A private temporary directory without a hand-over file.
    char pattern[] = "/tmp/blockstudio-smoke-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);

    char name[] = "BlockStudio";
    char* argv[] = {name, nullptr};
    int exitCode = -1;
    {
        CSmokeBlockStudio app;
        exitCode = RunWxApplication(1, argv);
    }
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
    EXPECT_TRUE(seen.maximised);
    EXPECT_TRUE(seen.startBarOnly);
    EXPECT_TRUE(seen.programBars);
    EXPECT_EQ(seen.aboutWindows, 1);
    EXPECT_TRUE(seen.aboutCentred);
    EXPECT_EQ(seen.readPrompt, "Read");
    EXPECT_EQ(seen.pictures.size(), 6u);
    std::system(("rm -rf '" + dir + "'").c_str());
}

// RungStudio itself on the real backend under a private X server: started
// with a saved program on its command line, it comes up maximised with its
// bars and status panes and the program window; About and Select Model
// (with the model picture) open and close by the keyboard; it ends cleanly
// when its main window is closed. Pictures of the screen land in the
// test-picture folder for a person to look at.
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/XvfbDisplay.h"

#include "app/CMainFrame.h"
#include "app/CQM5LADDERApp.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "core/CResourceLibrary.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Observed {
    BOOL maximised = FALSE;
    BOOL bars = FALSE;
    BOOL programWindow = FALSE;
    CString fileName;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CRungStudioDriver : public CSmokeStepDriver {
public:
    CRungStudioDriver() : CSmokeStepDriver("RungStudio") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        switch (step) {
        case 0: {
            Seen().maximised = main->IsZoomed();
            Seen().bars = main->m_wndToolBar.IsWindowVisible() && main->m_wndToolBar4.IsWindowVisible()
                && main->m_wndStatusBar.IsWindowVisible();
            CQM5LADDERView* view = main->GetActiveLadderView();
            Seen().programWindow = view != nullptr && view->GetParentFrame()->IsWindowVisible();
            Seen().fileName = main->m_wndStatusBar.GetPaneText(0);
            SaveScreen("rungstudio-program.png", Seen().pictures);
            main->PostMessage(WM_COMMAND, ID_LADDER_APP_ABOUT);
            return TRUE;
        }
        case 1:
            SaveScreen("rungstudio-about.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 2:
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            return TRUE;
        case 3:
            SaveScreen("rungstudio-select-model.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        default:
            DestroyWindow();
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }
};

class CSmokeRungStudio : public CQM5LADDERApp {
public:
    BOOL InitInstance() override
    {
        if (!CQM5LADDERApp::InitInstance())
            return FALSE;
        m_driver.Start();
        return TRUE;
    }

    CRungStudioDriver m_driver;
};

// A saved program with a contact and a coil, written as the editor writes it.
bool WriteProgram(const std::string& path)
{
    CResourceLibrary library;
    if (!library.Load(SUITE_BIN_DIR "/RungStudiodll"))
        return false;
    CResourceLibrary::SetCurrent(&library);
    g_strProgramDir = SUITE_BIN_DIR;
    bool written = false;
    {
        CQM5LADDERDoc doc;
        doc.m_bAutoDelete = FALSE;
        auto* view = new CQM5LADDERView;
        doc.AddView(view);
        std::memcpy(view->m_Text, " I01-", 5);
        std::memcpy(view->m_Text + 12, "\x07Q01", 4);
        written = doc.WriteProgramFile(path.c_str());
        doc.RemoveView(view);
        delete view;
    }
    CResourceLibrary::SetCurrent(nullptr);
    return written;
}

} // namespace

TEST(RungStudioSmokeTest, OpensAProgramShowsItsWindowsAndEndsCleanly)
{
    XvfbDisplay display;
    if (!display.Start())
        GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    char pattern[] = "/tmp/rungstudio-smoke-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    const std::string program = dir + "/first.rng";
    ASSERT_TRUE(WriteProgram(program));

    char name[] = "RungStudio";
    std::string file = program;
    char* argv[] = {name, file.data(), nullptr};
    int exitCode = -1;
    {
        CSmokeRungStudio app;
        exitCode = RunWxApplication(2, argv);
    }
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
    EXPECT_TRUE(seen.maximised);
    EXPECT_TRUE(seen.bars);
    EXPECT_TRUE(seen.programWindow);
    EXPECT_EQ(seen.fileName, CString(program.c_str()));
    EXPECT_EQ(seen.pictures.size(), 3u);
    std::system(("rm -rf '" + dir + "'").c_str());
}

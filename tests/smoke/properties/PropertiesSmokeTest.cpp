// BlockStudio under a private X server: a double click on a timer's symbol
// opens the timer's dialog on the program's window, pictured for a person
// to judge, and Escape closes it with one undo step.
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/XvfbDisplay.h"
#include "smoke/support/ViewClientPoint.h"

#include "app/AppGlobals.h"
#include "app/CMainFrame.h"
#include "app/CTamblePCApp.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "ui/docview/CMultiDocTemplate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const UINT_PTR kCloseTimer = 1;
const UINT kCloseMs = 1500;

struct Observed {
    BOOL clicked = TRUE;
    int stepsBefore = -1;
    int stepsAfter = -1;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// Pictures the dialog that the double click opened and closes it with
// Escape, from inside its modal loop.
class CDialogCloser : public CWnd {
public:
    void Arm()
    {
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kCloseTimer, kCloseMs);
    }
    void OnTimer(UINT_PTR)
    {
        KillTimer(kCloseTimer);
        SaveScreen("blockstudio-timer-properties.png", Seen().pictures);
        WxPressKey(VK_ESCAPE);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDialogCloser, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CSmokeDriver : public CSmokeStepDriver {
public:
    CSmokeDriver() : CSmokeStepDriver("properties smoke test") {}

protected:
    BOOL RunStep(int step) override
    {
        CMainFrame* main = GetMainFrame();
        CTamblePCView* view = main ? main->GetActiveProgramView() : nullptr;
        switch (step) {
        case 0:
            g_bDirectNew = TRUE;
            g_pDocTemplate->OpenDocumentFile(nullptr);
            return TRUE;
        case 1:
            if (view)
                AddTimer(*view);
            return TRUE;
        case 2:
            if (view) {
                Seen().stepsBefore = view->m_nItemUndoCount;
                m_closer.Arm();
                Seen().clicked = WxDoubleClickAt(view, ViewClientPoint(*view, CPoint(130, 130)));
                Seen().stepsAfter = view->m_nItemUndoCount;
            }
            return TRUE;
        default:
            DestroyWindow();
            if (view)
                view->GetDocument()->SetModifiedFlag(FALSE);
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    static void AddTimer(CTamblePCView& view)
    {
        CItemBase* timer = view.CreateBlock(BlockType::Timer);
        view.m_pPendingItem = nullptr;
        timer->m_strName = "B001";
        timer->m_nX = 100;
        timer->m_nY = 100;
        view.m_Items.m_items.push_back(timer);
        ++view.m_Items.m_nCount;
        view.Redraw(TRUE);
    }

    CDialogCloser m_closer;
};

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

}  // namespace

TEST(PropertiesSmokeTest, DoubleClickOnATimerOpensItsDialog)
{
    XvfbDisplay display;
    if (!display.Start())
        GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    char pattern[] = "/tmp/blockstudio-properties-XXXXXX";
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
    ASSERT_TRUE(seen.clicked) << "input cannot be simulated on this display";
    EXPECT_EQ(seen.stepsAfter, seen.stepsBefore + 1);
    EXPECT_EQ(seen.pictures.size(), 1u);
    std::system(("rm -rf '" + dir + "'").c_str());
}

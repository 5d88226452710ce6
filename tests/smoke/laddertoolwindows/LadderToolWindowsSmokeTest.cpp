// RungStudio's status panel under a private X server: the Simulator button
// starts a run of a program for a model with status values, View > Status
// Panel, clicked on the menu bar, shows the panel at the view's right edge;
// the panel is moved, hidden and shown again by the menu, and comes back
// where it was left, as the X server shows it too. The X server runs no
// window manager, so nothing can drag a window by its caption: the panel is
// moved where a drag would have left it. The pictures land in the test-picture folder for a person
// to look at.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/RectPrinting.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "core/CResourceLibrary.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kStatusPanelModel = 0x30;
const CPoint kMovedTo(420, 360);

struct Observed {
    BOOL simulating = FALSE;
    BOOL clicks = TRUE;
    BOOL firstShown = FALSE;
    CRect first;
    CRect client;
    BOOL hidden = FALSE;
    BOOL shownAgain = FALSE;
    CRect moved;
    CRect again;
    // The panel's window and frame as the X server shows them, moved and
    // shown again.
    CRect movedWindow, movedFrame;
    CRect againWindow, againFrame;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CRect ScreenRect(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect;
}

BOOL IsShown(const CWnd* window)
{
    return window && window->GetSafeHwnd() && window->IsWindowVisible();
}

class CStatusPanelDriver : public CSmokeStepDriver {
public:
    CStatusPanelDriver() : CSmokeStepDriver("RungStudio status panel") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        CStatusPanelDlg* panel = view->m_pStatusPanelDlg.get();
        switch (step) {
        case 0:
            view->GetDocument()->m_nModelCode = kStatusPanelModel;
            Click(ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_SIMULATOR));
            return TRUE;
        case 1:
            Seen().simulating = view->m_bSimulating;
            Click(WxClickMenuTitle(main, "View"));
            return TRUE;
        case 2:
            Click(WxClickMenuItem(main, "View", "Status Panel"));
            return TRUE;
        case 3:
            Seen().firstShown = IsShown(panel);
            Seen().first = ScreenRect(*panel);
            Seen().client = view->ClientRectOnScreen();
            SaveScreen("rungstudio-status-panel-shown.png", Seen().pictures);
            panel->MoveWindow(kMovedTo.x, kMovedTo.y, Seen().first.Width(), Seen().first.Height());
            return TRUE;
        case 4:
            Seen().moved = ScreenRect(*panel);
            WxServerPlaceOf(panel, &Seen().movedWindow, &Seen().movedFrame);
            SaveScreen("rungstudio-status-panel-moved.png", Seen().pictures);
            Click(WxClickMenuTitle(main, "View"));
            return TRUE;
        case 5:
            Click(WxClickMenuItem(main, "View", "Status Panel"));
            return TRUE;
        case 6:
            Seen().hidden = !IsShown(panel);
            SaveScreen("rungstudio-status-panel-hidden.png", Seen().pictures);
            Click(WxClickMenuTitle(main, "View"));
            return TRUE;
        case 7:
            Click(WxClickMenuItem(main, "View", "Status Panel"));
            return TRUE;
        default:
            Seen().shownAgain = IsShown(panel);
            Seen().again = ScreenRect(*panel);
            WxServerPlaceOf(panel, &Seen().againWindow, &Seen().againFrame);
            SaveScreen("rungstudio-status-panel-again.png", Seen().pictures);
            DestroyWindow();
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    static void Click(BOOL simulated) { Seen().clicks = Seen().clicks && simulated; }
};

// An empty program of a model with status values.
bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc& doc, CQM5LADDERView*) {
        doc.m_nModelIndex = 5;
        doc.m_nModelCode = kStatusPanelModel;
    });
}

} // namespace

using LadderToolWindowsSmokeTest = XvfbSmokeTest;

TEST_F(LadderToolWindowsSmokeTest, TheStatusPanelComesBackWhereItWasLeft)
{
    CSmokeTempFolder folder("laddertools-smoke");
    ASSERT_TRUE(folder.IsMade());
    const std::string program = folder.PathOf("status.rng");
    ASSERT_TRUE(WriteProgram(program));
    ExpectCleanDrivenRungStudioRunOn<CStatusPanelDriver>("laddertools-smoke", program);
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.clicks) << WhyInputFailed();
    EXPECT_TRUE(seen.simulating);
    EXPECT_TRUE(seen.firstShown);
    EXPECT_EQ(seen.first.right, seen.client.right) << "right-aligned with the view";
    EXPECT_EQ(seen.first.top, seen.client.top + 200);
    EXPECT_EQ(seen.moved.TopLeft(), kMovedTo);
    EXPECT_TRUE(seen.hidden);
    EXPECT_TRUE(seen.shownAgain);
    EXPECT_EQ(seen.again, seen.moved) << "back where it was left";
    EXPECT_FALSE(seen.movedWindow.IsRectEmpty());
    EXPECT_EQ(seen.againWindow, seen.movedWindow) << "the X server shows it back where it was left";
    EXPECT_EQ(seen.againFrame, seen.movedFrame) << "and its frame too";
    EXPECT_EQ(seen.pictures.size(), 4u);
}

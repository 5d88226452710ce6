// RungStudio's modeless windows under a private X server with a window
// manager, as a user's desktop has one: Find opened by Ctrl+F and Replace
// by Ctrl+H each stay above the main window after a click in the diagram,
// belong to the main window and are not listed in the window manager's
// task list, Find alone and again beside Replace; Ctrl+F given again while
// Find lies under Replace brings Find forward, and Ctrl+H Replace. The
// Simulator button then starts a run of a program for a model with status
// values, and View > Status Panel shows the panel: after a click in the
// main window the three stay above it.
// The program is closed with the three windows open. The stacking is read
// from the X server.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ModelessStanding.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/find/CLadderFindDlg.h"
#include "dialogs/find/CLadderReplaceDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "backend/wx/xserver/WxServerStacking.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int kStatusPanelModel = 0x30;
// A point of the view left of the grid, clear of the windows that open
// over the middle of the main window and at its right edge.
const CPoint kBesideTheGrid(40, 50);
// How many ticks of the walk a window given its command again has to come
// forward; past them the walk goes on and the test tells what it saw.
const int kForwardTries = 10;

struct Observed : SmokeWalkNotes {
    BOOL findShown = FALSE;
    BOOL replaceShown = FALSE;
    BOOL simulating = FALSE;
    BOOL panelShown = FALSE;
    // After a click in the main window with Find open, then with Find and
    // Replace open, then with the status panel open too.
    ModelessStanding findAlone;
    ModelessStanding find;
    ModelessStanding replace;
    ModelessStanding findBesidePanel;
    ModelessStanding replaceBesidePanel;
    ModelessStanding panel;
    // Given its command again, each above the other.
    BOOL findForward = FALSE;
    BOOL replaceForward = FALSE;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// The keys went to the main window: a click in the diagram activated it.
BOOL MainWindowHasKeys()
{
    return WxHasKeyboard(AfxGetMainWnd());
}

class CModelessDriver : public CSmokeStepDriver {
public:
    CModelessDriver() : CSmokeStepDriver("RungStudio modeless windows") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        if (!view)
            return step == 0 ? StayOnStep() : FALSE;
        CLadderFindDlg* find = view->m_pFindDlg.get();
        CLadderReplaceDlg* replace = view->m_pReplaceDlg.get();
        CStatusPanelDlg* panel = view->m_pStatusPanelDlg.get();
        switch (step) {
        case 0:
            CommandByKeys(view, 'F', find);
            return TRUE;
        case 1:
            Seen().findShown = find->IsWindowVisible();
            ClickInDiagram(view);
            return TRUE;
        case 2:
            Seen().findAlone = StandingOf(*find);
            CommandByKeys(view, 'H', replace);
            return TRUE;
        case 3:
            Seen().replaceShown = replace->IsWindowVisible();
            ClickInDiagram(view);
            return TRUE;
        case 4:
            Seen().find = StandingOf(*find);
            Seen().replace = StandingOf(*replace);
            Seen().Stage("laddermodeless-find-replace.png");
            // Find lies under Replace, which opened after it.
            CommandAgain(view, 'F', find, replace);
            return TRUE;
        case 5:
            Seen().findForward = WxStacksAbove(find, replace);
            ClickInDiagram(view);
            return TRUE;
        case 6:
            CommandAgain(view, 'H', replace, find);
            return TRUE;
        case 7:
            Seen().replaceForward = WxStacksAbove(replace, find);
            view->GetDocument()->m_nModelCode = kStatusPanelModel;
            Seen().Note(ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_SIMULATOR));
            AwaitBeforeNextStep([view] { return view->m_bSimulating; });
            return TRUE;
        case 8:
            Seen().simulating = view->m_bSimulating;
            Seen().Note(WxClickMenuTitle(main, "View"));
            return TRUE;
        case 9:
            Seen().Note(WxClickMenuItem(main, "View", "Status Panel"));
            AwaitBeforeNextStep([&panel = view->m_pStatusPanelDlg] { return panel && WxIsShownOnScreen(panel.get()); });
            return TRUE;
        case 10:
            Seen().panelShown = panel->IsWindowVisible();
            ClickInDiagram(view);
            return TRUE;
        case 11:
            Seen().findBesidePanel = StandingOf(*find);
            Seen().replaceBesidePanel = StandingOf(*replace);
            Seen().panel = StandingOf(*panel);
            Seen().Stage("laddermodeless-status-panel.png");
            // The program ends with Find, Replace and the panel open.
            DestroyWindow();
            view->GetDocument()->SetModifiedFlag(FALSE);
            main->PostMessage(WM_CLOSE);
            return FALSE;
        default:
            return FALSE;
        }
    }

private:
    // A click in the view, then Ctrl and the key of the window's command;
    // the next step once the X server shows the window.
    void CommandByKeys(CQM5LADDERView* view, UINT key, CWnd* window)
    {
        Seen().Note(WxClickAt(view, kBesideTheGrid) && WxPressKey(key, WX_KEY_CONTROL));
        AwaitBeforeNextStep([window] { return WxIsShownOnScreen(window); });
    }
    // The command of a window that is shown under `other`: the next step
    // once it lies above, or after a while in vain.
    void CommandAgain(CQM5LADDERView* view, UINT key, CWnd* window, CWnd* other)
    {
        Seen().Note(WxClickAt(view, kBesideTheGrid) && WxPressKey(key, WX_KEY_CONTROL));
        AwaitBeforeNextStep(ReadyOrAfterTries([window, other] { return WxStacksAbove(window, other); }, kForwardTries));
    }
    // A click in the view; the next step once the keys go to the main
    // window.
    void ClickInDiagram(CQM5LADDERView* view)
    {
        Seen().Note(WxClickAt(view, kBesideTheGrid));
        AwaitBeforeNextStep(MainWindowHasKeys);
    }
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

class LadderModelessSmokeTest : public XvfbSmokeTest {
protected:
    LadderModelessSmokeTest() : XvfbSmokeTest("1024x768x24", XvfbDisplay::Desktop::WindowManaged) {}
};

TEST_F(LadderModelessSmokeTest, FindReplaceAndTheStatusPanelStayAboveTheMainWindow)
{
    CSmokeTempFolder folder("laddermodeless-smoke");
    ASSERT_TRUE(folder.IsMade());
    const std::string program = folder.PathOf("status.rng");
    ASSERT_TRUE(WriteProgram(program));
    ExpectCleanDrivenRungStudioRunOn<CModelessDriver>("laddermodeless-smoke", program);
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.findShown);
    ExpectStaysWithMainWindow(seen.findAlone, "Find");
    ASSERT_TRUE(seen.replaceShown);
    ExpectStaysWithMainWindow(seen.find, "Find beside Replace");
    ExpectStaysWithMainWindow(seen.replace, "Replace");
    EXPECT_TRUE(seen.findForward) << "Ctrl+F brings Find, already shown, above Replace";
    EXPECT_TRUE(seen.replaceForward) << "Ctrl+H brings Replace, already shown, above Find";
    EXPECT_TRUE(seen.simulating);
    ASSERT_TRUE(seen.panelShown);
    ExpectStaysWithMainWindow(seen.panel, "The status panel");
    ExpectStaysWithMainWindow(seen.findBesidePanel, "Find beside the status panel");
    ExpectStaysWithMainWindow(seen.replaceBesidePanel, "Replace beside the status panel");
    EXPECT_EQ(seen.pictures.size(), 2u);
}

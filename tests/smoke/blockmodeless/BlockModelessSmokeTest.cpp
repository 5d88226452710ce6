// BlockStudio's modeless windows under a private X server with a window
// manager, as a user's desktop has one: the symbol table opened from the
// Tools menu, then About from the Help menu beside it, stay above the main
// window after a click in the diagram, belong to the main window and are
// not listed in the window manager's task list. The program is closed with
// both open. The stacking is read from the X server.
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/ModelessStanding.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/AppGlobals.h"
#include "app/CMainFrame.h"
#include "dialogs/CAboutDlg.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

namespace {

// A point of the diagram clear of the windows that open over its middle.
const CPoint kDiagramPoint(40, 40);

struct Observed : SmokeWalkNotes {
    BOOL tableShown = FALSE;
    BOOL aboutShown = FALSE;
    // After a click in the main window with the table open, then with the
    // table and About open.
    ModelessStanding table;
    ModelessStanding tableBesideAbout;
    ModelessStanding about;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CModelessDriver : public CNewProgramDriver {
public:
    CModelessDriver() : CNewProgramDriver("BlockStudio modeless windows") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        if (!view)
            return FALSE;
        switch (step) {
        case 1:
            Seen().Note(WxClickMenuTitle(&main, "Tools"));
            return TRUE;
        case 2:
            Seen().Note(WxClickMenuItem(&main, "Tools", "Symbol..."));
            AwaitBeforeNextStep(
                [&table = view->m_dlgSymbol] { return table.GetSafeHwnd() && WxIsShownOnScreen(&table); });
            return TRUE;
        case 3:
            Seen().tableShown = view->m_dlgSymbol.IsWindowVisible();
            ClickInDiagram(view);
            return TRUE;
        case 4:
            Seen().table = StandingOf(view->m_dlgSymbol);
            Seen().Note(WxClickMenuTitle(&main, "Help"));
            return TRUE;
        case 5:
            Seen().Note(WxClickMenuItem(&main, "Help", "About BlockStudio..."));
            AwaitBeforeNextStep([] { return g_AboutDlg.GetSafeHwnd() && WxIsShownOnScreen(&g_AboutDlg); });
            return TRUE;
        case 6:
            Seen().aboutShown = g_AboutDlg.IsWindowVisible();
            ClickInDiagram(view);
            return TRUE;
        case 7:
            Seen().tableBesideAbout = StandingOf(view->m_dlgSymbol);
            Seen().about = StandingOf(g_AboutDlg);
            Seen().Stage("blockmodeless-symbol-table-about.png");
            return TRUE;
        default:
            // The program ends with the table and About open.
            return FALSE;
        }
    }

private:
    // The next step once the keys go to the main window.
    void ClickInDiagram(CTamblePCView* view)
    {
        Seen().Note(WxClickAt(view, kDiagramPoint));
        AwaitBeforeNextStep([] { return WxHasKeyboard(AfxGetMainWnd()); });
    }
};

} // namespace

class BlockModelessSmokeTest : public XvfbSmokeTest {
protected:
    BlockModelessSmokeTest() : XvfbSmokeTest("1024x768x24", XvfbDisplay::Desktop::WindowManaged) {}
};

TEST_F(BlockModelessSmokeTest, TheSymbolTableAndAboutStayAboveTheMainWindow)
{
    ExpectCleanDrivenRun<CModelessDriver>("blockmodeless-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.tableShown);
    ExpectStaysWithMainWindow(seen.table, "The symbol table");
    ASSERT_TRUE(seen.aboutShown);
    ExpectStaysWithMainWindow(seen.about, "About");
    ExpectStaysWithMainWindow(seen.tableBesideAbout, "The symbol table beside About");
    EXPECT_EQ(seen.pictures.size(), 1u);
}

// RungStudio's view commands under a private X server, used as a user does:
// the legend switched off and on from the View menu, two wired lines
// dragged as a block, copied and pasted from the grid's context menu (its
// items chosen by their letters inside the menu; the menu opened by the press the
// view gets, as a synthetic press of the X server closes it at once), the six-cell layout from the
// Operation menu, and the relay panel in and out from the View menu.
// Pictures of every stage land in the test-picture folder for a person to
// look at.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Observed : SmokeWalkNotes {
    BOOL newProgram = FALSE;
    BOOL selectModeAfterRightClick = FALSE;
    BOOL legendOff = FALSE;
    BOOL buttonsHiddenWithLegend = FALSE;
    BOOL legendBack = FALSE;
    int menus = 0;
    BOOL copied = FALSE;
    int clipLines = 0;
    std::string rowsBefore;
    std::string rowsPasted;
    int rowFormat = 0;
    BOOL panelShown = FALSE;
    BOOL gridBack = FALSE;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// The grid menu's items by their underlined letters: "&Copy Block" and
// "&Paste Block".
const UINT kCopyKey = 'C';
const UINT kPasteKey = 'P';

// A right press and release as the view gets them: a menu opened by a
// synthetic press of the X server would close at once on its release.
void RightPress(CQM5LADDERView* view, CPoint at)
{
    view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    view->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

BOOL LegendButtonsShown(CQM5LADDERView* view)
{
    BOOL shown = FALSE;
    for (const auto& button : view->m_pListButtons)
        shown = shown || (button && button->GetSafeHwnd() && button->IsWindowVisible());
    return shown;
}

class CViewCommandsDriver : public CNewLadderProgramDriver {
public:
    CViewCommandsDriver() : CNewLadderProgramDriver("RungStudio view commands") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            Seen().newProgram = TRUE;
            // Wires through lines 0 and 1, a contact of line 1 deleted.
            Seen().Note(ClickToolBarButton(main.m_wndToolBar2, ID_TOOL_WIRE));
            for (int column : {0, 2, 4})
                ClickGrid(view, column, 0);
            for (int column : {0, 4})
                ClickGrid(view, column, 1);
            Seen().Note(WxRightClickAt(view, GridPoint(view, 2, 5)));
            Seen().selectModeAfterRightClick = view->m_bSelectMode && view->m_nTool == 0;
            Seen().Stage("ladderview-wired.png");
            Seen().Note(WxClickMenuTitle(&main, "View"));
            return TRUE;
        case 2:
            SaveScreen("ladderview-view-menu.png", Seen().pictures);
            Seen().Note(WxClickMenuItem(&main, "View", "Legend"));
            Seen().Stage("ladderview-legend-off.png");
            Seen().legendOff = !view->m_bShowLegend;
            Seen().buttonsHiddenWithLegend = !LegendButtonsShown(view);
            Seen().Note(WxClickMenuTitle(&main, "View"));
            return TRUE;
        case 3:
            Seen().Note(WxClickMenuItem(&main, "View", "Legend"));
            Seen().Stage("ladderview-legend-on.png");
            Seen().legendBack = view->m_bShowLegend && LegendButtonsShown(view);
            return TRUE;
        case 4:
            // Lines 0 and 1 dragged as a block, then copied from the menu
            // once the drag's release has been handled.
            Seen().Note(WxDragTo(view, GridPoint(view, 0, 0), GridPoint(view, 2, 1)));
            Seen().rowsBefore = FirstRows(view);
            return TRUE;
        case 5:
            ChooseOnceShown(view, kCopyKey, "ladderview-context-menu.png");
            RightPress(view, GridPoint(view, 2, 1));
            Seen().copied = view->m_bClipboardFull && view->m_bBlockCopied;
            Seen().clipLines = view->m_nClipLineCount;
            Seen().Stage("ladderview-copied.png");
            return TRUE;
        case 6:
            // The cursor on line 3, the block pasted there from the menu.
            ClickGrid(view, 0, 3);
            return TRUE;
        case 7:
            ChooseOnceShown(view, kPasteKey, "ladderview-context-menu-paste.png");
            RightPress(view, GridPoint(view, 2, 3));
            Seen().rowsPasted = FirstRows(view);
            Seen().Stage("ladderview-pasted.png");
            Seen().Note(WxClickMenuTitle(&main, "Operation"));
            return TRUE;
        case 8:
            SaveScreen("ladderview-operation-menu.png", Seen().pictures);
            Seen().Note(WxClickMenuItem(&main, "Operation", "Six Cells a Row"));
            Seen().rowFormat = view->m_nRowFormat;
            Seen().Stage("ladderview-six-cells.png");
            Seen().Note(WxClickMenuTitle(&main, "View"));
            return TRUE;
        case 9:
            Seen().Note(WxClickMenuItem(&main, "View", "Relay Panel"));
            Seen().panelShown = view->m_bPanelMode;
            Seen().Stage("ladderview-panel.png");
            Seen().Note(WxClickMenuTitle(&main, "View"));
            return TRUE;
        case 10:
            Seen().Note(WxClickMenuItem(&main, "View", "Grid"));
            Seen().gridBack = !view->m_bPanelMode;
            Seen().Stage("ladderview-grid-back.png");
            return TRUE;
        default:
            return FALSE;
        }
    }
    void FinishSteps() override { m_chooser.DestroyWindow(); }
    // Chooses the item of the grid's menu that a right press opens by its
    // underlined letter, from inside the menu's own loop, once the menu is
    // on the screen; the menu closes on it.
    void ChooseOnceShown(CQM5LADDERView* view, UINT key, const char* picture)
    {
        ActOnceShown(m_chooser, [view] { return view->m_bGridMenuOpen && WxIsPopupMenuShown(); },
                     [key, picture] {
                         ++Seen().menus;
                         SaveScreen(picture, Seen().pictures);
                         Seen().Note(WxPressKey(key));
                         Seen().Note(WaitForProgram([] { return !WxIsPopupMenuShown(); }));
                     });
    }

private:
    static void ClickGrid(CQM5LADDERView* view, int column, int line)
    {
        Seen().Note(WxClickAt(view, GridPoint(view, column, line)));
    }

    CLaterAction m_chooser;
};

} // namespace

using LadderViewCommandsSmokeTest = XvfbSmokeTest;

TEST_F(LadderViewCommandsSmokeTest, MenusContextMenuLayoutAndPanelWorkWithRealInput)
{
    ExpectCleanDrivenRungStudioRun<CViewCommandsDriver>("ladderview-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.newProgram);
    EXPECT_TRUE(seen.selectModeAfterRightClick);
    EXPECT_TRUE(seen.legendOff);
    EXPECT_TRUE(seen.buttonsHiddenWithLegend);
    EXPECT_TRUE(seen.legendBack);
    EXPECT_EQ(seen.menus, 2);
    EXPECT_TRUE(seen.copied);
    EXPECT_EQ(seen.clipLines, 2);
    const std::string wire = "----|----|----|    |\n";
    const std::string gap = "----|   .|----|    |\n";
    const std::string empty = "   .|   .|   .|    |\n";
    EXPECT_EQ(seen.rowsBefore, wire + gap + empty + empty + empty + empty);
    EXPECT_EQ(seen.rowsPasted, wire + gap + empty + wire + gap + empty);
    EXPECT_EQ(seen.rowFormat, 1);
    EXPECT_TRUE(seen.panelShown);
    EXPECT_TRUE(seen.gridBack);
    EXPECT_EQ(seen.pictures.size(), 12u);
}

// RungStudio's view commands under a private X server, used as a user does:
// the legend switched off and on from the View menu, two wired lines
// dragged as a block, copied and pasted from the grid's context menu (its
// items chosen by keys inside the menu; the menu opened by the press the
// view gets, as a synthetic press of the X server closes it at once), the six-cell layout from the
// Operation menu, and the relay panel in and out from the View menu.
// Pictures of every stage land in the test-picture folder for a person to
// look at.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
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

const UINT_PTR kChooseTimer = 1;
// Long enough for the menu to come up.
const UINT kChooseMs = 1200;

struct Observed {
    BOOL input = TRUE;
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
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void Note(BOOL done)
{
    Seen().input = Seen().input && done;
}

// Pictures the menu a right click opened and chooses its n-th item by the
// arrow keys, from inside the menu's own loop.
class CMenuChooser : public CWnd {
public:
    void Arm(int item, const char* picture)
    {
        m_item = item;
        m_picture = picture;
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kChooseTimer, kChooseMs);
    }
    void OnTimer(UINT_PTR)
    {
        KillTimer(kChooseTimer);
        ++Seen().menus;
        SaveScreen(m_picture, Seen().pictures);
        for (int k = 0; k < m_item; ++k)
            Note(WxPressKey(VK_DOWN));
        Note(WxPressKey(VK_RETURN));
    }

private:
    int m_item = 0;
    const char* m_picture = "";

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuChooser, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// The menu's items by the arrow presses that reach them: separators and
// greyed items are passed over (Copy and Cut are grey once the marks went).
const int kCopyItem = 3;
const int kPasteItem = 3;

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

class CViewCommandsDriver : public CSmokeStepDriver {
public:
    CViewCommandsDriver() : CSmokeStepDriver("RungStudio view commands") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        switch (step) {
        case 0:
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            return TRUE;
        case 1:
            WxPressKey(VK_RETURN);   // the Select Model dialog's first model
            return TRUE;
        case 2:
            Seen().newProgram = view != nullptr;
            if (!view)
                return FALSE;
            // Wires through lines 0 and 1, a contact of line 1 deleted.
            Note(ClickToolBarButton(main->m_wndToolBar2, ID_TOOL_WIRE));
            for (int column : {0, 2, 4})
                ClickGrid(view, column, 0);
            for (int column : {0, 4})
                ClickGrid(view, column, 1);
            Note(WxRightClickAt(view, GridPoint(view, 2, 5)));
            Seen().selectModeAfterRightClick = view->m_bSelectMode && view->m_nTool == 0;
            Stage("ladderview-wired.png");
            Note(WxClickMenuTitle(main, "View"));
            return TRUE;
        case 3:
            SaveScreen("ladderview-view-menu.png", Seen().pictures);
            Note(WxClickMenuItem(main, "View", "Legend"));
            Stage("ladderview-legend-off.png");
            Seen().legendOff = !view->m_bShowLegend;
            Seen().buttonsHiddenWithLegend = !LegendButtonsShown(view);
            Note(WxClickMenuTitle(main, "View"));
            return TRUE;
        case 4:
            Note(WxClickMenuItem(main, "View", "Legend"));
            Stage("ladderview-legend-on.png");
            Seen().legendBack = view->m_bShowLegend && LegendButtonsShown(view);
            return TRUE;
        case 5:
            // Lines 0 and 1 dragged as a block, then copied from the menu
            // once the drag's release has been handled.
            Note(WxDragTo(view, GridPoint(view, 0, 0), GridPoint(view, 2, 1)));
            Seen().rowsBefore = FirstRows(view);
            return TRUE;
        case 6:
            m_chooser.Arm(kCopyItem, "ladderview-context-menu.png");
            RightPress(view, GridPoint(view, 2, 1));
            Seen().copied = view->m_bClipboardFull && view->m_bBlockCopied;
            Seen().clipLines = view->m_nClipLineCount;
            Stage("ladderview-copied.png");
            return TRUE;
        case 7:
            // The cursor on line 3, the block pasted there from the menu.
            ClickGrid(view, 0, 3);
            return TRUE;
        case 8:
            m_chooser.Arm(kPasteItem, "ladderview-context-menu-paste.png");
            RightPress(view, GridPoint(view, 2, 3));
            Seen().rowsPasted = FirstRows(view);
            Stage("ladderview-pasted.png");
            Note(WxClickMenuTitle(main, "Operation"));
            return TRUE;
        case 9:
            SaveScreen("ladderview-operation-menu.png", Seen().pictures);
            Note(WxClickMenuItem(main, "Operation", "Six Cells a Row"));
            Seen().rowFormat = view->m_nRowFormat;
            Stage("ladderview-six-cells.png");
            Note(WxClickMenuTitle(main, "View"));
            return TRUE;
        case 10:
            Note(WxClickMenuItem(main, "View", "Relay Panel"));
            Seen().panelShown = view->m_bPanelMode;
            Stage("ladderview-panel.png");
            Note(WxClickMenuTitle(main, "View"));
            return TRUE;
        case 11:
            Note(WxClickMenuItem(main, "View", "Grid"));
            Seen().gridBack = !view->m_bPanelMode;
            Stage("ladderview-grid-back.png");
            return TRUE;
        default:
            m_chooser.DestroyWindow();
            DestroyWindow();
            // Nothing to save: the program is the test's own.
            if (view)
                view->GetDocument()->SetModifiedFlag(FALSE);
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    static void ClickGrid(CQM5LADDERView* view, int column, int line)
    {
        Note(WxClickAt(view, GridPoint(view, column, line)));
    }
    static void Stage(const char* picture)
    {
        WxProcessEventsFor(100);
        SaveScreen(picture, Seen().pictures);
    }

    CMenuChooser m_chooser;
};

} // namespace

using LadderViewCommandsSmokeTest = XvfbSmokeTest;

TEST_F(LadderViewCommandsSmokeTest, MenusContextMenuLayoutAndPanelWorkWithRealInput)
{
    ExpectCleanDrivenRungStudioRun<CViewCommandsDriver>("ladderview-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << "input cannot be simulated on this display";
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

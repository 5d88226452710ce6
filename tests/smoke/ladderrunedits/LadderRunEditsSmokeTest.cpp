// RungStudio keeps a running program as it is, under a private X server: a
// block is marked and copied from the Edit menu, the wire tool armed and the
// Simulator started from the toolbar; a click with the tool, Paste Block
// chosen by its key in the grid's menu and the Edit menu's block items
// change nothing while it runs. Once stopped, Replace All renames the coil
// T01 to T05; the program is saved and reopened, and the row block a write
// would send carries the normal coil's prefix. Pictures of the menus land
// in the test-picture folder for a person to look at.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "dialogs/CLadderConfirmDlg.h"
#include "dialogs/find/CLadderReplaceDlg.h"
#include "frames/RowBlockFrames.h"
#include "grid/LadderGridLayout.h"

#include "rungstudio_edit_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Observed : SmokeWalkNotes {
    BOOL newProgram = FALSE;
    BOOL copied = FALSE;
    BOOL simulating = FALSE;
    std::string rowsBefore;
    std::string rowsAfterWireClick;
    BOOL gridMenuShown = FALSE;
    std::string rowsAfterGridMenu;
    UINT editMenuStates[3] = {0, 0, 0};   // Copy, Cut, Paste Block
    std::string rowsAfterEditMenu;
    BOOL stopped = FALSE;
    BOOL replaceShown = FALSE;
    CString replaceQuestion;
    std::string coilReplaced;
    std::string coilReopened;
    std::string rowBlock;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CPoint CentreOf(CWnd* control)
{
    CRect rect;
    control->GetClientRect(&rect);
    return rect.CenterPoint();
}

std::string CoilOfRow(const CQM5LADDERView* view, int row)
{
    return std::string(view->m_Text + (row + 1) * 16 - kCellWidth, kCellWidth);
}

class CRunEditsDriver : public CNewLadderProgramDriver {
public:
    CRunEditsDriver() : CNewLadderProgramDriver("RungStudio edits while the program runs") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            Seen().newProgram = TRUE;
            std::memcpy(view->m_Text, "I01-", 4);
            std::memcpy(view->m_Text + 12, "\x07T01", 4);
            std::memcpy(view->m_Text + 16, "T01-", 4);
            std::memcpy(view->m_Text + 28, "\x07Q01", 4);
            view->Invalidate(TRUE);
            Seen().Note(WxClickAt(view, GridPoint(view, 0, 0)));
            Seen().Note(WxClickMenuTitle(&main, "Edit"));
            return TRUE;
        case 2:
            Seen().Note(WxClickMenuItem(&main, "Edit", "Mark Block Start"));
            return TRUE;
        case 3:
            Seen().Note(WxClickMenuTitle(&main, "Edit"));
            return TRUE;
        case 4:
            Seen().Note(WxClickMenuItem(&main, "Edit", "Copy Block"));
            return TRUE;
        case 5:
            Seen().copied = view->m_bClipboardFull;
            view->SendMessage(WM_COMMAND, ID_TOOL_WIRE);
            Seen().Note(ClickToolBarButton(main.m_wndToolBar4, ID_LADDER_SIMULATOR));
            return TRUE;
        case 6:
            Seen().simulating = view->m_bSimulating;
            Seen().rowsBefore = FirstRows(view);
            Seen().Note(WxClickAt(view, GridPoint(view, 2, 3)));
            return TRUE;
        case 7:
            Seen().rowsAfterWireClick = FirstRows(view);
            // The first right click puts the tool down, the second opens
            // the grid's menu.
            Seen().Note(WxRightClickAt(view, GridPoint(view, 0, 2)));
            return TRUE;
        case 8:
            ChoosePasteOnceTheGridMenuShows();
            Seen().Note(WxRightClickAt(view, GridPoint(view, 0, 2)));
            return TRUE;
        case 9:
            Seen().rowsAfterGridMenu = FirstRows(view);
            Seen().Note(WxClickMenuTitle(&main, "Edit"));
            return TRUE;
        case 10: {
            Seen().Stage("ladderrunedits-edit-menu.png");
            const UINT ids[] = {ID_LADDER_BLOCK_COPY, ID_LADDER_BLOCK_CUT, ID_LADDER_BLOCK_PASTE};
            for (int i = 0; i < 3; ++i)
                Seen().editMenuStates[i] = main.GetMenu()->GetMenuState(ids[i], MF_BYCOMMAND);
            Seen().Note(WxClickMenuItem(&main, "Edit", "Paste Block"));
            return TRUE;
        }
        case 11:
            Seen().Note(WxPressKey(VK_ESCAPE));
            Seen().rowsAfterEditMenu = FirstRows(view);
            Seen().Note(ClickToolBarButton(main.m_wndToolBar4, ID_LADDER_SIMULATOR));
            return TRUE;
        case 12:
            Seen().stopped = !view->m_bSimulating;
            Seen().Note(WxClickAt(view, GridPoint(view, 0, 0)));
            Seen().Note(WxClickMenuTitle(&main, "Edit"));
            return TRUE;
        case 13:
            Seen().Note(WxClickMenuItem(&main, "Edit", "Replace..."));
            return TRUE;
        case 14: {
            CLadderReplaceDlg* replace = view->m_pReplaceDlg.get();
            Seen().replaceShown = replace && replace->GetSafeHwnd() && replace->IsWindowVisible();
            if (!Seen().replaceShown)
                return FALSE;
            Seen().Note(WxClickAndType(replace->GetDlgItem(IDC_REPLACE_OLD), "T01"));
            Seen().Note(WxClickAndType(replace->GetDlgItem(IDC_REPLACE_NEW), "T05"));
            ConfirmOnceAsked();
            CWnd* all = replace->GetDlgItem(IDC_REPLACE_ALL);
            Seen().Note(WxClickAt(all, CentreOf(all)));
            return TRUE;
        }
        case 15: {
            Seen().coilReplaced = CoilOfRow(view, 0);
            Seen().Stage("ladderrunedits-replaced.png");
            const CString path = m_folder.PathOf("renamed.rng").c_str();
            if (view->GetDocument()->OnSaveDocument(path) && view->GetDocument()->OnOpenDocument(path)) {
                CQM5LADDERView* reopened = main.GetActiveLadderView();
                Seen().coilReopened = CoilOfRow(reopened, 0);
                std::vector<BYTE> frame(512, 0);
                BuildRowBlockWrite(frame.data(), reopened->m_Text, reopened->m_nRowFormat, 1);
                Seen().rowBlock.assign(reinterpret_cast<const char*>(frame.data()), frame.size());
            }
            return TRUE;
        }
        default:
            return FALSE;
        }
    }
    void FinishSteps() override { m_menuWatcher.DestroyWindow(); }

private:
    // The grid's menu runs inside the right click that opens it: once it is
    // on the screen it is pictured and Paste Block chosen by its key, and
    // Escape closes it when that left it open (the item is greyed while the
    // program runs, and the key goes to nothing).
    void ChoosePasteOnceTheGridMenuShows()
    {
        m_menuWatcher.Arm([this] {
            if (!WxIsPopupMenuShown()) {
                ChoosePasteOnceTheGridMenuShows();
                return;
            }
            Seen().gridMenuShown = TRUE;
            Seen().Stage("ladderrunedits-grid-menu.png");
            Seen().Note(WxPressKey('P'));
            if (WxIsPopupMenuShown())
                Seen().Note(WxPressKey(VK_ESCAPE));
        });
    }
    // Replace All asks first, inside the click on it: the question is
    // answered with Return once it has the focus.
    void ConfirmOnceAsked()
    {
        AnswerModalDialogOnceShown<CLadderConfirmDlg>(
            m_menuWatcher, [](CLadderConfirmDlg&) { return true; },
            [](CLadderConfirmDlg& question) { Seen().replaceQuestion = question.m_strText; }, VK_RETURN, nullptr,
            Seen().pictures, [](BOOL answered) { Seen().Note(answered); });
    }

    CLaterAction m_menuWatcher;
    CSmokeTempFolder m_folder{"ladderrunedits"};
};

} // namespace

using LadderRunEditsSmokeTest = XvfbSmokeTest;

TEST_F(LadderRunEditsSmokeTest, ARunningProgramIsNotEditedAndARenamedCoilStaysANormalCoil)
{
    ExpectCleanDrivenRungStudioRun<CRunEditsDriver>("ladderrunedits-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.newProgram);
    EXPECT_TRUE(seen.copied);
    ASSERT_TRUE(seen.simulating);
    EXPECT_EQ(seen.rowsAfterWireClick, seen.rowsBefore);
    EXPECT_TRUE(seen.gridMenuShown);
    EXPECT_EQ(seen.rowsAfterGridMenu, seen.rowsBefore);
    for (UINT state : seen.editMenuStates)
        EXPECT_NE(state & MF_GRAYED, 0u) << state;
    EXPECT_EQ(seen.rowsAfterEditMenu, seen.rowsBefore);
    EXPECT_TRUE(seen.stopped);
    ASSERT_TRUE(seen.replaceShown);
    EXPECT_NE(seen.replaceQuestion.Find("T01"), -1) << seen.replaceQuestion;
    EXPECT_EQ(seen.coilReplaced, "\x07T05");
    EXPECT_EQ(seen.coilReopened, "\x07T05");
    EXPECT_NE(seen.rowBlock.find("1T05"), std::string::npos);
    EXPECT_EQ(seen.pictures.size(), 3u);
}

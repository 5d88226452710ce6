// RungStudio's operand list and response table editor under a private X
// server, used as a user does: the operand list from the Operation menu,
// category T chosen in its list, a click on T01's comment cell, "Pump"
// typed and Enter: the edit ends with the text; "abc" typed into T02's
// cell and Escape: the edit ends with T02's comment as it was, the window
// still open; "Fan" typed into T03's cell and Tab ends that edit too;
// Escape then closes the window. Opened again from the menu,
// the comment labels chosen and Apply: the grid's label shows the comment.
// Then the table editor from the menu: Add, the record "Q02 on,
// then I03 on after 500 ms" set with clicks and keys, OK; the simulation
// started from the toolbar shows Q02 switching I03. Pictures of every stage
// land in the test-picture folder for a person to look at.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "comments/CElemNote.h"
#include "comments/CElemNoteList.h"
#include "dialogs/operands/COperandListDlg.h"
#include "dialogs/tables/CLadderTableTabDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "core/CResourceLibrary.h"
#include "common_table_dialog_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio_tools_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Observed : SmokeWalkNotes {
    BOOL listShown = FALSE;
    CString category;
    BOOL cellEditorOpened = FALSE;
    BOOL editorOpenAfterEnter = TRUE;
    CString cellAfterEnter;
    BOOL shownAfterEnter = FALSE;
    BOOL secondEditorOpened = FALSE;
    BOOL editorOpenAfterEscape = TRUE;
    CString cellAfterEscape = "?";
    BOOL shownAfterEscape = FALSE;
    BOOL editorOpenAfterTab = TRUE;
    CString cellAfterTab;
    BOOL shownAfterTab = FALSE;
    BOOL shownAfterSecondEscape = TRUE;
    CString storedT02 = "?";
    BOOL listShownAgain = FALSE;
    CString comment;
    BOOL listHidden = FALSE;
    BOOL commentLabels = FALSE;
    BOOL editorShown = FALSE;
    int records = -1;
    CTreeTableRecord record;
    BOOL modified = FALSE;
    BOOL simulating = FALSE;
    int q02 = -1;
    int i03 = -1;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void ClickControl(CWnd* dialog, int id)
{
    CWnd* control = dialog->GetDlgItem(id);
    CRect rect;
    if (control)
        control->GetClientRect(&rect);
    Seen().Note(control && WxClickAt(control, rect.CenterPoint()));
}

// Entry `index` of a drop-down list of the dialog chosen by its arrow and
// the keys. Home first: a long list opens shifted, with some entry under
// the pointer, and the keys would move from there.
void ChooseEntry(CWnd* dialog, int id, int index)
{
    CWnd* list = dialog->GetDlgItem(id);
    Seen().Note(list && ClickArrow(list));
    Seen().Note(WxPressKey(VK_HOME));
    Seen().Note(PressDown(index));
}

void ClickCommentCell(COperandListDlg& list, int row)
{
    CRect cell;
    list.m_List.GetSubItemRect(row, 2, LVIR_BOUNDS, cell);
    Seen().Note(WxClickAt(&list.m_List, cell.CenterPoint()));
}

// Whether a comment editor is open: the window's pointer and the focus on
// a child of the list both say so.
BOOL CommentEditorOpen(COperandListDlg& list)
{
    CWnd* focus = CWnd::GetFocus();
    return list.m_pInPlaceEdit != nullptr || (focus && focus->GetParent() == &list.m_List);
}

const int kCategoryT = 7;        // the category list's entry of T
const int kQ02 = 1;              // the record's output list: Q01 first
const int kI03 = 2;              // the record's input list: I01 first

class CTablesDriver : public CSmokeStepDriver {
public:
    CTablesDriver() : CSmokeStepDriver("RungStudio operand list and table editor") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        COperandListDlg* list = view ? view->m_pOperandListDlg.get() : nullptr;
        if (!m_pEditor && step == 18)
            m_pEditor = dynamic_cast<CLadderTableTabDlg*>(FocusedModalDialog());
        CLadderTableTabDlg* editor = m_pEditor;
        switch (step) {
        case 0:
            Seen().Note(view && WxClickMenuTitle(main, "Operation"));
            return view != nullptr;
        case 1:
            Seen().Note(WxClickMenuItem(main, "Operation", "Operand List"));
            return TRUE;
        case 2:
            Seen().listShown = list && list->GetSafeHwnd() && list->IsWindowVisible();
            if (!Seen().listShown)
                return FALSE;
            Seen().Stage("laddertables-operand-list.png");
            ChooseEntry(list, IDC_OPERAND_CATEGORY, kCategoryT);
            return TRUE;
        case 3:
            list->m_Combo.GetLBText(list->m_Combo.GetCurSel(), Seen().category);
            ClickCommentCell(*list, 0);
            return TRUE;
        case 4:
            Seen().cellEditorOpened = list->m_pInPlaceEdit != nullptr;
            Seen().Note(WxTypeText("Pump"));
            Seen().Note(WxPressKey(VK_RETURN));
            return TRUE;
        case 5:
            Seen().editorOpenAfterEnter = CommentEditorOpen(*list);
            Seen().cellAfterEnter = list->m_List.GetItemText(0, 2);
            Seen().shownAfterEnter = list->IsWindowVisible();
            ClickCommentCell(*list, 1);
            return TRUE;
        case 6:
            Seen().secondEditorOpened = CommentEditorOpen(*list);
            Seen().Note(WxTypeText("abc"));
            Seen().Stage("laddertables-comment-typed.png");
            Seen().Note(WxPressKey(VK_ESCAPE));
            return TRUE;
        case 7:
            Seen().editorOpenAfterEscape = CommentEditorOpen(*list);
            Seen().cellAfterEscape = list->m_List.GetItemText(1, 2);
            Seen().shownAfterEscape = list->IsWindowVisible();
            ClickCommentCell(*list, 2);
            return TRUE;
        case 8:
            Seen().Note(WxTypeText("Fan"));
            Seen().Note(WxPressKey(VK_TAB));
            return TRUE;
        case 9:
            Seen().editorOpenAfterTab = CommentEditorOpen(*list);
            Seen().cellAfterTab = list->m_List.GetItemText(2, 2);
            Seen().shownAfterTab = list->IsWindowVisible();
            Seen().Note(WxPressKey(VK_ESCAPE));
            return TRUE;
        case 10: {
            Seen().shownAfterSecondEscape = list->IsWindowVisible();
            const CElemNoteList* notes = view->m_pElemNotes->FindList(kCategoryT + 1);
            Seen().storedT02 = notes ? notes->GetText(1) : CString();
            Seen().Note(WxClickMenuTitle(main, "Operation"));
            return TRUE;
        }
        case 11:
            Seen().Note(WxClickMenuItem(main, "Operation", "Operand List"));
            return TRUE;
        case 12:
            Seen().listShownAgain = list->IsWindowVisible();
            if (!Seen().listShownAgain)
                return FALSE;
            ClickControl(list, IDC_LABEL_COMMENTS);
            ClickControl(list, IDC_OPERAND_APPLY);
            return TRUE;
        case 13: {
            const CElemNoteList* notes = view->m_pElemNotes->FindList(kCategoryT + 1);
            Seen().comment = notes ? notes->GetText(0) : CString();
            Seen().listHidden = !list->IsWindowVisible();
            Seen().commentLabels = view->m_bShowOperandComment && !view->m_bShowOperandText;
            Seen().Stage("laddertables-grid-comment.png");
            Seen().Note(WxClickMenuTitle(main, "Operation"));
            return TRUE;
        }
        case 14:
            m_later.Arm([this, main] {
                Seen().Note(WxClickMenuItem(main, "Operation", "Simulation Response Table..."));
                m_bMenuClickEnded = TRUE;
            });
            return TRUE;
        case 15:
            return TRUE;   // the editor comes up
        case 16: {
            auto* shown = dynamic_cast<CLadderTableTabDlg*>(FocusedModalDialog());
            // The editor comes up from the later click on its menu item,
            // late on a loaded machine: the step waits for it while that
            // click has not come back.
            if (!shown && !m_bMenuClickEnded)
                return StayOnStep();
            Seen().editorShown = shown != nullptr;
            if (!shown)
                return FALSE;
            Seen().Stage("laddertables-table-editor.png");
            ClickControl(shown, IDC_TABLE_ADD);
            return TRUE;
        }
        case 17: {
            auto* shown = dynamic_cast<CLadderTableTabDlg*>(FocusedModalDialog());
            if (!shown)
                return FALSE;
            ChooseEntry(&shown->m_Page, IDC_RULE_SIGNAL1, kQ02);
            return TRUE;
        }
        case 18:
            if (!editor)
                return FALSE;
            ChooseEntry(&editor->m_Page, IDC_RULE_TARGET, kI03);
            return TRUE;
        case 19: {
            CWnd* delay = editor->m_Page.GetDlgItem(IDC_RULE_DELAY);
            // Typed after the 0 the new record holds: every change is
            // checked at once, and an emptied field would bring up the
            // range message, a modal box, in the middle of the typing.
            Seen().Note(delay && WxClickAndType(delay, "500"));
            return TRUE;
        }
        case 20:
            Seen().Stage("laddertables-record.png");
            Seen().records = int(editor->m_Records.size());
            if (!editor->m_Records.empty())
                Seen().record = editor->m_Records.back();
            ClickControl(editor, IDOK);
            m_pEditor = nullptr;
            return TRUE;
        case 21:
            Seen().modified = view->GetDocument()->IsModified();
            Seen().Note(ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_SIMULATOR));
            return TRUE;
        case 22:
        case 23:
            return TRUE;   // the scans run and the delay passes
        case 24:
            Seen().simulating = view->m_bSimulating;
            Seen().q02 = view->m_QState[1];
            Seen().i03 = view->m_IState[2];
            Seen().Stage("laddertables-simulated.png");
            Seen().Note(ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_SIMULATOR));
            return TRUE;
        default:
            m_later.DestroyWindow();
            DestroyWindow();
            // Nothing to save: the program is the test's own.
            if (view)
                view->GetDocument()->SetModifiedFlag(FALSE);
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:

    CLaterAction m_later;
    BOOL m_bMenuClickEnded = FALSE;
    CLadderTableTabDlg* m_pEditor = nullptr;
};

// A wire from the rail drives Q02 from the first scan; T01 (on-delay, 0.1 s
// steps, 99.9 s) runs beside it, so the grid has a label for T01.
bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc& doc, CQM5LADDERView* view) {
        doc.m_nModelIndex = 5;
        doc.m_nModelCode = 0x14;
        PutRung(view, 0, "----", "\x07Q02");
        PutRung(view, 1, "----", "\x07T01");
        const BYTE timer[] = {0x81, 0x12, 0x09, 0x99, 'L', 'o', 0};
        std::memcpy(view->m_TimerTable.Record(1), timer, sizeof timer);
    });
}

} // namespace

using LadderTablesSmokeTest = XvfbSmokeTest;

TEST_F(LadderTablesSmokeTest, ACommentTypedInTheListAndARecordMadeInTheTableWorkInTheProgram)
{
    CSmokeTempFolder folder("laddertables-smoke");
    ASSERT_TRUE(folder.IsMade());
    const std::string program = folder.PathOf("tables.rng");
    ASSERT_TRUE(WriteProgram(program));
    ExpectCleanDrivenRungStudioRunOn<CTablesDriver>("laddertables-smoke", program);
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.listShown);
    EXPECT_EQ(seen.category, "T");
    EXPECT_TRUE(seen.cellEditorOpened);
    EXPECT_FALSE(seen.editorOpenAfterEnter) << "Enter ends the edit";
    EXPECT_EQ(seen.cellAfterEnter, "Pump");
    EXPECT_TRUE(seen.shownAfterEnter);
    EXPECT_TRUE(seen.secondEditorOpened);
    EXPECT_FALSE(seen.editorOpenAfterEscape) << "Escape ends the edit";
    EXPECT_EQ(seen.cellAfterEscape, "") << "Escape keeps the comment as it was";
    EXPECT_TRUE(seen.shownAfterEscape) << "Escape in the editor leaves the window open";
    // Tab asks for the next row's first cell, which is never edited: the
    // edit ends with its text.
    EXPECT_FALSE(seen.editorOpenAfterTab);
    EXPECT_EQ(seen.cellAfterTab, "Fan");
    EXPECT_TRUE(seen.shownAfterTab);
    EXPECT_FALSE(seen.shownAfterSecondEscape) << "Escape with no editor open closes the window";
    EXPECT_EQ(seen.storedT02, "");
    EXPECT_TRUE(seen.listShownAgain);
    EXPECT_EQ(seen.comment, "Pump");
    EXPECT_TRUE(seen.listHidden);
    EXPECT_TRUE(seen.commentLabels);
    ASSERT_TRUE(seen.editorShown);
    EXPECT_EQ(seen.records, 1);
    EXPECT_EQ(seen.record.m_nValue1, kQ02);
    EXPECT_EQ(seen.record.m_nValue2, 0);
    EXPECT_EQ(seen.record.m_nValue6, 500);
    EXPECT_EQ(seen.record.m_nValue7, kI03);
    EXPECT_EQ(seen.record.m_nValue8, 0);
    EXPECT_TRUE(seen.modified);
    EXPECT_TRUE(seen.simulating);
    EXPECT_EQ(seen.q02, 1);
    EXPECT_EQ(seen.i03, 1) << "Q02 switched I03 through the table";
    EXPECT_EQ(seen.pictures.size(), 6u);
}

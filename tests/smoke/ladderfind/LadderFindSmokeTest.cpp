// Find and Replace of RungStudio under a private X server, used as a user
// does: Find opened from the Edit menu, an operand typed, Find Next and
// Find All clicked, a listed result clicked; then Replace All from the Edit
// menu with its question answered by Enter. Each window, as it first
// shows, has every control whole and in its place (see DialogFitFaults.h).
// Pictures of every stage land in the test-picture folder for a person to
// look at.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/DialogFitFaults.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/CLadderConfirmDlg.h"
#include "dialogs/find/CLadderFindDlg.h"
#include "dialogs/find/CLadderReplaceDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const char kReplaceQuestion[] = "Replace X01 with X05?";

struct Observed : SmokeWalkNotes {
    BOOL newProgram = FALSE;
    BOOL findShown = FALSE;
    std::pair<int, int> afterFindNext{-1, -1};
    int results = 0;
    std::pair<int, int> afterResultClick{-1, -1};
    BOOL findHidden = FALSE;
    BOOL replaceShown = FALSE;
    int questions = 0;
    BOOL questionAnswered = FALSE;
    std::string rowsReplaced;
    std::vector<std::string> fitFaults;

    void LookAtFit(CDialog& dialog, const char* name)
    {
        const std::vector<std::string> faults = DialogFitFaults(dialog, name);
        fitFaults.insert(fitFaults.end(), faults.begin(), faults.end());
    }
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

std::pair<int, int> CursorOf(const CQM5LADDERView* view)
{
    int column = -1;
    int line = -1;
    view->FindCursor(&column, &line);
    return {column, line};
}

CPoint CentreOf(CWnd* control)
{
    CRect rect;
    control->GetClientRect(&rect);
    return rect.CenterPoint();
}

void PutContact(CQM5LADDERView* view, int row, const char* name)
{
    std::memcpy(view->m_Text + row * 16, name, 3);
    view->m_Text[row * 16 + 3] = '-';
}

class CFindDriver : public CNewLadderProgramDriver {
public:
    CFindDriver() : CNewLadderProgramDriver("RungStudio find and replace") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        CLadderFindDlg* find = view ? view->m_pFindDlg.get() : nullptr;
        CLadderReplaceDlg* replace = view ? view->m_pReplaceDlg.get() : nullptr;
        switch (step) {
        case 1:
            Seen().newProgram = TRUE;
            PutContact(view, 1, "X01");
            PutContact(view, 2, "X02");
            PutContact(view, 4, "X01");
            view->Invalidate(TRUE);
            Seen().Note(WxClickAt(view, GridPoint(view, 0, 0)));
            Seen().Note(WxClickMenuTitle(&main, "Edit"));
            return TRUE;
        case 2:
            SaveScreen("ladderfind-edit-menu.png", Seen().pictures);
            Seen().Note(WxClickMenuItem(&main, "Edit", "Find..."));
            return TRUE;
        case 3:
            Seen().findShown = find->GetSafeHwnd() && find->IsWindowVisible();
            if (!Seen().findShown)
                return FALSE;
            Seen().LookAtFit(*find, "Find");
            Seen().Note(WxClickAndType(find->GetDlgItem(IDC_FIND_OPERAND), "X1"));
            Seen().Note(WxClickAt(find->GetDlgItem(IDC_FIND_NEXT), CentreOf(find->GetDlgItem(IDC_FIND_NEXT))));
            return TRUE;
        case 4:
            Seen().afterFindNext = CursorOf(view);
            Seen().Stage("ladderfind-find-next.png");
            Seen().Note(WxClickAt(find->GetDlgItem(IDC_FIND_ALL), CentreOf(find->GetDlgItem(IDC_FIND_ALL))));
            return TRUE;
        case 5: {
            Seen().results = find->m_ResultList.GetItemCount();
            Seen().Stage("ladderfind-find-all.png");
            CRect row;
            if (!find->m_ResultList.GetItemRect(1, &row, LVIR_BOUNDS))
                return FALSE;
            Seen().Note(WxClickAt(&find->m_ResultList, CPoint(row.left + 20, row.CenterPoint().y)));
            return TRUE;
        }
        case 6:
            Seen().afterResultClick = CursorOf(view);
            Seen().Stage("ladderfind-result-clicked.png");
            Seen().Note(WxClickAt(find->GetDlgItem(IDCANCEL), CentreOf(find->GetDlgItem(IDCANCEL))));
            return TRUE;
        case 7:
            Seen().findHidden = !find->IsWindowVisible();
            Seen().Note(WxClickAt(view, GridPoint(view, 0, 0)));
            Seen().Note(WxClickMenuTitle(&main, "Edit"));
            return TRUE;
        case 8:
            Seen().Note(WxClickMenuItem(&main, "Edit", "Replace..."));
            return TRUE;
        case 9:
            Seen().replaceShown = replace->GetSafeHwnd() && replace->IsWindowVisible();
            if (!Seen().replaceShown)
                return FALSE;
            Seen().LookAtFit(*replace, "Replace");
            Seen().Note(WxClickAndType(replace->GetDlgItem(IDC_REPLACE_OLD), "X01"));
            Seen().Note(WxClickAndType(replace->GetDlgItem(IDC_REPLACE_NEW), "X05"));
            Seen().Stage("ladderfind-replace.png");
            AnswerReplaceQuestion();
            Seen().Note(WxClickAt(replace->GetDlgItem(IDC_REPLACE_ALL), CentreOf(replace->GetDlgItem(IDC_REPLACE_ALL))));
            return TRUE;
        case 10:
            Seen().rowsReplaced = FirstRows(view);
            Seen().Stage("ladderfind-replaced.png");
            return TRUE;
        default:
            return FALSE;
        }
    }
    void FinishSteps() override { m_answerer.DestroyWindow(); }
    // Pictures the question the click opens and answers it with Enter,
    // from inside the question's own loop, once it is there.
    void AnswerReplaceQuestion()
    {
        AnswerModalDialogOnceShown<CLadderConfirmDlg>(
            m_answerer, [](CLadderConfirmDlg& question) { return question.m_strText == kReplaceQuestion; },
            [](CLadderConfirmDlg&) { ++Seen().questions; }, VK_RETURN, "ladderfind-replace-question.png",
            Seen().pictures, [](BOOL answered) { Seen().questionAnswered = answered; });
    }

private:

    CLaterAction m_answerer;
};

} // namespace

using LadderFindSmokeTest = XvfbSmokeTest;

TEST_F(LadderFindSmokeTest, FindAndReplaceWorkWithRealInput)
{
    ExpectCleanDrivenRungStudioRun<CFindDriver>("ladderfind-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.newProgram);
    ASSERT_TRUE(seen.findShown);
    EXPECT_EQ(seen.afterFindNext, std::make_pair(0, 1));
    EXPECT_EQ(seen.results, 2);
    EXPECT_EQ(seen.afterResultClick, std::make_pair(0, 4));
    EXPECT_TRUE(seen.findHidden);
    ASSERT_TRUE(seen.replaceShown);
    EXPECT_TRUE(seen.fitFaults.empty()) << FaultLines(seen.fitFaults);
    EXPECT_EQ(seen.questions, 1) << "the question \"" << kReplaceQuestion << "\" came";
    EXPECT_TRUE(seen.questionAnswered);
    const std::string empty = "   .|   .|   .|    |\n";
    EXPECT_EQ(seen.rowsReplaced, empty + "X05-|   .|   .|    |\n" + "X02-|   .|   .|    |\n" + empty
                                     + "X05-|   .|   .|    |\n" + empty);
    EXPECT_EQ(seen.pictures.size(), 7u);
}

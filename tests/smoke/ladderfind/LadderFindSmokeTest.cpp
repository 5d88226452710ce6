// Find and Replace of RungStudio under a private X server, used as a user
// does: Find opened from the Edit menu, an operand typed, Find Next and
// Find All clicked, a listed result clicked; then Replace All from the Edit
// menu with its question answered by Enter. Pictures of every stage land in
// the test-picture folder for a person to look at.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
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

const UINT_PTR kAnswerTimer = 1;
// Long enough for the question to come up.
const UINT kAnswerMs = 1200;

struct Observed {
    BOOL input = TRUE;
    BOOL newProgram = FALSE;
    BOOL findShown = FALSE;
    std::pair<int, int> afterFindNext{-1, -1};
    int results = 0;
    std::pair<int, int> afterResultClick{-1, -1};
    BOOL findHidden = FALSE;
    BOOL replaceShown = FALSE;
    int questions = 0;
    std::string rowsReplaced;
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

// Pictures the question a click opened and answers it with Enter, from
// inside the question's own loop.
class CQuestionAnswerer : public CWnd {
public:
    void Arm()
    {
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kAnswerTimer, kAnswerMs);
    }
    void OnTimer(UINT_PTR)
    {
        KillTimer(kAnswerTimer);
        ++Seen().questions;
        SaveScreen("ladderfind-replace-question.png", Seen().pictures);
        Note(WxPressKey(VK_RETURN));
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CQuestionAnswerer, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

void PutContact(CQM5LADDERView* view, int row, const char* name)
{
    std::memcpy(view->m_Text + row * 16, name, 3);
    view->m_Text[row * 16 + 3] = '-';
}

class CFindDriver : public CSmokeStepDriver {
public:
    CFindDriver() : CSmokeStepDriver("RungStudio find and replace") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        CLadderFindDlg* find = view ? view->m_pFindDlg.get() : nullptr;
        CLadderReplaceDlg* replace = view ? view->m_pReplaceDlg.get() : nullptr;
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
            PutContact(view, 1, "X01");
            PutContact(view, 2, "X02");
            PutContact(view, 4, "X01");
            view->Invalidate(TRUE);
            Note(WxClickAt(view, GridPoint(view, 0, 0)));
            Note(WxClickMenuTitle(main, "Edit"));
            return TRUE;
        case 3:
            SaveScreen("ladderfind-edit-menu.png", Seen().pictures);
            Note(WxClickMenuItem(main, "Edit", "Find..."));
            return TRUE;
        case 4:
            Seen().findShown = find->GetSafeHwnd() && find->IsWindowVisible();
            if (!Seen().findShown)
                return FALSE;
            Note(WxClickAndType(find->GetDlgItem(IDC_FIND_OPERAND), "X1"));
            Note(WxClickAt(find->GetDlgItem(IDC_FIND_NEXT), CentreOf(find->GetDlgItem(IDC_FIND_NEXT))));
            return TRUE;
        case 5:
            Seen().afterFindNext = CursorOf(view);
            Stage("ladderfind-find-next.png");
            Note(WxClickAt(find->GetDlgItem(IDC_FIND_ALL), CentreOf(find->GetDlgItem(IDC_FIND_ALL))));
            return TRUE;
        case 6: {
            Seen().results = find->m_ResultList.GetItemCount();
            Stage("ladderfind-find-all.png");
            CRect row;
            if (!find->m_ResultList.GetItemRect(1, &row, LVIR_BOUNDS))
                return FALSE;
            Note(WxClickAt(&find->m_ResultList, CPoint(row.left + 20, row.CenterPoint().y)));
            return TRUE;
        }
        case 7:
            Seen().afterResultClick = CursorOf(view);
            Stage("ladderfind-result-clicked.png");
            Note(WxClickAt(find->GetDlgItem(IDCANCEL), CentreOf(find->GetDlgItem(IDCANCEL))));
            return TRUE;
        case 8:
            Seen().findHidden = !find->IsWindowVisible();
            Note(WxClickAt(view, GridPoint(view, 0, 0)));
            Note(WxClickMenuTitle(main, "Edit"));
            return TRUE;
        case 9:
            Note(WxClickMenuItem(main, "Edit", "Replace..."));
            return TRUE;
        case 10:
            Seen().replaceShown = replace->GetSafeHwnd() && replace->IsWindowVisible();
            if (!Seen().replaceShown)
                return FALSE;
            Note(WxClickAndType(replace->GetDlgItem(IDC_REPLACE_OLD), "X01"));
            Note(WxClickAndType(replace->GetDlgItem(IDC_REPLACE_NEW), "X05"));
            Stage("ladderfind-replace.png");
            m_answerer.Arm();
            Note(WxClickAt(replace->GetDlgItem(IDC_REPLACE_ALL), CentreOf(replace->GetDlgItem(IDC_REPLACE_ALL))));
            return TRUE;
        case 11:
            Seen().rowsReplaced = FirstRows(view);
            Stage("ladderfind-replaced.png");
            return TRUE;
        default:
            m_answerer.DestroyWindow();
            DestroyWindow();
            // Nothing to save: the program is the test's own.
            if (view)
                view->GetDocument()->SetModifiedFlag(FALSE);
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    static void Stage(const char* picture)
    {
        WxProcessEventsFor(100);
        SaveScreen(picture, Seen().pictures);
    }

    CQuestionAnswerer m_answerer;
};

} // namespace

using LadderFindSmokeTest = XvfbSmokeTest;

TEST_F(LadderFindSmokeTest, FindAndReplaceWorkWithRealInput)
{
    ExpectCleanDrivenRungStudioRun<CFindDriver>("ladderfind-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << "input cannot be simulated on this display";
    ASSERT_TRUE(seen.newProgram);
    ASSERT_TRUE(seen.findShown);
    EXPECT_EQ(seen.afterFindNext, std::make_pair(0, 1));
    EXPECT_EQ(seen.results, 2);
    EXPECT_EQ(seen.afterResultClick, std::make_pair(0, 4));
    EXPECT_TRUE(seen.findHidden);
    ASSERT_TRUE(seen.replaceShown);
    EXPECT_EQ(seen.questions, 1);
    const std::string empty = "   .|   .|   .|    |\n";
    EXPECT_EQ(seen.rowsReplaced, empty + "X05-|   .|   .|    |\n" + "X02-|   .|   .|    |\n" + empty
                                     + "X05-|   .|   .|    |\n" + empty);
    EXPECT_EQ(seen.pictures.size(), 7u);
}

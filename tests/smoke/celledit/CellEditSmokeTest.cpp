// RungStudio under a private X server: a double click on a coil opens the
// element dialog and one on a contact the contact dialog, each closed by
// Escape. Pictures of every stage land in the
// test-picture folder for a person to look at.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const UINT_PTR kAnswerTimer = 1;
// Long enough for the question to come up.
const UINT kAnswerMs = 1500;

struct Observed {
    BOOL input = TRUE;
    BOOL newProgram = FALSE;
    std::vector<std::string> rows;   // the first rows' cells after each stage
    int lineQuestions = 0;   // the dialogs answered
    BOOL elementDialogSeen = FALSE;
    BOOL elementFlagAfter = TRUE;
    CPoint cursorAfterClick{-1, -1};
    CPoint cursorAfterRight{-1, -1};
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

// Answers the question a click brings up by a key, from inside the
// question's modal loop.
class CKeyAnswer : public CWnd {
public:
    void Arm(UINT key, const char* picture)
    {
        m_key = key;
        m_picture = picture;
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kAnswerTimer, kAnswerMs);
    }
    void OnTimer(UINT_PTR)
    {
        KillTimer(kAnswerTimer);
        ++Seen().lineQuestions;
        if (g_pCurrentView && g_pCurrentView->m_bElementDialogOpen)
            Seen().elementDialogSeen = TRUE;
        SaveScreen(m_picture, Seen().pictures);
        Note(WxPressKey(m_key));
    }

private:
    UINT m_key = 0;
    const char* m_picture = nullptr;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CKeyAnswer, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CCellEditDriver : public CSmokeStepDriver {
public:
    CCellEditDriver() : CSmokeStepDriver("RungStudio cell editors") {}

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
            return TRUE;
        case 3:
            // A double click on the coil of row 0 opens the element dialog;
            // Escape closes it.
            m_answer.Arm(VK_ESCAPE, "celledit-element-dialog.png");
            Note(WxDoubleClickAt(view, GridPoint(view, 6, 0)));
            WxProcessEventsFor(100);
            Seen().elementFlagAfter = view->m_bElementDialogOpen;
            Stage(view, "celledit-after-element.png");
            return TRUE;
        case 4:
            // A double click on a contact opens the contact dialog; Escape
            // closes it.
            m_answer.Arm(VK_ESCAPE, "celledit-contact-dialog.png");
            Note(WxDoubleClickAt(view, GridPoint(view, 2, 0)));
            WxProcessEventsFor(100);
            Stage(view, "celledit-after-contact.png");
            return TRUE;
        case 5:
            // A click on the grid gives it the keyboard: Right moves the
            // cursor one cell on.
            Note(WxClickAt(view, GridPoint(view, 2, 1)));
            WxProcessEventsFor(100);
            view->FindCursor(&Seen().cursorAfterClick.x, &Seen().cursorAfterClick.y);
            Note(WxPressKey(VK_RIGHT));
            WxProcessEventsFor(100);
            view->FindCursor(&Seen().cursorAfterRight.x, &Seen().cursorAfterRight.y);
            return TRUE;
        default:
            m_answer.DestroyWindow();
            DestroyWindow();
            if (view)
                view->GetDocument()->SetModifiedFlag(FALSE);
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    static void Stage(CQM5LADDERView* view, const char* picture)
    {
        WxProcessEventsFor(100);
        Seen().rows.push_back(FirstRows(view));
        SaveScreen(picture, Seen().pictures);
    }

    CKeyAnswer m_answer;
};

} // namespace

using CellEditSmokeTest = XvfbSmokeTest;

TEST_F(CellEditSmokeTest, CellsAreOpenedByADoubleClick)
{
    ExpectCleanDrivenRungStudioRun<CCellEditDriver>("celledit-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << "input cannot be simulated on this display";
    ASSERT_TRUE(seen.newProgram);
    ASSERT_EQ(seen.rows.size(), 2u);
    // Both dialogs cancelled: the program is as new.
    EXPECT_EQ(seen.rows[0], seen.rows[1]);
    EXPECT_TRUE(seen.elementDialogSeen);
    EXPECT_EQ(seen.lineQuestions, 2) << "both dialogs came up";
    EXPECT_FALSE(seen.elementFlagAfter);
    EXPECT_EQ(seen.cursorAfterRight.x, seen.cursorAfterClick.x + 1) << "the keys reach the grid";
    EXPECT_EQ(seen.cursorAfterRight.y, seen.cursorAfterClick.y);
}

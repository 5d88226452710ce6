// RungStudio under a private X server: a double click on a coil opens the
// element dialog and one on a contact the contact dialog, each closed by
// Escape. Pictures of every stage land in the
// test-picture folder for a person to look at.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "dialogs/element/CContactOperandDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Observed : SmokeWalkNotes {
    BOOL newProgram = FALSE;
    std::vector<std::string> rows;   // the first rows' cells after each stage
    int dialogsClosed = 0;
    BOOL elementDialogSeen = FALSE;
    BOOL elementFlagAfter = TRUE;
    CPoint cursorAfterClick{-1, -1};
    CPoint cursorAfterRight{-1, -1};
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CCellEditDriver : public CNewLadderProgramDriver {
public:
    CCellEditDriver() : CNewLadderProgramDriver("RungStudio cell editors") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            Seen().newProgram = TRUE;
            return TRUE;
        case 2:
            // A double click on the coil of row 0 opens the element dialog;
            // Escape closes it.
            CloseOnceShown<CCoilParamDlg>("celledit-element-dialog.png");
            Seen().Note(WxDoubleClickAt(view, GridPoint(view, 6, 0)));
            WxSettle();
            Seen().elementFlagAfter = view->m_bElementDialogOpen;
            Stage(view, "celledit-after-element.png");
            return TRUE;
        case 3:
            // A double click on a contact opens the contact dialog; Escape
            // closes it.
            CloseOnceShown<CContactOperandDlg>("celledit-contact-dialog.png");
            Seen().Note(WxDoubleClickAt(view, GridPoint(view, 2, 0)));
            WxSettle();
            Stage(view, "celledit-after-contact.png");
            return TRUE;
        case 4:
            // A click on the grid gives it the keyboard: Right moves the
            // cursor one cell on.
            Seen().Note(WxClickAt(view, GridPoint(view, 2, 1)));
            WxSettle();
            view->FindCursor(&Seen().cursorAfterClick.x, &Seen().cursorAfterClick.y);
            Seen().Note(WxPressKey(VK_RIGHT));
            WxSettle();
            view->FindCursor(&Seen().cursorAfterRight.x, &Seen().cursorAfterRight.y);
            return TRUE;
        default:
            return FALSE;
        }
    }
    void FinishSteps() override { m_answer.DestroyWindow(); }
    // Closes the dialog of class Dialog that the double click opens by
    // Escape, from inside its modal loop, once it is there.
    template <class Dialog>
    void CloseOnceShown(const char* picture)
    {
        AnswerModalDialogOnceShown<Dialog>(
            m_answer, [](Dialog&) { return true; },
            [](Dialog&) {
                if (g_pCurrentView && g_pCurrentView->m_bElementDialogOpen)
                    Seen().elementDialogSeen = TRUE;
            },
            VK_ESCAPE, picture, Seen().pictures, [](BOOL closed) { Seen().dialogsClosed += closed ? 1 : 0; });
    }

private:
    static void Stage(CQM5LADDERView* view, const char* picture)
    {
        WxSettle();
        Seen().rows.push_back(FirstRows(view));
        SaveScreen(picture, Seen().pictures);
    }

    CLaterAction m_answer;
};

} // namespace

using CellEditSmokeTest = XvfbSmokeTest;

TEST_F(CellEditSmokeTest, CellsAreOpenedByADoubleClick)
{
    ExpectCleanDrivenRungStudioRun<CCellEditDriver>("celledit-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.newProgram);
    ASSERT_EQ(seen.rows.size(), 2u);
    // Both dialogs cancelled: the program is as new.
    EXPECT_EQ(seen.rows[0], seen.rows[1]);
    EXPECT_TRUE(seen.elementDialogSeen);
    EXPECT_EQ(seen.dialogsClosed, 2) << "both dialogs came up and closed by Escape";
    EXPECT_FALSE(seen.elementFlagAfter);
    EXPECT_EQ(seen.cursorAfterRight.x, seen.cursorAfterClick.x + 1) << "the keys reach the grid";
    EXPECT_EQ(seen.cursorAfterRight.y, seen.cursorAfterClick.y);
}

// RungStudio under a private X server, edited with the mouse as a user
// does it: tools armed on the bottom toolbar, wires and vertical links
// drawn in a new program, one link clicked away again, an empty line
// deleted with the question answered by a key, a row inserted, the arrow
// back by the right button, a block of lines dragged and deleted, Undo
// from the Edit menu and Redo by Ctrl+Y. Pictures of every stage land in
// the test-picture folder for a person to look at.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CMessageBoxAnswer.h"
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

const char kDeleteQuestion[] = "Delete the whole line 4?";

struct Observed : SmokeWalkNotes {
    BOOL newProgram = FALSE;
    std::vector<std::string> rows;   // the first rows' cells after each stage
    std::string lineQuestion;   // the question answered
    BOOL selectModeAfterRightClick = FALSE;
    int blockStart = -1;
    int blockEnd = -1;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CRungEditDriver : public CNewLadderProgramDriver {
public:
    CRungEditDriver() : CNewLadderProgramDriver("RungStudio editing") { m_deleteQuestion.Saying(kDeleteQuestion); }

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            Seen().newProgram = TRUE;
            // Wires through the three contact cells of rows 0 to 2 and 4.
            Seen().Note(ClickToolBarButton(main.m_wndToolBar2, ID_TOOL_WIRE));
            for (int line : {0, 1, 2, 4})
                for (int column : {0, 2, 4})
                    ClickGrid(view, column, line);
            Stage(view, "rungedit-wires.png");
            return TRUE;
        case 2:
            // Links down from row 0 at the first and the middle gap, and
            // from row 1 at the last.
            Seen().Note(ClickToolBarButton(main.m_wndToolBar2, ID_TOOL_VERTICAL_LINK));
            ClickGrid(view, 1, 1);
            ClickGrid(view, 5, 2);
            ClickGrid(view, 3, 1);
            Stage(view, "rungedit-links.png");
            return TRUE;
        case 3:
            // The middle one clicked away again (a step later: two clicks
            // at once would be a double click).
            ClickGrid(view, 3, 1);
            Stage(view, "rungedit-link-removed.png");
            return TRUE;
        case 4:
            // The empty line 3 goes after the question, answered Yes by Enter.
            Seen().Note(ClickToolBarButton(main.m_wndToolBar2, ID_TOOL_DELETE));
            AnswerOnLaterTicks(m_answer, m_deleteQuestion,
                               [](const CString& text) { Seen().lineQuestion = text.c_str(); });
            ClickGrid(view, 2, 3);
            Stage(view, "rungedit-line-deleted.png");
            return TRUE;
        case 5:
            Seen().Note(ClickToolBarButton(main.m_wndToolBar2, ID_TOOL_INSERT_ROW));
            ClickGrid(view, 0, 1);
            Stage(view, "rungedit-row-inserted.png");
            return TRUE;
        case 6:
            Seen().Note(WxRightClickAt(view, GridPoint(view, 2, 5)));
            Seen().selectModeAfterRightClick = view->m_bSelectMode && view->m_nTool == 0;
            // Lines 2 and 3 marked by a drag.
            Seen().Note(WxDragTo(view, GridPoint(view, 0, 2), GridPoint(view, 2, 3)));
            Seen().blockStart = view->m_nBlockStart;
            Seen().blockEnd = view->m_nBlockEnd;
            SaveScreen("rungedit-block-marked.png", Seen().pictures);
            return TRUE;
        case 7:
            Seen().Note(ClickToolBarButton(main.m_wndToolBar2, ID_TOOL_DELETE));
            Stage(view, "rungedit-block-deleted.png");
            Seen().Note(WxClickMenuTitle(&main, "Edit"));
            return TRUE;
        case 8:
            SaveScreen("rungedit-edit-menu.png", Seen().pictures);
            Seen().Note(WxClickMenuItem(&main, "Edit", "Undo"));
            Stage(view, "rungedit-undone.png");
            return TRUE;
        case 9:
            Seen().Note(WxPressKey('Y', WX_KEY_CONTROL));
            Stage(view, "rungedit-redone.png");
            return TRUE;
        default:
            return FALSE;
        }
    }
    void FinishSteps() override { m_answer.DestroyWindow(); }

private:
    static void ClickGrid(CQM5LADDERView* view, int column, int line)
    {
        Seen().Note(WxClickAt(view, GridPoint(view, column, line)));
    }
    static void Stage(CQM5LADDERView* view, const char* picture)
    {
        WxSettle();
        Seen().rows.push_back(FirstRows(view));
        SaveScreen(picture, Seen().pictures);
    }

    CLaterAction m_answer;
    CMessageBoxAnswer m_deleteQuestion{VK_RETURN, "rungedit-delete-question.png", Seen().pictures};
};

} // namespace

using RungEditingSmokeTest = XvfbSmokeTest;

TEST_F(RungEditingSmokeTest, RungsAreDrawnAndEditedWithTheMouse)
{
    ExpectCleanDrivenRungStudioRun<CRungEditDriver>("rungedit-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.newProgram);
    const std::string wire = "----|----|----|";
    const std::string empty = "   .|   .|   .|    |";
    const std::vector<std::string> expected = {
        // Wires.
        wire + "    |\n" + wire + "    |\n" + wire + "    |\n" + empty + "\n" + wire + "    |\n" + empty + "\n",
        // Links from row 0 down to row 1 at the first and the middle gap,
        // one from row 1 to row 2 at the last.
        "---v|---v|----|    |\n---^|---^|---v|    |\n----|----|---^|    |\n" + empty + "\n" + wire
            + "    |\n" + empty + "\n",
        // The middle one gone again.
        "---v|----|----|    |\n---^|----|---v|    |\n----|----|---^|    |\n" + empty + "\n" + wire
            + "    |\n" + empty + "\n",
        // Line 3 deleted: row 4 moved up.
        "---v|----|----|    |\n---^|----|---v|    |\n----|----|---^|    |\n" + wire + "    |\n" + empty
            + "\n" + empty + "\n",
        // A row inserted at line 1 (blank connectors).
        "---v|----|----|    |\n    |    |    |    |\n---^|----|---v|    |\n----|----|---^|    |\n" + wire
            + "    |\n" + empty + "\n",
    };
    ASSERT_GE(seen.rows.size(), 8u);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(seen.rows[i], expected[i]) << "stage " << i;
    EXPECT_EQ(seen.lineQuestion, kDeleteQuestion);
    EXPECT_TRUE(seen.selectModeAfterRightClick);
    EXPECT_EQ(seen.blockStart, 2);
    EXPECT_EQ(seen.blockEnd, 3);
    // Lines 2 and 3 deleted; Undo brings them back, Redo takes them again.
    EXPECT_NE(seen.rows[5], seen.rows[4]);
    EXPECT_EQ(seen.rows[6], seen.rows[4]);
    EXPECT_EQ(seen.rows[7], seen.rows[5]);
    EXPECT_EQ(seen.pictures.size(), 11u);
}

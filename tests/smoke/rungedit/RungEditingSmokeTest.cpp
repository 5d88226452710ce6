// RungStudio under a private X server, edited with the mouse as a user
// does it: tools armed on the bottom toolbar, wires and vertical links
// drawn in a new program, one link clicked away again, an empty line
// deleted with the question answered by a key, a row inserted, the arrow
// back by the right button, a block of lines dragged and deleted, Undo
// from the Edit menu and Redo by Ctrl+Y. Pictures of every stage land in
// the test-picture folder for a person to look at.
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

const UINT_PTR kAnswerTimer = 1;
// Long enough for the question to come up.
const UINT kAnswerMs = 1500;

struct Observed {
    BOOL input = TRUE;
    BOOL newProgram = FALSE;
    std::vector<std::string> rows;   // the first rows' cells after each stage
    int lineQuestions = 0;
    BOOL selectModeAfterRightClick = FALSE;
    int blockStart = -1;
    int blockEnd = -1;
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

class CRungEditDriver : public CSmokeStepDriver {
public:
    CRungEditDriver() : CSmokeStepDriver("RungStudio editing") {}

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
            // Wires through the three contact cells of rows 0 to 2 and 4.
            Note(ClickToolBarButton(main->m_wndToolBar2, ID_TOOL_WIRE));
            for (int line : {0, 1, 2, 4})
                for (int column : {0, 2, 4})
                    ClickGrid(view, column, line);
            Stage(view, "rungedit-wires.png");
            return TRUE;
        case 3:
            // Links down from row 0 at the first and the middle gap, and
            // from row 1 at the last.
            Note(ClickToolBarButton(main->m_wndToolBar2, ID_TOOL_VERTICAL_LINK));
            ClickGrid(view, 1, 1);
            ClickGrid(view, 5, 2);
            ClickGrid(view, 3, 1);
            Stage(view, "rungedit-links.png");
            return TRUE;
        case 4:
            // The middle one clicked away again (a step later: two clicks
            // at once would be a double click).
            ClickGrid(view, 3, 1);
            Stage(view, "rungedit-link-removed.png");
            return TRUE;
        case 5:
            // The empty line 3 goes after the question, answered Yes by Enter.
            Note(ClickToolBarButton(main->m_wndToolBar2, ID_TOOL_DELETE));
            m_answer.Arm(VK_RETURN, "rungedit-delete-question.png");
            ClickGrid(view, 2, 3);
            Stage(view, "rungedit-line-deleted.png");
            return TRUE;
        case 6:
            Note(ClickToolBarButton(main->m_wndToolBar2, ID_TOOL_INSERT_ROW));
            ClickGrid(view, 0, 1);
            Stage(view, "rungedit-row-inserted.png");
            return TRUE;
        case 7:
            Note(WxRightClickAt(view, GridPoint(view, 2, 5)));
            Seen().selectModeAfterRightClick = view->m_bSelectMode && view->m_nTool == 0;
            // Lines 2 and 3 marked by a drag.
            Note(WxDragTo(view, GridPoint(view, 0, 2), GridPoint(view, 2, 3)));
            Seen().blockStart = view->m_nBlockStart;
            Seen().blockEnd = view->m_nBlockEnd;
            SaveScreen("rungedit-block-marked.png", Seen().pictures);
            return TRUE;
        case 8:
            Note(ClickToolBarButton(main->m_wndToolBar2, ID_TOOL_DELETE));
            Stage(view, "rungedit-block-deleted.png");
            Note(WxClickMenuTitle(main, "Edit"));
            return TRUE;
        case 9:
            SaveScreen("rungedit-edit-menu.png", Seen().pictures);
            Note(WxClickMenuItem(main, "Edit", "Undo"));
            Stage(view, "rungedit-undone.png");
            return TRUE;
        case 10:
            Note(WxPressKey('Y', WX_KEY_CONTROL));
            Stage(view, "rungedit-redone.png");
            return TRUE;
        default:
            m_answer.DestroyWindow();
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
    static void Stage(CQM5LADDERView* view, const char* picture)
    {
        WxProcessEventsFor(100);
        Seen().rows.push_back(FirstRows(view));
        SaveScreen(picture, Seen().pictures);
    }

    CKeyAnswer m_answer;
};

} // namespace

using RungEditingSmokeTest = XvfbSmokeTest;

TEST_F(RungEditingSmokeTest, RungsAreDrawnAndEditedWithTheMouse)
{
    ExpectCleanDrivenRungStudioRun<CRungEditDriver>("rungedit-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << "input cannot be simulated on this display";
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
    EXPECT_EQ(seen.lineQuestions, 1);
    EXPECT_TRUE(seen.selectModeAfterRightClick);
    EXPECT_EQ(seen.blockStart, 2);
    EXPECT_EQ(seen.blockEnd, 3);
    // Lines 2 and 3 deleted; Undo brings them back, Redo takes them again.
    EXPECT_NE(seen.rows[5], seen.rows[4]);
    EXPECT_EQ(seen.rows[6], seen.rows[4]);
    EXPECT_EQ(seen.rows[7], seen.rows[5]);
    EXPECT_EQ(seen.pictures.size(), 11u);
}

// RungStudio's relay panel idle under a private X server, its Select and
// Escape keys clicked with the mouse: Escape on the status screen opens the
// main menu; OK on its element line shows the first timer's labelled page;
// Select on the kind letter chooses the next kind, Escape puts the page
// back; OK on the program line opens the LCD program editor, Select on its
// empty first contact shows I01, Escape drops it. Pictures of each stage
// land in the test-picture folder for a person to look at.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderPanelKeys.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"
#include "view/LadderViewTimers.h"

#include "backend/wx/WxAutomation.h"
#include "hmi/LcdGlyphConversions.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Shown {
    int mode = 0;
    int page = -1;
    int edit = -9;
    std::string lines;
};

struct Observed : SmokeWalkNotes {
    Shown menu;
    Shown timer;
    Shown otherKind;
    Shown timerAgain;
    Shown contact;
    Shown dropped;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// The four lines the LCD shows, from the first shown cell.
std::string LcdLines(const CQM5LADDERView* view, int first)
{
    std::string text;
    for (int cell = first; cell < first + 64; ++cell)
        text += GlyphToChar(view->m_anLcdGlyph[cell]);
    return text;
}

class CKeysDriver : public CNewLadderProgramDriver {
public:
    CKeysDriver() : CNewLadderProgramDriver("RungStudio panel keys") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            view->PostMessage(WM_COMMAND, ID_LADDER_PANEL_MODE);
            return TRUE;
        case 2:
            Click(view, kEscapeKey);   // from the status screen
            return TRUE;
        case 3:
            Seen().menu = Look(view, 0, "ladderpanelkeys-menu.png");
            ClickOkOnLine(view, 2);
            return TRUE;
        case 4:
            Seen().timer = Look(view, 0, "ladderpanelkeys-t01.png");
            PutCursor(view, 13);
            Click(view, kSelectKey);   // the kind choice begins
            return TRUE;
        case 5:
            Click(view, kSelectKey);   // the next kind
            return TRUE;
        case 6:
            Seen().otherKind = Look(view, 0, "ladderpanelkeys-c01.png");
            Click(view, kEscapeKey);
            return TRUE;
        case 7:
            Seen().timerAgain = Look(view, 0, "ladderpanelkeys-t01-again.png");
            ClickOkOnLine(view, 0);
            // The editor's opening notice lasts a second: its timer ends it.
            WaitForProgram([view] { return !view->HasTimer(kLadderPanelEditorNoticeTimer); });
            return TRUE;
        case 8:
            PutCursor(view, 0);
            Click(view, kSelectKey);
            return TRUE;
        case 9:
            Seen().contact = Look(view, 0, "ladderpanelkeys-i01.png");
            Click(view, kEscapeKey);
            return TRUE;
        case 10:
            Seen().dropped = Look(view, 0, "ladderpanelkeys-dropped.png");
            return FALSE;
        default:
            return FALSE;
        }
    }

private:
    void Click(CQM5LADDERView* view, int key)
    {
        Seen().Note(ClickLadderPanelKey(*view, key));
    }
    // The cursor put on the cell as the arrow keys would leave it.
    static void PutCursor(CQM5LADDERView* view, int cell)
    {
        view->m_anLcdGlyph[view->m_nLcdCursor] = view->m_nCursorGlyph;
        view->m_nLcdCursor = cell;
        view->m_nCursorGlyph = view->m_anLcdGlyph[cell];
    }
    void ClickOkOnLine(CQM5LADDERView* view, int line)
    {
        ShowMainMenuAtLine(*view, line);
        Click(view, kOkKey);
    }
    static Shown Look(CQM5LADDERView* view, int first, const char* picture)
    {
        view->Invalidate();
        SaveScreen(picture, Seen().pictures);
        // The blinking cursor shows its own glyph in the text.
        const int saved = view->m_anLcdGlyph[view->m_nLcdCursor];
        view->m_anLcdGlyph[view->m_nLcdCursor] = view->m_nCursorGlyph;
        Shown shown{view->m_nPanelMode, view->m_nPanelPage, view->m_nPanelEdit, LcdLines(view, first)};
        view->m_anLcdGlyph[view->m_nLcdCursor] = saved;
        return shown;
    }
};

} // namespace

using LadderPanelKeysSmokeTest = XvfbSmokeTest;

TEST_F(LadderPanelKeysSmokeTest, SelectAndEscapeClickedOnTheRelayEditAndGoBack)
{
    ExpectCleanDrivenRungStudioRun<CKeysDriver>("ladderpanelkeys-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_EQ(seen.menu.mode, 2);
    EXPECT_EQ(seen.menu.page, 0);
    EXPECT_EQ(seen.timer.page, 3);
    EXPECT_EQ(seen.timer.lines.substr(13, 3), "T01") << seen.timer.lines;
    EXPECT_EQ(seen.otherKind.edit, 5);
    EXPECT_EQ(seen.otherKind.lines.substr(13, 3), "C01") << seen.otherKind.lines;
    EXPECT_EQ(seen.timerAgain.edit, 3);
    EXPECT_EQ(seen.timerAgain.lines, seen.timer.lines);
    EXPECT_EQ(seen.contact.page, 1);
    EXPECT_EQ(seen.contact.edit, 1);
    EXPECT_EQ(seen.contact.lines.substr(0, 3), "I01") << seen.contact.lines;
    EXPECT_EQ(seen.dropped.edit, 0);
    EXPECT_EQ(seen.dropped.lines.substr(0, 3), "   ") << seen.dropped.lines;
    EXPECT_EQ(seen.pictures.size(), 6u);
}

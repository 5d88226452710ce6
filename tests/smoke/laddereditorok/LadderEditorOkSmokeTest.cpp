// RungStudio's relay panel under a private X server: real clicks on the
// relay's OK key open the LCD program editor from the main menu, write an
// edited contact into the rungs, and open a timer coil's page; once the
// panel is left the grid shows the contact. The contact is edited as the
// Select key leaves it. Pictures of each stage land in the test-picture
// folder for a person to look at.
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
#include "view/panel/CLadderRelayPanel.h"

#include "backend/wx/WxAutomation.h"
#include "hmi/LcdGlyphConversions.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The timer coil of row 1, and its kind cell on the editor.
const int kCoilKindCell = 16 + 13;

struct Page {
    int page = -1;
    int edit = -1;
    std::string lines;
};

struct Observed : SmokeWalkNotes {
    Page editor;
    Page written;
    Page element;
    std::string contact;
    std::string gridContact;
    BOOL gridShown = FALSE;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

std::string LcdLines(const CQM5LADDERView* view, int first)
{
    std::string text;
    for (int cell = first; cell < first + 64; ++cell)
        text += GlyphToChar(view->m_anLcdGlyph[cell]);
    return text;
}

class CEditorOkDriver : public CNewLadderProgramDriver {
public:
    CEditorOkDriver() : CNewLadderProgramDriver("RungStudio editor OK") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            std::memcpy(view->m_Text + 16 + 8, "I02-\x07T05", 8);
            view->RebuildAddressUsage();
            view->RebuildUsageTables();
            view->PostMessage(WM_COMMAND, ID_LADDER_PANEL_MODE);
            return TRUE;
        case 2:
            OpenMenuOnProgramLine(view);
            Click(view);
            return TRUE;
        case 3:
            // The row notice the editor opens with ends now, not between
            // the edit and the click.
            if (view->HasTimer(kLadderPanelEditorNoticeTimer))
                view->PanelOnTimer(kLadderPanelEditorNoticeTimer);
            Seen().editor = Shown(view, 0, "laddereditorok-editor.png");
            // The first contact of row 0 as Select and the keys leave it:
            // I01 typed, the cursor on its letter.
            view->m_anLcdGlyph[0] = CharToGlyph('I');
            view->m_anLcdGlyph[1] = CharToGlyph('0');
            view->m_anLcdGlyph[2] = CharToGlyph('1');
            view->m_nLcdCursor = 0;
            view->m_nCursorGlyph = view->m_anLcdGlyph[0];
            view->m_nPanelEdit = 1;
            Click(view);
            return TRUE;
        case 4:
            Seen().written = Shown(view, 0, "laddereditorok-written.png");
            Seen().contact.assign(view->m_Text, 4);
            view->m_nLcdCursor = kCoilKindCell;
            view->m_nCursorGlyph = view->m_anLcdGlyph[kCoilKindCell];
            view->m_nPanelEdit = 0;
            Click(view);
            return TRUE;
        case 5:
            Seen().element = Shown(view, 16 * view->m_nLcdTopLine, "laddereditorok-timer-page.png");
            view->PostMessage(WM_COMMAND, ID_LADDER_SHOW_GRID);
            return TRUE;
        case 6:
            Seen().gridShown = !view->m_bPanelMode;
            Seen().gridContact.assign(view->m_Text, 4);
            view->Invalidate();
            SaveScreen("laddereditorok-grid.png", Seen().pictures);
            return FALSE;
        default:
            return FALSE;
        }
    }

private:
    // The main menu with its cursor on the program line, as Escape leaves
    // it.
    static void OpenMenuOnProgramLine(CQM5LADDERView* view)
    {
        CLadderRelayPanel panel(*view);
        view->m_nPanelMode = 2;
        view->m_nPanelPage = 0;
        view->m_nPanelEdit = 0;
        view->m_bNoticeShown = 0;
        panel.RefreshLcdPage();
        view->m_nLcdTopLine = 0;
        view->m_nLcdCursor = 0;
        view->m_nCursorGlyph = 309;
        view->m_anLcdGlyph[0] = 309;
    }
    void Click(CQM5LADDERView* view)
    {
        view->Invalidate();
        WxSettle();
        Seen().Note(ClickLadderPanelKey(*view, kOkKey));
    }
    static Page Shown(CQM5LADDERView* view, int first, const char* picture)
    {
        view->Invalidate();
        SaveScreen(picture, Seen().pictures);
        return {view->m_nPanelPage, view->m_nPanelEdit, LcdLines(view, first)};
    }
};

} // namespace

using LadderEditorOkSmokeTest = XvfbSmokeTest;

TEST_F(LadderEditorOkSmokeTest, OkClickedWritesAContactIntoTheRungsAndOpensATimersPage)
{
    ExpectCleanDrivenRungStudioRun<CEditorOkDriver>("laddereditorok-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_EQ(seen.editor.page, 1);
    EXPECT_EQ(seen.written.edit, 0);
    EXPECT_EQ(seen.contact, "I01-");
    EXPECT_EQ(seen.written.lines.substr(0, 4), "I01-") << seen.written.lines;
    EXPECT_EQ(seen.element.edit, 3);
    EXPECT_EQ(seen.element.lines.substr(2 * 16 + 13, 3), "T05") << seen.element.lines;
    EXPECT_TRUE(seen.gridShown);
    EXPECT_EQ(seen.gridContact, "I01-");
    EXPECT_EQ(seen.pictures.size(), 4u);
}

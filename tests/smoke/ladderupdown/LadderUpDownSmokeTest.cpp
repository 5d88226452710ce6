// RungStudio's relay panel under a private X server, its Up and Down keys
// clicked with the mouse on the relay's picture: the main menu's cursor
// goes down two lines and up one, the run display steps to the next status
// page while the program is simulated, and in the LCD program editor Up
// turns contact G01 into I01. Pictures of each stage land in the
// test-picture folder for a person to look at.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderPanelKeys.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"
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

struct Observed : SmokeWalkNotes {
    std::vector<int> menuLines;
    int statusPage = -1;
    std::string contact;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CUpDownDriver : public CNewLadderProgramDriver {
public:
    CUpDownDriver() : CNewLadderProgramDriver("RungStudio Up and Down keys") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            view->PostMessage(WM_COMMAND, ID_LADDER_PANEL_MODE);
            return TRUE;
        case 2:
            ShowMainMenu(view);
            Click(view, kDownKey);
            return TRUE;
        case 3:
            Seen().menuLines.push_back(view->m_nLcdCursor / 16);
            Click(view, kDownKey);
            return TRUE;
        case 4:
            Seen().menuLines.push_back(view->m_nLcdCursor / 16);
            Seen().Stage("ladderupdown-menu-down.png");
            Click(view, kUpKey);
            return TRUE;
        case 5:
            Seen().menuLines.push_back(view->m_nLcdCursor / 16);
            Seen().Stage("ladderupdown-menu-up.png");
            view->m_nPanelMode = 1;
            view->OnSimulator();
            return TRUE;
        case 6:
            view->m_bKeysAsInputs = 0;
            Click(view, kUpKey);
            return TRUE;
        case 7:
            Seen().statusPage = view->m_nStatusPage;
            Seen().Stage("ladderupdown-status-page.png");
            view->OnSimulator();
            return TRUE;
        case 8:
            OpenEditorOnContact(view);
            Click(view, kUpKey);
            return TRUE;
        case 9:
            Seen().contact = LadderLcdText(*view, 0, 3);
            Seen().Stage("ladderupdown-editor-contact.png");
            return FALSE;
        default:
            return FALSE;
        }
    }

private:
    // The main menu on its first line, as OK leaves it after the password.
    static void ShowMainMenu(CQM5LADDERView* view)
    {
        CLadderRelayPanel panel(*view);
        view->m_nPanelMode = 2;
        view->m_nPanelPage = 0;
        view->m_nPanelEdit = 0;
        view->m_nLcdTopLine = 0;
        panel.RefreshLcdPage();
        view->m_nLcdCursor = 0;
        view->m_nCursorGlyph = 309;
        view->m_anLcdGlyph[0] = 309;
        Seen().Stage("ladderupdown-menu.png");
    }
    // Row 1 holds contact G01; the editor edits its letter.
    static void OpenEditorOnContact(CQM5LADDERView* view)
    {
        std::memcpy(view->m_Text, "G01-", 4);
        CLadderRelayPanel panel(*view);
        view->m_nPanelMode = 2;
        view->m_nPanelPage = 1;
        view->m_nLcdTopLine = 0;
        panel.ShowProgramEditorPage();
        view->m_nPanelEdit = 1;
        view->m_nLcdCursor = 0;
        view->m_nCursorGlyph = view->m_anLcdGlyph[0];
        Seen().Stage("ladderupdown-editor-g01.png");
    }
    static void Click(CQM5LADDERView* view, int key)
    {
        Seen().Note(ClickLadderPanelKey(*view, key));
    }
};

} // namespace

using LadderUpDownSmokeTest = XvfbSmokeTest;

TEST_F(LadderUpDownSmokeTest, UpAndDownWalkTheMenuTheStatusPagesAndAContactLetter)
{
    ExpectCleanDrivenRungStudioRun<CUpDownDriver>("ladderupdown-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_EQ(seen.menuLines, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(seen.statusPage, 1);
    EXPECT_EQ(seen.contact, "I01");
    EXPECT_EQ(seen.pictures.size(), 6u);
}

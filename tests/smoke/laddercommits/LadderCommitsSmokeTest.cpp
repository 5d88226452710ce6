// RungStudio's relay panel commits its setting pages to the test relay on a
// pseudo-terminal under a private X server. The run/stop page is put on its
// first choice, as Up and Down leave it, and the relay's OK key is clicked
// with the mouse: the relay runs. Then the system page, opened by a click
// on OK from its menu line, is put in digit editing with the relay's mode
// changed, as Select and Up leave it, and OK is clicked: the relay's
// settings are read and the mode written. Pictures of each stage land in
// the test-picture folder for a person to look at.
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderPanelKeys.h"
#include "smoke/support/LadderRelayLink.h"
#include "smoke/support/LadderRelayWalkDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeTestRelay.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"
#include "view/panel/CLadderRelayPanel.h"

#include "backend/wx/WxAutomation.h"
#include "hmi/LcdGlyphConversions.h"
#include "relay/CTestRelayMemory.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kMenus = 2;
const int kMenuCursor = 309;

struct Observed : SmokeWalkNotes {
    BOOL linked = FALSE;
    bool running = false;
    int pageAfterRun = -1;
    int cursorAfterRun = -1;
    int systemPage = -1;
    int editAfterOk = -1;
    std::vector<std::string> systemFrames;
    std::string modeWritten;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// The letters of each request from `first` (three for SRM and SR 'U').
std::vector<std::string> CommandsFrom(size_t first)
{
    std::vector<std::string> commands;
    const std::vector<std::string> requests = SmokeTestRelay().Requests();
    for (size_t k = first; k < requests.size(); ++k) {
        const std::string letters = requests[k].substr(5, 2);
        const bool third = letters == "SR" && (requests[k][7] == 'M' || requests[k][7] == 'U');
        commands.push_back(requests[k].substr(5, third ? 3 : 2));
    }
    return commands;
}

class CCommitsDriver : public CLadderRelayWalkDriver {
public:
    CCommitsDriver() : CLadderRelayWalkDriver("RungStudio relay page commits") {}

protected:
    BOOL RunPhase(int phase, CMainFrame& mainFrame, CQM5LADDERView* view) override
    {
        CMainFrame* main = &mainFrame;
        switch (phase) {
        case 0:
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            return TRUE;
        case 1:
            // The Select Model dialog's first model, once the dialog is open.
            return PressInModalDialog(VK_RETURN) ? TRUE : Wait();
        case 2:
            if (!view)
                return FALSE;
            view->PostMessage(WM_COMMAND, ID_LADDER_PANEL_MODE);
            return TRUE;
        case 3:
            Seen().linked = LinkLadderViewToPort(*view, SmokeTestRelayPort(), 3.1f, "3.1");
            return Seen().linked;
        case 4:
            // The run/stop page on its first choice; no offer to read the
            // relay's program first.
            view->m_bSkipReadOffer = TRUE;
            ClickOkOnPage(view, 4, 32);
            return TRUE;
        case 5:
            SaveShown(view, "laddercommits-run.png");
            Seen().running = SmokeTestRelay().Memory().m_bRunning;
            Seen().pageAfterRun = view->m_nPanelPage;
            Seen().cursorAfterRun = view->m_nLcdCursor;
            if (view->m_bMonitoring)
                view->SendMessage(WM_COMMAND, ID_LADDER_MONITOR, 0);
            return TRUE;
        case 6:
            ClickOkOnPage(view, 0, 16 * 8);   // the system line: its page after the reads
            return TRUE;
        case 7:
            Seen().systemPage = view->m_nPanelPage;
            SaveShown(view, "laddercommits-system.png");
            // The mode field being edited, stepped to 2.
            view->m_nSystemSubPage = 1;
            view->m_anEditDigit[13] = 0, view->m_anEditDigit[14] = 1;
            view->m_anEditDigit[30] = 2, view->m_anEditDigit[46] = 0, view->m_anEditDigit[62] = 0;
            view->m_nPanelEdit = 10;
            ClickOkOnPage(view, 9, 30);
            return TRUE;
        case 8: {
            Seen().editAfterOk = view->m_nPanelEdit;
            Seen().systemFrames = CommandsFrom(m_nRequestsBefore);
            const CTestRelayMemory memory = SmokeTestRelay().Memory();
            const auto sw = memory.m_Settings.find("SW");
            Seen().modeWritten = sw != memory.m_Settings.end() ? sw->second : "";
            SaveShown(view, "laddercommits-system-written.png");
            return FALSE;
        }
        default:
            return FALSE;
        }
    }

private:
    // The page shown with the cursor on the cell (the main menu drawn for
    // page 0), then a real click on the relay's OK key.
    void ClickOkOnPage(CQM5LADDERView* view, int page, int cursor)
    {
        CLadderRelayPanel panel(*view);
        view->m_nPanelMode = kMenus;
        view->m_nPanelPage = page;
        view->m_bNoticeShown = 0;
        view->m_bRunMenu = 0;
        if (page == 0) {
            view->m_nPanelEdit = 0;
            panel.RefreshLcdPage();
            view->m_nLcdTopLine = cursor / 16 < 4 ? 0 : cursor / 16 - 3;
        } else if (page == 4) {
            panel.ShowRunStopPage();
        }
        view->m_nLcdCursor = cursor;
        view->m_nCursorGlyph = page == 9 ? view->m_anLcdGlyph[cursor] : kMenuCursor;
        view->m_anLcdGlyph[cursor] = view->m_nCursorGlyph;
        view->Invalidate();
        WxSettle();
        m_nRequestsBefore = SmokeTestRelay().Requests().size();
        Seen().Note(ClickLadderPanelKey(*view, kOkKey));
    }
    static void SaveShown(CQM5LADDERView* view, const char* picture)
    {
        view->Invalidate();
        SaveScreen(picture, Seen().pictures);
    }

    size_t m_nRequestsBefore = 0;
};

} // namespace

using LadderCommitsSmokeTest = XvfbSmokeTest;

TEST_F(LadderCommitsSmokeTest, OkClickedOnTheRunStopAndSystemPagesReachesTheRelay)
{
    CTestRelayMemory memory = LadderRelayMemory("31", "310");
    memory.m_Settings["SW"] = "SW105678";
    ASSERT_TRUE(StartSmokeTestRelay(memory));
    ExpectCleanDrivenRungStudioRun<CCommitsDriver>("laddercommits-smoke");
    SmokeTestRelay().Stop();
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.linked);
    EXPECT_TRUE(seen.running) << "the relay was told to run";
    EXPECT_EQ(seen.pageAfterRun, 0);
    EXPECT_EQ(seen.cursorAfterRun, 32);
    EXPECT_EQ(seen.systemPage, 9);
    EXPECT_EQ(seen.systemFrames, (std::vector<std::string>{"IR", "SR", "XR", "SRM", "SW"}));
    EXPECT_EQ(seen.modeWritten, "SW105278");
    EXPECT_EQ(seen.editAfterOk, 0);
    EXPECT_EQ(seen.pictures.size(), 3u);
}

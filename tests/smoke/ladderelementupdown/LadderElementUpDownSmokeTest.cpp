// RungStudio's relay panel under a private X server, the element edit
// page's Up key clicked with the mouse on the relay's picture: Down twice
// and OK open the first timer's labelled page, the right button's second
// function and Up show the second timer, and Up on the first digit of its
// preset steps the digit. Pictures of each stage land in the test-picture
// folder for a person to look at.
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

#include <string>
#include <vector>

namespace {

const int kPresetCell = 36;

struct Observed : SmokeWalkNotes {
    int menuLine = -1;
    std::vector<std::string> names;
    int shift = -1;
    std::string preset;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CElementUpDownDriver : public CNewLadderProgramDriver {
public:
    CElementUpDownDriver() : CNewLadderProgramDriver("RungStudio Up and Down on the element pages") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            GiveSecondTimerAPreset(view);
            view->PostMessage(WM_COMMAND, ID_LADDER_PANEL_MODE);
            return TRUE;
        case 2:
            ShowMainMenu(view);
            Click(view, kDownKey);
            return TRUE;
        case 3:
            Click(view, kDownKey);
            return TRUE;
        case 4:
            Seen().menuLine = view->m_nLcdCursor / 16;
            Click(view, kOkKey);
            return TRUE;
        case 5:
            Seen().names.push_back(LadderLcdTextAsShown(*view, 12, 4));
            Seen().Stage("ladderelementupdown-t01.png");
            Seen().Note(WxRightClickAt(view, CRect(view->m_LcdCellRects.front()).CenterPoint()));
            return TRUE;
        case 6:
            Seen().shift = view->m_bPanelShift;
            Click(view, kUpKey);
            return TRUE;
        case 7:
            Seen().names.push_back(LadderLcdTextAsShown(*view, 12, 4));
            Seen().Stage("ladderelementupdown-t02.png");
            Seen().Note(WxRightClickAt(view, CRect(view->m_LcdCellRects.front()).CenterPoint()));
            return TRUE;
        case 8:
            EditPreset(view);
            Click(view, kUpKey);
            return TRUE;
        case 9:
            Seen().preset = LadderLcdTextAsShown(*view, kPresetCell, 5);
            Seen().Stage("ladderelementupdown-t02-preset.png");
            return FALSE;
        default:
            return FALSE;
        }
    }

private:
    // Timer 2 in mode 1 counting hundredths up to 12.34.
    static void GiveSecondTimerAPreset(CQM5LADDERView* view)
    {
        BYTE* timer = view->m_TimerTable.Record(2);
        timer[1] = 0x11, timer[2] = 0x12, timer[3] = 0x34, timer[6] = 0;
    }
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
    }
    // The preset's first digit picked for editing, as the Select key does.
    static void EditPreset(CQM5LADDERView* view)
    {
        view->m_anLcdGlyph[view->m_nLcdCursor] = view->m_nCursorGlyph;
        view->m_nPanelEdit = 4;
        view->m_nLcdCursor = kPresetCell;
        view->m_nCursorGlyph = view->m_anLcdGlyph[kPresetCell];
    }
    static void Click(CQM5LADDERView* view, int key)
    {
        Seen().Note(ClickLadderPanelKey(*view, key));
    }
};

} // namespace

using LadderElementUpDownSmokeTest = XvfbSmokeTest;

TEST_F(LadderElementUpDownSmokeTest, UpChoosesTheNextTimerAndStepsItsPresetDigit)
{
    ExpectCleanDrivenRungStudioRun<CElementUpDownDriver>("ladderelementupdown-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_EQ(seen.menuLine, 2);
    EXPECT_EQ(seen.names, (std::vector<std::string>{" T01", " T02"}));
    EXPECT_EQ(seen.shift, 1);
    EXPECT_EQ(seen.preset, "22.34");
    EXPECT_EQ(seen.pictures.size(), 3u);
}

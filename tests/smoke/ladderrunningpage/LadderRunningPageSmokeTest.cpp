// RungStudio under a private X server with the relay on screen while a
// program runs on the PC: I01 starts T02. Every key is a real click on the
// relay's picture: Escape and Down to PARAMETERS, OK; the right button's
// second function and Up choose T02; Up to its preset, Select, Up on the
// first digit and OK set 30.00 s in place of 20.00 s, and the running
// timer takes the new preset. Pictures of each stage land in the
// test-picture folder for a person to look at.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/LadderPanelKeys.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "hmi/LcdGlyphConversions.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const int kPresetCell = 36;
const int kNameCell = 44;

struct Observed : SmokeWalkNotes {
    BOOL simulating = FALSE;
    std::vector<std::string> names;
    int cursorAfterRepaints = -1;
    std::string settingShown;
    std::string steppedPreset;
    BYTE recordPreset = 0;
    int runningPreset = -1;
    std::string runningPresetShown;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CRunningPageDriver : public CNewLadderProgramDriver {
public:
    CRunningPageDriver() : CNewLadderProgramDriver("RungStudio running parameter page") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            WriteProgram(view);
            view->PostMessage(WM_COMMAND, ID_LADDER_PANEL_MODE);
            return TRUE;
        case 2:
            view->OnSimulator();
            Seen().simulating = view->m_bSimulating;
            return TRUE;
        case 3:
            Seen().Note(WxClickAt(view, CRect(view->m_InputRects.at(0)).CenterPoint()));
            Scan(view);
            Seen().Stage("ladderrunningpage-status.png");
            Click(view, kEscapeKey);
            return TRUE;
        case 4:
            Click(view, kDownKey);
            return TRUE;
        case 5:
            Click(view, kOkKey);
            return TRUE;
        case 6:
            Seen().names.push_back(LadderLcdTextAsShown(*view, kNameCell, 4));
            Seen().Stage("ladderrunningpage-t01.png");
            Seen().Note(WxRightClickAt(view, CRect(view->m_LcdCellRects.front()).CenterPoint()));
            return TRUE;
        case 7:
            Click(view, kUpKey);
            return TRUE;
        case 8:
            Seen().Note(WxRightClickAt(view, CRect(view->m_LcdCellRects.front()).CenterPoint()));
            Seen().names.push_back(LadderLcdTextAsShown(*view, kNameCell, 4));
            Click(view, kUpKey);
            return TRUE;
        case 9:
            // Several repaints pass: the cursor stays on the preset.
            WxProcessEventsFor(900);
            Seen().cursorAfterRepaints = view->m_nLcdCursor;
            Seen().Stage("ladderrunningpage-t02-running.png");
            Click(view, kSelectKey);
            return TRUE;
        case 10:
            WxProcessEventsFor(500);
            Seen().settingShown = LadderLcdTextAsShown(*view, kPresetCell, 5);
            Click(view, kUpKey);
            return TRUE;
        case 11:
            WxProcessEventsFor(500);
            Seen().steppedPreset = LadderLcdTextAsShown(*view, kPresetCell, 5);
            Seen().Stage("ladderrunningpage-t02-edited.png");
            Click(view, kOkKey);
            return TRUE;
        case 12:
            Seen().recordPreset = view->m_TimerTable.Record(2)[2];
            Scan(view);
            WxProcessEventsFor(500);
            Seen().runningPreset = view->m_TimerState[1].nPreset;
            Seen().runningPresetShown = LadderLcdTextAsShown(*view, kPresetCell, 5);
            Seen().Stage("ladderrunningpage-t02-new-preset.png");
            view->OnSimulator();
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    // Row 1: I01 to T02 (on-delay, hundredths, 20.00 s).
    static void WriteProgram(CQM5LADDERView* view)
    {
        WriteLadderRow(view, 0, {"I01-", "----", "----", "\x07T02"});
        BYTE* timer = view->m_TimerTable.Record(2);
        timer[1] = 0x11, timer[2] = 0x20, timer[3] = 0x00, timer[6] = 0;
        view->RebuildAddressUsage();
        view->RebuildUsageTables();
    }
    // A few scans of the program.
    static void Scan(CQM5LADDERView* view)
    {
        for (int tick = 0; tick < 3; ++tick) {
            view->SendMessage(WM_TIMER, 1, 0);
            view->SendMessage(WM_TIMER, 2, 0);
        }
    }
    static void Click(CQM5LADDERView* view, int key)
    {
        Seen().Note(ClickLadderPanelKey(*view, key));
    }
};

} // namespace

using LadderRunningPageSmokeTest = XvfbSmokeTest;

TEST_F(LadderRunningPageSmokeTest, TheKeysSetAnotherTimersPresetAndTheRunTakesIt)
{
    ExpectCleanDrivenRungStudioRun<CRunningPageDriver>("ladderrunningpage-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_TRUE(seen.simulating);
    EXPECT_EQ(seen.names, (std::vector<std::string>{" T01", " T02"}));
    EXPECT_EQ(seen.cursorAfterRepaints, kPresetCell);
    EXPECT_EQ(seen.settingShown, "20.00");
    EXPECT_EQ(seen.steppedPreset, "30.00");
    EXPECT_EQ(seen.recordPreset, 0x30);
    EXPECT_EQ(seen.runningPreset, 3000);
    EXPECT_EQ(seen.runningPresetShown, "30.00");
    EXPECT_EQ(seen.pictures.size(), 5u);
}

// RungStudio under a private X server with the relay on screen while a
// saved program runs on the PC: View > Relay Panel and Relay > Simulator
// from the menus, then I01, clicked, starts T02. Every key is a real click
// on the relay's picture: Escape and Down to PARAMETERS, OK; the right button's
// second function and Up choose T02; Up to its preset, Select, Up on the
// first digit and OK set 30.00 s in place of 20.00 s, and the running
// timer takes the new preset. Pictures of each stage land in the
// test-picture folder for a person to look at.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderPanelKeys.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "hmi/LcdGlyphConversions.h"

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

// The walk on the program as the user has it: View > Relay Panel and Relay >
// Simulator from the menus, the simulation scanning on its own timers.
class CRunningPageDriver : public CSmokeStepDriver {
public:
    CRunningPageDriver() : CSmokeStepDriver("RungStudio running parameter page") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        // The program comes from its file, late on a loaded machine.
        if (!view)
            return step == 0 ? StayOnStep() : Finish(*main, view);
        switch (step) {
        case 0:
            Seen().Note(WxClickMenuTitle(main, "View"));
            return TRUE;
        case 1:
            Seen().Note(WxClickMenuItem(main, "View", "Relay Panel"));
            return TRUE;
        case 2:
            if (!view->m_bPanelMode)
                return StayOnStep();
            Seen().Note(WxClickMenuTitle(main, "Relay"));
            return TRUE;
        case 3:
            Seen().Note(WxClickMenuItem(main, "Relay", "Simulator"));
            return TRUE;
        case 4:
            if (!view->m_bSimulating)
                return StayOnStep();
            Seen().simulating = TRUE;
            // I01 switched on starts T02.
            Seen().Note(ActOnShownWindow(WindowTarget(*view, "the relay's input I01"),
                                         [view] { return WxClickAt(view, CRect(view->m_InputRects.at(0)).CenterPoint()); },
                                         [view] { return view->m_IState[0] != 0; }));
            WaitForProgram([view] { return view->m_TimerState[1].nValue > 0; });
            Seen().Stage("ladderrunningpage-status.png");
            Click(view, kEscapeKey);
            return TRUE;
        case 5:
            Click(view, kDownKey);
            return TRUE;
        case 6:
            Click(view, kOkKey);
            return TRUE;
        case 7:
            Seen().names.push_back(LadderLcdTextAsShown(*view, kNameCell, 4));
            Seen().Stage("ladderrunningpage-t01.png");
            Seen().Note(WxRightClickAt(view, CRect(view->m_LcdCellRects.front()).CenterPoint()));
            return TRUE;
        case 8:
            Click(view, kUpKey);
            return TRUE;
        case 9:
            Seen().Note(WxRightClickAt(view, CRect(view->m_LcdCellRects.front()).CenterPoint()));
            Seen().names.push_back(LadderLcdTextAsShown(*view, kNameCell, 4));
            Click(view, kUpKey);
            m_nRunningValue = view->m_TimerState[1].nValue;
            return TRUE;
        case 10:
            // Several scans, each repainting the page, pass while T02 runs
            // on: the cursor stays on the preset.
            WaitForProgram([this, view] { return view->m_TimerState[1].nValue >= m_nRunningValue + kSeveralScans; });
            Seen().cursorAfterRepaints = view->m_nLcdCursor;
            Seen().Stage("ladderrunningpage-t02-running.png");
            Click(view, kSelectKey);
            return TRUE;
        case 11:
            Seen().settingShown = PresetShownOnce(*view, "20.00");
            Click(view, kUpKey);
            return TRUE;
        case 12:
            Seen().steppedPreset = PresetShownOnce(*view, "30.00");
            Seen().Stage("ladderrunningpage-t02-edited.png");
            Click(view, kOkKey);
            return TRUE;
        case 13:
            // The running timer takes the new preset with the next scan.
            WaitForProgram([view] { return view->m_TimerState[1].nPreset == 3000; });
            Seen().recordPreset = view->m_TimerTable.Record(2)[2];
            Seen().runningPreset = view->m_TimerState[1].nPreset;
            Seen().runningPresetShown = PresetShownOnce(*view, "30.00");
            Seen().Stage("ladderrunningpage-t02-new-preset.png");
            Seen().Note(WxClickMenuTitle(main, "Relay"));
            return TRUE;
        case 14:
            Seen().Note(WxClickMenuItem(main, "Relay", "Simulator"));
            return TRUE;
        case 15:
            if (view->m_bSimulating)
                return StayOnStep();
            return Finish(*main, view);
        default:
            return Finish(*main, view);
        }
    }

private:
    // Scans of T02, in its hundredths of a second: a scan advances it by one.
    static constexpr int kSeveralScans = 5;

    BOOL Finish(CMainFrame& main, CQM5LADDERView* view)
    {
        DestroyWindow();
        if (view)
            view->GetDocument()->SetModifiedFlag(FALSE);
        main.PostMessage(WM_CLOSE);
        return FALSE;
    }
    // The preset as the page shows it once it shows `expected`, or as it
    // shows it when the wait ran out.
    static std::string PresetShownOnce(const CQM5LADDERView& view, const char* expected)
    {
        WaitForProgram([&view, expected] { return LadderLcdTextAsShown(view, kPresetCell, 5) == expected; });
        return LadderLcdTextAsShown(view, kPresetCell, 5);
    }
    static void Click(CQM5LADDERView* view, int key)
    {
        Seen().Note(ClickLadderPanelKey(*view, key));
    }

    int m_nRunningValue = 0;
};

// Row 1: I01 to T02 (on-delay, hundredths, 20.00 s).
bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc&, CQM5LADDERView* view) {
        PutRung(view, 0, "I01-", "\x07T02");
        BYTE* timer = view->m_TimerTable.Record(2);
        timer[1] = 0x11, timer[2] = 0x20, timer[3] = 0x00, timer[6] = 0;
    });
}

} // namespace

using LadderRunningPageSmokeTest = XvfbSmokeTest;

TEST_F(LadderRunningPageSmokeTest, TheKeysSetAnotherTimersPresetAndTheRunTakesIt)
{
    CSmokeTempFolder folder("ladderrunningpage-smoke");
    ASSERT_TRUE(folder.IsMade());
    const std::string program = folder.PathOf("timer.rng");
    ASSERT_TRUE(WriteProgram(program));
    ExpectCleanDrivenRungStudioRunOn<CRunningPageDriver>("ladderrunningpage-smoke", program);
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

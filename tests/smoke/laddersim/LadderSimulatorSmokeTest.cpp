// RungStudio runs a saved program on the PC under a private X server: the
// Simulator button of the toolbar, clicked through the X server, starts it
// (the status bar says so); two pictures of the screen a scan apart show
// Q01 and M01 taking turns in the simulation colour (M32 drives Q01, Q01
// drives M01); a timer that runs, a counter fed by M32 and an add/subtract
// element summing their values move with the scans and the timer advances,
// their pinned labels showing the values; a rung whose I01 has I02 on a
// parallel branch shows green only where power reaches: nothing with both
// inputs off, the branch, the wires after it and Q02 once I02 is on;
// View > Relay Panel, and at once the numeric pad's 1 and 2: the relay's
// Escape opens its main menu and Down moves its cursor, and the high-speed
// input window that came with the panel took no key; Relay > Simulator, clicked on the menu bar, stops it.
// The pictures land in the test-picture folder for a person to look at.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/CLadderHSInputSetDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "core/CResourceLibrary.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// The states of Q01 and M01 in one picture.
struct ScanPicture {
    int q01 = -1;
    int m01 = -1;
};

struct Observed {
    BOOL buttonClicked = FALSE;
    BOOL simulating = FALSE;
    CString runPane;
    ScanPicture scans[2];
    int timerValue = -1;
    int count = -1;
    int sum = -1;
    int q02BranchOff = -1;
    int q02BranchOn = -1;
    BOOL menuClicked = FALSE;
    std::pair<int, int> placeBeforePanel;
    std::pair<int, int> placeAfterPadKey;
    int menuLineAfterDown = -1;
    BOOL keypadNoted = FALSE;
    BOOL highSpeedShown = FALSE;
    CString highSpeedText;
    int highSpeedValue = -1;
    BOOL stopped = FALSE;
    CString stoppedPane;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// The panel's mode (1 the run display, 2 the menus) and page.
std::pair<int, int> PanelPlaceOf(const CQM5LADDERView& view)
{
    return {view.m_nPanelMode, view.m_nPanelPage};
}

const UINT_PTR kScanTimer = 1;
const UINT_PTR kTimerAdvance = 2;
const int kElementScans = 8;
const UINT kScanMs = 400;

class CSimulatorDriver : public CSmokeStepDriver {
public:
    CSimulatorDriver() : CSmokeStepDriver("RungStudio simulation") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        if (step == 0) {
            Seen().buttonClicked = ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_SIMULATOR);
            return TRUE;
        }
        if (step == 1) {
            Seen().simulating = view->m_bSimulating;
            Seen().runPane = main->m_wndStatusBar.GetPaneText(2);
            // The scan timer holds still for the pictures, so each shows
            // the states of one scan; the test runs the next scan itself.
            view->KillTimer(kScanTimer);
            TakeScanPicture(view, 0, "rungstudio-sim-scan-1.png");
            return TRUE;
        }
        if (step == 2) {
            view->SendMessage(WM_TIMER, kScanTimer, 0);
            TakeScanPicture(view, 1, "rungstudio-sim-scan-2.png");
            // The labels of the three elements show their values in force.
            for (int line = 2; line < 5; ++line)
                view->m_LabelPinned[line] = 1;
            return TRUE;
        }
        if (step == 3) {
            for (int scan = 0; scan < kElementScans; ++scan) {
                view->SendMessage(WM_TIMER, kTimerAdvance, 0);
                view->SendMessage(WM_TIMER, kScanTimer, 0);
            }
            Seen().timerValue = view->m_TimerState[0].nValue;
            Seen().count = view->m_CounterState[0].nCount;
            Seen().sum = view->m_AddSubState[0].nResult;
            Seen().q02BranchOff = view->m_QState[1];
            SaveScreen("rungstudio-sim-elements.png", Seen().pictures);
            return TRUE;
        }
        if (step == 4) {
            view->m_IState[1] = 1;
            view->SendMessage(WM_TIMER, kScanTimer, 0);
            Seen().q02BranchOn = view->m_QState[1];
            SaveScreen("rungstudio-sim-branch-on.png", Seen().pictures);
            view->SetTimer(kScanTimer, kScanMs, nullptr);
            Seen().menuClicked = WxClickMenuTitle(main, "View");
            return TRUE;
        }
        if (step == 5) {
            Seen().placeBeforePanel = PanelPlaceOf(*view);
            Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "View", "Relay Panel");
            return TRUE;
        }
        if (step == 6) {
            if (!view->m_bPanelMode)
                return StayOnStep();
            PressPadKeysOnPanel(*view);
            return TRUE;
        }
        if (step == 7) {
            Seen().keypadNoted = Seen().keypadNoted && WxToggleNumLock();
            CWnd* highSpeed = view->m_pHsInputDlg && view->m_pHsInputDlg->GetSafeHwnd() ? view->m_pHsInputDlg.get() : nullptr;
            Seen().highSpeedShown = highSpeed && highSpeed->IsWindowVisible();
            Seen().highSpeedText = highSpeed ? highSpeed->GetDlgItem(IDC_HS_SETTING1)->GetWindowText() : CString();
            Seen().highSpeedValue = view->m_nHighSpeedValue1;
            SaveScreen("rungstudio-sim-panel-pad-escape.png", Seen().pictures);
            return TRUE;
        }
        if (!m_bMenuOpened) {
            m_bMenuOpened = TRUE;
            Seen().menuClicked = WxClickMenuTitle(main, "Relay");
            return TRUE;
        }
        if (!m_bStopClicked) {
            m_bStopClicked = TRUE;
            Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "Relay", "Simulator");
            return TRUE;
        }
        Seen().stopped = !view->m_bSimulating;
        Seen().stoppedPane = main->m_wndStatusBar.GetPaneText(2);
        SaveScreen("rungstudio-sim-stopped.png", Seen().pictures);
        DestroyWindow();
        main->PostMessage(WM_CLOSE);
        return FALSE;
    }

private:
    // The numeric pad's 1, the relay's Escape, pressed as soon as the panel
    // shows, with no click to give it the keys; then its 2, Down.
    static void PressPadKeysOnPanel(CQM5LADDERView& view)
    {
        Seen().keypadNoted = WxToggleNumLock() && PressPadKey(view, VK_NUMPAD1);
        Seen().placeAfterPadKey = PanelPlaceOf(view);
        Seen().keypadNoted = Seen().keypadNoted && PressPadKey(view, VK_NUMPAD2);
        Seen().menuLineAfterDown = view.m_nLcdCursor / 16;
    }

    // The press has acted once the panel changed.
    static BOOL PressPadKey(CQM5LADDERView& view, UINT key)
    {
        const auto before = std::make_pair(PanelPlaceOf(view), view.m_nLcdCursor);
        return ActOnShownWindow(WindowTarget(view, "the relay panel"), [key] { return WxPressKey(key); },
                                [&view, before] { return std::make_pair(PanelPlaceOf(view), view.m_nLcdCursor) != before; });
    }

    void TakeScanPicture(CQM5LADDERView* view, int scan, const char* name)
    {
        Seen().scans[scan] = ScanPicture{view->m_QState[0], view->m_MState[0]};
        SaveScreen(name, Seen().pictures);
    }

    BOOL m_bMenuOpened = FALSE;
    BOOL m_bStopClicked = FALSE;
};

// M32 drives Q01; Q01 drives M01, a scan later. T01 (on-delay, 0.1 s
// steps, 99.9 s) runs from the start; M32 counts C01 up; AS01 adds T01's
// value and C01's count. I01, or I02 on the branch below it, drives Q02.
bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc& doc, CQM5LADDERView* view) {
        doc.m_nModelIndex = 5;
        doc.m_nModelCode = 0x14;
        PutRung(view, 0, "M32-", "\x07Q01");
        PutRung(view, 1, "Q01-", "\x07M01");
        PutRung(view, 2, "----", "\x07T01");
        PutRung(view, 3, "M32-", "\x07" "C01");
        PutRung(view, 4, "----", "AS01");
        PutRung(view, 5, "I01\x03", "\x07Q02");
        PutCell(view, 6, 0, "I02\x0d");
        view->m_Link[6 * 16 + 2] = kLinkToRowAbove;
        const BYTE timer[] = {0x81, 0x12, 0x09, 0x99, 'L', 'o', 0};
        std::memcpy(view->m_TimerTable.Record(1), timer, sizeof timer);
        const BYTE counter[] = {0x81, 0x10, 0x00, 0x09, 'L', 'o', 'L', 'o', 0x99};
        std::memcpy(view->m_CounterTable.Record(1), counter, sizeof counter);
        const BYTE addSub[] = {0x81, 0x40, 1, 0, 0x50, 1, 0, 0, 0, 0};
        std::memcpy(view->m_AddSubTable.Record(1), addSub, sizeof addSub);
    });
}

} // namespace

using LadderSimulatorSmokeTest = XvfbSmokeTest;

TEST_F(LadderSimulatorSmokeTest, TheSimulatorButtonRunsTheProgramAndTheMenuStopsIt)
{
    CSmokeTempFolder folder("laddersim-smoke");
    ASSERT_TRUE(folder.IsMade());
    const std::string program = folder.PathOf("blink.rng");
    ASSERT_TRUE(WriteProgram(program));
    ExpectCleanDrivenRungStudioRunOn<CSimulatorDriver>("laddersim-smoke", program);
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.buttonClicked) << WhyInputFailed();
    EXPECT_TRUE(seen.simulating);
    EXPECT_NE(seen.runPane.Find("Simulating"), -1) << seen.runPane.c_str();
    for (const ScanPicture& scan : seen.scans)
        EXPECT_NE(scan.q01, scan.m01) << "Q01 and M01 take turns";
    EXPECT_NE(seen.scans[0].q01, seen.scans[1].q01);
    EXPECT_GE(seen.timerValue, kElementScans * 4) << "the timer ran";
    EXPECT_GE(seen.count, kElementScans / 2 - 1) << "M32 counted";
    EXPECT_EQ(seen.sum, seen.timerValue + seen.count);
    EXPECT_EQ(seen.q02BranchOff, 0);
    EXPECT_EQ(seen.q02BranchOn, 1);
    EXPECT_TRUE(seen.menuClicked);
    EXPECT_TRUE(seen.keypadNoted) << WhyInputFailed();
    EXPECT_EQ(seen.placeBeforePanel, std::make_pair(1, 0)) << "the run display's status screen";
    EXPECT_EQ(seen.placeAfterPadKey, std::make_pair(2, 0)) << "the pad's 1 (Escape) opened the main menu";
    EXPECT_TRUE(seen.highSpeedShown) << "the high-speed window came with the panel";
    EXPECT_EQ(seen.menuLineAfterDown, 1) << "the pad's 2 (Down) moved the menu's cursor";
    EXPECT_STREQ(seen.highSpeedText, "1") << "the high-speed window took no key";
    EXPECT_EQ(seen.highSpeedValue, 1);
    EXPECT_TRUE(seen.stopped);
    EXPECT_NE(seen.stoppedPane.Find("Stopped"), -1) << seen.stoppedPane.c_str();
    EXPECT_EQ(seen.pictures.size(), 6u);
}

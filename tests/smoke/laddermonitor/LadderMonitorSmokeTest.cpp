// RungStudio monitors a running test relay on a pseudo-terminal under a
// private X server: a saved program (I01, or I02 on a parallel branch,
// drives Q01 and M01) linked to the relay, the Monitor button of the
// toolbar clicked through the X server, the offer to read the relay's
// program first declined with Escape; the status bar says the relay is
// monitored and the Operation menu greys Select Model, the HMI texts and
// Set Analog; with every input off no wire, link or coil is in the
// monitor colour, with I02 on the branch's power reaches both coils; once the relay
// reports I01 and Q01 on, the grid shows them in the monitor colour; the
// Monitor button clicked again stops monitoring and the relay. The
// pictures land in the test-picture folder for a person to look at.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/LadderRelayLink.h"
#include "smoke/support/LadderRelayWalkDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeTestRelay.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "relay/CTestRelayMemory.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio_sim_tool_ids.h"
#include "ui/CMenu.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Items of the Operation menu that change the program or talk to the relay
// beside the poll: none is offered while the relay is monitored.
const UINT kMonitorLockedItems[] = {ID_LADDER_SELECT_MODEL, ID_LADDER_HMI_TEXT, ID_LADDER_SET_ANALOG};

struct Observed {
    BOOL buttonClicked = FALSE;
    BOOL offerSeen = FALSE;
    BOOL monitoring = FALSE;
    CString runPane;
    BOOL menuClicked = FALSE;
    UINT lockedStates[3] = {0, 0, 0};    // as kMonitorLockedItems
    int i02 = -1;
    int i01 = -1;
    int q01 = -1;
    BOOL stopped = FALSE;
    int stops = 0;
    int i01After = -1;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CMonitorDriver : public CLadderRelayWalkDriver {
public:
    CMonitorDriver() : CLadderRelayWalkDriver("RungStudio monitoring") {}

protected:
    BOOL RunPhase(int phase, CMainFrame& main, CQM5LADDERView* view) override
    {
        switch (phase) {
        case 0:
            if (!view || !LinkLadderViewToPort(*view, SmokeTestRelayPort(), 3.1f, "3.1"))
                return FALSE;
            ClickMonitorLater(main);
            return TRUE;
        case 1:
            // The offer to read first holds the click's command; it is declined.
            if (!FocusedModalDialog())
                return Wait();
            Seen().offerSeen = TRUE;
            SaveScreen("rungstudio-monitor-offer.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 2: {
            if (!view->m_bMonitoring)
                return Wait();
            Seen().monitoring = TRUE;
            Seen().runPane = main.m_wndStatusBar.GetPaneText(2);
            Seen().menuClicked = WxClickMenuTitle(&main, "Operation");
            return TRUE;
        }
        case 3:
            // The menu shows its items as the update pass left them.
            if (!WxIsMenuShown(&main, "Operation"))
                return Wait();
            for (size_t k = 0; k < std::size(kMonitorLockedItems); ++k)
                Seen().lockedStates[k] = main.GetMenu()->GetMenuState(kMonitorLockedItems[k], MF_BYCOMMAND);
            SaveScreen("rungstudio-monitor-operation-menu.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 4:
            // A second cycle has begun: the first read every input off.
            if (SmokeTestRelay().RequestCount("CRIFF") < 2)
                return Wait();
            TakePicture(*view, "rungstudio-monitor-branch-off.png");
            RelayReports({"I02"});
            return TRUE;
        case 5:
            // The branch's power follows the state it read.
            if (view->m_IState[1] != 1 || view->m_CellPower[0][1][0] != 1)
                return Wait();
            Seen().i02 = view->m_IState[1];
            TakePicture(*view, "rungstudio-monitor-branch-on.png");
            RelayReports({"I01", "Q01"});
            return TRUE;
        case 6:
            // The cycles run from timer 15 on; the grid shows what one read.
            if (view->m_IState[0] != 1 || view->m_QState[0] != 1)
                return Wait();
            Seen().i01 = view->m_IState[0];
            Seen().q01 = view->m_QState[0];
            TakePicture(*view, "rungstudio-monitor-live.png");
            ClickMonitorLater(main);
            return TRUE;
        case 7:
            if (view->m_bMonitoring)
                return Wait();
            Seen().stopped = TRUE;
            Seen().stops = SmokeTestRelay().RequestCount("ST");
            Seen().i01After = view->m_IState[0];
            view->UpdateWindow();
            SaveScreen("rungstudio-monitor-stopped.png", Seen().pictures);
            return FALSE;
        default:
            return FALSE;
        }
    }

private:
    static void RelayReports(std::set<std::string> on)
    {
        CTestRelayMemory memory = SmokeTestRelay().Memory();
        memory.m_Live.m_OnOperands = std::move(on);
        SmokeTestRelay().UseMemory(memory);
    }
    static void TakePicture(CQM5LADDERView& view, const char* name)
    {
        view.Invalidate();
        view.UpdateWindow();
        SaveScreen(name, Seen().pictures);
    }
    void ClickMonitorLater(CMainFrame& main)
    {
        ClickOnItsOwnTimer([&main] { Seen().buttonClicked = ClickToolBarButton(main.m_wndToolBar4, ID_LADDER_MONITOR); });
    }
};

// I01 drives Q01 and M01; I02 joins the rung after the first cell, a
// parallel branch to I01.
bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc&, CQM5LADDERView* view) {
        PutRung(view, 0, "I01\x03", "\x07Q01");
        PutRung(view, 1, "I02\x0d", "\x07M01");
        view->m_Link[16 + 2] = kLinkToRowAbove;
    });
}

} // namespace

using LadderMonitorSmokeTest = XvfbSmokeTest;

TEST_F(LadderMonitorSmokeTest, TheMonitorButtonShowsTheRelaysStatesAndStopsAgain)
{
    CSmokeTempFolder folder("laddermonitor-smoke");
    ASSERT_TRUE(folder.IsMade());
    const std::string program = folder.PathOf("lamp.rng");
    ASSERT_TRUE(WriteProgram(program));
    CTestRelayMemory memory = LadderRelayMemory("31", "310");
    memory.m_bRunning = true;
    memory.m_nModel = 0x00;
    ASSERT_TRUE(StartSmokeTestRelay(memory));
    ExpectCleanDrivenRungStudioRunOn<CMonitorDriver>("laddermonitor-smoke", program);
    SmokeTestRelay().Stop();
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.buttonClicked) << WhyInputFailed();
    EXPECT_TRUE(seen.offerSeen);
    EXPECT_TRUE(seen.monitoring);
    EXPECT_NE(seen.runPane.Find("Monitoring"), -1) << seen.runPane.c_str();
    EXPECT_TRUE(seen.menuClicked);
    for (size_t k = 0; k < std::size(kMonitorLockedItems); ++k)
        EXPECT_NE(seen.lockedStates[k] & MF_GRAYED, 0u) << kMonitorLockedItems[k];
    EXPECT_EQ(seen.i02, 1);
    EXPECT_EQ(seen.i01, 1);
    EXPECT_EQ(seen.q01, 1);
    EXPECT_TRUE(seen.stopped);
    EXPECT_EQ(seen.stops, 1);
    EXPECT_EQ(seen.i01After, 0);
    EXPECT_EQ(seen.pictures.size(), 6u);
}

// RungStudio monitors a running test relay on a pseudo-terminal under a
// private X server: a saved program (I01 drives Q01) linked to the relay,
// the Monitor button of the toolbar clicked through the X server, the offer
// to read the relay's program first declined with Escape; once the relay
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
#include "smoke/support/SmokeTestRelay.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "relay/CTestRelayMemory.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Observed {
    BOOL buttonClicked = FALSE;
    BOOL offerSeen = FALSE;
    BOOL monitoring = FALSE;
    CString runPane;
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
            CTestRelayMemory memory = SmokeTestRelay().Memory();
            memory.m_Live.m_OnOperands = {"I01", "Q01"};
            SmokeTestRelay().UseMemory(memory);
            return TRUE;
        }
        case 3:
            // The cycles run from timer 15 on; the grid shows what one read.
            if (view->m_IState[0] != 1 || view->m_QState[0] != 1)
                return Wait();
            Seen().i01 = view->m_IState[0];
            Seen().q01 = view->m_QState[0];
            view->Invalidate();
            view->UpdateWindow();
            SaveScreen("rungstudio-monitor-live.png", Seen().pictures);
            ClickMonitorLater(main);
            return TRUE;
        case 4:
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
    void ClickMonitorLater(CMainFrame& main)
    {
        ClickOnItsOwnTimer([&main] { Seen().buttonClicked = ClickToolBarButton(main.m_wndToolBar4, ID_LADDER_MONITOR); });
    }
};

// I01 drives Q01; I02 drives M01, which stays off.
bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc&, CQM5LADDERView* view) {
        PutRung(view, 0, "I01-", "\x07Q01");
        PutRung(view, 1, "I02-", "\x07M01");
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
    EXPECT_TRUE(seen.buttonClicked) << "input cannot be simulated on this display";
    EXPECT_TRUE(seen.offerSeen);
    EXPECT_TRUE(seen.monitoring);
    EXPECT_FALSE(seen.runPane.IsEmpty());
    EXPECT_EQ(seen.i01, 1);
    EXPECT_EQ(seen.q01, 1);
    EXPECT_TRUE(seen.stopped);
    EXPECT_EQ(seen.stops, 1);
    EXPECT_EQ(seen.i01After, 0);
    EXPECT_EQ(seen.pictures.size(), 3u);
}

// RungStudio monitors a running test relay on a pseudo-terminal under a
// private X server: a saved program (I01 drives Q01) linked to the relay,
// the Monitor button of the toolbar clicked through the X server, the offer
// to read the relay's program first declined with Escape; once the relay
// reports I01 and Q01 on, the grid shows them in the monitor colour; the
// Monitor button clicked again stops monitoring and the relay. The
// pictures land in the test-picture folder for a person to look at.
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbDisplay.h"

#include "app/CMainFrame.h"
#include "app/CQM5LADDERApp.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "core/CResourceLibrary.h"
#include "link/CLinkPort.h"
#include "protocol/CRelayProtocol.h"
#include "relay/CTestRelay.h"
#include "relay/CTestRelayMemory.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

CTestRelay*& Relay()
{
    static CTestRelay* relay = nullptr;
    return relay;
}

std::string& RelayPort()
{
    static std::string port;
    return port;
}

// A step that waits for the program comes again; this many ticks in all.
const int kMostWaits = 40;

// A click whose command opens a modal dialog runs on a timer of its own:
// the step's tick does not come again while it is being handled.
class CLaterClick : public CWnd {
public:
    void Click(CToolBar& bar, UINT command)
    {
        if (!GetSafeHwnd())
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        m_pBar = &bar;
        m_nCommand = command;
        SetTimer(kClickTimer, 1);
    }
    void OnTimer(UINT_PTR)
    {
        KillTimer(kClickTimer);
        Seen().buttonClicked = ClickToolBarButton(*m_pBar, m_nCommand);
    }

private:
    static constexpr UINT_PTR kClickTimer = 1;
    CToolBar* m_pBar = nullptr;
    UINT m_nCommand = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLaterClick, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CMonitorDriver : public CSmokeStepDriver {
public:
    CMonitorDriver() : CSmokeStepDriver("RungStudio monitoring") {}

protected:
    BOOL RunStep(int) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        switch (m_nPhase) {
        case 0:
            if (!LinkToRelay(view))
                return Finish(main);
            m_click.Click(main->m_wndToolBar4, ID_LADDER_MONITOR);
            break;
        case 1:
            // The offer to read first holds the click's command; it is declined.
            if (!FocusedModalDialog())
                return Wait(main);
            Seen().offerSeen = TRUE;
            SaveScreen("rungstudio-monitor-offer.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            break;
        case 2: {
            if (!view->m_bMonitoring)
                return Wait(main);
            Seen().monitoring = TRUE;
            Seen().runPane = main->m_wndStatusBar.GetPaneText(2);
            CTestRelayMemory memory = Relay()->Memory();
            memory.m_Live.m_OnOperands = {"I01", "Q01"};
            Relay()->UseMemory(memory);
            break;
        }
        case 3:
            // The cycles run from timer 15 on; the grid shows what one read.
            if (view->m_IState[0] != 1 || view->m_QState[0] != 1)
                return Wait(main);
            Seen().i01 = view->m_IState[0];
            Seen().q01 = view->m_QState[0];
            view->Invalidate();
            view->UpdateWindow();
            SaveScreen("rungstudio-monitor-live.png", Seen().pictures);
            m_click.Click(main->m_wndToolBar4, ID_LADDER_MONITOR);
            break;
        case 4:
            if (view->m_bMonitoring)
                return Wait(main);
            Seen().stopped = TRUE;
            Seen().stops = Relay()->RequestCount("ST");
            Seen().i01After = view->m_IState[0];
            view->UpdateWindow();
            SaveScreen("rungstudio-monitor-stopped.png", Seen().pictures);
            return Finish(main);
        }
        ++m_nPhase;
        return TRUE;
    }

private:
    // The program's view linked as the Link command leaves it.
    static BOOL LinkToRelay(CQM5LADDERView* view)
    {
        if (!view || g_LinkPort.Open(RelayPort().c_str(), 19200, 2048, 2048) != CSerial::LINK_OK)
            return FALSE;
        g_LinkPort.Setup(19200, 8, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE);
        g_LinkPort.SetLinkedView(&view->m_LinkedView);
        g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
        view->m_bLinked = TRUE;
        view->m_fFirmwareVersion = 3.1f;
        view->m_strFirmware = "3.1";
        return TRUE;
    }
    BOOL Wait(CMainFrame* main)
    {
        if (++m_nWaits > kMostWaits) {
            std::fprintf(stderr, "RungStudio monitor smoke test: phase %d waited in vain\n", m_nPhase);
            return Finish(main);
        }
        return TRUE;
    }
    BOOL Finish(CMainFrame* main)
    {
        if (CQM5LADDERView* view = main->GetActiveLadderView()) {
            if (view->m_bMonitoring)
                view->SendMessage(WM_COMMAND, ID_LADDER_MONITOR, 0);
        }
        g_LinkPort.Close();
        if (m_click.GetSafeHwnd())
            m_click.DestroyWindow();
        DestroyWindow();
        main->PostMessage(WM_CLOSE);
        return FALSE;
    }

    CLaterClick m_click;
    int m_nPhase = 0;
    int m_nWaits = 0;
};

class CMonitoringRungStudio : public CQM5LADDERApp {
public:
    BOOL InitInstance() override
    {
        if (!CQM5LADDERApp::InitInstance())
            return FALSE;
        m_driver.Start();
        return TRUE;
    }
    CMonitorDriver m_driver;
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

TEST(LadderMonitorSmokeTest, TheMonitorButtonShowsTheRelaysStatesAndStopsAgain)
{
    XvfbDisplay display;
    if (!display.Start())
        GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    char pattern[] = "/tmp/laddermonitor-smoke-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    const std::string program = dir + "/lamp.rng";
    ASSERT_TRUE(WriteProgram(program));
    CTestRelay relay;
    CTestRelayMemory memory;
    memory.m_bFbdMode = false;
    memory.m_bRunning = true;
    memory.m_strFirmware = "31";
    memory.m_strVersion = "310";
    memory.m_nModel = 0x00;
    relay.UseMemory(memory);
    Relay() = &relay;
    RelayPort() = relay.StartPty();
    ASSERT_FALSE(RelayPort().empty());

    char name[] = "RungStudio";
    std::string file = program;
    char* argv[] = {name, file.data(), nullptr};
    int exitCode = -1;
    {
        CMonitoringRungStudio app;
        exitCode = RunWxApplication(2, argv);
    }
    relay.Stop();
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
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
    std::system(("rm -rf '" + dir + "'").c_str());
}

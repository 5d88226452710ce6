// RungStudio runs, stops and sets up a test relay on a pseudo-terminal under
// a private X server: a saved program linked to the relay, the Run button
// of the toolbar clicked (the offer to read first declined with Escape),
// the Stop button clicked, then the system settings dialog opened from the
// Relay menu by clicks: a new station typed, the signed register range and
// the first 32 M markers chosen, OK clicked. The relay gets the five
// frames and the status bar shows the new station. Then Set RTC and
// Password from the Relay menu: the clock dialog shows the relay's clock
// and its OK sets it, the password dialog for a relay without one opens
// and is cancelled. The pictures land in the test-picture folder for a
// person to look at.
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbDisplay.h"

#include "app/CMainFrame.h"
#include "app/CQM5LADDERApp.h"
#include "dialogs/link/CLadderSetIDDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "grid/LadderRelaySettings.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "core/CResourceLibrary.h"
#include "link/CLinkPort.h"
#include "protocol/CRelayProtocol.h"
#include "relay/CTestRelay.h"
#include "relay/CTestRelayMemory.h"
#include "common_link_dialog_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio_link_ids.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Observed {
    BOOL runClicked = FALSE;
    BOOL monitoring = FALSE;
    BOOL stopClicked = FALSE;
    BOOL stopped = FALSE;
    int stops = 0;
    BOOL menuClicked = FALSE;
    BOOL dialogSeen = FALSE;
    BOOL dialogClosed = FALSE;
    CString stationPane;
    int station = -1;
    int markerRange = -1;
    int signedValues = -1;
    std::vector<std::string> settingFrames;
    BOOL clockSeen = FALSE;
    int clockHour = -1;
    int clockWrites = 0;
    BOOL passwordSeen = FALSE;
    BOOL passwordClosed = FALSE;
    BOOL passwordMarkedChanged = FALSE;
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

const int kMostWaits = 40;

CPoint Middle(CWnd* control)
{
    CRect rect;
    control->GetClientRect(&rect);
    return rect.CenterPoint();
}

CLadderSetIDDlg* SettingsDialog()
{
    return dynamic_cast<CLadderSetIDDlg*>(FocusedModalDialog());
}

// A click whose command opens a modal dialog runs on a timer of its own:
// the step's tick does not come again while it is being handled.
class CLaterClick : public CWnd {
public:
    void Click(std::function<void()> click)
    {
        if (!GetSafeHwnd())
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        m_click = std::move(click);
        SetTimer(kClickTimer, 1);
    }
    void OnTimer(UINT_PTR)
    {
        KillTimer(kClickTimer);
        m_click();
    }

private:
    static constexpr UINT_PTR kClickTimer = 1;
    std::function<void()> m_click;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLaterClick, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CSettingsDriver : public CSmokeStepDriver {
public:
    CSettingsDriver() : CSmokeStepDriver("RungStudio system settings") {}

protected:
    BOOL RunStep(int) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        switch (m_nPhase) {
        case 0:
            if (!LinkToRelay(view))
                return Finish(main);
            m_click.Click([main] { Seen().runClicked = ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_RUN); });
            break;
        case 1:
            if (!FocusedModalDialog())
                return Wait(main);
            WxPressKey(VK_ESCAPE);
            break;
        case 2:
            if (!view->m_bMonitoring)
                return Wait(main);
            Seen().monitoring = TRUE;
            SaveScreen("rungstudio-run-monitoring.png", Seen().pictures);
            Seen().stopClicked = ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_STOP);
            break;
        case 3:
            if (view->m_bMonitoring)
                return Wait(main);
            Seen().stopped = TRUE;
            Seen().stops = Relay()->RequestCount("ST");
            m_nRequestsBefore = Relay()->Requests().size();
            Seen().menuClicked = WxClickMenuTitle(main, "Relay");
            break;
        case 4:
            m_click.Click([main] {
                Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "Relay", "System Settings...");
            });
            break;
        case 5: {
            CLadderSetIDDlg* dialog = SettingsDialog();
            if (!dialog)
                return Wait(main);
            Seen().dialogSeen = TRUE;
            CWnd* station = dialog->GetDlgItem(IDC_LSETID_STATION);
            WxClickAt(station, Middle(station));
            WxPressKey('A', WX_KEY_CONTROL);
            WxTypeText("12");
            CWnd* signedRange = dialog->GetDlgItem(IDC_LSETID_SIGNED);
            WxClickAt(signedRange, CPoint(6, Middle(signedRange).y));
            CWnd* markers = dialog->GetDlgItem(IDC_LSETID_MARKERS_M);
            WxClickAt(markers, CPoint(6, Middle(markers).y));
            break;
        }
        case 6: {
            CLadderSetIDDlg* dialog = SettingsDialog();
            if (!dialog)
                return Wait(main);
            dialog->GetDlgItem(IDC_LSETID_MARKER_SPAN)->SetFocus();
            WxPressKey(VK_DOWN);
            break;
        }
        case 7: {
            CLadderSetIDDlg* dialog = SettingsDialog();
            if (!dialog)
                return Wait(main);
            SaveScreen("rungstudio-system-settings.png", Seen().pictures);
            CWnd* ok = dialog->GetDlgItem(IDOK);
            WxClickAt(ok, Middle(ok));
            break;
        }
        case 8: {
            if (SettingsDialog())
                return Wait(main);
            Seen().dialogClosed = TRUE;
            Seen().stationPane = main->m_wndStatusBar.GetPaneText(5);
            Seen().station = view->GetDocument()->m_nStationNo;
            CLadderRelaySettings settings(*view);
            Seen().markerRange = settings.MarkerRange();
            Seen().signedValues = settings.SignedValues();
            const std::vector<std::string> requests = Relay()->Requests();
            for (size_t k = m_nRequestsBefore; k < requests.size(); ++k) {
                const std::string letters = requests[k].substr(5, 2);
                if (letters == "IW" || letters == "SW" || letters == "XW")
                    Seen().settingFrames.push_back(requests[k].substr(5, std::strchr("MU", requests[k][7]) ? 3 : 2));
            }
            view->UpdateWindow();
            SaveScreen("rungstudio-system-settings-done.png", Seen().pictures);
            m_click.Click([main] { Seen().menuClicked = Seen().menuClicked && WxClickMenuTitle(main, "Relay"); });
            break;
        }
        case 9:
            m_click.Click([main] {
                Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "Relay", "Set RTC...");
            });
            break;
        case 10: {
            CDialog& clock = view->m_RtcDlg;
            if (!clock.GetSafeHwnd() || !clock.IsWindowVisible())
                return Wait(main);
            Seen().clockSeen = TRUE;
            Seen().clockHour = int(clock.GetDlgItemInt(IDC_SETRTC_HOUR));
            SaveScreen("rungstudio-set-rtc.png", Seen().pictures);
            CWnd* ok = clock.GetDlgItem(IDOK);
            WxClickAt(ok, Middle(ok));
            break;
        }
        case 11:
            if (view->m_RtcDlg.IsWindowVisible())
                return Wait(main);
            Seen().clockWrites = Relay()->RequestCount("BWR010");
            m_click.Click([main] { Seen().menuClicked = Seen().menuClicked && WxClickMenuTitle(main, "Relay"); });
            break;
        case 12:
            m_click.Click([main] {
                Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "Relay", "Password...");
            });
            break;
        case 13: {
            CDialog& password = view->m_NewPasswordDlg;
            if (!password.GetSafeHwnd() || !password.IsWindowVisible())
                return Wait(main);
            Seen().passwordSeen = TRUE;
            SaveScreen("rungstudio-new-password.png", Seen().pictures);
            CWnd* cancel = password.GetDlgItem(IDCANCEL);
            WxClickAt(cancel, Middle(cancel));
            break;
        }
        case 14:
            if (view->m_NewPasswordDlg.IsWindowVisible())
                return Wait(main);
            Seen().passwordClosed = TRUE;
            // The command marks the program changed; closing asks nothing.
            Seen().passwordMarkedChanged = view->GetDocument()->IsModified();
            view->GetDocument()->SetModifiedFlag(FALSE);
            return Finish(main);
        }
        ++m_nPhase;
        return TRUE;
    }

private:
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
            std::fprintf(stderr, "RungStudio settings smoke test: phase %d waited in vain\n", m_nPhase);
            return Finish(main);
        }
        return TRUE;
    }
    BOOL Finish(CMainFrame* main)
    {
        if (CLadderSetIDDlg* dialog = SettingsDialog())
            dialog->EndDialog(IDCANCEL);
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
    size_t m_nRequestsBefore = 0;
};

class CSettingsRungStudio : public CQM5LADDERApp {
public:
    BOOL InitInstance() override
    {
        if (!CQM5LADDERApp::InitInstance())
            return FALSE;
        m_driver.Start();
        return TRUE;
    }
    CSettingsDriver m_driver;
};

// I01 drives Q01.
bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc&, CQM5LADDERView* view) {
        PutRung(view, 0, "I01-", "\x07Q01");
    });
}

} // namespace

TEST(LadderSettingsSmokeTest, RunStopAndTheSystemSettingsByClicks)
{
    XvfbDisplay display;
    if (!display.Start())
        GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    char pattern[] = "/tmp/laddersettings-smoke-XXXXXX";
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
        CSettingsRungStudio app;
        exitCode = RunWxApplication(2, argv);
    }
    relay.Stop();
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
    EXPECT_TRUE(seen.runClicked) << "input cannot be simulated on this display";
    EXPECT_TRUE(seen.monitoring);
    EXPECT_TRUE(seen.stopClicked);
    EXPECT_TRUE(seen.stopped);
    EXPECT_EQ(seen.stops, 2);   // the end of monitoring's and the command's
    EXPECT_TRUE(seen.menuClicked);
    EXPECT_TRUE(seen.dialogSeen);
    EXPECT_TRUE(seen.dialogClosed);
    EXPECT_EQ(seen.stationPane, "ID:12");
    EXPECT_EQ(seen.station, 12);
    EXPECT_EQ(seen.signedValues, 1);
    EXPECT_EQ(seen.markerRange, 2);
    EXPECT_EQ(seen.settingFrames, std::vector<std::string>({"IW", "SW", "SWM", "SWU", "XW"}));
    EXPECT_TRUE(seen.clockSeen);
    EXPECT_EQ(seen.clockHour, 14);   // the test relay's clock
    EXPECT_EQ(seen.clockWrites, 1);
    EXPECT_TRUE(seen.passwordSeen);
    EXPECT_TRUE(seen.passwordClosed);
    EXPECT_TRUE(seen.passwordMarkedChanged);
    EXPECT_EQ(seen.pictures.size(), 5u);
    std::system(("rm -rf '" + dir + "'").c_str());
}

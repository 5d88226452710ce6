// RungStudio writes a program into the test relay on a pseudo-terminal under
// a private X server: a new program with one rung, the link made on the
// relay's port, Relay > Write to Relay clicked on the menu bar, the overwrite
// question answered with Return, and the "written" message closed with
// Return. The relay then holds the rung's block and the end of the program.
// Pictures of the screen land in the test-picture folder for a person to
// look at.
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "app/CQM5LADDERApp.h"
#include "dialogs/CLadderConfirmDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "link/CLinkPort.h"
#include "protocol/CRelayProtocol.h"
#include "relay/CTestRelay.h"
#include "relay/CTestRelayMemory.h"

#include "rungstudio_ids.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr DWORD kBaud = 19200;

struct Observed {
    BOOL programOpen = FALSE;
    BOOL linkOpened = FALSE;
    BOOL menuClicked = FALSE;
    CString question;
    BOOL written = FALSE;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

std::string& RelayPort()
{
    static std::string port;
    return port;
}

CTestRelay& Relay()
{
    static CTestRelay relay;
    return relay;
}

template <class Dialog>
Dialog* FocusedDialog()
{
    for (CWnd* wnd = CWnd::GetFocus(); wnd; wnd = wnd->GetParent())
        if (wnd->IsKindOf(RUNTIME_CLASS(CDialog))) {
            auto* dialog = dynamic_cast<Dialog*>(wnd);
            return dialog && dialog->IsModal() ? dialog : nullptr;
        }
    return nullptr;
}

// The view linked to the relay's port as the Link command leaves it (the
// Link command's own smoke test drives its dialogs), to a relay of the
// program's model.
BOOL LinkView(CQM5LADDERView& view)
{
    CTestRelayMemory memory = Relay().Memory();
    memory.m_nModel = view.GetDocument()->m_nModelCode;
    Relay().UseMemory(memory);
    if (g_LinkPort.Open(RelayPort().c_str(), kBaud, 2048, 2048) != CSerial::LINK_OK)
        return FALSE;
    g_LinkPort.Setup(kBaud, 8, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE);
    g_LinkPort.SetupHandshaking(CSerial::HANDSHAKE_LINES_ON);
    g_LinkPort.SetLinkedView(&view.m_LinkedView);
    g_nStationNumber = view.GetDocument()->m_nStationNo;
    view.m_bLinked = TRUE;
    view.m_fFirmwareVersion = 3.21f;
    view.m_strFirmware = "3.2";
    return TRUE;
}

// The user's steps, one a tick of a timer that keeps running; the Write
// command's question and the write's message come up inside the click and
// the tick that run them, and the later steps come on the ticks inside.
class CWriteUser : public CWnd {
public:
    void Start()
    {
        CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kTickTimer, kTickMs);
    }
    BOOL IsDone() const { return m_bDone; }
    void OnTimer(UINT_PTR nIDEvent)
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        if (nIDEvent == kMenuItemTimer) {
            KillTimer(kMenuItemTimer);
            Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "Relay", "Write to Relay...");
            return;
        }
        if (!m_bDone && !Act(*main)) {
            m_bDone = TRUE;
            KillTimer(kTickTimer);
        }
    }

private:
    static constexpr UINT_PTR kTickTimer = 1;
    static constexpr UINT_PTR kMenuItemTimer = 2;
    static constexpr UINT kTickMs = 500;

    BOOL Act(CMainFrame& mainFrame)
    {
        CMainFrame* main = &mainFrame;
        switch (m_nPhase++) {
        case 0:
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            break;
        case 1:
            WxPressKey(VK_RETURN);    // the model offered
            break;
        case 2: {
            CQM5LADDERView* view = main->GetActiveLadderView();
            Seen().programOpen = view != nullptr;
            if (!view)
                return FALSE;
            std::memcpy(view->m_Text, "I01-", 4);
            std::memcpy(view->m_Text + 12, "\x07Q01", 4);
            view->Invalidate();
            Seen().linkOpened = LinkView(*view);
            if (!Seen().linkOpened)
                return FALSE;
            Seen().menuClicked = WxClickMenuTitle(main, "Relay");
            break;
        }
        case 3:
            SaveScreen("ladder-write-menu.png", Seen().pictures);
            SetTimer(kMenuItemTimer, 1);
            break;
        case 4: {
            auto* question = FocusedDialog<CLadderConfirmDlg>();
            if (!question)
                return Wait();
            Seen().question = question->m_strText;
            SaveScreen("ladder-write-question.png", Seen().pictures);
            WxPressKey(VK_RETURN);
            break;
        }
        case 5: {
            // The write runs on the tick of timer 12 and ends with its
            // message, once the station number went in last.
            CQM5LADDERView* view = main->GetActiveLadderView();
            if (!view->m_bWriting || Relay().RequestCount("IW") == 0)
                return Wait();
            SaveScreen("ladder-write-done.png", Seen().pictures);
            WxPressKey(VK_RETURN);
            break;
        }
        case 6: {
            CQM5LADDERView* view = main->GetActiveLadderView();
            if (view->m_bWriting)
                return Wait();
            Seen().written = view->m_bLinkFailed == 0;
            SaveScreen("ladder-write-after.png", Seen().pictures);
            break;
        }
        default:
            return FALSE;
        }
        return TRUE;
    }
    BOOL Wait()
    {
        if (++m_nWaits > kMostWaits) {
            std::fprintf(stderr, "RungStudio write smoke test: step %d waited in vain\n", m_nPhase - 1);
            std::_Exit(2);
        }
        --m_nPhase;
        return TRUE;
    }

    static constexpr int kMostWaits = 60;
    int m_nPhase = 0;
    int m_nWaits = 0;
    BOOL m_bDone = FALSE;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWriteUser, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CLadderWriteDriver : public CSmokeStepDriver {
public:
    CLadderWriteDriver() : CSmokeStepDriver("RungStudio write") {}

protected:
    BOOL RunStep(int step) override
    {
        if (step == 0) {
            m_user.Start();
            return TRUE;
        }
        if (!m_user.IsDone())
            return TRUE;
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        if (CQM5LADDERView* view = main->GetActiveLadderView())
            view->GetDocument()->SetModifiedFlag(FALSE);
        g_LinkPort.Close();
        m_user.DestroyWindow();
        DestroyWindow();
        main->PostMessage(WM_CLOSE);
        return FALSE;
    }

private:
    CWriteUser m_user;
};

class CSmokeRungStudio : public CQM5LADDERApp {
public:
    BOOL InitInstance() override
    {
        if (!CQM5LADDERApp::InitInstance())
            return FALSE;
        m_driver.Start();
        return TRUE;
    }

    CLadderWriteDriver m_driver;
};

using LadderWriteSmokeTest = XvfbSmokeTest;

TEST_F(LadderWriteSmokeTest, WriteFromTheMenuFillsTheRelay)
{
    char pattern[] = "/tmp/ladder-write-smoke-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    CTestRelay& relay = Relay();
    CTestRelayMemory memory;
    memory.m_bFbdMode = false;
    memory.m_strFirmware = "32";
    memory.m_strVersion = "321";
    memory.m_nModel = 0x00;
    relay.UseMemory(memory);
    RelayPort() = relay.StartPty();
    ASSERT_FALSE(RelayPort().empty());

    char name[] = "RungStudio";
    char* argv[] = {name, nullptr};
    int exitCode = -1;
    {
        CSmokeRungStudio app;
        exitCode = RunWxApplication(1, argv);
    }
    const CTestRelayMemory held = relay.Memory();
    relay.Stop();
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
    EXPECT_TRUE(seen.programOpen);
    EXPECT_TRUE(seen.linkOpened);
    ASSERT_TRUE(seen.menuClicked) << "input cannot be simulated on this display";
    EXPECT_FALSE(seen.question.IsEmpty());
    EXPECT_TRUE(seen.written);
    EXPECT_EQ(held.m_Ladder.m_nEndWrites, 1);
    EXPECT_EQ(held.m_Ladder.m_Program.count("LW01"), 1u);
    EXPECT_EQ(held.m_Ladder.m_Program.count("IW"), 1u);
    EXPECT_EQ(seen.pictures.size(), 4u);
    std::system(("rm -rf '" + dir + "'").c_str());
}

} // namespace

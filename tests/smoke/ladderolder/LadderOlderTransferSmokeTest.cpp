// RungStudio writes a program into the test relay of older firmware (2.3)
// and reads it back under a private X server, as a user does: a new program
// of three rungs, Relay > Write to Relay clicked on the menu bar, the
// overwrite question and the "written" message answered with Return; the
// program on the screen emptied, Relay > Read from Relay clicked, and the
// grid then showing the relay's program again, converted from the older
// layouts. Pictures of every stage land in the test-picture folder for a
// person to look at.
#include "rungstudio/support/LadderRelayFrames.h"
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
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr DWORD kBaud = 19200;
constexpr int kRows = 3;

struct Observed {
    BOOL programOpen = FALSE;
    BOOL linked = FALSE;
    BOOL clicked = TRUE;
    BOOL written = FALSE;
    std::string rowsWritten;
    std::string rowsCleared;
    std::string rowsRead;
    int timerPreset = -1;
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

void Put(CQM5LADDERView& view, int row, int cell, const char* text)
{
    std::memcpy(view.m_Text + row * 16 + cell * 4, text, std::strlen(text));
}

// Three rungs within the older relay's limits: two contacts into an output,
// a timer with its preset set, a contact into a counter.
void FillProgram(CQM5LADDERView& view)
{
    Put(view, 0, 0, "I01-");
    Put(view, 0, 1, "I02-");
    Put(view, 0, 3, "\x07" "Q01");
    Put(view, 1, 0, "M01-");
    Put(view, 1, 3, "\x07" "T01");
    Put(view, 2, 0, "I04-");
    Put(view, 2, 3, "\x07" "C02");
    view.m_TimerTable.Record(1)[2] = 0x25;
    view.Invalidate();
}

std::string RowsOf(const CQM5LADDERView& view)
{
    std::string text;
    for (int row = 0; row < kRows; ++row) {
        for (int i = 0; i < 16; ++i) {
            const char ch = view.m_Text[row * 16 + i];
            text += ch > ' ' && ch < 0x7F ? ch : ch == ' ' || ch == 0 ? ' ' : '.';
        }
        text += '\n';
    }
    return text;
}

// The view linked to the relay's port as the Link command leaves it, to a
// relay of the program's model and of firmware 2.3, which holds the older
// frames of a cleared relay where the write sends none.
BOOL LinkView(CQM5LADDERView& view)
{
    CTestRelayMemory memory = Relay().Memory();
    memory.m_nModel = view.GetDocument()->m_nModelCode;
    auto defaults = std::make_unique<CLadderGrid>();
    defaults->m_byModelCode = BYTE(memory.m_nModel);
    defaults->InitElementTables();
    memory.m_Ladder.m_Cleared = LadderRelayFrames(*defaults, 2.3f);
    Relay().UseMemory(memory);
    if (g_LinkPort.Open(RelayPort().c_str(), kBaud, 2048, 2048) != CSerial::LINK_OK)
        return FALSE;
    g_LinkPort.Setup(kBaud, 8, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE);
    g_LinkPort.SetupHandshaking(CSerial::HANDSHAKE_LINES_ON);
    g_LinkPort.SetLinkedView(&view.m_LinkedView);
    g_nStationNumber = view.GetDocument()->m_nStationNo;
    view.m_bLinked = TRUE;
    view.m_fFirmwareVersion = 2.3f;
    view.m_strFirmware = "2.3";
    return TRUE;
}

// The user's steps, one a tick of a timer that keeps running: the Write
// command's question and the write's message come up inside the click and
// the tick that run them, and the later steps come on the ticks inside.
class COlderUser : public CWnd {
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
            Seen().clicked = Seen().clicked && WxClickMenuItem(main, "Relay", m_pszMenuItem);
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
        CQM5LADDERView* view = main->GetActiveLadderView();
        switch (m_nPhase++) {
        case 0:
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            break;
        case 1:
            WxPressKey(VK_RETURN);    // the model offered
            break;
        case 2:
            Seen().programOpen = view != nullptr;
            if (!view)
                return FALSE;
            FillProgram(*view);
            Seen().rowsWritten = RowsOf(*view);
            Seen().linked = LinkView(*view);
            if (!Seen().linked)
                return FALSE;
            ClickMenu(*main, "Write to Relay...");
            break;
        case 3:
            SaveScreen("ladderolder-write-menu.png", Seen().pictures);
            SetTimer(kMenuItemTimer, 1);
            break;
        case 4:
            if (!FocusedConfirmation())
                return Wait();
            SaveScreen("ladderolder-write-question.png", Seen().pictures);
            WxPressKey(VK_RETURN);
            break;
        case 5:
            // The write runs on the tick of timer 12 and ends with its
            // message, once the station number went in last.
            if (!view->m_bWriting || Relay().RequestCount("IW") == 0)
                return Wait();
            SaveScreen("ladderolder-write-done.png", Seen().pictures);
            WxPressKey(VK_RETURN);
            break;
        case 6:
            if (view->m_bWriting)
                return Wait();
            Seen().written = TRUE;
            std::memset(view->m_Text, ' ', 16 * kRows);
            view->m_TimerTable.Record(1)[2] = 0;
            view->GetDocument()->SetModifiedFlag(FALSE);
            view->Invalidate();
            Seen().rowsCleared = RowsOf(*view);
            ClickMenu(*main, "Read from Relay...");
            break;
        case 7:
            SaveScreen("ladderolder-read-menu.png", Seen().pictures);
            SetTimer(kMenuItemTimer, 1);
            break;
        case 8:
            // The read runs on timer 11 after the command and ends with the
            // relay's system reads.
            if (view->m_bReading || Relay().RequestCount("XR") == 0)
                return Wait();
            Seen().rowsRead = RowsOf(*view);
            Seen().timerPreset = view->m_TimerTable.Record(1)[2];
            SaveScreen("ladderolder-read.png", Seen().pictures);
            break;
        default:
            return FALSE;
        }
        return TRUE;
    }
    void ClickMenu(CMainFrame& main, const char* item)
    {
        m_pszMenuItem = item;
        Seen().clicked = Seen().clicked && WxClickMenuTitle(&main, "Relay");
    }
    static BOOL FocusedConfirmation()
    {
        for (CWnd* wnd = CWnd::GetFocus(); wnd; wnd = wnd->GetParent())
            if (wnd->IsKindOf(RUNTIME_CLASS(CDialog)))
                return static_cast<CDialog*>(wnd)->IsModal();
        return FALSE;
    }
    BOOL Wait()
    {
        if (++m_nWaits > kMostWaits) {
            SaveScreen("ladderolder-stuck.png", Seen().pictures);
            std::fprintf(stderr, "RungStudio older transfer smoke test: step %d waited in vain\n", m_nPhase - 1);
            std::_Exit(2);
        }
        --m_nPhase;
        return TRUE;
    }

    static constexpr int kMostWaits = 60;
    int m_nPhase = 0;
    int m_nWaits = 0;
    BOOL m_bDone = FALSE;
    const char* m_pszMenuItem = "";

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COlderUser, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class COlderTransferDriver : public CSmokeStepDriver {
public:
    COlderTransferDriver() : CSmokeStepDriver("RungStudio older transfer") {}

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
    COlderUser m_user;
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

    COlderTransferDriver m_driver;
};

using LadderOlderTransferSmokeTest = XvfbSmokeTest;

TEST_F(LadderOlderTransferSmokeTest, WriteAndReadBackFromTheMenu)
{
    char pattern[] = "/tmp/ladder-older-smoke-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    CTestRelay& relay = Relay();
    CTestRelayMemory memory;
    memory.m_bFbdMode = false;
    memory.m_strFirmware = "23";
    memory.m_strVersion = "230";
    memory.m_nModel = 0x00;
    memory.m_Settings["SW"] = "SW405000";
    memory.m_Settings["XW"] = "XW10";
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
    const int olderBlocks = relay.RequestCount("LR");
    relay.Stop();
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
    EXPECT_TRUE(seen.programOpen);
    EXPECT_TRUE(seen.linked);
    ASSERT_TRUE(seen.clicked) << "input cannot be simulated on this display";
    EXPECT_TRUE(seen.written);
    const std::string blankRow = std::string(16, ' ') + "\n";
    EXPECT_EQ(seen.rowsCleared, blankRow + blankRow + blankRow);
    EXPECT_EQ(olderBlocks, 50);
    EXPECT_EQ(seen.rowsRead, "I01-I02-    .Q01\n"
                             "M01-        .T01\n"
                             "I04-        .C02\n");
    EXPECT_EQ(seen.timerPreset, 0x25);
    EXPECT_EQ(seen.pictures.size(), 5u);
    std::system(("rm -rf '" + dir + "'").c_str());
}

} // namespace

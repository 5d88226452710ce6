// RungStudio writes a program into the test relay of older firmware (2.3)
// and reads it back under a private X server, as a user does: a new program
// of three rungs, Relay > Write to Relay clicked on the menu bar, the
// overwrite question and the one "written" message answered with Return; the
// program on the screen emptied, Relay > Read from Relay clicked, and the
// grid then showing the relay's program again, converted from the older
// layouts. Pictures of every stage land in the test-picture folder for a
// person to look at.
#include "rungstudio/support/LadderRelayFrames.h"
#include "smoke/support/CMessageBoxAnswer.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderRelayLink.h"
#include "smoke/support/LadderUserStepsDriver.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeTestRelay.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "relay/CTestRelayMemory.h"

#include "rungstudio_ids.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 3;

struct Observed {
    BOOL programOpen = FALSE;
    BOOL linked = FALSE;
    BOOL clicked = TRUE;
    CString doneMessage;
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
    CTestRelayMemory memory = SmokeTestRelay().Memory();
    memory.m_nModel = view.GetDocument()->m_nModelCode;
    auto defaults = std::make_unique<CLadderGrid>();
    defaults->m_byModelCode = BYTE(memory.m_nModel);
    defaults->InitElementTables();
    memory.m_Ladder.m_Cleared = LadderRelayFrames(*defaults, 2.3f);
    SmokeTestRelay().UseMemory(memory);
    return LinkLadderViewToPort(view, SmokeTestRelayPort(), 2.3f, "2.3");
}

// The user's steps, one a tick of a timer that keeps running: the Write
// command's question and the write's message come up inside the click and
// the tick that run them, and the later steps come on the ticks inside.
class COlderUser : public CTickingUserSteps {
public:
    COlderUser() : CTickingUserSteps("RungStudio older transfer") {}

private:
    BOOL Act(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        switch (step) {
        case 0:
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            break;
        case 1:
            // The model offered, once the Select Model dialog is open.
            if (!PressInModalDialog(VK_RETURN))
                return Wait();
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
            ClickMenuItemOnItsOwnTimer(*main);
            break;
        case 4:
            if (!FocusedModalDialog())
                return Wait();
            EndModalDialogBy([](CDialog&) { return WxPressKey(VK_RETURN); }, "ladderolder-write-question.png",
                             Seen().pictures);
            break;
        case 5:
            // The write runs on the tick of timer 12 and ends with its
            // one message, once the station number went in last.
            if (!m_doneMessage.Done())
                return Wait();
            Seen().doneMessage = m_doneMessage.Text();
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
            ClickMenuItemOnItsOwnTimer(*main);
            break;
        case 8:
            // The read runs on timer 11 after the command and ends with the
            // relay's system reads.
            if (view->m_bReading || SmokeTestRelay().RequestCount("XR") == 0)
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
    void BeforeGivingUp() override { SaveScreen("ladderolder-stuck.png", Seen().pictures); }
    // The Relay menu's title clicked; its item `item` on a later step.
    void ClickMenu(CMainFrame& main, const char* item)
    {
        m_pszMenuItem = item;
        Seen().clicked = Seen().clicked && WxClickMenuTitle(&main, "Relay");
    }
    void ClickMenuItemOnItsOwnTimer(CMainFrame& main)
    {
        const char* item = m_pszMenuItem;
        ClickOnItsOwnTimer([&main, item] {
            Seen().clicked = Seen().clicked && WxClickMenuItem(&main, "Relay", item);
        });
    }

    const char* m_pszMenuItem = "";
    CMessageBoxAnswer m_doneMessage{VK_RETURN, "ladderolder-write-done.png", Seen().pictures};
};

class COlderTransferDriver : public CLadderUserStepsDriver<COlderUser> {
public:
    COlderTransferDriver() : CLadderUserStepsDriver("RungStudio older transfer") {}
};

using LadderOlderTransferSmokeTest = XvfbSmokeTest;

TEST_F(LadderOlderTransferSmokeTest, WriteAndReadBackFromTheMenu)
{
    CTestRelayMemory memory = LadderRelayMemory("23", "230");
    memory.m_nModel = 0x00;
    memory.m_Settings["SW"] = "SW405000";
    memory.m_Settings["XW"] = "XW10";
    ASSERT_TRUE(StartSmokeTestRelay(memory));
    CSmokeTempFolder config("ladder-older-config");
    ASSERT_TRUE(config.IsMade());
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    ExpectCleanDrivenRungStudioRun<COlderTransferDriver>("ladder-older-smoke");
    const int olderBlocks = SmokeTestRelay().RequestCount("LR");
    SmokeTestRelay().Stop();
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.programOpen);
    EXPECT_TRUE(seen.linked);
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    EXPECT_EQ(seen.doneMessage, "The program has been written into the relay.");
    EXPECT_TRUE(seen.written);
    const std::string blankRow = std::string(16, ' ') + "\n";
    EXPECT_EQ(seen.rowsCleared, blankRow + blankRow + blankRow);
    EXPECT_EQ(olderBlocks, 50);
    EXPECT_EQ(seen.rowsRead, "I01-I02-    .Q01\n"
                             "M01-        .T01\n"
                             "I04-        .C02\n");
    EXPECT_EQ(seen.timerPreset, 0x25);
    EXPECT_EQ(seen.pictures.size(), 5u);
}

} // namespace

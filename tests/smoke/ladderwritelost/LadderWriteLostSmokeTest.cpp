// RungStudio writes to a test relay that goes deaf once its program is
// cleared, under a private X server: a new program with one rung, the link
// made on the relay's port, Relay > Write to Relay clicked on the menu bar
// and the overwrite question answered with Return. The user then reads the
// cause first ("the relay does not answer"), then what it left behind (an
// incomplete program), each answered by its text in that order, and no
// progress window stays after them. Pictures of the screen land in the
// test-picture folder for a person to look at.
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
#include "dialogs/CLadderConfirmDlg.h"
#include "dialogs/CLadderMessageDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "relay/CTestRelayMemory.h"

#include "rungstudio_ids.h"
#include "rungstudio_transfer_ids.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A silent relay gives up within a second a try.
const DWORD kDeafReplyWaitMs = 300;

struct Observed : LinkedProgramSight {
    CString question;
    // The texts of the messages in the order they came, and as expected.
    std::vector<std::string> messages;
    std::vector<std::string> expected;
    BOOL progressShownAtTheEnd = TRUE;
    BOOL linkedAtTheEnd = TRUE;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

std::string Text(UINT id)
{
    CString text;
    text.LoadString(id);
    return text.str();
}

// The view linked to the relay's port as the Link command leaves it, to a
// relay of the program's model that answers until its program is cleared.
BOOL LinkView(CQM5LADDERView& view)
{
    CTestRelayMemory memory = SmokeTestRelay().Memory();
    memory.m_nModel = view.GetDocument()->m_nModelCode;
    SmokeTestRelay().UseMemory(memory);
    if (!LinkLadderViewToPort(view, SmokeTestRelayPort(), 3.21f, "3.2"))
        return FALSE;
    g_LinkPort.SetupReadTimer(19200, kDeafReplyWaitMs);
    for (const char* deafTo : {"LW", "FW", "GW", "AW", "HW", "IR"})
        SmokeTestRelay().InjectFault(deafTo, CTestRelay::Fault::Silence, -1);
    return TRUE;
}

// The user's steps, one a tick of a timer that keeps running; the Write
// command's question and the write's messages come up inside the click and
// the tick that run them, and the later steps come on the ticks inside.
class CWriteUser : public CTickingUserSteps {
public:
    CWriteUser() : CTickingUserSteps("RungStudio write to a deaf relay") {}

private:
    BOOL AnswerMessage(const std::string& expected, const char* picture)
    {
        return AnswerMessageOf<CLadderMessageDlg>(expected, picture, Seen().messages, Seen().pictures);
    }

    BOOL Act(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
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
            if (!LinkNewProgramAndOpenRelayMenu(main, Seen(), LinkView))
                return FALSE;
            break;
        case 3:
            ClickOnItsOwnTimer([main] {
                Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "Relay", "Write to Relay...");
            });
            break;
        case 4: {
            auto* question = FocusedModalDialogOf<CLadderConfirmDlg>();
            if (!question)
                return Wait();
            Seen().question = question->m_strText;
            EndModalDialogBy([](CDialog&) { return WxPressKey(VK_RETURN); }, nullptr, Seen().pictures);
            break;
        }
        case 5:
            // The write runs on the tick of timer 12; the relay stays silent.
            Seen().expected = { Text(IDS_LADDER_MONITOR_ERROR), Text(IDS_LADDER_WRITE_INCOMPLETE) };
            if (!AnswerMessage(Seen().expected[0], "ladder-write-lost-cause.png"))
                return Wait();
            break;
        case 6:
            if (!AnswerMessage(Seen().expected[1], "ladder-write-lost-incomplete.png"))
                return Wait();
            break;
        case 7: {
            CQM5LADDERView* view = main->GetActiveLadderView();
            if (FocusedModalDialog() || view->m_bWriting)
                return Wait();
            Seen().progressShownAtTheEnd = view->m_pProgressDlg->IsWindowVisible();
            Seen().linkedAtTheEnd = view->m_bLinked;
            SaveScreen("ladder-write-lost-after.png", Seen().pictures);
            break;
        }
        default:
            return FALSE;
        }
        return TRUE;
    }
};

class CLadderWriteLostDriver : public CLadderUserStepsDriver<CWriteUser> {
public:
    CLadderWriteLostDriver() : CLadderUserStepsDriver("RungStudio write to a deaf relay") {}
};

using LadderWriteLostSmokeTest = XvfbSmokeTest;

TEST_F(LadderWriteLostSmokeTest, TheCauseComesBeforeTheIncompleteProgramAndNoProgressStays)
{
    CTestRelayMemory memory = LadderRelayMemory("32", "321");
    memory.m_nModel = 0x00;
    ASSERT_TRUE(StartSmokeTestRelay(memory));
    CSmokeTempFolder config("ladder-write-lost-config");
    ASSERT_TRUE(config.IsMade());
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    ExpectCleanDrivenRungStudioRun<CLadderWriteLostDriver>("ladder-write-lost-smoke");
    const CTestRelayMemory held = SmokeTestRelay().Memory();
    SmokeTestRelay().Stop();
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.programOpen);
    EXPECT_TRUE(seen.linkOpened);
    ASSERT_TRUE(seen.menuClicked) << WhyInputFailed();
    EXPECT_FALSE(seen.question.IsEmpty());
    EXPECT_EQ(held.m_Ladder.m_nEndWrites, 0);
    ASSERT_EQ(seen.expected.size(), 2u);
    EXPECT_FALSE(seen.expected[0].empty());
    EXPECT_FALSE(seen.expected[1].empty());
    EXPECT_EQ(seen.messages, seen.expected);
    EXPECT_FALSE(seen.progressShownAtTheEnd);
    EXPECT_FALSE(seen.linkedAtTheEnd);
    EXPECT_EQ(seen.pictures.size(), 3u);
}

} // namespace

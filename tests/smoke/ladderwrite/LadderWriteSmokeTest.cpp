// RungStudio writes a program into the test relay on a pseudo-terminal under
// a private X server: a new program with one rung, the link made on the
// relay's port, Relay > Write to Relay clicked on the menu bar, the overwrite
// question answered with Return, and the "written" message, shown once,
// closed with Return. The relay then holds the rung's block and the end of
// the program. Pictures of the screen land in the test-picture folder for a
// person to look at.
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
#include "dialogs/CLadderConfirmDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "relay/CTestRelayMemory.h"

#include "rungstudio_ids.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Observed : LinkedProgramSight {
    CString question;
    CString doneMessage;
    BOOL written = FALSE;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// The view linked to the relay's port as the Link command leaves it (the
// Link command's own smoke test drives its dialogs), to a relay of the
// program's model.
BOOL LinkView(CQM5LADDERView& view)
{
    CTestRelayMemory memory = SmokeTestRelay().Memory();
    memory.m_nModel = view.GetDocument()->m_nModelCode;
    SmokeTestRelay().UseMemory(memory);
    return LinkLadderViewToPort(view, SmokeTestRelayPort(), 3.21f, "3.2");
}

// The user's steps, one a tick of a timer that keeps running; the Write
// command's question and the write's message come up inside the click and
// the tick that run them, and the later steps come on the ticks inside.
class CWriteUser : public CTickingUserSteps {
public:
    CWriteUser() : CTickingUserSteps("RungStudio write") {}

private:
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
            SaveScreen("ladder-write-menu.png", Seen().pictures);
            ClickOnItsOwnTimer([main] {
                Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "Relay", "Write to Relay...");
            });
            break;
        case 4: {
            auto* question = FocusedModalDialogOf<CLadderConfirmDlg>();
            if (!question)
                return Wait();
            Seen().question = question->m_strText;
            EndModalDialogBy([](CDialog&) { return WxPressKey(VK_RETURN); }, "ladder-write-question.png",
                             Seen().pictures);
            break;
        }
        case 5:
            // The write runs on the tick of timer 12 and ends with its
            // one message, once the station number went in last.
            if (!m_doneMessage.Done())
                return Wait();
            Seen().doneMessage = m_doneMessage.Text();
            break;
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

    CMessageBoxAnswer m_doneMessage{VK_RETURN, "ladder-write-done.png", Seen().pictures};
};

class CLadderWriteDriver : public CLadderUserStepsDriver<CWriteUser> {
public:
    CLadderWriteDriver() : CLadderUserStepsDriver("RungStudio write") {}
};

using LadderWriteSmokeTest = XvfbSmokeTest;

TEST_F(LadderWriteSmokeTest, WriteFromTheMenuFillsTheRelay)
{
    CTestRelayMemory memory = LadderRelayMemory("32", "321");
    memory.m_nModel = 0x00;
    ASSERT_TRUE(StartSmokeTestRelay(memory));
    CSmokeTempFolder config("ladder-write-config");
    ASSERT_TRUE(config.IsMade());
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    ExpectCleanDrivenRungStudioRun<CLadderWriteDriver>("ladder-write-smoke");
    const CTestRelayMemory held = SmokeTestRelay().Memory();
    SmokeTestRelay().Stop();
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.programOpen);
    EXPECT_TRUE(seen.linkOpened);
    ASSERT_TRUE(seen.menuClicked) << WhyInputFailed();
    EXPECT_FALSE(seen.question.IsEmpty());
    EXPECT_EQ(seen.doneMessage, "The program has been written into the relay.");
    EXPECT_TRUE(seen.written);
    EXPECT_EQ(held.m_Ladder.m_nEndWrites, 1);
    EXPECT_EQ(held.m_Ladder.m_Program.count("LW01"), 1u);
    EXPECT_EQ(held.m_Ladder.m_Program.count("IW"), 1u);
    EXPECT_EQ(seen.pictures.size(), 4u);
}

} // namespace

// BlockStudio writes to a test relay that goes deaf once its program is
// cleared, under a private X server: a new program where I01 drives Q01, linked
// as a user links it (Operation > Link Com Port..., OK on the relay's port
// listed first, the linked message answered), Operation > Write clicked on
// the menu bar and the overwrite question answered with Return. The user
// then reads the cause first (the communication error), then what it left
// behind (an incomplete program), each answered only when its text is the
// one expected there, and no progress window stays after them. Pictures of
// the screen land in the test-picture folder for a person to look at.
#include "blockstudio/support/PlacedBlocks.h"
#include "smoke/support/CMessageBoxAnswer.h"
#include "smoke/support/CTickingUserSteps.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/ListedRelaySmokeTest.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/ProgramSteps.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "dialogs/CConfirmDlg.h"
#include "dialogs/CMessageDlg.h"
#include "dialogs/link/CCommProgressDlg.h"
#include "dialogs/link/CLinkComPortDlg.h"
#include "document/CTamblePCDoc.h"
#include "link/CLinkPort.h"
#include "relay/CTestRelayMemory.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include "fbd_transfer_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A silent relay gives up within a second a try.
const DWORD kDeafReplyWaitMs = 300;

struct Observed {
    BOOL menuClicked = TRUE;
    BOOL linked = FALSE;
    std::string linkedMessage;
    std::string question;
    // The texts of the messages in the order they came, and as expected.
    std::vector<std::string> messages;
    std::vector<std::string> expected;
    BOOL writingAtTheEnd = TRUE;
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

CTamblePCView* ProgramView()
{
    auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return main ? main->GetActiveProgramView() : nullptr;
}

// The relay of the program's model, listed first by the Link Com Port
// dialog.
void OfferRelayFor(CTamblePCView& view)
{
    AfxGetApp()->WriteProfileString("Link", "ExtraPorts", ListedRelay()->Port().c_str());
    CTestRelayMemory memory;
    memory.m_nModel = CTamblePCView::GetBrandModelCode(view.GetDocument()->m_nModelIndex);
    ListedRelay()->Relay().UseMemory(memory);
    // The clock the linked program's poll reads.
    ListedRelay()->Relay().SetReply("BRR", "0312345624" "1210");
}

// From here the relay answers nothing once its program is cleared.
void MakeRelayDeafAfterTheClear()
{
    g_LinkPort.SetupReadTimer(19200, kDeafReplyWaitMs);
    for (const char* deafTo : {"SW", "XW", "HW", "OW", "EW", "UW", "IW", "AW", "PA", "IR"})
        ListedRelay()->Relay().InjectFault(deafTo, CTestRelay::Fault::Silence, -1);
}

// The user's steps, one a tick of a timer that keeps running; the link
// dialog, the Write question and the write's messages come up inside the
// clicks and the tick that run them, and the later steps come on the ticks
// inside.
class CWriteUser : public CTickingUserSteps {
public:
    CWriteUser() : CTickingUserSteps("BlockStudio write to a deaf relay") {}

private:
    BOOL AnswerMessage(const std::string& expected, const char* picture)
    {
        return AnswerMessageOf<CMessageDlg>(expected, picture, Seen().messages, Seen().pictures);
    }

    BOOL ClickMenu(const char* item)
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        Seen().menuClicked = Seen().menuClicked && WxClickMenuTitle(main, "Operation");
        ClickOnItsOwnTimer([main, item] {
            Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "Operation", item);
        });
        return TRUE;
    }

    BOOL Act(int step) override
    {
        CTamblePCView* view = ProgramView();
        switch (step) {
        case 0:
            OpenNewProgram();
            return TRUE;
        case 1:
            if (!view)
                return Wait();
            PlaceBlock(*view, BlockType::Input, "I01", 120, 120);
            PlaceBlock(*view, BlockType::Output, "Q01", 400, 120);
            view->ConnectPins(PinIndexOf(*view, "I01", "0"), PinIndexOf(*view, "Q01", "1"));
            view->Invalidate();
            OfferRelayFor(*view);
            return ClickMenu("Link Com Port...");
        case 2:
            // The Link Com Port dialog, and no other, answered with OK.
            if (!FocusedModalDialogOf<CLinkComPortDlg>())
                return Wait();
            return ClickModalDialogButton(IDOK, "blockstudio-write-lost-link.png", Seen().pictures) || Wait();
        case 3:
            if (!m_linkedMessage.Done())
                return Wait();
            Seen().linkedMessage = m_linkedMessage.Text().str();
            Seen().linked = view->m_bLinked;
            MakeRelayDeafAfterTheClear();
            return ClickMenu("Write");
        case 4: {
            auto* question = FocusedModalDialogOf<CConfirmDlg>();
            if (!question || question->m_strText.str() != Text(IDS_OLD_DATA_LOST))
                return Wait();
            Seen().question = question->m_strText.str();
            return EndModalDialogBy([](CDialog&) { return WxPressKey(VK_RETURN); }, nullptr, Seen().pictures)
                || Wait();
        }
        case 5: {
            // The write runs on the view's download tick; the relay stays silent.
            CString communicationError;
            communicationError.LoadString(CCommProgressDlg::COMMUNICATION_ERROR_TEXT);
            Seen().expected = { communicationError.str(), Text(IDS_WRITE_INCOMPLETE) };
            return AnswerMessage(Seen().expected[0], "blockstudio-write-lost-cause.png") || Wait();
        }
        case 6:
            return AnswerMessage(Seen().expected[1], "blockstudio-write-lost-incomplete.png") || Wait();
        case 7:
            if (FocusedModalDialog() || view->m_bWriting)
                return Wait();
            Seen().writingAtTheEnd = view->m_bWriting;
            Seen().progressShownAtTheEnd = view->m_dlgProgress.GetSafeHwnd() && view->m_dlgProgress.IsWindowVisible();
            Seen().linkedAtTheEnd = view->m_bLinked;
            SaveScreen("blockstudio-write-lost-after.png", Seen().pictures);
            return TRUE;
        default:
            return FALSE;
        }
    }

    // What held the walk is pictured for the person who reads the failure.
    void BeforeGivingUp() override { SaveScreen("blockstudio-write-lost-held.png", Seen().pictures); }

    CMessageBoxAnswer m_linkedMessage{VK_RETURN, "blockstudio-write-lost-linked.png", Seen().pictures};
};

// Starts the user's steps and, once they are done, closes the link and
// leaves the program unsaved, which ends the run.
class CWriteLostDriver : public CSmokeStepDriver {
public:
    CWriteLostDriver() : CSmokeStepDriver("BlockStudio write to a deaf relay") {}

private:
    BOOL RunStep(int step) override
    {
        if (step == 0) {
            m_user.Start();
            return TRUE;
        }
        if (!m_user.IsDone())
            return TRUE;
        g_LinkPort.Close();
        m_user.DestroyWindow();
        DestroyWindow();
        CloseUnsavedProgram(*dynamic_cast<CMainFrame*>(AfxGetMainWnd()), ProgramView());
        return FALSE;
    }

    CWriteUser m_user;
};

using WriteLostSmokeTest = ListedRelaySmokeTest;

TEST_F(WriteLostSmokeTest, TheCauseComesBeforeTheIncompleteProgramAndNoProgressStays)
{
    ExpectCleanDrivenRun<CWriteLostDriver>("blockstudio-write-lost");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.menuClicked) << WhyInputFailed();
    EXPECT_EQ(seen.linkedMessage, "The relay is linked.");
    EXPECT_TRUE(seen.linked);
    EXPECT_FALSE(seen.question.empty());
    ASSERT_EQ(seen.expected.size(), 2u);
    EXPECT_EQ(seen.expected[0], "Communication Error!!!");
    EXPECT_FALSE(seen.expected[1].empty());
    EXPECT_EQ(seen.messages, seen.expected);
    EXPECT_FALSE(seen.writingAtTheEnd);
    EXPECT_FALSE(seen.progressShownAtTheEnd);
    EXPECT_FALSE(seen.linkedAtTheEnd);
    EXPECT_EQ(seen.pictures.size(), 5u);
}

} // namespace

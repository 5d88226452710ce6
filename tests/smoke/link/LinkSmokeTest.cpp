// BlockStudio under a private X server on fresh settings: Link Com Port from
// the menu lists the test relay's pseudo-terminal, named through the extra
// ports setting, first; OK alone, clicked, links the program to that relay,
// which the program says in one message. The linked program then goes
// between simulating, editing, writing, reading and monitoring (see
// LinkedRunsWalk.h).
// The dialog and the linked program are pictured for a person to judge.
#include "LinkedRunsWalk.h"
#include "smoke/support/CMessageBoxAnswer.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/ListedRelaySmokeTest.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"

#include "app/CMainFrame.h"
#include "diagram/Globals.h"
#include "dialogs/link/CCommSettingsFile.h"
#include "document/CTamblePCDoc.h"
#include "link/CLinkPort.h"
#include "relay/CTestRelayMemory.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "common_link_dialog_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const UINT_PTR kOkTimer = 1;
const UINT kLookMs = 100;

struct Observed {
    BOOL clicked = TRUE;
    std::string shownPort;
    std::string linkedMessage;
    BOOL linked = FALSE;
    BOOL opened = FALSE;
    std::string savedPort;
    std::vector<std::string> pictures;
    LinkedRunsSeen runs;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// Pictures the Link Com Port dialog once it is shown and clicks its OK,
// from inside its modal loop; then pictures and answers the message that the
// relay is linked, which must come once (see CMessageBoxAnswer.h).
class COkClicker : public CWnd {
public:
    void Arm()
    {
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kOkTimer, kLookMs);
    }
    // A loaded machine can open the dialog and the message late: the
    // clicker looks for them on every tick (the step driver's watchdog
    // bounds the wait).
    void OnTimer(UINT_PTR)
    {
        if (m_bClicked) {
            if (m_linkedMessage.Done()) {
                Seen().linkedMessage = m_linkedMessage.Text().c_str();
                KillTimer(kOkTimer);
            }
            return;
        }
        CDialog* dialog = FocusedModalDialog();
        if (!dialog)
            return;
        KillTimer(kOkTimer);
        m_bClicked = TRUE;
        if (auto* ports = static_cast<CComboBox*>(dialog->GetDlgItem(IDC_LINK_PORT)))
            Seen().shownPort = ports->GetWindowText().str();
        Seen().clicked = Seen().clicked && ClickModalDialogButton(IDOK, "blockstudio-link-com-port.png", Seen().pictures);
        SetTimer(kOkTimer, kLookMs);
    }

private:
    BOOL m_bClicked = FALSE;
    CMessageBoxAnswer m_linkedMessage{VK_RETURN, "blockstudio-link-message.png", Seen().pictures};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COkClicker, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("link smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            if (view) {
                AfxGetApp()->WriteProfileString("Link", "ExtraPorts", ListedRelay()->Port().c_str());
                CTestRelayMemory memory;
                memory.m_nModel = CTamblePCView::GetBrandModelCode(view->GetDocument()->m_nModelIndex);
                ListedRelay()->Relay().UseMemory(memory);
                // The clock the linked program's poll reads.
                ListedRelay()->Relay().SetReply("BRR", "0312345624" "1210");
                Seen().clicked = WxClickMenuTitle(&main, "Operation");
            }
            return TRUE;
        case 2:
            // The dialog runs within the click; the clicker answers it.
            m_clicker.Arm();
            Seen().clicked = Seen().clicked && WxClickMenuItem(&main, "Operation", "Link Com Port...");
            return TRUE;
        case 3:
            if (view) {
                Seen().linked = view->m_bLinked;
                Seen().opened = g_LinkPort.IsOpen();
                Seen().savedPort = CCommSettingsFile(g_strProgramDir).ReadPort().str();
                view->Redraw(TRUE);
                SaveScreen("blockstudio-linked.png", Seen().pictures);
            }
            return TRUE;
        default:
            return view && Seen().linked && m_runs.RunStage(main, *view);
        }
    }

    void FinishSteps(CTamblePCView* view) override
    {
        Seen().runs = m_runs.Seen();
        if (view)
            view->m_bLinked = 0;
        g_LinkPort.Close();
    }

private:
    COkClicker m_clicker;
    CLinkedRunsWalk m_runs{ListedRelay()->Relay()};
};

} // namespace

using LinkSmokeTest = ListedRelaySmokeTest;

// Then, simulated, a drag undone and monitored; simulated, written, read
// back and monitored: every wire came to show each state the relay reported.
TEST_F(LinkSmokeTest, OkAloneLinksToTheFirstListedPortAndWiresShowTheRelayAfterAnUndoAndARead)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-link");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    EXPECT_EQ(seen.shownPort, ListedRelay()->Port());
    EXPECT_EQ(seen.linkedMessage, "The relay is linked.");
    EXPECT_TRUE(seen.linked);
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.savedPort, ListedRelay()->Port());
    EXPECT_EQ(seen.pictures.size(), 3u);

    const LinkedRunsSeen& runs = seen.runs;
    ASSERT_TRUE(runs.input) << WhyInputFailed();
    EXPECT_TRUE(runs.simulated);
    EXPECT_TRUE(runs.dragged);
    EXPECT_TRUE(runs.undone);
    EXPECT_TRUE(runs.monitored);
    EXPECT_EQ(runs.wiresAfterUndo, std::vector<std::string>(3));
    EXPECT_TRUE(runs.written) << runs.writtenMessage;
    EXPECT_TRUE(runs.read);
    EXPECT_TRUE(runs.monitoredAfterRead);
    EXPECT_EQ(runs.wiresAfterRead, std::vector<std::string>(3));
    EXPECT_EQ(runs.pictures.size(), 7u);
}

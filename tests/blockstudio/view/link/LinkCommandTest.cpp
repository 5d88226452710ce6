// The Link command against the test relay on a pseudo-terminal: the relay
// found, identified and linked, a relay of another model linked to a new
// program, and the failures that leave the program unlinked.
#include "blockstudio/support/AppFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CLink.h"
#include "dialogs/link/CCommProgressDlg.h"
#include "dialogs/link/CLinkComPortDlg.h"
#include "dialogs/CSelectModelDlg.h"
#include "document/CTamblePCDoc.h"
#include "diagram/Globals.h"
#include "view/link/RelinkPending.h"

#include "link/CLinkPort.h"
#include "relay/CTestRelay.h"

#include "ui/controls/CComboBox.h"

#include "app/CMainFrame.h"
#include "fbd_link_dialog_ids.h"
#include "fbd_simulation_ids.h"

#include <algorithm>

namespace {

// Runs the Link command from its dialog to the linked view, with the user's part played by
// handlers registered in SetUp. One handler picks the test relay's port and presses OK, another
// fires the progress dialog's timers until the dialog ends. Link sets the status the relay reports
// and then runs the command, so a test chooses the kind of relay by that one string. The results
// are read from the view, the global port, the timers, the message boxes and the status bar panes
// numbered here. The port outlives a single test, so TearDown closes it before the relay stops.
enum { kStatePane = 2, kLinkPane = 3 };

CString Text(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

// MessageShown and the count of errors compare whole texts, so this has to match the message to
// the last character.
const CString kCommError = "Communication Error!!!";

class LinkCommandTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        // Each message box is answered with OK at once, so none can hold up a test.
        m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
        m_strPty = m_relay.StartPty();
        ASSERT_FALSE(m_strPty.empty());
        // The pseudo-terminal gets into the dialog's port list through this profile entry, which
        // must be written before the dialog opens.
        m_app.WriteProfileString("Link", "ExtraPorts", m_strPty.c_str());
        m_pView = NewProgram();
        ASSERT_NE(m_pView, nullptr);
        m_pView->GetDocument()->m_nStationId = 3;
        // The dialog is modal and runs inside OnLinkComPort, so its handler has to be in place
        // before the command is called.
        m_backend.OnDialog(CLinkComPortDlg::IDD, [this](CDialog& shown) {
            auto& dialog = static_cast<CLinkComPortDlg&>(shown);
            CComboBox* ports = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_LINK_PORT));
            ports->SetCurSel(ports->FindStringExact(-1, m_strPty.c_str()));
            // SetCurSel sends no selection message to the parent, so the handler is called by
            // hand.
            dialog.OnSelchangePort();
            if (m_bSearch) {
                CHeadlessBackend::ClickButton(&dialog, IDC_LINK_SEARCH_ON);
                // The range is typed backwards on purpose; the search test expects it stored as 10
                // to 20.
                dialog.SetDlgItemText(IDC_LINK_RANGE_FROM, "20");
                dialog.SetDlgItemText(IDC_LINK_RANGE_TO, "10");
            }
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
        m_backend.OnDialog(CCommProgressDlg::IDD, [this](CDialog& dialog) {
            // The dialog moves on by its timers: the probe timer is tried first, and the pause
            // timer when the probe did not fire. The limit of 200 rounds ends the test even if the
            // dialog would not close.
            for (int tick = 0; tick < 200 && dialog.ContinueModal(); ++tick) {
                if (!m_backend.FireTimer(&dialog, CCommProgressDlg::TIMER_PROBE))
                    m_backend.FireTimer(&dialog, CCommProgressDlg::TIMER_PAUSE);
            }
        });
    }
    void TearDown() override
    {
        g_LinkPort.Close();
        m_relay.Stop();
        AppFixture::TearDown();
    }
    // "MR" data: run state, firmware digits, model code, password flag.
    void Link(const char* status)
    {
        m_relay.SetReply("MR", status);
        m_relay.SetReply("SR", std::string(6, '0'));
        m_pView->OnLinkComPort();
    }
    BOOL MessageShown(const CString& text) const
    {
        const std::vector<CString> shown = MessageTexts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }

    CTestRelay m_relay;
    std::string m_strPty;
    CTamblePCView* m_pView = nullptr;
    bool m_bSearch = false;
};

TEST_F(LinkCommandTest, AStoppedRelayLinksWithItsFirmwareAndArmsThePoll)
{
    struct Case {
        const char* status;
        float firmware;
        const char* text;
        // The document's model family follows the firmware: 2.9 gives 1 and 3.0 gives 0.
        int family;
    } const cases[] = { { "029000", 2.9f, "2.9", 1 }, { "030000", 3.0f, "3.0", 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both cases use the same view, so the link of the first has to be undone before the
        // command can link again.
        m_pView->m_bLinked = 0;
        g_LinkPort.Close();

        Link(c.status);

        EXPECT_EQ(m_pView->m_bLinked, 1);
        EXPECT_FLOAT_EQ(m_pView->m_fFirmwareVersion, c.firmware);
        EXPECT_EQ(m_pView->m_strFirmware, c.text);
        EXPECT_EQ(m_pView->GetDocument()->m_nModelFamily, c.family);
        EXPECT_EQ(m_backend.GetTimerInterval(m_pView, CTamblePCView::TIMER_MONITOR_POLL), 400u);
        EXPECT_EQ(g_LinkPort.GetLinkedView(), &m_pView->m_LinkedView);
    }
    ASSERT_FALSE(m_backend.GetMessageBoxes().empty());
    EXPECT_EQ(m_backend.GetMessageBoxes().back().text, "The relay is linked.");
    EXPECT_FALSE(MessageShown(kCommError));
}

TEST_F(LinkCommandTest, ARunningRelayGoesToMonitoringInsteadOfThePoll)
{
    Link("130000");

    EXPECT_EQ(m_pView->m_bLinked, 1);
    // An interval of 0 means that the timer is not set.
    EXPECT_EQ(m_backend.GetTimerInterval(m_pView, CTamblePCView::TIMER_MONITOR_POLL), 0u);
}

TEST_F(LinkCommandTest, SendingDataLinksTakeTheStationsTable)
{
    m_pView->GetDocument()->m_nStationId = 13;
    // Two links on one station: the first stays in the mode it was constructed with, the second
    // gets mode 1 and values of its own. For station 13 linking gives the first station 5 and bit
    // 41, while the second keeps 2 and 17.
    CLink* sending = new CLink;
    CLink* chosen = new CLink;
    chosen->m_nMode = 1;
    chosen->m_nStation = 2;
    chosen->m_nLinkBit = 17;
    for (CLink* link : { sending, chosen }) {
        link->m_nType = int(BlockType::DataLink);
        m_pView->m_Items.m_items.push_back(link);
        ++m_pView->m_Items.m_nCount;
    }

    Link("030000");

    EXPECT_EQ(sending->m_nStation, 5);
    EXPECT_EQ(sending->m_nLinkBit, 41);
    EXPECT_EQ(chosen->m_nStation, 2);
    EXPECT_EQ(chosen->m_nLinkBit, 17);
}

// Nothing answers, not even the read of the relay's number: the user is
// told once.
TEST_F(LinkCommandTest, ARelayThatDoesNotAnswerLeavesTheProgramUnlinked)
{
    m_relay.InjectFault("", CTestRelay::Fault::Silence, -1);

    Link("030000");

    // Messages still queued are run first, so an error box raised by one of them is counted too.
    m_backend.PumpMessages();
    EXPECT_EQ(m_pView->m_bLinked, 0);
    EXPECT_FALSE(g_LinkPort.IsOpen());
    const std::vector<CString> shown = MessageTexts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), kCommError), 1);
}

TEST_F(LinkCommandTest, TheStationSearchFindsTheRelayAndTheProgramTakesItsNumber)
{
    m_bSearch = true;
    // The document was given station 3, so 12 can come only from the search, whose range includes
    // it.
    m_relay.SetStation(12);

    Link("030000");

    EXPECT_EQ(m_pView->m_bLinked, 1);
    EXPECT_EQ(m_pView->GetDocument()->m_nStationId, 12);
    EXPECT_EQ(m_pView->m_nSearchIdFrom, 10);
    EXPECT_EQ(m_pView->m_nSearchIdTo, 20);
    EXPECT_EQ(g_nStationNumber, 12);
}

TEST_F(LinkCommandTest, ARelayOfAnotherModelIsLinkedToANewProgramOfItsModel)
{
    // Dialogs shown while SetUp made its program are in the list already. Its length now marks
    // where those of this command begin.
    std::vector<UINT> shownBefore = m_backend.GetShownDialogs();

    Link("030080");   // model code 08: a relay without analog values

    EXPECT_EQ(m_pView->m_bLinked, 0);
    // The command leaves the first program unlinked and makes another one; the global now points
    // to the view of that new program.
    CTamblePCView* linked = g_pView;
    ASSERT_NE(linked, m_pView);
    EXPECT_EQ(linked->m_bLinked, 1);
    EXPECT_EQ(linked->GetDocument()->m_nModelIndex, 1);
    EXPECT_EQ(g_LinkPort.GetLinkedView(), &linked->m_LinkedView);
    EXPECT_EQ(g_bRelinkPending, 0);
    const std::vector<UINT>& shown = m_backend.GetShownDialogs();
    // The new program takes its model from the relay, so the user is not asked for one. The port
    // dialog counts once, as the second link uses the port already chosen.
    EXPECT_EQ(std::count(shown.begin() + long(shownBefore.size()), shown.end(), UINT(CSelectModelDlg::IDD)), 0);
    EXPECT_EQ(std::count(shown.begin() + long(shownBefore.size()), shown.end(), UINT(CLinkComPortDlg::IDD)), 1);
}

TEST_F(LinkCommandTest, TheLinkForgetsAProgramThatIsClosed)
{
    Link("030000");
    ASSERT_EQ(g_LinkPort.GetLinkedView(), &m_pView->m_LinkedView);

    // The port holds the address of a member of the view. It has to drop that address as the
    // program closes, or it would be left pointing into a destroyed view.
    m_pView->GetDocument()->OnCloseDocument();

    EXPECT_EQ(g_LinkPort.GetLinkedView(), nullptr);
    EXPECT_FALSE(g_LinkPort.IsOpen());
}

TEST_F(LinkCommandTest, ModelCodesFitByTheirBits)
{
    // A large unit: its code has bit 4.
    const int program = 5;
    const unsigned code = CTamblePCView::GetBrandModelCode(program);
    // Without bit 4 in the program's code, the case that clears it would compare a code with
    // itself.
    ASSERT_NE(code & 0x10, 0u);
    struct Case {
        unsigned relay;
        // -1 is the result for a relay that fits. A difference in bit 0, 3 or 4 is enough to give
        // 1, whichever side has the bit.
        int result;
    } const cases[] = {
        { code, -1 },
        { code | 0x01, 1 },           // the relay has bit 0, the program's model not
        { code | 0x08, 1 },           // bit 3 likewise
        { code & ~0x10u, 1 },         // the program's model has bit 4, the relay not
        { code | 0x02 | 0x40 | 0x80, -1 },   // bits 1, 6 and 7 are not compared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relay);
        m_pView->GetDocument()->m_nModelIndex = program;
        EXPECT_EQ(m_pView->MatchModuleModel(c.relay, 1), c.result);
        // The comparison must leave the program's model as it was, whether or not the relay fits.
        EXPECT_EQ(m_pView->GetDocument()->m_nModelIndex, program);
    }
}

TEST_F(LinkCommandTest, PasswordOpensTheChangeDialogOnlyForARelayWithAPassword)
{
    // The two status strings differ only in the last digit, the password flag.
    struct Case {
        const char* status;
        bool change;   // the change dialog, else the new-password dialog
    } const cases[] = { { "030001", true }, { "030000", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        m_relay.SetReply("MR", c.status);
        m_relay.SetReply("IR", "0300");
        m_pView->GetDocument()->SetModifiedFlag(FALSE);
        g_LinkPort.Close();
        // The port is opened directly, without the Link command, so the view is not linked here.
        ASSERT_EQ(g_LinkPort.Open(m_strPty.c_str()), CSerial::LINK_OK);

        m_pView->OnPassword();

        EXPECT_EQ(m_pView->m_dlgPasswordChange.IsWindowVisible(), c.change);
        EXPECT_EQ(m_pView->m_dlgNewPassword.IsWindowVisible(), !c.change);
        EXPECT_TRUE(m_pView->GetDocument()->IsModified());
        for (CDialog* dialog : { static_cast<CDialog*>(&m_pView->m_dlgPasswordChange),
                                 static_cast<CDialog*>(&m_pView->m_dlgNewPassword) }) {
            // A dialog that was not opened may have no window. The open one must go, or it would
            // still be visible in the next case.
            if (dialog->m_hWnd)
                dialog->DestroyWindow();
        }
    }
}

// Disconnect ends the link the one way every loss of it ends: the link
// panes, the run state and the link's poll follow.
TEST_F(LinkCommandTest, WhileLinkedTheDialogOnlyOffersDisconnect)
{
    Link("030000");
    ASSERT_EQ(m_pView->m_bLinked, 1);
    // Puts a text into the run state pane first, so that the disconnect has something to clear.
    CTamblePCView::ShowRunState(IDS_SIM_STOP);
    ASSERT_NE(m_backend.GetTimerInterval(m_pView, CTamblePCView::TIMER_MONITOR_POLL), 0u);
    // Both start with the opposite of what is expected, so the test also fails if the dialog is
    // not shown.
    BOOL okEnabled = TRUE;
    BOOL disconnectEnabled = FALSE;
    // Takes the place of the handler from SetUp, which would press OK.
    m_backend.OnDialog(CLinkComPortDlg::IDD, [&](CDialog& dialog) {
        okEnabled = dialog.GetDlgItem(IDOK)->IsWindowEnabled();
        disconnectEnabled = dialog.GetDlgItem(IDC_LINK_DISCONNECT)->IsWindowEnabled();
        CHeadlessBackend::ClickButton(&dialog, IDC_LINK_DISCONNECT);
    });

    m_pView->OnLinkComPort();

    EXPECT_FALSE(okEnabled);
    EXPECT_TRUE(disconnectEnabled);
    EXPECT_EQ(m_pView->m_bLinked, 0);
    EXPECT_FALSE(g_LinkPort.IsOpen());
    EXPECT_EQ(m_backend.GetTimerInterval(m_pView, CTamblePCView::TIMER_MONITOR_POLL), 0u);
    auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    ASSERT_NE(main, nullptr);
    // Both texts are read before ShowNoRunState is called. That call then writes the pane's empty
    // form, which the saved text must equal.
    const CString runState = main->m_wndStatusBar.GetPaneText(kStatePane);
    const CString linkPane = main->m_wndStatusBar.GetPaneText(kLinkPane);
    CTamblePCView::ShowNoRunState();
    EXPECT_EQ(runState, main->m_wndStatusBar.GetPaneText(kStatePane));
    EXPECT_EQ(linkPane, " " + Text(IDS_STATUS_OFFLINE));
}

}  // namespace

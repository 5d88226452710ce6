// The ladder editor's Link Com Port and station search dialogs: what they
// show and say differently from the shared dialogs (the shared port list,
// settings file, range edits and address dialogs are tested with
// BlockStudio's), against the test relay on a pseudo-terminal.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/link/CCommSettingsFile.h"
#include "dialogs/link/CLadderCommProgressDlg.h"
#include "dialogs/link/CLadderLinkComPortDlg.h"
#include "view/link/LadderLinkSetup.h"

#include "link/CLinkPort.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"
#include "relay/CTestRelay.h"

#include "ui/controls/CComboBox.h"

#include "common_link_dialog_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio_link_ids.h"

#include <arpa/inet.h>

namespace {

// Opens the link dialogs on a real view window and checks their results, their messages and the
// global link state. SetUp starts the relay on a pseudo-terminal and lists that port next to one
// that does not exist, so a test can pick a working or a failing port. The steps of a test run
// inside DoModal, through callbacks registered with the backend. The port, its settings and the
// station number are globals shared by the tests, so SetUp and TearDown put them into a known
// state.
constexpr int DOCUMENT_STATION = 3;
const char* const kMissingPort = "/dev/no-such-relay-port";
const char* const kSavedMac = "00-1a-2b-3c-4d-5e";
constexpr int kTries = 3;
constexpr char kRefusalCode = '7';

class LadderLinkDialogsTest : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        // Answers each message box with OK, so none waits for a user inside a modal dialog.
        m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
        UseSuiteModelFiles();
        MakeDocument();
        ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
        m_doc->m_nStationNo = DOCUMENT_STATION;
        UseLadderLink();
        g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
        g_nStationNumber = DOCUMENT_STATION;
        m_strPty = m_relay.StartPty();
        ASSERT_FALSE(m_strPty.empty());
        // The extra ports are one string separated by semicolons; SelectPort later finds both
        // names in the dialog's list.
        m_app.WriteProfileString("Link", "ExtraPorts", (m_strPty + ";" + kMissingPort).c_str());
    }
    void TearDown() override
    {
        // The port is a global that outlives the fixture. It is closed while the relay still runs,
        // and its prompts and linked view are cleared before the view's window is destroyed;
        // default settings keep one test's TCP port from reaching the next.
        g_LinkPort.Close();
        g_LinkPort.SetPrompts(nullptr);
        g_LinkPort.SetLinkedView(nullptr);
        g_LinkPort.SetSettings(CLinkSettings());
        g_bSearchIdOnFailure = 0;
        m_relay.Stop();
        m_view->DestroyWindow();
        LadderDocFixture::TearDown();
    }
    // Runs the Link Com Port dialog; drive acts on it once it is open.
    INT_PTR RunLinkDialog(CLadderLinkComPortDlg& dialog, std::function<void(CLadderLinkComPortDlg&)> drive)
    {
        m_backend.OnDialog(CLadderLinkComPortDlg::IDD,
                           [drive](CDialog& shown) { drive(static_cast<CLadderLinkComPortDlg&>(shown)); });
        return dialog.DoModal();
    }
    static void SelectPort(CLadderLinkComPortDlg& dialog, const char* port)
    {
        CComboBox* ports = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_LINK_PORT));
        // The -1 starts the search at the top of the list. SetCurSel sends no selection change
        // notice, so the handler is called directly afterwards.
        ports->SetCurSel(ports->FindStringExact(-1, port));
        dialog.OnSelchangePort();
    }
    void OpenRelayPort()
    {
        // A failed ASSERT here leaves this helper but not the test that called it.
        ASSERT_EQ(g_LinkPort.Open(m_strPty.c_str(), 19200, 2048, 2048), CSerial::LINK_OK);
        g_LinkPort.SetupReadTimer(19200, kSilenceMs);
    }
    static CString Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }
    // Message boxes are recorded by the backend, apart from the texts in m_messages; the TCP/IP
    // test expects one text in each.
    std::vector<CString> MessageBoxTexts() const
    {
        std::vector<CString> texts;
        for (const auto& box : m_backend.GetMessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    // The relay is silent in these tests wherever it does not answer: a
    // short wait is enough.
    static constexpr DWORD kSilenceMs = 30;
    CTestRelay m_relay;
    std::string m_strPty;
};

TEST_F(LadderLinkDialogsTest, APortThatDoesNotOpenIsReportedWithTheLaddersText)
{
    CLadderLinkComPortDlg dialog(*m_view);
    CString caption;
    const INT_PTR result = RunLinkDialog(dialog, [&](CLadderLinkComPortDlg& shown) {
        // Read while the dialog is open, since its controls are gone once DoModal returns.
        caption = shown.GetDlgItem(IDC_LINK_DEVICE_IP)->GetWindowText();
        SelectPort(shown, kMissingPort);
        CHeadlessBackend::ClickButton(&shown, IDOK);
    });

    // The dialog closes with IDOK even though the open failed, so a caller has to look at
    // m_bPortOpened.
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_bPortOpened, 0);
    EXPECT_EQ(caption, Text(IDS_LADDER_NO_NETWORK_RELAY));
    // Comparing whole vectors also fails on a repeated or additional message.
    EXPECT_EQ(m_messages, std::vector<CString>{Text(IDS_LADDER_PORT_NOT_OPENED)});
    EXPECT_FALSE(g_LinkPort.IsOpen());
}

TEST_F(LadderLinkDialogsTest, TcpIpWithoutARelayFoundSaysSoAndStillTriesTheLink)
{
    // Nobody answers the search, and nobody listens where the link connects.
    ASSERT_TRUE(g_LinkPort.GetDeviceSearch().SetTarget("127.0.0.1", 9));
    // Nothing will answer, so a window of 50 ms keeps the search short.
    g_LinkPort.GetDeviceSearch().SetAnswerWindow(50);
    CLinkSettings settings;
    settings.m_wTcpPort = 9;
    g_LinkPort.SetSettings(settings);
    // Gives the link a loopback address of its own, so the connection can be tried although the
    // search finds no relay.
    g_LinkPort.m_addrDevice.sin_family = AF_INET;
    g_LinkPort.m_addrDevice.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    CLadderLinkComPortDlg dialog(*m_view);
    CString caption;
    RunLinkDialog(dialog, [&](CLadderLinkComPortDlg& shown) {
        SelectPort(shown, CSerial::TCPIP_PORT_NAME);
        caption = shown.GetDlgItem(IDC_LINK_DEVICE_IP)->GetWindowText();
        CHeadlessBackend::ClickButton(&shown, IDOK);
    });

    EXPECT_EQ(caption, Text(IDS_LADDER_NO_NETWORK_RELAY));
    // The failed search and the failed connection are reported separately: the search in a message
    // box, the connection through m_messages.
    EXPECT_EQ(MessageBoxTexts(), std::vector<CString>{"no en01!"});
    EXPECT_EQ(m_messages, std::vector<CString>{Text(IDS_LADDER_PORT_NOT_OPENED)});
    EXPECT_EQ(dialog.m_nLinkKind, 1);
    EXPECT_EQ(dialog.m_bPortOpened, 0);
}

TEST_F(LadderLinkDialogsTest, WhileLinkedOverTcpIpTheRelayInUseIsShownAndOnlyDisconnectWorks)
{
    // The saved MAC address is what the device list must show as its single entry while linked.
    ASSERT_TRUE(CCommSettingsFile(m_strDir).Save(CSerial::TCPIP_PORT_NAME, kSavedMac, {}));
    g_LinkPort.m_addrDevice.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The flags alone put the view in the linked state; no connection is opened for this test.
    m_view->m_bLinked = TRUE;
    m_view->m_bLinkTcp = 1;
    CLadderLinkComPortDlg dialog(*m_view);
    RunLinkDialog(dialog, [&](CLadderLinkComPortDlg& shown) {
        CComboBox* devices = static_cast<CComboBox*>(shown.GetDlgItem(IDC_LINK_DEVICE));
        EXPECT_EQ(devices->GetCount(), 1);
        EXPECT_EQ(devices->GetWindowText(), kSavedMac);
        EXPECT_FALSE(devices->IsWindowEnabled());
        EXPECT_EQ(shown.GetDlgItem(IDC_LINK_DEVICE_IP)->GetWindowText(), "127.0.0.1");
        for (int id : {int(IDOK), IDC_LINK_PORT, IDC_LINK_DEVICE_IP, IDC_LINK_SET_DEVICE_IP, IDC_LINK_TRANSPORT_SERIAL})
            EXPECT_FALSE(shown.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_TRUE(shown.GetDlgItem(IDC_LINK_DISCONNECT)->IsWindowEnabled());
        EXPECT_EQ(shown.m_nLinkKind, 1);
        // OK is disabled while linked, so Cancel ends the modal loop.
        CHeadlessBackend::ClickButton(&shown, IDCANCEL);
    });
}

TEST_F(LadderLinkDialogsTest, DisconnectClosesTheLinkAndTellsTheStatusBar)
{
    OpenRelayPort();
    m_view->m_bLinked = TRUE;
    // The open port is the pseudo-terminal, yet the view is marked as linked over TCP/IP, so the
    // check for 0 below proves that Disconnect resets the flag.
    m_view->m_bLinkTcp = 1;
    CLadderLinkComPortDlg dialog(*m_view);
    const INT_PTR result = RunLinkDialog(dialog, [](CLadderLinkComPortDlg& shown) {
        CHeadlessBackend::ClickButton(&shown, IDC_LINK_DISCONNECT);
    });

    // Disconnecting ends the dialog with IDCANCEL, the same result as leaving it by Cancel.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(g_LinkPort.IsOpen());
    EXPECT_FALSE(m_view->m_bLinked);
    EXPECT_EQ(m_view->m_bLinkTcp, 0);
    // A link closed on purpose also sets the failed flag.
    EXPECT_EQ(m_view->m_bLinkFailed, 1);
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneFirmware], "x.x");
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneLink], Text(IDS_LADDER_NOT_LINKED));
}

// The relay answers at station 9 only, outside every range searched.
TEST_F(LadderLinkDialogsTest, ASearchThatFindsNothingSaysSoUnlessQuietOrRefused)
{
    struct Case {
        const char* name;
        BOOL quiet;
        bool refuse;
        std::vector<CString> messages;
    } const cases[] = {
        {"not found", FALSE, false, {Text(IDS_LADDER_MONITOR_ERROR)}},
        {"quiet", TRUE, false, {}},
        // The relay's own error text only (below): the search ends at the refusal.
        {"refused", FALSE, true, {}},
    };
    OpenRelayPort();
    g_bSearchIdOnFailure = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so texts from the case before must go first.
        m_messages.clear();
        // The search covers stations 5 and 6. Station 5 makes the relay reply to the first address
        // tried, while 9 leaves both silent.
        m_relay.SetStation(c.refuse ? 5 : 9);
        if (c.refuse)
            m_relay.InjectFault("MR", CTestRelay::Fault::ErrorReply, kTries, kRefusalCode);
        // Only the refusing relay answers a station searched: its reply may
        // be held up on a loaded machine, silence need not be.
        g_LinkPort.SetupReadTimer(19200, c.refuse ? CTestRelay::kAnsweredReplyWaitMs : kSilenceMs);
        CLadderCommProgressDlg search;
        search.m_bQuiet = c.quiet;
        search.m_nFirst = 5;
        search.m_nLast = 6;
        search.m_nDocumentStation = DOCUMENT_STATION;
        m_backend.OnDialog(CLadderCommProgressDlg::IDD, [this](CDialog& shown) {
            // Fires the search's timers by hand instead of waiting for them. When the probe timer
            // does not fire, the pause timer is tried, and the limit of 20 rounds stops the loop
            // if the search never ends.
            for (int tick = 0; tick < 20 && shown.ContinueModal(); ++tick) {
                if (!m_backend.FireTimer(&shown, CCommProgressDlg::TIMER_PROBE))
                    m_backend.FireTimer(&shown, CCommProgressDlg::TIMER_PAUSE);
            }
        });

        // The search returns IDOK even when it finds nothing; m_bFound carries the outcome.
        EXPECT_EQ(search.DoModal(), IDOK);

        EXPECT_EQ(search.m_bFound, 0);
        // The refusal text is built from the code here, which is why the refused case lists no
        // messages of its own.
        const std::vector<CString> expected
            = c.refuse ? std::vector<CString>{CRelayProtocol::ErrorTextForCode(kRefusalCode)} : c.messages;
        EXPECT_EQ(m_messages, expected);
        // A failed search must leave the document's station 3 in the global, not the last station
        // it tried.
        EXPECT_EQ(g_nStationNumber, DOCUMENT_STATION);
    }
}

}  // namespace

// The Link command against the test relay in ladder edit mode, over a
// pseudo-terminal and over TCP on 127.0.0.1: the relay found, its firmware
// and model read and shown, a relay of another model linked after the
// program took its model, the station search over a range, and the
// failures that leave the program unlinked.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/link/CLadderCommProgressDlg.h"
#include "dialogs/link/CLadderLinkComPortDlg.h"
#include "view/panel/CLadderRelayPanel.h"
#include "view/link/LadderLinkSetup.h"

#include "link/CLinkPort.h"
#include "link/CRelayTransaction.h"
#include "platform/link/LinkFixture.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"
#include "relay/CTestNetDevice.h"
#include "relay/CTestRelay.h"
#include "relay/CTestRelayMemory.h"

#include "ui/controls/CComboBox.h"

#include "common_link_dialog_ids.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio_link_ids.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int DOCUMENT_STATION = 3;
constexpr int kTries = 3;
// The wait for a reply where the relay is meant to stay silent.
constexpr DWORD kSilenceMs = 30;
// The document's model (index 0) has model code 0x00.
const char* const kStoppedRelay30 = "030000";
const CTestNetDevice::Bytes kDeviceMac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

class LadderLinkCommandTest : public LadderDocFixture, public testing::WithParamInterface<Transport> {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
        UseSuiteModelFiles();
        MakeDocument();
        ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
        m_doc->m_nStationNo = DOCUMENT_STATION;
        UseLadderLink();
        g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
        g_bRelinkPending = 0;
        m_memory.m_bFbdMode = false;
        m_relay.UseMemory(m_memory);
        StartTransport();
        m_backend.OnDialog(CLadderLinkComPortDlg::IDD, [this](CDialog& shown) { DriveLinkDialog(shown); });
        m_backend.OnDialog(CLadderCommProgressDlg::IDD, [this](CDialog& dialog) {
            ++m_nSearches;
            for (int tick = 0; tick < 200 && dialog.ContinueModal(); ++tick) {
                if (!m_backend.FireTimer(&dialog, CCommProgressDlg::TIMER_PROBE))
                    m_backend.FireTimer(&dialog, CCommProgressDlg::TIMER_PAUSE);
            }
        });
    }
    void TearDown() override
    {
        g_LinkPort.Close();
        g_LinkPort.SetLinkedView(nullptr);
        g_LinkPort.SetPrompts(nullptr);
        g_LinkPort.SetSettings(CLinkSettings());
        g_bSearchIdOnFailure = 0;
        g_bRelinkPending = 0;
        m_relay.Stop();
        m_view->DestroyWindow();
        LadderDocFixture::TearDown();
    }

    void StartTransport()
    {
        if (GetParam() == Transport::Pty) {
            m_strPort = m_relay.StartPty();
            ASSERT_FALSE(m_strPort.empty());
            m_app.WriteProfileString("Link", "ExtraPorts", m_strPort.c_str());
            return;
        }
        m_strPort = CSerial::TCPIP_PORT_NAME;
        const int tcpPort = m_relay.StartTcp();
        ASSERT_NE(tcpPort, 0);
        CLinkSettings settings;
        settings.m_wTcpPort = WORD(tcpPort);
        g_LinkPort.SetSettings(settings);
        ASSERT_TRUE(m_device.Start());
        m_device.SetMac(kDeviceMac);
        ASSERT_TRUE(m_device.AddAnswer(CTestNetDevice::SearchAnswer(kDeviceMac)));
        CDeviceSearch& search = g_LinkPort.GetDeviceSearch();
        ASSERT_TRUE(search.SetTarget("127.0.0.1", WORD(m_device.Port())));
        search.SetLocalPort(0);
    }

    // Picks the relay's port (and the range when asked for) and presses OK.
    void DriveLinkDialog(CDialog& shown)
    {
        ++m_nLinkDialogs;
        auto& dialog = static_cast<CLadderLinkComPortDlg&>(shown);
        CComboBox* ports = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_LINK_PORT));
        ports->SetCurSel(ports->FindStringExact(-1, m_strPort.c_str()));
        dialog.OnSelchangePort();
        if (m_bSearchRange) {
            CHeadlessBackend::ClickButton(&dialog, IDC_LINK_SEARCH_ON);
            dialog.SetDlgItemText(IDC_LINK_RANGE_FROM, m_strRangeFrom.c_str());
            dialog.SetDlgItemText(IDC_LINK_RANGE_TO, m_strRangeTo.c_str());
        }
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    }

    // "MR" data: run state, firmware digits, model code, password flag.
    void Link(const char* status)
    {
        m_relay.SetReply("MR", status);
        m_view->SendMessage(WM_COMMAND, ID_LADDER_LINK_COM_PORT, 0);
    }
    // The letters of the requests the relay got, from the first'th on.
    std::vector<std::string> Requests(size_t first = 0) const
    {
        const std::vector<std::string> requests = m_relay.Requests();
        std::vector<std::string> letters;
        for (size_t index = first; index < requests.size(); ++index) {
            const std::string& request = requests[index];
            letters.push_back(request.size() > 8 ? request.substr(5, request.size() - 8) : request);
        }
        return letters;
    }
    UINT LinkPoll() const { return m_backend.GetTimerInterval(m_view, CLinkedView::TIMER_LINK_POLL); }
    static CString Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }
    int LinkedBoxes() const
    {
        const auto& boxes = m_backend.GetMessageBoxes();
        return int(std::count_if(boxes.begin(), boxes.end(),
                                 [](const auto& box) { return box.text == Text(IDS_LADDER_RELAY_LINKED); }));
    }
    BYTE ExpectedTcp() const { return GetParam() == Transport::Tcp ? 1 : 0; }

    CTestRelay m_relay;
    CTestRelayMemory m_memory;
    CTestNetDevice m_device;
    std::string m_strPort;
    bool m_bSearchRange = false;
    std::string m_strRangeFrom;
    std::string m_strRangeTo;
    int m_nLinkDialogs = 0;
    int m_nSearches = 0;
};

TEST_P(LadderLinkCommandTest, AStoppedRelayLinksWithItsFirmwareStationAndPoll)
{
    struct Case {
        const char* status;
        const char* version;
        std::vector<std::string> requests;
        float firmware;
        const char* shown;
        int capacity;
    } const cases[] = {
        // 3.0 is not above 3.0: no version read, the compact capacity.
        {kStoppedRelay30, "300", {"MR", "SR", "MR"}, 3.0f, "3.0", 1},
        {"031000", "321", {"MR", "SR", "MR", "SRV"}, 3.21f, "3.1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        m_view->m_bLinked = FALSE;
        g_LinkPort.Close();
        const size_t before = m_relay.Requests().size();
        m_memory.m_strVersion = c.version;
        m_relay.UseMemory(m_memory);

        Link(c.status);

        EXPECT_EQ(Requests(before), c.requests);
        EXPECT_TRUE(m_view->m_bLinked);
        EXPECT_EQ(m_view->m_bLinkTcp, ExpectedTcp());
        EXPECT_NEAR(m_view->m_fFirmwareVersion, c.firmware, 0.001);
        EXPECT_EQ(m_view->m_strFirmware, c.shown);
        EXPECT_EQ(m_view->m_nCapacityMode, c.capacity);
        EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneFirmware], c.shown);
        EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneLink], Text(IDS_LADDER_LINKED));
        EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneStation], "03");
        EXPECT_EQ(LinkPoll(), 400u);
        EXPECT_EQ(g_LinkPort.GetLinkedView(), &m_view->m_LinkedView);
    }
    EXPECT_EQ(LinkedBoxes(), 2);
    EXPECT_TRUE(m_messages.empty());

    // Not monitoring, the poll's tick has no cycle to start and ends it.
    g_LinkPort.SetLinkedView(nullptr);
    EXPECT_TRUE(m_backend.FireTimer(m_view, CLinkedView::TIMER_LINK_POLL));
    EXPECT_EQ(LinkPoll(), 0u);
    EXPECT_EQ(g_LinkPort.GetLinkedView(), &m_view->m_LinkedView);
    EXPECT_TRUE(m_view->m_bLinked);
}

// An edit level open on the relay's panel is left before the relay is
// asked anything, as the panel's Escape key leaves it.
TEST_P(LadderLinkCommandTest, AnEditLevelOpenOnThePanelIsLeftFirst)
{
    m_view->SetPanel(std::make_unique<CLadderRelayPanel>(*m_view));
    m_view->m_bPanelMode = TRUE;
    m_view->m_nPanelMode = 2;   // the relay's menus
    m_view->m_nPanelPage = 0;   // the main menu
    m_view->m_nPanelEdit = 1;

    Link(kStoppedRelay30);

    EXPECT_TRUE(m_view->m_bLinked);
    EXPECT_EQ(m_view->m_nPanelMode, 1);   // back on the run display
    EXPECT_NE(m_view->m_nPanelEdit, 1);
}

// A panel the user is only browsing turns to the linked relay's status;
// one busy on a page, or under a notice, keeps its page. Each state is
// reached from a freshly shown panel by its keys (E Escape, D Down, U Up,
// O OK, S Select).
TEST_P(LadderLinkCommandTest, ThePanelShowsTheRelaysStatusOnlyWhenNothingIsOpenOnIt)
{
    const struct {
        const char* name;
        const char* keys;
        bool notice;     // the keys leave a notice over the page
        int page;
        int edit;
        int modeAfter;
    } cases[] = {
        {"status shown", "", false, 0, -1, 1},
        {"main menu browsed", "E", false, 0, 0, 1},
        {"element page shown", "EDDO", false, 3, 3, 2},
        {"element value selected", "EDDOS", false, 3, 5, 2},
        {"clock digits edited", "EDDDDDDDDOS", false, 9, 10, 2},
        {"program editor", "EO", false, 1, 0, 2},
        // A password typed on its page (line 11) locks the line of the
        // option word (line 13): OK there shows the refusal notice.
        {"notice over the menu", "EDDDDDDDDDDDOSUOEDDO", true, 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh view of the program, its panel shown from the menu.
        g_LinkPort.Close();
        g_LinkPort.SetLinkedView(nullptr);
        m_view->DestroyWindow();
        m_view = new CQM5LADDERView;
        m_doc->AddView(m_view);
        ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
        auto panel = std::make_unique<CLadderRelayPanel>(*m_view);
        CLadderRelayPanel& keys = *panel;
        m_view->SetPanel(std::move(panel));
        m_view->SendMessage(WM_COMMAND, ID_LADDER_PANEL_MODE, 0);
        for (const char* key = c.keys; *key; ++key) {
            switch (*key) {
            case 'E': keys.PanelEscapeKey(); break;
            case 'D': keys.PanelKeyDown(); break;
            case 'U': keys.PanelKeyUp(); break;
            case 'O': keys.PanelKeyOk(); break;
            case 'S': keys.PanelKeySelect(); break;
            default: ADD_FAILURE() << "no key " << *key;
            }
        }
        ASSERT_EQ(m_view->m_nPanelPage, c.page);
        ASSERT_EQ(m_view->m_nPanelEdit, c.edit);
        ASSERT_EQ(m_view->m_bNoticeShown != 0, c.notice);

        Link(kStoppedRelay30);

        ASSERT_TRUE(m_view->m_bLinked);
        EXPECT_EQ(m_view->m_nPanelMode, c.modeAfter);
        EXPECT_EQ(m_view->m_nPanelPage, c.page);
        EXPECT_EQ(m_view->m_nPanelEdit, c.edit);
    }
}

TEST_P(LadderLinkCommandTest, ARunningRelayGoesToMonitoringInsteadOfThePoll)
{
    int offers = 0;
    m_backend.OnDialog(IDD_LADDER_CONFIRM, [&offers](CDialog& dialog) {
        ++offers;
        CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
    });
    Link("130000");

    EXPECT_TRUE(m_view->m_bLinked);
    EXPECT_EQ(offers, 1);   // to read the relay's program first
    EXPECT_TRUE(m_view->m_bMonitoring);
    EXPECT_EQ(Requests().back(), "RU");
    EXPECT_EQ(LinkPoll(), 0u);
    m_view->SendMessage(WM_COMMAND, ID_LADDER_MONITOR, 0);
}

// The relay's AC model (0x08) cannot run a program of the DC model (0x00):
// the program takes it and a second run links without the dialog.
TEST_P(LadderLinkCommandTest, ARelayOfAnotherModelLinksAfterTheProgramTookItsModel)
{
    Link("030080");

    EXPECT_EQ(m_nLinkDialogs, 1);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"MR", "SR", "MR", "MR", "SR"}));
    EXPECT_EQ(m_doc->m_nModelIndex, 1);
    EXPECT_EQ(m_doc->m_nModelCode, 0x08);
    ASSERT_TRUE(m_doc->m_pCurrentModel);
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneModel], m_doc->m_pCurrentModel->m_strName);
    EXPECT_TRUE(m_view->m_bLinked);
    EXPECT_EQ(m_view->m_bLinkTcp, ExpectedTcp());
    EXPECT_EQ(m_view->m_nCapacityMode, 1);
    EXPECT_EQ(LinkPoll(), 400u);
    EXPECT_EQ(g_bRelinkPending, 0);
    EXPECT_EQ(LinkedBoxes(), 1);

    // The next Link command asks for the port again.
    m_view->m_bLinked = FALSE;
    g_LinkPort.Close();
    Link("030080");
    EXPECT_EQ(m_nLinkDialogs, 2);
}

TEST_P(LadderLinkCommandTest, ARefusalOfAStepLeavesTheProgramUnlinkedOrLinkedWithoutThePoll)
{
    struct Case {
        const char* refused;
        bool linked;
    } const cases[] = {
        {"MR", false},
        {"SR", false},
        // Refused after the link was made: it stays, the poll does not start.
        {"SRV", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        m_view->m_bLinked = FALSE;
        m_view->KillTimer(CLinkedView::TIMER_LINK_POLL);
        g_LinkPort.Close();
        m_messages.clear();
        // Refused at every try of the exchange.
        m_relay.InjectFault(c.refused, CTestRelay::Fault::ErrorReply, kTries);

        Link("031000");

        EXPECT_EQ(bool(m_view->m_bLinked), c.linked);
        EXPECT_EQ(bool(g_LinkPort.IsOpen()), c.linked);
        EXPECT_EQ(LinkPoll(), 0u);
        // The relay's refusal is shown; an unlinked program adds that the
        // relay did not answer.
        ASSERT_FALSE(m_messages.empty());
        EXPECT_EQ(m_messages.back() == Text(IDS_LADDER_MONITOR_ERROR), !c.linked);
    }
}

// The relay answers at station 7 only; the range is given larger number
// first and is searched from the smaller.
TEST_P(LadderLinkCommandTest, ASilentRelayIsFoundInTheRangeAndTheProgramTakesItsStation)
{
    m_relay.SetStation(7);
    m_bSearchRange = true;
    m_strRangeFrom = "8";
    m_strRangeTo = "7";

    Link(kStoppedRelay30);

    EXPECT_EQ(m_nSearches, 1);
    EXPECT_EQ(m_view->m_nSearchFirst, 7);
    EXPECT_EQ(m_view->m_nSearchLast, 8);
    EXPECT_TRUE(m_view->m_bLinked);
    EXPECT_EQ(m_doc->m_nStationNo, 7);
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneStation], "07");
    EXPECT_TRUE(m_messages.empty());
}

// No station of the range answers: the search says so, and the link
// command, which closes the port, says nothing more.
TEST_P(LadderLinkCommandTest, ARelayNotFoundInTheRangeIsReportedOnce)
{
    m_relay.SetStation(9);
    m_bSearchRange = true;
    m_strRangeFrom = "7";
    m_strRangeTo = "8";

    Link(kStoppedRelay30);

    EXPECT_EQ(m_nSearches, 1);
    EXPECT_FALSE(m_view->m_bLinked);
    EXPECT_FALSE(g_LinkPort.IsOpen());
    EXPECT_EQ(m_messages, std::vector<CString>({ Text(IDS_LADDER_MONITOR_ERROR) }));
}

INSTANTIATE_TEST_SUITE_P(Transports, LadderLinkCommandTest, testing::Values(Transport::Pty, Transport::Tcp),
                         TransportName);

TEST_P(LadderLinkCommandTest, WhileSimulatingTheLinkWaitsForTheUsersYes)
{
    m_view->m_bSimulating = TRUE;
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDNO; });

    Link(kStoppedRelay30);

    EXPECT_EQ(m_nLinkDialogs, 0);
    ASSERT_EQ(m_backend.GetMessageBoxes().size(), 1u);
    EXPECT_EQ(m_backend.GetMessageBoxes()[0].text, Text(IDS_LADDER_STOP_SIMULATOR));
    EXPECT_FALSE(m_view->m_bLinked);
}

// A linked relay that stops answering at the program's station is sought
// over the range the Link command searched, without asking the user.
TEST_P(LadderLinkCommandTest, ALinkedRelayLostIsSoughtQuietlyOverTheRangeLinkedWith)
{
    Link(kStoppedRelay30);
    ASSERT_TRUE(m_view->m_bLinked);
    g_bSearchIdOnFailure = 1;
    m_view->m_nSearchFirst = 7;
    m_view->m_nSearchLast = 7;
    m_relay.SetStation(7);
    m_messages.clear();
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildReadMode(request);

    EXPECT_TRUE(CRelayProtocol::Exchange(request, RELAY_CMD_READ_MODE, reply));

    EXPECT_EQ(m_nSearches, 1);
    EXPECT_EQ(m_doc->m_nStationNo, 7);
    EXPECT_EQ(g_nStationNumber, 7);
    EXPECT_TRUE(m_view->m_bLinked);
    EXPECT_EQ(LinkPoll(), 400u);
    EXPECT_TRUE(m_messages.empty());

    // Gone from the range too: the link closes; the search and the
    // exchange say nothing, the command that asked reports it.
    m_relay.SetStation(9);
    g_LinkPort.SetupReadTimer(19200, kSilenceMs);
    EXPECT_FALSE(CRelayProtocol::Exchange(request, RELAY_CMD_READ_MODE, reply));
    EXPECT_EQ(m_nSearches, 2);
    EXPECT_FALSE(m_view->m_bLinked);
    EXPECT_FALSE(g_LinkPort.IsOpen());
    EXPECT_TRUE(m_messages.empty());
    // The status bar follows the drop.
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneLink], Text(IDS_LADDER_NOT_LINKED));
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneFirmware], "x.x");
}

// The relay's error state: its digit picks the text; any other reply byte
// gives the general text; a relay that stays silent leaves the failure to
// the exchange; an unlinked program asks nothing.
TEST_P(LadderLinkCommandTest, TheErrorStateReadShowsTheTextOfTheRelaysDigit)
{
    const auto shownStates = [this] {
        int count = 0;
        for (const auto& box : m_backend.GetMessageBoxes())
            for (UINT id : {61743u, 61744u, 61745u, 61746u, 61747u, 61748u, 61749u, 61750u, 61751u, 61752u, UINT(IDS_LADDER_RELAY_ERROR_ANY)})
                count += box.text == Text(id);
        return count;
    };
    const auto errorReads = [this] {
        const std::vector<std::string> letters = Requests();
        return std::count(letters.begin(), letters.end(), "ER");
    };
    m_view->SendMessage(WM_COMMAND, 32885, 0);
    EXPECT_EQ(errorReads(), 0);

    Link(kStoppedRelay30);
    ASSERT_TRUE(m_view->m_bLinked);
    m_memory.m_Ladder.m_nErrorCode = 3;
    m_relay.UseMemory(m_memory);
    m_view->SendMessage(WM_COMMAND, 32885, 0);
    EXPECT_EQ(errorReads(), 1);
    ASSERT_FALSE(m_backend.GetMessageBoxes().empty());
    EXPECT_EQ(m_backend.GetMessageBoxes().back().text, Text(61746));

    m_relay.SetReply("ER", "0x");
    m_view->SendMessage(WM_COMMAND, 32885, 0);
    EXPECT_EQ(m_backend.GetMessageBoxes().back().text, Text(IDS_LADDER_RELAY_ERROR_ANY));
    EXPECT_EQ(shownStates(), 2);

    m_relay.InjectFault("ER", CTestRelay::Fault::Silence, -1);
    g_LinkPort.SetupReadTimer(19200, kSilenceMs);
    // Asked whether to take another relay found meanwhile: no.
    m_backend.OnDialog(IDD_LADDER_CONFIRM, [](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    m_view->SendMessage(WM_COMMAND, 32885, 0);
    EXPECT_EQ(shownStates(), 2);
}

}  // namespace

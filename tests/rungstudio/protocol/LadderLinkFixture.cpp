/*
 * Sets up the linked ladder view that the protocol tests run on: windows and document first, then
 * the test relay with its memory, then the port opened on that relay, and last the view, prompts
 * and poll timer. Tests send through Exchange and then look at m_reply, at the requests kept by
 * the relay and at the texts kept by the main frame. The port, the station and the brand are
 * globals, so each test has to set them afresh and detach from the port at its end.
 */
#include "LadderLinkFixture.h"

#include "link/CLinkPrompts.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"

#include <cstring>
#include <memory>

#include <arpa/inet.h>

namespace {

constexpr DWORD SILENCE_WAIT_MS = 60;
constexpr DWORD BAUD_RATE = 19200;

} // namespace

LRESULT RecordingMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CLadderLinkPrompts::WM_LADDER_END_MONITORING) {
        ++m_nEndMonitoring;
        return 0;
    }
    if (message == CLinkPrompts::WM_LINK_SHOW_TEXT) {
        // The message hands over a heap CString; the handler owns it and frees it once the text is
        // copied.
        const std::unique_ptr<CString> text(reinterpret_cast<CString*>(wParam));
        m_Posted.push_back(text->str());
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void LadderLinkTest::SetUp()
{
    LadderDocFixture::SetUp();
    ASSERT_TRUE(m_mainFrame.CreateEx(0, "Frame", "", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
    m_app.m_pMainWnd = &m_mainFrame;
    // m_bConfirm is read when the dialog opens, so a test can still change the answer after SetUp.
    m_backend.OnDialog(CLadderConfirmDlg::IDD, [this](CDialog& dialog) {
        m_asked.push_back(static_cast<CLadderConfirmDlg&>(dialog).m_strText.str());
        CHeadlessBackend::ClickButton(&dialog, m_bConfirm ? IDOK : IDCANCEL);
    });
    UseSuiteModelFiles();
    MakeDocument();
    ASSERT_TRUE(m_messages.empty());
    ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(m_view->m_pProgressDlg);
    m_doc->m_nStationNo = STATION;
    g_nStationNumber = STATION;
    g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
    g_bSearchIdOnFailure = 0;
    g_bMonitorStopPosted = 0;
    g_bMonitorCommError = 0;

    m_memory.m_bFbdMode = false;
    m_memory.m_Ladder.m_nStation = STATION;
    m_relay.UseMemory(m_memory);
    if (LinkTransport() == Transport::Pty) {
        m_strPtyPath = m_relay.StartPty();
        ASSERT_FALSE(m_strPtyPath.empty());
    } else {
        m_nTcpPort = m_relay.StartTcp();
        ASSERT_NE(m_nTcpPort, 0);
    }
    ASSERT_EQ(OpenLink(), CSerial::LINK_OK);
    m_pLinked = std::make_unique<HookedLinkedView>(m_view->m_LinkedView);
    g_LinkPort.SetLinkedView(m_pLinked.get());
    // The port holds this pointer after SetUp returns, hence the static lifetime.
    static CLadderLinkPrompts prompts;
    g_LinkPort.SetPrompts(&prompts);
    m_view->m_bLinked = TRUE;
    m_view->SetTimer(CLinkedView::TIMER_LINK_POLL, CLinkedView::LINK_POLL_PERIOD, nullptr);
}

void LadderLinkTest::TearDown()
{
    // The port is closed and detached first, because it points at m_pLinked, which refers to the
    // view destroyed below.
    g_LinkPort.Close();
    g_LinkPort.SetLinkedView(nullptr);
    g_LinkPort.SetPrompts(nullptr);
    m_relay.Stop();
    m_view->DestroyWindow();
    m_mainFrame.DestroyWindow();
    g_nStationNumber = 0;
    g_bSearchIdOnFailure = 0;
    LadderDocFixture::TearDown();
}

LONG LadderLinkTest::OpenLink()
{
    if (LinkTransport() == Transport::Pty) {
        const LONG opened = g_LinkPort.Open(m_strPtyPath.c_str(), BAUD_RATE, 2048, 2048);
        if (opened == CSerial::LINK_OK) {
            g_LinkPort.Setup(BAUD_RATE, 8, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE);
            g_LinkPort.SetupHandshaking(CSerial::HANDSHAKE_LINES_ON);
            g_LinkPort.SetupReadTimer(BAUD_RATE, CTestRelay::kAnsweredReplyWaitMs);
        }
        return opened;
    }
    // Over TCP the port number, the waits and the loopback address are set before Open, which
    // connects with them; the pseudo-terminal is configured after it has opened.
    CLinkSettings settings;
    settings.m_wTcpPort = WORD(m_nTcpPort);
    settings.m_dwTcpReplyTimeout = CTestRelay::kAnsweredReplyWaitMs;
    settings.m_dwConnectTimeout = 1000;
    g_LinkPort.SetSettings(settings);
    g_LinkPort.m_addrDevice.sin_family = AF_INET;
    g_LinkPort.m_addrDevice.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return g_LinkPort.Open(CSerial::TCPIP_PORT_NAME, BAUD_RATE, 2048, 2048);
}

void LadderLinkTest::ExpectSilence()
{
    g_LinkPort.SetupReadTimer(BAUD_RATE, SILENCE_WAIT_MS);
}

void LadderLinkTest::ExpectAnswers()
{
    g_LinkPort.SetupReadTimer(BAUD_RATE, CTestRelay::kAnsweredReplyWaitMs);
}

void LadderLinkTest::ExpectSilenceUntilTheRelayIsSought()
{
    ExpectSilence();
    // HookedLinkedView calls this when SetDownloading gets FALSE, so the short wait lasts until
    // the exchange stops its transfers. The hook stays set for later exchanges of the same test.
    m_pLinked->m_onTransfersStopped = [this] { ExpectAnswers(); };
}

int LadderLinkTest::Exchange(const char* letters, int commandIndex)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE];
    // Bytes that BuildRequest leaves alone then hold the digit 0 instead of stray stack contents.
    std::memset(request, '0', sizeof request);
    CRelayProtocol::BuildRequest(request, letters, commandIndex);
    return CRelayProtocol::SendAndCheck(request, commandIndex, m_reply);
}

std::vector<std::string> LadderLinkTest::RequestPayloads() const
{
    std::vector<std::string> payloads;
    // Five bytes lead (STX, the question mark, station, brand) and three close (checksum, ETX), so
    // a ten-byte frame gives its two letters. A request of eight bytes or fewer has no payload and
    // is returned whole, which also keeps the subtraction from wrapping.
    for (const std::string& request : m_relay.Requests())
        payloads.push_back(request.size() > 8 ? request.substr(5, request.size() - 8) : request);
    return payloads;
}

std::string LadderLinkTest::Text(UINT id)
{
    CString text;
    text.LoadString(id);
    return text.str();
}

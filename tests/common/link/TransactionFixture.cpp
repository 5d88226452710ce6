/*
 * Opens a link on the test relay and runs single exchanges over it for the tests built on this
 * fixture. SetUp starts the relay first, because its terminal path or port number is needed to
 * open the link, and then attaches the recording view and prompts. The Exchange overloads and
 * ReadBlockRecord share one private helper that builds the request and hands it to a transaction;
 * the reply stays in m_reply until the next exchange. The read timer decides how long silence
 * costs, so a test that expects silence shortens it before it exchanges.
 */
#include "TransactionFixture.h"

#include "protocol/CRelayProtocol.h"

#include <cstring>

#include <arpa/inet.h>

namespace {

// A silent relay costs the whole wait, so silence waits briefly.
constexpr DWORD SILENCE_WAIT_MS = 60;
constexpr DWORD BAUD_RATE = 19200;

} // namespace

LONG OpenOnRelay(CLinkPort& link, Transport transport, const std::string& ptyPath, int tcpPort)
{
    if (transport == Transport::Pty) {
        const LONG opened = link.Open(ptyPath.c_str(), BAUD_RATE, 2048, 2048);
        // The line settings and the read timer are applied to an open port only; a failed Open
        // goes back to the caller as it is.
        if (opened == CSerial::LINK_OK) {
            link.Setup(BAUD_RATE, 8, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE);
            link.SetupHandshaking(CSerial::HANDSHAKE_LINES_ON);
            link.SetupReadTimer(BAUD_RATE, CTestRelay::kAnsweredReplyWaitMs);
        }
        return opened;
    }
    CLinkSettings settings;
    settings.m_wTcpPort = WORD(tcpPort);
    settings.m_dwTcpReplyTimeout = CTestRelay::kAnsweredReplyWaitMs;
    settings.m_dwConnectTimeout = 1000;
    // Open is given just the TCP port name, so the relay's port, the timeouts and the loopback
    // address must be on the link before it.
    link.SetSettings(settings);
    link.m_addrDevice.sin_family = AF_INET;
    link.m_addrDevice.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return link.Open(CSerial::TCPIP_PORT_NAME, BAUD_RATE, 2048, 2048);
}

void TransactionTest::SetUp()
{
    // These globals are shared by the whole test program, so each test sets them itself and does
    // not rely on what ran before.
    g_nStationNumber = STATION;
    g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
    g_bSearchIdOnFailure = 0;
    if (GetParam() == Transport::Pty) {
        m_strPtyPath = m_relay.StartPty();
        ASSERT_FALSE(m_strPtyPath.empty());
    } else {
        m_nTcpPort = m_relay.StartTcp();
        ASSERT_NE(m_nTcpPort, 0);
    }
    ASSERT_EQ(OpenOnRelay(m_link, GetParam(), m_strPtyPath, m_nTcpPort), CSerial::LINK_OK);
    m_link.SetLinkedView(&m_view);
    m_link.SetPrompts(&m_prompts);
    m_relay.SetReply("MR", STATUS_DATA);
    // Station 03 equals STATION, so a relay sought after a failure is recognised without a
    // question to the user.
    m_relay.SetReply("IR", "0300");
}

void TransactionTest::TearDown()
{
    m_link.Close();
    m_relay.Stop();
    g_nStationNumber = 0;
    g_bSearchIdOnFailure = 0;
}

void TransactionTest::ExpectSilence()
{
    m_link.SetupReadTimer(BAUD_RATE, SILENCE_WAIT_MS);
}

void TransactionTest::ExpectAnswers()
{
    m_link.SetupReadTimer(BAUD_RATE, CTestRelay::kAnsweredReplyWaitMs);
}

void TransactionTest::ExpectSilenceUntilTheRelayIsSought()
{
    ExpectSilence();
    // The view calls this when the transaction sets downloading to FALSE, even if no download was
    // running. That comes after the failed attempts and before the search, so the attempts wait
    // briefly and the search waits long.
    m_view.m_onTransfersStopped = [this] { ExpectAnswers(); };
}

int TransactionTest::Exchange(const char* letters, int commandIndex)
{
    return Exchange(letters, commandIndex, [this](CRelayTransaction& transaction, const BYTE* request, int index) {
        return transaction.SendAndCheck(request, index, m_reply);
    });
}

int TransactionTest::Exchange(const char* letters, int commandIndex, const CReplyLayouts& layouts)
{
    return Exchange(letters, commandIndex, [&](CRelayTransaction& transaction, const BYTE* request, int index) {
        return transaction.SendAndCheck(request, index, m_reply, layouts);
    });
}

int TransactionTest::ReadBlockRecord(const char* letters, int commandIndex)
{
    return Exchange(letters, commandIndex, [this](CRelayTransaction& transaction, const BYTE* request, int index) {
        return transaction.ReadBlockRecord(request, index, m_reply);
    });
}

int TransactionTest::Exchange(const char* letters, int commandIndex,
                              const std::function<int(CRelayTransaction&, const BYTE*, int)>& send)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE];
    // Filled with the character '0', not with zero bytes, so any data position BuildRequest leaves
    // alone reads as a digit.
    std::memset(request, '0', sizeof request);
    CRelayProtocol::BuildRequest(request, letters, commandIndex);
    CRelayTransaction transaction(m_link);
    return send(transaction, request, commandIndex);
}

std::string TransactionTest::ReplyText() const
{
    const char* text = reinterpret_cast<const char*>(m_reply);
    // The length is bounded by the buffer, so a reply that fills it without a NUL is not read past
    // its end.
    return std::string(text, strnlen(text, sizeof m_reply));
}

std::vector<std::string> TransactionTest::RequestPayloads() const
{
    std::vector<std::string> payloads;
    // An "MR" frame of 10 bytes gives substr(5, 2). A frame of 8 bytes or fewer is kept whole,
    // since the subtraction would wrap below 8 and an odd frame should show up in a comparison.
    for (const std::string& request : m_relay.Requests())
        payloads.push_back(request.size() > 8 ? request.substr(5, request.size() - 8) : request);
    return payloads;
}

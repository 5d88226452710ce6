/*
 * Starts the test relay on the transport the test parameter names, opens the link to it and wraps
 * one command exchange for the tests. SetUp must start the relay first, because OpenLink uses the
 * port name or number it returns; tests can call OpenLink again after closing the link.
 */
#include "LinkFixture.h"

#include <cstring>

#include <arpa/inet.h>

void LinkOnRelay::SetUp()
{
    if (GetParam() == Transport::Pty) {
        m_strPort = m_relay.StartPty();
        ASSERT_FALSE(m_strPort.empty());
    } else {
        m_nTcpPort = m_relay.StartTcp();
        ASSERT_NE(m_nTcpPort, 0);
    }
    ASSERT_EQ(OpenLink(), CSerial::LINK_OK);
}

LONG LinkOnRelay::OpenLink()
{
    if (GetParam() == Transport::Pty) {
        const LONG opened = m_link.Open(m_strPort.c_str(), 19200, 2048, 2048);
        // The line settings apply to an open port, so they follow a successful Open; a failure
        // goes straight back to the caller.
        if (opened == CSerial::LINK_OK) {
            EXPECT_EQ(m_link.Setup(19200, 8, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE), CSerial::LINK_OK);
            EXPECT_EQ(m_link.SetupHandshaking(CSerial::HANDSHAKE_LINES_ON), CSerial::LINK_OK);
            EXPECT_EQ(m_link.SetupReadTimer(19200, CTestRelay::kAnsweredReplyWaitMs), CSerial::LINK_OK);
        }
        return opened;
    }
    CLinkSettings settings;
    settings.m_wTcpPort = WORD(m_nTcpPort);
    settings.m_dwTcpReplyTimeout = CTestRelay::kAnsweredReplyWaitMs;
    settings.m_dwConnectTimeout = 1000;
    m_link.SetSettings(settings);
    m_link.m_addrDevice.sin_family = AF_INET;
    m_link.m_addrDevice.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return m_link.Open(CSerial::TCPIP_PORT_NAME, 19200, 2048, 2048);
}

std::string LinkOnRelay::Exchange(const std::string& request, int replyLength, LONG* result)
{
    BYTE reply[200] = {};
    const LONG sent = m_link.CommandSend(reinterpret_cast<const BYTE*>(request.data()), int(request.size()), reply, replyLength);
    if (result)
        *result = sent;
    // The zeroed buffer marks where the reply ends, so the text stops at the first zero byte, and
    // replyLength must not exceed 200.
    return std::string(reinterpret_cast<const char*>(reply), strnlen(reinterpret_cast<const char*>(reply), sizeof reply));
}

// The editor's link object: its guarded read, a port that does not exist,
// the device search on the loopback, and the protocol's exchanges over it.
#include "TransactionFixture.h"

#include "protocol/CRelayProtocol.h"
#include "relay/CTestNetDevice.h"

#include <algorithm>
#include <cstring>

namespace {

class LinkPortTest : public TransactionTest {};

TEST_P(LinkPortTest, AReadOfMoreThan160BytesIsRefusedAndEmptiesTheQueue)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE];
    CRelayProtocol::BuildReadMode(request);
    ASSERT_EQ(m_link.Write(request, 10), CSerial::LINK_OK);
    // The whole answer must be waiting first; otherwise an empty queue after the refused read
    // would prove nothing.
    ASSERT_EQ(WaitForQueuedBytes(m_link, 16), 16u);

    BYTE buffer[200];
    // A known pattern shows whether the refused read wrote anything: all 200 bytes must still be
    // 0xAA. The count starts at 99 for the same reason, so that its zero must come from the call.
    std::memset(buffer, 0xAA, sizeof buffer);
    DWORD bytesRead = 99;
    EXPECT_EQ(m_link.Read(buffer, 161, &bytesRead), CSerial::LINK_ERROR_BAD_PARAMETER);
    EXPECT_EQ(bytesRead, 0u);
    EXPECT_EQ(std::count(buffer, buffer + sizeof buffer, 0xAA), long(sizeof buffer));
    COMSTAT queued {};
    // Reports the number of waiting bytes without taking them out.
    ASSERT_TRUE(ClearCommError(m_link.m_hPort, nullptr, &queued));
    EXPECT_EQ(queued.cbInQue, 0u);

    // The refusal must leave the link usable, so the same exchange is repeated with a length that
    // is allowed.
    ASSERT_EQ(m_link.Write(request, 10), CSerial::LINK_OK);
    EXPECT_EQ(m_link.Read(buffer, 16, &bytesRead), CSerial::LINK_OK);
    EXPECT_EQ(bytesRead, 16u);
    EXPECT_EQ(std::memcmp(buffer, "\x02#03TMR", 7), 0);
    EXPECT_TRUE(LockIsFree(m_link));
}

TEST_P(LinkPortTest, TheProtocolExchangesOverTheEditorsLink)
{
    // The global link outlives the test, while the view and prompts belong to the fixture. The
    // destructor clears those pointers even when an ASSERT leaves the test early.
    struct Detach {
        ~Detach()
        {
            g_LinkPort.Close();
            g_LinkPort.SetLinkedView(nullptr);
            g_LinkPort.SetPrompts(nullptr);
        }
    } detach;
    // The fixture's own link is closed first, because the global one now connects to the same
    // relay.
    m_link.Close();
    ASSERT_EQ(OpenOnRelay(g_LinkPort, GetParam(), m_strPtyPath, m_nTcpPort), CSerial::LINK_OK);
    g_LinkPort.SetLinkedView(&m_view);
    g_LinkPort.SetPrompts(&m_prompts);
    BYTE request[RELAY_FRAME_BUFFER_SIZE];
    CRelayProtocol::BuildReadMode(request);

    EXPECT_EQ(CRelayProtocol::SendAndCheck(request, RELAY_CMD_READ_MODE, m_reply), CRelayTransaction::RESULT_ACCEPTED);
    EXPECT_EQ(CRelayProtocol::ReadModuleId(m_reply), 1);
    EXPECT_EQ(RequestPayloads(), (std::vector<std::string> { "MR", "IR" }));
}

INSTANTIATE_TEST_SUITE_P(Link, LinkPortTest, testing::Values(Transport::Pty, Transport::Tcp), TransportName);

TEST(LinkPort, OpeningAPortThatDoesNotExistFailsClearly)
{
    CLinkPort link;
    FakeLinkedView view;
    RecordingPrompts prompts;
    link.SetLinkedView(&view);
    link.SetPrompts(&prompts);

    EXPECT_EQ(link.Open("/dev/ttyNoSuchRelayPort", 19200, 2048, 2048), CSerial::LINK_ERROR_OPEN_FAILED);
    EXPECT_FALSE(link.IsOpen());
    EXPECT_NE(link.m_lLastError, 0);

    // An exchange on it fails at once and unlinks the view.
    BYTE request[RELAY_FRAME_BUFFER_SIZE];
    BYTE reply[RELAY_FRAME_BUFFER_SIZE];
    CRelayProtocol::BuildReadMode(request);
    int result = -1;
    // The time limit shows that an exchange on a port that never opened does not sit out a wait
    // for an answer.
    EXPECT_LT(TimeOf([&] { result = CRelayTransaction(link).SendAndCheck(request, RELAY_CMD_READ_MODE, reply); }), 500);
    EXPECT_EQ(result, CRelayTransaction::RESULT_FAILED);
    EXPECT_FALSE(view.m_bLinked);
    // Comparing the whole list also demands that the message is shown only once.
    EXPECT_EQ(prompts.m_Shown, std::vector<std::string> { "Communication Error!!!" });
    EXPECT_TRUE(LockIsFree(link));
}

TEST(LinkPort, TheDeviceSearchListsValidAnswersOnly)
{
    const CTestNetDevice::Bytes mac { 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E };
    CTestNetDevice device;
    ASSERT_TRUE(device.Start("127.0.0.1"));
    // One answer cut to 29 bytes and one with its fourth byte changed are sent ahead of the good
    // one, so the search has to pass over them and keep listening.
    CTestNetDevice::Bytes shortAnswer = CTestNetDevice::SearchAnswer(mac);
    shortAnswer.resize(29);
    CTestNetDevice::Bytes query = CTestNetDevice::SearchAnswer(mac);
    query[3] = 0xF6;
    ASSERT_TRUE(device.AddAnswer(shortAnswer));
    ASSERT_TRUE(device.AddAnswer(query));
    ASSERT_TRUE(device.AddAnswer(CTestNetDevice::SearchAnswer(mac), "127.0.0.1", false));
    ASSERT_TRUE(device.AddAnswer(CTestNetDevice::SearchAnswer(mac)));

    CLinkPort link;
    ASSERT_TRUE(link.GetDeviceSearch().SetTarget("127.0.0.1", WORD(device.Port())));
    // Port 0 lets the system choose a free port, so the test does not collide with one in use.
    link.GetDeviceSearch().SetLocalPort(0);
    link.GetDeviceSearch().SetAnswerWindow(150);
    // Starts with three blank records, so a size of 1 afterwards shows that the search replaces
    // the list instead of adding to it.
    std::vector<CNetDeviceRecord> devices(3);

    EXPECT_EQ(link.SearchDevices(devices), 1);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].m_strMac, "00-1a-2b-3c-4d-5e");
    EXPECT_EQ(devices[0].m_strIp, "127.0.0.1");
    EXPECT_TRUE(devices[0].m_strName.IsEmpty());
}

}  // namespace

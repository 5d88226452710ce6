// The clock and system-settings exchanges over the editor's link, against the
// test relay on a pseudo-terminal; and the reply wait of a TCP link.
#include "TransactionFixture.h"

#include "protocol/CRelayProtocol.h"
#include "relay/RelayTestFrame.h"

#include <arpa/inet.h>

#include <chrono>
#include <string>
#include <vector>

using Payloads = std::vector<std::string>;

namespace {

// CRelayProtocol's functions take no link as an argument and work on the global g_LinkPort, so the
// fixture opens that port on the relay and attaches its own view and prompts. The port outlives
// each test, which is why TearDown must detach them.
class SettingsExchangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_nStationNumber = 3;
        g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
        const std::string path = m_relay.StartPty();
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(OpenOnRelay(g_LinkPort, Transport::Pty, path, 0), CSerial::LINK_OK);
        g_LinkPort.SetLinkedView(&m_view);
        g_LinkPort.SetPrompts(&m_prompts);
        // The relay gives its station as 07 while the program starts at 3, so a test can see
        // whether the number was taken over.
        m_relay.SetReply("IR", "0700");
        m_relay.SetReply("BWR", "R01");
        m_relay.SetReply("SWN", "N");
        // Gives each setting a one-digit value that shows its place: indexes 0 to 9 hold 0 to 9,
        // and indexes 10 to 15 hold 0 to 5.
        for (int n = 0; n < CLinkedView::SYSTEM_SETTING_COUNT; ++n)
            m_view.m_nSettings[n] = n % 10;
    }
    void TearDown() override
    {
        // The link is closed while the view and prompts still exist, and the relay it talks to is
        // stopped afterwards.
        g_LinkPort.Close();
        g_LinkPort.SetLinkedView(nullptr);
        g_LinkPort.SetPrompts(nullptr);
        m_relay.Stop();
        g_nStationNumber = 0;
    }
    // Payloads of the requests up to the checksum.
    Payloads Sent() const
    {
        // Cuts five bytes of head and three of tail from each frame, so the 10 bytes of an "IR"
        // request give "IR". Frames must have at least those 8 bytes.
        Payloads payloads;
        for (const std::string& frame : m_relay.Requests())
            payloads.push_back(frame.substr(5, frame.size() - 8));
        return payloads;
    }

    CTestRelay m_relay;
    FakeLinkedView m_view;
    RecordingPrompts m_prompts;
};

TEST_F(SettingsExchangeTest, TheClockGoesOutWithTheSettingsOnlyAboveFirmware25WhenNotMonitoring)
{
    g_nRtcWeekday = 2, g_nRtcHour = 13, g_nRtcMinute = 4, g_nRtcSecond = 5;
    g_nRtcYear = 24, g_nRtcMonth = 12, g_nRtcDay = 10;
    // After "BWR01" come pairs of digits: weekday 02, hour 13, minute 04, second 05, year 24,
    // month 12 and day 10.
    const std::string clock = "BWR010213040524" "1210";
    struct Case {
        float firmware;
        BOOL monitoring;
        bool settingsSent;
    } const cases[] = { { 2.5f, FALSE, false }, { 2.6f, FALSE, true }, { 3.0f, TRUE, false } };
    // The table holds the limit itself, 2.5, which sends no settings, the first step above it,
    // which does, and a high version held back by monitoring.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        const size_t before = m_relay.Requests().size();
        m_view.m_fFirmware = c.firmware;
        m_view.m_bMonitoring = c.monitoring;
        // The case before left the adopted number 7 here. Without the reset the last check of the
        // loop would pass without any adoption.
        g_nStationNumber = 3;

        CRelayProtocol::WriteClock();

        const Payloads all = Sent();
        // The relay's log runs on through the cases, so the frames of earlier cases are dropped
        // from the front.
        const Payloads sent(all.begin() + long(before), all.end());
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(sent[0], "IR");
        EXPECT_EQ(sent[1], clock);
        EXPECT_EQ(sent.size(), c.settingsSent ? 3u : 2u);
        if (c.settingsSent) {
            // One-digit and two-digit fields are mixed, and they do not follow the order of the
            // array. By index the frame reads 0, 1, 2, 4, 5, 3, 6, 7, 9, 10, 8, 11, 12, 14, 15,
            // 13, with the values 0 01 2 04 5 03 06 7 09 0 08 01 2 04 5 03.
            EXPECT_EQ(sent[2], "SWN0012045030670900801204503");
        }
        // The relay's station number is adopted before the clock frame.
        EXPECT_EQ(g_nStationNumber, 7);
    }
}

TEST_F(SettingsExchangeTest, AFailedIdentityReadSendsNoClock)
{
    m_relay.InjectFault("IR", CTestRelay::Fault::ErrorReply, -1, '7');
    m_view.m_bLinked = FALSE;

    CRelayProtocol::WriteClock();

    // The number of identity reads is left open; what matters is that no clock frame follows them.
    for (const std::string& payload : Sent())
        EXPECT_NE(payload.substr(0, 3), "BWR");
}

TEST_F(SettingsExchangeTest, TheClockReadKeepsFieldsOutOfRange)
{
    // Both fields start with values the reply does not hold. The weekday must change to 3, while
    // the month must stay 5 because 13 is no month.
    g_nRtcWeekday = 4, g_nRtcMonth = 5;
    m_relay.SetReply("BRR", "1312345624" "1310");   // month 13

    CRelayProtocol::ReadClock();

    EXPECT_EQ(g_bRtcNotSet, 0);
    EXPECT_EQ(g_nRtcWeekday, 3);
    EXPECT_EQ(g_nRtcHour, 12);
    EXPECT_EQ(g_nRtcMinute, 34);
    EXPECT_EQ(g_nRtcSecond, 56);
    EXPECT_EQ(g_nRtcYear, 24);
    EXPECT_EQ(g_nRtcMonth, 5);
    EXPECT_EQ(g_nRtcDay, 10);
}

TEST_F(SettingsExchangeTest, TheSettingsReadFillsTheSettingsTheRelayGivesBack)
{
    // s1 = 2; s12 = 31, s13 = 4, s15 = 25, s16 = 6, s14 = 17; the rest is
    // not taken from the reply.
    m_relay.SetReply("SRN", "N" "2" "99" "9" "99" "9" "99" "99" "9" "99" "9" "99" "31" "4" "25" "6" "17");

    // Success is told by the view's own pointer, failure by nullptr, as the second read below
    // shows.
    EXPECT_EQ(CRelayProtocol::ReadSystemSettingsN(), &m_view);

    // Indexes 1 to 10 keep what SetUp gave them, so no 99 or 9 from the reply may appear. The last
    // three show the change of order: the reply ends 25, 6, 17, which go to indexes 14, 15 and 13.
    const int expected[CLinkedView::SYSTEM_SETTING_COUNT] = { 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 31, 4, 17, 25, 6 };
    EXPECT_EQ(std::vector<int>(std::begin(m_view.m_nSettings), std::end(m_view.m_nSettings)),
              std::vector<int>(std::begin(expected), std::end(expected)));

    m_relay.InjectFault("SRN", CTestRelay::Fault::ErrorReply, -1, '7');
    m_view.m_bLinked = FALSE;
    EXPECT_EQ(CRelayProtocol::ReadSystemSettingsN(), nullptr);
}

// A silent relay holds a TCP link no longer than the read timer set for it,
// as on a serial port, not the link's longer default wait.
TEST(TcpReplyWait, FollowsTheReadTimer)
{
    CTestRelay relay;
    const int port = relay.StartTcp();
    ASSERT_NE(port, 0);
    relay.InjectFault("MR", CTestRelay::Fault::Silence, -1);
    CLinkPort link;
    CLinkSettings settings;
    settings.m_wTcpPort = WORD(port);
    // The default wait of 3000 ms lies well above the limit checked below and the timer of 130 ms
    // well below it, so the time taken shows which of them was used.
    settings.m_dwTcpReplyTimeout = 3000;
    link.SetSettings(settings);
    link.m_addrDevice.sin_family = AF_INET;
    link.m_addrDevice.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(link.Open(CSerial::TCPIP_PORT_NAME, 19200, 2048, 2048), CSerial::LINK_OK);
    // Set after Open, on the link already connected, and expected to take the place of the default
    // wait.
    ASSERT_EQ(link.SetupReadTimer(19200, 130), CSerial::LINK_OK);
    const std::string request = RelayTestFrame::BuildRequest(3, 'T', "MR");
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};

    const auto start = std::chrono::steady_clock::now();
    // Sent straight through the port, without a transaction, so a single wait is measured with no
    // retries or search added.
    link.CommandSend(reinterpret_cast<const BYTE*>(request.data()), int(request.size()), reply, 16);
    const auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_LT(waited, std::chrono::milliseconds(1500));
    // The buffer was zeroed, so a first byte of 0 shows that no reply was put into it.
    EXPECT_EQ(reply[0], 0);
    link.Close();
    relay.Stop();
}

}  // namespace

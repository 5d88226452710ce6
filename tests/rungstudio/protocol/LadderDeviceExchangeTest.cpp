// The clock, settings and station number exchanges of the ladder editor
// against the test relay in ladder edit mode.
#include "LadderLinkFixture.h"

#include "protocol/CLadderRelayProtocol.h"
#include "rungstudio_link_ids.h"

#include <string>
#include <vector>

using Payloads = std::vector<std::string>;

class LadderDeviceExchange : public LadderLinkTest, public testing::WithParamInterface<Transport> {
protected:
    Transport LinkTransport() const override { return GetParam(); }
};

// The daylight-saving rules go with the clock only to newer firmware, and
// not while monitoring.
TEST_P(LadderDeviceExchange, ClockWriteSendsTheRulesOnlyToNewerFirmware)
{
    const struct {
        float firmware;
        BOOL monitoring;
        Payloads sent;
    } cases[] = {
        { 2.6f, FALSE, { "IR", "BWR0103140509051231", "SWN" } },
        { 2.5f, FALSE, { "IR", "BWR0103140509051231" } },
        { 3.0f, TRUE, { "IR", "BWR0103140509051231" } },
    };
    g_nRtcWeekday = 3;
    g_nRtcHour = 14;
    g_nRtcMinute = 5;
    g_nRtcSecond = 9;
    g_nRtcYear = 5;
    g_nRtcMonth = 12;
    g_nRtcDay = 31;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firmware);
        m_view->m_fFirmwareVersion = c.firmware;
        m_view->m_bMonitoring = c.monitoring;
        const size_t before = m_relay.Requests().size();
        CLadderRelayProtocol::WriteClock();
        Payloads sent = RequestPayloads();
        sent.erase(sent.begin(), sent.begin() + long(before));
        for (std::string& payload : sent)
            payload = payload.substr(0, payload.compare(0, 3, "SWN") == 0 ? 3 : payload.size());
        EXPECT_EQ(sent, c.sent);
        // The relay's station, from the "IR" reply, addresses what follows.
        EXPECT_EQ(m_relay.Requests().back().substr(2, 2), "03");
    }
    EXPECT_EQ(m_relay.Memory().m_Ladder.m_strClock, "3140509051231");
}

// Each field is taken when it is in range; one out of range keeps its value.
TEST_P(LadderDeviceExchange, ClockReadKeepsFieldsOutOfRange)
{
    g_nRtcHour = 7;
    g_nRtcMonth = 4;
    m_memory.m_Ladder.m_bClockRunning = false;
    m_memory.m_Ladder.m_strClock = "2256059991531"; // hour 25, minute 60, month 15
    m_relay.UseMemory(m_memory);
    CLadderRelayProtocol::ReadClock();
    EXPECT_EQ(g_bRtcNotSet, 1);
    EXPECT_EQ(g_nRtcWeekday, 2);
    EXPECT_EQ(g_nRtcHour, 7);
    EXPECT_EQ(g_nRtcSecond, 59);
    EXPECT_EQ(g_nRtcYear, 99);
    EXPECT_EQ(g_nRtcMonth, 4);
    EXPECT_EQ(g_nRtcDay, 31);
}

// "SRN" gives back the mode and the third rule only.
TEST_P(LadderDeviceExchange, SettingsReadFillsTheModeAndTheThirdRule)
{
    // Mode 2, then the settings in the frame's order, the last five of the
    // third rule 10, 1, 23, 4 and 45 (elements 11, 12, 14, 15, 13).
    m_relay.SetReply("SRN", std::string("N2") + "01" "0" "02" "0" "03" "04" "0" "05" "0" "06" + "10" "1" "23" "4" "45");
    int before[3][5];
    for (int rule = 0; rule < 3; ++rule)
        for (int value = 0; value < 5; ++value)
            m_view->m_DstRules[rule][value] = before[rule][value] = 90 + rule * 5 + value;
    EXPECT_NE(CLadderRelayProtocol::ReadSystemSettingsN(), nullptr);
    EXPECT_EQ(m_view->m_nDstMode, 2);
    EXPECT_EQ(m_view->m_DstRules[2][0], 10);
    EXPECT_EQ(m_view->m_DstRules[2][1], 1);
    EXPECT_EQ(m_view->m_DstRules[2][2], 45);
    EXPECT_EQ(m_view->m_DstRules[2][3], 23);
    EXPECT_EQ(m_view->m_DstRules[2][4], 4);
    for (int rule = 0; rule < 2; ++rule)
        for (int value = 0; value < 5; ++value)
            EXPECT_EQ(m_view->m_DstRules[rule][value], before[rule][value]);
}

// A brand refusal of the station read is shown, and the read tried again.
TEST_P(LadderDeviceExchange, StationReadShowsABrandRefusalAndTriesAgain)
{
    m_relay.InjectFault("IR", CTestRelay::Fault::ErrorReply, 1, 'A');
    BYTE reply[RELAY_FRAME_BUFFER_SIZE];
    EXPECT_EQ(CLadderRelayProtocol::ReadModuleId(reply), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply) + 7, 2), "03");
    EXPECT_EQ(m_messages, std::vector<CString> { Text(IDS_LADDER_ID_ERROR).c_str() });
    EXPECT_EQ(RequestPayloads(), (Payloads { "IR", "IR" }));
    // Addressed to station 01, which any relay answers.
    EXPECT_EQ(m_relay.Requests().front().substr(2, 2), "01");
}

INSTANTIATE_TEST_SUITE_P(Transports, LadderDeviceExchange, testing::Values(Transport::Pty, Transport::Tcp),
                         TransportName);

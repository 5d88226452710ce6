// Replies whose own bytes tell their layout, against the test relay: the
// shorter layout is read first, the rest of a longer one from the same reply,
// and the relay receives each request once.
#include "LadderLinkFixture.h"

#include "protocol/LadderCommandTable.h"
#include "relay/RelayTestFrame.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

// An accepted reply at station 03 of `length` bytes whose bytes from 5 on
// begin with `data`; the rest is filled with '0'.
std::string Reply(const std::string& data, size_t length)
{
    std::string body = std::string("\x02#03T") + data;
    body.resize(length - 3, '0');
    return RelayTestFrame::Finish(body);
}

struct LayoutCase {
    const char* name;
    float firmware;
    BOOL monitoring;
    const char* request;  // letters and data
    int index;
    std::string reply;    // raw, or empty to spoil the memory's reply
    int result;
    size_t replyLength;   // checked reply bytes, 0 when not looked at
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

const LayoutCase kLayoutCases[] = {
    // Counter mode 8 (byte 11; older firmware byte 16): the long record.
    { "CounterMode8", 3.0f, FALSE, "FRC01", 84, Reply("FRC0108", 37), 3, 37 },
    { "OlderCounterMode8", 2.5f, FALSE, "FRC01", 104, Reply("FRC010000008", 37), 3, 37 },
    { "CounterOtherMode", 3.0f, FALSE, "FRC01", 84, Reply("FRC0101", 28), 3, 28 },
    // The PWM record's short form is taken without waiting for the long one.
    { "PwmShort", 3.0f, FALSE, "FRP01", 90, Reply("FRP012", 26), 3, 26 },
    { "PwmLong", 3.0f, FALSE, "FRP01", 90, Reply("FRP011", 121), 3, 121 },
    // An empty register record ends the exchange at once.
    { "EmptyRegister", 3.0f, FALSE, "DR01", 8, Reply("DR01000", 24), 1, 0 },
    // Counter polls while monitoring, by where the ETX stands.
    { "CounterPollLong", 3.0f, TRUE, "BRC01", 135, Reply("BRC01", 23), 3, 23 },
    { "CounterPollShort", 3.0f, TRUE, "BRC01", 135, Reply("BRC01", 19), 3, 19 },
    { "OlderCounterPollLong", 2.5f, TRUE, "BRC01", 40, Reply("BRC01", 20), 3, 20 },
    { "PwmPollLong", 3.0f, TRUE, "BRP01", 138, Reply("BRP01", 24), 3, 24 },
    // A failed poll while monitoring is skipped, not tried again.
    { "FailedPollWhileMonitoring", 3.0f, TRUE, "BRT01", 134, "", 11, 0 },
    // A parameter write from the panel is tried once.
    { "ParameterWriteFailsAtOnce", 3.0f, FALSE, "PW0101", 51, "", 0, 0 },
};

class LadderLayouts : public LadderLinkTest, public testing::WithParamInterface<std::tuple<Transport, LayoutCase>> {
protected:
    Transport LinkTransport() const override { return std::get<0>(GetParam()); }
};

TEST_P(LadderLayouts, AreReadFromOneReply)
{
    const LayoutCase& c = std::get<1>(GetParam());
    m_view->m_fFirmwareVersion = c.firmware;
    m_view->m_bMonitoring = c.monitoring;
    const std::string letters = std::string(c.request).substr(0, 3);
    if (c.reply.empty()) {
        m_relay.SetReply(letters, "00");
        m_relay.InjectFault(letters, CTestRelay::Fault::BadChecksum, -1);
    } else {
        m_relay.SetRawReply(letters, c.reply);
    }

    EXPECT_EQ(Exchange(c.request, c.index), c.result);
    EXPECT_EQ(m_relay.RequestCount(), 1);
    if (c.replyLength) {
        const std::string received(reinterpret_cast<const char*>(m_reply), c.replyLength);
        EXPECT_EQ(received, c.reply);
    }
    m_backend.PumpMessages();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_TRUE(m_mainFrame.m_Posted.empty());
    EXPECT_TRUE(LockIsFree(g_LinkPort));
}

INSTANTIATE_TEST_SUITE_P(Replies, LadderLayouts,
                         testing::Combine(testing::Values(Transport::Pty, Transport::Tcp),
                                          testing::ValuesIn(kLayoutCases)),
                         [](const testing::TestParamInfo<std::tuple<Transport, LayoutCase>>& info) {
                             return std::string(std::get<1>(info.param).name)
                                 + (std::get<0>(info.param) == Transport::Pty ? "Pty" : "Tcp");
                         });

}  // namespace

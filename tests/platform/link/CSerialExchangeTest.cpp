// The link against the test relay: exchanges, time-outs, faults, a cut link
// and the link lock, over a pseudo-terminal and over TCP.
#include "LinkFixture.h"

namespace {

const std::string MR_REQUEST = RelayTestFrame::BuildRequest(7, 'T', "MR");
// Thirteen bytes up to the end of the data (start byte, '#', two station digits, brand, two
// command letters, six data characters) plus the three that Finish adds.
constexpr int MR_REPLY_LENGTH = 16;

} // namespace

TEST_P(LinkOnRelay, SendsACommandAndReadsItsReply)
{
    m_relay.SetReply("MR", "0310A1");
    LONG result = -1;
    const std::string reply = Exchange(MR_REQUEST, MR_REPLY_LENGTH, &result);

    EXPECT_EQ(result, CSerial::LINK_OK);
    EXPECT_EQ(reply, RelayTestFrame::Finish(std::string("\x02#07TMR0310A1")));
    ASSERT_EQ(m_relay.Requests().size(), 1u);
    EXPECT_EQ(m_relay.Requests()[0], MR_REQUEST);
    EXPECT_TRUE(LockIsFree(m_link));
}

// The link hands over what it received without judging the checksum, so checking it is the
// caller's task. Injected faults are used up in order, one per exchange: first the bad checksum,
// then the refusal, and the third exchange is answered normally.
TEST_P(LinkOnRelay, FaultyRepliesReachTheCallerAsTheyCame)
{
    m_relay.SetReply("MR", "0310A1");
    m_relay.InjectFault("MR", CTestRelay::Fault::BadChecksum);
    m_relay.InjectFault("MR", CTestRelay::Fault::ErrorReply, 1, '3');

    const std::string spoilt = Exchange(MR_REQUEST, MR_REPLY_LENGTH);
    ASSERT_EQ(spoilt.size(), size_t(MR_REPLY_LENGTH));
    EXPECT_EQ(spoilt.substr(0, 13), "\x02#07TMR0310A1");
    EXPECT_FALSE(RelayTestFrame::HasGoodChecksum(spoilt));

    LONG result = -1;
    // The refusal has 10 bytes where 16 were asked for. The result is a time-out, yet the bytes
    // are in the buffer, so a caller has to look at them before treating a time-out as silence.
    const std::string refusal = Exchange(MR_REQUEST, MR_REPLY_LENGTH, &result);
    EXPECT_EQ(result, CSerial::LINK_ERROR_TIMEOUT);  // a refusal is shorter than the reply
    EXPECT_EQ(refusal, RelayTestFrame::Finish(std::string("\x02%07T3R")));

    EXPECT_EQ(Exchange(MR_REQUEST, MR_REPLY_LENGTH), RelayTestFrame::Finish(std::string("\x02#07TMR0310A1")));
    EXPECT_TRUE(LockIsFree(m_link));
}

TEST_P(LinkOnRelay, SilenceEndsInFailureWithinTheTimeouts)
{
    m_relay.SetReply("MR", "0310A1");
    m_relay.InjectFault("MR", CTestRelay::Fault::Silence);
    m_link.SetupReadTimer(19200, SILENCE_WAIT_MS);
    LONG result = -1;
    std::string reply;
    const long took = TimeOf([&] { reply = Exchange(MR_REQUEST, MR_REPLY_LENGTH, &result); });

    EXPECT_EQ(result, CSerial::LINK_ERROR_TIMEOUT);
    EXPECT_TRUE(reply.empty());
    // The 5 ms below the configured wait allow for rounding in the clocks and timers.
    EXPECT_GE(took, long(SILENCE_WAIT_MS) - 5);
    EXPECT_LT(took, 1000);
    // A time-out, unlike a cut link, leaves the port open, so the next exchange needs no
    // reopening.
    EXPECT_TRUE(m_link.IsOpen());
    EXPECT_TRUE(LockIsFree(m_link));
    // The long wait has to return before an answered exchange, or a loaded machine could miss the
    // reply within 60 ms.
    m_link.SetupReadTimer(19200, CTestRelay::kAnsweredReplyWaitMs);
    EXPECT_EQ(Exchange(MR_REQUEST, MR_REPLY_LENGTH, &result).size(), size_t(MR_REPLY_LENGTH));
    EXPECT_EQ(result, CSerial::LINK_OK);
}

TEST_P(LinkOnRelay, AReplyShorterThanExpectedEndsAfterAPause)
{
    // A long wait for the reply, yet a short reply ends the read soon after
    // its last byte instead of holding the link for the whole wait.
    m_link.Close();
    CLinkSettings settings = m_link.GetSettings();
    settings.m_dwTcpReplyTimeout = 3000;
    m_link.SetSettings(settings);
    ASSERT_EQ(OpenLink(), CSerial::LINK_OK);
    // This has to follow OpenLink, which puts its own reply wait in place for either transport.
    m_link.SetupReadTimer(19200, 3000);
    m_relay.SetReply("MR", "0310A1");

    LONG result = -1;
    std::string reply;
    // Forty bytes are asked for and sixteen come. Finishing in under 1000 ms, against a wait of
    // 3000 ms, shows that the pause after the last byte ended the read.
    const long took = TimeOf([&] { reply = Exchange(MR_REQUEST, 40, &result); });
    EXPECT_EQ(result, CSerial::LINK_ERROR_TIMEOUT);
    EXPECT_EQ(reply.size(), size_t(MR_REPLY_LENGTH));
    EXPECT_LT(took, 1000);
}

TEST_P(LinkOnRelay, ACutLinkIsReportedAndThePortClosed)
{
    m_relay.InjectFault("MR", CTestRelay::Fault::CutLink);
    LONG result = -1;
    const long took = TimeOf([&] { Exchange(MR_REQUEST, MR_REPLY_LENGTH, &result); });

    EXPECT_EQ(result, CSerial::LINK_ERROR_CUT);
    EXPECT_LT(took, 1000);
    EXPECT_FALSE(m_link.IsOpen());
    EXPECT_EQ(m_link.m_hPort, 0);
    EXPECT_TRUE(LockIsFree(m_link));
    // The link does not reopen by itself: a further exchange fails at once as not open, and Close
    // on the closed link still reports success.
    Exchange(MR_REQUEST, MR_REPLY_LENGTH, &result);
    EXPECT_EQ(result, CSerial::LINK_ERROR_NOT_OPEN);
    EXPECT_EQ(m_link.Close(), CSerial::LINK_OK);
    if (GetParam() == Transport::Tcp) {
        // A network relay takes the next connection.
        ASSERT_EQ(OpenLink(), CSerial::LINK_OK);
        m_relay.SetReply("MR", "0310A1");
        EXPECT_EQ(Exchange(MR_REQUEST, MR_REPLY_LENGTH, &result).size(), size_t(MR_REPLY_LENGTH));
        // One connection from SetUp and one from the reopening above.
        EXPECT_EQ(m_relay.ConnectionCount(), 2);
    }
}

TEST_P(LinkOnRelay, TheRelayAnswersItsOwnStationAndBrand)
{
    m_relay.SetStation(12);
    m_relay.SetBrand('T');
    m_relay.SetReply("MR", "0310A1");
    m_relay.SetReply("IR", "12");
    std::string badChecksum = RelayTestFrame::BuildRequest(12, 'T', "MR");
    // Flipping one bit near the end spoils the checksum but keeps the frame's length and the rest
    // of its content.
    badChecksum[badChecksum.size() - 2] ^= 1;
    struct Case {
        const char* what;
        std::string request;
        std::string reply;
    } const cases[] = {
        { "its own station", RelayTestFrame::BuildRequest(12, 'T', "MR"), RelayTestFrame::Finish("\x02#12TMR0310A1") },
        { "another station", RelayTestFrame::BuildRequest(7, 'T', "MR"), "" },
        { "its number read by any station", RelayTestFrame::BuildRequest(7, 'T', "IR"), RelayTestFrame::Finish("\x02#12TIR12") },
        { "another brand", RelayTestFrame::BuildRequest(12, 'X', "MR"), RelayTestFrame::Finish("\x02%12TAR") },
        { "a command without a script", RelayTestFrame::BuildRequest(12, 'T', "ST"), RelayTestFrame::Finish("\x02%12T1T") },
        { "a bad checksum", badChecksum, RelayTestFrame::Finish("\x02%12T1R") },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Only the case with an empty reply expects silence, so it alone uses the short wait; the
        // others wait long enough for a loaded machine.
        m_link.SetupReadTimer(19200, test.reply.empty() ? SILENCE_WAIT_MS : CTestRelay::kAnsweredReplyWaitMs);
        // One byte more than expected is requested, so a surplus byte would show up in the
        // comparison. The read then ends on the pause after the last byte.
        EXPECT_EQ(Exchange(test.request, int(test.reply.size() + 1)), test.reply);
    }
}

TEST_P(LinkOnRelay, WritesThenReadsWhatIsQueued)
{
    // The raw exchange: write a frame, watch the queue fill, read it or drop it.
    m_relay.SetReply("IR", "07");
    const std::string request = RelayTestFrame::BuildRequest(7, 'T', "IR");
    const auto waitForQueue = [this](DWORD bytes) { return WaitForQueuedBytes(m_link, bytes); };

    ASSERT_EQ(m_link.Write(request.data(), DWORD(request.size()), nullptr, nullptr, 800), CSerial::LINK_OK);
    // Nine bytes up to the end of the data "07" plus the three from Finish make 12.
    ASSERT_EQ(waitForQueue(12), 12u);
    char reply[12] = {};
    DWORD got = 0;
    // The infinite wait cannot hang here because all 12 bytes are already queued.
    EXPECT_EQ(m_link.Read(reply, 12, &got, nullptr, INFINITE), CSerial::LINK_OK);
    EXPECT_EQ(std::string(reply, got), RelayTestFrame::Finish(std::string("\x02#07TIR07")));

    ASSERT_EQ(m_link.Write(request.data(), DWORD(request.size()), nullptr, nullptr, 800), CSerial::LINK_OK);
    ASSERT_EQ(waitForQueue(12), 12u);
    EXPECT_TRUE(PurgeComm(m_link.m_hPort, PURGE_RXCLEAR));
    // Any count satisfies a wait for 0 bytes, so this returns at once and simply reads how much
    // the purge left.
    EXPECT_EQ(waitForQueue(0), 0u);
    EXPECT_TRUE(LockIsFree(m_link));
}

TEST_P(LinkOnRelay, TheThreadHoldingTheLockMayExchange)
{
    m_relay.SetReply("MR", "0310A1");
    // The mutex is recursive, so this thread may exchange while it already holds it. LockIsFree
    // tries from another thread, because a try from the owner would succeed and prove nothing.
    std::lock_guard<std::recursive_mutex> hold(m_link.m_hMutex);
    EXPECT_FALSE(LockIsFree(m_link));
    EXPECT_EQ(Exchange(MR_REQUEST, MR_REPLY_LENGTH).size(), size_t(MR_REPLY_LENGTH));
    EXPECT_EQ(m_link.clear(), CSerial::LINK_OK);
}

TEST_P(LinkOnRelay, ExchangesFromTwoThreadsDoNotInterleave)
{
    m_relay.SetReply("MR", "0310A1");
    m_relay.SetReply("IR", "07");
    const auto exchangeMany = [this](const std::string& command, int replyLength) {
        const std::string request = RelayTestFrame::BuildRequest(7, 'T', command);
        int good = 0;
        for (int round = 0; round < 20; ++round) {
            // The lock spans the whole request and reply. The two commands have replies of
            // different length and content, so a mixed-up answer would fail its checksum and lower
            // the count of good rounds.
            std::lock_guard<std::recursive_mutex> hold(m_link.m_hMutex);
            good += RelayTestFrame::HasGoodChecksum(Exchange(request, replyLength)) ? 1 : 0;
        }
        return good;
    };
    auto worker = std::async(std::launch::async, exchangeMany, "IR", 12);
    EXPECT_EQ(exchangeMany("MR", MR_REPLY_LENGTH), 20);
    EXPECT_EQ(worker.get(), 20);
}

TEST_P(LinkOnRelay, TimeoutsFollowTheReadTimer)
{
    COMMTIMEOUTS timeouts {};
    ASSERT_TRUE(GetCommTimeouts(m_link.m_hPort, &timeouts));
    EXPECT_EQ(timeouts.ReadTotalTimeoutConstant, CTestRelay::kAnsweredReplyWaitMs);
    if (GetParam() == Transport::Pty) {
        // With 8 data bits, no parity and one stop bit, a byte takes 10 bits: 10 / 19200 s is
        // about 0.52 ms, which becomes 1.
        EXPECT_EQ(timeouts.ReadTotalTimeoutMultiplier, 1u);  // one byte at 19200 baud, rounded up
    }
    // The number is kept so that the closed handle itself can be queried after Close.
    const int handle = m_link.m_hPort;
    m_link.Close();
    EXPECT_FALSE(GetCommTimeouts(handle, &timeouts));
}

// Each LinkOnRelay test here runs once per transport, and TransportName supplies the ending of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Transports, LinkOnRelay, testing::Values(Transport::Pty, Transport::Tcp), TransportName);

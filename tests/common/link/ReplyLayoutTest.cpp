// Replies whose layout the transaction picks from the reply itself: block
// records by their type, counter polls and PWM records by their ETX.
#include "TransactionFixture.h"

#include "relay/RelayTestFrame.h"

#include <string>

namespace {

// The five bytes in front of the command letters: STX, '#', station 03 and brand T. Two letters
// therefore sit at positions 5 and 6, and the data starts at 7.
const std::string HEAD = "\x02#03T";

// An accepted reply of `length` bytes: the head, the letters, then data
// whose characters at the given reply positions are set.
std::string Record(const std::string& letters, int length, std::initializer_list<std::pair<int, char>> bytes = {})
{
    // Finish adds three bytes, two of checksum and the ETX, so the body is filled up to length -
    // 3. For "DR" and 28 that is 5 + 2 + 18 zeros = 25 bytes. The length must be at least the
    // head, the letters and 3, or the unsigned subtraction wraps round.
    std::string body = HEAD + letters + std::string(size_t(length - 3) - HEAD.size() - letters.size(), '0');
    // Positions count from the STX as 0, as in the received reply, and must lie below length - 3.
    // They are set before Finish, so the checksum covers them.
    for (const auto& [pos, ch] : bytes)
        body[size_t(pos)] = ch;
    return RelayTestFrame::Finish(body);
}

std::string WithBadChecksum(std::string frame)
{
    // The byte before the ETX is the last checksum digit. Swapping it for another digit keeps the
    // length and the ETX, so the checksum alone is wrong.
    frame[frame.size() - 2] = frame[frame.size() - 2] == '0' ? '1' : '0';
    return frame;
}

class ReplyLayoutTest : public TransactionTest {};

TEST_P(ReplyLayoutTest, ABlockReadIsAskedOnceAndCheckedAtTheLengthOfTheRecordsType)
{
    // With firmware 3.0 the two type characters stand at positions 11 and 12; with 2.5 they stand
    // one earlier, at 10 and 11. The records in the table set them to match, so a wrong choice of
    // layout reads the wrong type and checks at the wrong length.
    struct Case {
        const char* name;
        float firmware;
        const char* request;
        int index;
        std::string reply;
        int result;
    } const cases[] = {
        { "empty slot, whatever the checksum, read whole", 3.0f, "DRB001", 97,
          WithBadChecksum(Record("DR", 28, { { 11, '0' }, { 12, '0' } })), CRelayTransaction::RESULT_EMPTY_SLOT },
        { "simple block", 3.0f, "DRB001", 97, Record("DR", 28, { { 11, '0' }, { 12, '1' } }),
          CRelayTransaction::RESULT_ACCEPTED },
        { "timer of mode 7: 38 bytes", 3.0f, "DRB001", 97,
          Record("DR", 38, { { 11, '1' }, { 12, 'T' }, { 20, '7' } }), CRelayTransaction::RESULT_ACCEPTED },
        { "short timer record: 24 bytes", 3.0f, "DRB001", 97, Record("DR", 24, { { 11, '1' }, { 12, 'T' } }),
          CRelayTransaction::RESULT_ACCEPTED },
        { "PID block: 61 bytes", 3.0f, "DRB001", 97, Record("DR", 61, { { 11, '2' }, { 12, 'I' } }),
          CRelayTransaction::RESULT_ACCEPTED },
        { "AR block, the longest: 77 bytes", 3.0f, "DRB001", 97, Record("DR", 77, { { 11, '2' }, { 12, 'A' } }),
          CRelayTransaction::RESULT_ACCEPTED },
        { "older counter of mode 8: 41 bytes", 2.5f, "DRB01", 8,
          Record("DR", 41, { { 10, '1' }, { 11, 'C' }, { 12, '8' } }), CRelayTransaction::RESULT_ACCEPTED },
        { "older empty slot", 2.5f, "DRB01", 8, Record("DR", 24, { { 10, '0' }, { 11, '0' } }),
          CRelayTransaction::RESULT_EMPTY_SLOT },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_view.m_fFirmware = test.firmware;
        m_relay.SetRawReply("DRB", test.reply);
        // The relay keeps counting across the cases, so each case compares the difference and not
        // the total.
        const int before = m_relay.RequestCount();

        EXPECT_EQ(ReadBlockRecord(test.request, test.index), test.result);
        EXPECT_EQ(m_relay.RequestCount() - before, 1);
        // Comparing the whole frame shows that the bytes past the first part were read too, up to
        // the last of the 77 of an AR block.
        EXPECT_EQ(ReplyText(), test.reply);
    }
    EXPECT_TRUE(m_prompts.m_Shown.empty());
    EXPECT_TRUE(LockIsFree(m_link));
}

// The step as any command with a short and a long reply uses it: a reply of
// 16 bytes, or of 20 when its byte 15 is no ETX.
TEST_P(ReplyLayoutTest, AReplyOfTwoLayoutsIsReadWholeFromOneRequest)
{
    CReplyLayouts layouts;
    layouts.shortLength = 16;
    // Byte 15 is the last byte of the short layout, so the choice needs nothing from the tail. A
    // reply of 16 bytes has its ETX there; one of 20 has a '0' there and its ETX at byte 19.
    layouts.decide = [](const BYTE* head) { return head[15] == RELAY_ETX ? 16 : 20; };
    layouts.longLength = 20;
    for (const int length : { 16, 20 }) {
        SCOPED_TRACE(length);
        m_relay.SetRawReply("FRC", Record("FR", length));
        const int before = m_relay.RequestCount();

        // Both lengths must be accepted through the same layouts object, since the choice is made
        // from the reply and not from the request.
        EXPECT_EQ(Exchange("FRC01", 40, layouts), CRelayTransaction::RESULT_ACCEPTED);
        EXPECT_EQ(m_relay.RequestCount() - before, 1);
        EXPECT_EQ(ReplyText(), Record("FR", length));
    }
}

TEST_P(ReplyLayoutTest, ALongLayoutSpendsNoAttemptOfItsOwn)
{
    CReplyLayouts layouts;
    layouts.shortLength = 24;
    // The decider picks the long layout whatever it is given, so every good reply needs its second
    // part, bytes 24 to 37.
    layouts.decide = [](const BYTE*) { return 38; };
    layouts.longLength = 38;
    m_relay.SetRawReply("DRB", Record("DR", 38, { { 11, '1' }, { 12, 'T' }, { 20, '7' } }));
    // The first two replies are spoilt and the third is good. If reading the long tail counted as
    // an attempt, the exchange would run out before it reached the good reply.
    m_relay.InjectFault("DRB", CTestRelay::Fault::BadChecksum, CRelayTransaction::MAX_ATTEMPTS - 1);

    EXPECT_EQ(Exchange("DRB001", 97, layouts), CRelayTransaction::RESULT_ACCEPTED);
    // Three requests in all: two spoilt and one accepted, with none sent again for the tail.
    EXPECT_EQ(m_relay.RequestCount("DRB"), CRelayTransaction::MAX_ATTEMPTS);
}

TEST_P(ReplyLayoutTest, ADeciderIsHeldToTheLayoutsItNamed)
{
    CReplyLayouts layouts;
    layouts.shortLength = 24;
    // The answer 500 is neither of the two named lengths. The exchange must still be accepted at
    // 38, the long length, and not wait for 500 bytes.
    layouts.decide = [](const BYTE*) { return 500; };
    layouts.longLength = 38;
    m_relay.SetRawReply("DRB", Record("DR", 38, { { 11, '1' }, { 12, 'T' }, { 20, '7' } }));

    EXPECT_EQ(Exchange("DRB001", 97, layouts), CRelayTransaction::RESULT_ACCEPTED);
    EXPECT_EQ(ReplyText().size(), 38u);
}

TEST_P(ReplyLayoutTest, RepliesOfVariableLengthAreCheckedAtTheirEtx)
{
    // Each case gives the view's monitoring state along with the command index, since the polls
    // are sent while monitoring and the PWM record is not. The two unchecked results differ: one
    // reply has a wrong checksum, while the pulse poll's checksum is right and is still not looked
    // at.
    struct Case {
        const char* name;
        BOOL monitoring;
        const char* request;
        int index;
        std::string reply;
        int result;
    } const cases[] = {
        { "older counter poll, 16 bytes", TRUE, "BRC01", 40, Record("BR", 16), CRelayTransaction::RESULT_ACCEPTED },
        { "older counter poll, 20 bytes", TRUE, "BRC01", 41, Record("BR", 20), CRelayTransaction::RESULT_ACCEPTED },
        { "newer counter poll, 19 bytes", TRUE, "BRC01", 127, Record("BR", 19), CRelayTransaction::RESULT_ACCEPTED },
        { "newer counter poll, 23 bytes", TRUE, "BRC01", 128, Record("BR", 23), CRelayTransaction::RESULT_ACCEPTED },
        { "counter poll with a bad checksum", TRUE, "BRC01", 127, WithBadChecksum(Record("BR", 19)),
          CRelayTransaction::RESULT_POLL_UNCHECKED },
        { "pulse poll, not checked", TRUE, "BRP01", 63, Record("BR", 22), CRelayTransaction::RESULT_POLL_UNCHECKED },
        { "PWM record of 30 bytes", FALSE, "ORP01", 118, Record("OR", 30), CRelayTransaction::RESULT_ACCEPTED },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_view.m_bMonitoring = test.monitoring;
        // The relay's reply is filed under the first three letters, so "BRC01" is answered by the
        // reply for "BRC".
        m_relay.SetRawReply(std::string(test.request).substr(0, 3), test.reply);
        const int before = m_relay.RequestCount();

        EXPECT_EQ(Exchange(test.request, test.index), test.result);
        // One request even for the bad checksum: a poll that fails its check is passed over and
        // not repeated.
        EXPECT_EQ(m_relay.RequestCount() - before, 1);
    }
    EXPECT_TRUE(m_prompts.m_Posted.empty());
}

TEST_P(ReplyLayoutTest, APwmRecordWithoutAnEtxFails)
{
    // The filler is all '0' characters, so the one ETX of this record is its last byte, 129, far
    // beyond the 30-byte record accepted above.
    m_relay.SetRawReply("ORP", Record("OR", 130));

    EXPECT_EQ(Exchange("ORP01", 118), CRelayTransaction::RESULT_FAILED);
    // Three attempts fail, the relay is found again through its station number, and three more
    // attempts fail: six requests in all.
    EXPECT_EQ(m_relay.RequestCount("ORP"), 2 * CRelayTransaction::MAX_ATTEMPTS);
}

INSTANTIATE_TEST_SUITE_P(Link, ReplyLayoutTest, testing::Values(Transport::Pty), TransportName);

}  // namespace

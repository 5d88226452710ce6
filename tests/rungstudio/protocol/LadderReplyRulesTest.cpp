// Which layout the ladder editor's transaction reads a reply in, from the
// reply's own bytes.
#include "protocol/CLadderReplyRules.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using Verdict = CRelayReplyRules::Verdict;

struct RuleCase {
    const char* name;
    const char* request;  // letters and data from byte 5
    int index;            // the caller's
    BOOL newer;
    BOOL monitoring;
    // Reply bytes from byte 5 on; an ETX is put at etx when it is not 0.
    const char* reply;
    int etx;
    int firstRead;        // bytes read before the decision
    Verdict verdict;
    int layout;           // the layout whose length the decision gives
};

class LadderReplyRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(LadderReplyRulesTest, DecidesTheLayoutFromTheFirstBytes)
{
    const RuleCase& c = GetParam();
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = { RELAY_STX, '?', '0', '1', 'T' };
    std::memcpy(request + 5, c.request, std::strlen(c.request));
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = { RELAY_STX, '#', '0', '1', 'T' };
    std::memcpy(reply + 5, c.reply, std::strlen(c.reply));
    if (c.etx)
        reply[c.etx] = RELAY_ETX;
    const CRelayReplyRules::Exchange exchange { request, c.newer, c.monitoring };
    const CLadderReplyRules& rules = CLadderReplyRules::Instance();
    const CReplyLayouts layouts = rules.Layouts(exchange, c.index);
    EXPECT_EQ(layouts.shortLength, c.firstRead);
    const int length = layouts.decide(reply);
    EXPECT_EQ(length, g_anLadderReplyLength[c.layout]);
    // The transaction holds the decided length to the longest layout.
    EXPECT_LE(length, layouts.longLength);
    EXPECT_EQ(rules.Check(exchange, reply), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LadderReplyRulesTest,
    testing::Values(
        // A counter record in mode 8 is the long one (37 bytes); older
        // firmware carries the mode at byte 16.
        RuleCase { "CounterMode8", "FRC01", 84, TRUE, FALSE, "FRC0108", 0, 28, Verdict::Checksum, 85 },
        RuleCase { "CounterMode1", "FRC01", 84, TRUE, FALSE, "FRC0101", 0, 28, Verdict::Checksum, 84 },
        RuleCase { "OlderCounterMode8", "FRC01", 104, FALSE, FALSE, "FRC010000008", 0, 26, Verdict::Checksum, 85 },
        // The PWM record is read first in its short form and decided there.
        RuleCase { "PwmShort", "FRP01", 90, TRUE, FALSE, "FRP012", 0, 26, Verdict::Checksum, 96 },
        RuleCase { "PwmLong", "FRP01", 90, TRUE, FALSE, "FRP011", 0, 26, Verdict::Checksum, 90 },
        // A reply of another command does not count, nor switch the layout.
        RuleCase { "OtherRecordKeepsTheLayout", "FRC01", 84, TRUE, FALSE, "FRP012", 0, 28, Verdict::Checksum, 84 },
        RuleCase { "WrongLetters", "MR", 3, TRUE, FALSE, "SR00", 0, 16, Verdict::Failed, 3 },
        RuleCase { "EmptyRegister", "DR01", 8, TRUE, FALSE, "DR01000", 0, 24, Verdict::EmptySlot, 8 },
        RuleCase { "RegisterTimer7", "DR01", 8, TRUE, FALSE, "DR0101T7", 0, 24, Verdict::Checksum, 10 },
        RuleCase { "RegisterCounter8", "DR01", 8, FALSE, FALSE, "DR0101C8", 0, 24, Verdict::Checksum, 13 },
        // Counter and PWM polls while monitoring, by where the ETX stands.
        RuleCase { "CounterPollLong", "BRC01", 135, TRUE, TRUE, "BRC01", 0, 19, Verdict::ChecksumOrSkip, 136 },
        RuleCase { "CounterPollShort", "BRC01", 135, TRUE, TRUE, "BRC01", 18, 19, Verdict::ChecksumOrSkip, 135 },
        RuleCase { "OlderCounterPollLong", "BRC01", 40, FALSE, TRUE, "BRC01", 19, 16, Verdict::ChecksumOrSkip, 41 },
        RuleCase { "OlderCounterPollShort", "BRC01", 41, FALSE, TRUE, "BRC01", 15, 16, Verdict::ChecksumOrSkip, 40 },
        RuleCase { "PwmPollLong", "BRP01", 138, TRUE, TRUE, "BRP01", 23, 22, Verdict::ChecksumOrSkip, 137 },
        RuleCase { "OlderPwmPollByItsIndex", "BRP01", 63, FALSE, TRUE, "BRP01", 23, 24, Verdict::Checksum, 63 },
        RuleCase { "CounterPollNotMonitoring", "BRC01", 135, TRUE, FALSE, "BRC01", 0, 19, Verdict::Checksum, 135 }),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(LadderFirmwareTest, NewerLayoutsAreAboveTwoPointFive)
{
    const CLadderReplyRules& rules = CLadderReplyRules::Instance();
    EXPECT_FALSE(rules.IsNewerFirmware(2.5f));
    EXPECT_TRUE(rules.IsNewerFirmware(2.51f));
    EXPECT_TRUE(rules.IsNewerFirmware(3.0f));
}

} // namespace

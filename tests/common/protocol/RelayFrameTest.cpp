#include "RelayTestFrames.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RelayFrame, NibbleToHexGivesUpperCaseDigitsAndDoesNotMask)
{
    const struct {
        int nValue;
        char chExpected;
    } cases[] = {
        {0, '0'}, {9, '9'}, {10, 'A'}, {15, 'F'},
        {16, 'G'},    // callers pass 0-15; larger values are not masked
        {0x100, '0'}, // only the low byte counts
        {0x10A, 'A'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRelayProtocol::NibbleToHex(c.nValue), c.chExpected) << c.nValue;
}

TEST(RelayFrame, ChecksumIsTheLowByteOfTheSumIncludingStx)
{
    const struct {
        std::vector<BYTE> body;
        const char* szExpected;
    } cases[] = {
        {{0xFF, 0xFF, 0x01}, "FF"}, // 0x1FF
        {{0xFF, 0x01}, "00"},       // 0x100
        {{0x02, 0x0E}, "10"},
        {{}, "00"},                 // a three-byte frame sums nothing
    };
    for (const auto& c : cases) {
        std::vector<BYTE> frame = c.body;
        frame.resize(frame.size() + 3, 0xEE);
        const int length = int(frame.size());
        CRelayProtocol::FinishFrame(frame.data(), length);
        EXPECT_EQ(std::string(frame.end() - 3, frame.end()), std::string(c.szExpected) + "\x03");
        EXPECT_TRUE(CRelayProtocol::ChecksumMatches(frame.data(), length));
    }
}

TEST(RelayFrame, FinishFrameBelowThreeBytesLeavesTheBufferAlone)
{
    BYTE frame[2] = {0x41, 0x42};
    CRelayProtocol::FinishFrame(frame, 2);
    EXPECT_EQ(frame[0], 0x41);
    EXPECT_EQ(frame[1], 0x42);
    EXPECT_FALSE(CRelayProtocol::ChecksumMatches(frame, 2));
}

TEST(RelayCommandTableTest, LookupsCoverIndexes0To140Only)
{
    EXPECT_EQ(CRelayCommandTable::RequestLength(0), 10);
    EXPECT_EQ(CRelayCommandTable::ReplyLength(0), 14);
    EXPECT_EQ(CRelayCommandTable::RequestLength(140), 13);
    EXPECT_EQ(CRelayCommandTable::ReplyLength(140), 23);
    EXPECT_EQ(CRelayCommandTable::RequestLength(141), 0);
    EXPECT_EQ(CRelayCommandTable::ReplyLength(-1), 0);
}

// A record write is as long as the reply that reads the same record back, so
// a record read from a relay can be written to it again unchanged.
TEST(RelayCommandTableTest, RecordWritesMatchTheirReadReplies)
{
    const struct {
        int nWrite;
        int nRead;
    } pairs[] = {
        // newer block records
        {73, 97}, {77, 98}, {78, 100}, {79, 101}, {80, 102}, {81, 103}, {82, 104},
        {83, 106}, {84, 107}, {85, 108}, {86, 109}, {131, 132}, {133, 134},
        // older block records
        {23, 8}, {26, 11}, {27, 12}, {28, 13}, {29, 14}, {30, 15},
        // coil and operand records
        {31, 16}, {31, 17}, {31, 18}, {31, 19}, {35, 20}, {36, 21}, {37, 22}, {67, 66},
        {74, 75}, {87, 116}, {88, 113}, {89, 118}, {91, 117},
    };
    for (const auto& p : pairs)
        EXPECT_EQ(CRelayCommandTable::RequestLength(p.nWrite), CRelayCommandTable::ReplyLength(p.nRead))
            << p.nWrite << " / " << p.nRead;
}

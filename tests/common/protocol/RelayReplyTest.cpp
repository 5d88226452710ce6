/*
 * Checks the decoders that turn a relay's reply frame into status, station id, firmware version or
 * error code. Frames are built as text with a correct checksum, then damaged where a refusal is
 * wanted. A decoder must accept only a frame whose length, markers, command, digits and checksum
 * all fit, and on refusal must leave the caller's output as it was.
 */
#include "RelayTestFrames.h"

#include "protocol/RelayReply.h"

#include <gtest/gtest.h>

namespace {

// A reply's last three bytes replaced: checksum digits and ETX as given.
std::string WithEnding(const std::string& reply, const std::string& ending)
{
    // The new ending goes in as given, with no checksum worked out, so a test can pair a sound
    // body with a wrong trailer.
    return reply.substr(0, reply.size() - 3) + ending;
}

} // namespace

TEST(RelayReplyStatus, ReadsRunStateFirmwareModelAndPassword)
{
    // After "MR" come one run digit, two firmware digits, two hexadecimal model digits and the
    // password digit. "MR1311A1" is therefore running, 3.1, model 0x1A = 26, password set. In "1a"
    // the second digit counts as 0, which gives 16.
    const struct {
        const char* szBody;
        BOOL bRunning;
        int nFirmwareHundredths;
        int nModelCode;
        BOOL bPasswordSet;
    } cases[] = {
        {"MR1311A1", TRUE, 310, 26, TRUE},
        {"MR025000", FALSE, 250, 0, FALSE},
        {"MR0321a0", FALSE, 320, 16, FALSE}, // a lower-case digit counts as 0
        {"MR130FF0", TRUE, 300, 255, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szBody);
        const std::string reply = AcceptedReply(c.szBody);
        CRelayStatus status;
        ASSERT_TRUE(CRelayReply::DecodeStatus(Bytes(reply), Length(reply), status));
        EXPECT_EQ(status.m_bRunning, c.bRunning);
        EXPECT_EQ(status.m_Firmware.GetHundredths(), c.nFirmwareHundredths);
        EXPECT_EQ(status.m_byModelCode, c.nModelCode);
        EXPECT_EQ(status.m_bPasswordSet, c.bPasswordSet);
        EXPECT_EQ(status.m_chBrand, 'T');
    }
}

TEST(RelayReplyStatus, RefusesMalformedReplies)
{
    // The bytes before the checksum add up to 0x2B7, and the low byte gives "B7". Five header
    // bytes and eight body bytes put the checksum at index 13.
    const std::string good = AcceptedReply("MR1311A1"); // checksum B7
    ASSERT_EQ(good.substr(13), "B7\x03");
    // Rows built with WithTrailer or AcceptedReply carry a correct checksum, so only the header or
    // body can cause their refusal. The refusal row also keeps the full 16 bytes, so its length
    // cannot be the reason. The ':' directly follows '9' in ASCII and would pass as 10 if '0' were
    // subtracted without a range check.
    const struct {
        const char* szWhat;
        std::string strReply;
    } cases[] = {
        {"short", good.substr(0, 15)},
        {"empty buffer", std::string(16, '\0')},
        {"bad checksum", WithEnding(good, "B8\x03")},
        {"lower-case checksum", WithEnding(good, "b7\x03")},
        {"non-hex checksum", WithEnding(good, "G7\x03")},
        {"wrong ETX", WithEnding(good, "B7\x04")},
        {"refusal", WithTrailer("\x02%07T3R1311A1")},
        {"other command", AcceptedReply("IR1311A1")},
        {"firmware not a digit", AcceptedReply("MR1:11A1")},
        {"no STX", WithTrailer("\x01#07TMR1311A1")},
    };
    for (const auto& c : cases) {
        CRelayStatus status;
        // A value the frames do not contain, so a decoder that writes before it has finished
        // checking is caught.
        status.m_byModelCode = 99;
        EXPECT_FALSE(CRelayReply::DecodeStatus(Bytes(c.strReply), Length(c.strReply), status)) << c.szWhat;
        EXPECT_EQ(status.m_byModelCode, 99) << c.szWhat;
    }
}

TEST(RelayReplyIdentity, ReadsTheStationIdAndRefusesBadDigits)
{
    const std::string reply = AcceptedReply("IR4200");
    ASSERT_EQ(reply.size(), 14u);
    int station = -1;
    ASSERT_TRUE(CRelayReply::DecodeStationId(Bytes(reply), Length(reply), station));
    EXPECT_EQ(station, 42);

    // The station digits are decimal only, so 'A' and a blank are refused. The last entry keeps
    // the right checksum from index 11 and changes just the ETX.
    const std::string malformed[] = {
        AcceptedReply("IR4A00"),
        AcceptedReply("IR 700"),
        reply.substr(0, 13),
        WithEnding(reply, "00\x03"),
        WithEnding(reply, reply.substr(11, 2) + "\x02"),
    };
    for (const std::string& bad : malformed) {
        station = -1;
        EXPECT_FALSE(CRelayReply::DecodeStationId(Bytes(bad), Length(bad), station));
        EXPECT_EQ(station, -1);
    }
}

// A reply read into a larger zeroed buffer is checked at its layout's length.
TEST(RelayReplyIdentity, ALargerBufferIsCheckedAtTheLayoutLength)
{
    std::string buffer = AcceptedReply("IR0700");
    // The reply ends at index 13 and zeros follow; a trailer looked for at the end of the 200
    // bytes would never match.
    buffer.resize(200, '\0');
    int station = -1;
    EXPECT_TRUE(CRelayReply::DecodeStationId(Bytes(buffer), Length(buffer), station));
    EXPECT_EQ(station, 7);
}

TEST(RelayReplyVersion, ReadsTheFirmwareVersionToHundredths)
{
    // Each digit is weighted by its decimal place even when it is hexadecimal: "3a0" is 3*100 +
    // 10*10 + 0 = 400. Lower case is accepted here, unlike in the status reply's model code.
    const struct {
        const char* szBody;
        BOOL bAccepted;
        int nHundredths;
    } cases[] = {
        {"SRV305", TRUE, 305},
        {"SRV321", TRUE, 321},
        {"SRV3a0", TRUE, 400}, // hexadecimal digits, either case
        {"SRV3G0", FALSE, 0},
        {"MRV321", FALSE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szBody);
        const std::string reply = AcceptedReply(c.szBody);
        ASSERT_EQ(reply.size(), 14u);
        CRelayFirmwareVersion version;
        EXPECT_EQ(CRelayReply::DecodeFirmwareVersion(Bytes(reply), Length(reply), version), c.bAccepted);
        if (c.bAccepted)
            EXPECT_EQ(version.GetHundredths(), c.nHundredths);
        else
            EXPECT_EQ(version.GetHundredths(), 300);
    }
}

TEST(RelayReplyRefusal, GivesTheErrorCode)
{
    // '%' in place of '#' marks a refusal, and the error code follows the brand character. An
    // accepted reply has its command letter in that place, so it must give '\0' and not 'M'.
    const std::string refusal = WithTrailer("\x02%07T3");
    EXPECT_TRUE(CRelayReply::IsRefusal(Bytes(refusal), Length(refusal)));
    EXPECT_EQ(CRelayReply::ErrorCode(Bytes(refusal), Length(refusal)), '3');
    const std::string accepted = AcceptedReply("MR1311A1");
    EXPECT_FALSE(CRelayReply::IsRefusal(Bytes(accepted), Length(accepted)));
    EXPECT_EQ(CRelayReply::ErrorCode(Bytes(accepted), Length(accepted)), '\0');
}

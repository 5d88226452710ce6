/*
 * Checks how replies from the relay are taken apart into the clock globals and into an array of
 * sixteen settings. Each test composes a reply with a valid frame around chosen fields, hands it
 * to the store function and compares what was stored. Two levels of failure are told apart: a
 * damaged frame is refused as a whole and changes nothing, while a bad field in a good frame keeps
 * its old value and the call still succeeds. The clock tests share globals, which their fixture
 * saves, presets and restores.
 */
#include "RelayTestFrames.h"

#include "protocol/CRelayProtocol.h"

#include <gtest/gtest.h>

namespace {

// Values are given by position throughout the tests, so the order of these fields must not change.
// The comparison lets a whole clock be checked in one expectation.
struct ClockValues {
    int nWeekday, nHour, nMinute, nSecond, nYear, nMonth, nDay, bNotSet;
    bool operator==(const ClockValues& o) const
    {
        return nWeekday == o.nWeekday && nHour == o.nHour && nMinute == o.nMinute &&
               nSecond == o.nSecond && nYear == o.nYear && nMonth == o.nMonth && nDay == o.nDay &&
               bNotSet == o.bNotSet;
    }
};

ClockValues CurrentClock()
{
    return {g_nRtcWeekday, g_nRtcHour,  g_nRtcMinute, g_nRtcSecond,
            g_nRtcYear,    g_nRtcMonth, g_nRtcDay,    g_bRtcNotSet};
}

void SetClock(const ClockValues& v)
{
    g_nRtcWeekday = v.nWeekday;
    g_nRtcHour = v.nHour;
    g_nRtcMinute = v.nMinute;
    g_nRtcSecond = v.nSecond;
    g_nRtcYear = v.nYear;
    g_nRtcMonth = v.nMonth;
    g_nRtcDay = v.nDay;
    g_bRtcNotSet = v.bNotSet;
}

// A clock reply: running flag, weekday, hour, minute, second, year, month, day.
std::string ClockReply(const char* fields)
{
    return AcceptedReply(std::string("BR") + fields);
}

// The seven time and date values differ from those in the replies below, so a kept field can be
// told from a stored one.
const ClockValues kBefore = {2, 11, 22, 33, 24, 6, 15, 0};

class RelayClockReply : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the preset overwrites the globals, so that TearDown can give later tests
        // the clock they would have had.
        m_Saved = CurrentClock();
        SetClock(kBefore);
    }
    void TearDown() override { SetClock(m_Saved); }

private:
    ClockValues m_Saved{};
};

TEST_F(RelayClockReply, StoresEveryFieldOfARunningClock)
{
    const std::string reply = ClockReply("1" "3" "09" "05" "00" "26" "12" "31");
    // The flag and weekday take one digit each and the six other fields two, 14 in all; "BR" and 8
    // frame bytes make 24.
    ASSERT_EQ(reply.size(), 24u);
    ASSERT_TRUE(CRelayProtocol::StoreClockReply(Bytes(reply), Length(reply)));
    EXPECT_EQ(CurrentClock(), (ClockValues{3, 9, 5, 0, 26, 12, 31, 0}));
}

// A field outside its range keeps the value read before; months and days
// start at 1, so no later month or day table is indexed with 0.
TEST_F(RelayClockReply, KeepsThePreviousValueOfAFieldOutOfRange)
{
    // Each refused field stands alone: with 24:60:60 the old 11:22:33 stays, yet weekday and date
    // are still stored. The colon in "2:" is the character right after '9', so it catches a digit
    // check with a loose upper bound. A leading "0" sets the not-set flag to 1 without holding
    // back the other fields.
    const struct {
        const char* szFields;
        ClockValues expected;
    } cases[] = {
        {"1" "7" "09" "05" "00" "26" "12" "31", {2, 9, 5, 0, 26, 12, 31, 0}},  // weekday 7
        {"1" "3" "24" "60" "60" "26" "12" "31", {3, 11, 22, 33, 26, 12, 31, 0}}, // 24:60:60
        {"1" "3" "09" "05" "00" "26" "13" "31", {3, 9, 5, 0, 26, 6, 31, 0}},  // month 13
        {"1" "3" "09" "05" "00" "26" "00" "31", {3, 9, 5, 0, 26, 6, 31, 0}},  // month 0
        {"1" "3" "09" "05" "00" "26" "01" "00", {3, 9, 5, 0, 26, 1, 15, 0}},  // day 0
        {"1" "3" "09" "05" "00" "26" "01" "32", {3, 9, 5, 0, 26, 1, 15, 0}},  // day 32
        {"1" "3" "09" "05" "00" "2:" "01" "01", {3, 9, 5, 0, 24, 1, 1, 0}},   // year not digits
        {"0" "3" "09" "05" "00" "26" "01" "01", {3, 9, 5, 0, 26, 1, 1, 1}},   // clock not running
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szFields);
        // Without this reset, a field kept in one case would show the value stored by the case
        // before it.
        SetClock(kBefore);
        const std::string reply = ClockReply(c.szFields);
        ASSERT_TRUE(CRelayProtocol::StoreClockReply(Bytes(reply), Length(reply)));
        EXPECT_EQ(CurrentClock(), c.expected);
    }
}

TEST_F(RelayClockReply, AMalformedReplyChangesNothing)
{
    const std::string good = ClockReply("0" "3" "09" "05" "00" "26" "12" "31");
    std::string badChecksum = good;
    // Index 21 is the first checksum digit, ahead of the second digit and the ETX; the swap makes
    // sure that it really changes.
    badChecksum[21] = badChecksum[21] == '0' ? '1' : '0';
    // In turn: the ETX cut off, a wrong checksum, and a sound frame of the right length with other
    // command letters.
    const std::string malformed[] = {good.substr(0, 23), badChecksum, AcceptedReply("MR03090500261231")};
    for (const std::string& bad : malformed) {
        EXPECT_FALSE(CRelayProtocol::StoreClockReply(Bytes(bad), Length(bad)));
        EXPECT_EQ(CurrentClock(), kBefore);
    }
}

TEST(RelaySystemSettingsReply, StoresTheSettingsTheRelayGivesBack)
{
    // The positions of "SWN": s1 s2 s3 s5 s6 s4 s7 s8 s10 s11 s9 s12 s13 s15 s16 s14.
    const std::string reply =
        AcceptedReply("SRN" "1" "21" "3" "54" "6" "43" "76" "8" "10" "B" "98" "32" "D" "87" "F" "65");
    ASSERT_EQ(reply.size(), 36u);
    int settings[16];
    // No field in the reply yields -7, so a setting that still holds it was not written.
    for (int& s : settings)
        s = -7;
    ASSERT_TRUE(CRelayProtocol::StoreSystemSettingsN(Bytes(reply), Length(reply), settings));
    // Only settings 1 and 12 to 16 are taken over; 2 to 11 are left alone although the reply
    // carries them. Setting 14 is the last field, so 65 has to land ahead of 87 and 0xF.
    const int expected[16] = {1, -7, -7, -7, -7, -7, -7, -7, -7, -7, -7, 32, 0xD, 65, 87, 0xF};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(settings[i], expected[i]) << "setting " << i + 1;
}

TEST(RelaySystemSettingsReply, KeepsSettingsOfAMalformedReplyOrField)
{
    int settings[16] = {};
    settings[11] = 5;
    const std::string badField =
        AcceptedReply("SRN" "1" "21" "3" "54" "6" "43" "76" "8" "10" "B" "98" "x2" "D" "87" "F" "65");
    // The "x2" stands in the place of setting 12, which keeps its 5. Setting 14 comes later in the
    // reply and is still stored.
    ASSERT_TRUE(CRelayProtocol::StoreSystemSettingsN(Bytes(badField), Length(badField), settings));
    EXPECT_EQ(settings[11], 5);
    EXPECT_EQ(settings[13], 65);

    int untouched[16] = {};
    // Dropping the last of the 36 characters removes the ETX, and the reply is then refused before
    // any setting is written.
    const std::string shortReply = badField.substr(0, 35);
    EXPECT_FALSE(CRelayProtocol::StoreSystemSettingsN(Bytes(shortReply), Length(shortReply), untouched));
    for (int s : untouched)
        EXPECT_EQ(s, 0);
}

}  // namespace

// The checks and texts the analog dialogs share: what an offset or gain
// edit lets through, the scaled text of an analog output value, and which
// table entry an analog operand name reaches.
#include "dialogs/analog/AnalogTexts.h"

#include <gtest/gtest.h>

// Tests the functions behind the analog edits directly, without a dialog. The text checks must let
// through what a user passes on the way to a valid entry, so an empty text or a lone sign is
// accepted. An offset is at most 50 either way, and a bare 0 is refused although +0 and -0 are
// accepted. Other tests cover the sign flag, the scaling of output values and the lookup of a
// channel's entry.
TEST(AnalogTexts, OffsetTextsWhileTyping)
{
    struct Case {
        const char* text;
        bool accepted;
    } const cases[] = {
        {"", true},    {"+", true},    {"-", true},    {"+0", true},  {"-0", true},
        {"+50", true}, {"-50", true},  {"9", true},    {"15", true},  {"50", true},
        {"0", false},  {"0x", false},  {"+51", false}, {"60", false}, {"-51", false},
        {"+05", false}, {"+50 ", false}, {"+5x", false}, {"150", false}, {"a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOffsetText(c.text), c.accepted) << '"' << c.text << '"';
}

TEST(AnalogTexts, OffsetsKeepTheirSignApartFromTheirNumber)
{
    EXPECT_EQ(OffsetText(5, 1), "+5");
    EXPECT_EQ(OffsetText(-5, 0), "-5");
    // An int cannot tell -0 from +0, hence the separate flag. A text without a sign, even an empty
    // one, counts as plus.
    EXPECT_EQ(OffsetText(0, 0), "-0");
    EXPECT_EQ(OffsetValue("-5"), -5);
    EXPECT_EQ(OffsetValue("+50"), 50);
    EXPECT_EQ(OffsetPlusFlag("-0"), 0);
    EXPECT_EQ(OffsetPlusFlag("50"), 1);
    EXPECT_EQ(OffsetPlusFlag(""), 1);
}

TEST(AnalogTexts, GainsRunFromZeroTo999)
{
    for (const char* text : {"", "0", "7", "999"})
        EXPECT_TRUE(IsGainText(text)) << text;
    // 0999 would be in range as a number but is refused for its leading zero.
    for (const char* text : {"1000", "-1", "1a", "0999"})
        EXPECT_FALSE(IsGainText(text)) << text;
}

TEST(AnalogTexts, ScaledOutputValueRoundsHalfUp)
{
    struct Case {
        int raw;
        const char* text;
    } const cases[] = {
        {4095, "10.00"}, {2047, "05.00"}, {100, "00.24"}, {0, "00.00"},
        {2, "00.00"},    // 0.488 rounds down
        {43, "00.11"},   // 10.5006: a half rounds up, not down
    };
    for (const Case& c : cases)
        EXPECT_EQ(AqScaledText(c.raw), c.text) << c.raw;
    // Modes 1 and 3 stop at 2047, modes 0 and 2 at 4095.
    EXPECT_EQ(AqValueLimit(0), 4095);
    EXPECT_EQ(AqValueLimit(1), 2047);
    EXPECT_EQ(AqValueLimit(2), 4095);
    EXPECT_EQ(AqValueLimit(3), 2047);
}

TEST(AnalogTexts, ChannelsOutsideTheTableReachNoEntry)
{
    // The second argument is the length of the prefix and the third the number of channels. Names
    // count from one, so AQ04 gives 3, and -1 means no entry.
    EXPECT_EQ(AnalogChannelIndex("AQ01", 2, 4), 0);
    EXPECT_EQ(AnalogChannelIndex("AQ04", 2, 4), 3);
    EXPECT_EQ(AnalogChannelIndex("AQ05", 2, 4), -1);
    EXPECT_EQ(AnalogChannelIndex("V08", 1, 8), 7);
    EXPECT_EQ(AnalogChannelIndex("V09", 1, 8), -1);
    EXPECT_EQ(AnalogChannelIndex("V0A", 1, 8), -1);
    EXPECT_EQ(AnalogChannelIndex("V00", 1, 8), -1);
}

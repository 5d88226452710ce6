// The timer record rules the element dialog's timer page relies on: pairs,
// constant presets by mask and the current value's text.
#include "grid/TimerRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A timer block as the program starts it: every record mode 1, time base 1,
// constant 0000, no reset contact.
std::vector<BYTE> NewTimerBlock()
{
    std::vector<BYTE> block(400);
    for (int n = 1; n <= kTimerCount; ++n) {
        BYTE* r = TimerRecordOf(block, n);
        // The mode byte 0x11 holds the mode in its high nibble and the time base in its low one.
        const BYTE defaults[] = {BYTE(n | 0x80), 0x11, 0, 0, 'L', 'o', 0, 0, 0, 0};
        std::copy(defaults, defaults + 10, r);
    }
    return block;
}

TEST(TimerRecord, PairingTakesTheNextTimerAndSplittingGivesBothBack)
{
    std::vector<BYTE> block = NewTimerBlock();
    // A time base other than the default lets the test see that timer 4 keeps its own through the
    // pairing and the split.
    SetTimerTimeBase(TimerRecordOf(block, 4), 3);
    ASSERT_TRUE(PairTimers(block, 3, kTimerCount));
    // Both records name the second timer of the pair as their reset contact, so timers 3 and 4
    // alike hold T and 4.
    for (int n : {3, 4}) {
        const BYTE* r = TimerRecordOf(block, n);
        EXPECT_EQ(TimerMode(r), kTimerPairMode) << n;
        EXPECT_EQ(r[kTimerResetLetterByte], 'T') << n;
        EXPECT_EQ(r[kTimerResetNumberByte], 4) << n;
    }
    EXPECT_EQ(TimerTimeBase(TimerRecordOf(block, 4)), 3);

    SplitTimerPair(block, 3);
    // The split puts mode 1 back in the high nibble and leaves the time base, hence 0x13 for timer
    // 4.
    EXPECT_EQ(TimerRecordOf(block, 3)[kTimerModeByte], 0x11);
    EXPECT_EQ(TimerRecordOf(block, 4)[kTimerModeByte], 0x13);
}

TEST(TimerRecord, SplittingATimerThatIsNotPairedChangesNothing)
{
    std::vector<BYTE> block = NewTimerBlock();
    // Both modes differ from the 1 that a split restores, so a split without a check for a pair
    // would show in the comparison.
    SetTimerMode(TimerRecordOf(block, 5), 3);
    SetTimerMode(TimerRecordOf(block, 6), 6);
    const std::vector<BYTE> before = block;
    SplitTimerPair(block, 5);
    EXPECT_EQ(block, before);
}

TEST(TimerRecord, TheLastTimerOfTheSeriesHasNoPartner)
{
    // The third argument is the highest timer number of the series; a refused pairing must leave
    // the block untouched.
    for (int last : {kTimerCount, kCompactTimerCount}) {
        std::vector<BYTE> block = NewTimerBlock();
        const std::vector<BYTE> before = block;
        EXPECT_FALSE(PairTimers(block, last, last)) << last;
        EXPECT_EQ(block, before) << last;
    }
    std::vector<BYTE> block = NewTimerBlock();
    EXPECT_TRUE(PairTimers(block, kTimerCount - 1, kTimerCount));
}

TEST(TimerRecord, ConstantPresetTextsBecomeFourBcdDigits)
{
    // Base 1 has two decimals, base 2 one, bases 3 and 4 none. Missing decimals count as zeros:
    // "12" on base 2 is 012.0, so 0x01 and 0x20.
    struct Case { const char* text; int timeBase; BYTE high; BYTE low; };
    const Case cases[] = {
        {"12.34", 1, 0x12, 0x34}, {"12", 1, 0x12, 0x00}, {"12.3", 1, 0x12, 0x30}, {"5", 3, 0x00, 0x05},
        {"", 1, 0x00, 0x00},      {"123.4", 2, 0x12, 0x34}, {"12", 2, 0x01, 0x20}, {"9999", 4, 0x99, 0x99},
        {"0.5", 1, 0x00, 0x50},
    };
    for (const Case& c : cases) {
        // 0xFF is no BCD pair, so a byte left unwritten fails even where 0x00 is expected.
        BYTE high = 0xFF;
        BYTE low = 0xFF;
        PresetTextToBcd(c.text, PresetMaskOfTimeBase(c.timeBase), high, low);
        EXPECT_EQ(high, c.high) << c.text << " base " << c.timeBase;
        EXPECT_EQ(low, c.low) << c.text << " base " << c.timeBase;
    }
}

TEST(TimerRecord, CurrentValueTextsCarryTheTimeBasesPoint)
{
    struct Case { int value; int timeBase; const char* text; };
    // Values are padded to four digits before the point goes in; 12345 has five and is shown
    // without one.
    const Case cases[] = {
        {123, 1, "01.23"}, {123, 2, "012.3"}, {123, 3, "0123"}, {123, 4, "0123"},
        {12345, 1, "12345"}, {0, 1, "00.00"}, {9999, 2, "999.9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerValueText(c.value, c.timeBase), c.text) << c.value << " base " << c.timeBase;
}

} // namespace

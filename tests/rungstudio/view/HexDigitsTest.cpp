/*
 * Checks how characters, character pairs and key codes become hexadecimal values. Bad input gives
 * -1, except from HexCharValue, where it gives 0 and so looks like the digit '0'.
 */
#include "protocol/HexDigits.h"

#include <gtest/gtest.h>

TEST(HexDigits, DigitAndCharValueAgreeOnlyOnUpperCaseDigits)
{
    struct Case { char c; int digitValue; int charValue; };
    // '/', ':', '@' and 'G' border the digit ranges in ASCII, and 0xE2 is negative where char is
    // signed.
    const Case cases[] = {
        {'0', 0, 0}, {'1', 1, 1}, {'9', 9, 9}, {'A', 10, 10}, {'F', 15, 15},
        {'a', 10, 0}, {'f', 15, 0}, {'G', -1, 0}, {'g', -1, 0}, {' ', -1, 0},
        {'\0', -1, 0}, {'/', -1, 0}, {':', -1, 0}, {'@', -1, 0}, {char(0xE2), -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexDigitValue(c.c), c.digitValue) << int(c.c);
        EXPECT_EQ(HexCharValue(c.c), c.charValue) << int(c.c);
    }
}

TEST(HexDigits, PairValueRefusesAnyNonDigit)
{
    EXPECT_EQ(HexPairValue("1F"), 0x1F);
    EXPECT_EQ(HexPairValue("ff"), 0xFF);
    EXPECT_EQ(HexPairValue("00"), 0);
    EXPECT_EQ(HexPairValue("G1"), -1);
    EXPECT_EQ(HexPairValue("1G"), -1);
    EXPECT_EQ(HexPairValue("- "), -1);
    EXPECT_EQ(HexPairValue("1"), -1);
    EXPECT_EQ(HexPairValue(""), -1);
}

TEST(HexDigits, KeyToHexDigitReadsMainRowLettersAndNumberPad)
{
    struct Case { UINT key; int digit; };
    // Codes 0x60 to 0x69 are the number pad's digits; 0x5F and 0x6A lie just outside.
    const Case cases[] = {
        {'0', 0}, {'9', 9}, {'A', 10}, {'F', 15}, {0x60, 0}, {0x69, 9},
        {'/', -1}, {':', -1}, {'@', -1}, {'G', -1}, {0x5F, -1}, {0x6A, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyToHexDigit(c.key), c.digit) << c.key;
}

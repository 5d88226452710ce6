// The shift record rules: how long a run of coils may be from its first
// coil, and what a new family or first coil does to the count.
#include "grid/ShiftRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(ShiftRecord, ARunEndsAtTheFamilysLastCoil)
{
    struct Case { char family; int first; int counts; };
    const Case cases[] = {
        {'Q', 1, 8}, {'Q', 6, 3}, {'Q', 8, 1}, {'Q', 9, 0}, {'Y', 5, 8}, {'Y', 6, 7},
        {'M', 0x3E, 2}, {'N', 0x3F, 1}, {'M', 1, 8}, {'X', 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShiftCountLimit(c.family, c.first), c.counts) << c.family << c.first;
}

TEST(ShiftRecord, ANewFirstCoilKeepsTheCountWhileTheRunFits)
{
    struct Case { char family; int count; int first; int countAfter; };
    const Case cases[] = {
        {'Q', 3, 7, 1}, {'Q', 3, 6, 3}, {'Q', 3, 5, 3}, {'M', 2, 0x3E, 2}, {'M', 2, 0x3F, 1}, {'Y', 8, 5, 8},
    };
    for (const Case& c : cases) {
        BYTE record[10] = {0x81, BYTE(c.count), BYTE(c.family), 1, 'L', 'o'};
        SetShiftFirst(record, c.first);
        EXPECT_EQ(record[kShiftFirstByte], c.first);
        EXPECT_EQ(record[kShiftCountByte], c.countAfter) << c.family << c.first;
    }
}

TEST(ShiftRecord, ANewFamilyStartsAtItsFirstCoilAndKeepsTheCount)
{
    BYTE record[10] = {0x81, 5, 'Q', 4, 'L', 'o'};
    ChooseShiftFamily(record, 'N');
    EXPECT_EQ(record[kShiftFamilyByte], 'N');
    EXPECT_EQ(record[kShiftFirstByte], 1);
    EXPECT_EQ(record[kShiftCountByte], 5);
}

} // namespace

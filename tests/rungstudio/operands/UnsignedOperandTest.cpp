/*
 * Checks the codec of three-byte operand fields in both directions. A leading nibble of 0 to 9
 * makes the field a packed decimal constant, a higher one a reference. After a first byte of 0xA0
 * the second byte selects the kind and the third holds the number; other references fit in the
 * first byte. The reference and gate time writers also take the old field, because they keep its
 * third byte where they do not need it.
 */
#include "operands/OperandNumberText.h"
#include "operands/UnsignedOperand.h"

#include <gtest/gtest.h>

namespace {

struct ReadCase {
    OperandField bytes;
    int listKind;
    int number;
    const char* digits;
};

TEST(UnsignedOperand, ReadingTellsConstantsFromEachKindOfReference)
{
    // The low nibble holds one digit, so timers and counters from 0x10 on use a second leading
    // nibble: 0xB1 is timer 1 and 0xEA timer 0x1A, 0xC5 is counter 5 and 0xF0 counter 0x10.
    const ReadCase cases[] = {
        {{0x00, 0x01, 0x23}, kListConstant, 0, "000123"}, {{0x99, 0x99, 0x99}, kListConstant, 0, "999999"},
        {{0x01, 0x50, 0x07}, kListConstant, 0, "015007"}, {{0xD3, 0, 0}, kListScaledAnalog, 3, ""},
        {{0xA1, 0, 0}, kListAnalogIn, 1, ""},             {{0xB1, 0, 0}, kListTimer, 1, ""},
        {{0xEA, 0, 0}, kListTimer, 0x1A, ""},             {{0xC5, 0, 0}, kListCounter, 5, ""},
        {{0xF0, 0, 0}, kListCounter, 0x10, ""},           {{0xA0, 1, 3}, kListAnalogTemp, 3, ""},
        {{0xA0, 3, 0xF0}, kListDataReg, 0xF0, ""},        {{0xA0, 8, 0x0F}, kListRamp, 0x0F, ""},
    };
    for (const ReadCase& c : cases) {
        const UnsignedOperand operand = ReadUnsignedOperand(c.bytes);
        EXPECT_EQ(operand.listKind, c.listKind) << int(c.bytes.b0);
        EXPECT_EQ(operand.number, c.number) << int(c.bytes.b0);
        EXPECT_STREQ(operand.digits, c.digits) << int(c.bytes.b0);
    }
}

struct WriteCase {
    int listKind;
    int number;
    OperandField bytes;
};

TEST(UnsignedOperand, ReferencesKeepTheThirdByteOnlyWhereTheyLeaveItUnused)
{
    const OperandField before{0x12, 0x34, 0x56};
    const WriteCase cases[] = {
        {kListScaledAnalog, 8, {0xD8, 0, 0x56}}, {kListAnalogIn, 2, {0xA2, 0, 0x56}},
        {kListTimer, 0x0F, {0xBF, 0, 0x56}},     {kListTimer, 0x1A, {0xEA, 0, 0x56}},
        {kListCounter, 0x10, {0xF0, 0, 0x56}},   {kListAnalogTemp, 4, {0xA0, 1, 4}},
        {kListDataReg, 0xF0, {0xA0, 3, 0xF0}},   {kListMux, 1, {0xA0, 7, 1}},
        {kListConstant, 5, {0, 0, 0x56}},
    };
    for (const WriteCase& c : cases) {
        EXPECT_EQ(UnsignedReference(c.listKind, c.number, before), c.bytes) << c.listKind << " " << c.number;
        const UnsignedOperand read = ReadUnsignedOperand(c.bytes);
        // Constants are left out of the round trip: the 5 passed in is not written, and a constant
        // reads back with number 0.
        if (c.listKind != kListConstant) {
            EXPECT_EQ(read.listKind, c.listKind);
            EXPECT_EQ(read.number, c.number);
        }
    }
    // Choosing a kind starts at its number 1, so a data register writes 1 over the third byte
    // while a timer leaves it.
    EXPECT_EQ(UnsignedKindChoice(kListTimer, before), (OperandField{0xB1, 0, 0x56}));
    EXPECT_EQ(UnsignedKindChoice(kListDataReg, before), (OperandField{0xA0, 3, 1}));
    EXPECT_EQ(UnsignedKindChoice(kListConstant, before), (OperandField{0, 0, 0x56}));
}

TEST(UnsignedOperand, ConstantsAndGateTimesArePackedDecimal)
{
    EXPECT_EQ(UnsignedConstant("123"), (OperandField{0x00, 0x01, 0x23}));
    EXPECT_EQ(UnsignedConstant("999999"), (OperandField{0x99, 0x99, 0x99}));
    EXPECT_EQ(UnsignedConstant(""), (OperandField{}));
    struct GateCase {
        const char* typed;
        const char* digits;
    };
    // The typed time is padded to two whole and two decimal digits: 1.5 becomes 0150, .5 becomes
    // 0050.
    const GateCase gates[] = {{"1.5", "0150"}, {"12", "1200"}, {"12.34", "1234"}, {"01.50", "0150"},
                              {".5", "0050"},  {"", "0000"},   {"3.", "0300"},    {"99.99", "9999"}};
    for (const GateCase& c : gates)
        EXPECT_STREQ(GateTimeDigits(c.typed), c.digits) << c.typed;
    EXPECT_EQ(GateTimeField("1.5", {0, 0, 0x77}), (OperandField{0x01, 0x50, 0x77}));
    // The number counts hundredths, so 150 shows as 01.50.
    EXPECT_STREQ(GateTimeText(150), "01.50");
    EXPECT_STREQ(GateTimeText(9999), "99.99");
    EXPECT_STREQ(GateTimeText(0), "00.00");
}

} // namespace

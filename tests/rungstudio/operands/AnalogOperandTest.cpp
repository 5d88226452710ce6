/*
 * Checks the three-byte form of analog operands, which holds either a signed constant or a
 * reference to a numbered element. Each case is encoded, compared byte by byte and then read back
 * from the same field.
 */
#include "operands/AnalogOperand.h"
#include "operands/OperandNumberText.h"

#include <gtest/gtest.h>

namespace {

struct ConstantCase {
    int value;
    OperandField bytes;
    const char* text;
};

TEST(AnalogOperand, ConstantsAreSignedFiveDigitDecimals)
{
    // The first byte has the sign in its high nibble, 1 for minus, and the leading digit in its
    // low one; two BCD bytes follow. So -10000 becomes 0x11, 0x00, 0x00.
    const ConstantCase cases[] = {
        {-123, {0x10, 0x01, 0x23}, "-00123"}, {0, {0x00, 0x00, 0x00}, "00000"},
        {32767, {0x03, 0x27, 0x67}, "32767"}, {1000, {0x00, 0x10, 0x00}, "01000"},
        {10, {0x00, 0x00, 0x10}, "00010"},    {-10000, {0x11, 0x00, 0x00}, "-10000"},
        {99999, {0x09, 0x99, 0x99}, "99999"},
    };
    for (const ConstantCase& c : cases) {
        const OperandField field = AnalogConstant(c.value);
        EXPECT_EQ(field, c.bytes) << c.value;
        EXPECT_TRUE(IsAnalogConstant(field)) << c.value;
        EXPECT_EQ(AnalogConstantValue(field), c.value);
        EXPECT_STREQ(AnalogConstantText(field), c.text);
        EXPECT_EQ(AnalogKindListIndex(field), 0);
    }
}

TEST(AnalogOperand, ReferencesCarryTheirKindNibbleAndNumber)
{
    struct Case {
        int listKind;
        int number;
        OperandField bytes;
    };
    // The kind is stored as a nibble code and must map back to its list entry; the second byte is
    // the plain binary number, so 15 is 0x0F.
    const Case cases[] = {
        {kListDataReg, 0xF0, {0x80, 0xF0, 0x00}}, {kListAnalogIn, 3, {0x30, 0x03, 0x00}},
        {kListScaledAnalog, 1, {0x20, 0x01, 0x00}}, {kListRamp, 15, {0xD0, 0x0F, 0x00}},
        {kListAnalogOut, 2, {0x70, 0x02, 0x00}},
    };
    for (const Case& c : cases) {
        const OperandField field = AnalogReference(c.listKind, c.number);
        EXPECT_EQ(field, c.bytes) << c.listKind;
        EXPECT_FALSE(IsAnalogConstant(field));
        EXPECT_EQ(AnalogKindListIndex(field), c.listKind);
    }
}

} // namespace

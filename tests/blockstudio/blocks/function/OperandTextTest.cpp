// Operand references of the PWM stage values as a relay record spells them.
#include "blocks/OperandReference.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

const int kUntouched = -77;

struct ParseCase {
    const char* text;
    int kind;
    int value;   // kUntouched: the number is left as it was
};

const ParseCase kCases[] = {
    {"1AQ0A", kSourceAQ, 10},
    {"1AT01", kSourceAT, 1},
    {"1A1F", kSourceAnalogInput, 31},
    {"1V02", kSourceV, 2},
    {"1B123", kSourceFunctionBlock, 123},
    {"1X05", kSourceConstant, 5},
    {"1v0a", kSourceConstant, 10},      // lower-case letters name no family
    {"0A01", 0, kUntouched},             // a constant field
    {"", 0, kUntouched},
    {"A101", 0, kUntouched},
    // Short fields: the number ends with the text.
    {"1", kSourceConstant, 0},
    {"1A", kSourceAnalogInput, 0},
    {"1AQ", kSourceAQ, 0},
    {"1AQ7", kSourceAQ, 7},
    {"1AT", kSourceAT, 0},
    {"1B", kSourceFunctionBlock, 0},
    {"1B4", kSourceFunctionBlock, 4},
    {"1B45", kSourceFunctionBlock, 45},
    {"1V", kSourceV, 0},
    {"1V3", kSourceV, 3},
    // Malformed numbers: reading stops at the first character that is not a
    // digit of the number's base.
    {"1VG1", kSourceV, 0},
    {"1V1G", kSourceV, 1},
    {"1B1A3", kSourceFunctionBlock, 1},
    {"1B 12", kSourceFunctionBlock, 0},
    {"1AQ0A99", kSourceAQ, 10},         // the field's width bounds the number
    {"1B12345", kSourceFunctionBlock, 123},
};

} // namespace

TEST(OperandText, KindAndNumberOfEachField)
{
    for (const ParseCase& c : kCases) {
        SCOPED_TRACE(c.text);
        int value = kUntouched;
        EXPECT_EQ(ParseOperandText(c.text, &value), c.kind);
        EXPECT_EQ(value, c.value);
    }
}

// Each short field lies at the very end of its own allocation, so reading a
// character past it would be caught by the address checker.
TEST(OperandText, ShortFieldsAreNeverReadPastTheirEnd)
{
    for (const ParseCase& c : kCases) {
        SCOPED_TRACE(c.text);
        const size_t size = std::strlen(c.text) + 1;
        std::unique_ptr<char[]> exact(new char[size]);
        std::memcpy(exact.get(), c.text, size);
        int value = kUntouched;
        EXPECT_EQ(ParseOperandText(exact.get(), &value), c.kind);
        EXPECT_EQ(value, c.value);
    }
}

TEST(OperandText, NoTextGivesNoReference)
{
    int value = kUntouched;
    EXPECT_EQ(ParseOperandText(nullptr, &value), 0);
    EXPECT_EQ(value, kUntouched);
    EXPECT_EQ(ParseOperandText("1V02", nullptr), kSourceV);
}

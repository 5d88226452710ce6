// The timer and PWM presets through the unsigned operand codec, and the
// number checks of contacts and of runs of coils.
#include "operands/OperandNumberText.h"
#include "operands/UnsignedOperand.h"

#include <gtest/gtest.h>

namespace {

// Writes each number of twelve operand kinds with UnsignedReference and reads it back with
// ReadUnsignedOperand. The two must stay inverses, also where a counter passes from 0x0F to 0x10
// and its leading nibble goes from C to F.
TEST(PresetOperand, EverySourceAndNumberComesBackAsWritten)
{
    struct Source { int kind; int last; };
    const Source sources[] = {{kListScaledAnalog, 8}, {kListAnalogIn, 8}, {kListTimer, 31}, {kListCounter, 31},
                              {kListAnalogTemp, 4}, {kListAnalogOut, 4}, {kListDataReg, 240}, {kListAddSub, 31},
                              {kListMulDiv, 31}, {kListPid, 15}, {kListMux, 15}, {kListRamp, 15}};
    for (const Source& s : sources)
        for (int number = 1; number <= s.last; ++number) {
            // The old field has nonzero bytes, so one left over and taken for part of the
            // reference would spoil the kind or the number.
            const UnsignedOperand read = ReadUnsignedOperand(UnsignedReference(s.kind, number, {0x12, 0x34, 0x56}));
            EXPECT_EQ(read.listKind, s.kind) << s.kind << " " << number;
            EXPECT_EQ(read.number, number) << s.kind << " " << number;
        }
}

TEST(ContactNumberText, EachContactKindHasItsRange)
{
    // Entries of the contact list: 3 Z, 4 Q, 6 M, 8 T (7 in a compact list),
    // 13 x (12 compact), 17 m, 18 n, 22 g.
    struct Case { int entry; bool compact; const char* text; BOOL taken; };
    // Texts are hexadecimal. T ends at 1F in the full list (entry 8), while compact entry 7
    // refuses 10; entry 0 takes FF. An empty text and a lone 0 pass, but 00 is refused, and so is
    // G1, as G is no hexadecimal digit.
    const Case cases[] = {
        {1, false, "0C", TRUE},  {13, false, "0D", FALSE}, {3, false, "04", TRUE},  {14, false, "05", FALSE},
        {4, false, "08", TRUE},  {15, false, "09", FALSE}, {6, false, "3F", TRUE},  {18, false, "40", FALSE},
        {6, true, "0F", TRUE},   {16, true, "10", FALSE},  {8, false, "1F", TRUE},  {22, false, "20", FALSE},
        {7, true, "10", FALSE},  {0, false, "FF", TRUE},   {4, false, "0", TRUE},   {4, false, "", TRUE},
        {4, false, "00", FALSE}, {4, false, "5", TRUE},    {4, false, "G1", FALSE},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_EQ(CheckContactNumberText(text, c.entry, 1, c.compact), c.taken)
            << c.entry << " " << c.compact << " " << c.text;
    }
}

TEST(NumberTextUpTo, ARunOfCoilsStaysInItsFamily)
{
    struct Case { int last; const char* text; BOOL taken; };
    // The limit is given as a number instead of a contact entry: under 0x3F the text 3F passes and
    // 40 does not. With a last of 0 even FF passes.
    const Case cases[] = {{8, "08", TRUE}, {8, "9", FALSE}, {0x3F, "3F", TRUE}, {0x3F, "40", FALSE},
                          {0, "FF", TRUE}, {8, "0", TRUE},  {8, "00", FALSE}};
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_EQ(CheckNumberTextUpTo(text, 1, c.last), c.taken) << c.last << " " << c.text;
    }
}

} // namespace

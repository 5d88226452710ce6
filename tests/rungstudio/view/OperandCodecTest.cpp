/*
 * Checks the conversions between an operand's text, its three-byte program field, its register
 * address, its frame text and its element kind, mostly with tables of inputs and expected results.
 * Two tests chain the conversions: a text is encoded to a number, the number is split into bytes
 * with the high byte first, and the bytes are decoded again and compared with the start. Operand
 * numbers are hexadecimal in the texts. OperandToProgramCode and OperandToExtRegisterAddress
 * change the text they are given, so they need a writable copy.
 */
#include "operands/OperandCodes.h"
#include "operands/OperandNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The array sits in a struct so that a table row can give its bytes as one braced group.
struct Field { BYTE b[3]; };

} // namespace

// BcdToBinary does not refuse a digit above 9: 0x1A counts as 1 * 10 + 10 = 20.
TEST(OperandCodes, BcdAndDigitCharacters)
{
    EXPECT_EQ(BcdToBinary(0x45), 45);
    EXPECT_EQ(BcdToBinary(0x99), 99);
    EXPECT_EQ(BcdToBinary(0x1A), 20);
    EXPECT_EQ(DigitToHexChar(0), '0');
    EXPECT_EQ(DigitToHexChar(9), '9');
    EXPECT_EQ(DigitToHexChar(10), 'A');
    EXPECT_EQ(DigitToHexChar(15), 'F');
}

TEST(OperandCodes, FormatProgramOperand)
{
    // Form 1 reads the field as program code, form 2 as a register field; form 3 gives an empty
    // text. The width chooses the padding and the number of digits, but a minus sign comes on top
    // of it, so -00500 takes six characters at width 5.
    struct Case { Field f; int width; int form; const char* text; };
    // In program code the high digit picks the family and the low digit the number, with 0xE and
    // 0xF for T and C from 10 up: 0xE5 is T15. A low digit of 0 belongs to the family before, so
    // 0xB0 gives A00 and not T00. After 0xA0 the second byte picks a two-letter family and the
    // third is the number.
    const Case cases[] = {
        // Program-code form: operands padded to 4 or 6 characters.
        {{0xE5, 0, 0}, 4, 1, " T15"},
        {{0xE5, 0, 0}, 6, 1, " T15  "},
        {{0xE5, 0, 0}, 5, 1, "T15"},
        {{0xB3, 0, 0}, 4, 1, " T03"},
        {{0xA5, 0, 0}, 4, 1, " A05"},
        {{0xB0, 0, 0}, 4, 1, " A00"},
        {{0xC0, 0, 0}, 4, 1, " T00"},
        {{0xC7, 0, 0}, 4, 1, " C07"},
        {{0xD0, 0, 0}, 4, 1, " C00"},
        {{0xD3, 0, 0}, 4, 1, " V03"},
        {{0xF2, 0, 0}, 4, 1, " C12"},
        {{0xA0, 0x03, 0x0A}, 4, 1, "DR0A"},
        {{0xA0, 0x01, 0x02}, 6, 1, "AT02  "},
        {{0xA0, 0x08, 0x0F}, 5, 1, "AR0F"},
        {{0xA0, 0x09, 0x01}, 4, 1, "0000"},
        {{0xA0, 0x00, 0x01}, 6, 1, "000000"},
        {{0xA0, 0x09, 0x01}, 5, 1, ""},
        // Program-code constants: six BCD digits, four of them at width 4.
        {{0x12, 0x34, 0x56}, 6, 1, "123456"},
        {{0x12, 0x34, 0x56}, 4, 1, "1234"},
        {{0x01, 0x23, 0x45}, 5, 1, "12345"},
        {{0x12, 0x34, 0x56}, 3, 1, ""},
        // Register form: signed five-digit constants and register operands.
        {{0x10, 0x05, 0x00}, 5, 2, "-00500"},
        {{0x10, 0x05, 0x00}, 4, 2, "-0005"},
        {{0x03, 0x12, 0x34}, 5, 2, "31234"},
        {{0x03, 0x12, 0x34}, 4, 2, "0312"},
        {{0x03, 0x12, 0x34}, 6, 2, "031234"},
        {{0x40, 0x1F, 0x00}, 5, 2, " T1F"},
        {{0x20, 0x03, 0x00}, 4, 2, " V03"},
        {{0x81, 0x0A, 0x00}, 4, 2, "DR0A"},
        {{0xD0, 0x0F, 0x00}, 4, 2, "AR0F"},
        {{0xE0, 0x01, 0x00}, 4, 2, ""},
        {{0xF4, 0x07, 0x00}, 4, 2, ""},
        // Unknown form.
        {{0xB3, 0, 0}, 4, 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(FormatProgramOperand(c.f.b, c.width, c.form)), c.text)
            << std::hex << int(c.f.b[0]) << " " << int(c.f.b[1]) << " " << int(c.f.b[2])
            << " width " << std::dec << c.width << " form " << c.form;
}

TEST(OperandCodes, DecodeElementByte)
{
    // Stands for a value the decoder did not write. The kind alone cannot tell this, since a
    // constant also returns kKindNone but does write its value.
    const int untouched = 99;
    struct Case { Field f; int form; int kind; int value; };
    // Form 2 takes the class from the high digit, or from the low one when the high digit is F:
    // 0x50 0x1F is counter 31 and 0xF4 0x07 is timer 7. With 0xFF as third byte, 0x25 0x00 is the
    // constant 2500, while 0xF8 0x05 is still data register 5. A negative constant returns -1 as
    // its kind.
    const Case cases[] = {
        {{0xE0, 0, 0}, 1, kKindTimer, 16},
        {{0xB5, 0, 0}, 1, kKindTimer, 5},
        {{0xC3, 0, 0}, 1, kKindCounter, 3},
        {{0xF1, 0, 0}, 1, kKindCounter, 17},
        {{0xA5, 0, 0}, 1, kKindAnalogIn, 5},
        {{0xB0, 0, 0}, 1, kKindAnalogIn, 0},
        {{0xD2, 0, 0}, 1, kKindScaledAnalog, 2},
        {{0xA0, 1, 4}, 1, kKindAnalogTemp, 4},
        {{0xA0, 3, 0xF0}, 1, kKindDataReg, 0xF0},
        {{0xA0, 8, 2}, 1, kKindRamp, 2},
        {{0xA0, 9, 2}, 1, kKindNone, untouched},
        {{0x12, 0x34, 0x56}, 1, kKindNone, 123456},
        {{0xF4, 0x07, 0x00}, 2, kKindTimer, 7},
        {{0xF8, 0x05, 0xFF}, 2, kKindDataReg, 5},
        {{0x25, 0x00, 0xFF}, 2, kKindNone, 2500},
        {{0x03, 0x12, 0x34}, 2, kKindNone, 31234},
        {{0x10, 0x05, 0x00}, 2, -1, -500},
        {{0x20, 0x03, 0x00}, 2, kKindScaledAnalog, 3},
        {{0x30, 0x02, 0x00}, 2, kKindAnalogIn, 2},
        {{0x50, 0x1F, 0x00}, 2, kKindCounter, 0x1F},
        {{0x80, 0xF0, 0x00}, 2, kKindDataReg, 0xF0},
        {{0xD0, 0x0F, 0x00}, 2, kKindRamp, 15},
        {{0xE0, 0x01, 0x00}, 2, kKindNone, untouched},
        {{0xFE, 0x01, 0x00}, 2, kKindNone, untouched},
        {{0xB5, 0, 0}, 0, kKindNone, untouched},
    };
    for (const Case& c : cases) {
        int value = untouched;
        EXPECT_EQ(DecodeElementByte(c.f.b, &value, c.form), c.kind)
            << std::hex << int(c.f.b[0]) << " " << int(c.f.b[1]) << " form " << c.form;
        EXPECT_EQ(value, c.value) << std::hex << int(c.f.b[0]) << " " << int(c.f.b[1]);
    }
}

TEST(OperandCodes, OperandTypeName)
{
    // The index is the class digit of a register field, so 4 is T as in 0x40. Numbers outside 2 to
    // 13 give two blanks.
    const char* names[] = {"  ", "  ", " V", " A", " T", " C", "AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR", "  "};
    for (int registerClass = 0; registerClass <= 14; ++registerClass)
        EXPECT_EQ(std::string(OperandTypeName(registerClass)), names[registerClass]) << registerClass;
    EXPECT_EQ(std::string(OperandTypeName(-1)), "  ");
}

TEST(OperandCodes, FrameTexts)
{
    struct Case { Field f; const char* text; };
    // A frame text has four characters, so a one-letter operand gets a 0 at its end: 0xE2 gives
    // T12 and then 0. Constants and unknown codes give 0000, and so does 0xB0, which
    // FormatProgramOperand shows as A00.
    const Case programCodes[] = {
        {{0xA5, 0, 0}, "A050"}, {{0xAF, 0, 0}, "A0F0"}, {{0xB3, 0, 0}, "T030"}, {{0xE2, 0, 0}, "T120"},
        {{0xC4, 0, 0}, "C040"}, {{0xF1, 0, 0}, "C110"}, {{0xDF, 0, 0}, "V0F0"},
        {{0xA0, 3, 0x0A}, "DR0A"}, {{0xA0, 1, 0x02}, "AT02"}, {{0xA0, 8, 0x0F}, "AR0F"},
        {{0xA0, 0, 1}, "0000"}, {{0xA0, 9, 1}, "0000"}, {{0xB0, 0, 0}, "0000"}, {{0xC0, 0, 0}, "0000"},
        {{0xD0, 0, 0}, "0000"}, {{0x12, 0x34, 0x56}, "0000"},
    };
    for (const Case& c : programCodes)
        EXPECT_EQ(std::string(ProgramCodeToFrameText(c.f.b)), c.text) << std::hex << int(c.f.b[0]);

    // Here the whole first byte is the class, so 0x42 is refused although its high digit is that
    // of T.
    const Case registerPairs[] = {
        {{2, 3, 0}, "V030"}, {{3, 1, 0}, "A010"}, {{4, 0x1F, 0}, "T1F0"}, {{5, 2, 0}, "C020"},
        {{6, 1, 0}, "AT01"}, {{7, 4, 0}, "AQ04"}, {{8, 0xF0, 0}, "DRF0"}, {{13, 0x0F, 0}, "AR0F"},
        {{1, 1, 0}, "0000"}, {{14, 1, 0}, "0000"}, {{0x42, 1, 0}, "0000"},
    };
    for (const Case& c : registerPairs)
        EXPECT_EQ(std::string(RegisterPairToFrameText(c.f.b)), c.text) << int(c.f.b[0]);
}

TEST(OperandCodes, OperandToProgramCode)
{
    // A leading blank is removed by moving the characters left without shortening the text, so the
    // last one stays doubled: T12 after a blank becomes T122. This happens even when the operand
    // is then refused. T00 has no code, because 0xB0 would read back as A00.
    struct Case { const char* text; int code; const char* after; };
    const Case cases[] = {
        {" T12", 0xE20000, "T122"},
        {"T05 ", 0xB50000, "T05 "},
        {" T0F", 0xBF0000, "T0FF"},
        {" C0F", 0xCF0000, "C0FF"},
        {" C10", 0xF00000, "C100"},
        {" A03", 0xA30000, "A033"},
        {" V0F", 0xDF0000, "V0FF"},
        {"AS1F", 0xA0041F, "AS1F"},
        {"AT02", 0xA00102, "AT02"},
        {"DRF0", 0xA003F0, "DRF0"},
        {"AR0F", 0xA0080F, "AR0F"},
        {"Q01 ", -1, "Q01 "},
        // Malformed texts are refused instead of encoding another operand.
        {" T1G", -1, "T1GG"},
        {"ASxx", -1, "ASxx"},
        {" T20", -1, "T200"},
        {" T00", -1, "T000"},
        {" A10", -1, "A100"},
        {" V00", -1, "V000"},
        {"AS1", -1, "AS1"},
        {" T1", -1, "T11"},
        {" ", -1, " "},
        {"", -1, ""},
    };
    for (const Case& c : cases) {
        char text[8] = {};
        std::snprintf(text, sizeof text, "%s", c.text);
        EXPECT_EQ(OperandToProgramCode(text), c.code) << "'" << c.text << "'";
        EXPECT_STREQ(text, c.after) << "'" << c.text << "'";
    }
    EXPECT_EQ(OperandToProgramCode(nullptr), -1);
}

// Every operand a program-code field can hold reads back as the same text and
// the same element, so no number is silently turned into another operand.
TEST(OperandCodes, ProgramCodesReadBackAsTheirOperand)
{
    struct Family { const char* letters; int maxNumber; int kind; };
    const Family families[] = {
        {"T", 0x1F, kKindTimer}, {"C", 0x1F, kKindCounter}, {"A", 0x0F, kKindAnalogIn}, {"V", 0x0F, kKindScaledAnalog},
        {"AT", 0xFF, kKindAnalogTemp}, {"AQ", 0xFF, kKindAnalogOut}, {"DR", 0xFF, kKindDataReg}, {"AS", 0xFF, kKindAddSub},
        {"MD", 0xFF, kKindMulDiv}, {"PI", 0xFF, kKindPid}, {"MX", 0xFF, kKindMux}, {"AR", 0xFF, kKindRamp},
    };
    for (const Family& family : families) {
        const bool oneLetter = family.letters[1] == '\0';
        // Runs one past the highest number to see it refused, but stops at 0xFF because the text
        // has two digits. Number 0 is tried for the one-letter families.
        for (int number = oneLetter ? 0 : 1; number <= family.maxNumber + 1 && number <= 0xFF; ++number) {
            char text[8];
            std::snprintf(text, sizeof text, "%s%s%.2X", oneLetter ? " " : "", family.letters, number);
            // Copied before the encoder moves the characters of the text.
            const std::string operand(text + (oneLetter ? 1 : 0));
            const int code = OperandToProgramCode(text);
            if (number == 0 || number > family.maxNumber) {
                EXPECT_EQ(code, -1) << operand;
                continue;
            }
            ASSERT_NE(code, -1) << operand;
            // AS1F has the code 0xA0041F and becomes the bytes A0, 04, 1F. Width 5 below adds no
            // padding, so the result compares directly.
            const BYTE field[3] = {BYTE(code >> 16), BYTE(code >> 8), BYTE(code)};
            EXPECT_EQ(std::string(FormatProgramOperand(field, 5, 1)), operand);
            int value = -1;
            EXPECT_EQ(DecodeElementByte(field, &value, 1), family.kind) << operand;
            EXPECT_EQ(value, number) << operand;
        }
    }
}

TEST(OperandCodes, RegisterAddresses)
{
    // The narrow address has the class above two number digits, the wide one above three: C1F is
    // class 5, so 0x51F and 0x501F.
    struct Case { const char* text; int narrow; int wide; };
    const Case cases[] = {
        {"C1F", 0x51F, 0x501F},   {"T05", 0x405, 0x4005},   {"A02", 0x302, 0x3002},   {"V03", 0x203, 0x2003},
        {"AT03", 0x603, 0x6003},  {"AQ04", 0x704, 0x7004},  {"DRF0", 0x8F0, 0x80F0},  {"AS1F", 0x91F, 0x901F},
        {"MD01", 0xA01, 0xA001},  {"PI02", 0xB02, 0xB002},  {"MX03", 0xC03, 0xC003},  {"AR0F", 0xD0F, 0xD00F},
        {"Q01", -1, -1}, {"X01", -1, -1}, {"T0Z", -1, -1}, {"DR", -1, -1}, {"T", -1, -1}, {"", -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OperandToRegisterAddress(c.text), c.narrow) << c.text;
        char text[8] = {};
        std::snprintf(text, sizeof text, "%s", c.text);
        EXPECT_EQ(OperandToExtRegisterAddress(text), c.wide) << c.text;
    }

    char blankV03[] = " V03";
    EXPECT_EQ(OperandToExtRegisterAddress(blankV03), 0x2003);
    EXPECT_STREQ(blankV03, "V033");
    // The narrow conversion refuses the leading blank that the wide one removes.
    EXPECT_EQ(OperandToRegisterAddress(" C1F"), -1);
    EXPECT_EQ(OperandToRegisterAddress(nullptr), -1);
    EXPECT_EQ(OperandToExtRegisterAddress(nullptr), -1);
}

// The wide address written high byte first is the register form of the
// operand; the narrow one plus 0xF000 is the panel's tagged register form.
TEST(OperandCodes, AddressesAreRegisterFields)
{
    const char* operands[] = {"V03", "A02", "T1F", "C05", "AT01", "AQ04", "DRF0", "AS1F", "MD01", "PI02", "MX03", "AR0F"};
    for (const char* operand : operands) {
        char text[8];
        std::snprintf(text, sizeof text, "%s", operand);
        const int wide = OperandToExtRegisterAddress(text);
        // For T1F this is 0x41F + 0xF000 = 0xF41F, the bytes F4 1F, against 40 1F from the wide
        // address 0x401F; both must decode to timer 31.
        const int tagged = OperandToRegisterAddress(operand) + 0xF000;
        const BYTE wideField[3] = {BYTE(wide >> 8), BYTE(wide), 0};
        const BYTE taggedField[3] = {BYTE(tagged >> 8), BYTE(tagged), 0};

        int wideNumber = -1;
        int taggedNumber = -1;
        const int kind = DecodeElementByte(wideField, &wideNumber, 2);
        EXPECT_NE(kind, kKindNone) << operand;
        EXPECT_EQ(DecodeElementByte(taggedField, &taggedNumber, 2), kind) << operand;
        EXPECT_EQ(wideNumber, taggedNumber) << operand;

        // The shift by 12 leaves the class alone in the first byte, as RegisterPairToFrameText
        // expects.
        const BYTE pair[3] = {BYTE(wide >> 12), BYTE(wide), 0};
        const std::string frameText(RegisterPairToFrameText(pair));
        // Compares the operand's own length, which leaves out the 0 that fills up a
        // three-character operand.
        EXPECT_EQ(frameText.substr(0, std::strlen(operand)), operand);
    }
}

TEST(OperandKinds, ElementKindFromName)
{
    struct Case { char c0; char c1; int kind; };
    const Case cases[] = {
        {7, 'Q', 4}, {7, 'Y', 5}, {7, 'M', 6}, {7, 'N', 26}, {7, 'T', 7}, {'P', 'T', 7}, {7, 'C', 8},
        {7, 'R', 9}, {'A', 'R', 24}, {'D', 'R', 31}, {7, 'G', 10}, {7, 'H', 12}, {7, 'P', 13}, {7, 'L', 14},
        {7, 'S', 32}, {'A', 'S', 20}, {'M', 'D', 21}, {'P', 'I', 22}, {'M', 'X', 23}, {'M', 'U', 34},
        {7, 'I', 22}, {7, 'K', -1}, {7, 'q', -1}, {7, ' ', -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElementKindFromName(c.c0, c.c1), c.kind) << c.c0 << c.c1;
}

TEST(OperandNames, NameOfCell)
{
    // The character before the cell joins the name when the two make a two-letter family: P before
    // I03 gives PI03, a blank leaves I05 as it is. Small letters are raised, except that MU needs
    // both capitals. D has no meaning alone, so D05 without its M gives an empty name.
    struct Case { char before; const char* cell; const char* name; };
    const Case cases[] = {
        {'M', "U03", "MU03"}, {'m', "u03", ""}, {'M', "u03", ""}, {' ', "i05", "I05"}, {'\0', "I05", "I05"},
        {'P', "I03", "PI03"}, {'p', "i03", "PI03"}, {'A', "R02", "AR02"}, {'d', "r02", "DR02"}, {7, "R02", "R02"},
        {'A', "S01", "AS01"}, {7, "S01", "S01"}, {'M', "X01", "MX01"}, {' ', "X01", "X01"},
        {'M', "D01", "MD01"}, {'\0', "D05", ""}, {' ', "d05", ""}, {' ', "q0A", "Q0A"}, {7, "TFF", "TFF"},
        {' ', "z04", "Z04"}, {' ', "K01", ""}, {' ', "-- ", ""}, {' ', "T1G", ""}, {' ', "   ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(OperandNameOfCell(c.before, c.cell)), c.name) << c.before << c.cell;
}

// The index counts from zero, unlike the number DecodeElementByte writes: 30 is number 31, hence
// AS1F. Index 255 would be number 256, which two digits cannot hold, so the name is empty.
TEST(OperandNames, NameOfKind)
{
    EXPECT_EQ(std::string(OperandNameOfKind(kKindTimer, 0)), "T01");
    EXPECT_EQ(std::string(OperandNameOfKind(kKindAddSub, 30)), "AS1F");
    EXPECT_EQ(std::string(OperandNameOfKind(kKindDataReg, 239)), "DRF0");
    EXPECT_EQ(std::string(OperandNameOfKind(kKindModbus, 2)), "MU03");
    EXPECT_EQ(std::string(OperandNameOfKind(kKindMarker2, 9)), "N0A");
    EXPECT_EQ(std::string(OperandNameOfKind(11, 0)), "");
    EXPECT_EQ(std::string(OperandNameOfKind(kKindAnalogIn, 0)), "");
    EXPECT_EQ(std::string(OperandNameOfKind(kKindTimer, -1)), "");
    EXPECT_EQ(std::string(OperandNameOfKind(kKindDataReg, 255)), "");
}

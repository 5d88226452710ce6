// Field lists of the bit-type function elements (T, C, G, R, H, P, L, S) and
// of the analog input settings.
#include "frames/ElementFieldLists.h"

#include "frames/CFrameFieldIO.h"
#include "operands/OperandCodes.h"


namespace {

// The fixed '0' after the element number of the T, C, G and R writes; the
// reads ignore it.
constexpr int kFixedZeroPos = 10;
constexpr int kHmiTextPos = 11;
constexpr int kHmiTextBytes = 64;
constexpr BYTE kUserGlyphEscape = 0xFF;
constexpr int kPwmSteps = 8;
// A step uses bytes 2 to 7 from its start, so the eight steps take record bytes 2 to 49 and leave
// 50 to 55 for the operands and 56 for the number digit.
constexpr int kPwmStepBytes = 6;
constexpr int kPwmStepChars = 12;
// The byte that keeps the element number digit the stepped form carries.
constexpr BYTE kPwmNumberByte = 56;

// Reading: byte = digit * 16 from the mode digit at pos; the mode, or -1
// when the reply is too short for it.
int ExchangeModeDigit(CFrameFieldIO& io, int pos, BYTE& byte)
{
    if (io.IsWriting()) {
        io.PutDigit(pos, byte >> 4);
        return byte >> 4;
    }
    // The read clears the low nibble, so callers must fill it afterwards: mode 7 gives 0x70, to
    // which the counter adds its input digit.
    const int mode = io.Digit(pos);
    if (mode >= 0)
        byte = BYTE(mode * 16);
    return mode;
}

// A compared value of a G record: '0' and the digits of the bytes high and
// low, or '1' and the register text of the register code + 0xF000 they hold.
void ExchangeComparedValue(CFrameFieldIO& io, int pos, BYTE& high, BYTE& low)
{
    if (!io.Fits(pos, 5))
        return;
    if (io.IsWriting()) {
        // A high nibble above 9 cannot be a decimal digit, so it marks a register.
        if ((high >> 4) <= 9) {
            io.PutChar(pos, '0');
            io.DecimalPair(pos + 1, high);
            io.DecimalPair(pos + 3, low);
            return;
        }
        io.PutChar(pos, '1');
        const CString text = CompareSourceRegisterText(high, low);
        for (int i = 0; i < 4; ++i)
            io.PutChar(pos + 1 + i, i < text.GetLength() ? text[i] : ' ');
        return;
    }
    if (io.Char(pos) == '0') {
        io.DecimalPair(pos + 1, high);
        io.DecimalPair(pos + 3, low);
        return;
    }
    char text[5] = {};
    for (int i = 0; i < 4; ++i)
        text[i] = char(io.Char(pos + 1 + i));
    // An address of 0x0105 is stored as 0xF1, 0x05; CompareSourceRegisterText takes the offset off
    // again when the record is written.
    const int code = OperandToRegisterAddress(text) + 0xF000;
    high = BYTE(code >> 8);
    low = BYTE(code);
}

// A weekday of a clock record: 7 (every day) travels as 0.
int WeekdayDigit(BYTE day)
{
    return day == 7 ? 0 : day;
}

// Undoes WeekdayDigit, with 0 coming back as 7; a reply too short for the digit leaves the day
// alone.
void ReadWeekday(const CFrameFieldIO& io, int pos, BYTE& day)
{
    const int digit = io.Digit(pos);
    if (digit >= 0)
        day = BYTE(digit == 0 ? 7 : digit);
}

void ExchangeShortCounter(CFrameFieldIO& io, BYTE* record, int mode)
{
    // Mode 7 sends "I0" and the low nibble of byte 1 in place of the operand: 0x73 goes out as
    // "I03".
    if (mode == 7 && io.IsWriting()) {
        io.Put(12, "I0");
        io.PutDigit(14, record[1] & 0x0F);
    } else {
        if (mode == 7 && io.Digit(14) >= 0)
            record[1] = BYTE(record[1] + io.Digit(14));
        // On a read the same three characters also go into bytes 4 and 5 as an ordinary operand,
        // in mode 7 too.
        io.Operand(12, record + 4, NoOperandDigit::Second);
    }
    io.Operand(15, record + 6, NoOperandDigit::Second, true);
    io.LongProgramValue(18, record[2], record[3], record[8]);
}

// Mode 8 keeps the third byte of its first value outside the record, so pCounterExtra must be set
// before the call.
void ExchangeLongCounter(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    if (io.IsWriting()) {
        io.Put(12, "I0");
        io.PutDigit(14, record[1] & 0x0F);
    } else if (io.Digit(14) >= 0) {
        record[1] = BYTE(0x80 + io.Digit(14));
    }
    io.ProgramValue(15, record[8], record[9], *element.pCounterExtra, DigitPairs::Decimal);
    io.LongProgramValue(20, record[2], record[3], record[6]);
    io.LongProgramValue(27, record[4], record[5], record[7]);
}

// Characters 13 to 21 hold three operands, 22 to 117 the eight steps with two values of six
// characters each.
void ExchangeSteppedPwm(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    io.Put(10, "1");
    if (io.IsWriting()) {
        io.PutDigit(11, element.nNumber);
        io.PutDigit(12, record[1] & 0x0F);
    } else {
        if (io.Digit(11) >= 0)
            record[kPwmNumberByte] = BYTE(io.Digit(11));
        // '3' - 0x20 is 0x13: the form digit 1 lands in the high nibble and the 3 in the low one
        // in a single step.
        if (io.Char(12) >= 0)
            record[1] = BYTE(io.Char(12) - 0x20);
    }
    for (int i = 0; i < 3; ++i)
        io.Operand(13 + 3 * i, record + 50 + 2 * i, NoOperandDigit::First);
    for (int k = 0; k < kPwmSteps; ++k) {
        BYTE* step = record + kPwmStepBytes * k;
        io.PwmValue(22 + kPwmStepChars * k, step[5], step[6], step[7], '0');
        io.PwmValue(28 + kPwmStepChars * k, step[2], step[3], step[4], '0');
    }
}

// The short form's value at 12-16: a constant in bytes 3 and 4 (the read
// clears byte 2), or the program code of bytes 2 to 4.
void ExchangeShortPwmValue(CFrameFieldIO& io, BYTE* record)
{
    if (!io.Fits(12, 5))
        return;
    if (io.IsWriting()) {
        // For a constant, byte 2 only tells that it is one and is not sent; the read therefore
        // sets it to 0.
        if ((record[2] >> 4) <= 9) {
            io.PutChar(12, '0');
            io.DecimalPair(13, record[3]);
            io.DecimalPair(15, record[4]);
        } else {
            io.PutChar(12, '1');
            io.PutProgramCode(13, record[2], record[3], record[4]);
        }
        return;
    }
    if (io.Char(12) == '0') {
        record[2] = 0;
        io.DecimalPair(13, record[3]);
        io.DecimalPair(15, record[4]);
    } else {
        io.ReadProgramCode(13, record[2], record[3], record[4]);
    }
}

void ExchangeShortPwm(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    io.Put(10, "2");
    if (io.IsWriting()) {
        io.PutDigit(11, element.nNumber);
    } else {
        record[1] = BYTE(io.Digit(10) * 16);
        record[kPwmNumberByte] = 1;
    }
    ExchangeShortPwmValue(io, record);
    io.PwmValue(17, record[5], record[6], record[7], ' ');
}

} // namespace

CString CompareSourceRegisterText(BYTE type, BYTE value)
{
    // The sum wraps in a BYTE: 0xF1 becomes 0x01, which removes the 0xF000 that the compare read
    // added.
    const BYTE pair[2] = {BYTE(type + 0x10), value};
    return RegisterPairToFrameText(pair);
}

void ExchangeTimer(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    io.Put(kFixedZeroPos, "0");
    io.DecimalPair(11, record[1]);
    io.Operand(13, record + 4, NoOperandDigit::Second);
    // The constant's pairs are read as hex here, so a pair with a character that is no hex digit
    // leaves its byte unchanged.
    io.ProgramValue(16, record[2], record[3], record[6], DigitPairs::Hex);
    io.Put(21, "00000");
}

void ExchangeCounter(CFrameFieldIO& io, ElementFields& element)
{
    io.Put(kFixedZeroPos, "0");
    const int mode = ExchangeModeDigit(io, 11, element.pRecord[1]);
    // An unknown mode in a reply ends the read with byte 1 already set; a write goes on with the
    // short layout.
    if (mode < 0 || (mode > 8 && !io.IsWriting()))
        return;
    if (mode == 8)
        ExchangeLongCounter(io, element);
    else
        ExchangeShortCounter(io, element.pRecord, mode);
}

void ExchangeCompare(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    io.Put(kFixedZeroPos, "0");
    if (io.IsWriting()) {
        io.PutDigit(11, record[1] >> 4);
        io.PutHexDigit(12, record[1]);
    } else {
        io.DecimalPair(11, record[1]);
    }
    // The compared values are split over the record: bytes 6 and 4 form the first, 7 and 5 the
    // second, high byte first.
    ExchangeComparedValue(io, 13, record[6], record[4]);
    ExchangeComparedValue(io, 18, record[7], record[5]);
    io.ProgramValue(23, record[2], record[3], record[8], DigitPairs::Decimal);
}

void ExchangeClock(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    io.Put(kFixedZeroPos, "0");
    const int mode = ExchangeModeDigit(io, 11, record[1]);
    if (mode < 0)
        return;
    // Mode 3 has six plain digit pairs and no weekday, so a 7 is not turned into 0 here.
    if (mode == 3) {
        for (int i = 0; i < 6; ++i)
            io.DecimalPair(12 + 2 * i, record[2 + i]);
        return;
    }
    // Mode 4 sends fixed zeros where the common layout has bytes 2 and 6; its reply is read
    // through that layout.
    if (mode == 4 && io.IsWriting()) {
        io.Put(12, "000");
        io.PutDigit(15, WeekdayDigit(record[3]));
        io.DecimalPair(16, record[4]);
        io.DecimalPair(18, record[5]);
        io.Put(20, "00");
        io.DecimalPair(22, record[7]);
        return;
    }
    if (io.IsWriting()) {
        io.PutChar(12, '0');
        io.PutDigit(13, WeekdayDigit(record[2]));
        io.PutChar(14, '0');
        io.PutDigit(15, WeekdayDigit(record[3]));
    } else {
        ReadWeekday(io, 13, record[2]);
        ReadWeekday(io, 15, record[3]);
    }
    for (int i = 0; i < 4; ++i)
        io.DecimalPair(16 + 2 * i, record[4 + i]);
}

void ExchangeHmi(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    ExchangeModeDigit(io, 10, record[1]);
    for (int i = 0; i < kHmiTextBytes; ++i) {
        const int pos = kHmiTextPos + i;
        if (io.IsWriting()) {
            io.Raw(pos, element.pScreen[i]);
            continue;
        }
        // A zero reads as a space unless the raw character before it is the glyph escape, so FF 00
        // stays FF 00. For the first screen byte that character is the mode digit.
        const int ch = io.Char(pos);
        if (ch >= 0)
            element.pScreen[i] = ch == 0 && io.Char(pos - 1) != kUserGlyphEscape ? BYTE(' ') : BYTE(ch);
    }
}

void BlankHmiZeros(BYTE* screen)
{
    for (int i = 0; i < kHmiTextBytes; ++i) {
        if (screen[i] == 0 && (i == 0 || screen[i - 1] != kUserGlyphEscape))
            screen[i] = ' ';
    }
}

// Finds the fields in the screen but blanks them in the frame, so it must run after the text was
// put there. The frame must reach at least to byte 74.
void BlankOldFirmwareHmiFields(BYTE* frame, const BYTE* screen)
{
    constexpr int kFieldBytes = 6;
    for (int i = 0; i + 1 < kHmiTextBytes; ++i) {
        const bool marker = screen[i] == 0xF0 || screen[i] == 0xF1 || screen[i] == 0xF2;
        if (!marker || (screen[i + 1] != 'W' && screen[i + 1] != 'O'))
            continue;
        for (int j = i; j < i + kFieldBytes && j < kHmiTextBytes; ++j)
            frame[kHmiTextPos + j] = ' ';
        // With the loop's own step the scan goes on right behind the six blanked bytes.
        i += kFieldBytes - 1;
    }
}

void ExchangePwm(CFrameFieldIO& io, ElementFields& element)
{
    // Writing goes by the mode nibble, reading by the form digit; a missing digit gives -1, counts
    // as stepped and is caught by the next test.
    const bool stepped = io.IsWriting() ? (element.pRecord[1] >> 4) == 1 : io.Char(10) != '2';
    if (!io.IsWriting() && io.Char(10) < 0)
        return;
    if (stepped)
        ExchangeSteppedPwm(io, element);
    else
        ExchangeShortPwm(io, element);
}

void ExchangeDataLink(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    if (io.IsWriting()) {
        // The nibbles travel swapped: byte 1 = 0x25 is sent as '5', '2'. Both digits must be
        // present for the read to change it.
        io.PutDigit(10, record[1] & 0x0F);
        io.PutDigit(11, record[1] >> 4);
        io.HexPair(13, record[3]);
    } else {
        if (io.Digit(10) >= 0 && io.Digit(11) >= 0)
            record[1] = BYTE(16 * io.Digit(11) + io.Digit(10));
        if (io.Digit(14) >= 0)
            record[3] = BYTE(io.Digit(14));
    }
    io.Raw(12, record[2]);
    io.DecimalPair(15, record[4]);
}

// The shift record's bytes 1 to 5.
void ExchangeShift(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    io.Operand(10, record + 4, NoOperandDigit::First);
    if (io.IsWriting())
        io.PutDigit(13, record[1]);
    else if (io.Digit(13) >= 0)
        record[1] = BYTE(io.Digit(13));
    io.Raw(14, record[2]);
    io.HexPair(15, record[3]);
}

// Takes six characters from base: a digit, a pair, a sign and a pair. Only 0x10 in byte 3 is sent
// as '-'; another value gives '+'.
void ExchangeAnalogInput(CFrameFieldIO& io, BYTE* record, int base)
{
    constexpr BYTE kNegativeOffset = 0x10;
    if (io.IsWriting()) {
        io.PutDigit(base, record[1] & 0x0F);
        io.PutChar(base + 3, record[3] == kNegativeOffset ? '-' : '+');
    } else {
        if (io.Digit(base) >= 0)
            record[1] = BYTE(io.Digit(base));
        if (io.Char(base + 3) >= 0)
            record[3] = io.Char(base + 3) == '-' ? kNegativeOffset : 0;
    }
    io.DecimalPair(base + 1, record[2]);
    io.DecimalPair(base + 4, record[4]);
}

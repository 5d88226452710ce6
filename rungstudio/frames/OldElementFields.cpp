// Field lists of the older element frames. A value field whose first
// character is a digit holds a constant (decimal pairs), one whose first
// character is a letter a register reference: the letter of the register's
// class and one hexadecimal digit of its number.
#include "frames/OldElementFieldLists.h"

#include "frames/CFrameFieldIO.h"
#include "frames/OldElementFrames.h"

#include <cctype>
#include <cstring>

namespace {

constexpr int kDataPos = 10;
constexpr BYTE kNoOperandLetter = 'L';
constexpr BYTE kNoOperandNumber = 'o';
constexpr int kHmiLines = 4;
constexpr int kHmiLineBytes = 16;
constexpr int kOldHmiLineChars = 12;
constexpr BYTE kUserGlyphEscape = 0xFF;
constexpr int kPwmSteps = 8;
constexpr int kPwmStepBytes = 6;
constexpr int kPwmStepChars = 10;

// The register classes of a reference byte's high nibble, by letter.
struct ReferenceClass {
    char letter;
    int nibble;
};
const ReferenceClass kReferenceClasses[] = {{'A', 0xA}, {'C', 0xC}, {'V', 0xD}, {'T', 0xB}};

int ClassOfLetter(int letter)
{
    for (const ReferenceClass& entry : kReferenceClasses)
        if (entry.letter == letter)
            return entry.nibble;
    return 0xB;
}

char LetterOfClass(int nibble)
{
    for (const ReferenceClass& entry : kReferenceClasses)
        if (entry.nibble == nibble)
            return entry.letter;
    return 'T';
}

bool IsConstant(BYTE value)
{
    return (value >> 4) <= 9;
}

bool IsLetterAt(const CFrameFieldIO& io, int pos)
{
    const int ch = io.Char(pos);
    return ch >= 0 && std::isalpha(ch);
}

// The comparator's operand kinds as the older relay names them.
char KindLetter(BYTE kind)
{
    switch (kind) {
    case 0xF2: return 'V';
    case 0xF3: return 'A';
    case 0xF4: return 'T';
    case 0xF5: return 'C';
    }
    return ' ';
}

// Writing: the reference's letter at pos, '0' and its number's digit after
// it. Reading: the value from the letter at pos and the digit at digitPos.
void ExchangeReference(CFrameFieldIO& io, int pos, int digitPos, BYTE& value)
{
    if (io.IsWriting()) {
        io.PutChar(pos, LetterOfClass(value >> 4));
        io.PutChar(pos + 1, '0');
        io.PutHexDigit(pos + 2, value & 0x0F);
        return;
    }
    const int digit = io.HexDigit(digitPos);
    if (io.Char(pos) >= 0 && digit >= 0)
        value = BYTE(ClassOfLetter(io.Char(pos)) * 16 + digit);
}

// Three characters of an operand: the letter and the number's hexadecimal
// pair, three blanks for none. The read keeps the letter and the number's
// last character raw.
void ExchangeOldOperand(CFrameFieldIO& io, int pos, BYTE* pair)
{
    if (!io.Fits(pos, 3))
        return;
    if (io.IsWriting()) {
        const bool none = (pair[0] == kNoOperandLetter && pair[1] == kNoOperandNumber) || pair[0] == 0
            || pair[0] == ' ';
        if (none) {
            io.Put(pos, "   ");
            return;
        }
        io.PutChar(pos, char(pair[0]));
        io.HexPair(pos + 1, pair[1]);
        return;
    }
    if (io.Char(pos) == ' ' && io.Char(pos + 2) == ' ') {
        pair[0] = kNoOperandLetter;
        pair[1] = kNoOperandNumber;
        return;
    }
    io.Raw(pos, pair[0]);
    io.Raw(pos + 2, pair[1]);
}

// 'I', '0' and the digit of the counter's byte 1's low nibble; the read adds
// the digit to byte 1.
void ExchangeCounterInput(CFrameFieldIO& io, BYTE* record)
{
    if (io.IsWriting()) {
        io.Put(kDataPos, "I0");
        io.PutDigit(kDataPos + 2, record[1] & 0x0F);
    } else if (io.Digit(kDataPos + 2) >= 0) {
        record[1] = BYTE(record[1] + io.Digit(kDataPos + 2));
    }
}

// A value of `pairs` decimal pairs from pos, or a reference in its first
// three characters and blanks up to `width`; a reference clears the other
// bytes of the value.
void ExchangeOldValue(CFrameFieldIO& io, int pos, int width, BYTE* const* bytes, int pairs)
{
    if (!io.Fits(pos, width))
        return;
    const bool constant = io.IsWriting() ? IsConstant(*bytes[0]) : !IsLetterAt(io, pos);
    if (constant) {
        for (int i = 0; i < pairs; ++i)
            io.DecimalPair(pos + 2 * i, *bytes[i]);
        return;
    }
    ExchangeReference(io, pos, pos + 2, *bytes[0]);
    if (io.IsWriting()) {
        for (int at = pos + 3; at < pos + width; ++at)
            io.PutChar(at, ' ');
        return;
    }
    for (int i = 1; i < pairs; ++i)
        *bytes[i] = 0;
}

// Five characters: '0' and the decimal pairs of high and low, or a
// reference and two blanks.
void ExchangeZeroLedValue(CFrameFieldIO& io, int pos, BYTE& high, BYTE& low)
{
    if (!io.Fits(pos, 5))
        return;
    const bool constant = io.IsWriting() ? IsConstant(high) : !IsLetterAt(io, pos);
    if (!constant) {
        BYTE* const reference[] = {&high, &low};
        ExchangeOldValue(io, pos, 5, reference, 2);
        return;
    }
    io.PutChar(pos, '0');
    io.DecimalPair(pos + 1, high);
    io.DecimalPair(pos + 3, low);
}

void ExchangeShortCounter(CFrameFieldIO& io, BYTE* record, int mode)
{
    if (mode == 7)
        ExchangeCounterInput(io, record);
    else
        ExchangeOldOperand(io, 10, record + 4);
    ExchangeOldOperand(io, 13, record + 6);
    BYTE* const preset[] = {&record[2], &record[3], &record[8]};
    ExchangeOldValue(io, 17, 6, preset, 3);
}

// The long counter: a value of bytes 8 and 9 at 17, then two values of
// three pairs at 22 and 28.
void ExchangeLongCounter(CFrameFieldIO& io, BYTE* record)
{
    ExchangeCounterInput(io, record);
    io.Put(13, "   ");
    ExchangeZeroLedValue(io, 17, record[8], record[9]);
    BYTE* const first[] = {&record[2], &record[3], &record[6]};
    ExchangeOldValue(io, 22, 6, first, 3);
    BYTE* const second[] = {&record[4], &record[5], &record[7]};
    ExchangeOldValue(io, 28, 6, second, 3);
}

// A mode digit that stands for mode 0 on the wire, and back.
void ExchangeModeWithZeroAs(CFrameFieldIO& io, int pos, BYTE& byte, int zeroDigit)
{
    if (io.IsWriting()) {
        const int mode = byte >> 4;
        io.PutDigit(pos, mode == 0 ? zeroDigit : mode);
        return;
    }
    const int digit = io.Digit(pos);
    if (digit >= 0)
        byte = BYTE(digit == zeroDigit ? 0 : digit * 16);
}

// The digit of a byte's low nibble, read into the byte alone.
void ExchangeLowDigit(CFrameFieldIO& io, int pos, BYTE& byte)
{
    if (io.IsWriting())
        io.PutDigit(pos, byte & 0x0F);
    else if (io.Digit(pos) >= 0)
        byte = BYTE(io.Digit(pos));
}

// A day or month digit of a clock: 7 travels as 0.
void ExchangeClockDigit(CFrameFieldIO& io, int pos, BYTE& byte)
{
    if (io.IsWriting()) {
        io.PutDigit(pos, byte == 7 ? 0 : byte & 0x0F);
        return;
    }
    const int digit = io.Digit(pos);
    if (digit >= 0)
        byte = BYTE(digit == 0 ? 7 : digit);
}

} // namespace

void ExchangeOldTimer(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    ExchangeOldOperand(io, 10, record + 4);
    if (io.IsWriting()) {
        io.PutDigit(13, record[1] & 0x0F);
        io.PutChar(14, '0');
        io.PutDigit(15, (record[1] >> 4) == 0 ? 8 : record[1] >> 4);
    } else if (io.Digit(13) >= 0 && io.Digit(15) >= 0) {
        record[1] = BYTE(io.Char(15) == '8' ? io.Digit(13) : 16 * io.Digit(15) + io.Digit(13));
    }
    ExchangeZeroLedValue(io, 16, record[2], record[3]);
}

void ExchangeOldCounter(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    int mode = RecordMode(record);
    if (io.IsWriting()) {
        io.PutDigit(16, mode);
    } else {
        mode = io.Digit(16);
        if (mode < 0 || mode > kLongCounterMode)
            return;
        record[1] = BYTE(mode * 16);
    }
    if (mode == kLongCounterMode)
        ExchangeLongCounter(io, record);
    else
        ExchangeShortCounter(io, record, mode);
}

void ExchangeOldCompare(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    ExchangeModeWithZeroAs(io, 10, record[1], 6);
    if (io.IsWriting()) {
        io.PutChar(11, KindLetter(record[6]));
        io.PutChar(12, '0');
        io.PutHexDigit(13, record[4]);
        io.PutChar(14, KindLetter(record[7]));
        io.PutChar(15, '0');
        io.PutHexDigit(16, record[5]);
    } else {
        io.Raw(11, record[6]);
        io.Raw(13, record[4]);
        io.Raw(14, record[7]);
        io.Raw(16, record[5]);
    }
    BYTE* const compared[] = {&record[2], &record[3]};
    ExchangeOldValue(io, 17, 4, compared, 2);
}

void ExchangeOldClock(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    const int mode = io.IsWriting() ? RecordMode(record) : io.Digit(10);
    if (mode < 0)
        return;
    if (mode == kDateClockMode) {
        io.PutDigit(10, mode);
        if (!io.IsWriting())
            record[1] = BYTE(mode * 16);
        for (int i = 0; i < 6; ++i)
            io.DecimalPair(11 + 2 * i, record[2 + i]);
        return;
    }
    ExchangeModeWithZeroAs(io, 10, record[1], 5);
    ExchangeClockDigit(io, 11, record[2]);
    ExchangeClockDigit(io, 12, record[3]);
    for (int i = 0; i < 4; ++i)
        io.DecimalPair(13 + 2 * i, record[4 + i]);
}

void ExchangeOldHmi(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    if (io.IsWriting()) {
        io.PutDigit(10, record[1] >> 4);
    } else if (io.Digit(10) >= 0) {
        record[1] = BYTE(io.Digit(10) * 16);
    }
    for (int line = 0; line < kHmiLines; ++line) {
        BYTE* text = element.pScreen + kHmiLineBytes * line;
        const int pos = kDataPos + 1 + kOldHmiLineChars * line;
        if (!io.Fits(pos, kOldHmiLineChars))
            return;
        if (io.IsWriting()) {
            BYTE out[kOldHmiLineChars];
            ConvertHmiLineForOldRelay(text, out);
            for (int i = 0; i < kOldHmiLineChars; ++i)
                io.PutChar(pos + i, char(out[i]));
            continue;
        }
        for (int i = 0; i < kOldHmiLineChars; ++i) {
            const int ch = io.Char(pos + i);
            text[i] = ch == 0 && io.Char(pos + i - 1) != kUserGlyphEscape ? BYTE(' ') : BYTE(ch);
        }
    }
}

void ExchangeOldPwm(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    for (int i = 0; i < 3; ++i)
        ExchangeOldOperand(io, 10 + 3 * i, record + 50 + 2 * i);
    ExchangeLowDigit(io, 19, record[1]);
    for (int k = 0; k < kPwmSteps; ++k) {
        BYTE* step = record + kPwmStepBytes * k;
        const int pos = 20 + kPwmStepChars * k;
        ExchangeLowDigit(io, pos, step[5]);
        io.DecimalPair(pos + 1, step[6]);
        io.DecimalPair(pos + 3, step[7]);
        ExchangeLowDigit(io, pos + 5, step[2]);
        io.DecimalPair(pos + 6, step[3]);
        io.DecimalPair(pos + 8, step[4]);
    }
}

void ExchangeOldDataLink(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    if (io.IsWriting()) {
        io.PutDigit(10, record[1] & 0x0F);
        io.PutDigit(11, record[1] >> 4);
        io.PutChar(13, '0');
        io.PutHexDigit(14, record[3]);
    } else {
        if (io.Digit(10) >= 0 && io.Digit(11) >= 0)
            record[1] = BYTE(16 * io.Digit(11) + io.Digit(10));
        io.Raw(14, record[3]);
    }
    io.Raw(12, record[2]);
    io.DecimalPair(15, record[4]);
}

// Field lists of the analog function elements (AS, MD, PI, MX, AR) and the
// MODBUS element (MU). The constants of an analog operand come back as
// decimal pairs in these replies.
#include "frames/ElementFieldLists.h"

#include "frames/CFrameFieldIO.h"
#include "operands/OperandCodes.h"

namespace {

constexpr DigitPairs kDigits = DigitPairs::Decimal;
constexpr int kSignedWidth = 7;
constexpr int kUnsignedWidth = 6;

// PI and MX: byte 1's high nibble is always 1, the low nibble travels.
void ExchangeLowNibbleMode(CFrameFieldIO& io, BYTE& mode)
{
    if (io.IsWriting())
        io.PutDigit(11, mode & 0x0F);
    else if (io.HexDigit(11) >= 0)
        mode = BYTE(0x10 + io.HexDigit(11));
}

BYTE PackedDecimal(int value)
{
    return BYTE((value / 10) << 4 | value % 10);
}

// The MU data source at 18-22: '1' and a 16-bit constant as four
// hexadecimal digits (the record keeps it as five decimal digits), or '0',
// "00" and the number of a data register (b0 0x80).
void ExchangeModbusSource(CFrameFieldIO& io, int pos, BYTE* b)
{
    constexpr BYTE kRegisterSource = 0x80;
    if (!io.Fits(pos, 5))
        return;
    if (io.IsWriting()) {
        if ((b[0] >> 4) != 0) {
            io.Put(pos, "000");
            io.HexPair(pos + 3, b[1]);
            return;
        }
        const int value = (b[0] & 0x0F) * 10000 + BcdToBinary(b[1]) * 100 + BcdToBinary(b[2]);
        io.PutChar(pos, '1');
        for (int i = 0; i < 4; ++i)
            io.PutHexDigit(pos + 1 + i, value >> (12 - 4 * i));
        return;
    }
    if (io.Char(pos) != '1') {
        b[0] = kRegisterSource;
        io.HexPair(pos + 3, b[1]);
        b[2] = 0;
        return;
    }
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = io.HexDigit(pos + 1 + i);
        if (digit < 0)
            return;
        value = 16 * value + digit;
    }
    b[0] = BYTE(value / 10000);
    b[1] = PackedDecimal(value % 10000 / 100);
    b[2] = PackedDecimal(value % 100);
}

} // namespace

void ExchangeAddSub(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    for (int i = 0; i < 3; ++i)
        io.SignedValue(11 + kSignedWidth * i, record + 1 + 3 * i, kDigits);
    io.MarkerOutput(32, record + 10);
}

void ExchangePid(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    ExchangeLowNibbleMode(io, record[1]);
    io.SignedValue(12, record + 2, kDigits);
    io.SignedValue(19, record + 5, kDigits);
    for (int i = 0; i < 4; ++i)
        io.UnsignedValue(26 + kUnsignedWidth * i, record + 8 + 3 * i, kDigits);
    io.MarkerOutput(50, record + 20);
}

void ExchangeMux(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    ExchangeLowNibbleMode(io, record[1]);
    io.Operand(12, record + 14, NoOperandDigit::First);
    io.Operand(15, record + 16, NoOperandDigit::First);
    for (int i = 0; i < 4; ++i)
        io.SignedValue(18 + kSignedWidth * i, record + 2 + 3 * i, kDigits);
}

void ExchangeRamp(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    if (io.IsWriting())
        io.PutDigit(11, (record[1] >> 4) - 1);
    else if (io.HexDigit(11) >= 0)
        record[1] = BYTE((io.HexDigit(11) + 1) * 16);
    io.Operand(12, record + 23, NoOperandDigit::First);
    io.Operand(15, record + 25, NoOperandDigit::First);
    for (int i = 0; i < 3; ++i)
        io.SignedValue(18 + kSignedWidth * i, record + 2 + 3 * i, kDigits);
    for (int i = 0; i < 3; ++i)
        io.UnsignedValue(39 + kUnsignedWidth * i, record + 11 + 3 * i, kDigits);
    io.SignedValue(57, record + 20, kDigits);
    io.MarkerOutput(64, record + 27);
}

void ExchangeModbus(CFrameFieldIO& io, ElementFields& element)
{
    BYTE* record = element.pRecord;
    io.Put(11, "0");
    if (io.IsWriting()) {
        io.PutHexDigit(12, record[1] >> 4);
        io.PutHexDigit(15, record[8]);
    } else {
        if (io.HexDigit(12) >= 0)
            record[1] = BYTE(io.HexDigit(12) * 16);
        if (io.HexDigit(15) >= 0)
            record[8] = BYTE(io.HexDigit(15));
    }
    io.Put(13, "00");
    io.HexPair(16, record[9]);
    ExchangeModbusSource(io, 18, record + 2);
    io.Put(23, "000");
    io.HexPair(26, record[6]);
}

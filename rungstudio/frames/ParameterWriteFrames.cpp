#include "frames/ParameterWriteFrames.h"

#include "frames/ElementFieldLists.h"
#include "grid/CLadderGrid.h"
#include "operands/OperandCodes.h"
#include "operands/OperandFamilies.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kDataPos = 10;
constexpr int kZeroFilledEnd = 40;
constexpr int kTimerWrite = 51;
constexpr int kCounterWrite = 53;
constexpr int kCounterWriteLong = 55;
constexpr int kClockWrite = 56;
constexpr int kClockWriteLong = 57;
constexpr int kCompareWrite = 58;
constexpr int kLongCounterMode = 8;
constexpr int kMaxElement = 31;

// A packed decimal byte whose two digits are decimal digits.
bool DecimalByte(BYTE b, long& value)
{
    if ((b >> 4) > 9 || (b & 0x0F) > 9)
        return false;
    value = BcdToBinary(b);
    return true;
}

// The decimal value of packed bytes, most significant first.
bool DecimalBytes(std::initializer_list<BYTE> bytes, long& value)
{
    value = 0;
    for (BYTE b : bytes) {
        long pair = 0;
        if (!DecimalByte(b, pair))
            return false;
        value = value * 100 + pair;
    }
    return true;
}

bool PutDecimal(BYTE* at, int width, long value)
{
    char text[16];
    if (std::snprintf(text, sizeof text, "%0*ld", width, value) != width)
        return false;
    std::memcpy(at, text, size_t(width));
    return true;
}

// An operand of a program-code byte as the letter and its number in two
// hexadecimal digits; the letter for V given by the caller. False when the
// byte names no one-letter operand.
bool PutOperand(BYTE* at, BYTE code, char letterOfV)
{
    const ProgramCodeLetter operand = ProgramCodeLetterOf(code);
    if (!operand.letter || operand.number == 0)
        return false;
    char text[4];
    std::snprintf(text, sizeof text, "%c%.2X", operand.letter == 'V' ? letterOfV : operand.letter,
                  unsigned(operand.number));
    std::memcpy(at, text, 3);
    return true;
}

// A timer's or counter's value field: an operand when the first byte
// holds one (the rest of the field blank), else the constant, the packed
// bytes most significant first.
bool PutValueField(BYTE* at, int width, std::initializer_list<BYTE> bytes)
{
    const BYTE first = *bytes.begin();
    if ((first >> 4) >= 0xA) {
        if (!PutOperand(at, first, 'V'))
            return false;
        std::memset(at + 3, ' ', size_t(width - 3));
        return true;
    }
    long value = 0;
    return DecimalBytes(bytes, value) && PutDecimal(at, width, value);
}

int TimerData(BYTE* data, const BYTE* record)
{
    return PutValueField(data, 5, {record[2], record[3]}) ? kTimerWrite : 0;
}

int CounterData(BYTE* data, const BYTE* record)
{
    if ((record[1] >> 4) < kLongCounterMode)
        return PutValueField(data, 6, {record[2], record[3], record[8]}) ? kCounterWrite : 0;
    const bool formed = PutValueField(data + 5, 6, {record[2], record[3], record[6]})
        && PutValueField(data + 11, 6, {record[4], record[5], record[7]})
        && PutValueField(data, 5, {record[8], record[9]});
    return formed ? kCounterWriteLong : 0;
}

// A compared analog value: the register its source names, as the element
// frames spell it; a constant source or a two-letter register has no place
// in the three characters.
bool PutAnalogSource(BYTE* at, BYTE type, BYTE value)
{
    if ((type >> 4) <= 9 || !OneLetterOfRegisterClass(BYTE(type + 0x10)))
        return false;
    const CString text = CompareSourceRegisterText(type, value);
    if (text.GetLength() < 3)
        return false;
    std::memcpy(at, static_cast<const char*>(text), 3);
    return true;
}

// The reference: a constant in four digits, or an operand as the letter
// and its number, the fourth character left at '0' (V goes as 'D').
bool PutCompareReference(BYTE* at, BYTE high, BYTE low)
{
    if (high < 0xA1) {
        long value = 0;
        return DecimalBytes({high, low}, value) && PutDecimal(at, 4, value);
    }
    return PutOperand(at, high, 'D');
}

int CompareData(BYTE* data, const BYTE* record)
{
    const bool formed = PutAnalogSource(data, record[6], record[4])
        && PutAnalogSource(data + 3, record[7], record[5])
        && PutCompareReference(data + 6, record[2], record[3]);
    return formed ? kCompareWrite : 0;
}

void PutHexPair(BYTE* at, BYTE b)
{
    at[0] = BYTE(CRelayProtocol::NibbleToHex(b >> 4));
    at[1] = BYTE(CRelayProtocol::NibbleToHex(b & 0x0F));
}

int ClockData(BYTE* data, const BYTE* record)
{
    switch (record[1] >> 4) {
    case 1:
    case 2:
        data[0] = BYTE(CRelayProtocol::NibbleToHex(record[2] % 7));
        data[1] = BYTE(CRelayProtocol::NibbleToHex(record[3] % 7));
        for (int i = 0; i < 4; ++i)
            PutHexPair(data + 2 + 2 * i, record[4 + i]);
        return kClockWrite;
    case 3:
        for (int i = 0; i < 6; ++i)
            PutHexPair(data + 2 * i, record[2 + i]);
        return kClockWriteLong;
    case 4:
        data[1] = BYTE(CRelayProtocol::NibbleToHex(record[3] % 7));
        PutHexPair(data + 2, record[4]);
        PutHexPair(data + 4, record[5]);
        PutHexPair(data + 8, record[7]);
        return kClockWrite;
    default:
        return 0;
    }
}

const BYTE* RecordOf(const CLadderGrid& grid, char kind, int number)
{
    switch (kind) {
    case 'T': return grid.m_TimerTable.Record(number);
    case 'C': return grid.m_CounterTable.Record(number);
    case 'G': return grid.m_CompareTable.Record(number);
    case 'R': return grid.m_RtcTable.Record(number);
    default: return nullptr;
    }
}

int PutData(BYTE* data, char kind, const BYTE* record)
{
    switch (kind) {
    case 'T': return TimerData(data, record);
    case 'C': return CounterData(data, record);
    case 'G': return CompareData(data, record);
    default: return ClockData(data, record);
    }
}

} // namespace

int BuildParameterWrite(BYTE* frame, const CLadderGrid& grid, char kind, int number)
{
    const BYTE* record = number <= kMaxElement ? RecordOf(grid, kind, number) : nullptr;
    if (!record)
        return 0;
    CRelayProtocol::WriteFrameHeader(frame);
    frame[5] = 'P';
    frame[6] = 'W';
    frame[7] = BYTE(kind);
    PutHexPair(frame + 8, BYTE(number));
    // The data are laid out over zeros, and as much of them goes out as
    // the kind's frame carries.
    BYTE data[kZeroFilledEnd - kDataPos];
    std::memset(data, '0', sizeof data);
    const int command = PutData(data, kind, record);
    if (command == 0)
        return 0;
    const int length = g_anLadderRequestLength[command];
    std::memcpy(frame + kDataPos, data, size_t(length - 3 - kDataPos));
    CRelayProtocol::FinishFrame(frame, length);
    return command;
}

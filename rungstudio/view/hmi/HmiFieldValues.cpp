// The set value of an HMI field as glyphs, from the operand's parameter
// record: packed decimal digits, a reference to another operand, a data
// register or analog output value, or a clock's days and times.
#include "view/CQM5LADDERView.h"

#include "view/hmi/HmiGlyphCodes.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "grid/HmiScreenFields.h"
#include "operands/OperandCodes.h"

#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

const BYTE kFirstReferenceCode = 0xA0;
// Analog output modes live in data registers D0 to D3, among the system
// registers that start at CA.
const int kFirstAqModeRecord = 0xD0 - 0xCA;

// The names of referenced operands, in the order of the reference codes
// 2 to 13 of data register and comparator values.
const char* const kReferenceNames[] = {" V", " A", " T", " C", "AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR"};
const int kReferenceNameCount = 12;

std::string Printf(const char* format, int value)
{
    char text[24];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string NamedReference(int nameIndex, BYTE number)
{
    if (nameIndex < 0 || nameIndex >= kReferenceNameCount)
        return "";
    return kReferenceNames[nameIndex] + Printf("%.2X", number);
}

// Byte r (numbered from 1) of a record.
BYTE At(const BYTE* record, int r)
{
    return record[r - 1];
}

// "%d" of each nibble of the bytes, high nibble first.
std::string PackedDigits(const BYTE* record, std::initializer_list<int> bytes)
{
    std::string text;
    for (int r : bytes)
        text += Printf("%d", At(record, r) >> 4) + Printf("%d", At(record, r) & 0x0F);
    return text;
}

// A constant (its digits) or a reference, read from the code byte.
std::string ParameterText(BYTE code, BYTE kind, BYTE number, const std::string& digits)
{
    if (code < kFirstReferenceCode)
        return digits;
    const int low = code & 0x0F;
    switch (code >> 4) {
    case 0xA: return low == 0 ? NamedReference(kind + 3, number) : Printf(" A%.2X", low);
    case 0xB: return Printf(" T%.2X", low);
    case 0xC: return Printf(" C%.2X", low);
    case 0xD: return Printf(" V%.2X", low);
    case 0xE: return Printf(" T1%.1X", low);
    default: return Printf(" C1%.1X", low);
    }
}

// A comparator's analog source: a constant, or a reference by code 0xF2 on.
std::string CompareSourceText(const BYTE* record, int codeByte, int valueByte)
{
    const BYTE code = At(record, codeByte);
    if (code < kFirstReferenceCode)
        return PackedDigits(record, {codeByte, valueByte});
    return code >= 0xF2 && code <= 0xFD ? NamedReference(code - 0xF2, At(record, valueByte)) : "";
}

// The value of a data register or an analog output: a reference when the
// first byte is exactly a reference code, else a number whose sign is the
// first byte's high nibble 1.
struct StoredValue {
    std::string reference;
    bool isReference;
    bool negative;
    int magnitude;
};

StoredValue ReadStoredValue(const BYTE* bytes)
{
    const int high = bytes[0] >> 4;
    if ((bytes[0] & 0x0F) == 0 && high >= 2 && high <= 0xD)
        return {NamedReference(high - 2, bytes[1]), true, false, 0};
    const int magnitude = (bytes[0] & 0x0F) * 10000 + BcdToBinary(bytes[1]) * 100 + BcdToBinary(bytes[2]);
    return {"", false, high == 1, magnitude};
}

void PutDigitPair(int* glyphs, int value)
{
    glyphs[0] = LcdGlyph::FirstDigit + value / 10 % 10;
    glyphs[1] = LcdGlyph::FirstDigit + value % 10;
}

void PutDayName(int* glyphs, BYTE day)
{
    glyphs[0] = HmiGlyph::kDayNames[day % 7][0];
    glyphs[1] = HmiGlyph::kDayNames[day % 7][1];
}

// Clock values by the clock's mode: the day names or numbers of the dates
// and times, two glyphs each.
void ClockValueGlyphs(const BYTE* record, int* glyphs)
{
    const int mode = At(record, 2) >> 4;
    if (mode == 1 || mode == 2 || mode == 3) {
        for (int r = 3; r <= 8; ++r) {
            int* pair = glyphs + 2 * (r - 3);
            if (mode != 3 && r <= 4)
                PutDayName(pair, At(record, r));
            else
                PutDigitPair(pair, BcdToBinary(At(record, r)));
        }
    } else if (mode == 4) {
        PutDayName(glyphs, At(record, 4));
        PutDigitPair(glyphs + 2, BcdToBinary(At(record, 5)));
        PutDigitPair(glyphs + 4, BcdToBinary(At(record, 6)));
        PutDigitPair(glyphs + 6, BcdToBinary(At(record, 8)));
    }
}

// The text in `width` cells, blanks after it.
void PutText(int* glyphs, const std::string& text, int width, bool characterRule)
{
    for (int i = 0; i < width && i < CQM5LADDERView::kHmiValueGlyphs; ++i) {
        if (i >= int(text.size()))
            glyphs[i] = LcdGlyph::Blank;
        else if (characterRule)
            glyphs[i] = CharToGlyph(text[size_t(i)]);
        else
            glyphs[i] = BYTE(text[size_t(i)]) + LcdGlyph::AsciiOffset;
    }
}

} // namespace

int CQM5LADDERView::FormatHmiFieldValue(char letter, int number, int type, int* glyphs)
{
    if (!HmiFieldHasRecord(letter, number))
        return 0;
    switch (letter) {
    case 'T': {
        const BYTE* r = m_TimerTable.Record(number);
        PutText(glyphs, ParameterText(At(r, 3), At(r, 4), At(r, 7), PackedDigits(r, {3, 4})), 4, true);
        break;
    }
    case 'C': {
        const BYTE* r = m_CounterTable.Record(number);
        const int mode = At(r, 2) >> 4;
        if (mode < kHmiGateTimeCounterMode)
            PutText(glyphs, ParameterText(At(r, 3), At(r, 4), At(r, 9), PackedDigits(r, {3, 4, 9})), 6, false);
        else if (mode == kHmiGateTimeCounterMode && type == 1)
            PutText(glyphs, ParameterText(At(r, 9), At(r, 10), m_CounterExtra[number - 1], PackedDigits(r, {9, 10})),
                    4, false);
        else if (mode == kHmiGateTimeCounterMode && type == 2)
            PutText(glyphs, ParameterText(At(r, 3), At(r, 4), At(r, 7), PackedDigits(r, {3, 4, 7})), 6, false);
        else if (mode == kHmiGateTimeCounterMode && type == 3)
            PutText(glyphs, ParameterText(At(r, 5), At(r, 6), At(r, 8), PackedDigits(r, {5, 6, 8})), 6, false);
        break;
    }
    case 'G': {
        const BYTE* r = m_CompareTable.Record(number);
        if (type == 1 || type == 2)
            PutText(glyphs, CompareSourceText(r, 6 + type, 4 + type), 4, true);
        else if (type == 3)
            PutText(glyphs, ParameterText(At(r, 3), At(r, 4), At(r, 9), PackedDigits(r, {3, 4})), 4, true);
        break;
    }
    case 'D': {
        const StoredValue value = ReadStoredValue(m_DataRegTable.Record(number) + 1);
        const std::string text = value.isReference ? value.reference
                                 : value.negative  ? Printf("%.5d", -value.magnitude)
                                                   : Printf(" %.5d", value.magnitude);
        PutText(glyphs, text, 6, false);
        break;
    }
    case 'O': {
        const int mode = AnalogOutputMode(number);
        const bool current = mode == 2 || mode == 4;
        const StoredValue value = ReadStoredValue(m_AnalogOutTable.Record(number) + 1);
        PutText(glyphs, value.isReference ? value.reference : Printf("%.4d", value.magnitude * (current ? 4 : 1)), 4,
                false);
        const int* unit = current ? HmiGlyph::kMilliampUnit : HmiGlyph::kVoltUnit;
        glyphs[4] = unit[0];
        glyphs[5] = unit[1];
        break;
    }
    case 'R':
        ClockValueGlyphs(m_RtcTable.Record(number), glyphs);
        break;
    default:
        break;
    }
    return 0;
}

BOOL CQM5LADDERView::HmiFieldHasRecord(char letter, int number) const
{
    switch (letter) {
    case 'T': return m_TimerTable.IsRecordNumber(number);
    case 'C': return m_CounterTable.IsRecordNumber(number);
    case 'R': return m_RtcTable.IsRecordNumber(number);
    case 'G': return m_CompareTable.IsRecordNumber(number);
    case 'D': return m_DataRegTable.IsRecordNumber(number);
    case 'O': return m_AnalogOutTable.IsRecordNumber(number);
    default: return TRUE;
    }
}

int CQM5LADDERView::AnalogOutputMode(int number) const
{
    if (!m_AnalogOutTable.IsRecordNumber(number))
        return 1;
    const int mode = m_AnalogValues[kFirstAqModeRecord + number - 1][0] + 1;
    return mode >= 1 && mode <= 4 ? mode : 1;
}

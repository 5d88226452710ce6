/*
 * Finds timer records in their block, edits their packed fields, and converts preset and current
 * values between text and digits. Mode and time base share a byte, so each setter keeps the
 * other's nibble. Pairing changes two neighbouring records together, and the time base decides
 * where the decimal point goes in a text.
 */
#include "grid/TimerRecord.h"

#include <cctype>

namespace {

const int kSingleMode = 1;
const BYTE kPartnerLetter = 'T';

int DigitValue(char c)
{
    // The cast matters because isdigit is undefined for negative char values. Anything that is not
    // a digit counts as 0.
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : 0;
}

int DecimalsOfMask(const CString& mask)
{
    const int point = mask.Find('.');
    return point < 0 ? 0 : mask.GetLength() - point - 1;
}

} // namespace

BYTE* TimerRecordOf(std::vector<BYTE>& block, int number)
{
    if (number < 1 || number > kTimerCount)
        return nullptr;
    const size_t offset = size_t(1 + kTimerRecordSize * (number - 1));
    return offset + kTimerRecordSize <= block.size() ? &block[offset] : nullptr;
}

void SetTimerMode(BYTE* record, int mode)
{
    record[kTimerModeByte] = BYTE((mode << 4) | TimerTimeBase(record));
}

void SetTimerTimeBase(BYTE* record, int timeBase)
{
    record[kTimerModeByte] = BYTE((record[kTimerModeByte] & 0xF0) | (timeBase & 0x0F));
}

OperandField TimerPresetField(const BYTE* record)
{
    // The third byte is not adjacent: the reset contact occupies bytes 4 and 5 in between.
    return {record[kTimerPresetCodeByte], record[kTimerPresetKindByte], record[kTimerPresetNumberByte]};
}

void SetTimerPresetField(BYTE* record, const OperandField& field)
{
    record[kTimerPresetCodeByte] = field.b0;
    record[kTimerPresetKindByte] = field.b1;
    record[kTimerPresetNumberByte] = field.b2;
}

BOOL PairTimers(std::vector<BYTE>& block, int number, int lastNumber)
{
    BYTE* first = TimerRecordOf(block, number);
    BYTE* second = TimerRecordOf(block, number + 1);
    // Both records are checked before either is written, so a failed call cannot leave half a
    // pair.
    if (number >= lastNumber || !first || !second)
        return FALSE;
    for (BYTE* record : {first, second}) {
        SetTimerMode(record, kTimerPairMode);
        record[kTimerResetLetterByte] = kPartnerLetter;
        // Both halves name the second timer: pairing 4 with 5 stores T 5 in each.
        record[kTimerResetNumberByte] = BYTE(number + 1);
    }
    return TRUE;
}

void SplitTimerPair(std::vector<BYTE>& block, int number)
{
    BYTE* first = TimerRecordOf(block, number);
    // The second half holds mode 7 too, so this test cannot tell the halves apart. The number
    // passed must be the first one, or the timer after the pair is set to mode 1 as well.
    if (!first || TimerMode(first) != kTimerPairMode)
        return;
    SetTimerMode(first, kSingleMode);
    if (BYTE* partner = TimerRecordOf(block, number + 1))
        SetTimerMode(partner, kSingleMode);
}

CString PresetMaskOfTimeBase(int timeBase)
{
    switch (timeBase) {
    case 1: return "##.##";
    case 2: return "###.#";
    default: return "####";
    }
}

void PresetTextToBcd(const CString& text, const CString& mask, BYTE& high, BYTE& low)
{
    const int decimals = DecimalsOfMask(mask);
    const int point = text.Find('.');
    CString whole = point < 0 ? text : text.Left(point);
    CString fraction = point < 0 ? CString() : text.Mid(point + 1);
    // Extra decimals are cut off, not rounded: "1.239" under "##.##" keeps "23".
    fraction = fraction.Left(decimals);
    while (fraction.GetLength() < decimals)
        fraction += '0';
    while (whole.GetLength() < 4 - decimals)
        whole = '0' + whole;
    // Padding has made at least four digits, so the indexes below are valid. If the whole part is
    // too long, its leading digits drop out: "123.4" under "##.##" becomes "12340" and then
    // "2340".
    const CString digits = (whole + fraction).Right(4);
    high = BYTE((DigitValue(digits[0]) << 4) | DigitValue(digits[1]));
    low = BYTE((DigitValue(digits[2]) << 4) | DigitValue(digits[3]));
}

CString TimerValueText(int value, int timeBase)
{
    CString text;
    text.Format("%.4d", value);
    // The time base also gives the point's place: 123 is "0123", shown as "01.23" in base 1 and
    // "012.3" in base 2. A value of 10000 or more already has five characters and gets no point.
    if ((timeBase == 1 || timeBase == 2) && text.GetLength() < 5)
        text = text.Left(timeBase + 1) + '.' + text.Mid(timeBase + 1);
    return text;
}

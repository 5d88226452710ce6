/*
 * Finds PWM records in their block and writes their mode, channel values and contacts. Mode and
 * channel share one byte, so their setters each keep the other nibble. A mode change goes through
 * ChangePwmMode, which also replaces the values, because the same bytes mean different things in
 * the two modes.
 */
#include "grid/PwmRecord.h"

#include "operands/OperandNumberText.h"
#include "operands/UnsignedOperand.h"

namespace {

const int kGroupSize = 6;
const BYTE kLowLetter = 'L';
const BYTE kLowNumber = 'o';
const BYTE kNewRecordMode = 0x11;
const BYTE kNewPulseMode = 0x21;
const OperandField kFirstDefault{0, 0, 1};
const OperandField kSecondDefault{0, 0, 0};

void WriteValue(BYTE* at, const OperandField& field)
{
    at[0] = field.b0;
    at[1] = field.b1;
    at[2] = field.b2;
}

} // namespace

BYTE* PwmRecordOf(std::vector<BYTE>& block, int number)
{
    if (number < 1 || number > kPwmCount)
        return nullptr;
    // Record 2 starts at 1 + 100 = 101, so the block must hold 201 bytes for it.
    const size_t offset = size_t(1 + kPwmRecordSize * (number - 1));
    return offset + kPwmRecordSize <= block.size() ? &block[offset] : nullptr;
}

void SetPwmChannel(BYTE* record, int channel)
{
    record[kPwmModeByte] = BYTE((record[kPwmModeByte] & 0xF0) | (channel & 0x0F));
}

void SetPwmModeNibble(BYTE* record, int mode)
{
    record[kPwmModeByte] = BYTE((mode & 0x0F) << 4 | (record[kPwmModeByte] & 0x0F));
}

void ResetPwmRecord(BYTE* record)
{
    record[kPwmModeByte] = kNewRecordMode;
    for (int channel = 1; channel <= kPwmChannels; ++channel) {
        WriteValue(PwmValueBytes(record, channel, false), kFirstDefault);
        WriteValue(PwmValueBytes(record, channel, true), kSecondDefault);
    }
    // Each contact is a letter followed by its number, so both bytes are written together.
    for (int at : {kPwmSelect1Byte, kPwmSelect2Byte, kPwmSelect4Byte}) {
        record[at] = kLowLetter;
        record[at + 1] = kLowNumber;
    }
    record[kPwmMarkByte] = 1;
}

void ChangePwmMode(BYTE* record, int mode)
{
    // Without this early return, picking the current mode again would wipe the values already
    // entered.
    if (mode == PwmMode(record))
        return;
    if (mode == kPwmModulationMode) {
        ResetPwmRecord(record);
        return;
    }
    // This sets mode 2 and channel 1 in one write, as the pulse output uses the first group only.
    record[kPwmModeByte] = kNewPulseMode;
    WriteValue(PwmValueBytes(record, 1, false), kFirstDefault);
    WriteValue(PwmValueBytes(record, 1, true), kSecondDefault);
    record[kPwmMarkByte] = 1;
}

BYTE* PwmValueBytes(BYTE* record, int channel, bool second)
{
    // Channel 1 starts at 6 - 4 = 2 with its second value at 5; channel 8 starts at 44 and its
    // second value ends at byte 49, just before the contacts.
    return record + kGroupSize * channel - 4 + (second ? 3 : 0);
}

OperandField PwmSourceChoice(int listKind, bool second)
{
    // Entries up to the constant have no operand number, so they get a default that depends on
    // which value is being set.
    if (listKind <= kListConstant)
        return second ? kSecondDefault : kFirstDefault;
    return PwmReference(listKind, 1);
}

CString PwmConstantText(const OperandField& field)
{
    return ReadUnsignedOperand(field).digits.Mid(1);
}

OperandField PwmConstant(const CString& digits)
{
    return UnsignedConstant(digits);
}

OperandField PwmReference(int listKind, int number)
{
    if (listKind <= kListConstant)
        return {};
    return UnsignedReference(listKind, number, OperandField{});
}

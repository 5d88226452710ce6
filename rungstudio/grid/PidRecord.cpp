/*
 * Finds a PID record inside its block and maps value numbers to byte offsets within it.
 */
#include "grid/PidRecord.h"

#include "operands/AnalogOperand.h"

namespace {

// Values 1 to 6 in record order but for the last two.
const int kValueBytes[kPidValues] = {2, 5, 8, 11, 17, 14};

} // namespace

BYTE* PidRecordOf(std::vector<BYTE>& block, int number)
{
    if (number < 1 || number > kPidCount)
        return nullptr;
    // The spare byte shifts everything by one: record 2 starts at 1 + 30 = 31 and needs a block of
    // at least 61 bytes.
    const size_t offset = size_t(1 + kPidRecordSize * (number - 1));
    return offset + kPidRecordSize <= block.size() ? &block[offset] : nullptr;
}

void SetPidMode(BYTE* record, int mode)
{
    record[kPidModeByte] = BYTE((record[kPidModeByte] & 0xF0) | (mode & 0x0F));
}

int PidValueByte(int value)
{
    // A number outside 1 to 6 falls back to the first value's offset.
    return value >= 1 && value <= kPidValues ? kValueBytes[value - 1] : kValueBytes[0];
}

OperandField PidParameterConstant(int value)
{
    return AnalogConstant(value == 0 ? 1 : value);
}

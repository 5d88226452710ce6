/*
 * Matches the value fields of an HMI screen to the program's blocks. A field's letter picks a
 * block type, then the block list is searched in order for the field's number, or for the last
 * digit of the name with analog outputs and temperature inputs. Inline counter fields take a
 * separate path that yields a mode and a width in cells instead of a block. The functions keep no
 * state and only read the blocks.
 */
#include "blocks/hmi/HmiFieldBlocks.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "hmi/CHmiScreenReader.h"
#include "protocol/HexDigits.h"

namespace {
const int kCounterIntervalWidth = 4;
const int kCounterWidth = 6;
} // namespace

namespace HmiFieldBlocks {

int FieldNumber(const HmiElement& field)
{
    return HexCharPairValue(field.digits);
}

int BitOperandType(char letter)
{
    switch (letter) {
    case 'I': return BlockType::Input;
    case 'X': return BlockType::XInput;
    case 'M': return BlockType::Marker;
    case 'N': return BlockType::NMarker;
    case 'Z': return BlockType::ZInput;
    default: return 0;
    }
}

int FunctionBlockType(char letter)
{
    switch (letter) {
    case 'T': return BlockType::Timer;
    case 'C': return BlockType::Counter;
    case 'R': return BlockType::Rtc;
    case 'G': return BlockType::AnalogCompare;
    case 'D': return BlockType::DataRegister;
    case 'O': return BlockType::AqOutput;
    case 'W': return BlockType::AtInput;
    default: return 0;
    }
}

// The first number is tested first, so a timer whose two numbers are equal answers 1. Outside
// twin-flash mode the second number is ignored, whatever it holds.
int TimerTime(const CTimer& timer, int n)
{
    if (n == timer.m_nNumber)
        return 1;
    return timer.m_nMode == CTimer::kTwinFlashMode && n == timer.m_nNumber2 ? 2 : 0;
}

int BlockNumber(const CItemBase& block)
{
    if (const auto* counter = dynamic_cast<const CCounter*>(&block))
        return counter->m_nNumber;
    if (const auto* clock = dynamic_cast<const CRTC*>(&block))
        return clock->m_nNumber;
    if (const auto* compare = dynamic_cast<const CAnalogCompare*>(&block))
        return compare->m_nNumber;
    if (const auto* dr = dynamic_cast<const CDR*>(&block))
        return dr->m_nNumber;
    return -1;
}

bool NamedByDigit(const CItemBase& block, int n)
{
    const CString& name = block.m_strName;
    // Meant for n from 0 to 9: 3 looks for a final '3', so a name ending in "13" matches too.
    return !name.IsEmpty() && name[name.GetLength() - 1] == char('0' + n);
}

HmiElement RowFieldOf(const char* text, int row)
{
    // Must come before the marker is read, since the row is used to index the text.
    if (row < 0 || row >= CHmiScreenReader::kRows)
        return HmiElement();
    const BYTE marker = BYTE(text[row * CHmiScreenReader::kColumns]);
    if (marker != CHmiScreenReader::kParameterRow && marker != CHmiScreenReader::kCurrentRow)
        return HmiElement();
    // A row field reads no inline counter, so no counter width is needed.
    return CHmiScreenReader(text, nullptr).ReadRow(row).front();
}

CItemBase* FieldBlock(const std::deque<CItemBase*>& items, char letter, int n)
{
    const int type = FunctionBlockType(letter);
    if (type == 0)
        return nullptr;
    for (CItemBase* item : items) {
        if (item->m_nType != type)
            continue;
        if (const auto* timer = dynamic_cast<const CTimer*>(item)) {
            // Either number matches, so a caller has to ask TimerTime again to learn which of the
            // two times is meant.
            if (TimerTime(*timer, n))
                return item;
        } else if (type == BlockType::AqOutput || type == BlockType::AtInput) {
            if (NamedByDigit(*item, n))
                return item;
        } else if (BlockNumber(*item) == n) {
            return item;
        }
    }
    return nullptr;
}

int CounterModeOf(const std::deque<CItemBase*>& items, int n)
{
    int mode = -1;
    for (const CItemBase* item : items) {
        const auto* counter = dynamic_cast<const CCounter*>(item);
        // A later match overwrites an earlier one, whereas FieldBlock stops at the first. Skipping
        // counters without preset keeps one with the same number from hiding a usable counter.
        if (counter && counter->m_nNumber == n && counter->m_nMode != CCounter::kNoPresetMode)
            mode = counter->m_nMode;
    }
    return mode;
}

int CounterFieldWidthOf(const std::deque<CItemBase*>& items, int n)
{
    const int mode = CounterModeOf(items, n);
    if (mode < 0)
        return -1;
    return mode == CCounter::kIntervalMode ? kCounterIntervalWidth : kCounterWidth;
}

} // namespace HmiFieldBlocks
